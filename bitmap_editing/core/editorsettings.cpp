#include "bitmap_editing/core/editorsettings.h"

#include "wirelink/wirelink.h"

#include <QRegularExpression>

namespace bitmapedit {

using lumiscroll::registry::Key;
using lumiscroll::registry::OpenMode;
using lumiscroll::registry::Result;
using lumiscroll::registry::Root;
using lumiscroll::registry::Store;

namespace {

const QString kLastFile = QStringLiteral("LastFile");
const QString kLanguage = QStringLiteral("Language");
const QString kTempFileCounter = QStringLiteral("TempFileCounter");

void readText(const Key& key, const QString& name, QString& value)
{
    if (const std::optional<QString> v = key.readString(name))
        value = *v;
}

} // namespace

const EditorIdentity& glyphorIdentity()
{
    static const EditorIdentity id{QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Glyphor\\3.25"),
                                   QStringLiteral("FontsFilePath"), QStringLiteral("GlyphorSend")};
    return id;
}

const EditorIdentity& pixelsmithIdentity()
{
    static const EditorIdentity id{QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Pixelsmith\\3.25"),
                                   QStringLiteral("PicturesFilePath"), QStringLiteral("FolionautSend")};
    return id;
}

void readEditorSettings(Store& store, const EditorIdentity& id, EditorSettings& settings)
{
    const Result<Key> key = store.rootKey(Root::CurrentUser).openSubkey(id.settingsKey);
    settings.keyFound = key.ok();
    if (!key)
        return;
    readText(*key, kLastFile, settings.lastFile);
    if (const std::optional<std::int32_t> v = key->readInt32(kLanguage))
        settings.language = *v;
    if (const std::optional<std::int32_t> v = key->readInt32(kTempFileCounter))
        settings.tempFileCounter = *v > 254 ? 0 : *v;
    readText(*key, id.lastFolderValue, settings.lastFolder);
}

int advanceTempFileCounter(Store& store, const EditorIdentity& id, int counter)
{
    const int next = (counter + 1) % 256;
    const Result<Key> key = store.rootKey(Root::CurrentUser).openSubkey(id.settingsKey, OpenMode::Create);
    if (key)
        (void)key->writeInt32(kTempFileCounter, next);
    return next;
}

bool writeEditorSettingsOnClose(Store& store, const EditorIdentity& id, const EditorSettings& settings)
{
    const Result<Key> key = store.rootKey(Root::CurrentUser).openSubkey(id.settingsKey, OpenMode::Create);
    if (!key)
        return false;
    bool ok = key->writeInt32(kLanguage, settings.language).ok();
    if (!settings.lastFile.endsWith(QStringLiteral("Untitled")))
        ok = key->writeString(kLastFile, settings.lastFile).ok() && ok;
    return key->writeString(id.lastFolderValue, settings.lastFolder).ok() && ok;
}

QString communicateKey(const EditorIdentity& id)
{
    return id.settingsKey + QStringLiteral("\\Communicate");
}

QString sendCopyPath(const QString& folder, const EditorIdentity& id, int counter)
{
    return folder + QLatin1Char('/') + id.sendCopyBase + QString::number(counter) + QStringLiteral(".tmp");
}

QString linuxPortName(const QString& port)
{
    if (port.compare(QStringLiteral("COM1"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("ttyS0");
    static const QRegularExpression comName(QStringLiteral("^COM([0-9]+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = comName.match(port);
    if (m.hasMatch())
        return QStringLiteral("ttyS") + QString::number(m.captured(1).toInt() - 1);
    return port;
}

SendResult sendBitmapDocument(const SendRequest& request, const lumiscroll::ErrorProc& onError)
{
    const CommunicateOptions& o = request.options;
    const QString logFile = o.CreateLogFile ? o.LogFileName : QString();
    const QString port = linuxPortName(o.DefaultPort);
    constexpr std::int32_t kInterDelay = 400;
    constexpr std::int32_t kEndChars = 1;
    SendResult result;
    if (request.kind == BitmapKind::Font)
        result.code = wirelink::SendFont(request.fileName, request.panelCode, logFile, o.SynchroAfterFont,
                                         kInterDelay, port, QString(), o.DefaultAddress, kEndChars, request.slot,
                                         result.errorCode, result.errorText, request.language, onError);
    else
        result.code = wirelink::SendPicture(request.fileName, request.panelCode, logFile, o.SynchroAfterPicture,
                                            kInterDelay, port, QString(), o.DefaultAddress, kEndChars, request.slot,
                                            result.errorCode, result.errorText, request.language, onError);
    return result;
}

} // namespace bitmapedit

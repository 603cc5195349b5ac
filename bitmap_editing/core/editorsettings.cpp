/*
 * Loads and saves the settings of the two bitmap editors and derives the keys, folders and file
 * names they use. An EditorIdentity tells the functions which program they work for, so both
 * editors share the same code. Reading fills an EditorSettings that the caller has prepared;
 * closing writes most of it back, while the temp file counter is saved separately each time it
 * advances.
 */
#include "bitmap_editing/core/editorsettings.h"

#include "common/settingskeys.h"
#include "common/suitefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>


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

// Leaves value alone when the registry has no such string, so the caller's default survives.
void readText(const Key& key, const QString& name, QString& value)
{
    if (const std::optional<QString> v = key.readString(name))
        value = *v;
}

} // namespace

const EditorIdentity& glyphorIdentity()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const EditorIdentity id{QStringLiteral("Glyphor"),
                                   BitmapKind::Font,
                                   lumiscroll::programSettingsKey(QStringLiteral("Glyphor")),
                                   QStringLiteral("FontsFilePath"),
                                   QStringLiteral("GlyphorSend"),
                                   QStringLiteral("FSendFile.sen")};
    return id;
}

const EditorIdentity& pixelsmithIdentity()
{
    static const EditorIdentity id{QStringLiteral("Pixelsmith"),
                                   BitmapKind::Picture,
                                   lumiscroll::programSettingsKey(QStringLiteral("Pixelsmith")),
                                   QStringLiteral("PicturesFilePath"),
                                   QStringLiteral("FolionautSend"),
                                   QStringLiteral("PSendFile.sen")};
    return id;
}

void readEditorSettings(Store& store, const EditorIdentity& id, EditorSettings& settings)
{
    const Result<Key> key = store.rootKey(Root::CurrentUser).openSubkey(id.settingsKey);
    // Set before the early return, so the caller can tell a missing key from a key with missing
    // values.
    settings.keyFound = key.ok();
    if (!key)
        return;
    readText(*key, kLastFile, settings.lastFile);
    if (const std::optional<std::int32_t> v = key->readInt32(kLanguage))
        settings.language = *v;
    // advanceTempFileCounter can store 255, which is read back as 0 at the next start.
    if (const std::optional<std::int32_t> v = key->readInt32(kTempFileCounter))
        settings.tempFileCounter = *v > 254 ? 0 : *v;
    readText(*key, id.lastFolderValue, settings.lastFolder);
}

int advanceTempFileCounter(Store& store, const EditorIdentity& id, int counter)
{
    // Wraps within 0 to 255: 254 gives 255, and 255 gives 0.
    const int next = (counter + 1) % 256;
    const Result<Key> key = store.rootKey(Root::CurrentUser).openSubkey(id.settingsKey, OpenMode::Create);
    // The new counter is returned even when it cannot be stored, so the running program still
    // moves on to another number.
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
    // An untitled document is not written, so the last real file name stays in the registry.
    if (!settings.lastFile.endsWith(QStringLiteral("Untitled")))
        ok = key->writeString(kLastFile, settings.lastFile).ok() && ok;
    // The write stands before "&& ok" so that it still happens after an earlier failure; the
    // result is true only if every attempted write succeeded.
    return key->writeString(id.lastFolderValue, settings.lastFolder).ok() && ok;
}

QString startingDocumentFolder(const QString& storedLastFolder)
{
    const QFileInfo stored(storedLastFolder);
    // The folders are compared as QDir objects, not as text, so another spelling of the suite
    // folder's path can be recognised too.
    if (!storedLastFolder.isEmpty() && stored.isDir() &&
        QDir(stored.absoluteFilePath()) != QDir(lumiscroll::suiteFolder()))
        return storedLastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString communicateKey(const EditorIdentity& id)
{
    return id.settingsKey + QStringLiteral("\\Communicate");
}

batchsend::BatchProgram batchProgram(const EditorIdentity& id)
{
    // The fields follow the order of BatchProgram; the final true lets both editors take a slot
    // argument.
    return {batchsend::programProfileKey(id.programName), communicateKey(id), true};
}

QString sendCopyPath(const QString& folder, const EditorIdentity& id, int counter)
{
    // Adds the slash itself. Counter 7 gives "GlyphorSend7.tmp" for Glyphor.
    return folder + QLatin1Char('/') + id.sendCopyBase + QString::number(counter) + QStringLiteral(".tmp");
}

} // namespace bitmapedit

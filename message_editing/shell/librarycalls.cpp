/*
 * Carries out the editors' requests by unpacking their structs into the parameter lists of the
 * sendwise, wirelink and effectra functions, and by using Qt's dialogs, message boxes and
 * clipboard. Calls that take an error handler here get sendwise::showErrorText or the one in the
 * message context. The caller sees a return value or an errorCode reference, while the error text
 * stays in a local and is dropped. SuiteLibraries keeps nothing between calls but the parent
 * widget, which the file dialog and the warning box use.
 */
#include "message_editing/shell/librarycalls.h"

#include "effectra/effectra.h"
#include "panel_link/documents/brickpath.h"
#include "sendwise/sendwise.h"
#include "wirelink/wirelink.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>

namespace messageediting {
namespace {

using lumiscroll::registry::Root;

} // namespace

EditorEnvironment suiteEditorEnvironment()
{
    // The values go in by position, so their order has to follow the members of EditorEnvironment.
    // applicationDirPath needs the QApplication to exist already.
    return {lumiscroll::registry::currentUser(), QApplication::applicationDirPath(), sendwise::showErrorText};
}

QString dialogFilter(const QString& pairs)
{
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    // Testing i + 1 takes whole pairs only: with five parts the loop runs for 0 and 2 and drops
    // the label left over at 4. An empty text splits into one empty part and so yields an empty
    // filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts.at(i + 1);
        // As a wildcard "*.*" asks for a dot in the name; "*" also covers files without an
        // extension.
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        pattern.replace(u';', u' ');
        filters.append(parts.at(i) + QStringLiteral(" (") + pattern + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString boxText(const QString& text)
{
    // CR LF goes first so that the pair becomes one line break: "a\r\nb\rc" ends as three lines.
    // Replacing the single CRs first would turn the pair into two breaks.
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

std::int32_t SuiteLibraries::sendAll(const SendAllParams& params)
{
    return sendwise::SendAll(params);
}

std::int32_t SuiteLibraries::sendShotAll(const QString& file, std::int32_t slot, const SendAllParams& rest)
{
    return sendwise::SendShotAll(file, slot, rest);
}

std::int32_t SuiteLibraries::sendPictureAll(const QString& file, std::int32_t slot, const SendAllParams& rest)
{
    return sendwise::SendPictureAll(file, slot, rest);
}

std::int32_t SuiteLibraries::sendFontAll(const QString& file, std::int32_t slot, const SendAllParams& rest)
{
    return sendwise::SendFontAll(file, slot, rest);
}

std::int32_t SuiteLibraries::sendSynchroAll(const SynchroRequest& r, std::int32_t& errorCode)
{
    const PanelTarget& t = r.target;
    // The request is const, so the call gets a copy of the panel limit and the stored one stays as
    // it was.
    std::int32_t maxPanels = t.panelRegistry.MaxPanels;
    QString errorText;
    return sendwise::withWaitCursor([&] {
        return sendwise::SendSynchroAll(r.caption, r.reportErrorMode, r.errorShowTime, t.port, t.commParam, t.address,
                                        t.panelCode, t.portRequest, t.dfltPortRequestMode, t.checkConnect,
                                        t.panelRegistry.RegRoot, t.panelRegistry.PanelRegistryKey,
                                        t.panelRegistry.PanelKeyPrefix, t.panelRegistry.PanelValuePrefix, maxPanels,
                                        t.panelRegistry.StopAtGap, t.defaultPanelName, errorCode, errorText,
                                        r.language, sendwise::showErrorText);
    });
}

std::int32_t SuiteLibraries::sendStringAll(const StringSendRequest& r, std::int32_t& errorCode)
{
    const PanelTarget& t = r.target;
    std::int32_t maxPanels = t.panelRegistry.MaxPanels;
    QString errorText;
    return sendwise::withWaitCursor([&] {
        // The arguments go by position and mix values of r with those of its target, so the
        // compiler would not notice a swap of two neighbours of the same type.
        return sendwise::SendStringAll(r.text, r.entryDialog, r.kind, r.entryCaption, r.selectCaption,
                                       r.reportErrorMode, r.errorShowTime, r.language, r.checkSyntax, r.send,
                                       r.synchroAfter, r.interDelay, t.port, t.commParam, t.address, t.panelCode,
                                       r.endChars, t.portRequest, t.dfltPortRequestMode, t.checkConnect,
                                       t.panelRegistry.RegRoot, t.panelRegistry.PanelRegistryKey,
                                       t.panelRegistry.PanelKeyPrefix, t.panelRegistry.PanelValuePrefix, maxPanels,
                                       t.panelRegistry.StopAtGap, t.defaultPanelName, errorCode, errorText,
                                       sendwise::showErrorText);
    });
}

std::int32_t SuiteLibraries::sendTimeDate(const TimeDateRequest& r)
{
    // Error code and text are local here, so the caller learns the outcome from the return value
    // only.
    std::int32_t errorCode = 0;
    QString errorText;
    // Manual entry leaves useGivenTime and dateTime unread; they go only to the direct send below,
    // just as the caption goes only to this call.
    if (r.manualEntry)
        return sendwise::LxEntryTimeDate(r.caption, 0, r.panelCode, r.logFileName, r.port, r.commParam, r.address,
                                         errorCode, errorText, r.language, sendwise::showErrorText);
    return wirelink::SendTimeDate(r.panelCode, r.logFileName, r.useGivenTime, r.dateTime, r.port, r.commParam,
                                  r.address, errorCode, errorText, r.language, sendwise::showErrorText);
}

// The library's return value is dropped, so errorCode is all the caller gets back. The same holds
// for editPanelRegistry.
void SuiteLibraries::setCommunicateOption(const CommunicationDialogRequest& r, std::int32_t& errorCode)
{
    QString errorText;
    sendwise::withWaitCursor([&] {
        return sendwise::SetCommunicateOption(Root::CurrentUser, r.communicateKey, r.communPath, r.panelCode,
                                              r.nameOnlyMode, r.panelRegistry.RegRoot,
                                              r.panelRegistry.PanelRegistryKey, r.panelRegistry.PanelKeyPrefix,
                                              r.panelRegistry.PanelValuePrefix, r.defaultLogFileName, errorCode,
                                              errorText, nullptr, r.language, sendwise::showErrorText);
    });
}

void SuiteLibraries::editPanelRegistry(const PanelRegistryRequest& r, std::int32_t& errorCode)
{
    std::int32_t maxPanels = r.panelRegistry.MaxPanels;
    QString errorText;
    sendwise::withWaitCursor([&] {
        return sendwise::EditPanelRegistry(r.panelRegistry.RegRoot, r.panelRegistry.PanelRegistryKey,
                                           r.panelRegistry.PanelKeyPrefix, r.panelRegistry.PanelValuePrefix,
                                           maxPanels, r.panelRegistry.StopAtGap, r.panelCode, r.reserved,
                                           r.currentName, errorCode, errorText, nullptr, r.language,
                                           sendwise::showErrorText);
    });
}

void SuiteLibraries::errorMessage(const ErrorMessageRequest& r)
{
    // Indexes 0 to 3 are read whatever the code is, so r.texts must always hold four entries,
    // unused ones included.
    sendwise::ErrorMessage(r.code, r.detail, r.texts[0], r.texts[1], r.texts[2], r.texts[3], r.reportErrorMode,
                           r.errorShowTime, r.language);
}

std::int32_t SuiteLibraries::checkPicture(const QString& file, std::int32_t panelCode, bool rowMode)
{
    return wirelink::CheckPicture(file, panelCode, rowMode, sendwise::showErrorText);
}

std::int32_t SuiteLibraries::checkFont(const QString& file, std::int32_t panelCode)
{
    return wirelink::CheckFont(file, panelCode, sendwise::showErrorText);
}

std::int32_t SuiteLibraries::checkShot(const QString& file, std::int32_t panelCode)
{
    return wirelink::CheckShot(file, panelCode, sendwise::showErrorText);
}

std::int32_t SuiteLibraries::progressPosition()
{
    // GetProgressCnt needs a variable for each value, but only position is kept. It starts at 0 in
    // case the call leaves it alone.
    std::int32_t position = 0, kind = 0;
    QString file, d1, d2, d3, d4;
    wirelink::GetProgressCnt(position, file, kind, d1, d2, d3, d4);
    return position;
}

void SuiteLibraries::selectPanelModel(std::int32_t& panelCode, const ModelDialogRequest& r, std::int32_t& errorCode)
{
    QString errorText;
    sendwise::withWaitCursor([&] {
        return sendwise::SelectPanelModel(panelCode, r.reserved, r.catalogOnly, r.root, r.panelModelsKey, r.progDir,
                                          r.language, errorCode, errorText, nullptr, sendwise::showErrorText);
    });
}

void SuiteLibraries::editBricks(EditBricksRequest& r, std::int32_t& errorCode)
{
    QString errorText;
    // A reference, not a copy: the library gets the request's own nine slots, so changes to them
    // can reach the caller.
    auto& s = r.slots;
    sendwise::LxEditBricks(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], r.panelCode, r.reserved,
                           r.shotsVisible, r.root, r.registryKey, r.modified, r.language, errorCode, errorText,
                           nullptr, sendwise::showErrorText);
}

std::optional<QString> SuiteLibraries::chooseFile(const FileDialogRequest& r)
{
    const QString folder = wirelink::documents::nativePath(r.initialFolder);
    // Folder and name are joined as they stand, so the folder must end in a separator: "shots/"
    // and "a.sht" give "shots/a.sht", but "shots" would give "shotsa.sht".
    const QString file = QFileDialog::getOpenFileName(m_parent, QString(), folder + r.fileName, dialogFilter(r.filter));
    // A cancelled dialog returns an empty name, which becomes no value.
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

void SuiteLibraries::warning(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), boxText(text), QMessageBox::Ok, m_parent);
    // The name has to be set before exec, which blocks until the box is closed; later nobody could
    // find the open box by it.
    box.setObjectName(QStringLiteral("WarningBox"));
    box.exec();
}

bool SuiteLibraries::startProgram(const ProgramStart& start)
{
    // Only the working folder goes through nativePath; program and arguments pass as they came.
    // The program runs detached, so the result tells of its start, not of how it ended.
    return lumiscroll::startDetached(
        {start.program, start.arguments, wirelink::documents::nativePath(start.workingFolder)});
}

std::int32_t SuiteLibraries::mlSendAll(const MLSendAllParams& params)
{
    return sendwise::MLSendAll(params);
}

void SuiteLibraries::editPageBricks(PageBricksRequest& r, std::int32_t& errorCode)
{
    QString errorText;
    sendwise::MLEditBricks(r.bricks, r.rowCount, r.brickSets, r.currentRow, r.reserved, r.panelCode, r.reserved2,
                           r.fontsToo, r.root, r.registryKey, r.modified, r.language, errorCode, errorText, nullptr,
                           sendwise::showErrorText);
}

std::int32_t EffectraShotEditing::edit(std::int32_t panelCode, const QString& workingFile, std::int32_t position,
                                       bool newFlag, const MessageContext& context)
{
    // The two flags are passed as 1 or 0. Errors go to the handler the caller put in the context,
    // not to a fixed one.
    return effectra::EditMacro(panelCode, workingFile, position, context.reportErrorMode ? 1 : 0,
                               context.errorShowTime, newFlag ? 1 : 0, context.language, context.onError);
}

std::int32_t EffectraPageEditing::edit(std::int32_t panelCode, const QString& workingFile, std::int32_t position,
                                       bool newFlag, const MessageContext& context)
{
    return effectra::EditMLMacro(panelCode, workingFile, position, context.reportErrorMode ? 1 : 0,
                                 context.errorShowTime, newFlag ? 1 : 0, context.language, context.onError);
}

bool SystemClipboard::holds(const QString& mimeType) const
{
    // The clipboard may have no data object at all, hence the null test before hasFormat. The
    // object belongs to the clipboard and is not kept after the call.
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    return mime != nullptr && mime->hasFormat(mimeType);
}

std::optional<QByteArray> SystemClipboard::data(const QString& mimeType) const
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // No value means that the format is absent; a format present without bytes gives an empty
    // array, so callers can tell the two apart.
    if (mime == nullptr || !mime->hasFormat(mimeType))
        return std::nullopt;
    return mime->data(mimeType);
}

void SystemClipboard::setData(const QString& mimeType, const QByteArray& data)
{
    auto* mime = new QMimeData;
    mime->setData(mimeType, data);
    // The clipboard takes ownership of mime, so it must not be deleted here. The call replaces the
    // whole former content, other formats included.
    QApplication::clipboard()->setMimeData(mime);
}

} // namespace messageediting

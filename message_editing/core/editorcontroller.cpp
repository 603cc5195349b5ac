/*
 * Connects a document shell, which holds the open document with its communication state and last
 * error code, to the windows and panel commands an operator uses. Opening or resetting a document
 * ends in documentLoaded, where the derived program refreshes its views, after any failure has
 * been shown. Panel commands pass the shell's current communication state, panel code and language
 * on to the command object. Several calls also share the shell's errorCode, so a value left there
 * by one can become the detail shown by the next.
 */
#include "message_editing/core/editorcontroller.h"

#include "panel_link/documents/brickpath.h"

namespace messageediting {

QString saveFailedText(const QString& path, lumiscroll::Language language)
{
    return lumiscroll::pick(language, QStringLiteral("The file could not be saved: "),
                            QStringLiteral("Subor sa nepodarilo ulozit: ")) +
           wirelink::documents::nativePath(path);
}

// The environment is moved into its member first and read from there for the panel commands. This
// relies on m_environment being declared before m_commands, since members are initialised in
// declaration order and the parameter is already moved from.
EditorController::EditorController(DocumentShell& shell, PanelLibrary& panels, WindowLibrary& window,
                                   EditorEnvironment environment, CommunicationRules rules)
    : m_shell(shell), m_panels(panels), m_window(window), m_environment(std::move(environment)),
      m_commands(panels, PanelCommandContext{m_environment.currentUser, shell.communicateKey(), shell.programFolder(),
                                             rules.nameOnlyMode, rules.followUp})
{
}

void EditorController::start(const QStringList& arguments)
{
    m_shell.start(m_environment.currentUser, arguments);
    // Without an outcome no document was opened, yet documentLoaded still runs, so the derived
    // window is set up on every start.
    if (const std::optional<OpenOutcome>& outcome = m_shell.startOutcome()) {
        showOpenOutcome(*outcome);
        documentLoaded(!outcome->error);
    } else {
        documentLoaded(false);
    }
}

void EditorController::newDocument()
{
    m_shell.openNewProject();
    documentLoaded(false);
}

bool EditorController::openChosen(const QString& file)
{
    const OpenOutcome outcome = m_shell.openChosen(file);
    showOpenOutcome(outcome);
    documentLoaded(!outcome.error);
    // The answer is handed back as the shell gave it, while documentLoaded goes by the absence of
    // an error.
    return outcome.answer;
}

void EditorController::showOpenOutcome(const OpenOutcome& outcome)
{
    // Both messages can appear for one open, the library's first. Without an errorProc the library
    // text is dropped.
    if (!outcome.libraryError.isEmpty() && m_environment.errorProc)
        m_environment.errorProc(outcome.libraryError);
    if (outcome.error)
        showError(outcome.error->code, outcome.error->detail, {outcome.error->firstText, {}, {}, {}});
}

void EditorController::showError(std::int32_t code, std::int32_t detail, const std::array<QString, 4>& texts)
{
    const CommunicateOptions& o = m_shell.communication.options;
    m_window.errorMessage({code, detail, texts, o.ReportErrorMode, o.ErrorShowTime, languageIndex()});
}

MessageContext EditorController::messageContext() const
{
    // Options and language are read at each call, so a changed setting applies from the next
    // message on.
    const CommunicateOptions& o = m_shell.communication.options;
    return {o.ReportErrorMode, o.ErrorShowTime, languageIndex(), m_environment.errorProc};
}

SendAllParams EditorController::sendParams() const
{
    return editorSendParams(m_shell.communication, m_shell.programFolder(), m_shell.head.panelCode, languageIndex(),
                            m_environment.errorProc);
}

void EditorController::synchro()
{
    m_commands.synchro(m_shell.communication, m_shell.head.panelCode, languageIndex(), m_shell.errorCode);
}

void EditorController::sendTimeDate()
{
    m_commands.sendTimeDate(m_shell.communication, m_shell.head.panelCode, languageIndex());
}

void EditorController::clearPanel()
{
    m_commands.clearPanel(m_shell.communication, m_shell.head.panelCode, languageIndex(), m_shell.errorCode);
}

void EditorController::communicationSettings()
{
    // The document counts as modified only when the dialog answers true.
    if (m_commands.communicationSettings(m_shell.communication, m_shell.head.panelCode, languageIndex(),
                                         m_shell.errorCode))
        m_shell.markModified();
}

void EditorController::panelRegistry()
{
    m_commands.panelRegistry(m_shell.communication, m_shell.head.panelCode, languageIndex(), m_shell.errorCode);
}

void EditorController::startSimulator()
{
    // Does not refresh the send copy itself: call writeSendCopy first and stop if it answers
    // false. A simulZoom of 2 is passed as "/z:2".
    startProgram(suiteProgram(m_environment.programsFolder, lumiscroll::SuiteProgram::Mirage),
                 {m_shell.sendCopyFile(), QStringLiteral("/z:") + QString::number(m_shell.settings().simulZoom)});
}

bool EditorController::writeSendCopy()
{
    if (m_shell.writeSendCopyFile())
        return true;
    m_window.warning(lumiscroll::pick(language(), QStringLiteral("The send copy could not be written: "),
                                      QStringLiteral("Kopiu na odoslanie sa nepodarilo zapisat: ")) +
                     wirelink::documents::nativePath(m_shell.sendCopyFile()));
    return false;
}

std::optional<QString> EditorController::chooseFittingFile(const FileDialogRequest& dialog,
                                                           const std::function<std::int32_t(const QString&)>& check)
{
    for (;;) {
        std::optional<QString> file = m_window.chooseFile(dialog);
        if (!file)
            return std::nullopt;
        const std::int32_t code = check(*file);
        if (code == 0)
            return file;
        // Must come before showError, which takes its detail from errorCode. If the check answers
        // 257 and the progress position is 40, the operator sees code 257 with detail 40, and the
        // dialog opens again.
        takeCheckDetail();
        showError(code, m_shell.errorCode, {*file, QString(), QString(), QString()});
    }
}

bool EditorController::editBrickSlots(std::array<QString, 9>& slots, bool shotsVisible)
{
    EditBricksRequest request;
    // The dialog works on a copy, so the caller's slots stay as they were unless it reports a
    // change.
    request.slots = slots;
    request.panelCode = m_shell.head.panelCode;
    request.reserved = 0;
    request.shotsVisible = shotsVisible;
    request.root = lumiscroll::registry::Root::CurrentUser;
    request.registryKey = kSuiteSettingsKey;
    request.modified = false;
    request.language = languageIndex();
    m_window.editBricks(request, m_shell.errorCode);
    if (request.modified)
        slots = request.slots;
    return request.modified;
}

std::int32_t EditorController::choosePanelModel()
{
    // The dialog gets a local copy of the code. The document head is not changed here; storing the
    // returned code is up to the caller.
    std::int32_t code = m_shell.head.panelCode;
    ModelDialogRequest request;
    request.reserved = 0;
    request.catalogOnly = false;
    request.root = lumiscroll::registry::Root::CurrentUser;
    request.panelModelsKey = m_shell.traits().settingsKey + QStringLiteral("\\PanelModels");
    request.progDir = m_shell.programFolder();
    request.language = languageIndex();
    m_window.selectPanelModel(code, request, m_shell.errorCode);
    return code;
}

void EditorController::takeCheckDetail()
{
    m_shell.errorCode = m_window.progressPosition();
}

void EditorController::reportUnknownModel(std::int32_t code)
{
    // The address stays 0 after the message is closed. The detail is whatever errorCode holds at
    // that moment.
    m_shell.communication.address = 0;
    showError(code, m_shell.errorCode, {QStringLiteral("in catalog file"), QString(), QString(), QString()});
}

void EditorController::startProgram(const QString& program, const QStringList& arguments)
{
    const std::optional<ProgramStart> start = programStart(program, arguments, m_shell.programFolder());
    // A program that cannot be prepared and one that fails to launch give the same warning.
    if (!start || !m_window.startProgram(*start))
        m_window.warning(programNotStartedText(program, language()));
}

} // namespace messageediting

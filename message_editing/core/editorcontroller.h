#pragma once
// The logic of a document editor's main window that all of them share,
// without any window: the start, New and the Open command over the document
// shell, the error display of a failed open, the communication state and
// the panel commands, and the starts of other programs. A program's window
// logic derives from it and refreshes its own lists and views when a
// document has been set up or read.

#include "message_editing/core/blocklibrary.h"
#include "message_editing/core/documentshell.h"
#include "message_editing/core/panelcommands.h"
#include "message_editing/core/windowlibrary.h"

#include "common/errorproc.h"
#include "common/language.h"
#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace messageediting {

struct EditorEnvironment {
    lumiscroll::registry::Key currentUser;
    // Where the suite's programs are (beside the running one).
    QString programsFolder;
    // The program's ErrorProc: an error box with OK.
    lumiscroll::ErrorProc errorProc;
};

// How a program's communication dialog is opened and followed.
struct CommunicationRules {
    std::int32_t nameOnlyMode = 0;
    CommunicationFollowUp followUp = CommunicationFollowUp::ChangedName;
};

// Says that a document could not be saved (the old file is left whole).
QString saveFailedText(const QString& path, lumiscroll::Language language);

class EditorController {
public:
    EditorController(DocumentShell& shell, PanelLibrary& panels, WindowLibrary& window, EditorEnvironment environment,
                     CommunicationRules rules);
    virtual ~EditorController() = default;
    EditorController(const EditorController&) = delete;
    EditorController& operator=(const EditorController&) = delete;

    DocumentShell& shell() { return m_shell; }
    const DocumentShell& shell() const { return m_shell; }
    lumiscroll::Language language() const { return m_shell.language(); }
    std::int32_t languageIndex() const { return static_cast<std::int32_t>(language()); }
    const EditorEnvironment& environment() const { return m_environment; }

    // The start of the main window: the shell's start, the failure of the
    // document it opened shown.
    virtual void start(const QStringList& arguments);
    // New and Close after their prompt.
    void newDocument();
    // The Open command once the dialog chose file; the open routine's answer.
    bool openChosen(const QString& file);

    // The panel commands.
    void synchro();
    void sendTimeDate();
    void clearPanel();
    void communicationSettings();
    void panelRegistry();

    // What the library calls that may show a message get.
    MessageContext messageContext() const;
    // The parameters of a document send, every slot "None".
    SendAllParams sendParams() const;
    // The error display with the communication options' display mode.
    void showError(std::int32_t code, std::int32_t detail, const std::array<QString, 4>& texts);
    // Starts program without waiting, or tells the operator why it cannot.
    void startProgram(const QString& program, const QStringList& arguments);
    // The simulator on the send copy, with the zoom of the settings.
    void startSimulator();
    // A warning box with OK.
    void warn(const QString& text) { m_window.warning(text); }
    // Rewrites the send copy before a send or simulation (a stale one would
    // send something other than the window shows); tells the operator and
    // answers false when it cannot.
    bool writeSendCopy();

    // The brick dialog again and again until the chosen file fits (check
    // answers 0) or the dialog is cancelled (nothing). A file that does not
    // fit is shown with the check's code.
    std::optional<QString> chooseFittingFile(const FileDialogRequest& dialog,
                                             const std::function<std::int32_t(const QString&)>& check);
    // The brick dialog on the nine slots of a single-row document (shots
    // 1-3, pictures 1-3, user fonts 1-3); true when it changed them.
    bool editBrickSlots(std::array<QString, 9>& slots, bool shotsVisible);
    // The model dialog on the document's panel code, with the program's
    // "PanelModels" key; the code chosen (the same when nothing changed).
    std::int32_t choosePanelModel();
    // After a check that failed: its detail from the progress state, kept
    // as the error code.
    void takeCheckDetail();
    // After the choice of a code the model table does not know: no address,
    // and the program's error code (261 in the message editors) "in catalog
    // file".
    void reportUnknownModel(std::int32_t code = 261);

protected:
    // The document was set up anew or read (dataRead: its lists can be
    // filled from the working data file).
    virtual void documentLoaded(bool dataRead) = 0;

    PanelLibrary& panels() { return m_panels; }
    WindowLibrary& window() { return m_window; }

private:
    void showOpenOutcome(const OpenOutcome& outcome);

    DocumentShell& m_shell;
    PanelLibrary& m_panels;
    WindowLibrary& m_window;
    EditorEnvironment m_environment;
    PanelCommands m_commands;
};

} // namespace messageediting

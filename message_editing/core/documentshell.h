#pragma once
// The document shell of the shot editor, the page editor and the time plan
// builder, without any window: the one open document, its flags and name, New, Open, Save,
// Save As and Close with their prompts, the open routine that reads the
// document's head and resets the document when that fails, and the settings
// read at start and written at close. The window shows what the shell
// answers (prompts, error displays, the caption) and refreshes its lists
// from the state and the working data file.

#include "message_editing/core/communicationstate.h"
#include "message_editing/core/pagedocument.h"
#include "message_editing/core/shellsettings.h"
#include "message_editing/core/shotdocument.h"
#include "message_editing/core/timeplandocument.h"
#include "message_editing/core/workingfiles.h"

#include "common/language.h"
#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace wirelink::documents {
struct BrickHeadBase;
}

namespace messageediting {

inline const QString kUntitled = QStringLiteral("Untitled");

// What the window passes to the error display after a failed open.
struct ErrorDisplay {
    std::int32_t code = 0;
    std::int32_t detail = 0;  // the shell's ErrorCode
    QString firstText;        // the document's path; empty for code 1
    bool operator==(const ErrorDisplay&) const = default;
};

struct OpenOutcome {
    bool answer = true;
    std::optional<ErrorDisplay> error;
    // The text of an exception a head reader raised (it answers 4 then, which
    // the open routine does not treat as a failure): for the ErrorProc.
    QString libraryError;
};

enum class PromptCommand { NewOrOpen, Close };

enum class SaveOutcome { Saved, Failed, NeedsName };

class DocumentShell {
public:
    // programFolder: the base of the "." brick form and of the head readers
    // (the user's suite folder), ending in a separator.
    DocumentShell(EditorProgram program, QString programFolder);

    EditorProgram program() const { return m_traits.program; }
    const ProgramTraits& traits() const { return m_traits; }

    // The start of the main window: settings, the temp file counter (written
    // back at once), the scratch file names, then the document named by the
    // first argument or the last file, else a new document.
    void start(const lumiscroll::registry::Key& currentUser, const QStringList& arguments);
    // What opening the document at start gave, for the window to show; its
    // answer is not used.
    const std::optional<OpenOutcome>& startOutcome() const { return m_startOutcome; }
    // Writes the settings and deletes the scratch files; the window asks
    // closePrompt() first.
    lumiscroll::registry::Status close(const lumiscroll::registry::Key& currentUser);

    // New document: the program's defaults and a fresh working data file.
    void openNewProject();
    // Reads a document into the state and creates its working data file.
    OpenOutcome openDocument(const QString& fileString);
    // The Open command after the dialog chose fileString.
    OpenOutcome openChosen(const QString& fileString);

    // The confirmation text to show before New, Open or Close, when the
    // document is modified.
    std::optional<QString> unsavedPrompt(PromptCommand command) const;

    // Save: NeedsName when the window must run Save As.
    SaveOutcome save();
    // Save As to a chosen file.
    SaveOutcome saveAs(const QString& chosen);
    // Writes the document to fileString without touching the flags.
    bool saveTo(const QString& fileString) const;
    // Rewrites the send copy before a send or simulation (false for a
    // program without one).
    bool writeSendCopyFile() const;

    QString caption() const;
    // The file name part of the document path: the application title.
    QString documentName() const;

    // The simulator's zoom: the commands keep it within 1 to 3; a stored
    // value is used as read.
    void zoomIn();
    void zoomOut();
    bool zoomInEnabled() const { return m_settings.simulZoom != 3; }
    bool zoomOutEnabled() const { return m_settings.simulZoom != 1; }

    // Any edit of rows, pages, bricks, comment, model or panel name.
    void markModified() { m_modified = true; }

    // The model choice: takes code and its panel properties; false when the
    // model table does not know it (the fallback model is shown then).
    bool setPanelCode(std::int32_t code);

    // The program's own "Communicate" key.
    QString communicateKey() const;

    // Where the Open and Save dialogs start, and the folder a dialog ended
    // in (kept for this run only by a program without a document folder
    // value).
    QString documentDialogFolder() const;
    void rememberDialogFolder(const QString& folder);

    // --- state ---
    const QString& documentPath() const { return m_documentPath; }
    bool untitled() const { return m_untitled; }
    bool modified() const { return m_modified; }
    lumiscroll::Language language() const { return lumiscroll::languageFromIndex(m_settings.language); }
    void setLanguage(lumiscroll::Language language) { m_settings.language = static_cast<std::int32_t>(language); }
    ShellSettings& settings() { return m_settings; }
    const ShellSettings& settings() const { return m_settings; }
    std::int32_t tempFileCounter() const { return m_counter; }
    QString workingDataFile() const { return workingDataFilePath(program(), m_counter); }
    QString sendCopyFile() const { return sendCopyFilePath(program(), m_counter); }
    const QString& programFolder() const { return m_programFolder; }

    DocumentHead head;
    QString panelModel;
    QString panelName;          // as read from the document head
    // Loaded after every New and open once the shell has started; its
    // current panel name is written into saved documents.
    CommunicationState communication;
    bool threeShotFlag = false;
    bool multiRowFlag = false;
    std::int32_t errorCode = 0;
    // Shot editor: the six bricks and their marks ("X" filled, "-" empty).
    std::array<QString, kShotBrickCount> shotBricks{};
    std::array<QString, kShotBrickCount> shotMarks{};
    // Page editor.
    std::int32_t rows = 3;
    std::int32_t brickSets = 1;
    PageBrickTable pageBricks{};
    // Time plan builder: shots 1-3, pictures 1-3, user fonts 1-3 (full
    // paths or "None").
    std::array<QString, kTimePlanBrickCount> planBricks{};

private:
    void applyPanelProperties(bool raiseWhenUnknown);
    void loadCommunication();
    void resetDocument();
    void takeHead(const wirelink::documents::BrickHeadBase& h);
    void readShotDocument(const QString& fileString, OpenOutcome& outcome);
    void readPageDocument(const QString& fileString, OpenOutcome& outcome);
    void readTimePlanDocument(const QString& fileString, OpenOutcome& outcome);
    void forgetFailedDocument(const OpenOutcome& outcome);
    void emptyBricks();
    ShotDocument shotDocument() const;
    PageDocument pageDocument() const;
    TimePlanDocument timePlanDocument() const;
    QStringList documentLines(const QString& fileString) const;

    const ProgramTraits& m_traits;
    QString m_programFolder;
    ShellSettings m_settings;
    QString m_documentPath = kUntitled;
    bool m_untitled = false;
    bool m_modified = false;
    std::int32_t m_counter = 0;
    std::optional<OpenOutcome> m_startOutcome;
    std::optional<lumiscroll::registry::Key> m_currentUser;
    QString m_dialogFolder;
};

} // namespace messageediting

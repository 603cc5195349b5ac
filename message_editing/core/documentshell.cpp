/*
 * Keeps one open document for three editor programs and carries it through New, Open, Save and
 * Close. Opening reads the head with the program's own reader, derives the panel properties from
 * its code, and copies the data part to a working file where the program has one. Load failures
 * travel as exceptions up to the open routine, which resets the state and turns them into an
 * outcome. Saving joins the state in memory with the working file again. The start must run first,
 * since it supplies the registry key and the counter used in the working file names.
 */
#include "message_editing/core/documentshell.h"

#include "message_editing/core/brickstore.h"
#include "message_editing/core/openerrors.h"

#include "common/resultcodes.h"
#include "common/panelcode.h"
#include "panel_link/documents/brickpath.h"
#include "panel_link/documents/heads.h"

#include <QFileInfo>

#include <algorithm>

namespace messageediting {
namespace {

namespace docs = wirelink::documents;

const QString kEmptyMark = QStringLiteral("-");
const QString kFilledMark = QStringLiteral("X");

template <class Head>
std::int32_t readHead(std::int32_t (*reader)(const QString&, const QString&, Head&), const QString& fileString,
                      const QString& baseDir, Head& head, QString& libraryError)
{
    // The exported readers turn an exception into 4; the open routine does
    // the same, so that a damaged number in a head is reported, not fatal.
    try {
        // The reader fills head in place, and the callers use head whatever the result, so they
        // must judge the returned code themselves.
        return reader(fileString, baseDir, head);
    } catch (const std::exception& e) {
        libraryError = QString::fromUtf8(e.what());
        return lumiscroll::result::kExceptionCaught;
    }
}

} // namespace

// The members are initialized in the order the class declares them: the settings need the traits
// and the stored folder, and programFolder has been moved from by then.
DocumentShell::DocumentShell(EditorProgram program, QString programFolder)
    : m_traits(programTraits(program)), m_programFolder(std::move(programFolder)),
      m_settings(defaultSettings(m_traits, m_programFolder))
{
    emptyBricks();
}

// Puts the "no brick" value into the slots, which a plain array would leave as empty strings.
void DocumentShell::emptyBricks()
{
    shotBricks.fill(docs::kNoBrick);
    shotMarks.fill(kEmptyMark);
    pageBricks = emptyPageBricks();
    planBricks.fill(docs::kNoBrick);
}

void DocumentShell::start(const lumiscroll::registry::Key& currentUser, const QStringList& arguments)
{
    m_settings = defaultSettings(m_traits, m_programFolder);
    m_documentPath = kUntitled;
    m_startOutcome.reset();
    // The key must be stored before a document is opened or created below, because
    // loadCommunication does nothing without it.
    m_currentUser = currentUser;
    const bool hadSettings = readShellSettings(currentUser, m_traits, m_settings);
    m_documentPath = m_settings.lastFile;
    // The counter is part of the working file names, so it has to be known before a New or an open
    // writes such a file.
    m_counter = nextTempFileCounter(currentUser, m_traits.settingsKey);
    if (!hadSettings)
        openNewProject();
    if (!arguments.isEmpty())
        m_documentPath = arguments.first();
    // Whatever lies there is opened: the open reports anything that is not
    // a regular file (a FIFO, a device) as not found, instead of a new
    // document starting in silence.
    if (QFileInfo::exists(docs::nativePath(m_documentPath))) {
        m_startOutcome = openDocument(m_documentPath);
        forgetFailedDocument(*m_startOutcome);
    } else {
        openNewProject();
    }
}

// A document that could not be read leaves an untitled reset document, so
// that a Save asks for a name instead of writing over the file.
void DocumentShell::forgetFailedDocument(const OpenOutcome& outcome)
{
    // Tests the error and not the answer: a time plan with an unknown panel code stays loaded with
    // answer true, yet it becomes untitled too.
    if (!outcome.error)
        return;
    m_documentPath = kUntitled;
    m_untitled = true;
    m_modified = false;
}

lumiscroll::registry::Status DocumentShell::close(const lumiscroll::registry::Key& currentUser)
{
    // An unnamed document stores "Untitled" here. The next start then begins a new document,
    // unless a file of that name exists or an argument is given.
    m_settings.lastFile = m_documentPath;
    lumiscroll::registry::Status written = writeShellSettings(currentUser, m_traits, m_settings);
    // Runs even when the settings could not be written; the returned status speaks of the settings
    // alone.
    removeClosingScratchFiles(program(), m_counter);
    return written;
}

// Derives the model name and the layout flags from head.panelCode, so it has to run after each
// change of that code. An unknown code either throws before a field is touched or selects the
// program's fallback values.
void DocumentShell::applyPanelProperties(bool raiseWhenUnknown)
{
    const std::optional<QString> model = lumiscroll::panelModelName(head.panelCode);
    if (!model) {
        if (raiseWhenUnknown) {
            if (program() == EditorProgram::Tickerpad)
                throw EUncorrectPanelCodeInShotFile(false);
            throw EUncorrectPanelCodeInMLShotFile();
        }
        panelModel = m_traits.fallbackModel;
        threeShotFlag = false;
        multiRowFlag = m_traits.resetMultiRow;
        return;
    }
    const lumiscroll::PanelFields fields = lumiscroll::decodePanelCode(head.panelCode);
    panelModel = *model;
    threeShotFlag = fields.threeShot;
    multiRowFlag = fields.multiLine;
    // The row count follows the panel code in the page editor only and replaces the count read
    // from the head.
    if (program() == EditorProgram::Folionaut)
        rows = fields.moduleRows;
}

void DocumentShell::openNewProject()
{
    m_untitled = true;
    m_modified = false;
    m_documentPath = kUntitled;
    head = DocumentHead{m_traits.newPanelCode};
    applyPanelProperties(false);
    emptyBricks();
    communication.address = 0;
    if (hasWorkingFiles(program()))
        (void)writeWorkingDataFile(workingDataFile(), newDataPart(program()));
    // Replaces the whole communication state once the shell has started; the zero address set
    // above lasts only while there is no registry key.
    loadCommunication();
}

void DocumentShell::loadCommunication()
{
    if (m_currentUser)
        communication = loadCommunicationState(*m_currentUser, communicateKey(), panelName);
}

QString DocumentShell::communicateKey() const
{
    return programCommunicateKey(program());
}

bool DocumentShell::setPanelCode(std::int32_t code)
{
    // The code is kept in the head even when the model table does not know it; only the displayed
    // properties fall back.
    head.panelCode = code;
    applyPanelProperties(false);
    return lumiscroll::panelModelName(code).has_value();
}

// Resets the contents after a failed open. Path, untitled and modified flags are left alone, as is
// the working data file; the flags and path are the business of forgetFailedDocument.
void DocumentShell::resetDocument()
{
    head = DocumentHead{m_traits.newPanelCode, m_traits.resetAutonomy};
    panelModel = m_traits.fallbackModel;
    panelName.clear();
    threeShotFlag = false;
    multiRowFlag = m_traits.resetMultiRow;
    if (m_traits.resetClearsAddress)
        communication.address = 0;
    emptyBricks();
}

void DocumentShell::takeHead(const wirelink::documents::BrickHeadBase& h)
{
    head = DocumentHead{h.panelCode, h.autonomy, h.authorName, h.projectMemo};
    panelName = h.panelName;
}

void DocumentShell::readShotDocument(const QString& fileString, OpenOutcome& outcome)
{
    shotMarks.fill(kEmptyMark);
    docs::ShotHead h;
    const std::int32_t result = readHead(&docs::readShotHead, fileString, m_programFolder, h, outcome.libraryError);
    // The head is taken over before the result is judged, because a result that does not count as
    // a failure still opens the document with what was read.
    takeHead(h);
    for (std::size_t i = 0; i < shotBricks.size(); ++i)
        shotBricks[i] = h.bricks[i].path;
    if (isHeadFailure(program(), result))
        raiseForResult(program(), result);
    // Marks need a result of exactly 0. With another code that is no failure, such as a caught
    // exception, the paths are taken but the marks stay "-".
    if (result == 0)
        for (std::size_t i = 0; i < shotMarks.size(); ++i)
            shotMarks[i] = h.bricks[i].present ? kFilledMark : kEmptyMark;
    applyPanelProperties(true);
    loadCommunication();
}

void DocumentShell::readPageDocument(const QString& fileString, OpenOutcome& outcome)
{
    pageBricks = emptyPageBricks();
    docs::PageHead h;
    const std::int32_t result = readHead(&docs::readPageHead, fileString, m_programFolder, h, outcome.libraryError);
    takeHead(h);
    rows = h.rows;
    brickSets = h.brickSets;
    if (isHeadFailure(program(), result))
        raiseForResult(program(), result);
    // Uses the row count and brick sets of the head, so it must come before applyPanelProperties,
    // which may change rows. A refused table ends the open.
    if (result == 0 && !takeOverPageBricks(h.bricks, rows, brickSets, pageBricks))
        throw EUncorrectBricksArray();
    applyPanelProperties(true);
}

void DocumentShell::readTimePlanDocument(const QString& fileString, OpenOutcome& outcome)
{
    docs::TimePlanHead h;
    const std::int32_t result =
        readHead(&docs::readTimePlanHead, fileString, m_programFolder, h, outcome.libraryError);
    takeHead(h);
    for (std::size_t i = 0; i < planBricks.size(); ++i)
        planBricks[i] = h.bricks[i].path;
    if (isHeadFailure(program(), result))
        raiseForResult(program(), result);
    // A code the model table does not know is shown, and the plan stays open
    // with it, without bricks (none can be checked against it).
    applyPanelProperties(false);
    if (!lumiscroll::panelModelName(head.panelCode)) {
        communication.address = 0;
        planBricks.fill(docs::kNoBrick);
        // Sets the error without throwing, so the catch in openDocument does not reset the plan
        // and the answer stays true.
        outcome.error = ErrorDisplay{kUnknownTimePlanPanel, errorCode, fileString};
    }
    loadCommunication();
}

OpenOutcome DocumentShell::openDocument(const QString& fileString)
{
    OpenOutcome outcome;
    try {
        switch (program()) {
        case EditorProgram::Tickerpad: readShotDocument(fileString, outcome); break;
        case EditorProgram::Folionaut: readPageDocument(fileString, outcome); break;
        case EditorProgram::Schedra: readTimePlanDocument(fileString, outcome); break;
        }
        // The data part is copied only after the head has been accepted; a failure raised here
        // ends in the same reset as a bad head.
        if (hasWorkingFiles(program()))
            raiseForResult(program(), copyDataPart(program(), fileString, workingDataFile()));
        // The page reader does not load the communication state itself, unlike the other two, so
        // it happens here, after the copy.
        if (program() == EditorProgram::Folionaut)
            loadCommunication();
    } catch (const DocumentOpenError& e) {
        outcome.error = ErrorDisplay{e.code(), errorCode, e.code() == 1 ? QString() : fileString};
        resetDocument();
        // In the page editor a failed open answers false unless the start id was not found; the
        // other two programs answer true even after a failure.
        outcome.answer = program() != EditorProgram::Folionaut || e.code() == kPageStartIdNotFound;
    }
    return outcome;
}

OpenOutcome DocumentShell::openChosen(const QString& fileString)
{
    OpenOutcome outcome = openDocument(fileString);
    // With answer true and an error, only the documents folder lasts: forgetFailedDocument below
    // sets the path back to "Untitled". A failed shot file thus still moves the dialog to its
    // folder.
    if (outcome.answer) {
        m_documentPath = fileString;
        if (m_traits.hasDocumentFolder)
            m_settings.documentsFilePath = documentFolder(fileString);
        m_modified = false;
        m_untitled = false;
    }
    // Also when the answer is no: the document open before was reset.
    forgetFailedDocument(outcome);
    return outcome;
}

QString DocumentShell::documentDialogFolder() const
{
    return m_traits.hasDocumentFolder ? m_settings.documentsFilePath : m_dialogFolder;
}

void DocumentShell::rememberDialogFolder(const QString& folder)
{
    if (!m_traits.hasDocumentFolder)
        m_dialogFolder = folder;
}

// No value means that the command may go on without asking. Slovak has one text for both commands,
// while the English wording depends on the command and on the program.
std::optional<QString> DocumentShell::unsavedPrompt(PromptCommand command) const
{
    if (!m_modified)
        return std::nullopt;
    const QChar quote = QLatin1Char('"');
    if (language() == lumiscroll::Language::Slovak)
        return QStringLiteral("Subor ") + quote + m_documentPath + quote + QStringLiteral(" nie je ulozeny.\rUlozit ho?");
    if (command == PromptCommand::Close)
        return QStringLiteral("File ") + quote + m_documentPath + quote + m_traits.unsavedEnglishOnClose +
               QStringLiteral("\rSave it?");
    return QStringLiteral("File ") + quote + m_documentPath + quote + m_traits.unsavedEnglish +
           QStringLiteral("\r Save it?");
}

ShotDocument DocumentShell::shotDocument() const
{
    ShotDocument doc;
    doc.head = head;
    doc.bricks = shotBricks;
    return doc;
}

TimePlanDocument DocumentShell::timePlanDocument() const
{
    TimePlanDocument doc;
    doc.head = head;
    doc.bricks = planBricks;
    return doc;
}

PageDocument DocumentShell::pageDocument() const
{
    PageDocument doc;
    doc.head = head;
    doc.rows = rows;
    doc.bricks = pageBricks;
    return doc;
}

bool DocumentShell::saveTo(const QString& fileString) const
{
    // The panel name comes from the communication state, so a saved file can name another panel
    // than the one its head held when read.
    const QString& written = communication.currentPanelName;
    switch (program()) {
    case EditorProgram::Tickerpad:
        return saveShotFile(fileString, shotDocument(), written, m_programFolder, workingDataFile());
    case EditorProgram::Folionaut:
        return savePageFile(fileString, pageDocument(), written, m_programFolder, workingDataFile());
    case EditorProgram::Schedra:
        // This program has no working data file, so its document is written from the state alone.
        return saveBuildFile(fileString, timePlanDocument(), written, m_programFolder);
    }
    return false;
}

// Builds the text of the document without writing it; fileString only serves as the target. An
// empty list means that the program has no working file or that it could not be read.
QStringList DocumentShell::documentLines(const QString& fileString) const
{
    if (!hasWorkingFiles(program()))
        return {};
    const std::optional<QStringList> dataPart = readWorkingDataFile(workingDataFile());
    if (!dataPart)
        return {};
    const WriteTarget target{fileString, m_programFolder};
    if (program() == EditorProgram::Tickerpad)
        return shotDocumentLines(shotDocument(), communication.currentPanelName, target, *dataPart);
    return pageDocumentLines(pageDocument(), communication.currentPanelName, target, *dataPart);
}

// The lines are built with the copy's own path as the target, and an empty list counts as failure,
// so no empty copy is written.
bool DocumentShell::writeSendCopyFile() const
{
    const QString path = sendCopyFile();
    const QStringList lines = documentLines(path);
    return !lines.isEmpty() && writeSendCopy(path, lines);
}

SaveOutcome DocumentShell::save()
{
    if (m_untitled)
        return SaveOutcome::NeedsName;
    if (!saveTo(m_documentPath))
        return SaveOutcome::Failed;
    // Cleared only after a successful write, so a failed save still leads to the prompt later.
    m_modified = false;
    return SaveOutcome::Saved;
}

SaveOutcome DocumentShell::saveAs(const QString& chosen)
{
    if (!saveTo(chosen))
        return SaveOutcome::Failed;
    // The new name is taken after the write has succeeded; a failure keeps the old path and both
    // flags.
    m_documentPath = chosen;
    m_untitled = false;
    m_modified = false;
    return SaveOutcome::Saved;
}

void DocumentShell::zoomIn()
{
    // Stops a step up at 3 but does not pull a larger stored value back: 5 stays 5 here, and
    // zoomOut brings it to 4.
    if (m_settings.simulZoom < 3)
        ++m_settings.simulZoom;
}

void DocumentShell::zoomOut()
{
    // The mirror case: a stored 0 stays 0 here, and zoomIn raises it to 1.
    if (m_settings.simulZoom > 1)
        --m_settings.simulZoom;
}

QString DocumentShell::documentName() const
{
    return fileNamePart(m_documentPath);
}

QString DocumentShell::caption() const
{
    // For "/docs/a.sht" this gives the program's prefix followed by "a.sht [/docs/a.sht]".
    return m_traits.captionPrefix + documentName() + QStringLiteral(" [") + m_documentPath + QLatin1Char(']');
}

} // namespace messageediting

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
        return reader(fileString, baseDir, head);
    } catch (const std::exception& e) {
        libraryError = QString::fromUtf8(e.what());
        return lumiscroll::result::kExceptionCaught;
    }
}

} // namespace

DocumentShell::DocumentShell(EditorProgram program, QString programFolder)
    : m_traits(programTraits(program)), m_programFolder(std::move(programFolder)),
      m_settings(defaultSettings(m_traits, m_programFolder))
{
    shotBricks.fill(docs::kNoBrick);
    shotMarks.fill(kEmptyMark);
    pageBricks = emptyPageBricks();
}

void DocumentShell::start(const lumiscroll::registry::Key& currentUser, const QStringList& arguments)
{
    m_settings = defaultSettings(m_traits, m_programFolder);
    m_documentPath = kUntitled;
    m_startOutcome.reset();
    m_currentUser = currentUser;
    const bool hadSettings = readShellSettings(currentUser, m_traits, m_settings);
    m_documentPath = m_settings.lastFile;
    m_counter = nextTempFileCounter(currentUser, m_traits.settingsKey);
    if (!hadSettings)
        openNewProject();
    if (!arguments.isEmpty())
        m_documentPath = arguments.first();
    // Whatever lies there is opened: the open reports anything that is not
    // a regular file (a FIFO, a device) as not found, instead of a new
    // document starting in silence.
    if (QFileInfo::exists(docs::nativePath(m_documentPath)))
        m_startOutcome = openDocument(m_documentPath);
    else
        openNewProject();
}

lumiscroll::registry::Status DocumentShell::close(const lumiscroll::registry::Key& currentUser)
{
    m_settings.lastFile = m_documentPath;
    lumiscroll::registry::Status written = writeShellSettings(currentUser, m_traits, m_settings);
    removeClosingScratchFiles(program(), m_counter);
    return written;
}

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
    shotBricks.fill(docs::kNoBrick);
    shotMarks.fill(kEmptyMark);
    pageBricks = emptyPageBricks();
    (void)writeWorkingDataFile(workingDataFile(), newDataPart(program()));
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
    head.panelCode = code;
    applyPanelProperties(false);
    return lumiscroll::panelModelName(code).has_value();
}

void DocumentShell::resetDocument()
{
    head = DocumentHead{m_traits.newPanelCode, m_traits.resetAutonomy};
    panelModel = m_traits.fallbackModel;
    panelName.clear();
    threeShotFlag = false;
    multiRowFlag = m_traits.resetMultiRow;
    communication.address = 0;
    shotBricks.fill(docs::kNoBrick);
    shotMarks.fill(kEmptyMark);
    pageBricks = emptyPageBricks();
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
    takeHead(h);
    for (std::size_t i = 0; i < shotBricks.size(); ++i)
        shotBricks[i] = h.bricks[i].path;
    if (isHeadFailure(program(), result))
        raiseForResult(program(), result);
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
    if (result == 0 && !takeOverPageBricks(h.bricks, rows, brickSets, pageBricks))
        throw EUncorrectBricksArray();
    applyPanelProperties(true);
}

OpenOutcome DocumentShell::openDocument(const QString& fileString)
{
    OpenOutcome outcome;
    try {
        if (program() == EditorProgram::Tickerpad)
            readShotDocument(fileString, outcome);
        else
            readPageDocument(fileString, outcome);
        raiseForResult(program(), copyDataPart(program(), fileString, workingDataFile()));
        if (program() == EditorProgram::Folionaut)
            loadCommunication();
    } catch (const DocumentOpenError& e) {
        outcome.error = ErrorDisplay{e.code(), errorCode, e.code() == 1 ? QString() : fileString};
        resetDocument();
        outcome.answer = program() == EditorProgram::Tickerpad || e.code() == kPageStartIdNotFound;
    }
    return outcome;
}

OpenOutcome DocumentShell::openChosen(const QString& fileString)
{
    OpenOutcome outcome = openDocument(fileString);
    if (outcome.answer) {
        m_documentPath = fileString;
        m_settings.documentsFilePath = documentFolder(fileString);
        m_modified = false;
        m_untitled = false;
    }
    return outcome;
}

std::optional<QString> DocumentShell::unsavedPrompt(PromptCommand command) const
{
    if (!m_modified)
        return std::nullopt;
    const QChar quote = QLatin1Char('"');
    if (language() == lumiscroll::Language::Slovak)
        return QStringLiteral("Subor ") + quote + m_documentPath + quote + QStringLiteral(" nie je ulozeny.\rUlozit ho?");
    if (command == PromptCommand::Close)
        return QStringLiteral("File ") + quote + m_documentPath + quote + QStringLiteral(" is not saved.\rSave it?");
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
    if (program() == EditorProgram::Tickerpad)
        return saveShotFile(fileString, shotDocument(), communication.currentPanelName, m_programFolder, workingDataFile());
    return savePageFile(fileString, pageDocument(), communication.currentPanelName, m_programFolder, workingDataFile());
}

QStringList DocumentShell::documentLines(const QString& fileString) const
{
    const std::optional<QStringList> dataPart = readWorkingDataFile(workingDataFile());
    if (!dataPart)
        return {};
    const WriteTarget target{fileString, m_programFolder};
    if (program() == EditorProgram::Tickerpad)
        return shotDocumentLines(shotDocument(), communication.currentPanelName, target, *dataPart);
    return pageDocumentLines(pageDocument(), communication.currentPanelName, target, *dataPart);
}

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
    m_modified = false;
    return SaveOutcome::Saved;
}

SaveOutcome DocumentShell::saveAs(const QString& chosen)
{
    if (!saveTo(chosen))
        return SaveOutcome::Failed;
    m_documentPath = chosen;
    m_untitled = false;
    m_modified = false;
    return SaveOutcome::Saved;
}

void DocumentShell::zoomIn()
{
    if (m_settings.simulZoom < 3)
        ++m_settings.simulZoom;
}

void DocumentShell::zoomOut()
{
    if (m_settings.simulZoom > 1)
        --m_settings.simulZoom;
}

QString DocumentShell::documentName() const
{
    const qsizetype last =
        std::max(m_documentPath.lastIndexOf(QLatin1Char('/')), m_documentPath.lastIndexOf(QLatin1Char('\\')));
    return m_documentPath.mid(last + 1);
}

QString DocumentShell::caption() const
{
    return m_traits.captionPrefix + documentName() + QStringLiteral(" [") + m_documentPath + QLatin1Char(']');
}

} // namespace messageediting

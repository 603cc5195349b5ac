/*
 * Keeps the shell's nine brick paths and a ready-to-draw view of them in step. A command that
 * alters a path or the panel writes the shell first, then rebuilds the wall, which may itself turn
 * paths into "None", and marks the document modified last. Loading a document goes through the
 * same fitting and rebuilding but does not mark it. Slots count from 1 to 9 while the arrays count
 * from 0. The brick commands act on the slot stored by the last valid selection.
 */
#include "scheduling/schedra/core/planwindow.h"

#include "scheduling/schedra/core/walllayout.h"

#include "message_editing/core/brickstore.h"
#include "message_editing/core/openerrors.h"

#include "panel_link/documents/brickpath.h"

#include <algorithm>

namespace schedra {
namespace {

namespace docs = wirelink::documents;

BrickText brickText(const QString& path)
{
    return {messageediting::fileNamePart(path), messageediting::folderPart(path)};
}

QString numbered(const char* caption, int number)
{
    return QString::fromLatin1(caption) + QString::number(number);
}

} // namespace

// The environment parameter has already been given to the base with std::move when m_bricksWall is
// built, so errorProc is read from the base's copy; the plain name would reach the moved-from
// parameter.
PlanWindow::PlanWindow(DocumentShell& shell, PanelLibrary& panels, WindowLibrary& window,
                       EditorEnvironment environment)
    : EditorController(shell, panels, window, std::move(environment), messageediting::CommunicationRules{}),
      m_bricksWall(window, shell.programFolder(), this->environment().errorProc)
{
    // The view holds a copy of the marks, so it is filled here and again after each build.
    m_view.marks = m_bricksWall.marks();
}

void PlanWindow::start(const QStringList& arguments)
{
    (void)window().progressPosition();
    const EditorEnvironment& env = environment();
    using lumiscroll::SuiteProgram;
    const auto link = [&env](const char* value, SuiteProgram program) {
        // The last argument is the fallback: with no stored value the link is the suite's own
        // program in programsFolder.
        return messageediting::readProgramLink(env.currentUser, QString::fromLatin1(value),
                                               messageediting::suiteProgram(env.programsFolder, program));
    };
    m_tickerpadLink = link("TickerpadLink", SuiteProgram::Tickerpad);
    m_glyphorLink = link("GlyphorLink", SuiteProgram::Glyphor);
    m_pixelsmithLink = link("PixelsmithLink", SuiteProgram::Pixelsmith);
    // Comes after the links, as it opens a plan named in the arguments and so leads to
    // documentLoaded.
    EditorController::start(arguments);
}

void PlanWindow::documentLoaded(bool)
{
    // Fitting comes first, so that the wall is not built with shots the panel cannot take.
    fitPanel();
    buildBricksWall();
}

// Clears slots 2 and 3 but neither rebuilds the wall nor marks the document; that is left to the
// callers.
void PlanWindow::fitPanel()
{
    DocumentShell& s = shell();
    if (!s.threeShotFlag)
        s.planBricks[1] = s.planBricks[2] = docs::kNoBrick;
}

int PlanWindow::bricksPanelHeight() const
{
    return schedra::bricksPanelHeight(shell().threeShotFlag, shell().multiRowFlag);
}

void PlanWindow::buildBricksWall()
{
    DocumentShell& s = shell();
    // The build can rewrite the paths in the shell, so the texts below are taken after it.
    m_bricksWall.build(s.planBricks, s.head.panelCode, s.errorCode);
    const PlanBricks& bricks = s.planBricks;
    for (std::size_t row = 0; row < m_view.shots.size(); ++row)
        m_view.shots[row] = brickText(bricks[row]);
    for (std::size_t i = 0; i < 3; ++i) {
        const int number = static_cast<int>(i) + 1;
        // For i = 1 a multi-row panel gets "Shot 2" from bricks[1], another panel "Picture 2" from
        // bricks[4]; "User Font 2" comes from bricks[7] on both.
        m_view.captions[i] = s.multiRowFlag ? numbered("Shot ", number) : numbered("Picture ", number);
        m_view.names[i] = brickText(bricks[s.multiRowFlag ? i : i + 3]);
        m_view.captions[i + 3] = numbered("User Font ", number);
        m_view.names[i + 3] = brickText(bricks[i + 6]);
    }
    m_view.marks = m_bricksWall.marks();
}

// Expects a slot from 1 to 9; slot 0 would wrap to a huge index, and at() would throw.
QString& PlanWindow::slotPath(int slot)
{
    return shell().planBricks.at(static_cast<std::size_t>(slot - 1));
}

// Returns a reference, since changeBrick also stores the folder of the chosen file through it.
QString& PlanWindow::folderValueOf(int slot)
{
    messageediting::ShellSettings& settings = shell().settings();
    if (isShotSlot(slot))
        return settings.documentsFilePath;
    return isPictureSlot(slot) ? settings.picturesFilePath : settings.fontsFilePath;
}

void PlanWindow::selectBrick(int slot)
{
    // A slot out of range leaves the earlier selection and its dialog request as they are.
    if (slot < 1 || slot > kPlanSlots)
        return;
    m_selectedBrick = slot;
    using namespace messageediting;
    const QString& filter = isShotSlot(slot) ? kShotFilter : isPictureSlot(slot) ? kPictureFilter : kFontFilter;
    m_brickDialog = {filter, QString(), folderValueOf(slot)};
}

bool PlanWindow::brickCommandsEnabled() const
{
    return m_selectedBrick >= 1 && m_selectedBrick <= kPlanSlots &&
           shell().planBricks.at(static_cast<std::size_t>(m_selectedBrick - 1)) != docs::kNoBrick;
}

bool PlanWindow::sendBricksEnabled() const
{
    const PlanBricks& bricks = shell().planBricks;
    return std::any_of(bricks.begin(), bricks.end(), [](const QString& path) { return path != docs::kNoBrick; });
}

std::int32_t PlanWindow::check(int slot, const QString& file)
{
    const std::int32_t code = shell().head.panelCode;
    if (isShotSlot(slot))
        return window().checkShot(file, code);
    if (isPictureSlot(slot))
        return window().checkPicture(file, code, false);
    return window().checkFont(file, code);
}

void PlanWindow::changeBrick()
{
    const int slot = m_selectedBrick;
    if (slot < 1)
        return;
    // Asks again after a file that fails its check. No value means the dialog was cancelled, and
    // the plan stays untouched.
    const std::optional<QString> file =
        chooseFittingFile(m_brickDialog, [this, slot](const QString& chosen) { return check(slot, chosen); });
    if (!file)
        return;
    slotPath(slot) = *file;
    folderValueOf(slot) = messageediting::documentFolder(*file);
    buildBricksWall();
    shell().markModified();
}

void PlanWindow::removeBrick()
{
    if (!brickCommandsEnabled())
        return;
    // The rebuild leaves an emptied slot empty, though shots may still use a file there; their
    // marks become "?".
    slotPath(m_selectedBrick) = docs::kNoBrick;
    buildBricksWall();
    shell().markModified();
}

void PlanWindow::editBrick()
{
    if (!brickCommandsEnabled())
        return;
    const int slot = m_selectedBrick;
    const QString& program = isShotSlot(slot) ? m_tickerpadLink : isPictureSlot(slot) ? m_pixelsmithLink : m_glyphorLink;
    startProgram(program, {docs::nativePath(slotPath(slot))});
}

void PlanWindow::sendBrick()
{
    if (!brickCommandsEnabled())
        return;
    const int slot = m_selectedBrick;
    const QString& path = slotPath(slot);
    messageediting::SendAllParams params = sendParams();
    params.CommParam.clear();
    if (isShotSlot(slot)) {
        params.StreamLimit = messageediting::kStreamLimit;
        panels().sendShotAll(path, slot, params);
    } else if (isPictureSlot(slot)) {
        // The library counts within a kind: slot 5 is picture 2, and slot 9 below is font 3.
        panels().sendPictureAll(path, slot - 3, params);
    } else {
        panels().sendFontAll(path, slot - 6, params);
    }
}

void PlanWindow::editBricks()
{
    if (!editBrickSlots(shell().planBricks, true))
        return;
    fitPanel();
    buildBricksWall();
    shell().markModified();
}

void PlanWindow::chooseModel()
{
    DocumentShell& s = shell();
    const std::int32_t code = choosePanelModel();
    if (code == s.head.panelCode)
        return;
    // An unknown code is still stored in the head, but there are no panel properties to fit bricks
    // to, so all nine are emptied.
    if (!s.setPanelCode(code)) {
        s.planBricks.fill(docs::kNoBrick);
        reportUnknownModel(messageediting::kUnknownTimePlanPanel);
    }
    fitPanel();
    buildBricksWall();
    s.markModified();
}

std::int32_t PlanWindow::sendAll()
{
    const PlanBricks& b = shell().planBricks;
    messageediting::SendAllParams params = sendParams();
    params.StreamLimit = messageediting::kStreamLimit;
    sendwise::core::BrickSlots& slots = params.Bricks;
    // With "None" here the send works from the nine paths below instead of a plan file, so unsaved
    // changes go out too.
    slots.TimePlanPath = docs::kNoBrick;
    slots.ShotPath1 = b[0];
    slots.ShotPath2 = b[1];
    slots.ShotPath3 = b[2];
    slots.PicturePath1 = b[3];
    slots.PicturePath2 = b[4];
    slots.PicturePath3 = b[5];
    slots.FontPath1 = b[6];
    slots.FontPath2 = b[7];
    slots.FontPath3 = b[8];
    return panels().sendAll(params);
}

} // namespace schedra

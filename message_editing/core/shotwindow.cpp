/*
 * Turns the user's commands on the shot editor into changes of the shell's document, and keeps the
 * wall cells that show its six bricks. The brick paths and marks live in the shell and the cells
 * are copies, so each brick change writes the shell first, then rebuilds the wall, then marks the
 * document modified. Row commands go to the row editor, which fetches its working file and panel
 * code through a callback into this class. Sends gather the paths from the shell into one
 * parameter set for the panel library, after the send copy has been written where the shot itself
 * takes part.
 */
#include "message_editing/core/shotwindow.h"

#include "message_editing/core/brickstore.h"

#include "panel_link/documents/brickpath.h"

#include <QFileInfo>

#include <algorithm>

namespace messageediting {
namespace {

namespace docs = wirelink::documents;

const QString kUnknownMark = QStringLiteral("?");

// The order is that of the shell's shotBricks: index 0 to 2 hold pictures, 3 to 5 fonts. Slot
// numbers elsewhere are this index plus one.
const std::array<QString, 6> kSlotCaptions{
    QStringLiteral("Picture 1"),   QStringLiteral("Picture 2"),   QStringLiteral("Picture 3"),
    QStringLiteral("User Font 1"), QStringLiteral("User Font 2"), QStringLiteral("User Font 3"),
};

QString multiRowRefused(lumiscroll::Language language)
{
    return lumiscroll::pick(language,
                            QStringLiteral("You cannot choose Multi line panel in Tickerpad.\r"
                                           "Choose panel with height 8 or 10 points."),
                            QStringLiteral("V Tickerpade nie je mozne zvolit viacriadkovy panel.\r"
                                           "Zvolte prosim panel s vyskou 8 alebo 10 bodov."));
}

} // namespace

WallLayout bricksWallLayout(int windowWidth, int firstLeft)
{
    WallLayout layout;
    // With a window of 640 and a first left of 8, (640 - 16 - 16) / 6 gives 101, so texts are 100
    // wide and start at 8, 110, 212, 320, 422 and 524. The lower limit of 2 keeps the text width
    // at 1 or more in a very narrow window.
    const int w = std::max((windowWidth - 2 * firstLeft - 16) / 6, 2);
    layout.width = w - 1;
    layout.lefts[0] = firstLeft;
    for (std::size_t i = 1; i < layout.lefts.size(); ++i)
        layout.lefts[i] = layout.lefts[i - 1] + w + (i == 3 ? 7 : 1);
    return layout;
}

// The rows get a callback rather than a fixed target, because the working file and panel code
// belong to the shell and can change while the rows live on.
ShotWindow::ShotWindow(DocumentShell& shell, ShotBlockLibrary& blocks, ClipboardPort& clipboard,
                       PanelLibrary& panels, WindowLibrary& window, EditorEnvironment environment)
    : EditorController(shell, panels, window, std::move(environment), CommunicationRules{}),
      m_rows(blocks, clipboard, [this] { return editTarget(); })
{
    for (std::size_t i = 0; i < m_wall.size(); ++i)
        m_wall[i] = WallCell{kSlotCaptions[i], docs::kNoBrick, QString(), QStringLiteral("-")};
    m_brickDialog = {kPictureFilter, QString(), shell.settings().picturesFilePath};
}

void ShotWindow::start(const QStringList& arguments)
{
    // The links are read before the base start, so they are already set for whatever document the
    // arguments open.
    const EditorEnvironment& env = environment();
    m_glyphorLink = readProgramLink(env.currentUser, QStringLiteral("GlyphorLink"),
                                    suiteProgram(env.programsFolder, lumiscroll::SuiteProgram::Glyphor));
    m_pixelsmithLink = readProgramLink(env.currentUser, QStringLiteral("PixelsmithLink"),
                                       suiteProgram(env.programsFolder, lumiscroll::SuiteProgram::Pixelsmith));
    EditorController::start(arguments);
}

EditTarget ShotWindow::editTarget() const
{
    return {shell().workingDataFile(), shell().head.panelCode, messageContext()};
}

void ShotWindow::documentLoaded(bool dataRead)
{
    // Without a data part the old rows would belong to another document, so they are emptied. The
    // wall is rebuilt in both cases since it depends on the shell's bricks, not on the rows.
    if (dataRead)
        m_rows.fillAfterOpen();
    else
        m_rows.clear();
    buildBricksWall();
}

// Insert, edit, cut and paste pass their result through here, so a command that changed nothing
// leaves the document unmodified.
void ShotWindow::afterRowCommand(bool changed)
{
    if (changed)
        shell().markModified();
}

void ShotWindow::insert(std::int32_t type)
{
    afterRowCommand(m_rows.insert(type));
}

void ShotWindow::edit()
{
    afterRowCommand(m_rows.edit());
}

void ShotWindow::cut()
{
    afterRowCommand(m_rows.cut());
}

void ShotWindow::copy()
{
    m_rows.copy();
}

void ShotWindow::paste()
{
    afterRowCommand(m_rows.paste());
}

void ShotWindow::buildBricksWall()
{
    DocumentShell& s = shell();
    for (std::size_t i = 0; i < m_wall.size(); ++i) {
        const QString& path = s.shotBricks[i];
        // The mark is written to the shell and copied to the cell below. An empty slot holds the
        // "None" word, which is no file and must not be looked up on disk.
        if (path != docs::kNoBrick && !QFileInfo::exists(docs::nativePath(path)))
            s.shotMarks[i] = kUnknownMark;
        // A multi-row panel shows no pictures of a single-row shot.
        const bool shown = !isPictureSlot(static_cast<int>(i) + 1) || !s.multiRowFlag;
        if (shown) {
            m_wall[i].caption = kSlotCaptions[i];
            m_wall[i].name = fileNamePart(path);
        }
        m_wall[i].hint = folderPart(path);
        m_wall[i].mark = s.shotMarks[i];
    }
}

void ShotWindow::selectBrick(int column)
{
    if (column < 0 || column >= static_cast<int>(m_wall.size()))
        return;
    const int slot = column + 1;
    if (isPictureSlot(slot)) {
        // Leaving here keeps the earlier slot and its dialog request together; setting one without
        // the other would offer the wrong file filter.
        if (shell().multiRowFlag)
            return;
        m_brickDialog = {kPictureFilter, QString(), shell().settings().picturesFilePath};
    } else {
        m_brickDialog = {kFontFilter, QString(), shell().settings().fontsFilePath};
    }
    m_selectedBrick = slot;
}

// Returns a reference into the shell's array, so assigning to it changes the document. The slot
// counts from 1: slot 4 is index 3, the first font.
QString& ShotWindow::selectedPath()
{
    return shell().shotBricks[static_cast<std::size_t>(m_selectedBrick - 1)];
}

bool ShotWindow::slotCommandsEnabled() const
{
    return shell().shotBricks[static_cast<std::size_t>(m_selectedBrick - 1)] != docs::kNoBrick;
}

bool ShotWindow::sendBricksEnabled() const
{
    const auto& bricks = shell().shotBricks;
    return std::any_of(bricks.begin(), bricks.end(), [](const QString& path) { return path != docs::kNoBrick; });
}

void ShotWindow::changeBrick()
{
    DocumentShell& s = shell();
    const bool picture = isPictureSlot(m_selectedBrick);
    const std::optional<QString> file = chooseFittingFile(m_brickDialog, [&](const QString& chosen) {
        return picture ? window().checkPicture(chosen, s.head.panelCode, false)
                       : window().checkFont(chosen, s.head.panelCode);
    });
    // No file chosen means no change: neither the path, the remembered folder nor the modified
    // mark is touched.
    if (!file)
        return;
    selectedPath() = *file;
    (picture ? s.settings().picturesFilePath : s.settings().fontsFilePath) = documentFolder(*file);
    buildBricksWall();
    s.markModified();
}

void ShotWindow::removeBrick()
{
    selectedPath() = docs::kNoBrick;
    buildBricksWall();
    shell().markModified();
}

void ShotWindow::editBrick()
{
    if (!slotCommandsEnabled())
        return;
    const QString& program = isPictureSlot(m_selectedBrick) ? m_pixelsmithLink : m_glyphorLink;
    startProgram(program, {docs::nativePath(selectedPath())});
}

void ShotWindow::sendBrick()
{
    if (!slotCommandsEnabled())
        return;
    SendAllParams params = sendParams();
    params.CommParam.clear();
    // Fonts are numbered from 1 in their own call, so slot 5 is sent as font 2.
    if (isPictureSlot(m_selectedBrick))
        panels().sendPictureAll(selectedPath(), m_selectedBrick, params);
    else
        panels().sendFontAll(selectedPath(), m_selectedBrick - 3, params);
}

void ShotWindow::editBricks()
{
    DocumentShell& s = shell();
    std::array<QString, 9> slots;
    slots.fill(docs::kNoBrick);
    // The dialog works on nine slots. The shot's six take index 3 to 8, and the first three stay
    // "None"; the copy back below must use the same offset.
    std::copy(s.shotBricks.begin(), s.shotBricks.end(), slots.begin() + 3);
    if (!editBrickSlots(slots, false))
        return;
    std::copy(slots.begin() + 3, slots.end(), s.shotBricks.begin());
    buildBricksWall();
    s.markModified();
}

std::optional<std::int32_t> ShotWindow::send(DocumentSend kind)
{
    DocumentShell& s = shell();
    // The copy must exist before its path goes into the parameters. A send of bricks alone does
    // not need it, so it works even when the copy could not be written.
    if (kind != DocumentSend::Bricks && !writeSendCopy())
        return std::nullopt;
    SendAllParams params = sendParams();
    sendwise::core::BrickSlots& slots = params.Bricks;
    if (kind != DocumentSend::Bricks)
        slots.ShotPath1 = s.sendCopyFile();
    if (kind != DocumentSend::Shot) {
        slots.PicturePath1 = s.shotBricks[0];
        slots.PicturePath2 = s.shotBricks[1];
        slots.PicturePath3 = s.shotBricks[2];
        slots.FontPath1 = s.shotBricks[3];
        slots.FontPath2 = s.shotBricks[4];
        slots.FontPath3 = s.shotBricks[5];
    }
    // A simulation runs the same call with both shot and bricks but with sending off, and the
    // simulator starts only when that call returned 0.
    params.Send = kind != DocumentSend::Simulate;
    const std::int32_t result = panels().sendAll(params);
    if (kind == DocumentSend::Simulate && result == 0)
        startSimulator();
    return result;
}

void ShotWindow::chooseModel()
{
    DocumentShell& s = shell();
    const std::int32_t remembered = s.head.panelCode;
    const std::int32_t code = choosePanelModel();
    if (code == remembered)
        return;
    // The multi-row flag is read after the code has been set, so a refused panel is undone by
    // setting the remembered code again. An unknown code also empties the bricks.
    if (!s.setPanelCode(code)) {
        s.shotBricks.fill(docs::kNoBrick);
        reportUnknownModel();
    } else if (s.multiRowFlag) {
        s.setPanelCode(remembered);
        window().warning(multiRowRefused(language()));
    }
    buildBricksWall();
    s.markModified();
}

} // namespace messageediting

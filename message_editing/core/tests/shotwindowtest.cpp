// The shot editor's window logic over recording stand-ins of the libraries:
// the bricks wall and its commands, the document sends, the simulator start
// and the model choice.

#include "message_editing/core/shotwindow.h"

#include "common/panelcode.h"
#include "common/suitefolder.h"
#include "common/testsupport/tempsuitehome.h"
#include "panel_link/documents/tests/documentbuilders.h"
#include "communicationfixture.h"
#include "recordinglibraries.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace messageediting {
namespace {

namespace build = wirelink::documents::test;

// Bricks taken from this folder are expected to be found on disk, unlike the made-up paths some
// tests use.
const QString kSamples = QStringLiteral(LUMISCROLL_SAMPLES_DIR);

// Walks the model table and returns the first code that decodes as single-row and is not the
// default one. It gives 0 when the table has no such model, so the caller asserts on that before
// using the code.
lumiscroll::PanelCode otherSingleRowModel()
{
    for (const lumiscroll::PanelModel& model : lumiscroll::panelModelTable())
        if (!lumiscroll::decodePanelCode(model.code).multiLine && model.code != lumiscroll::kDefaultSingleRowCode)
            return model.code;
    return 0;
}

// Builds a shell and its controller over fresh folders and recording libraries. Members are
// initialised in declaration order and the controller takes the ones above it, so it must stay
// last. The constructor body runs after that, which means the three programs appear once the
// controller exists but before the test body calls start().
class ShotWindowTest : public test::CommunicationFixture {
protected:
    ShotWindowTest()
    {
        for (const char* name : {"glyphor", "pixelsmith", "mirage"})
            test::addProgram(programs, QString::fromLatin1(name));
    }
    // Writes a shot for the default single-row panel and returns its path. The file name is fixed,
    // so a second call in the same test targets the same path with other bricks.
    QString shotWith(const std::array<QString, 6>& bricks)
    {
        return build::writeDocument(documents, QStringLiteral("a.sht"),
                                    build::shotDocument(lumiscroll::kDefaultSingleRowCode, bricks));
    }
    // Slots 0 to 2 are pictures and 3 to 5 are user fonts, so a test copies this and overwrites
    // the slots it needs.
    const std::array<QString, 6> none{QStringLiteral("None"), QStringLiteral("None"), QStringLiteral("None"),
                                      QStringLiteral("None"), QStringLiteral("None"), QStringLiteral("None")};

    const QString documents = lumiscroll::test::freshFolder();
    const QString programs = lumiscroll::test::freshFolder();
    DocumentShell shell{EditorProgram::Tickerpad, lumiscroll::withTrailingSlash(lumiscroll::suiteFolder())};
    test::ScriptedDialogBlocks blocks;
    test::MemoryClipboard clipboard;
    test::RecordingPanelLibrary panels;
    test::RecordingWindowLibrary window;
    ShotWindow controller{shell, blocks, clipboard, panels, window, EditorEnvironment{hkcu, programs, {}}};
};

// Covers the three marks: X for a brick that is there, - for an empty slot and ? for a named file
// that is missing. Send Bricks stays enabled although one of the two named files is missing.
TEST_F(ShotWindowTest, testWallShowsNamesFoldersAndMarks)
{
    const QString arrow = kSamples + QStringLiteral("/pictures/arrow.pct");
    const QString gone = documents + QStringLiteral("/gone.fbm");
    std::array<QString, 6> bricks = none;
    bricks[0] = arrow;
    bricks[4] = gone;
    controller.start({shotWith(bricks)});
    const auto& wall = controller.wall();
    EXPECT_EQ(wall[0], (WallCell{QStringLiteral("Picture 1"), QStringLiteral("arrow.pct"),
                                 kSamples + QStringLiteral("/pictures/"), QStringLiteral("X")}));
    EXPECT_EQ(wall[1], (WallCell{QStringLiteral("Picture 2"), QStringLiteral("None"), QString(), QStringLiteral("-")}));
    // Fonts are numbered from 1 within their own half of the wall: index 4 gives 4 - 3 + 1 = 2.
    EXPECT_EQ(wall[4].caption, QStringLiteral("User Font 2"));
    EXPECT_EQ(wall[4].name, QStringLiteral("gone.fbm"));
    EXPECT_EQ(wall[4].mark, QStringLiteral("?"));
    EXPECT_TRUE(controller.sendBricksEnabled());

    // Removing a brick keeps its mark.
    controller.selectBrick(0);
    EXPECT_TRUE(controller.slotCommandsEnabled());
    controller.removeBrick();
    EXPECT_EQ(controller.wall()[0].name, QStringLiteral("None"));
    EXPECT_EQ(controller.wall()[0].mark, QStringLiteral("X"));
    EXPECT_FALSE(controller.slotCommandsEnabled());
    EXPECT_TRUE(shell.modified());
}

// selectBrick() takes a column counted from 0, while selectedBrick() answers from 1, so column 2
// is brick 3, the last picture, and column 3 is brick 4, the first font. That border also decides
// which filter and which remembered folder the dialog gets.
TEST_F(ShotWindowTest, testColumnsSelectSlotsAndTheirDialogs)
{
    controller.start({});
    // The folders are set after start() so that the dialog requests below can be compared with
    // known values.
    shell.settings().picturesFilePath = QStringLiteral("/pics/");
    shell.settings().fontsFilePath = QStringLiteral("/fonts/");
    controller.selectBrick(2);
    EXPECT_EQ(controller.selectedBrick(), 3);
    EXPECT_EQ(controller.brickDialog(), (FileDialogRequest{kPictureFilter, QString(), QStringLiteral("/pics/")}));
    controller.selectBrick(3);
    EXPECT_EQ(controller.selectedBrick(), 4);
    EXPECT_EQ(controller.brickDialog(), (FileDialogRequest{kFontFilter, QString(), QStringLiteral("/fonts/")}));
    // A multi-row panel has no picture slots to click.
    shell.multiRowFlag = true;
    controller.selectBrick(0);
    // The click on picture column 0 is ignored, so the selection stays on the font chosen before.
    EXPECT_EQ(controller.selectedBrick(), 4);
    EXPECT_FALSE(controller.slotCommandsEnabled());
    EXPECT_FALSE(controller.sendBricksEnabled());

    const WallLayout layout = bricksWallLayout(660, 8);
    // w = (660 - 2 x 8 - 16) div 6 = 104.
    EXPECT_EQ(layout.width, 103);
    // A cell is one narrower than w, and neighbours lie w + 1 = 105 apart: 8, 113, 218. The first
    // font gets 6 more as a gap between the halves, 218 + 105 + 6 = 329, and the step of 105 then
    // goes on to 434 and 539.
    EXPECT_EQ(layout.lefts, (std::array<int, 6>{8, 113, 218, 329, 434, 539}));
}

// The first file is refused with code 134, so the dialog must open again and the second file must
// be the one stored. The trace fixes the order of the calls, not just their number.
TEST_F(ShotWindowTest, testChangeAsksAgainUntilTheFileFits)
{
    controller.start({});
    window.chosenFiles = {QStringLiteral("/p/tall.pct"), QStringLiteral("/p/fits.pct")};
    window.checkResults.insert(QStringLiteral("/p/tall.pct"), 134);
    // The position is fetched right after the failed check and before the error is shown, where it
    // appears as the detail: code 134, detail 7.
    window.position = 7;
    controller.selectBrick(1);
    controller.changeBrick();
    EXPECT_EQ(window.trace, (QStringList{QStringLiteral("FileDialog"), QStringLiteral("CheckPicture /p/tall.pct 0"),
                                         QStringLiteral("GetProgressCnt"), QStringLiteral("ErrorMessage 134 7 /p/tall.pct"),
                                         QStringLiteral("FileDialog"), QStringLiteral("CheckPicture /p/fits.pct 0")}));
    EXPECT_EQ(shell.shotBricks[1], QStringLiteral("/p/fits.pct"));
    // The accepted file's folder becomes the starting folder for the next picture dialog.
    EXPECT_EQ(shell.settings().picturesFilePath, QStringLiteral("/p/"));
    EXPECT_EQ(controller.wall()[1].name, QStringLiteral("fits.pct"));
    EXPECT_TRUE(shell.modified());

    // A font slot is checked as a font; a cancelled dialog changes nothing.
    window.trace.clear();
    // One file is queued for two changeBrick() calls. The second dialog finds nothing left and
    // counts as cancelled, so its trace ends at FileDialog with no check, and the slot keeps
    // plain.fbm.
    window.chosenFiles = {QStringLiteral("/f/plain.fbm")};
    controller.selectBrick(5);
    controller.changeBrick();
    controller.changeBrick();
    EXPECT_EQ(window.trace, (QStringList{QStringLiteral("FileDialog"), QStringLiteral("CheckFont /f/plain.fbm"),
                                         QStringLiteral("FileDialog")}));
    EXPECT_EQ(shell.shotBricks[5], QStringLiteral("/f/plain.fbm"));
}

// One row per send command: whether the send copy and the bricks fill their slots, the Send value
// handed to the library, and whether the simulator follows.
struct SendCase {
    DocumentSend kind;
    const char* name;
    bool shotInSlot;
    bool bricksInSlots;
    int send;
    bool simulatorStarted;
};

class ShotWindowSendTest : public ShotWindowTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(ShotWindowSendTest, testSlotsAndPassesOfTheSend)
{
    const SendCase& c = GetParam();
    std::array<QString, 6> bricks = none;
    bricks[2] = kSamples + QStringLiteral("/pictures/frame.pct");
    bricks[3] = kSamples + QStringLiteral("/fonts/plain.fbm");
    controller.start({shotWith(bricks)});
    shell.settings().simulZoom = 3;
    // A copy left from an earlier send would make the existence check below pass or fail for the
    // wrong reason.
    QFile::remove(shell.sendCopyFile());
    // This asks whether the optional holds a value, not whether the code is zero; an empty one
    // means that the send stopped before reaching the library.
    ASSERT_TRUE(controller.send(c.kind));
    const QString copy = shell.sendCopyFile();
    const QString picture = c.bricksInSlots ? bricks[2] : QStringLiteral("None");
    const QString font = c.bricksInSlots ? bricks[3] : QStringLiteral("None");
    // Of the ten slots, the second is the first shot, the next two are the other shots, then come
    // three pictures and three fonts. So bricks[2], the third picture, lands at the seventh place
    // and bricks[3], the first font, at the eighth.
    EXPECT_EQ(panels.trace, QStringList{QStringLiteral("SendAll None,%1,None,None,None,None,%2,%3,None,None Send=%4")
                                            .arg(c.shotInSlot ? copy : QStringLiteral("None"), picture, font)
                                            .arg(c.send)});
    EXPECT_EQ(QFile::exists(copy), c.shotInSlot);
    ASSERT_EQ(window.starts.size(), c.simulatorStarted ? 1u : 0u);
    // The simulator opens the send copy, not the document itself, and simulZoom 3 becomes the
    // argument /z:3.
    if (c.simulatorStarted) {
        EXPECT_EQ(window.starts[0], (ProgramStart{programs + QStringLiteral("/mirage"),
                                                  {copy, QStringLiteral("/z:3")}, shell.programFolder()}));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ShotWindowSendTest,
                         ::testing::Values(SendCase{DocumentSend::All, "SendAll", true, true, 1, false},
                                           SendCase{DocumentSend::Shot, "SendShot", true, false, 1, false},
                                           SendCase{DocumentSend::Bricks, "SendBricks", false, true, 1, false},
                                           SendCase{DocumentSend::Simulate, "Simulate", true, true, 0, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// The commands that carry the shot must give up before any library call when the copy cannot be
// written, with one warning each.
TEST_F(ShotWindowTest, testSendWithoutASendCopyStopsWithAnError)
{
    controller.start({});
    // Something in the way of the send copy.
    ASSERT_TRUE(QDir().mkpath(shell.sendCopyFile()));
    EXPECT_EQ(controller.send(DocumentSend::All), std::nullopt);
    EXPECT_EQ(controller.send(DocumentSend::Simulate), std::nullopt);
    // Checked before Send Bricks runs, because that command does reach the panel library.
    EXPECT_TRUE(panels.trace.isEmpty());
    EXPECT_EQ(window.warnings.size(), 2);
    EXPECT_TRUE(window.warnings[0].startsWith(QStringLiteral("The send copy could not be written: ")));
    // Send Bricks needs no send copy.
    EXPECT_EQ(controller.send(DocumentSend::Bricks), 0);
    EXPECT_TRUE(window.starts.empty());
    // The folder is taken away again so that the path is free for a real send copy.
    QDir(shell.sendCopyFile()).removeRecursively();
}

// A result other than 0 from the library is handed back as it is, and the simulator is not
// started.
TEST_F(ShotWindowTest, testSimulatorStartsOnlyAfterACleanCheck)
{
    controller.start({});
    panels.sendResult = 272;
    EXPECT_EQ(controller.send(DocumentSend::Simulate), 272);
    EXPECT_TRUE(window.starts.empty());
}

// Goes through three choices in turn on one document: the same model, a multi-row one and another
// single-row one. The order matters, since modified() must be seen false before the later choices
// set it.
TEST_F(ShotWindowTest, testModelChoiceRefusesMultiRowPanels)
{
    controller.start({});
    const std::int32_t before = shell.head.panelCode;

    // The same model again changes nothing.
    controller.chooseModel();
    EXPECT_FALSE(shell.modified());
    ASSERT_TRUE(window.modelDialog);
    EXPECT_EQ(window.modelDialog->panelModelsKey,
              QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Tickerpad\\3.25\\PanelModels"));
    EXPECT_FALSE(window.modelDialog->catalogOnly);
    EXPECT_EQ(window.modelDialog->progDir, shell.programFolder());

    window.chosenModel = lumiscroll::kDefaultMultiRowCode;
    controller.chooseModel();
    // The refused code does not reach the head, and name and flag stay single-row, yet the
    // document counts as modified.
    EXPECT_EQ(shell.head.panelCode, before);
    EXPECT_EQ(shell.panelModel, QStringLiteral("TMS 1120 C"));
    EXPECT_FALSE(shell.multiRowFlag);
    EXPECT_EQ(window.warnings, QStringList{QStringLiteral("You cannot choose Multi line panel in Tickerpad.\r"
                                                          "Choose panel with height 8 or 10 points.")});
    EXPECT_TRUE(shell.modified());

    const lumiscroll::PanelCode other = otherSingleRowModel();
    ASSERT_NE(other, 0);
    window.chosenModel = other;
    controller.chooseModel();
    EXPECT_EQ(shell.head.panelCode, other);
    EXPECT_EQ(shell.panelModel, lumiscroll::panelModelName(other).value_or(QString()));
}

// Code 1 is not in the catalog. It is still stored in the head, but the bricks are emptied, the
// address is cleared and error 261 is shown.
TEST_F(ShotWindowTest, testUnknownModelEmptiesTheBricks)
{
    std::array<QString, 6> bricks = none;
    bricks[0] = kSamples + QStringLiteral("/pictures/arrow.pct");
    controller.start({shotWith(bricks)});
    // A non-zero address makes the reset to 0 visible.
    shell.communication.address = 33;
    window.chosenModel = 1;
    controller.chooseModel();
    EXPECT_EQ(shell.head.panelCode, 1);
    EXPECT_EQ(shell.panelModel, QStringLiteral("TMS 1120 C"));
    EXPECT_EQ(shell.communication.address, 0);
    EXPECT_EQ(shell.shotBricks[0], QStringLiteral("None"));
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0].code, 261);
    EXPECT_EQ(window.errors[0].texts[0], QStringLiteral("in catalog file"));
    EXPECT_TRUE(shell.modified());
}

// The dialog works on nine slots while the shot holds six bricks. The first call returns without a
// change and must leave the document unmodified.
TEST_F(ShotWindowTest, testEditBricksTakesTheDialogsSlots)
{
    controller.start({});
    controller.editBricks();
    ASSERT_TRUE(window.bricksDialog);
    EXPECT_FALSE(window.bricksDialog->shotsVisible);
    EXPECT_EQ(window.bricksDialog->registryKey, QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25"));
    EXPECT_EQ(window.bricksDialog->slots[0], QStringLiteral("None"));
    EXPECT_FALSE(shell.modified());

    window.onEditBricks = [](EditBricksRequest& r) {
        // The three shots come first, so dialog slot 4 is the second picture: 4 - 3 = 1 in
        // shotBricks.
        r.slots[4] = QStringLiteral("/p/b.pct");
        r.modified = true;
    };
    controller.editBricks();
    EXPECT_EQ(shell.shotBricks[1], QStringLiteral("/p/b.pct"));
    EXPECT_EQ(controller.wall()[1].name, QStringLiteral("b.pct"));
    EXPECT_TRUE(shell.modified());
}

// The slot decides both the editor and the library call: pictures go to pixelsmith and
// SendPictureAll, fonts to glyphor and SendFontAll. The number sent counts within the kind, so
// index 1 and index 4 both give 2.
TEST_F(ShotWindowTest, testBrickCommandsStartTheEditorsAndSendInTheirSlots)
{
    std::array<QString, 6> bricks = none;
    bricks[1] = kSamples + QStringLiteral("/pictures/colours.pct");
    bricks[4] = kSamples + QStringLiteral("/fonts/bold.fbm");
    controller.start({shotWith(bricks)});
    controller.selectBrick(1);
    controller.editBrick();
    controller.sendBrick();
    controller.selectBrick(4);
    controller.editBrick();
    controller.sendBrick();
    ASSERT_EQ(window.starts.size(), 2u);
    EXPECT_EQ(window.starts[0], (ProgramStart{programs + QStringLiteral("/pixelsmith"), {bricks[1]},
                                              shell.programFolder()}));
    EXPECT_EQ(window.starts[1].program, programs + QStringLiteral("/glyphor"));
    EXPECT_EQ(panels.trace, (QStringList{QStringLiteral("SendPictureAll %1 2 CommParam=").arg(bricks[1]),
                                         QStringLiteral("SendFontAll %1 2 CommParam=").arg(bricks[4])}));
}

TEST_F(ShotWindowTest, testLinkToNoProgramIsNotStartedAndTheOperatorIsTold)
{
    // The link is stored before start() and comes back with forward slashes, the form the warning
    // shows as well.
    ASSERT_TRUE(create(kSuiteSettingsKey).writeString(QStringLiteral("GlyphorLink"), QStringLiteral("C:\\Lumi\\Glyphor.exe")).ok());
    std::array<QString, 6> bricks = none;
    bricks[3] = kSamples + QStringLiteral("/fonts/plain.fbm");
    controller.start({shotWith(bricks)});
    EXPECT_EQ(controller.glyphorLink(), QStringLiteral("C:/Lumi/Glyphor.exe"));
    controller.selectBrick(3);
    controller.editBrick();
    EXPECT_TRUE(window.starts.empty());
    EXPECT_EQ(window.warnings, QStringList{QStringLiteral("The program \"C:/Lumi/Glyphor.exe\" cannot be started: it is "
                                                         "not an executable file.")});
    // A folder named as the program is no program either.
    QFile::remove(programs + QStringLiteral("/pixelsmith"));
    ASSERT_TRUE(QDir().mkpath(programs + QStringLiteral("/pixelsmith")));
    std::array<QString, 6> picture = none;
    picture[0] = kSamples + QStringLiteral("/pictures/arrow.pct");
    controller.openChosen(shotWith(picture));
    controller.selectBrick(0);
    controller.editBrick();
    EXPECT_TRUE(window.starts.empty());
    EXPECT_EQ(window.warnings.size(), 2);
}

// The port and address come from the registered panel whose name matches the document's, so the
// panel is registered before start().
TEST_F(ShotWindowTest, testNewAndOpenLoadTheCommunicationState)
{
    choosePanelBy(1);
    registerPanel(0, QStringLiteral("Panel"), QStringLiteral("ttyUSB3"), 44);
    controller.start({shotWith(none)}); // the builder's panel name is "Panel"
    EXPECT_EQ(shell.communication.port, QStringLiteral("ttyUSB3"));
    EXPECT_EQ(shell.communication.address, 44);
    const SendAllParams params = controller.sendParams();
    EXPECT_EQ(params.Port, QStringLiteral("ttyUSB3"));
    EXPECT_EQ(params.DefaultPanelName, QStringLiteral("Panel"));

    // A damaged document resets the address until the state is loaded again.
    const QString damaged = build::writeDocument(
        documents, QStringLiteral("bad.sht"), {QStringLiteral("Lumiscroll Tickerpad V2.00"), QStringLiteral("garbage")});
    controller.openChosen(damaged);
    EXPECT_EQ(shell.communication.address, 0);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0].code, 257);
    controller.newDocument();
    EXPECT_EQ(shell.communication.address, 0); // default address of the options
    EXPECT_EQ(controller.rows().position(), 0);
}

} // namespace
} // namespace messageediting

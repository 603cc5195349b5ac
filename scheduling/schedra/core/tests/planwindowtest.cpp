// The time plan builder's window logic over recording stand-ins of the
// libraries: the start, the wall fitted to the panel, the brick commands,
// the brick dialog, the model choice, the sends and the batch run.

#include "scheduling/schedra/core/planbatch.h"
#include "scheduling/schedra/core/planwindow.h"

#include "message_editing/core/batchrun.h"
#include "message_editing/core/tests/communicationfixture.h"
#include "message_editing/core/tests/recordinglibraries.h"

#include "common/panelcode.h"
#include "common/suitefolder.h"
#include "common/testsupport/qtprinters.h"
#include "common/testsupport/tempsuitehome.h"
#include "panel_link/documents/brickpath.h"
#include "panel_link/documents/tests/documentbuilders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace schedra {
namespace {

namespace build = wirelink::documents::test;
using messageediting::EditorProgram;
using messageediting::ProgramStart;

constexpr std::int32_t kThreeShotCode = 71549124; // "TMN 304 C + 3", multi-row
// Root of the program's settings; the tests append "\Communicate" or "\PanelModels" to it.
const QString kSchedraKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Schedra\\3.25");

// Writes a small script with the owner's execute right. The right matters, because a link to a
// file that cannot be run starts nothing. A failed ASSERT ends just this helper, not the test that
// uses it.
void addProgram(const QString& folder, const QString& name)
{
    QFile file(folder + u'/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Joins a real shell and controller with recording libraries, so that a test can read which calls
// were made, in which order and with what. The two folders are declared before the controller,
// whose environment takes the programs folder, and the controller comes last because it refers to
// the shell and both libraries.
class PlanWindowTest : public messageediting::test::CommunicationFixture {
protected:
    PlanWindowTest()
    {
        // Runs after the controller is built, which is early enough: the links are not read before
        // start().
        for (const char* name : {"tickerpad", "glyphor", "pixelsmith"})
            addProgram(programs, QString::fromLatin1(name));
    }
    // An existing file of the folder (its content is the checks' business).
    QString file(const QString& name)
    {
        const QString path = documents + u'/' + name;
        QFile created(path);
        // Creates the file empty; it closes when the local object goes out of scope.
        EXPECT_TRUE(created.open(QIODevice::WriteOnly));
        return path;
    }
    QString shot(const QString& name, std::array<QString, 6> bricks = {})
    {
        // Places left out of the braces arrive as empty strings and are stored as "None", so a
        // test names just the bricks it needs.
        for (QString& brick : bricks)
            if (brick.isEmpty())
                brick = QStringLiteral("None");
        return build::writeDocument(documents, name, build::shotDocument(lumiscroll::kDefaultSingleRowCode, bricks));
    }
    // The plan's bricks in slot order; those not given, and empty ones, "None".
    QString plan(std::int32_t code, const QStringList& given)
    {
        std::array<QString, 9> bricks;
        for (std::size_t i = 0; i < bricks.size(); ++i) {
            // value() gives an empty string past the end of the list, so a short list will do: one
            // entry fills slot 1 and leaves slots 2 to 9 at "None".
            const QString brick = given.value(static_cast<qsizetype>(i));
            bricks[i] = brick.isEmpty() ? QStringLiteral("None") : brick;
        }
        // The name is fixed, so a second call within a test overwrites the first plan.
        return build::writeDocument(documents, QStringLiteral("plan.bld"), build::timePlanDocument(code, bricks));
    }
    std::int32_t slotOf(const QString& name) const
    {
        const auto& b = shell.planBricks;
        const auto found = std::find_if(b.begin(), b.end(), [&](const QString& p) { return p.endsWith(name); });
        return found == b.end() ? 0 : static_cast<std::int32_t>(found - b.begin()) + 1;
    }

    const QString documents = lumiscroll::test::freshFolder();
    const QString programs = lumiscroll::test::freshFolder();
    DocumentShell shell{EditorProgram::Schedra, lumiscroll::withTrailingSlash(lumiscroll::suiteFolder())};
    messageediting::test::RecordingPanelLibrary panels;
    messageediting::test::RecordingWindowLibrary window;
    PlanWindow controller{shell, panels, window, EditorEnvironment{hkcu, programs, {}}};
};

TEST_F(PlanWindowTest, testStartAcknowledgesTheProgressStateAndReadsTheLinks)
{
    // Just one of the three links is stored, so the test sees both a stored value and the
    // fallback.
    ASSERT_TRUE(create(messageediting::kSuiteSettingsKey)
                    .writeString(QStringLiteral("GlyphorLink"), QStringLiteral("\\opt\\lumi\\glyphor"))
                    .ok());
    controller.start({});
    ASSERT_FALSE(window.trace.isEmpty());
    // The progress state has to be read before any other library call, hence the check of the
    // first entry.
    EXPECT_EQ(window.trace.first(), QStringLiteral("GetProgressCnt"));
    // No TickerpadLink was stored, so the program in the programs folder is expected.
    EXPECT_EQ(controller.tickerpadLink(), programs + QStringLiteral("/tickerpad"));
    EXPECT_EQ(controller.pixelsmithLink(), programs + QStringLiteral("/pixelsmith"));
    // The stored backslashes come back as slashes, the native form.
    EXPECT_EQ(controller.glyphorLink(), QStringLiteral("/opt/lumi/glyphor"));
    EXPECT_EQ(shell.panelModel, QStringLiteral("TMS 1120 C"));
    // The height for a panel with a single row; the multi-row panel below gets 56.
    EXPECT_EQ(controller.bricksPanelHeight(), 108);
    EXPECT_EQ(controller.selectedBrick(), 0);
    EXPECT_FALSE(controller.brickCommandsEnabled());
    // The new plan holds nine times "None", so there is nothing to send.
    EXPECT_FALSE(controller.sendBricksEnabled());
}

TEST_F(PlanWindowTest, testSingleShotPanelKeepsTheFirstShotAndShowsItsMarks)
{
    const QString picture = file(QStringLiteral("p.pct"));
    const QString font = file(QStringLiteral("f.fbm"));
    // The shot uses a picture in its first place and a font in its fifth, which are columns 1 and
    // 5 of the wall.
    const QString first = shot(QStringLiteral("a.sht"), {picture, {}, {}, {}, font});
    shot(QStringLiteral("b.sht"));
    // A leading backslash stands for the plan's own folder: "\a.sht" is expected as a.sht in
    // documents. The fourth entry is slot 4, picture 1.
    controller.start({plan(lumiscroll::kDefaultSingleRowCode, {QStringLiteral("\\a.sht"), QStringLiteral("\\b.sht"), {},
                                                                QStringLiteral("\\p.pct")})});
    EXPECT_EQ(shell.documentPath(), documents + QStringLiteral("/plan.bld"));
    // The second shot is dropped silently: a panel without three shots takes one.
    EXPECT_EQ(shell.planBricks[1], QStringLiteral("None"));
    // Fitting at load time does not count as a change by the user.
    EXPECT_FALSE(shell.modified());
    const WallView& wall = controller.wall();
    EXPECT_EQ(wall.shots[0], (BrickText{QStringLiteral("a.sht"), documents + u'/'}));
    // An empty slot shows "None" with no folder as its hint.
    EXPECT_EQ(wall.shots[1], (BrickText{QStringLiteral("None"), QString()}));
    EXPECT_EQ(wall.captions, (std::array<QString, 6>{QStringLiteral("Picture 1"), QStringLiteral("Picture 2"),
                                                     QStringLiteral("Picture 3"), QStringLiteral("User Font 1"),
                                                     QStringLiteral("User Font 2"), QStringLiteral("User Font 3")}));
    EXPECT_EQ(wall.names[0], (BrickText{QStringLiteral("p.pct"), documents + u'/'}));
    EXPECT_EQ(wall.names[4].name, QStringLiteral("None"));
    // Column 1 is "X" because the plan holds the same p.pct; column 5 is "?" because the shot uses
    // f.fbm and the plan has no font there. The other columns are unused by the shot.
    EXPECT_EQ(wall.marks[0], (std::array<QString, 6>{QStringLiteral("X"), QStringLiteral("-"), QStringLiteral("-"),
                                                     QStringLiteral("-"), QStringLiteral("?"), QStringLiteral("-")}));
    // The second shot was dropped, so its row has no marks.
    EXPECT_EQ(wall.marks[1][0], QStringLiteral("-"));
    EXPECT_TRUE(controller.sendBricksEnabled());
}

TEST_F(PlanWindowTest, testMultiRowPanelShowsTheShotsInThePictureColumns)
{
    const QString one = shot(QStringLiteral("one.sht"));
    const QString three = shot(QStringLiteral("three.sht"));
    // Shots 1 and 3 are given and slot 2 is left empty, so a mix-up of shot and column numbers
    // would show in the names.
    controller.start({plan(kThreeShotCode, {QStringLiteral("\\one.sht"), {}, QStringLiteral("\\three.sht")})});
    // The captions and names below depend on both flags, so the test stops here if either is
    // missing.
    ASSERT_TRUE(shell.threeShotFlag);
    ASSERT_TRUE(shell.multiRowFlag);
    EXPECT_EQ(controller.bricksPanelHeight(), 56);
    const WallView& wall = controller.wall();
    EXPECT_EQ(wall.captions[0], QStringLiteral("Shot 1"));
    EXPECT_EQ(wall.captions[2], QStringLiteral("Shot 3"));
    // The font columns keep their captions on both kinds of panel.
    EXPECT_EQ(wall.captions[3], QStringLiteral("User Font 1"));
    EXPECT_EQ(wall.names[0].name, QStringLiteral("one.sht"));
    EXPECT_EQ(wall.names[2].name, QStringLiteral("three.sht"));
    EXPECT_EQ(wall.names[2].hint, documents + u'/');
    // Slot 3 stays a shot although its name is shown in a picture column, so the dialog must offer
    // shots.
    controller.selectBrick(3);
    EXPECT_EQ(controller.brickDialog().filter, messageediting::kShotFilter);
    EXPECT_TRUE(controller.brickCommandsEnabled());
}

TEST_F(PlanWindowTest, testChangeChecksByKindUntilTheFileFits)
{
    controller.start({});
    // Two different folders show that the dialog takes the one of the chosen kind.
    shell.settings().documentsFilePath = QStringLiteral("/shots/");
    shell.settings().fontsFilePath = QStringLiteral("/fonts/");
    controller.selectBrick(1);
    EXPECT_EQ(controller.brickDialog(),
              (FileDialogRequest{messageediting::kShotFilter, QString(), QStringLiteral("/shots/")}));
    const QString unfit = shot(QStringLiteral("tall.sht"));
    const QString fits = shot(QStringLiteral("fits.sht"));
    // The files are handed out one per dialog: first the one that fails, then the one that fits.
    window.chosenFiles = {unfit, fits};
    window.checkResults.insert(unfit, 261);
    // Read after the failed check, this appears as the 9 in the error message.
    window.position = 9;
    // Removes the calls made by start(), so that the whole sequence can be compared.
    window.trace.clear();
    controller.changeBrick();
    // The first file is checked and refused, its detail is fetched and the message shown; then the
    // dialog opens again and the second file passes. The last CheckShot belongs to the rebuilt
    // wall, which checks the new brick once more.
    EXPECT_EQ(window.trace, (QStringList{QStringLiteral("FileDialog"), QStringLiteral("CheckShot ") + unfit,
                                         QStringLiteral("GetProgressCnt"), QStringLiteral("ErrorMessage 261 9 ") + unfit,
                                         QStringLiteral("FileDialog"), QStringLiteral("CheckShot ") + fits,
                                         QStringLiteral("CheckShot ") + fits}));
    EXPECT_EQ(shell.planBricks[0], fits);
    // The folder setting follows the chosen file, in place of "/shots/".
    EXPECT_EQ(shell.settings().documentsFilePath, documents + u'/');
    EXPECT_EQ(controller.wall().shots[0].name, QStringLiteral("fits.sht"));
    EXPECT_TRUE(shell.modified());

    // A font slot is checked as a font; a cancelled dialog changes nothing.
    controller.selectBrick(8);
    EXPECT_EQ(controller.brickDialog(),
              (FileDialogRequest{messageediting::kFontFilter, QString(), QStringLiteral("/fonts/")}));
    const QString font = file(QStringLiteral("plain.fbm"));
    // One file for two calls: the first call takes it, and the second finds none left, which
    // counts as a cancelled dialog.
    window.chosenFiles = {font};
    window.trace.clear();
    controller.changeBrick();
    controller.changeBrick();
    EXPECT_EQ(window.trace.first(), QStringLiteral("FileDialog"));
    EXPECT_EQ(window.trace.at(1), QStringLiteral("CheckFont ") + font);
    // A cancelled dialog ends the trace: no check and no rebuild follow it.
    EXPECT_EQ(window.trace.last(), QStringLiteral("FileDialog"));
    // Slot 8 is place 7, and it still holds the font after the cancelled call.
    EXPECT_EQ(shell.planBricks[7], font);
    EXPECT_EQ(shell.settings().fontsFilePath, documents + u'/');
}

TEST_F(PlanWindowTest, testBrickCommandsStartTheEditorsSendInTheirSlotsAndRemove)
{
    const QString picture = file(QStringLiteral("p.pct"));
    const QString font = file(QStringLiteral("f.fbm"));
    const QString first = shot(QStringLiteral("a.sht"));
    // Fills one slot of each kind: 1 (shot), 5 (picture 2) and 9 (font 3).
    controller.start({plan(lumiscroll::kDefaultSingleRowCode,
                           {QStringLiteral("\\a.sht"), {}, {}, {}, QStringLiteral("\\p.pct"), {}, {}, {},
                            QStringLiteral("\\f.fbm")})});
    const std::array<int, 3> slots{1, 5, 9};
    for (int slot : slots) {
        controller.selectBrick(slot);
        // Stops at a slot that lost its brick, since Edit and Send would then do nothing; the
        // number printed names the slot.
        ASSERT_TRUE(controller.brickCommandsEnabled()) << slot;
        controller.editBrick();
        controller.sendBrick();
    }
    ASSERT_EQ(window.starts.size(), 3u);
    // A start consists of the program, the brick's path and the program folder.
    EXPECT_EQ(window.starts[0], (ProgramStart{programs + QStringLiteral("/tickerpad"), {first}, shell.programFolder()}));
    EXPECT_EQ(window.starts[1], (ProgramStart{programs + QStringLiteral("/pixelsmith"), {picture}, shell.programFolder()}));
    EXPECT_EQ(window.starts[2], (ProgramStart{programs + QStringLiteral("/glyphor"), {font}, shell.programFolder()}));
    // Brings the recorded lines into native form, so that they compare with the paths built by the
    // test.
    const auto native = [](const QString& path) { return wirelink::documents::nativePath(path); };
    ASSERT_EQ(panels.trace.size(), 3);
    // The numbers after the paths are counted within each kind: slot 1 is sent as shot 1, slot 5
    // as picture 2 and slot 9 as font 3. CommParam is empty in all three, and a stream limit is
    // recorded for the shot.
    EXPECT_EQ(native(panels.trace[0]), QStringLiteral("SendShotAll %1 1 CommParam= StreamLimit=15000").arg(first));
    EXPECT_EQ(native(panels.trace[1]), QStringLiteral("SendPictureAll %1 2 CommParam=").arg(picture));
    EXPECT_EQ(native(panels.trace[2]), QStringLiteral("SendFontAll %1 3 CommParam=").arg(font));

    controller.selectBrick(5);
    controller.removeBrick();
    EXPECT_EQ(shell.planBricks[4], QStringLiteral("None"));
    // Slot 5 is picture 2, the second of the wall's columns.
    EXPECT_EQ(controller.wall().names[1].name, QStringLiteral("None"));
    // The slot is still selected, but empty, which is enough to disable the commands.
    EXPECT_FALSE(controller.brickCommandsEnabled());
    EXPECT_TRUE(shell.modified());

    // A link to no executable file starts nothing and says so.
    ASSERT_TRUE(create(messageediting::kSuiteSettingsKey)
                    .writeString(QStringLiteral("TickerpadLink"), QStringLiteral("C:\\Lumi\\Editor.exe"))
                    .ok());
    // The links are read in start(), so the stored value has no effect before this second call;
    // the plan is then opened again.
    controller.start({});
    controller.openChosen(documents + QStringLiteral("/plan.bld"));
    controller.selectBrick(1);
    controller.editBrick();
    // Still the three starts from the loop: the failed one adds a warning, not a start.
    EXPECT_EQ(window.starts.size(), 3u);
    ASSERT_EQ(window.warnings.size(), 1);
    EXPECT_TRUE(window.warnings[0].contains(QStringLiteral("C:/Lumi/Editor.exe")));
}

TEST_F(PlanWindowTest, testEditBricksTakesTheNinePathsAndRefitsThePanel)
{
    controller.start({});
    // No hook is set yet, so the dialog closes without a change, and the plan must not be marked
    // modified.
    controller.editBricks();
    ASSERT_TRUE(window.bricksDialog);
    EXPECT_TRUE(window.bricksDialog->shotsVisible);
    EXPECT_EQ(window.bricksDialog->registryKey, messageediting::kSuiteSettingsKey);
    EXPECT_FALSE(shell.modified());

    const QString picture = file(QStringLiteral("b.pct"));
    const QString second = shot(QStringLiteral("second.sht"));
    // Plays the user's part in the dialog: it fills slots 2 and 6 and reports the change through
    // the modified flag, which the controller acts on.
    window.onEditBricks = [&](messageediting::EditBricksRequest& r) {
        r.slots[1] = second;
        r.slots[5] = picture;
        r.modified = true;
    };
    controller.editBricks();
    EXPECT_EQ(shell.planBricks[5], picture);
    // The default panel takes one shot only.
    EXPECT_EQ(shell.planBricks[1], QStringLiteral("None"));
    // Place 5 of the plan is slot 6, picture 3, and so the third column.
    EXPECT_EQ(controller.wall().names[2].name, QStringLiteral("b.pct"));
    EXPECT_TRUE(shell.modified());
}

TEST_F(PlanWindowTest, testModelChoice)
{
    const QString picture = file(QStringLiteral("p.pct"));
    controller.start({plan(lumiscroll::kDefaultSingleRowCode, {QString(), QString(), QString(), QStringLiteral("\\p.pct")})});
    controller.chooseModel();
    EXPECT_FALSE(shell.modified());
    ASSERT_TRUE(window.modelDialog);
    EXPECT_EQ(window.modelDialog->panelModelsKey, kSchedraKey + QStringLiteral("\\PanelModels"));

    // From a single-row panel to a multi-row one, which changes both the height and the captions
    // of the first three columns.
    window.chosenModel = kThreeShotCode;
    controller.chooseModel();
    EXPECT_EQ(shell.panelModel, QStringLiteral("TMN 304 C + 3"));
    EXPECT_EQ(controller.bricksPanelHeight(), 56);
    EXPECT_EQ(controller.wall().captions[0], QStringLiteral("Shot 1"));
    EXPECT_TRUE(shell.modified());

    // Set to a value other than 0, so that its reset by the unknown model can be seen.
    shell.communication.address = 40;
    // A code without a model: it is kept in the head, while the model name falls back to the
    // default panel's.
    window.chosenModel = 1;
    controller.chooseModel();
    EXPECT_EQ(shell.head.panelCode, 1);
    EXPECT_EQ(shell.panelModel, QStringLiteral("TMS 1120 C"));
    EXPECT_EQ(shell.communication.address, 0);
    // The picture was there since the start, so "None" shows that the bricks were emptied.
    EXPECT_EQ(shell.planBricks[3], QStringLiteral("None"));
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0].code, 69);
    // A model chosen by hand is reported with this text; a plan file with an unknown code is
    // reported with its path, as the next test expects.
    EXPECT_EQ(window.errors[0].texts[0], QStringLiteral("in catalog file"));
}

TEST_F(PlanWindowTest, testPlanWithAnUnknownPanelCodeIsShownWithoutBricks)
{
    file(QStringLiteral("p.pct"));
    // The picture does exist, so its absence from the wall below comes from the unknown code, not
    // from a missing file.
    const QString path = plan(12345, {QString(), QString(), QString(), QStringLiteral("\\p.pct")});
    controller.start({});
    controller.openChosen(path);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0].code, 69);
    EXPECT_EQ(window.errors[0].texts[0], path);
    // The code from the file is kept although no model belongs to it.
    EXPECT_EQ(shell.head.panelCode, 12345);
    EXPECT_EQ(controller.wall().names[0].name, QStringLiteral("None"));
    // The document does not take the name of the plan that failed to open.
    EXPECT_TRUE(shell.untitled());
}

TEST_F(PlanWindowTest, testSendAllSendsTheBricksAsTheWindowHoldsThem)
{
    setOption(sendwise::core::CommunicateOption::AutoSynchro, 0, kSchedraKey + QStringLiteral("\\Communicate"));
    const QString picture = file(QStringLiteral("p.pct"));
    const QString first = shot(QStringLiteral("a.sht"));
    controller.start({plan(lumiscroll::kDefaultSingleRowCode, {QStringLiteral("\\a.sht"), {}, {}, {}, {},
                                                                QStringLiteral("\\p.pct")})});
    EXPECT_EQ(controller.sendAll(), 0);
    ASSERT_EQ(panels.sends.size(), 1u);
    // The ten paths are the time plan, shots 1 to 3, pictures 1 to 3 and fonts 1 to 3. The first
    // is "None" although a plan file is open; the shot stands second and the picture, from slot 6,
    // seventh.
    EXPECT_EQ(wirelink::documents::nativePath(panels.trace[0]),
              QStringLiteral("SendAll None,%1,None,None,None,None,%2,None,None,None Send=1").arg(first, picture));
    const messageediting::SendAllParams& p = panels.sends[0];
    // Sending everything keeps the communication parameter, while sending a single brick clears
    // it.
    EXPECT_EQ(p.CommParam, QStringLiteral("CommParam"));
    EXPECT_EQ(p.StreamLimit, 15000);
    EXPECT_FALSE(p.SendSubfiles);
    EXPECT_EQ(p.PanelCode, lumiscroll::kDefaultSingleRowCode);
    EXPECT_EQ(p.BaseDir, shell.programFolder());

    // A plan without bricks still goes to the send, whose check finds
    // nothing to send.
    controller.newDocument();
    controller.sendAll();
    EXPECT_EQ(panels.trace[1], QStringLiteral("SendAll None,None,None,None,None,None,None,None,None,None Send=1"));
}

TEST_F(PlanWindowTest, testCommunicationSettingsFollowAChangedPanelName)
{
    const QString communicate = kSchedraKey + QStringLiteral("\\Communicate");
    setOption(sendwise::core::CommunicateOption::DfltPortRequestMode, 1, communicate);
    // The panel must be registered for its port and address to be found by name afterwards.
    registerPanel(0, QStringLiteral("Hall"), QStringLiteral("ttyUSB2"), 30);
    controller.start({});
    // Changes the default panel name while the dialog is open, as a user would, so the controller
    // has to read the settings again once it closes.
    panels.onCommunicationDialog = [&] {
        setOption(sendwise::core::CommunicateOption::DefaultPanelName, QStringLiteral("Hall"), communicate);
    };
    controller.communicationSettings();
    ASSERT_TRUE(panels.communication);
    EXPECT_EQ(panels.communication->communicateKey, communicate);
    EXPECT_EQ(panels.communication->nameOnlyMode, 0);
    EXPECT_TRUE(shell.modified());
    EXPECT_EQ(shell.communication.currentPanelName, QStringLiteral("Hall"));
    // The address comes from the registered panel "Hall".
    EXPECT_EQ(shell.communication.address, 30);
}

TEST(PlanBatchTest, testTheBatchSendsThePlanFileWithNoBricksOfItsOwnInEnglish)
{
    messageediting::SendAllParams params;
    // Preset on purpose: this shot and the language must be replaced, while the port must survive.
    params.Bricks.ShotPath1 = QStringLiteral("/x.sht");
    params.Language = 1;
    params.Port = QStringLiteral("ttyS3");
    const messageediting::SendAllParams sent = timePlanBatchParams(QStringLiteral("/plans/a.bld"), params);
    EXPECT_EQ(sent.Bricks.TimePlanPath, QStringLiteral("/plans/a.bld"));
    EXPECT_EQ(sent.Bricks.ShotPath1, QStringLiteral("None"));
    // The last of the slots, to show that the reset reaches beyond the shot set above.
    EXPECT_EQ(sent.Bricks.FontPath3, QStringLiteral("None"));
    EXPECT_EQ(sent.Language, 0);
    EXPECT_EQ(sent.Port, QStringLiteral("ttyS3"));
}

// Takes its settings store from StoreTest, without the window fixture: a batch run needs no shell
// or controller.
class PlanBatchRunTest : public lumiscroll::registry::test::StoreTest {};

TEST_F(PlanBatchRunTest, testRunTakesTheProgramsKeysAndIgnoresASlot)
{
    using namespace messageediting;
    // "/s 3" asks for slot 3, yet the parsed line holds slot 1 for this program.
    const auto line = parseBatchCommandLine(EditorProgram::Schedra,
                                            {QStringLiteral("/p/a.bld"), QStringLiteral("/s"), QStringLiteral("3")});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->slot, 1);
    std::vector<BatchSendRequest> sent;
    QStringList boxes;
    // Both callbacks record instead of showing a box or sending, so the test can count what would
    // have happened.
    const BatchEnvironment environment{hkcu, lumiscroll::test::freshFolder() + u'/',
                                       [&boxes](const QString& text) { boxes.append(text); },
                                       [&sent](const BatchSendRequest& request) { sent.push_back(request); }};
    EXPECT_EQ(runBatch(EditorProgram::Schedra, *line, environment), 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].communicateKey, kSchedraKey + QStringLiteral("\\Communicate"));

    // Here "/s:Night" names a batch profile that is not in the store.
    const auto unknown = parseBatchCommandLine(EditorProgram::Schedra, {QStringLiteral("/p/a.bld"), QStringLiteral("/s:Night")});
    ASSERT_TRUE(unknown);
    // The run still returns 0; the missing profile shows in the message box, and the count of
    // sends stays at one.
    EXPECT_EQ(runBatch(EditorProgram::Schedra, *unknown, environment), 0);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Batch Profile not found.")});
    EXPECT_EQ(programProfileKey(EditorProgram::Schedra),
              QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\Batch Profile\\Schedra"));
}

} // namespace
} // namespace schedra

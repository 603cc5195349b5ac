// Schedra's window, offscreen, over the suite's real libraries: the sample
// time plan with its shots, pictures and fonts, the real file checks, the
// send-all window and a panel emulator on a pseudo-terminal.

#include "scheduling/schedra/mainform.h"

#include "scheduling/schedra/core/planbatch.h"

#include "message_editing/core/tests/recordinglibraries.h"
#include "message_editing/shell/programblock.h"
#include "message_editing/shell/tests/editorwindowtesting.h"

#include "common/suitefolder.h"
#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/qtprinters.h"
#include "common/testsupport/tempsuitehome.h"
#include "sendwise/sendwise.h"
#include "shared_dialogs/core/communicateoptions.h"
#include "tools/panel_emulator/panelemulator.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <chrono>

#include <gtest/gtest.h>

namespace schedra {
namespace {

using lumiscroll::Language;
using lumiscroll::test::getChild;
using lumiscroll::test::textOf;
using panel_emulator::MessageKind;
using sendwise::core::CommunicateOption;

// The send tests connect the emulated panel at this address and then look up its slots under the
// same one, so both uses must agree.
constexpr int kAddress = 18;
// Both setOption and the emulated panel's connect are given this key, so the options a test sets
// and the panel's connection belong to the same communication settings.
const QString kCommunicate = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Schedra\\3.25\\Communicate");

void setOption(CommunicateOption option, const QVariant& value)
{
    messageediting::test::setCommunicateOption(kCommunicate, option, value);
}

using messageediting::test::trigger;

// The plan's six columns as the name texts show them, and its marks row by
// row.
QString namesOf(const TMainForm& form)
{
    QStringList names;
    // Columns count from 1, and an empty column contributes the word None, so the joined text has
    // six words as long as no file name contains a space.
    for (int column = 1; column <= 6; ++column)
        names.append(form.columnName(column)->text());
    return names.join(u' ');
}

// Gives the rows top to bottom, separated by a slash, with one mark per column. In
// "XX?---/------/------" the first row matches the shot's pictures 1 and 2, lacks a match for
// picture 3 and has no use for the three fonts; rows 2 and 3 are blank.
QString marksOf(const TMainForm& form)
{
    QStringList rows;
    for (int row = 1; row <= 3; ++row) {
        QString marks;
        for (int column = 1; column <= 6; ++column)
            marks += form.markText(row, column)->text();
        rows.append(marks);
    }
    return rows.join(u'/');
}

// Writes a plan beside the samples: the bricks in slot order, "\" relative.
QString writePlan(const QString& folder, const QString& name, const QStringList& bricks)
{
    QStringList lines{QStringLiteral("Lumiscroll Schedra V2.00"), QStringLiteral("4399175\tAll panels\tAutonomy"),
                      QStringLiteral("Tester"), QStringLiteral("A plan of the test.")};
    for (int i = 0; i < 9; ++i)
        lines.append(bricks.value(i).isEmpty() ? QStringLiteral("None") : bricks.value(i));
    lines.append(QStringLiteral("[Data Array]"));
    const QString path = folder + u'/' + name;
    QFile file(path);
    // ASSERT_TRUE works only in functions returning void, so a failed open is recorded here and
    // the function still returns its path.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return path;
}

// GoogleTest builds a new fixture object for each test, so copyOfSamples runs again before each
// one. The tests rely on working in a copy: they add plans to it and delete pictures from it.
class SchedraWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Errors of a pass in the timed window, which never waits for a click.
        setOption(CommunicateOption::ReportErrorMode, 1);
        setOption(CommunicateOption::ErrorShowTime, 300);
    }
    const QString samples = messageediting::test::copyOfSamples(QStringLiteral(LUMISCROLL_SAMPLES_DIR));
};

TEST_F(SchedraWindowTest, testSamplePlanOpensWithItsWall)
{
    const QString path = samples + QStringLiteral("/demo.bld");
    TMainForm form({path});
    form.setLanguage(Language::English);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Schedra - demo.bld [") + path + u']');
    EXPECT_EQ(form.applicationTitle(), QStringLiteral("demo.bld"));
    EXPECT_EQ(textOf(&form, QStringLiteral("StatusPanel0")), QStringLiteral("2 : 6"));
    EXPECT_EQ(textOf(&form, QStringLiteral("StatusPanel1")), QStringLiteral("Ready"));
    EXPECT_EQ(textOf(&form, QStringLiteral("StatusPanel2")), QStringLiteral("TMS 1120 C"));
    EXPECT_EQ(form.minimumSize(), QSize(710, 369));
    // The sample panel takes one shot: the wall shows its row only.
    EXPECT_EQ(form.bricksPanel()->height(), 108);
    EXPECT_EQ(form.shotName(1)->text(), QStringLiteral("gallery.sht"));
    // The label shows only the file name and the tooltip only the folder with its trailing slash;
    // put together they give the full path.
    EXPECT_EQ(form.shotName(1)->toolTip(), samples + u'/');
    EXPECT_EQ(form.shotName(2)->text(), QStringLiteral("None"));
    EXPECT_EQ(form.columnCaption(1)->text(), QStringLiteral("Picture 1"));
    EXPECT_EQ(form.columnCaption(4)->text(), QStringLiteral("User Font 1"));
    EXPECT_EQ(namesOf(form), QStringLiteral("arrow.pct colours.pct frame.pct plain.fbm bold.fbm wide.fbm"));
    EXPECT_EQ(form.columnName(2)->toolTip(), samples + QStringLiteral("/pictures/"));
    // The gallery shows the plan's three pictures and uses no user font.
    EXPECT_EQ(marksOf(form), QStringLiteral("XXX---/------/------"));
    // Working out the marks while a plan opens must not count as an edit.
    EXPECT_FALSE(form.controller().shell().modified());
    // One label of each kind is checked, with column 6 for the right edge. geometry() is relative
    // to a label's parent, so comparing it with the panel's rect() is right only for labels placed
    // directly on the bricks panel.
    for (QLabel* text : {form.columnName(1), form.columnCaption(6), form.markText(1, 6), form.shotName(1)})
        EXPECT_TRUE(form.bricksPanel()->rect().contains(text->geometry())) << text->objectName().toStdString();
    lumiscroll::test::saveScreenshot(&form, QStringLiteral("schedra-demo"));
    form.close();
}

TEST_F(SchedraWindowTest, testMissingPictureIsMarkedAndTakenFromTheShot)
{
    // The plan's second picture is a copy of the gallery's; the copy goes.
    const QString copy = samples + QStringLiteral("/pictures/copy.pct");
    ASSERT_TRUE(QFile::copy(samples + QStringLiteral("/pictures/colours.pct"), copy));
    // Entry 1 is the shot, entries 4 and 5 are pictures 1 and 2, and entry 7 is user font 1.
    // Picture 2 names the copy while the shot names colours.pct, and picture 3 is left empty
    // although the shot uses frame.pct.
    const QString path = writePlan(samples, QStringLiteral("gallery.bld"),
                                   {QStringLiteral("\\gallery.sht"), QString(), QString(), QStringLiteral("\\pictures\\arrow.pct"),
                                    QStringLiteral("\\pictures\\copy.pct"), QString(), QStringLiteral("\\fonts\\plain.fbm")});
    {
        TMainForm form({path});
        form.setLanguage(Language::English);
        form.show();
        EXPECT_EQ(namesOf(form), QStringLiteral("arrow.pct copy.pct None plain.fbm None None"));
        // Pictures 2 and 3 differ from what the shot names, hence two question marks; the plan's
        // font gets a dash because the shot uses none. The literal is split because a compiler
        // with trigraphs enabled would turn two question marks and a dash into a tilde.
        EXPECT_EQ(marksOf(form), QStringLiteral("X?" "?---/------/------"));
        form.close();
    }
    // Both files go only after the first window is closed and destroyed, so the second window
    // meets them as missing when it opens the same plan.
    ASSERT_TRUE(QFile::remove(copy));
    ASSERT_TRUE(QFile::remove(samples + QStringLiteral("/pictures/frame.pct")));
    TMainForm form({path});
    form.show();
    // Picture 2 comes from the shot; the shot's third picture is gone, so
    // that column stays empty and unmatched.
    EXPECT_EQ(namesOf(form), QStringLiteral("arrow.pct colours.pct None plain.fbm None None"));
    EXPECT_EQ(marksOf(form), QStringLiteral("XX?---/------/------"));
    // Taking picture 2 from the shot changes what the window shows, yet the plan still counts as
    // unmodified.
    EXPECT_FALSE(form.controller().shell().modified());
    lumiscroll::test::saveScreenshot(&form, QStringLiteral("schedra-autochange"));

    // The popups follow the brick pressed.
    form.pressBrickText(form.columnName(3));
    // With one shot row the six columns stand for bricks 4 to 9, so column 3 is brick 6. The shot
    // name of row 1 is brick 1, and column 4 is brick 7.
    EXPECT_EQ(form.controller().selectedBrick(), 6);
    form.prepareBrickPopup();
    // Brick 6 is None, so there is nothing to remove.
    EXPECT_FALSE(getChild<QAction>(&form, QStringLiteral("RemoveShotPopupMenuItem"))->isEnabled());
    form.pressBrickText(form.shotName(1));
    EXPECT_EQ(form.controller().selectedBrick(), 1);
    // The popup is prepared again after each press, because its actions depend on the brick
    // selected at that moment.
    form.prepareBrickPopup();
    EXPECT_TRUE(getChild<QAction>(&form, QStringLiteral("SendShotPopupMenuItem"))->isEnabled());
    form.pressBrickText(form.columnCaption(4));
    EXPECT_EQ(form.controller().selectedBrick(), 7);
    // The action works on the brick selected by the press just before it, here brick 7, so
    // plain.fbm leaves column 4.
    trigger(&form, "RemoveShotPopupMenuItem");
    EXPECT_EQ(form.columnName(4)->text(), QStringLiteral("None"));
    EXPECT_TRUE(form.controller().shell().modified());
    form.prepareWallPopup();
    EXPECT_TRUE(getChild<QAction>(&form, QStringLiteral("SendBricksPopupMenuItem"))->isEnabled());
    // The bricks are emptied behind the window's back, so the wall popup has to be prepared again
    // before its action can show that nothing is left to send.
    form.controller().shell().planBricks.fill(QStringLiteral("None"));
    form.prepareWallPopup();
    EXPECT_FALSE(getChild<QAction>(&form, QStringLiteral("SendBricksPopupMenuItem"))->isEnabled());
    // The removal above left the plan modified; a new document takes its place before the window
    // closes.
    form.controller().newDocument();
    form.close();
}

TEST_F(SchedraWindowTest, testCaptionsAndHintsInBothLanguages)
{
    TMainForm form;
    form.show();
    form.setLanguage(Language::Slovak);
    EXPECT_EQ(getChild<QMenu>(&form, QStringLiteral("FileMenu"))->title(), QString::fromUtf8("&Súbor"));
    EXPECT_EQ(getChild<QMenu>(&form, QStringLiteral("CommunicationMenu"))->title(), QString::fromUtf8("&Odoslať"));
    // The language menu is titled in the language that is not in use: Language under Slovak, Jazyk
    // under English.
    EXPECT_EQ(getChild<QMenu>(&form, QStringLiteral("LanguageMenu"))->title(), QStringLiteral("&Language"));
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("SendTimePlanMenuItem"))->text(),
              QString::fromUtf8("Odošli Casový plán"));
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("CutToolButton"))->toolTip(), QStringLiteral("Odstrihni riadok"));
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("HiddenBricksPopupMenuItem"))->text(), QStringLiteral("Schovaj stenu"));
    // The column caption stays English under Slovak, unlike the menus around it.
    EXPECT_EQ(form.columnCaption(1)->text(), QStringLiteral("Picture 1"));
    lumiscroll::test::saveScreenshot(&form, QStringLiteral("schedra-slovak"));
    form.setLanguage(Language::English);
    EXPECT_EQ(getChild<QMenu>(&form, QStringLiteral("LanguageMenu"))->title(), QStringLiteral("&Jazyk"));
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("SetCommunicationMenuItem"))->text(),
              QStringLiteral("&Communication  ..."));
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("EditBricksMenuItem"))->text(), QStringLiteral("Edit &Bricks..."));
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("ProgramHelpMenuItem"))->text(), QStringLiteral("&Schedra"));
    EXPECT_FALSE(getChild<QAction>(&form, QStringLiteral("PasteToolButton"))->isEnabled());
    form.close();
}

TEST_F(SchedraWindowTest, testMultiRowModelShowsTheShotsInTheCaptionAndNameRowsOnly)
{
    // The form receives pointers to both libraries, so they are declared before it: locals are
    // destroyed in reverse order, which keeps them alive until the form is gone.
    messageediting::test::RecordingPanelLibrary panels;
    messageediting::test::RecordingWindowLibrary window;
    const QString path = writePlan(samples, QStringLiteral("rows.bld"),
                                   {QStringLiteral("\\welcome.sht"), QString(), QString(), QStringLiteral("\\pictures\\arrow.pct")});
    TMainForm form({path}, Libraries{&panels, &window});
    form.setLanguage(Language::English);
    form.show();
    // The model has to be set before the menu item is triggered, since the recording library
    // answers the choice with it.
    window.chosenModel = 71549124; // "TMN 304 C + 3": three shots, several rows
    trigger(&form, "ModelMenuItem");
    EXPECT_EQ(textOf(&form, QStringLiteral("StatusPanel2")), QStringLiteral("TMN 304 C + 3"));
    // The wall is 56 high here against 108 for the sample plan, because the rows of marks are not
    // shown.
    EXPECT_EQ(form.bricksPanel()->height(), 56);
    EXPECT_EQ(form.columnCaption(1)->text(), QStringLiteral("Shot 1"));
    EXPECT_EQ(form.columnName(1)->text(), QStringLiteral("welcome.sht"));
    EXPECT_EQ(form.columnCaption(3)->text(), QStringLiteral("Shot 3"));
    // One wide column per shot; the font columns lie beyond them.
    EXPECT_GT(form.columnName(1)->width(), 2 * form.shotName(1)->width());
    // QRect::right() is x + width - 1, so a column starting directly after column 3 lies one pixel
    // beyond the value compared here.
    EXPECT_GE(form.columnName(4)->x(), form.columnName(3)->geometry().right());
    // isVisible() stays true for a widget that is merely covered or clipped, so this proves that
    // the font column is really hidden and not just out of reach.
    EXPECT_FALSE(form.columnName(4)->isVisible());
    form.pressBrickText(form.columnName(2));
    // The columns now stand for shots, so column 2 is brick 2; with a single shot row it would be
    // brick 5.
    EXPECT_EQ(form.controller().selectedBrick(), 2);
    lumiscroll::test::saveScreenshot(&form, QStringLiteral("schedra-multirow"));
    form.controller().newDocument();
    form.close();
}

TEST_F(SchedraWindowTest, testSendTimePlanSaysItIsNotSupportedInSlovak)
{
    TMainForm form;
    // The window is set to English on purpose: the message expected below is Slovak all the same.
    form.setLanguage(Language::English);
    form.show();
    QString shown;
    // The handler is registered before the trigger so that it is in place when the box opens. It
    // reads the text before clicking OK, and if no box appears, shown stays empty and the
    // comparison fails.
    lumiscroll::test::whenWindowShown(QStringLiteral("SendTimePlanBox"), [&shown](QWidget* box) {
        shown = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    trigger(&form, "SendTimePlanMenuItem");
    EXPECT_EQ(shown, QStringLiteral("Funkcia nie je v tejto verzii Schedraa podporovana."));
    form.close();
}

TEST_F(SchedraWindowTest, testFailedSaveIsReportedAndThePlanStaysModified)
{
    const QString folder = lumiscroll::test::freshFolder();
    const QString path = writePlan(folder, QStringLiteral("a.bld"), {});
    messageediting::test::RecordingPanelLibrary panels;
    messageediting::test::RecordingWindowLibrary window;
    TMainForm form({path}, Libraries{&panels, &window});
    form.saveAsFile(path); // named, as after an Open
    ASSERT_FALSE(form.controller().shell().untitled());
    // The plan now has a file name and an unsaved change. Removing its folder next leaves Save
    // with a known path that it cannot write to.
    form.controller().shell().markModified();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    form.saveCommand();
    ASSERT_EQ(window.warnings.size(), 1);
    EXPECT_TRUE(window.warnings[0].startsWith(QStringLiteral("The file could not be saved: ")));
    // The failed save must keep the modified state, or the unsaved change would pass for stored.
    EXPECT_TRUE(form.controller().shell().modified());
    form.controller().newDocument();
    form.close();
}

TEST_F(SchedraWindowTest, testDamagedPlanIsReportedAndNeverOverwritten)
{
    const QString folder = lumiscroll::test::freshFolder();
    const QString path = folder + QStringLiteral("/damaged.bld");
    // The file stops after its second line, so the author, the memo, the nine bricks and the data
    // mark are all absent.
    messageediting::test::writeBytes(path, "Lumiscroll Schedra V2.00\r\n4399175\tP\r\n");
    messageediting::test::RecordingPanelLibrary panels;
    messageediting::test::RecordingWindowLibrary window;
    TMainForm form({}, Libraries{&panels, &window});
    form.openChosenFile(path);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0].code, 65);
    // After the failed open the window holds an untitled document and not the damaged file's name,
    // so a save has no way to aim at that file.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Schedra - Untitled [Untitled]"));
    EXPECT_TRUE(form.controller().shell().untitled());
    form.close();
    // The bytes are compared after close(), which covers anything written while closing as well.
    EXPECT_EQ(messageediting::test::fileBytes(path), QByteArray("Lumiscroll Schedra V2.00\r\n4399175\tP\r\n"));
}

TEST_F(SchedraWindowTest, testCloseKeepsTheBricksbarAndRemovesTheScratchNames)
{
    const QString path = samples + QStringLiteral("/demo.bld");
    QString scratch;
    {
        TMainForm form({path});
        form.show();
        // The scratch name contains this window's own counter, so it has to be read while the form
        // exists. The test then creates the file itself to have something for close() to remove.
        scratch = lumiscroll::withTrailingSlash(lumiscroll::suiteFolder()) +
                  QStringLiteral("Pl_Shot%1.tmp").arg(form.controller().shell().tempFileCounter());
        QFile file(scratch);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        trigger(&form, "BricksBarMenuItem");
        EXPECT_FALSE(form.bricksPanel()->isVisible());
        form.close();
    }
    EXPECT_FALSE(QFile::exists(scratch));
    // No path is passed, so the document and the hidden bricks bar can only come from what the
    // first window stored.
    TMainForm next;
    EXPECT_EQ(next.controller().shell().documentPath(), path);
    EXPECT_FALSE(getChild<QAction>(&next, QStringLiteral("BricksBarMenuItem"))->isChecked());
    // A child of a window not yet shown is never visible, so the bar's state proves something only
    // after show().
    next.show();
    EXPECT_FALSE(next.bricksPanel()->isVisible());
    // The popup item switches the same bar that the menu item hid in the first window.
    trigger(&next, "HiddenBricksPopupMenuItem");
    EXPECT_TRUE(next.bricksPanel()->isVisible());
    next.close();
}

// The sends reach a panel emulator on a pseudo-terminal; the port layer's
// fixed waits run on a manual clock.
class SchedraSendTest : public SchedraWindowTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base version is called here to keep
        // the error report options.
        SchedraWindowTest::SetUp();
        panel.connect(kCommunicate, kAddress);
    }
    static messageediting::BatchSend planSend()
    {
        // The lambda turns the request's document and the common send parameters into those of a
        // time plan, then hands them to the real send-all window.
        return messageediting::batchSendThrough(
            [](const messageediting::BatchSendRequest& request, const messageediting::SendAllParams& params) {
                sendwise::SendAll(timePlanBatchParams(request.document, params));
            });
    }
    static std::unique_ptr<QWidget> noWindow(const QStringList&)
    {
        // A run that asks for a main window fails the test here; a plain widget is still returned
        // because the signature requires one.
        ADD_FAILURE() << "a batch run shows no main window";
        return std::make_unique<QWidget>();
    }

    messageediting::test::EmulatedPanel panel;
    // This refers to a member of panel, so panel must stay declared above it: members are
    // initialized in order of declaration.
    panel_emulator::PanelEmulator& emulator = panel.emulator;
};

TEST_F(SchedraSendTest, testSendAllSendsTheWallsBricksThroughTheSendAllWindow)
{
    TMainForm form({samples + QStringLiteral("/demo.bld")});
    form.show();
    EXPECT_TRUE(messageediting::test::sendThroughTheSendAllWindow(&form, "SendAllMenuItem",
                                                                  QStringLiteral("schedra-sendall")));
    // Seven messages are one shot, three pictures and three fonts. The sends go over a
    // pseudo-terminal, so the slots are read only after waiting for them.
    emulator.waitForMessages(7, std::chrono::milliseconds(3000));
    const auto shot = emulator.slotContent(MessageKind::Shot, kAddress, 1);
    // The content is dereferenced below, so the test stops here if slot 1 received no shot.
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->commandText.contains(QStringLiteral("Pic1"))) << shot->commandText.toStdString();
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_TRUE(emulator.slotContent(MessageKind::Picture, kAddress, slot)) << slot;
        EXPECT_TRUE(emulator.slotContent(MessageKind::Font, kAddress, slot)) << slot;
    }
    // The panel takes one shot: the plan's others are not in the window.
    EXPECT_FALSE(emulator.slotContent(MessageKind::Shot, kAddress, 2));
    form.close();
}

TEST_F(SchedraSendTest, testBatchRunSendsThePlanWithoutAWindowAndEndsWithZero)
{
    // An empty send file is left in the suite folder before the run, so the last check shows that
    // the run removes it.
    const QString sendFile = lumiscroll::withTrailingSlash(lumiscroll::suiteFolder()) + QStringLiteral("SendFile.sen");
    QFile stale(sendFile);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_EQ(messageediting::runEditorProgram(messageediting::EditorProgram::Schedra,
                                               {samples + QStringLiteral("/demo.bld"), QStringLiteral("/s")}, planSend(),
                                               &noWindow),
              0);
    // Nine messages are three shots, three pictures and three fonts: unlike the send-all window,
    // the batch run sends the plan's shots 2 and 3 as well.
    emulator.waitForMessages(9, std::chrono::milliseconds(3000));
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_TRUE(emulator.slotContent(MessageKind::Shot, kAddress, slot)) << slot;
        EXPECT_TRUE(emulator.slotContent(MessageKind::Picture, kAddress, slot)) << slot;
        EXPECT_TRUE(emulator.slotContent(MessageKind::Font, kAddress, slot)) << slot;
    }
    EXPECT_FALSE(QFile::exists(sendFile));
}

TEST_F(SchedraSendTest, testUnknownProfileSaysSoAndSendsNothing)
{
    QString said;
    lumiscroll::test::whenWindowShown(QStringLiteral("ErrorBox"), [&said](QWidget* box) {
        said = textOf(box, QStringLiteral("ErrorText"));
        lumiscroll::test::click(box, QStringLiteral("OKButton"));
    });
    // The name after the colon selects a batch profile. An unknown one is reported in a box, yet
    // the run still ends with 0, so the exit code does not reveal the failure.
    EXPECT_EQ(messageediting::runEditorProgram(messageediting::EditorProgram::Schedra,
                                               {samples + QStringLiteral("/demo.bld"), QStringLiteral("/s:Nobody")},
                                               planSend(), &noWindow),
              0);
    EXPECT_EQ(said, QStringLiteral("Batch Profile not found."));
    EXPECT_EQ(emulator.messageCount(), 0u);
}

} // namespace
} // namespace schedra

// Tickerpad's window, offscreen, over the suite's real libraries: the
// effect macro dialogs, the send-all window and a panel emulator on a
// pseudo-terminal.

#include "message_editing/tickerpad/mainform.h"

#include "message_editing/core/workingfiles.h"
#include "message_editing/shell/programblock.h"
#include "message_editing/shell/tests/editorwindowtesting.h"

#include "common/clock.h"
#include "common/suitefolder.h"
#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"
#include "panel_link/serial/portenvironment.h"
#include "platform/serial/termiosport.h"
#include "sendwise/sendwise.h"
#include "shared_dialogs/core/communicateoptions.h"
#include "tools/panel_emulator/panelemulator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QMimeData>

#include <chrono>

#include <gtest/gtest.h>

namespace messageediting::tickerpad {
namespace {

using lumiscroll::Language;
using lumiscroll::test::getChild;
using lumiscroll::test::textOf;
using panel_emulator::MessageKind;
using sendwise::core::CommunicateOption;

// The panel address used both to connect the emulator and to ask for its slot contents, so the two
// must agree.
constexpr int kAddress = 17;
// The settings key that takes the communication options of these tests; the emulated panel is
// connected under the same key.
const QString kCommunicate = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Tickerpad\\3.25\\Communicate");

void setOption(CommunicateOption option, const QVariant& value)
{
    test::setCommunicateOption(kCommunicate, option, value);
}

using test::listRows;
using test::trigger;

class TickerpadWindowTest : public ::testing::Test {
protected:
    // Runs before a test creates its form, so the window meets these options from its start.
    void SetUp() override
    {
        // Errors of a pass in the timed window, which never waits for a click.
        setOption(CommunicateOption::ReportErrorMode, 1);
        setOption(CommunicateOption::ErrorShowTime, 300);
    }
    // GoogleTest makes a new fixture object for each test, so this runs anew every time and a test
    // can write into its samples folder.
    const QString samples = test::copyOfSamples(QStringLiteral(LUMISCROLL_SAMPLES_DIR));
};

TEST_F(TickerpadWindowTest, testSampleShotOpensWithItsBlocks)
{
    const QString path = samples + QStringLiteral("/welcome.sht");
    TMainForm form({path});
    form.setLanguage(Language::English);
    form.show();
    // The title holds the file name and then the full path in brackets, while the application
    // title below is the file name alone.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tickerpad - welcome.sht [") + path + u']');
    EXPECT_EQ(form.applicationTitle(), QStringLiteral("welcome.sht"));
    const QStringList macros = listRows(&form, "MacroListBox");
    // Stops the test here on an empty list, since first() below needs at least one entry.
    ASSERT_FALSE(macros.isEmpty());
    EXPECT_EQ(macros.first(), QStringLiteral("Welcome"));
    // Row n of one list belongs to row n of the other, so the counts have to be equal.
    EXPECT_EQ(macros.size(), listRows(&form, "ParamListBox").size());
    EXPECT_EQ(getChild<QListWidget>(&form, QStringLiteral("MacroListBox"))->currentRow(), 0);
    // The first row has index 0 in the list but is shown as 1 in the status bar.
    EXPECT_EQ(textOf(&form, QStringLiteral("StatusPanel0")), QStringLiteral("1 : 1"));
    EXPECT_EQ(textOf(&form, QStringLiteral("StatusPanel1")), QStringLiteral("Ready"));
    EXPECT_EQ(textOf(&form, QStringLiteral("StatusPanel2")), QStringLiteral("TMS 1120 C"));
    EXPECT_EQ(form.minimumSize(), QSize(660, 343));
    lumiscroll::test::saveScreenshot(&form, QStringLiteral("tickerpad-welcome"));
    form.close();
}

TEST_F(TickerpadWindowTest, testGalleryShowsItsBricksAndThePopupsFollowTheSlots)
{
    TMainForm form({samples + QStringLiteral("/gallery.sht")});
    form.setLanguage(Language::English);
    form.show();
    // The sample has bricks in slots 1 to 3 and none in slot 4. A filled slot shows its file name,
    // with the folder as hint; the empty one shows "None" and the mark "-".
    EXPECT_EQ(form.captionText(1)->text(), QStringLiteral("Picture 1"));
    EXPECT_EQ(form.nameText(1)->text(), QStringLiteral("arrow.pct"));
    EXPECT_EQ(form.nameText(1)->toolTip(), samples + QStringLiteral("/pictures/"));
    EXPECT_EQ(form.markText(1)->text(), QStringLiteral("X"));
    EXPECT_EQ(form.nameText(4)->text(), QStringLiteral("None"));
    EXPECT_EQ(form.markText(4)->text(), QStringLiteral("-"));
    lumiscroll::test::saveScreenshot(&form, QStringLiteral("tickerpad-gallery"));

    const auto enabled = [&form](const char* name) { return getChild<QAction>(&form, QString::fromLatin1(name))->isEnabled(); };
    // selectBrick counts from 0, so 3 is slot 4, the empty one. Change stays on there because it
    // is the way to fill a slot, while Remove, Edit and Send need a brick.
    form.controller().selectBrick(3);
    // The enabled states are brought up to date by the prepare call, so it is repeated after each
    // new selection and before the states are read.
    form.prepareSlotPopup();
    EXPECT_FALSE(enabled("RemoveShotPopupMenuItem"));
    EXPECT_FALSE(enabled("EditShotPopupMenuItem"));
    EXPECT_FALSE(enabled("SendShotPopupMenuItem"));
    EXPECT_TRUE(enabled("ChangeShotPopupMenuItem"));
    form.controller().selectBrick(0);
    form.prepareSlotPopup();
    EXPECT_TRUE(enabled("SendShotPopupMenuItem"));
    form.prepareBricksPopup();
    EXPECT_TRUE(enabled("SendBricksPopupMenuItem"));

    // Remove keeps the mark; with no brick left Send Bricks is off in the popup.
    for (int column = 0; column < 3; ++column) {
        form.controller().selectBrick(column);
        trigger(&form, "RemoveShotPopupMenuItem");
    }
    EXPECT_EQ(form.nameText(1)->text(), QStringLiteral("None"));
    EXPECT_EQ(form.markText(1)->text(), QStringLiteral("X"));
    form.prepareBricksPopup();
    EXPECT_FALSE(enabled("SendBricksPopupMenuItem"));
    // The item in the Communication menu stays on with an empty wall; just the one in the popup is
    // switched off.
    EXPECT_TRUE(enabled("SendBricksMenuItem"));
    EXPECT_TRUE(form.controller().shell().modified());
    form.controller().shell().openNewProject(); // nothing to ask at close
    form.close();
}

TEST_F(TickerpadWindowTest, testPasteFollowsTheClipboard)
{
    TMainForm form({samples + QStringLiteral("/welcome.sht")});
    form.show();
    QApplication::clipboard()->setText(QStringLiteral("text of another program"));
    // The clipboard is checked when the window is activated. Here no user switches programs, so
    // the event is sent by hand.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    QAction* paste = getChild<QAction>(&form, QStringLiteral("PasteRowMenuItem"));
    EXPECT_FALSE(paste->isEnabled());
    // Copying a row turns Paste on at once, without another activation event.
    trigger(&form, "CopyRowMenuItem");
    EXPECT_TRUE(paste->isEnabled());
    trigger(&form, "PasteRowMenuItem");
    // The copy of the first row lands next to it, so the first two rows are the same.
    EXPECT_EQ(listRows(&form, "MacroListBox").mid(0, 2),
              (QStringList{QStringLiteral("Welcome"), QStringLiteral("Welcome")}));
    EXPECT_TRUE(form.controller().shell().modified());

    // Plain text takes the place of the copied row, and Paste goes off again at the next
    // activation.
    QApplication::clipboard()->setText(QStringLiteral("replaced"));
    QApplication::sendEvent(&form, &activate);
    EXPECT_FALSE(paste->isEnabled());
    form.controller().shell().openNewProject();
    form.close();
}

// Sets both languages in turn on one window, which shows that the texts are replaced on the change
// and not just at the start. Menu text and hint are checked apart because they can differ.
TEST_F(TickerpadWindowTest, testCaptionsAndHintsInBothLanguages)
{
    TMainForm form;
    form.setLanguage(Language::Slovak);
    EXPECT_EQ(getChild<QMenu>(&form, QStringLiteral("FileMenu"))->title(), QStringLiteral("&Subor"));
    EXPECT_EQ(getChild<QMenu>(&form, QStringLiteral("CommunicationMenu"))->title(), QStringLiteral("&Odoslat"));
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("PasteRowMenuItem"))->text(), QStringLiteral("Pusti riadok"));
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("PasteRowMenuItem"))->toolTip(), QStringLiteral("Vloz riadok"));
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("NormalFlashInsertMenuItem"))->toolTip(),
              QStringLiteral("Blikajuci text"));
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("HiddenBricksPopupMenuItem"))->text(),
              QStringLiteral("Schovaj stenu"));
    // The title of the language menu is in the other language: "&Language" while the window is
    // Slovak and "&Jazyk" while it is English, so that a user can find the way back.
    EXPECT_EQ(getChild<QMenu>(&form, QStringLiteral("LanguageMenu"))->title(), QStringLiteral("&Language"));
    EXPECT_TRUE(getChild<QAction>(&form, QStringLiteral("SlovakLangSettingMenuItem"))->isChecked());
    lumiscroll::test::saveScreenshot(&form, QStringLiteral("tickerpad-slovak"));

    form.setLanguage(Language::English);
    EXPECT_EQ(getChild<QMenu>(&form, QStringLiteral("LanguageMenu"))->title(), QStringLiteral("&Jazyk"));
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("SlovakLangSettingMenuItem"))->text(),
              QStringLiteral("&Slovensky"));
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("NewMenuItem"))->toolTip(), QStringLiteral("New file"));
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("ProgramHelpMenuItem"))->text(), QStringLiteral("&Tickerpad"));
    form.close();
}

// New and Close ask before a modified document is dropped; No drops it.
TEST_F(TickerpadWindowTest, testNewAndCloseAskBeforeTheChangesAreLost)
{
    const QString path = samples + QStringLiteral("/welcome.sht");
    TMainForm form({path});
    form.setLanguage(Language::English);
    form.show();
    trigger(&form, "CopyRowMenuItem");
    trigger(&form, "PasteRowMenuItem");
    ASSERT_TRUE(form.controller().shell().modified());
    // Has to be called before the action that opens the box, since the action does not return
    // until the box is closed. The text is written through the reference, so the caller's string
    // must still exist then.
    const auto answerNo = [](QString& text) {
        lumiscroll::test::whenWindowShown(QStringLiteral("SavePromptBox"), [&text](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            // ASSERT_NE returns from the function it stands in, which has to return void; this
            // lambda does.
            ASSERT_NE(box, nullptr);
            text = box->text();
            box->button(QMessageBox::No)->click();
        });
    };
    QString asked;
    answerNo(asked);
    trigger(&form, "NewMenuItem");
    // The question asked by New has a space after the line break and the one asked by Close below
    // has none. The comparisons are exact, so they fail if the two texts are made alike.
    EXPECT_EQ(asked, QStringLiteral("File \"") + path + QStringLiteral("\" is not saved.\n Save it?"));
    // After No the changes are dropped and the window holds an empty document with the name
    // Untitled.
    EXPECT_EQ(form.controller().shell().documentPath(), QStringLiteral("Untitled"));
    EXPECT_TRUE(listRows(&form, "MacroListBox").isEmpty());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tickerpad - Untitled [Untitled]"));

    // The fresh document has no changes, so it is marked as modified to make Close ask as well.
    form.controller().shell().markModified();
    answerNo(asked);
    form.close();
    EXPECT_EQ(asked, QStringLiteral("File \"Untitled\" is not saved.\nSave it?"));
}

// A shot that cannot be read is reported and leaves an untitled document:
// Save asks for a name and the damaged file stays as it was.
TEST_F(TickerpadWindowTest, testDamagedShotLeavesAnUntitledDocumentThatSaveDoesNotWriteOver)
{
    const QString damaged = samples + QStringLiteral("/damaged.sht");
    test::writeBytes(damaged, "Lumiscroll Tickerpad V2.00\r\n4399175\tP\r\n");
    // The bytes are kept before the file is opened, for the comparisons after the save attempt and
    // after the close.
    const QByteArray before = test::fileBytes(damaged);
    // Starts with a good shot open, so the test also shows that a failed open does not leave that
    // shot's name in the title.
    TMainForm form({samples + QStringLiteral("/welcome.sht")});
    form.setLanguage(Language::English);
    form.show();
    QStringList reported;
    // Set up before the file is opened, so that the rows of the error report are caught when it
    // appears.
    test::gatherReportRows(reported);
    form.openChosenFile(damaged);
    EXPECT_TRUE(reported.join(u'\n').contains(damaged)) << reported.join(u'\n').toStdString();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tickerpad - Untitled [Untitled]"));
    EXPECT_TRUE(form.controller().shell().untitled());
    // Gives the untitled document something to save. Were the damaged path still attached, Save
    // would write there without asking.
    form.controller().shell().markModified();
    EXPECT_TRUE(test::saveAsksForAName(&form));
    EXPECT_EQ(test::fileBytes(damaged), before);
    form.controller().shell().openNewProject(); // nothing to ask at close
    form.close();
    EXPECT_EQ(test::fileBytes(damaged), before);
}

// A new moving text made in its dialog, saved, closed and opened again.
TEST_F(TickerpadWindowTest, testMovingTextFromItsDialogIsSavedAndReopened)
{
    const QString path = samples + QStringLiteral("/hello.sht");
    {
        // A path with no file behind it gives an empty shot with position 0, not a failure to
        // start.
        TMainForm form({samples + QStringLiteral("/missing.sht")});
        form.show();
        EXPECT_TRUE(listRows(&form, "MacroListBox").isEmpty());
        EXPECT_EQ(form.controller().rows().position(), 0);
        // Prepared before the trigger because the dialog keeps control until it is closed. Moving
        // Text is inserted as type 2, and its dialog is TMacroForm002.
        lumiscroll::test::whenWindowShown(QStringLiteral("TMacroForm002"), [](QWidget* dialog) {
            getChild<QLineEdit>(dialog, QStringLiteral("F002TextEdit"))->setText(QStringLiteral("Hello panel"));
            lumiscroll::test::click(dialog, QStringLiteral("F002OKButton"));
        });
        trigger(&form, "MovingTextInsertMenuItem");
        EXPECT_EQ(listRows(&form, "MacroListBox"), QStringList{QStringLiteral("Moving Text")});
        // The stored text has a space added at its end: "Hello panel" is typed and "Hello panel "
        // is listed. The reopened shot below must show the same.
        EXPECT_EQ(listRows(&form, "ParamListBox"), QStringList{QStringLiteral("Hello panel ")});
        EXPECT_TRUE(form.controller().shell().modified());
        form.saveAsFile(path);
        EXPECT_FALSE(form.controller().shell().modified());
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Tickerpad - hello.sht [") + path + u']');
        // The first window is closed and destroyed with this block, so what the second one shows
        // can come from the saved file alone.
        form.close();
    }
    TMainForm reopened({path});
    EXPECT_EQ(listRows(&reopened, "MacroListBox"), QStringList{QStringLiteral("Moving Text")});
    EXPECT_EQ(listRows(&reopened, "ParamListBox"), QStringList{QStringLiteral("Hello panel ")});
    reopened.close();
}

TEST_F(TickerpadWindowTest, testCloseKeepsTheSettingsAndRemovesTheScratchFiles)
{
    const QString path = samples + QStringLiteral("/welcome.sht");
    QString working;
    {
        TMainForm form({path});
        form.show();
        // The path is read while the form exists, because the controller that knows it is gone
        // after the block. The file must exist now for its removal to mean something.
        working = form.controller().shell().workingDataFile();
        ASSERT_TRUE(QFile::exists(working));
        trigger(&form, "BricksBarMenuItem");
        // A child widget counts as visible only when its window is shown too, so show() has to
        // come before this check.
        EXPECT_FALSE(getChild<QWidget>(&form, QStringLiteral("BricksPanel"))->isVisible());
        form.setLanguage(Language::Slovak);
        form.close();
    }
    EXPECT_FALSE(QFile::exists(working));
    // Started without a document, the window takes up the last one, along with the language and
    // the hidden wall stored at the close above.
    TMainForm next;
    EXPECT_EQ(next.controller().shell().documentPath(), path);
    EXPECT_EQ(next.controller().language(), Language::Slovak);
    // The two items show one state from opposite sides: with the wall hidden, Bricksbar is
    // unchecked and Hidden Bricks is checked. Triggering the latter brings the wall back.
    EXPECT_FALSE(getChild<QAction>(&next, QStringLiteral("BricksBarMenuItem"))->isChecked());
    EXPECT_TRUE(getChild<QAction>(&next, QStringLiteral("HiddenBricksPopupMenuItem"))->isChecked());
    next.show();
    EXPECT_FALSE(getChild<QWidget>(&next, QStringLiteral("BricksPanel"))->isVisible());
    trigger(&next, "HiddenBricksPopupMenuItem");
    EXPECT_TRUE(getChild<QWidget>(&next, QStringLiteral("BricksPanel"))->isVisible());
    // The close below stores the settings again, so the run ends with English and a visible wall.
    next.setLanguage(Language::English);
    next.close();
}

// The sends reach a panel emulator on a pseudo-terminal; the port layer's
// fixed waits run on a manual clock.
class TickerpadSendTest : public TickerpadWindowTest {
protected:
    void SetUp() override
    {
        // The options of the base fixture come first; the emulated panel is then connected.
        TickerpadWindowTest::SetUp();
        panel.connect(kCommunicate, kAddress);
    }

    // The panel is declared before the reference to its emulator because members are initialised
    // in this order.
    test::EmulatedPanel panel;
    panel_emulator::PanelEmulator& emulator = panel.emulator;
};

TEST_F(TickerpadSendTest, testSendAllSendsTheShotAndItsBricksThroughTheSendAllWindow)
{
    TMainForm form({samples + QStringLiteral("/gallery.sht")});
    form.show();
    EXPECT_TRUE(test::sendThroughTheSendAllWindow(&form, "SendAllMenuItem", QStringLiteral("tickerpad-sendall")));
    // Four messages are expected: the shot itself and one picture for each of its three bricks.
    // The wait is limited to 3000 ms, so a missing message fails the checks below and does not
    // hang the test.
    emulator.waitForMessages(4, std::chrono::milliseconds(3000));
    const auto shot = emulator.slotContent(MessageKind::Shot, kAddress, 1);
    ASSERT_TRUE(shot);
    // The pictures arrive under the slot numbers of the wall, 1 to 3.
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_TRUE(emulator.slotContent(MessageKind::Picture, kAddress, slot)) << slot;
    form.close();
}

TEST_F(TickerpadSendTest, testBatchRunSendsWithoutAWindowAndEndsWithZero)
{
    const QString sendFile = lumiscroll::withTrailingSlash(lumiscroll::suiteFolder()) + QStringLiteral("SendFile.sen");
    // Leaves an empty send file in the suite folder, as if from an earlier run. The batch run has
    // to finish in spite of it and leave no such file behind, which the last check looks at.
    QFile stale(sendFile);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    // Repeats the sender that main builds, so the test follows the same path as a real command
    // line.
    const BatchSend send = batchSendThrough([](const BatchSendRequest& request, const SendAllParams& params) {
        sendwise::SendShotAll(request.document, request.slot, params);
    });
    // Reports a failure if the program asks for a window. ADD_FAILURE is used because a fatal
    // assertion cannot stand in a function that returns a value, and a plain widget is returned so
    // that the run can go on.
    const MainFormFactory noWindow = [](const QStringList&) -> std::unique_ptr<QWidget> {
        ADD_FAILURE() << "a batch run shows no main window";
        return std::make_unique<QWidget>();
    };
    // The arguments come without the program name, as main passes them. The switch is in capitals
    // here, so upper case is accepted too, and 3 is the slot the shot is looked for in below.
    EXPECT_EQ(runEditorProgram(EditorProgram::Tickerpad, {samples + QStringLiteral("/welcome.sht"), QStringLiteral("/S"),
                                                          QStringLiteral("3")},
                               send, noWindow),
              0);
    emulator.waitForMessages(1, std::chrono::milliseconds(3000));
    const auto shot = emulator.slotContent(MessageKind::Shot, kAddress, 3);
    // The content is optional, so it is checked before it is dereferenced on the next line.
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->commandText.contains(QStringLiteral("Welcome to Lumiscroll")));
    EXPECT_FALSE(QFile::exists(sendFile));
}

} // namespace
} // namespace messageediting::tickerpad

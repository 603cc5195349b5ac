// The send of documents through the progress window, to a panel emulator on
// a pseudo-terminal. The port layer's fixed waits run on a manual clock, so
// a send takes no longer than its bytes.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/errortexts.h"
#include "shared_dialogs/core/panelregistry.h"
#include "shared_dialogs/dialogs/radiogroup.h"
#include "shared_dialogs/dialogs/sendprogressform.h"
#include "shared_dialogs/dialogs/tests/windowwatch.h"

#include "common/clock.h"
#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"
#include "panel_link/senders/tests/senderfixture.h"
#include "panel_link/serial/portenvironment.h"
#include "platform/serial/termiosport.h"
#include "tools/panel_emulator/panelemulator.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QProgressBar>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <atomic>
#include <memory>

#include <gtest/gtest.h>

namespace sendwise {
namespace {

using namespace lumiscroll::test;
using test::kForm;
using test::WindowWatch;
using panel_emulator::MessageKind;

// Drives SendShotAll from the outside and judges it by the code it returns, the windows it shows
// and the shots that land in the emulator's slots. The fixture starts the emulator and fills
// params with its port; a test then changes a few fields, hooks a callback to the expected window
// and calls SendShotAll, which returns only when its window is gone. The hook has to be set before
// that call, since it runs inside it. The last test leaves the port out and runs the progress
// window alone on a hand-made link.
constexpr std::int32_t kPanel = 4399175;
constexpr std::int32_t kAddress = 16;
const QString kPanelsKey = QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\SendTestPanels");

class SendAllFormTest : public ::testing::Test {
protected:
    // The emulator has to be running before params.Port is filled, because the path is taken from
    // it here. Both passes are switched on, so a test that wants only the Sending window clears
    // CheckSyntax.
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(emulator.start(&error)) << error.toStdString();
        params.BaseDir = samples;
        params.StreamLimit = 15000;
        params.SendSubfiles = false;
        params.CheckSyntax = true;
        params.Send = true;
        params.Port = emulator.portPath();
        params.Address = kAddress;
        params.PanelCode = kPanel;
        params.EndChars = 2;
        params.ShowIcons = true;
        params.PanelRegistry = {lumiscroll::registry::Root::CurrentUser, kPanelsKey, QStringLiteral("Panel"),
                                QString(), 100, true};
    }

    // Waits up to 2 s for a first message, then looks into the slot whatever the wait gave, so an
    // empty result means that no shot is there. A test that expects two messages has to wait for
    // both itself.
    std::optional<panel_emulator::DecodedMessage> shotAt(int address, int slot)
    {
        emulator.waitForMessages(1, std::chrono::milliseconds(2000));
        return emulator.slotContent(MessageKind::Shot, address, slot);
    }

    panel_emulator::PanelEmulator emulator{panel_emulator::PanelEmulator::Options{.expectedEndChars = 2}};
    lumiscroll::ManualClock clock;
    // Declared after clock, which it is built on, so that it is taken down first: members are
    // destroyed in reverse order.
    wirelink::ScopedPortEnvironment environment{lumiscroll::serial::termiosBackend(), clock};
    QString samples = wirelink::test::copySampleDocuments();
    SendAllParams params;
};

TEST_F(SendAllFormTest, testShotGoesThroughBothPassesAndTheWindowCloses)
{
    // The watch has to exist before the send starts, or it would miss the first caption. The order
    // of its list matters too: the check comes first and the send follows.
    WindowWatch watch(QStringLiteral("TSDMainForm_pass"));
    EXPECT_EQ(SendShotAll(samples + QStringLiteral("/welcome.sht"), 2, params), 0);

    EXPECT_EQ(watch.captions, (QStringList{QStringLiteral("Syntax check"), QStringLiteral("Sending")}));
    EXPECT_EQ(findWindow(kForm), nullptr);
    const auto shot = shotAt(kAddress, 2);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->commandText.contains(QStringLiteral("Welcome to Lumiscroll")));
    // Read after the shot has arrived in slot 2, so an empty slot 1 does not just mean that the
    // shot is still on its way.
    EXPECT_FALSE(emulator.slotContent(MessageKind::Shot, kAddress, 1));
}

TEST_F(SendAllFormTest, testSendAskedForByAWorkerRunsOnTheGuiThread)
{
    params.CheckSyntax = false;
    // Atomic because the worker writes it and the GUI thread reads it. It starts at -1 so that a
    // call that did not finish cannot pass for the success value 0.
    std::atomic<std::int32_t> result{-1};
    std::unique_ptr<QThread> worker(QThread::create(
        [&] { result = SendShotAll(samples + QStringLiteral("/welcome.sht"), 1, params); }));
    WindowWatch watch(QStringLiteral("TSDMainForm_fromworker"));
    worker->start();
    // The window belongs to the GUI thread, so this wait has to keep serving events; a plain
    // QThread::wait() would block the thread the worker's send needs.
    waitForWorker(*worker);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(watch.captions, QStringList{QStringLiteral("Sending")});
    EXPECT_TRUE(shotAt(kAddress, 1));
}

// A worker asks for a send while the progress window of another is up (its
// loop serves the worker's requests): the second waits for the first.
TEST_F(SendAllFormTest, testASendAskedForDuringAnotherWaitsForIt)
{
    params.CheckSyntax = false;
    const QString shot = samples + QStringLiteral("/welcome.sht");
    std::atomic<bool> asking{false};
    std::atomic<std::int32_t> second{-1};
    std::unique_ptr<QThread> worker(QThread::create([&] {
        asking = true;
        second = SendShotAll(shot, 2, params);
    }));
    whenWindowShown(kForm, [&](QWidget*) {
        worker->start();
        // Holds the first send's callback until the worker has come to its own call. No events are
        // handled in this loop, so the second send cannot begin here.
        while (!asking)
            QThread::yieldCurrentThread();
    });
    EXPECT_EQ(SendShotAll(shot, 1, params), 0);
    waitForWorker(*worker);
    EXPECT_EQ(second, 0);

    ASSERT_TRUE(emulator.waitForMessages(2, std::chrono::milliseconds(2000)));
    QList<int> slotsReceived;
    for (const panel_emulator::DecodedMessage& m : emulator.messages())
        slotsReceived << m.slot;
    EXPECT_EQ(slotsReceived, (QList<int>{1, 2}));
}

// A send asked for on the thread whose send is running cannot wait: it is
// refused and shown, and the running send goes on undisturbed.
TEST_F(SendAllFormTest, testASendAskedForInsideARunningOneIsRefused)
{
    params.CheckSyntax = false;
    const QString shot = samples + QStringLiteral("/welcome.sht");
    std::int32_t nested = -1;
    QString shown;
    whenWindowShown(kForm, [&](QWidget*) {
        // Set before the nested call, because that call shows the box and comes back only when OK
        // has been clicked.
        whenWindowShown(QStringLiteral("ErrorBox"), [&](QWidget* box) {
            shown = textOf(box, QStringLiteral("ErrorText"));
            click(box, QStringLiteral("OKButton"));
        });
        nested = SendShotAll(shot, 2, params);
    });
    EXPECT_EQ(SendShotAll(shot, 1, params), 0);
    // The refused call gets 34 while the outer one still returns 0, so the refusal does not spill
    // into the running send's result.
    EXPECT_EQ(nested, 34);
    EXPECT_TRUE(shown.contains(QStringLiteral("still running"))) << shown.toStdString();
    EXPECT_TRUE(shotAt(kAddress, 1));
    EXPECT_FALSE(emulator.slotContent(MessageKind::Shot, kAddress, 2));
}

TEST_F(SendAllFormTest, testSendPassOnlyAndSlotOutOfRangeSendsNothing)
{
    params.CheckSyntax = false;
    WindowWatch watch(QStringLiteral("TSDMainForm_sendonly"));
    EXPECT_EQ(SendShotAll(samples + QStringLiteral("/welcome.sht"), 4, params), 0);
    EXPECT_EQ(watch.captions, QStringList{QStringLiteral("Sending")});
    // The slot is looked up only if a message came within 300 ms. The check fails when slot 1 then
    // holds a shot, as it would if the bad slot number 4 were turned into 1.
    EXPECT_FALSE(emulator.waitForMessages(1, std::chrono::milliseconds(300)) &&
                 emulator.slotContent(MessageKind::Shot, kAddress, 1));
}

TEST_F(SendAllFormTest, testSyntaxErrorIsShownInEnglishAndNothingIsSent)
{
    // The shot uses picture 1 but names no picture brick.
    const QString broken = samples + QStringLiteral("/broken.sht");
    lumiscroll::TextReadResult gallery = lumiscroll::readTextLines(samples + QStringLiteral("/gallery.sht"));
    // Indexes 4 to 6 are overwritten below, so a short or unreadable sample has to stop the test
    // here.
    ASSERT_GT(gallery.lines.size(), 8);
    for (int line = 4; line <= 6; ++line)
        gallery.lines[line] = QStringLiteral("None");
    ASSERT_TRUE(lumiscroll::writeTextLines(broken, gallery.lines));
    params.Language = 1;

    QString shown;
    whenWindowShown(QStringLiteral("ErrorBox"), [&](QWidget* box) {
        shown = textOf(box, QStringLiteral("ErrorText"));
        saveScreenshot(box, QStringLiteral("TSDMainForm_syntaxerror"));
        click(box, QStringLiteral("OKButton"));
    });
    WindowWatch watch(QStringLiteral("TSDMainForm_syntax"));
    // Returns 0 although the check found an error: the user learns of it from the box, the caller
    // does not learn of it from the code.
    EXPECT_EQ(SendShotAll(broken, 1, params), 0);

    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(watch.captions, QStringList{QStringLiteral("Syntax check")});
    EXPECT_EQ(findWindow(kForm), nullptr);
    EXPECT_FALSE(emulator.waitForMessages(1, std::chrono::milliseconds(300)));
    // English whatever the send's language.
    const QRegularExpressionMatch code = QRegularExpression(QStringLiteral("(\\d+)")).match(shown);
    ASSERT_TRUE(code.hasMatch()) << shown.toStdString();
    const auto rowsIn = [&](std::int32_t language) {
        return core::errorTexts(code.captured(1).toInt(), 0, {}, {}, {}, {}, language).rows;
    };
    const auto english = rowsIn(0);
    const auto slovak = rowsIn(1);
    ASSERT_GT(english.size(), 1u);
    // Were both rows the same, the checks that follow could not tell the languages apart.
    ASSERT_NE(english[1], slovak[1]);
    EXPECT_TRUE(shown.contains(english[1])) << shown.toStdString();
    EXPECT_FALSE(shown.contains(slovak[1]));
}

TEST_F(SendAllFormTest, testChoiceByNameSendsToTheRegisteredPanel)
{
    const core::PanelRegistry panels(lumiscroll::registry::Store::standard().rootKey(params.PanelRegistry.RegRoot),
                                     params.PanelRegistry);
    // Hall has a port of its own and only Gate leads to the emulator, so a lookup that took the
    // first panel would not deliver the shot. Gate's address 21 likewise differs from the 16 in
    // params.
    ASSERT_TRUE(panels.write(0, {QStringLiteral("Hall"), QStringLiteral("ttyS7"), 5, {}}).ok());
    ASSERT_TRUE(panels.write(1, {QStringLiteral("Gate"), emulator.portPath(), 21, {}}).ok());
    params.CheckSyntax = false;
    params.PortRequest = true;
    params.DfltPortRequestMode = true;
    params.DefaultPanelName = QStringLiteral("Gate");
    params.Port = QStringLiteral("ttyS9");

    bool chose = false;
    whenWindowShown(kForm, [&](QWidget* form) {
        chose = true;
        EXPECT_EQ(textOf(form, QStringLiteral("SDPortStaticText")), QStringLiteral("Name of panel"));
        EXPECT_EQ(textOf(form, QStringLiteral("SDAddressStaticText")), QStringLiteral("Setting of panel"));
        EXPECT_EQ(textOf(form, QStringLiteral("SDPortComboBox")), QStringLiteral("Gate"));
        auto* settings = getChild<QComboBox>(form, QStringLiteral("SDAddressComboBox"));
        // A failed ASSERT leaves only this lambda, not the test, and so also skips the click on
        // Send at its end.
        ASSERT_NE(settings, nullptr);
        EXPECT_FALSE(settings->isEnabled());
        EXPECT_EQ(settings->currentText(), emulator.portPath() + QStringLiteral("  Address [21]"));
        EXPECT_EQ(form->size(), QSize(565, 213));
        saveScreenshot(form, QStringLiteral("TSDMainForm_choice_name"));

        // Port and address, then back to the name: the lists follow.
        auto* group = getChild<RadioGroup>(form, QStringLiteral("SDSelectRadioGroup"));
        ASSERT_NE(group, nullptr);
        click(group->buttons()[0]);
        EXPECT_EQ(textOf(form, QStringLiteral("SDPortStaticText")), QStringLiteral("Ports"));
        EXPECT_TRUE(settings->isEnabled());
        EXPECT_EQ(settings->count(), 64);
        saveScreenshot(form, QStringLiteral("TSDMainForm_choice_port"));
        // Programmatic: two mouse clicks in a row would read as a double click.
        group->buttons()[1]->click();
        EXPECT_EQ(textOf(form, QStringLiteral("SDPortStaticText")), QStringLiteral("Name of panel"));
        click(form, QStringLiteral("SDSendBitBtn"));
    });
    EXPECT_EQ(SendShotAll(samples + QStringLiteral("/welcome.sht"), 3, params), 0);
    EXPECT_TRUE(chose);
    EXPECT_TRUE(shotAt(21, 3));

}

TEST_F(SendAllFormTest, testPortTypedInTheChoiceIsWhereTheSendGoes)
{
    params.CheckSyntax = false;
    params.PortRequest = true;
    params.DfltPortRequestMode = false;
    params.Port = QStringLiteral("ttyUSB9"); // stored, unplugged now

    whenWindowShown(kForm, [&](QWidget* form) {
        auto* ports = getChild<QComboBox>(form, QStringLiteral("SDPortComboBox"));
        ASSERT_NE(ports, nullptr);
        EXPECT_EQ(ports->currentText(), QStringLiteral("ttyUSB9")) << "a stored port is kept";
        ASSERT_TRUE(ports->isEditable());
        // Selecting all makes the typed path replace ttyUSB9 instead of being added to it.
        ports->lineEdit()->selectAll();
        typeText(ports->lineEdit(), emulator.portPath());
        saveScreenshot(form, QStringLiteral("TSDMainForm_choice_typed_port"));
        // Enter takes the typed port, then sends (Send is the default button).
        QTest::keyClick(ports->lineEdit(), Qt::Key_Return);
        EXPECT_FALSE(form->isVisible());
    });
    EXPECT_EQ(SendShotAll(samples + QStringLiteral("/welcome.sht"), 1, params), 0);
    EXPECT_TRUE(shotAt(kAddress, 1));
}

TEST_F(SendAllFormTest, testCancelledChoiceSendsNothing)
{
    params.CheckSyntax = false;
    params.PortRequest = true;
    params.ShowIcons = false;
    whenWindowShown(kForm, [&](QWidget* form) {
        // Without icons the window is 48 narrower than the 565 of the choice by name, that is 517.
        EXPECT_EQ(form->width(), 565 - 48);
        saveScreenshot(form, QStringLiteral("TSDMainForm_choice_noicons"));
        click(form, QStringLiteral("SDCancelBitBtn"));
    });
    EXPECT_EQ(SendShotAll(samples + QStringLiteral("/welcome.sht"), 1, params), 0);
    EXPECT_FALSE(emulator.waitForMessages(1, std::chrono::milliseconds(300)));
}

TEST_F(SendAllFormTest, testFailedFileCheckReturnsItsCodeWithoutWindow)
{
    std::int32_t boxes = 0;
    whenWindowShown(QStringLiteral("ErrorBox"), [&](QWidget* box) {
        ++boxes;
        click(box, QStringLiteral("OKButton"));
    });
    WindowWatch watch(QStringLiteral("TSDMainForm_filecheck"));
    // Both passes are on in params, yet the missing file stops the call before either window.
    // Unlike a syntax error, this one is returned as well as shown.
    EXPECT_NE(SendShotAll(samples + QStringLiteral("/missing.sht"), 1, params), 0);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(watch.captions.isEmpty());
}

// A pass that goes on until the test lets it end: the window's timer sees
// one file under way, then the final status.
class HeldPass final : public core::SendLink {
public:
    // Position, kind and file are the same whatever the status, so the window can show them from
    // its first tick. The status alone ends the pass: it is 0 until finished is set, then
    // kSyntaxPassDone.
    core::ProgressReport progress() override
    {
        core::ProgressReport r;
        r.status = finished ? core::kSyntaxPassDone : 0;
        r.position = 150;
        r.kind = 3;
        r.currentFile = QStringLiteral("/home/operator/Documents/lumiscroll/shots/long/welcome.sht");
        return r;
    }
    std::int32_t checkFiles(const core::SendState&) override { return 0; }
    std::int32_t checkPort(const core::SendState&) override { return 0; }
    std::int32_t transferSize(const core::SendState&, bool) override { return 0; }

    std::atomic<bool> finished{false};
};

TEST(SendProgressFormTest, testTimerShowsTheFileAndThePassCannotBeClosed)
{
    core::SendState state; // every slot "None": the worker's pass has nothing to do
    state.PassTotal = 200;
    state.PassRunning = true;
    state.SyntaxPass = true;
    HeldPass link;
    const core::ProgressGeometry rest = core::restGeometry(true);
    // The form works on this very state and link: runPass clears state.PassRunning and sees
    // link.finished. Both are declared first so that they outlive it.
    SendProgressForm form(state, link, rest);

    bool seen = false;
    whenWindowShown(kForm, [&](QWidget* window) {
        seen = true;
        // The labels are filled by the timer, so events have to run until the text appears.
        // Position 150 of 200 gives the 75%.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return textOf(window, QStringLiteral("SDCompleteStaticText")) == QStringLiteral("75% Complete"); }));
        // The 58 characters of the path are cut to 46: the first 7, three dots and the last 36,
        // which keeps the file name whole.
        EXPECT_EQ(textOf(window, QStringLiteral("SDFileNameStaticText")),
                  QStringLiteral("/home/o...ts/lumiscroll/shots/long/welcome.sht"));
        EXPECT_EQ(textOf(window, QStringLiteral("SDBrickCaptionStaticText")), QStringLiteral("Shot"));
        auto* bar = getChild<QProgressBar>(window, QStringLiteral("SDProgressBar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->value(), 150);
        EXPECT_EQ(bar->maximum(), 200);
        EXPECT_EQ(window->size(), QSize(core::passGeometry(rest, true).clientWidth, core::kStripHeight));
        saveScreenshot(window, QStringLiteral("TSDMainForm_pass_progress"));
        window->close();
        EXPECT_TRUE(window->isVisible()) << "a running pass cannot be closed";
        // Comes after the refused close; without it the pass would go on and runPass would not
        // return.
        link.finished = true;
    });
    form.runPass(QStringLiteral("Syntax check"), core::passGeometry(rest, true));
    EXPECT_TRUE(seen);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(state.PassRunning);
    // Closing resets the window for its next showing.
    EXPECT_EQ(textOf(&form, QStringLiteral("SDFileNameStaticText")), QStringLiteral("Files ..."));
    EXPECT_EQ(textOf(&form, QStringLiteral("SDCompleteStaticText")), QStringLiteral("0% Complete"));
}

} // namespace
} // namespace sendwise

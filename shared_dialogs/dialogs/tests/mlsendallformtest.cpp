// MLSendAll as Folionaut calls it: a page written by the page effect form
// and its compiler is cut into row shots, each row goes through both passes
// of the send-all window to its own address on a panel emulator, and the
// mark follows the last row. The port layer's waits run on a manual clock.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/panelregistry.h"
#include "shared_dialogs/dialogs/tests/windowwatch.h"

#include "common/clock.h"
#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"
#include "effectra/macrotable.h"
#include "effectra/pageeffectform.h"
#include "effectra/paramcodes.h"
#include "panel_link/documents/tests/documentbuilders.h"
#include "panel_link/senders/tests/senderfixture.h"
#include "panel_link/serial/portenvironment.h"
#include "platform/serial/termiosport.h"
#include "tools/panel_emulator/panelemulator.h"

#include <QComboBox>
#include <QDir>

#include <chrono>

#include <gtest/gtest.h>

namespace sendwise {
namespace {

using lumiscroll::test::click;
using lumiscroll::test::getChild;
using lumiscroll::test::textOf;
using lumiscroll::test::whenWindowShown;
using panel_emulator::DecodedMessage;
using panel_emulator::MessageKind;
using test::kForm;
using test::WindowWatch;

constexpr std::int32_t kThreeRowPanel = 1075028167; // "DNS 0307 RH": 112 x 30 LEDs
// Differs from the row addresses 16, 17 and 18, so the trace shows whether the mark went to the
// panel's own address or to a row's.
constexpr std::int32_t kMarkAddress = 5;
const QString kPanelsKey = QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\PageSendTestPanels");

QString s(const char* text) { return QString::fromUtf8(text); }

// A page document for the three-row panel: one Jealousy Page made as its
// dialog makes it, each row with its own text.
QStringList pageDocument()
{
    // 13 is the macro type, used again in the lookup below so that the form is filled from the
    // default parameters of the same macro.
    effectra::PageEffectForm form(13, 3, 0, 0, 0);
    form.readPage(effectra::splitParameterLine(effectra::lookupMacroType(13, 0)->defaultParameterLine), 3,
                  {s("Top row"), s("Middle row"), s("Bottom row")}, false);
    form.setText(form.nameEdit(), s("Blinds"));
    // The 18 entries are six for each of the three rows. The test with the two-row head counts on
    // this layout when it cuts entries out.
    QStringList lines = wirelink::documents::test::pageDocument(kThreeRowPanel, 3, QStringList(18, s("None")));
    return lines + form.acceptedPageLines();
}

// Members are built in the order they are declared and destroyed in reverse. The clock has to
// stand before the port environment that is given it, and the emulator is gone only after that
// environment.
class MLSendAllFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        // The emulator has to be running before its port path is read into the parameters below.
        ASSERT_TRUE(emulator.start(&error)) << error.toStdString();
        page = wirelink::documents::test::writeDocument(folder, s("FolionautSend1.tmp"), pageDocument());
        params.MLShotPath = page;
        params.BaseDir = folder;
        params.StreamLimit = 15000;
        params.Port = emulator.portPath();
        params.Address = kMarkAddress;
        // The defaults begin at 16, which gives the three rows 16, 17 and 18 in the expected
        // traces.
        params.RowAddresses = core::defaultRowAddresses();
        params.PanelCode = kThreeRowPanel;
        // Has to agree with expectedEndChars in the emulator's options.
        params.EndChars = 2;
        // The traces that end in a mark come from sends with this switched on.
        params.SynchroAfter = true;
        // A key of the tests' own, so the panels registered here stay apart from the standard
        // registry.
        params.PanelRegistry = {lumiscroll::registry::Root::CurrentUser, kPanelsKey, s("Panel"), QString(), 100, true};
    }

    // Waits at most five seconds for the given number of messages, then returns whatever has come.
    // The list can be shorter or longer than count, so callers check the size before they index
    // into it.
    std::vector<DecodedMessage> received(std::size_t count)
    {
        emulator.waitForMessages(count, std::chrono::milliseconds(5000));
        return emulator.messages();
    }

    QString folder = lumiscroll::test::freshFolder();
    QString page;
    panel_emulator::PanelEmulator emulator{panel_emulator::PanelEmulator::Options{.expectedEndChars = 2}};
    lumiscroll::ManualClock clock;
    // Puts the port layer on the termios backend and the manual clock for as long as the fixture
    // lives.
    wirelink::ScopedPortEnvironment environment{lumiscroll::serial::termiosBackend(), clock};
    MLSendAllParams params;
};

// Where each message went: "shot 1 @16: <commands>", "mark @5".
QStringList traceOf(const std::vector<DecodedMessage>& messages)
{
    QStringList trace;
    for (const DecodedMessage& m : messages) {
        if (m.kind == MessageKind::Shot)
            trace.append(QStringLiteral("shot %1 @%2").arg(m.slot).arg(m.address));
        else if (m.kind == MessageKind::VarFlag && m.variableNumber == 6 && m.flagValue == true)
            trace.append(QStringLiteral("mark @%1").arg(m.address));
        else
            trace.append(QStringLiteral("other @%1").arg(m.address));
    }
    return trace;
}

TEST_F(MLSendAllFormTest, testEachRowGoesToItsAddressThenTheMark)
{
    // Has to exist before the send starts, since it gathers the captions while MLSendAll runs.
    WindowWatch watch(s("TSDMainForm_page"));
    EXPECT_EQ(MLSendAll(params), 0);
    // The order matters: all three rows pass the syntax check before the first one is sent, so an
    // error in row 3 would be found with nothing yet on the panel.
    EXPECT_EQ(watch.captions, (QStringList{s("Syntax check Row 1"), s("Syntax check Row 2"), s("Syntax check Row 3"),
                                           s("Sending Row 1"), s("Sending Row 2"), s("Sending Row 3")}));
    // Three row shots and the closing mark.
    const std::vector<DecodedMessage> messages = received(4);
    EXPECT_EQ(traceOf(messages), (QStringList{s("shot 1 @16"), s("shot 1 @17"), s("shot 1 @18"), s("mark @5")}));
    // The loop below indexes three messages, so a short list has to end the test here.
    ASSERT_GE(messages.size(), 3u);
    const QStringList texts{s("Top row"), s("Middle row"), s("Bottom row")};
    for (std::size_t row = 0; row < 3; ++row) {
        EXPECT_TRUE(messages[row].wellFormed()) << messages[row].problem.toStdString();
        EXPECT_TRUE(messages[row].commandText.contains(texts[static_cast<qsizetype>(row)]))
            << messages[row].commandText.toStdString();
        // Row 1 paces the rows; the others wait for its signal.
        EXPECT_TRUE(messages[row].commandText.contains(row == 0 ? s("SynO") : s("SynI")));
    }
    // The row files were the send's own.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{s("FolionautSend1.tmp")});
}

TEST_F(MLSendAllFormTest, testTheSamplePageReachesThePanelRowByRow)
{
    // Works on a copy of the samples. Only the page and its base folder change; port, addresses
    // and mark stay as SetUp left them.
    const QString samples = wirelink::test::copySampleDocuments();
    params.MLShotPath = samples + s("/pages.mls");
    params.BaseDir = samples;
    EXPECT_EQ(MLSendAll(params), 0);
    const std::vector<DecodedMessage> messages = received(4);
    EXPECT_EQ(traceOf(messages), (QStringList{s("shot 1 @16"), s("shot 1 @17"), s("shot 1 @18"), s("mark @5")}));
    ASSERT_GE(messages.size(), 3u);
    EXPECT_TRUE(messages[0].commandText.contains(s("Lumiscroll"))) << messages[0].commandText.toStdString();
    EXPECT_TRUE(messages[1].commandText.contains(s("LED message panels")));
    EXPECT_TRUE(messages[2].commandText.contains(s("8 - 18")));
}

// The page send and the other sends share one send state: a send asked for
// inside a running page send is refused, and the page goes on whole.
TEST_F(MLSendAllFormTest, testASendAskedForInsideARunningPageSendIsRefused)
{
    // Leaves out the checking pass, so the first window the handler meets belongs to the sending
    // pass.
    params.CheckSyntax = false;
    // A value that is not the expected result, so the check for 34 fails if the nested call was
    // never made.
    std::int32_t nested = -1;
    whenWindowShown(kForm, [&](QWidget*) {
        // The refusal is shown in an error box, so its answer has to be ready before the nested
        // call; the outer send waits until that call is back.
        whenWindowShown(s("ErrorBox"), [](QWidget* box) { click(box, s("OKButton")); });
        nested = MLSendAll(params);
    });
    EXPECT_EQ(MLSendAll(params), 0);
    // 34 is the refusal. The outer send still returns 0 and delivers its four messages, so the
    // nested attempt did not disturb the shared state.
    EXPECT_EQ(nested, 34);
    EXPECT_EQ(traceOf(received(4)), (QStringList{s("shot 1 @16"), s("shot 1 @17"), s("shot 1 @18"), s("mark @5")}));
}

TEST_F(MLSendAllFormTest, testAPanelChosenByNameGivesEveryRowItsAddress)
{
    // Opened with the same reference the send gets in its parameters, so that the panel written
    // here is the one the send finds.
    const core::PanelRegistry panels(lumiscroll::registry::Store::standard().rootKey(params.PanelRegistry.RegRoot),
                                     params.PanelRegistry);
    // 29 is the panel's own address and the list holds its row addresses. Seven are stored, but a
    // three-row page uses just the first three.
    ASSERT_TRUE(panels.write(0, {s("Hall"), emulator.portPath(), 29,
                                 {s("30"), s("31"), s("32"), s("33"), s("34"), s("35"), s("36")}})
                    .ok());
    params.CheckSyntax = false;
    params.PortRequest = true;
    params.DfltPortRequestMode = true;
    params.DefaultPanelName = s("Hall");
    // Not the emulator's port. The messages can arrive only if the port comes from the chosen
    // panel.
    params.Port = s("ttyS9");
    bool chose = false;
    whenWindowShown(kForm, [&](QWidget* form) {
        chose = true;
        EXPECT_EQ(textOf(form, s("SDPortComboBox")), s("Hall"));
        lumiscroll::test::saveScreenshot(form, s("TSDMainForm_page_choice"));
        // The window waits for the user's choice here, so without this click the send would not go
        // on.
        click(form, s("SDSendBitBtn"));
    });
    EXPECT_EQ(MLSendAll(params), 0);
    EXPECT_TRUE(chose);
    // The panel's addresses replace those in the parameters: the rows go to 30, 31 and 32 instead
    // of 16 to 18, and the mark to 29 instead of 5.
    EXPECT_EQ(traceOf(received(4)), (QStringList{s("shot 1 @30"), s("shot 1 @31"), s("shot 1 @32"), s("mark @29")}));
}

TEST_F(MLSendAllFormTest, testACancelledChoiceSendsNothingOfThePage)
{
    params.CheckSyntax = false;
    params.PortRequest = true;
    // Time and date sending is asked for as well, so the test can show that its entry window does
    // not follow a cancelled choice.
    params.TimeDateSending = true;
    params.SendTDMode = true;
    whenWindowShown(kForm, [](QWidget* form) { click(form, s("SDCancelBitBtn")); });
    // Cancelling is no error and gives 0 like a finished send; the silent emulator below is what
    // tells the two apart.
    EXPECT_EQ(MLSendAll(params), 0);
    EXPECT_EQ(lumiscroll::test::findWindow(s("TEntryTDForm")), nullptr);
    EXPECT_FALSE(emulator.waitForMessages(1, std::chrono::milliseconds(300)));
}

TEST_F(MLSendAllFormTest, testABadRowAddressIsShownBeforeAnythingIsSent)
{
    // Only the second address is bad. The list counts from 0 but the message counts rows from 1,
    // so index 1 has to be reported as "Row 2".
    params.RowAddresses = {s("16"), s("seventeen"), s("18")};
    QString shown;
    whenWindowShown(s("ErrorBox"), [&](QWidget* box) {
        shown = textOf(box, s("ErrorText"));
        lumiscroll::test::saveScreenshot(box, s("TSDMainForm_page_bad_row_address"));
        click(box, s("OKButton"));
    });
    EXPECT_EQ(MLSendAll(params), 362);
    EXPECT_TRUE(shown.contains(s("362"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(s("Row 2"))) << shown.toStdString();
    // Row 1 has a good address, yet it must not go out either: the addresses are checked before
    // the first row is sent. The full 300 ms pass when the test succeeds.
    EXPECT_FALSE(emulator.waitForMessages(1, std::chrono::milliseconds(300)));
}

TEST_F(MLSendAllFormTest, testAPageWithBlocksBeyondItsRowsIsRefusedUnshown)
{
    // The head says two rows; the page holds blocks of three.
    QStringList lines = pageDocument();
    lines[5] = s("2\t1");
    // Removes indexes 18 to 23, the third row's six entries, and leaves twelve for two rows. The
    // head then agrees with itself, and just the page's blocks are too many.
    lines.erase(lines.begin() + 6 + 12, lines.begin() + 6 + 18);
    const QString twoRows = wirelink::documents::test::writeDocument(folder, s("TwoRows.mls"), lines);
    params.MLShotPath = twoRows;
    WindowWatch watch(s("TSDMainForm_page_refused"));
    EXPECT_EQ(MLSendAll(params), 361);
    // The refusal comes as a result code alone, with no window of the send shown.
    EXPECT_TRUE(watch.captions.isEmpty());
    // Both files were written by the test; a row file left behind by the refused send would show
    // up here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{s("FolionautSend1.tmp"), s("TwoRows.mls")}));
}

} // namespace
} // namespace sendwise

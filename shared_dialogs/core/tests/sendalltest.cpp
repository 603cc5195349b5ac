/*
 * Runs the send-all sequence against a fake link and fake windows that write to one shared log,
 * then compares the log, the returned code and the recorded targets with what a case expects. A
 * Script fixes the answers of both fakes, while SendState carries the parameters, pass flags and
 * syntax result between the sequence and the windows. The later tests call the progress texts,
 * poll rules, layouts, target choice, slot filling and transfer size directly, with no link or
 * window. The size tests read real sample files, so they need the samples directory of the build.
 */
#include "shared_dialogs/core/sendall.h"

#include "shared_dialogs/core/choiceitems.h"

#include <QFileInfo>
#include <QStringList>

#include <memory>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

// --- the steps, with Wirelink and the windows faked ---

struct Script {
    // Zero lets a step succeed, so a default Script runs the whole sequence and a case names only
    // the answers it changes.
    std::int32_t filesCode = 0;
    std::int32_t filesStatus = 0; // what the progress record holds after the file check
    std::int32_t portCode = 0;
    // A value such as 270 stops the send pass, yet run() still returns 0: the result of a pass is
    // not the result of the run.
    std::int32_t syntaxResult = 0;
    bool choiceOk = true;
    std::int32_t connectCode = 0;
};

// Records its checks in the log and answers from its own copy of the Script, so a temporary Script
// may be passed in.
class FakeLink final : public SendLink {
public:
    explicit FakeLink(const Script& script) : m_script(script) {}
    ProgressReport progress() override
    {
        ProgressReport r;
        // The status is handed out once: checkFiles() sets it, the next progress() returns it, and
        // later calls report 0. A status of 65 therefore belongs to the file check and cannot leak
        // into a later step.
        r.status = m_pending;
        r.details = {QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("d3"), QStringLiteral("d4")};
        m_pending = 0;
        return r;
    }
    std::int32_t checkFiles(const SendState&) override
    {
        log.append(QStringLiteral("files"));
        // Set apart from the returned code because the two may differ: code 1 with status 65 must
        // end as error 65, while code 66 with status 0 stays 66.
        m_pending = m_script.filesStatus;
        return m_script.filesCode;
    }
    std::int32_t checkPort(const SendState&) override
    {
        log.append(QStringLiteral("port"));
        return m_script.portCode;
    }
    // Two different sizes let runPass() tell whether the total was computed for the pass that is
    // running.
    std::int32_t transferSize(const SendState&, bool sendPass) override { return sendPass ? 200 : 100; }

    // Public because FakeWindows appends to this same list; one list for both fakes is what makes
    // the order between link calls and window calls testable.
    QStringList log;

private:
    Script m_script;
    std::int32_t m_pending = 0;
};

// Stands in for every window of the sequence. It keeps references to the state and the log, so
// both must outlive it, and it notes the target seen at each step so that a test can compare them
// afterwards.
class FakeWindows final : public SendAllWindows {
public:
    FakeWindows(SendState& state, const Script& script, QStringList& log) : m_state(state), m_script(script), m_log(log)
    {
    }
    void showError(const ErrorDisplay& error) override
    {
        m_log.append(QStringLiteral("error %1").arg(error.code));
        lastError = error;
    }
    void createWindow(const ProgressGeometry&) override { m_log.append(QStringLiteral("window")); }
    void runPass(const QString& caption, const ProgressGeometry& layout) override
    {
        // The sequence has to raise this flag before each pass; the fake lowers it at the end, so
        // a second pass that forgot to raise it again would fail here.
        EXPECT_TRUE(m_state.PassRunning);
        EXPECT_EQ(layout.clientHeight, kStripHeight);
        m_log.append(caption);
        // SyntaxPass selects both the expected total, 100 or 200, and what the fake does: a syntax
        // pass leaves its result in the state, a send pass records what would be sent and where.
        if (m_state.SyntaxPass) {
            EXPECT_EQ(m_state.PassTotal, 100);
            m_state.SyntaxResult = m_script.syntaxResult;
        } else {
            EXPECT_EQ(m_state.PassTotal, 200);
            sentTimeDate = m_state.SendTimeDate;
            sentTo = target();
        }
        // Ends the pass at once, as no polling takes place here.
        m_state.PassRunning = false;
    }
    bool choose(TargetChoice& choice, const ProgressGeometry&) override
    {
        // The mode is logged before anything is chosen, so the log shows the mode the sequence
        // opened with: 0 for ports, 1 for names.
        m_log.append(QStringLiteral("choose %1").arg(choice.mode()));
        // Item 1 of the ports from makeChoice() is ttyUSB0, and with address 5 the target differs
        // in both parts from the ttyS0 and 3 of baseParams(). The choice is changed even when the
        // Script then cancels it.
        choice.chooseFirst(1);
        choice.chooseAddress(5);
        return m_script.choiceOk;
    }
    std::int32_t checkConnect(const SendState&) override
    {
        m_log.append(QStringLiteral("connect"));
        connectedTo = target();
        return m_script.connectCode;
    }
    void entryTimeDate(const SendState&) override
    {
        m_log.append(QStringLiteral("timedate"));
        timeDateTo = target();
    }
    TargetChoice makeChoice(const SendState& state) override
    {
        // The null directory means there are no panels to choose by name; the current port and
        // address come from the state, as the sequence left them.
        return TargetChoice({QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")}, nullptr, state.params.Port,
                            state.params.Address, {});
    }
    void destroyWindow() override { m_log.append(QStringLiteral("destroy")); }

    // Read from the state at the moment of the call, for example "ttyS0:3", so each recorded
    // target shows what that step would have used.
    QString target() const { return m_state.params.Port + QStringLiteral(":%1").arg(m_state.params.Address); }

    std::optional<ErrorDisplay> lastError;
    // Stays empty unless a send pass ran, which keeps "sent without the time" apart from "never
    // sent".
    std::optional<bool> sentTimeDate;
    QString sentTo, connectedTo, timeDateTo;

private:
    SendState& m_state;
    Script m_script;
    QStringList& m_log;
};

struct StepCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; each changes the
    // parameters that baseParams() supplies.
    void (*adjust)(SendAllParams&);
    Script script;
    std::int32_t result;
    const char* log; // the calls in order, joined by ", "
};

// Makes GoogleTest print the case name in a failure instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const StepCase& c)
{
    return os << c.name;
}

class SendAllSteps : public ::testing::TestWithParam<StepCase> {};

// One shot, a fixed target and both passes switched on; the tests turn single settings on or off
// from here.
SendAllParams baseParams()
{
    SendAllParams p;
    p.Bricks.ShotPath1 = QStringLiteral("/docs/a.sht");
    p.Port = QStringLiteral("ttyS0");
    p.Address = 3;
    p.CheckSyntax = true;
    p.Send = true;
    return p;
}

TEST_P(SendAllSteps, RunsTheStepsInOrder)
{
    const StepCase& c = GetParam();
    SendState state;
    FakeLink link(c.script);
    // The link has to be declared first, since the windows hold a reference to its log and must be
    // destroyed before it.
    FakeWindows windows(state, c.script, link.log);
    SendAllParams params = baseParams();
    c.adjust(params);

    EXPECT_EQ(SendAllRun(state, link, windows).run(params), c.result);
    // Comparing the whole joined log also catches an extra, missing or repeated step, not just a
    // wrong order.
    EXPECT_EQ(link.log.join(QStringLiteral(", ")).toStdString(), c.log);
}

// An error before the window exists is shown and returned, and nothing is left to destroy. Once
// the window is open, the failed syntax check, cancelled choice and failed connection all return 0
// but still log "destroy". The port check runs only when sending to a port known beforehand:
// without Send, or with PortRequest, the scripted 26 never appears.
const StepCase kStepCases[] = {
    {"BothPasses", [](SendAllParams&) {}, {}, 0, "files, port, window, Syntax check, Sending, destroy"},
    {"SendOnly", [](SendAllParams& p) { p.CheckSyntax = false; }, {}, 0, "files, port, window, Sending, destroy"},
    {"SyntaxOnlyFailedStillZero", [](SendAllParams& p) { p.Send = false; }, {.syntaxResult = 270}, 0,
     "files, window, Syntax check, destroy"},
    {"SyntaxErrorSkipsSendPass", [](SendAllParams&) {}, {.syntaxResult = 270}, 0,
     "files, port, window, Syntax check, destroy"},
    {"FileCheckFails", [](SendAllParams&) {}, {.filesCode = 1, .filesStatus = 65}, 65, "files, error 65"},
    {"FileCheckFailsWithoutStatusKeepsItsCode", [](SendAllParams&) {}, {.filesCode = 66}, 66, "files, error 66"},
    {"PortCheckFails", [](SendAllParams&) {}, {.portCode = 26}, 26, "files, port, error 26"},
    {"NoPortCheckWithoutSend", [](SendAllParams& p) { p.Send = false; }, {.portCode = 26}, 0,
     "files, window, Syntax check, destroy"},
    {"PortRequestSkipsPortCheck", [](SendAllParams& p) { p.PortRequest = true; }, {.portCode = 26}, 0,
     "files, window, Syntax check, choose 0, Sending, destroy"},
    {"PortRequestByName", [](SendAllParams& p) { p.PortRequest = p.DfltPortRequestMode = true; }, {}, 0,
     "files, window, Syntax check, choose 1, Sending, destroy"},
    {"ChoiceCancelled", [](SendAllParams& p) { p.PortRequest = true; }, {.choiceOk = false}, 0,
     "files, window, Syntax check, choose 0, destroy"},
    {"ConnectionFails", [](SendAllParams& p) { p.CheckConnect = p.SendTDMode = p.TimeDateSending = true; },
     {.connectCode = 40}, 0, "files, port, window, Syntax check, connect, destroy"},
    {"ManualTimeAfterSend", [](SendAllParams& p) { p.SendTDMode = p.TimeDateSending = true; }, {}, 0,
     "files, port, window, Syntax check, Sending, timedate, destroy"},
    {"ManualModeWithoutTime", [](SendAllParams& p) { p.SendTDMode = true; }, {}, 0,
     "files, port, window, Syntax check, Sending, destroy"},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SendAllSteps, ::testing::ValuesIn(kStepCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct TimeCase {
    bool sendTDMode;
    bool timeDateSending;
    bool passSendsTime;
};

TEST(SendAllTime, PassSendsSystemTimeOnlyOutsideManualMode)
{
    // All four combinations of the two flags. Only automatic mode with time sending on puts the
    // time into the pass; in manual mode it goes through entryTimeDate() after the pass instead.
    for (const TimeCase c : {TimeCase{false, true, true}, TimeCase{false, false, false}, TimeCase{true, true, false},
                             TimeCase{true, false, false}}) {
        SendState state;
        FakeLink link({});
        FakeWindows windows(state, {}, link.log);
        SendAllParams params = baseParams();
        params.SendTDMode = c.sendTDMode;
        params.TimeDateSending = c.timeDateSending;
        SendAllRun(state, link, windows).run(params);
        // The optional is compared with a bool, so a run without a send pass fails even where
        // false is expected.
        EXPECT_EQ(windows.sentTimeDate, c.passSendsTime) << c.sendTDMode << c.timeDateSending;
    }
}

TEST(SendAllTarget, ChosenPortAndAddressReachConnectionSendAndTime)
{
    SendState state;
    FakeLink link({});
    FakeWindows windows(state, {}, link.log);
    SendAllParams params = baseParams();
    // Switches on each step that uses the target after the choice, so a step still holding the old
    // "ttyS0:3" would show up below.
    params.PortRequest = params.CheckConnect = params.SendTDMode = params.TimeDateSending = true;
    SendAllRun(state, link, windows).run(params);
    EXPECT_EQ(windows.connectedTo, QStringLiteral("ttyUSB0:5"));
    EXPECT_EQ(windows.sentTo, QStringLiteral("ttyUSB0:5"));
    EXPECT_EQ(windows.timeDateTo, QStringLiteral("ttyUSB0:5"));
}

TEST(SendAllErrors, FileCheckErrorCarriesDetailsAndCallersSettings)
{
    SendState state;
    const Script script{.filesCode = 1, .filesStatus = 65};
    FakeLink link(script);
    FakeWindows windows(state, script, link.log);
    SendAllParams params = baseParams();
    params.ReportErrorMode = true;
    params.ErrorShowTime = 1500;
    params.Language = 1;
    SendAllRun(state, link, windows).run(params);
    // Stops the test here if no error was shown, as the lines below dereference the optional.
    ASSERT_TRUE(windows.lastError);
    EXPECT_EQ(windows.lastError->texts[3], QStringLiteral("d4"));
    EXPECT_TRUE(windows.lastError->reportErrorMode);
    EXPECT_EQ(windows.lastError->errorShowTime, 1500);
    EXPECT_EQ(windows.lastError->language, 1);
}

// --- what the window shows ---

TEST(ProgressTexts, FileNamesShortenAfter46Characters)
{
    const QString n46(46, u'a');
    EXPECT_EQ(shortFileName(n46), n46);
    // 7 + 4 + 36 = 47 characters, one over the limit. The first 7 and last 36 stay and "..."
    // replaces the four x, which gives 46 again.
    const QString n47 = QStringLiteral("0123456") + QString(4, u'x') + QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    ASSERT_EQ(n47.size(), 47);
    EXPECT_EQ(shortFileName(n47), QStringLiteral("0123456...abcdefghijklmnopqrstuvwxyz0123456789"));
    EXPECT_EQ(shortFileName({}), QString());
}

// The result is cut, not rounded: 199 of 200 is 99.5 and reads 99. With a total of 0 the divisor
// is 1, so 3 gives 300%.
TEST(ProgressTexts, PercentDividesAZeroTotalByOne)
{
    EXPECT_EQ(percentText(0, 0), QStringLiteral("0% Complete"));
    EXPECT_EQ(percentText(3, 0), QStringLiteral("300% Complete"));
    EXPECT_EQ(percentText(199, 200), QStringLiteral("99% Complete"));
    // 50,000,000 times 100 is 5,000,000,000, beyond 32 bits, so the product needs a wider type.
    EXPECT_EQ(percentText(50'000'000, 60'000'000), QStringLiteral("83% Complete")); // no overflow
}

struct PollCase {
    std::int32_t status;
    std::int32_t position;
    std::int32_t kind;
    PollOutcome::Step step;
    std::int32_t bar;
    const char* caption;
};

// Status 0 keeps showing progress, 32 and 33 end the pass, and the other values tried, 4 and 270,
// are failures. A position of 900 against a total of 100 stops the bar at 100.
TEST(ProgressPoll, StatusDecidesBetweenShowDoneAndFailed)
{
    using S = PollOutcome::Step;
    const PollCase cases[] = {
        {0, 40, 3, S::Show, 40, "Shot"},   {0, 900, 4, S::Show, 100, "Time plan"}, {0, 0, 1, S::Show, 0, "Picture"},
        {0, 0, 2, S::Show, 0, "Font"},     {0, 0, 0, S::Show, 0, ""},             {0, 0, 9, S::Show, 0, ""},
        {32, 0, 0, S::Done, 0, ""},        {33, 0, 0, S::Done, 0, ""},            {270, 0, 0, S::Failed, 0, ""},
        {4, 0, 0, S::Failed, 0, ""},
    };
    for (const PollCase& c : cases) {
        ProgressReport report;
        report.status = c.status;
        report.position = c.position;
        report.kind = c.kind;
        report.currentFile = QStringLiteral("a.sht");
        const PollOutcome o = interpretPoll(report, 100);
        EXPECT_EQ(o.step, c.step) << c.status;
        // Bar, caption and file name are checked only while progress is shown.
        if (o.step != S::Show)
            continue;
        EXPECT_EQ(o.barPosition, c.bar) << c.position;
        EXPECT_EQ(o.caption, QString::fromLatin1(c.caption)) << c.kind;
        EXPECT_EQ(o.fileName, QStringLiteral("a.sht"));
        // The unknown kind 9 must come back within 0 to 4 as well, with an empty caption.
        EXPECT_GE(o.kind, 0);
        EXPECT_LE(o.kind, 4);
    }
}

// Without icons the window is 48 pixels narrower, 517 instead of 565, and the strip shifts so that
// the bar still starts at 8. During a pass the width shrinks further by the button, and in the
// first layout by 16 more.
TEST(ProgressGeometryTest, IconColumnCutAndPassLayout)
{
    const ProgressGeometry withIcons = restGeometry(true);
    EXPECT_EQ(withIcons.clientWidth, 565);
    EXPECT_EQ(withIcons.clientHeight, 213);
    const ProgressGeometry noIcons = restGeometry(false);
    EXPECT_EQ(noIcons.clientWidth, 565 - 48);
    EXPECT_EQ(noIcons.stripX + kBarLeft, 8); // the bar starts 8 pixels in
    EXPECT_EQ(noIcons.lowerWidth, 562 - 48);

    const ProgressGeometry pass = passGeometry(withIcons, true);
    EXPECT_EQ(pass.clientHeight, kStripHeight);
    EXPECT_EQ(pass.stripWidth, 562 - kButtonWidth - 16);
    EXPECT_EQ(pass.clientWidth, pass.stripWidth);
    const ProgressGeometry passNoIcons = passGeometry(noIcons, false);
    EXPECT_EQ(passNoIcons.clientWidth, 562 - 48 - kButtonWidth);
}

// --- the choice ---

class TwoPanels final : public PanelDirectory {
public:
    QList<RegisteredPanel> panels() const override
    {
        QList<RegisteredPanel> all{*panel(0), *panel(1)};
        return all.mid(0, count);
    }
    std::optional<RegisteredPanel> panel(int index) const override
    {
        // An index outside the registry gives no panel rather than a default one.
        if (index < 0 || index >= count)
            return std::nullopt;
        RegisteredPanel p;
        p.name = index == 0 ? QStringLiteral("Hall") : QStringLiteral("Gate");
        // Neither test that switches to names with these panels lists ttyS1 among its open ports,
        // so Hall also covers a panel whose port is not open.
        p.port = index == 0 ? QStringLiteral("ttyS1") : QStringLiteral("ttyUSB0");
        p.address = index == 0 ? 7 : 20;
        return p;
    }
    int count = 2;
};

// A current port that is missing from the open ones is appended, here as item 2, and selected, so
// opening the choice does not silently change the target.
TEST(TargetChoiceTest, PortNotAmongTheOpenOnesIsKept)
{
    TargetChoice c({QStringLiteral("ttyS0"), QStringLiteral("ttyS1")}, nullptr, QStringLiteral("ttyUSB9"), 3, {});
    c.setMode(TargetChoice::ByPort);
    EXPECT_EQ(c.firstItems(), (QStringList{QStringLiteral("ttyS0"), QStringLiteral("ttyS1"), QStringLiteral("ttyUSB9")}));
    EXPECT_EQ(c.firstIndex(), 2);
    EXPECT_EQ(c.port(), QStringLiteral("ttyUSB9"));
    EXPECT_EQ(c.address(), 3);
    EXPECT_EQ(c.secondItems().size(), kAddressCount);
    EXPECT_EQ(c.secondIndex(), 3);
    EXPECT_TRUE(c.secondEnabled());
    EXPECT_EQ(c.firstLabel(), QStringLiteral("Ports"));
    EXPECT_EQ(c.secondLabel(), QStringLiteral("Address"));
}

// With no open ports the current port is the single item; with no current port either, the factory
// port takes its place. Address 99 is out of range and falls back to 0.
TEST(TargetChoiceTest, NoOpenPortKeepsTheCurrentOrOffersTheFactoryPortAndBadAddressIsZero)
{
    TargetChoice c({}, nullptr, QStringLiteral("ttyS1"), 99, {});
    c.setMode(TargetChoice::ByPort);
    EXPECT_EQ(c.firstItems(), QStringList{QStringLiteral("ttyS1")});
    EXPECT_EQ(c.port(), QStringLiteral("ttyS1"));
    EXPECT_EQ(c.secondIndex(), 0);
    EXPECT_EQ(c.address(), 0);

    TargetChoice none({}, nullptr, QString(), 0, {});
    EXPECT_EQ(none.firstItems(), QStringList{factoryPort()});
    EXPECT_EQ(none.port(), factoryPort());
}

TEST(TargetChoiceTest, TypedPortSurvivesASwitchToNamesAndBack)
{
    TargetChoice c({QStringLiteral("ttyS0")}, std::make_shared<TwoPanels>(), QStringLiteral("ttyS0"), 3, {});
    c.typePort(QStringLiteral("/dev/pts/2"));
    EXPECT_EQ(c.port(), QStringLiteral("/dev/pts/2"));
    c.setMode(TargetChoice::ByName);
    c.setMode(TargetChoice::ByPort);
    // Asks only that the typed port is still in the list, not that it is selected.
    EXPECT_TRUE(c.firstItems().contains(QStringLiteral("/dev/pts/2")));
}

// By name, both lists move together: Gate is item 1 in each and yields ttyUSB0 and 20, and
// choosing item 0 yields Hall's ttyS1 and 7.
TEST(TargetChoiceTest, ByNameReadsThePanelAndFollowsIt)
{
    TargetChoice c({QStringLiteral("ttyS0")}, std::make_shared<TwoPanels>(), QStringLiteral("ttyS0"), 3,
                   QStringLiteral("Gate"));
    c.setMode(TargetChoice::ByName);
    EXPECT_EQ(c.firstLabel(), QStringLiteral("Name of panel"));
    EXPECT_EQ(c.secondLabel(), QStringLiteral("Setting of panel"));
    EXPECT_FALSE(c.secondEnabled());
    EXPECT_EQ(c.firstIndex(), 1);
    EXPECT_EQ(c.secondIndex(), 1);
    EXPECT_EQ(c.port(), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(c.address(), 20);

    c.chooseFirst(0);
    EXPECT_EQ(c.secondIndex(), 0);
    EXPECT_EQ(c.port(), QStringLiteral("ttyS1"));
    EXPECT_EQ(c.address(), 7);
    c.chooseAddress(9); // the setting list is not a choice by name
    EXPECT_EQ(c.address(), 7);

    // Back to the port and address items, from the panel's target: its port
    // is not among those that open and stays, and so does its address.
    c.setMode(TargetChoice::ByPort);
    EXPECT_EQ(c.port(), QStringLiteral("ttyS1"));
    EXPECT_EQ(c.address(), 7);
}

// An unknown name falls back to the first panel, Hall. With no directory there is nothing to
// select, so the index is -1 and the port and address given at the start stay in force.
TEST(TargetChoiceTest, UnknownDefaultNameTakesTheFirstAndEmptyRegistryKeepsTarget)
{
    TargetChoice c({QStringLiteral("ttyS0")}, std::make_shared<TwoPanels>(), QStringLiteral("ttyS0"), 3,
                   QStringLiteral("Nowhere"));
    c.setMode(TargetChoice::ByName);
    EXPECT_EQ(c.port(), QStringLiteral("ttyS1"));

    TargetChoice none({QStringLiteral("ttyS0")}, nullptr, QStringLiteral("ttyS0"), 3, {});
    none.setMode(TargetChoice::ByName);
    EXPECT_TRUE(none.firstItems().isEmpty());
    EXPECT_EQ(none.firstIndex(), -1);
    EXPECT_EQ(none.port(), QStringLiteral("ttyS0"));
    EXPECT_EQ(none.address(), 3);
}

// --- the wrappers' slots ---

TEST(PutInSlot, OnlySlotsOneToThreeAreFilled)
{
    // 0, 4 and -1 lie just outside the slots and must leave all three at "None", the mark of an
    // empty slot; slot 2 fills ShotPath2 alone.
    for (std::int32_t slot : {0, 1, 2, 3, 4, -1}) {
        BrickSlots b;
        putInSlot(b, SlotKind::Shot, QStringLiteral("x.sht"), slot);
        const QStringList shots{b.ShotPath1, b.ShotPath2, b.ShotPath3};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(shots[i], i + 1 == slot ? QStringLiteral("x.sht") : QStringLiteral("None")) << slot;
        EXPECT_EQ(b.TimePlanPath, QStringLiteral("None"));
        EXPECT_EQ(b.PicturePath1, QStringLiteral("None"));
    }
    BrickSlots f;
    putInSlot(f, SlotKind::Font, QStringLiteral("f.fbm"), 3);
    EXPECT_EQ(f.FontPath3, QStringLiteral("f.fbm"));
    BrickSlots p;
    putInSlot(p, SlotKind::Picture, QStringLiteral("p.pct"), 2);
    EXPECT_EQ(p.PicturePath2, QStringLiteral("p.pct"));
}

// --- the transfer size, on the sample documents ---

QString sample(const char* name)
{
    // LUMISCROLL_SAMPLES_DIR must expand to a string literal, as it is joined to "/" at compile
    // time.
    return QStringLiteral(LUMISCROLL_SAMPLES_DIR "/") + QString::fromLatin1(name);
}

std::int32_t sizeOf(const char* name)
{
    // QFileInfo reports 0 for a file that does not exist, hence the checks for sizes above 0 in
    // the first size test.
    return static_cast<std::int32_t>(QFileInfo(sample(name)).size());
}

TEST(TransferSize, CountsWhatEachPassMoves)
{
    const std::int32_t gallery = sizeOf("gallery.sht");
    const std::int32_t pictures =
        sizeOf("pictures/arrow.pct") + sizeOf("pictures/colours.pct") + sizeOf("pictures/frame.pct");
    // Without these two checks, missing samples would turn the comparisons below into 0 == 0.
    ASSERT_GT(gallery, 0);
    ASSERT_GT(pictures, 0);

    SendAllParams p;
    EXPECT_EQ(transferSize(p, true, nullptr), 0); // all slots "None"

    p.Bricks.ShotPath2 = sample("gallery.sht");
    EXPECT_EQ(transferSize(p, false, nullptr), gallery);
    EXPECT_EQ(transferSize(p, true, nullptr), gallery); // bricks only with SendSubfiles
    p.SendSubfiles = true;
    EXPECT_EQ(transferSize(p, false, nullptr), gallery); // the syntax pass does not read the pictures
    EXPECT_EQ(transferSize(p, true, nullptr), gallery + pictures);
    // Writing the send file makes the syntax pass count the pictures too, so both passes now give
    // the same size.
    p.WriteSendFile = true;
    EXPECT_EQ(transferSize(p, false, nullptr), gallery + pictures);

    SendAllParams slots;
    slots.Bricks.PicturePath1 = sample("pictures/arrow.pct");
    // Neither a name that is no file, such as this one, nor the missing font adds to the size or
    // fails the call. Pictures and fonts put directly in slots count only in the send pass, and
    // need no SendSubfiles.
    slots.Bricks.PicturePath2 = QStringLiteral("MultiRow");
    slots.Bricks.FontPath1 = sample("fonts/plain.fbm");
    slots.Bricks.FontPath2 = sample("fonts/missing.fbm");
    EXPECT_EQ(transferSize(slots, false, nullptr), 0);
    EXPECT_EQ(transferSize(slots, true, nullptr), sizeOf("pictures/arrow.pct") + sizeOf("fonts/plain.fbm"));
}

// SendSubfiles opens the plan in two stages: its shots count in both passes, the pictures and
// fonts of those shots only in the send pass.
TEST(TransferSize, TimePlanCountsItsShotsAndInTheSendPassItsBricks)
{
    const std::int32_t plan = sizeOf("demo.bld");
    const std::int32_t shots = sizeOf("welcome.sht") + sizeOf("gallery.sht") + sizeOf("typefaces.sht");
    const std::int32_t bricks = sizeOf("pictures/arrow.pct") + sizeOf("pictures/colours.pct") +
                                sizeOf("pictures/frame.pct") + sizeOf("fonts/plain.fbm") + sizeOf("fonts/bold.fbm") +
                                sizeOf("fonts/wide.fbm");
    SendAllParams p;
    p.Bricks.TimePlanPath = sample("demo.bld");
    EXPECT_EQ(transferSize(p, true, nullptr), plan);
    p.SendSubfiles = true;
    EXPECT_EQ(transferSize(p, false, nullptr), plan + shots);
    EXPECT_EQ(transferSize(p, true, nullptr), plan + shots + bricks);
}

} // namespace
} // namespace sendwise::core

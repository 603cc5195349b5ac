/*
 * Runs configurePanelLine, checkLineSettings and panelLineState against a fake serial port and
 * compares the returned codes, the order of device steps and the line state left behind. Faults
 * reach the fake as hooks that change line state, timeouts or event mask, as a reported queue
 * size, or as entries in failures that make a chosen call of a step fail. The table tests apply
 * one deviation together with those listed after it, so the code that comes back shows which
 * comparison runs first. They build a new backend for each round, because the hooks chain and
 * would otherwise pile up from round to round.
 */
#include "panel_link/serial/lineconfig.h"
#include "panel_link/serial/portresult.h"

#include "platform/serial/fakeport.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace wirelink {
namespace {

using namespace lumiscroll::serial;
namespace flag = lumiscroll::serial::lineflag;

// One way a driver can fail to take the panel line, with the code that
// names it.
struct Deviation {
    std::int32_t code;
    std::function<void(FakePort&)> arrange;
};

// Adds a change to whatever the driver already does to line states.
std::function<void(FakePort&)> line(std::function<void(LineState&)> change)
{
    return [change](FakePort& p) {
        // The init-capture copies the hook in place before the assignment replaces it, so each
        // added change runs after the earlier ones. With plain assignment only the last deviation
        // would act, and the cumulative tests would no longer show any order.
        p.alterLineState = [before = p.alterLineState, change](LineState& s) {
            if (before)
                before(s);
            change(s);
        };
    };
}

std::function<void(FakePort&)> timeouts(std::function<void(Timeouts&)> change)
{
    return [change](FakePort& p) {
        p.alterTimeouts = [before = p.alterTimeouts, change](Timeouts& t) {
            if (before)
                before(t);
            change(t);
        };
    };
}

std::function<void(FakePort&)> eventBit(int bit)
{
    return [bit](FakePort& p) {
        p.alterEventMask = [before = p.alterEventMask, bit](std::uint32_t& m) {
            if (before)
                before(m);
            // Toggling makes the mask differ whether or not the bit was expected to be set, so one
            // helper serves for bits that configuration turns on and for bits it leaves off.
            m ^= 1u << bit;
        };
    };
}

// In the order the read-back runs.
std::vector<Deviation> readBackDeviations()
{
    // The order of the rows is what the test relies on, not the numeric order of the codes: 453
    // stands between 462 and 463, and 455 comes before 454. Flags expected to be set are cleared,
    // flags expected to be clear are set, and the others are toggled, so a row deviates from the
    // configured state.
    std::vector<Deviation> d{
        {448, line([](LineState& s) { s.baudRate = 19200; })},
        {449, line([](LineState& s) { s.dataBits = 7; })},
        {450, line([](LineState& s) { s.stopBits = StopBits::One; })},
        {451, line([](LineState& s) { s.parity = Parity::Even; })},
        {460, line([](LineState& s) { s.flags &= ~flag::kBinary; })},
        {461, line([](LineState& s) { s.flags |= flag::kParityCheck; })},
        {462, line([](LineState& s) { s.flags ^= flag::kErrorReplacement; })},
        {453, line([](LineState& s) { s.errorChar ^= 0x01; })},
        {463, line([](LineState& s) { s.flags ^= flag::kContinueAfterXoff; })},
        {464, line([](LineState& s) { s.flags |= flag::kOutXonXoff; })},
        {465, line([](LineState& s) { s.flags |= flag::kInXonXoff; })},
        {455, line([](LineState& s) { ++s.xonLimit; })},
        {454, line([](LineState& s) { ++s.xoffLimit; })},
        {456, line([](LineState& s) { s.xonChar ^= 0x01; })},
        {457, line([](LineState& s) { s.xoffChar ^= 0x01; })},
        {466, [](FakePort& p) { p.reportedInputQueue = 127; }},
        {468, timeouts([](Timeouts& t) { t.readInterval = 10; })},
        {469, timeouts([](Timeouts& t) { t.readMultiplier = 10; })},
        {470, timeouts([](Timeouts& t) { t.readConstant = 100; })},
        {471, timeouts([](Timeouts& t) { t.writeMultiplier = 1; })},
        {472, timeouts([](Timeouts& t) { t.writeConstant = 1; })},
    };
    // One code per mask bit: bit 0 gives 473 and bit 8 gives 481. These rows come last because the
    // event mask is the last thing read back.
    for (int bit = 0; bit <= 8; ++bit)
        d.push_back({473 + bit, eventBit(bit)});
    return d;
}

// Holds one fake port that outlives the devices opened on it, so a test can arrange state before
// open() and inspect it after the device is gone.
class LineConfigTest : public ::testing::Test {
protected:
    std::unique_ptr<SerialDevice> open()
    {
        OpenedDevice opened = backend.open(QStringLiteral("ttyS0"), OpenOptions{});
        // EXPECT rather than ASSERT, since the fatal form returns without a value and does not
        // compile in a function that returns one.
        EXPECT_TRUE(opened.status.ok());
        // The explicit move is needed because a member of a local object is not moved implicitly,
        // and a unique_ptr cannot be copied.
        return std::move(opened.device);
    }

    FakeSerialBackend backend;
    // Must stay below backend, which has to be constructed before this reference is taken from it.
    FakePort& port = backend.port(QStringLiteral("ttyS0"));
};

TEST_F(LineConfigTest, testConfigurePutsThePortOnThePanelLineInTheStepOrder)
{
    // The port starts with an event bit and flow control flags of its own. The event bit has to
    // survive, because configuration adds to the mask, while the flow control flags have to go.
    port.eventMask = event::kRing;
    port.line.flags |= flag::kOutXonXoff | flag::kInXonXoff | flag::kCtsFlow;
    // The device is a temporary that is destroyed at the end of this statement; the expectations
    // below read the state kept in the fake port.
    EXPECT_EQ(configurePanelLine(*open()), 0);

    using S = DeviceStep;
    // Seven steps set the port up, reading each setting before writing it except the queue sizes;
    // the last four are the read-back. The second ReadLineState, ReadTimeouts and ReadEventMask
    // therefore belong to the read-back.
    const std::vector<DeviceStep> expected{S::ReadLineState, S::WriteLineState, S::ReadTimeouts,  S::WriteTimeouts,
                                           S::SetQueueSizes, S::ReadEventMask,  S::WriteEventMask, S::ReadLineState,
                                           S::ReadProperties, S::ReadTimeouts,  S::ReadEventMask};
    EXPECT_EQ(port.steps, expected);
    EXPECT_EQ(port.line.baudRate, 9600u);
    EXPECT_EQ(port.line.dataBits, 8);
    EXPECT_EQ(port.line.parity, Parity::None);
    EXPECT_EQ(port.line.stopBits, StopBits::Two);
    EXPECT_EQ(port.line.flags, flag::kBinary | flag::kDtrControlOn | flag::kRtsControlOn);
    EXPECT_EQ(port.timeouts, (Timeouts{kMaxTimeout, kMaxTimeout, 50, 0, 0}));
    EXPECT_EQ(port.inputQueue, 128u);
    EXPECT_EQ(port.outputQueue, 0u);
    // The added value 0x25 is bits 0, 2 and 5, joined to the bit that was there before.
    EXPECT_EQ(port.eventMask, event::kRing | 0x25u);
}

TEST_F(LineConfigTest, testFirstFailingReadBackTestDecides)
{
    // Deviation i together with every later one still gives code i.
    const std::vector<Deviation> deviations = readBackDeviations();
    for (std::size_t i = 0; i < deviations.size(); ++i) {
        FakeSerialBackend fresh;
        FakePort& p = fresh.port(QStringLiteral("ttyS0"));
        // Starting at i leaves the earlier deviations out, since any of them would decide first.
        // For i = 1 the speed is right and the data bits and what follows are wrong, so 449 must
        // win over 450 and the rest.
        for (std::size_t j = i; j < deviations.size(); ++j)
            deviations[j].arrange(p);
        OpenedDevice opened = fresh.open(QStringLiteral("ttyS0"), OpenOptions{});
        EXPECT_EQ(configurePanelLine(*opened.device), deviations[i].code) << "deviation " << i;
    }
}

TEST_F(LineConfigTest, testEachFailingStepHasItsCode)
{
    // The call field says which occurrence of the step fails, counted from 1, so the same step can
    // be made to fail during setup or during the read-back.
    struct Case {
        DeviceStep step;
        int call;
        std::int32_t code;
    };
    // The eleven rows follow the step order of a full configuration. A repeated step keeps its
    // code: reading the line state gives 26 on call 1 and on call 2.
    const Case cases[] = {
        {DeviceStep::ReadLineState, 1, 26},  {DeviceStep::WriteLineState, 1, 27}, {DeviceStep::ReadTimeouts, 1, 28},
        {DeviceStep::WriteTimeouts, 1, 29},  {DeviceStep::SetQueueSizes, 1, 38},  {DeviceStep::ReadEventMask, 1, 30},
        {DeviceStep::WriteEventMask, 1, 31}, {DeviceStep::ReadLineState, 2, 26},  {DeviceStep::ReadProperties, 1, 39},
        {DeviceStep::ReadTimeouts, 2, 28},   {DeviceStep::ReadEventMask, 2, 30},
    };
    for (const Case& c : cases) {
        FakeSerialBackend fresh;
        fresh.port(QStringLiteral("ttyS0")).failures.push_back({c.step, c.call, Fault::System});
        OpenedDevice opened = fresh.open(QStringLiteral("ttyS0"), OpenOptions{});
        EXPECT_EQ(configurePanelLine(*opened.device), c.code) << "step " << static_cast<int>(c.step) << " call " << c.call;
    }
}

TEST_F(LineConfigTest, testOtherFlagBitsPassTheReadBackButNotTheCheck)
{
    // A driver that changes the DTR control bits.
    port.alterLineState = [](LineState& s) { s.flags ^= flag::kDtrControl; };
    EXPECT_EQ(configurePanelLine(*open()), 0);
    const LineCheckOutcome check = checkLineSettings(*open());
    EXPECT_EQ(check.code, 20);
    EXPECT_EQ(check.detail, QStringLiteral("Flags"));
}

TEST_F(LineConfigTest, testPanelLineStateDropsEveryFlowControlAndKeepsTheRest)
{
    LineState s = freshLineState();
    // Mixes flags that must be dropped with two that must stay, kDsrSensitivity and kAbortOnError.
    // The expected value also holds kBinary and the two control-on flags, which are absent here
    // and so must be added by panelLineState.
    s.flags = flag::kParityCheck | flag::kCtsFlow | flag::kDsrFlow | flag::kOutXonXoff | flag::kInXonXoff | 0x0020 |
              0x2000 | flag::kDsrSensitivity | flag::kAbortOnError;
    // A value unlike the fresh one, to show that the limit is carried over and not reset.
    s.xonLimit = 1;
    const LineState p = panelLineState(s);
    EXPECT_EQ(p.flags, flag::kBinary | flag::kDtrControlOn | flag::kRtsControlOn | flag::kDsrSensitivity |
                           flag::kAbortOnError);
    EXPECT_EQ(p.xonLimit, 1);
    EXPECT_EQ(p.baudRate, 9600u);
    EXPECT_EQ(p.stopBits, StopBits::Two);
}

TEST_F(LineConfigTest, testCheckNamesTheFirstDifferenceWithItsDetail)
{
    // The detail is needed beside the code because eight of the differences share code 20. For
    // codes 21 to 24 it names the expected value, not the one found: a port at 19200 gives "9600".
    struct Case {
        std::int32_t code;
        const char* detail;
        std::function<void(FakePort&)> arrange;
    };
    // In the order the check compares.
    const std::vector<Case> cases{
        {21, "9600", line([](LineState& s) { s.baudRate = 19200; })},
        {22, "8", line([](LineState& s) { s.dataBits = 7; })},
        {23, "2", line([](LineState& s) { s.stopBits = StopBits::One; })},
        {24, "0", line([](LineState& s) { s.parity = Parity::Odd; })},
        {20, "Flags", line([](LineState& s) { s.flags ^= flag::kAbortOnError; })},
        {20, "XonLim", line([](LineState& s) { ++s.xonLimit; })},
        {20, "XoffLim", line([](LineState& s) { ++s.xoffLimit; })},
        {20, "XonChar", line([](LineState& s) { ++s.xonChar; })},
        {20, "XoffChar", line([](LineState& s) { ++s.xoffChar; })},
        {20, "EvtChar", line([](LineState& s) { ++s.evtChar; })},
        {20, "ErrorChar", line([](LineState& s) { ++s.errorChar; })},
        {20, "EofChar", line([](LineState& s) { ++s.eofChar; })},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        FakeSerialBackend fresh;
        FakePort& p = fresh.port(QStringLiteral("ttyS0"));
        // Same scheme as in the read-back test: with the stop bits wrong and the later rows wrong
        // too, 23 must come back rather than 24 or 20.
        for (std::size_t j = i; j < cases.size(); ++j)
            cases[j].arrange(p);
        OpenedDevice opened = fresh.open(QStringLiteral("ttyS0"), OpenOptions{});
        const LineCheckOutcome check = checkLineSettings(*opened.device);
        EXPECT_EQ(check.code, cases[i].code) << "case " << i;
        EXPECT_EQ(check.detail, QString::fromLatin1(cases[i].detail)) << "case " << i;
    }
}

TEST_F(LineConfigTest, testCheckTriesOnlySpeedAndFraming)
{
    // The check must leave this flag set and still return 0, so it compares with the port's own
    // state after changing speed and framing, not with the full panel line.
    port.line.flags |= flag::kOutXonXoff;
    port.line.baudRate = 115200;
    const LineCheckOutcome check = checkLineSettings(*open());
    EXPECT_EQ(check.code, 0);
    EXPECT_EQ(port.line.baudRate, 9600u);
    EXPECT_EQ(port.line.stopBits, StopBits::Two);
    EXPECT_TRUE(port.line.flags & flag::kOutXonXoff);
}

TEST_F(LineConfigTest, testCheckOfALineStateThatCannotBeReadOrWrittenFails)
{
    // The code follows the step and not the kind of fault: Vanished gives 26 here, as System does
    // in the step table.
    port.failures.push_back({DeviceStep::ReadLineState, 1, Fault::Vanished});
    EXPECT_EQ(checkLineSettings(*open()).code, 26);
    FakeSerialBackend fresh;
    fresh.port(QStringLiteral("ttyS0")).failures.push_back({DeviceStep::WriteLineState, 1, Fault::Unsupported});
    // The temporary OpenedDevice lives until the end of the full expression, so the device it owns
    // is still there during the check.
    EXPECT_EQ(checkLineSettings(*fresh.open(QStringLiteral("ttyS0"), OpenOptions{}).device).code, 27);
}

} // namespace
} // namespace wirelink

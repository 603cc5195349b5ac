/*
 * Drives the exported message senders against a fake port and clock, and checks the exact bytes,
 * the moment of each write, opens against closes, the log and the recorded progress. A sender runs
 * to its end inside the call, so faults, waiting input and write hooks have to be set on the port
 * beforehand. Two parameterised suites cover a queue that stalls after the message and the answers
 * to a connection check. The last test leaves the fake port and talks to the panel emulator.
 */
#include "panel_link/senders/messagesenders.h"
#include "panel_link/senders/tests/senderfixture.h"
#include "panel_link/stream/panelmessages.h"
#include "tools/panel_emulator/panelemulator.h"
#include "wirelink/wirelink.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace wirelink::test {
namespace {

using lumiscroll::serial::DeviceStep;
using lumiscroll::serial::Fault;

// Takes int because a value such as 0xED in a braced list of char would be a narrowing error where
// char is signed.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

class MessageSendersTest : public SenderTest {};

TEST_F(MessageSendersTest, testVarFlagTimelineAndBytes)
{
    int32_t errorCode = 0;
    QString errorText;
    EXPECT_EQ(SendVarFlag(0, 0, 0, 3, false, kPort, {}, 20, errorCode, errorText, {}), 0);
    EXPECT_EQ(written(), bytes({0xED, 20, 0xA1, 3, 0x60}));
    // 800 ms, the open's 800 ms, 800 ms, then one slot per byte.
    ASSERT_EQ(writeTimes().size(), 5u);
    EXPECT_EQ(writeTimes().front(), 2400);
    // Five bytes in 1 ms slots: the first at 2400, the last at 2400 + 4 = 2404. The clock then
    // ends at 2404 + 1 + 1 + 10 = 2416.
    EXPECT_EQ(writeTimes().back(), 2404);
    // The last slot, 1 ms, close, 10 ms.
    EXPECT_EQ(clock().nowMs(), 2416);
    EXPECT_EQ(port().opens, port().closes);
}

TEST_F(MessageSendersTest, testVarByteSkipsTheFirstWait)
{
    int32_t errorCode = 0;
    QString errorText;
    EXPECT_EQ(SendVarByte(0, 0, 0, 0, kPort, {}, 16, errorCode, errorText, {}), 0);
    EXPECT_EQ(written(), bytes({0xED, 16, 0xA2, 0, 0}));
    // The open's 800 ms and the 800 ms after it; the 800 ms that SendVarFlag spends before the
    // open is absent.
    EXPECT_EQ(writeTimes().front(), 1600);
}

TEST_F(MessageSendersTest, testEmptyStringSendsTheBareFrame)
{
    int32_t errorCode = 0;
    QString errorText;
    EXPECT_EQ(SendString(QString(), 1, 0, false, 0, kPort, {}, 21, 3, errorCode, errorText, {}), 0);
    // An empty text is not an error: the three-byte frame head is followed directly by the end
    // bytes, three of them because 3 is passed after the slot and address arguments.
    EXPECT_EQ(written(), bytes({0xED, 21, 0x17, 0xEE, 0xEE, 0xEE}));
    // 100 ms before the open, then 800 + 800.
    EXPECT_EQ(writeTimes().front(), 1700);
}

TEST_F(MessageSendersTest, testStringThatFailsToCompilePutsNothingOnTheLine)
{
    int32_t errorCode = 0;
    QString errorText;
    EXPECT_EQ(SendString(QStringLiteral("\"ok\",Syn,"), 1, 0, false, 0, kPort, {}, 21, 3, errorCode, errorText, {}),
              277);
    EXPECT_TRUE(written().isEmpty());
    // Compares the two counts instead of fixing a number: whether or not the port was opened, it
    // must not stay open.
    EXPECT_EQ(port().opens, port().closes);
}

TEST_F(MessageSendersTest, testStringWithSynchroSendsTheMarkAfterIt)
{
    int32_t errorCode = 0;
    QString errorText;
    EXPECT_EQ(SendString(QStringLiteral("\"A\","), 1, 0, true, 250, kPort, {}, 17, 1, errorCode, errorText, {}), 0);
    const QByteArray all = written();
    EXPECT_TRUE(all.endsWith(protocol::synchroMark(17))) << all.toHex().constData();
    // The message and its mark each use a session of their own, hence two opens and two closes.
    EXPECT_EQ(port().opens, 2);
    EXPECT_EQ(port().closes, 2);
}

TEST_F(MessageSendersTest, testTimeDateOfAGivenMoment)
{
    // 45000.5 days after 30 December 1899 is 15 March 2023, noon.
    int32_t errorCode = 0;
    QString errorText;
    const QString log = freshLogPath();
    // The flag true makes the sender take 45000.5 as the moment; the other tests pass false with a
    // 0 in its place.
    EXPECT_EQ(SendTimeDate(0, log, true, 45000.5, kPort, {}, 30, errorCode, errorText, 0, {}), 0);
    const QByteArray all = written();
    ASSERT_EQ(all.size(), protocol::kTimeDateLength);
    EXPECT_EQ(all, protocol::timeDateMessage(30, QDateTime(QDate(2023, 3, 15), QTime(12, 0))));
    // The two literal texts are checked besides the built message, because a wrong date format
    // inside timeDateMessage would appear on both sides of the comparison above.
    EXPECT_TRUE(all.contains("12:00:00"));
    EXPECT_TRUE(all.contains("15-03-2023"));
    EXPECT_EQ(writeTimes().front(), 1600);
    // Comparing the whole list also fixes the order of the lines and rules out further ones.
    EXPECT_EQ(logLines(log), (QStringList{QString(50, QLatin1Char('-')), QStringLiteral("Sending Time/Date ..."),
                                          QStringLiteral("Time/Date is sended to port ") + kPort}));
}

TEST_F(MessageSendersTest, testFailedOpenOfTimeDateIsReportedOnce)
{
    int32_t errorCode = 0;
    QString errorText;
    const QString log = freshLogPath();
    // An open that fails gives 18, and the same code must reach the return value, errorCode, the
    // log and the progress state.
    EXPECT_EQ(SendTimeDate(0, log, false, 0, QStringLiteral("ttyNOWHERE"), {}, 30, errorCode, errorText, 1, {}), 18);
    EXPECT_EQ(errorCode, 18);
    EXPECT_FALSE(errorText.isEmpty());
    const QStringList lines = logLines(log);
    // Counting the matching lines catches a failure that is reported by both an inner step and the
    // sender.
    EXPECT_EQ(lines.filter(QStringLiteral("ERROR 18 *********")).size(), 1);
    int32_t position = 0, kind = 0;
    QString file, d1, d2, d3, d4;
    // The progress call returns the recorded failure code; its first detail is the port and its
    // second the sender's name.
    EXPECT_EQ(GetProgressCnt(position, file, kind, d1, d2, d3, d4), 18);
    EXPECT_EQ(d1, QStringLiteral("ttyNOWHERE"));
    EXPECT_EQ(d2, QStringLiteral("SendTimeDate"));
}

TEST_F(MessageSendersTest, testSynchroLogsAndFailureNamesTheSender)
{
    int32_t errorCode = 0;
    QString errorText;
    const QString log = freshLogPath();
    EXPECT_EQ(SendSynchro(0, log, kPort, {}, 22, errorCode, errorText, 0, {}), 0);
    EXPECT_EQ(written(), protocol::synchroMark(22));
    EXPECT_EQ(logLines(log).last(), QStringLiteral("Synchro was sended to port ") + kPort);

    // The second call uses the same log, so the error line is looked for anywhere in it and not at
    // a fixed place.
    EXPECT_EQ(SendSynchro(0, log, QStringLiteral("ttyNOWHERE"), {}, 22, errorCode, errorText, 0, {}), 18);
    int32_t position = 0, kind = 0;
    QString file, d1, d2, d3, d4;
    EXPECT_EQ(GetProgressCnt(position, file, kind, d1, d2, d3, d4), 18);
    EXPECT_EQ(d2, QStringLiteral("SendSynchro"));
    EXPECT_TRUE(logLines(log).contains(QStringLiteral("ERROR 18 *********")));
}

TEST_F(MessageSendersTest, testLineThatVanishesStopsTheSendWithItsOwnCode)
{
    // The port disappears once two bytes are recorded, so the send breaks off inside the
    // three-byte frame head. Synchro is requested in the call below, which makes the single open
    // evidence that the mark was dropped.
    port().onWrite = [](lumiscroll::serial::FakePort& p, std::uint8_t) {
        if (p.written.size() == 2)
            p.vanished = true;
    };
    int32_t errorCode = 0;
    QString errorText;
    EXPECT_EQ(SendString(QStringLiteral("\"Hello\","), 1, 0, true, 0, kPort, {}, 21, 3, errorCode, errorText, {}),
              40);
    EXPECT_EQ(written().size(), 2);
    EXPECT_EQ(port().opens, 1); // no mark after a failed message
    EXPECT_EQ(port().closes, 1);
    EXPECT_FALSE(errorText.isEmpty());
}

// A queue that stands still in the wait after the message: the bytes never
// went out, so the send fails with the line's code instead of passing.
struct StalledQueueCase {
    const char* name;
    // A std::function, so that exports with different argument lists can run through one test
    // body.
    std::function<int32_t(const QString& port, int32_t& errorCode, QString& errorText)> send;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name; without it a
// failing case would be shown as raw bytes.
void PrintTo(const StalledQueueCase& c, std::ostream* os)
{
    *os << c.name;
}

// SenderTest already derives from the GoogleTest base, so the parameter comes in through
// WithParamInterface and not through TestWithParam.
class StalledQueueTest : public SenderTest, public ::testing::WithParamInterface<StalledQueueCase> {};

TEST_P(StalledQueueTest, testTheSendFailsWithTheLinesCode)
{
    // The first wait is the settling after the open, the second the one
    // after the message.
    port().failures.push_back({DeviceStep::WaitUntilSent, 2, Fault::TimedOut});
    int32_t errorCode = 0;
    QString errorText;
    EXPECT_EQ(GetParam().send(kPort, errorCode, errorText), 40);
    EXPECT_EQ(errorCode, 40);
    EXPECT_FALSE(errorText.isEmpty());
    // Shows that the failure comes from the wait after the message: bytes had already been handed
    // to the port.
    EXPECT_FALSE(written().isEmpty());
    EXPECT_EQ(port().opens, port().closes);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    FixedMessages, StalledQueueTest,
    ::testing::Values(
        StalledQueueCase{"VarFlag",
                         [](const QString& port, int32_t& code, QString& text) {
                             return SendVarFlag(0, 0, 0, 3, false, port, {}, 20, code, text, {});
                         }},
        StalledQueueCase{"VarByte",
                         [](const QString& port, int32_t& code, QString& text) {
                             return SendVarByte(0, 0, 0, 0, port, {}, 16, code, text, {});
                         }},
        StalledQueueCase{"TimeDate",
                         [](const QString& port, int32_t& code, QString& text) {
                             return SendTimeDate(0, {}, false, 0, port, {}, 30, code, text, 1, {});
                         }}),
    [](const ::testing::TestParamInfo<StalledQueueCase>& param) { return std::string(param.param.name); });

// One exchange with the panel. Only an answer that arrives after the request may give 0; the other
// cases expect 41.
struct ConnectionCase {
    const char* name;
    QByteArray staleInput; // waiting before the request
    QByteArray answer;     // what the panel sends after the request
    int32_t expected;
};

class ConnectionCheckTest : public SenderTest, public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(ConnectionCheckTest, testAnswer)
{
    const ConnectionCase& c = GetParam();
    // Queued before the call, as if left over from an earlier exchange.
    for (char b : c.staleInput)
        port().incoming.push_back(static_cast<std::uint8_t>(b));
    port().onWrite = [&](lumiscroll::serial::FakePort& p, std::uint8_t) {
        // Each written byte calls the hook, and the equality holds for one length only, so the
        // answer is queued once, when the request is complete.
        if (p.written.size() == protocol::kConnectionRequestLength) {
            for (char b : c.answer)
                p.incoming.push_back(static_cast<std::uint8_t>(b));
        }
    };
    int32_t errorCode = 0;
    QString errorText;
    const QString log = freshLogPath();
    // Taken before the call, so the measured time includes the waits ahead of the request as well
    // as the time-out.
    const std::int64_t start = clock().nowMs();
    EXPECT_EQ(CheckConnection(0, 5000, kPort, {}, 20, 2, log, errorCode, errorText, 0, {}), c.expected);
    EXPECT_EQ(written(), protocol::connectionRequest(20, 2));
    EXPECT_EQ(logLines(log).last(), QStringLiteral("End of Connection check."));
    if (c.answer.isEmpty()) { // a silent panel is waited for a little over the time-out
        // 1600 ms are the open's 800 and the 800 after it; the 5000 ms time-out must come on top,
        // giving more than 6600. The stale case has no answer either and is held to the same
        // bound.
        EXPECT_GT(clock().nowMs() - start, 5000 + 1600);
    }
}

// The stale case queues the very byte that the ready case accepts, yet expects 41: input from
// before the request must not count as its answer.
INSTANTIATE_TEST_SUITE_P(Answers, ConnectionCheckTest,
                         ::testing::Values(ConnectionCase{"ready", {}, "R", 0},
                                           ConnectionCase{"wrong", {}, "N", 41},
                                           ConnectionCase{"silent", {}, {}, 41},
                                           ConnectionCase{"staleAnswerIsNotTaken", "R", {}, 41}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DateTimeFromDaysTest, testDayZeroAndFractions)
{
    EXPECT_EQ(dateTimeFromDays(0), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    // One whole day past the base date, and a quarter of a day is 6 hours.
    EXPECT_EQ(dateTimeFromDays(1.25), QDateTime(QDate(1899, 12, 31), QTime(6, 0)));
    // Not a number falls back to day zero instead of giving an invalid date.
    EXPECT_EQ(dateTimeFromDays(std::nan("")), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

// The real line: a stored message and a connection check through a
// pseudo-terminal to the panel emulator.
TEST(MessageSendersOnALineTest, testStringAndConnectionCheckReachTheEmulator)
{
    panel_emulator::PanelEmulator panel;
    QString error;
    ASSERT_TRUE(panel.start(&error)) << error.toStdString();
    int32_t errorCode = 0;
    QString errorText;
    ASSERT_EQ(SendString(QStringLiteral("\"Hi\","), 1, 0, false, 0, panel.portPath(), {}, 25, 2, errorCode, errorText,
                         {}),
              0);
    // The emulator receives on its own time, so the test waits up to 5 seconds. It must be an
    // ASSERT, as front() below needs at least one message.
    ASSERT_TRUE(panel.waitForMessages(1, std::chrono::seconds(5)));
    const auto messages = panel.messages();
    EXPECT_EQ(messages.front().kind, panel_emulator::MessageKind::String);
    EXPECT_EQ(messages.front().address, 25);

    EXPECT_EQ(CheckConnection(0, 1000, panel.portPath(), {}, 25, 2, {}, errorCode, errorText, 0, {}), 0);
    panel.setAnswer(panel_emulator::PanelEmulator::Answer::Silent);
    // The short 200 ms time-out keeps the wait for a silent panel brief on a real line.
    EXPECT_EQ(CheckConnection(0, 200, panel.portPath(), {}, 25, 2, {}, errorCode, errorText, 0, {}), 41);
}

} // namespace
} // namespace wirelink::test

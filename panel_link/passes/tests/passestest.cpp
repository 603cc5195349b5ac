/*
 * Runs the whole-pass exports CheckAllExe and SendAllExe over copies of the sample documents and
 * judges them by their result, the polled status, the log and the messages decoded from the bytes
 * on the line. A test fills a Slots value, hands it to checkPass or sendPass and then polls. A
 * pass that succeeds returns 0 and leaves a status of its own, 32 for a check and 33 for a send,
 * while a failing one gives the same error code both ways. Checks and sends of one test append to
 * the same log, so the order of calls matters wherever log lines are compared.
 */
#include "panel_link/senders/tests/senderfixture.h"
#include "panel_link/stream/panelmessages.h"
#include "tools/panel_emulator/streamdecoder.h"
#include "wirelink/wirelink.h"

#include "common/testsupport/filefaults.h"
#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace wirelink::test {
namespace {

using panel_emulator::MessageKind;
using lumiscroll::serial::DeviceStep;

constexpr std::int32_t kPanel = 4399175;
const QString kNone = QStringLiteral("None");


// Slots start as the text "None", which stands for a slot without a file, so a test sets just the
// slots it is about.
struct Slots {
    QString plan = QStringLiteral("None");
    std::array<QString, 3> shots{kNone, kNone, kNone};
    std::array<QString, 3> pictures{kNone, kNone, kNone};
    std::array<QString, 3> fonts{kNone, kNone, kNone};
};

class PassesTest : public SenderTest {
protected:
    // The send file has a name even when writeSendFile is false, so the flag alone decides whether
    // the check fills it.
    int32_t checkPass(const Slots& s, bool writeSendFile = false)
    {
        return CheckAllExe(s.plan, s.shots[0], s.shots[1], s.shots[2], s.pictures[0], s.pictures[1], s.pictures[2],
                           s.fonts[0], s.fonts[1], s.fonts[2], samples, true, 0, true, 0, limit, kPanel, true, log,
                           writeSendFile, samples + QStringLiteral("/SendFile.sen"), 16, 2, errorCode, errorText,
                           false, 0, 0, false, {});
    }
    int32_t sendPass(const Slots& s, bool synchro, bool timeDate)
    {
        return SendAllExe(s.plan, s.shots[0], s.shots[1], s.shots[2], s.pictures[0], s.pictures[1], s.pictures[2],
                          s.fonts[0], s.fonts[1], s.fonts[2], samples, kPanel, limit, true, log, synchro, timeDate, 0,
                          kPort, {}, 16, 2, errorCode, errorText, false, 0, 0, {});
    }
    // Polling clears the status, so a test can read the result of a pass once. The position, file
    // and details are fetched because the export demands them, then dropped.
    static int32_t pollStatus()
    {
        int32_t position = 0, kind = 0;
        QString file, d1, d2, d3, d4;
        return GetProgressCnt(position, file, kind, d1, d2, d3, d4);
    }

    QString samples = copySampleDocuments();
    QString log = samples + QStringLiteral("/pass.log");
    // Passed by reference: the limit of the shots on the way in and, after a send, a shot's stream
    // counter on the way out.
    int32_t limit = 15000;
    int32_t errorCode = 0;
    QString errorText;
};

TEST_F(PassesTest, testCheckPassOverEmptySlotsEndsWith32)
{
    EXPECT_EQ(checkPass(Slots{}), 0);
    EXPECT_EQ(pollStatus(), 32);
    // The first poll took the 32 and cleared it, so nothing new is reported.
    EXPECT_EQ(pollStatus(), 0);
}

TEST_F(PassesTest, testCheckThenSendOfTheSampleTimePlan)
{
    Slots s;
    s.plan = samples + QStringLiteral("/demo.bld");
    ASSERT_EQ(checkPass(s), 0);
    EXPECT_EQ(pollStatus(), 32);
    // Read before the send pass, which appends to the same log and is compared with this copy
    // below.
    const QStringList checked = logLines(log);
    EXPECT_EQ(checked.first(), QString(50, QLatin1Char('-')));
    EXPECT_TRUE(checked.contains(QStringLiteral("TimePlan Syntax Check...")));
    // The slots hold only the plan, so the three shot checks come from the shots the plan names.
    EXPECT_EQ(checked.filter(QStringLiteral("Shot Syntax Check...")).size(), 3);

    ASSERT_EQ(sendPass(s, true, true), 0);
    EXPECT_EQ(pollStatus(), 33);
    // The send pass keeps what the check pass logged.
    EXPECT_EQ(logLines(log).mid(0, checked.size()), checked);

    const auto messages = panel_emulator::decodeStream(written(), 2);
    std::vector<std::pair<MessageKind, int>> order;
    for (const auto& m : messages)
        order.emplace_back(m.kind, m.slot);
    // Fonts go out from slot 3 down to 1, the other bricks upwards. The time and date and then the
    // mark close the pass. Repeats are not folded here, so each sample picture has to fit into one
    // message.
    const std::vector<std::pair<MessageKind, int>> expected = {
        {MessageKind::Shot, 1},    {MessageKind::Shot, 2},    {MessageKind::Shot, 3},
        {MessageKind::Picture, 1}, {MessageKind::Picture, 2}, {MessageKind::Picture, 3},
        {MessageKind::Font, 3},    {MessageKind::Font, 2},    {MessageKind::Font, 1},
        {MessageKind::TimeDate, 0}, {MessageKind::VarFlag, 0},
    };
    EXPECT_EQ(order, expected);
    EXPECT_EQ(messages.back().variableNumber, 6); // the synchronisation mark
    // No command file stays behind after a successful pass.
    EXPECT_TRUE(QDir(samples).entryList({QStringLiteral("*~")}, QDir::Files).isEmpty());
}

TEST_F(PassesTest, testEveryShotOfAPassGetsTheWholeStreamLimit)
{
    Slots s;
    s.shots = {samples + QStringLiteral("/welcome.sht"), samples + QStringLiteral("/gallery.sht"),
               samples + QStringLiteral("/typefaces.sht")};
    // A limit each shot fits into alone: a pass that handed the counter of one
    // shot to the next as its limit would fail the second.
    limit = 200;
    ASSERT_EQ(sendPass(s, false, false), 0);
    EXPECT_EQ(pollStatus(), 33);
    // The limit comes back as a shot's counter, so a value below 200 shows that it was written and
    // that the shot stayed under the limit.
    EXPECT_LT(limit, 200);
}

TEST_F(PassesTest, testMultiRowPictureSlotIsSkippedBySendPass)
{
    Slots s;
    s.pictures = {samples + QStringLiteral("/pictures/arrow.pct"), QStringLiteral("MultiRow"), kNone};
    ASSERT_EQ(sendPass(s, false, false), 0);
    const auto messages = panel_emulator::decodeStream(written(), 2);
    // One message for two named slots: the arrow is sent, while "MultiRow" neither produces bytes
    // nor fails the pass.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Picture);
}

TEST_F(PassesTest, testMultiRowPictureSlotHasNoFileForTheCheckPass)
{
    Slots s;
    s.pictures = {samples + QStringLiteral("/pictures/arrow.pct"), QStringLiteral("MultiRow"), kNone};
    // With the send file the picture check looks at its file; the slot has none.
    ASSERT_EQ(checkPass(s, true), 0);
    EXPECT_EQ(pollStatus(), 32);
    // Must be asked before the second check, which adds this very line to the same log.
    EXPECT_FALSE(logLines(log).contains(QStringLiteral("Checked file: MultiRow")));
    // Without it the picture check only logs the slot.
    ASSERT_EQ(checkPass(s, false), 0);
    EXPECT_TRUE(logLines(log).contains(QStringLiteral("Checked file: MultiRow")));
}

// A FIFO named as the log is not waited on and not written into: the log is
// passed over and the passes go on as without one.
TEST_F(PassesTest, testFifoNamedAsTheLogIsPassedOverAndTheSendGoesOn)
{
    log = samples + QStringLiteral("/pass.log.fifo");
    ASSERT_TRUE(lumiscroll::test::makeFifo(log));
    Slots s;
    s.shots[0] = samples + QStringLiteral("/welcome.sht");
    s.pictures[0] = samples + QStringLiteral("/pictures/arrow.pct");
    // Set up before the first pass so that it covers both of them; finish() is asked once the send
    // has returned.
    lumiscroll::test::FifoWatchdog watchdog(log);
    EXPECT_EQ(checkPass(s), 0);
    EXPECT_EQ(pollStatus(), 32);
    EXPECT_EQ(sendPass(s, false, false), 0);
    EXPECT_EQ(pollStatus(), 33);
    EXPECT_FALSE(watchdog.finish()) << "a pass waited on the FIFO";
    const auto messages = panel_emulator::decodeStream(written(), 2);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(std::pair(messages[0].kind, messages[0].slot), std::pair(MessageKind::Shot, 1));
    EXPECT_EQ(std::pair(messages[1].kind, messages[1].slot), std::pair(MessageKind::Picture, 1));
    // Existing but not a regular file: a pass that had replaced the FIFO with an ordinary log
    // would fail here.
    EXPECT_TRUE(QFileInfo::exists(log) && !QFileInfo(log).isFile()) << "still the FIFO";
}

TEST_F(PassesTest, testFailedTimeDateEndsThePassWithoutAMark)
{
    // The port check writes nothing; the first write is the time and date.
    port().failures.push_back({DeviceStep::Write, 1, lumiscroll::serial::Fault::System});
    // The slots are empty, so no brick is sent ahead of the time and date, and the injected fault
    // at write 1 hits exactly that message.
    EXPECT_EQ(sendPass(Slots{}, true, true), 40);
    EXPECT_EQ(pollStatus(), 40);
    // A mark requested by the caller must not follow a failed message, since it comes last in a
    // pass that went through.
    EXPECT_FALSE(written().contains(protocol::synchroMark(16)));
}

TEST_F(PassesTest, testFailedMarkIsItsOwnCodeNotTheEndOfAPass)
{
    port().failures.push_back({DeviceStep::Write, 1, lumiscroll::serial::Fault::System});
    // With timeDate off the mark itself is the first write, so the same fault now fails the mark,
    // and 33 must not replace its code.
    EXPECT_EQ(sendPass(Slots{}, true, false), 40);
    EXPECT_EQ(pollStatus(), 40);
    EXPECT_TRUE(logLines(log).contains(QStringLiteral("ERROR 40 *********")));
}

TEST_F(PassesTest, testExceptionEndsThePassWithStatus4)
{
    // Thrown from inside the port, in the middle of the pass; the export has to catch it and turn
    // it into a result.
    port().alterLineState = [](lumiscroll::serial::LineState&) { throw std::runtime_error("driver crashed"); };
    QString report;
    const int32_t result =
        SendAllExe(kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, samples, kPanel, limit, true,
                   log, true, true, 0, kPort, {}, 16, 2, errorCode, errorText, false, 0, 0,
                   [&](const QString& text) { report = text; });
    EXPECT_EQ(result, 4);
    EXPECT_EQ(pollStatus(), 4);
    EXPECT_EQ(report, QStringLiteral(" Exception: driver crashed occured in Wirelink.dll (SendAllExe)"));
}

TEST_F(PassesTest, testMissingPortEndsTheSendPassBeforeAnything)
{
    const int32_t result =
        SendAllExe(kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, samples, kPanel, limit, true,
                   log, true, true, 0, QStringLiteral("ttyNOWHERE"), {}, 16, 2, errorCode, errorText, false, 0, 0, {});
    // The time and date and the mark were both requested, yet the result is that of the port, not
    // of a failed write.
    EXPECT_EQ(result, 18);
    EXPECT_EQ(pollStatus(), 18);
}

} // namespace
} // namespace wirelink::test

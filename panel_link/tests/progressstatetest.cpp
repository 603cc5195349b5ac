/*
 * Checks the shared progress state from both sides: a sender stores status, file, units and
 * failure details, and a caller polls them with GetProgressCnt. A poll takes the status and sets
 * it back to 0 but leaves the other values, so 0 means that nothing new has come. A last test
 * covers the diagnostic log, which appends lines to a named file and does nothing without a name.
 */
#include "panel_link/diagnosticlog.h"
#include "panel_link/progressstate.h"
#include "wirelink/wirelink.h"

#include "common/testsupport/tempsuitehome.h"

#include <QFile>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace wirelink {
namespace {

// The outputs live on between calls, so a test can look at the details after the poll that fetched
// them.
struct Poll {
    int32_t status = 0, position = 0, kind = 0;
    QString file, d1, d2, d3, d4;
    int32_t operator()()
    {
        status = GetProgressCnt(position, file, kind, d1, d2, d3, d4);
        return status;
    }
};

class ProgressStateTest : public ::testing::Test {
protected:
    // The state is shared by the whole process, so what one test leaves behind would show up in
    // the next.
    void SetUp() override { progressState().reset(); }
};

TEST_F(ProgressStateTest, testFinalStatusIsReadOnceThenZero)
{
    progressState().setStatus(32);
    Poll poll;
    EXPECT_EQ(poll(), 32);
    EXPECT_EQ(poll(), 0);
}

TEST_F(ProgressStateTest, testFailureReplacesAllDetailsAndKeepsPosition)
{
    progressState().setCurrentFile(QStringLiteral("a.sht"), FileKind::Shot);
    progressState().addUnits(12);
    progressState().recordFailure(260, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4"));
    // Only two texts are given this time; the "3" and "4" of the first failure must vanish, or the
    // caller would see details of two failures mixed.
    progressState().recordFailure(270, QStringLiteral("x"), QStringLiteral("y"));
    Poll poll;
    EXPECT_EQ(poll(), 270);
    EXPECT_EQ(poll.d1, QStringLiteral("x"));
    EXPECT_EQ(poll.d2, QStringLiteral("y"));
    EXPECT_TRUE(poll.d3.isEmpty());
    EXPECT_TRUE(poll.d4.isEmpty());
    EXPECT_EQ(poll.position, 12);
    EXPECT_EQ(poll.file, QStringLiteral("a.sht"));
    EXPECT_EQ(poll.kind, 3);
    // Only the status is cleared by a poll.
    EXPECT_EQ(poll(), 0);
    EXPECT_EQ(poll.d1, QStringLiteral("x"));
}

TEST_F(ProgressStateTest, testPollerLosesNoStatusAndSeesNoTornText)
{
    constexpr int kWrites = 20000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 1; i <= kWrites; ++i) {
            const QString n = QString::number(i);
            // Wait until the last status has been taken, so each is seen once.
            while (progressState().peek().status != 0)
                std::this_thread::yield();
            progressState().recordFailure(i, n, n, n, n);
        }
        done = true;
    });
    int seen = 0;
    int last = 0;
    Poll poll;
    // The writer can set done while its last status still waits to be taken, so the loop also runs
    // until the status is 0.
    while (!done || progressState().peek().status != 0) {
        const int32_t s = poll();
        if (s == 0) {
            std::this_thread::yield();
            continue;
        }
        // The statuses are numbered without gaps, so last + 1 shows that none was lost or read
        // twice. Equal numbers in the status, d1 and d4 show that they come from the same write.
        ASSERT_EQ(s, last + 1);
        last = s;
        ++seen;
        const QString n = QString::number(s);
        ASSERT_EQ(poll.d1, n);
        ASSERT_EQ(poll.d4, n);
    }
    writer.join();
    EXPECT_EQ(seen, kWrites);
}

TEST(DiagnosticLogTest, testEmptyNameWritesNothingAndLinesAppend)
{
    const QString folder = lumiscroll::test::freshFolder();
    DiagnosticLog none{QString()};
    none.write(QStringLiteral("x"));
    EXPECT_FALSE(none.enabled());

    const QString path = folder + QStringLiteral("/diag.log");
    DiagnosticLog log(path);
    log.write(DiagnosticLog::dashes(50));
    log.write({QStringLiteral("Shot sending ..."), QStringLiteral("Sended file: a.sht")});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each line ends in CR LF, the last one included, and the second write goes behind the first.
    EXPECT_EQ(f.readAll(), QByteArray(50, '-') + "\r\nShot sending ...\r\nSended file: a.sht\r\n");
    f.close();
    log.clear();
    EXPECT_EQ(QFile(path).size(), 0);
}

} // namespace
} // namespace wirelink

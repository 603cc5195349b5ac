/*
 * Proves that overlapping writers neither lose writes nor fail, first as separate processes, then
 * as threads on one Store, then as several Stores opening a new database together. The first two
 * leave the same keys and values, so one helper checks both by exact counts and by each single
 * value. In every test the writers must have ended before the results are looked at.
 */
#include "platform/registry/registry.h"

#include "platform/registry/tests/registrytestsupport.h"

#include "common/testsupport/tempsuitehome.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace lumiscroll::registry {
namespace {

using test::StoreTest;

// Writer numbers run from 0 and become part of the value names, so W0_5 and W1_5 stand side by
// side instead of replacing each other.
constexpr int kWriters = 2;

// What registry_concurrent_writer (and the threads below) leave behind when
// no write was lost.
void expectEveryWriteOfEveryWriter(const Key& root, int count)
{
    const Result<Key> stress = root.openSubkey(QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\Stress"));
    ASSERT_TRUE(stress.ok());
    // Each writer adds its own value per round, but both share the item keys: with a count of 150
    // that makes 300 values and 150 subkeys.
    EXPECT_EQ(stress->valueNames().size(), kWriters * count);
    EXPECT_EQ(stress->subkeyNames().size(), count);
    for (int i = 0; i < count; ++i) {
        const Result<Key> item = stress->openSubkey(QStringLiteral("Item%1").arg(i));
        ASSERT_TRUE(item.ok()) << i;
        for (int w = 0; w < kWriters; ++w) {
            // A lost value reads as empty, which never equals i, so this catches both missing and
            // wrong data.
            EXPECT_EQ(item->readInt32(QStringLiteral("Writer%1").arg(w)), i) << "writer " << w << " item " << i;
            EXPECT_EQ(stress->readString(QStringLiteral("W%1_%2").arg(w).arg(i)), QString::number(i));
        }
    }
}

TEST_F(StoreTest, testTwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int kCount = 150;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        auto process = std::make_unique<QProcess>();
        // Passes the child's own failure text through to the test output; the exit code alone
        // would not say which write failed.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The child blocks on standard input after starting, so process start-up time does not
        // spread the writers apart.
        process->start(
            QStringLiteral(LUMISCROLL_REGISTRY_WRITER), {folder, QString::number(w), QString::number(kCount)});
        ASSERT_TRUE(process->waitForStarted()) << process->errorString().toStdString();
        writers.push_back(std::move(process));
    }
    // Both start at once, on a database that does not exist yet. QProcess
    // hands the line over only while waiting on that very process.
    for (auto& process : writers)
        process->write("go\n");
    for (auto& process : writers)
        ASSERT_TRUE(process->waitForBytesWritten());
    for (auto& process : writers) {
        // The limit is 100 seconds per process. The exit code means something only once the
        // process has finished normally, hence the order of these checks.
        ASSERT_TRUE(process->waitForFinished(100000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0);
    }
    expectEveryWriteOfEveryWriter(hkcu, kCount);
}

TEST_F(StoreTest, testThreadsSharingAStoreLoseNothing)
{
    constexpr int kCount = 100;
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w) {
        // w is taken by value because the loop changes it while the threads run.
        threads.emplace_back([this, w] {
            const QString stress = QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\Stress");
            for (int i = 0; i < kCount; ++i) {
                const Result<Key> item = hkcu.openSubkey(stress + QStringLiteral("\\Item%1").arg(i), OpenMode::Create);
                // A failed assertion here returns from this lambda only; the other thread goes on,
                // and the counts afterwards show the gap.
                ASSERT_TRUE(item.ok());
                ASSERT_TRUE(item->writeInt32(QStringLiteral("Writer%1").arg(w), i));
                ASSERT_TRUE(
                    hkcu.openSubkey(stress)->writeString(QStringLiteral("W%1_%2").arg(w).arg(i), QString::number(i)));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    expectEveryWriteOfEveryWriter(hkcu, kCount);
}

// Programs that start together meet on a database that none has made yet:
// whoever comes second must wait for the first one's set-up, not fail.
TEST(StoreSetUpTest, testConnectionsOpeningANewDatabaseTogetherAllSucceed)
{
    constexpr int kRounds = 30;
    constexpr int kConnections = 4;
    // Whether the set-ups really collide is a matter of timing, so the test repeats it, each round
    // in a new folder where the tables are still to be made.
    for (int round = 0; round < kRounds; ++round) {
        const QString folder = lumiscroll::test::freshFolder();
        std::latch start(kConnections);
        std::vector<Status> results(kConnections);
        std::vector<std::thread> threads;
        for (int c = 0; c < kConnections; ++c) {
            threads.emplace_back([&, c] {
                Store store(folder); // a connection of its own, as another program has
                // Blocks until all four threads have arrived, so their first opening falls as
                // close together as possible.
                start.arrive_and_wait();
                const Result<Key> key
                    = store.rootKey(Root::CurrentUser).openSubkey(QStringLiteral("K"), OpenMode::Create);
                // Each thread writes only its own slot of a vector sized beforehand, so no lock is
                // needed.
                results[c] = key.ok() ? key->writeInt32(QStringLiteral("V%1").arg(c), c) : key.status();
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        for (const Status& result : results)
            ASSERT_TRUE(result.ok()) << "round " << round << ": " << result.detail().toStdString();
    }
}

} // namespace
} // namespace lumiscroll::registry

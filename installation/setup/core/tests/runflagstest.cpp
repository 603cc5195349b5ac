#include "installation/setup/core/runflags.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace lumiscroll::installation {
namespace {

// The copy thread is held by the flags it polls, never suspended: it goes
// on once the window's thread lets it.
TEST(RunFlagsTest, testCopyThreadWaitsWhileTheRunIsHeld)
{
    RunFlags flags;
    flags.pause();
    std::atomic<bool> passed = false;
    QThread* thread = QThread::create([&] {
        flags.waitWhileHeld();
        passed = true;
    });
    thread->start();
    EXPECT_FALSE(thread->wait(50));
    EXPECT_FALSE(passed);
    flags.setDiskPromptCancelled(true);
    flags.resume();
    EXPECT_FALSE(thread->wait(50)); // a disk prompt's Cancel still holds it
    flags.setDiskPromptCancelled(false);
    EXPECT_TRUE(thread->wait(10000));
    EXPECT_TRUE(passed);
    delete thread;
}

TEST(RunFlagsTest, testDiskAnswerOrAbandonReleasesTheQuestion)
{
    RunFlags flags;
    flags.beginDiskQuestion();
    std::optional<bool> answer;
    QThread* asking = QThread::create([&] { answer = flags.waitForDiskAnswer(); });
    asking->start();
    flags.answerDiskQuestion(true);
    ASSERT_TRUE(asking->wait(10000));
    EXPECT_EQ(answer, true);
    delete asking;

    flags.beginDiskQuestion();
    flags.pause();
    asking = QThread::create([&] {
        answer = flags.waitForDiskAnswer();
        flags.waitWhileHeld();
    });
    asking->start();
    flags.abandon();
    ASSERT_TRUE(asking->wait(10000));
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_TRUE(flags.copyCancelled());
    delete asking;
}

} // namespace
} // namespace lumiscroll::installation

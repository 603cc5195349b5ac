/*
 * Checks a pacer's waits on a clock moved by hand, so the times are exact, and the system clock's
 * sleep against real time.
 */
#include "common/clock.h"

#include <gtest/gtest.h>

namespace lumiscroll {
namespace {

TEST(ClockTest, testPacerKeepsTheTimelineOnAManualClock)
{
    ManualClock clock;
    Pacer pacer(clock);
    pacer.wait(100);
    pacer.wait(800);
    for (int i = 0; i < 3; ++i)
        pacer.wait(1);
    // 100 + 800 + 3 * 1 = 903.
    EXPECT_EQ(clock.nowMs(), 903);
    EXPECT_EQ(pacer.elapsedSinceStartMs(), 903);
}

TEST(ClockTest, testPacerStartsAgainAfterAnOverrun)
{
    ManualClock clock;
    Pacer pacer(clock);
    pacer.wait(1);
    clock.advanceMs(500); // a write that took long
    pacer.wait(1);
    // The late write ends at 501, past the deadline of 2, so the second wait counts from 501.
    EXPECT_EQ(clock.nowMs(), 502);
}

TEST(ClockTest, testSystemClockSleepsToADeadline)
{
    SystemClock& clock = static_cast<SystemClock&>(systemClock());
    const std::int64_t start = clock.nowMs();
    clock.sleepUntilMs(start + 5);
    EXPECT_GE(clock.nowMs(), start + 5);
}

} // namespace
} // namespace lumiscroll

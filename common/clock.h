#pragma once
// The source of time for everything that waits: senders pace bytes and wait
// fixed times through it, so tests run the real timelines on a manual clock
// without sleeping.

#include <cstdint>
#include <mutex>

namespace lumiscroll {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic scale.
    virtual std::int64_t nowMs() = 0;
    // Waits until the clock reads at least deadlineMs.
    virtual void sleepUntilMs(std::int64_t deadlineMs) = 0;
};

// The monotonic system clock. Sleeps to absolute deadlines so that many short
// waits in a row do not add up their oversleep.
class SystemClock final : public Clock {
public:
    std::int64_t nowMs() override;
    void sleepUntilMs(std::int64_t deadlineMs) override;
};

// A clock that only moves when something waits on it.
class ManualClock final : public Clock {
public:
    std::int64_t nowMs() override;
    void sleepUntilMs(std::int64_t deadlineMs) override;
    void advanceMs(std::int64_t ms);

private:
    std::mutex m_mutex;
    std::int64_t m_now = 0;
};

// Keeps a running deadline on a clock: wait(ms) waits until ms after the end
// of the previous wait, not after "now", so a timeline of fixed waits and
// 1 ms byte slots keeps its length however long each write takes.
class Pacer {
public:
    explicit Pacer(Clock& clock) : m_clock(clock), m_deadline(clock.nowMs()) {}
    void wait(std::int64_t ms);
    // Starts the timeline again from now (after a blocking read, say).
    void resync() { m_deadline = m_clock.nowMs(); }
    // Starts it again from now only when a step ran past it, however little:
    // the next wait is then its full length from now.
    void resyncIfBehind();
    Clock& clock() { return m_clock; }
    std::int64_t elapsedSinceStartMs() const { return m_deadline - m_start; }

private:
    static constexpr std::int64_t kOverrunToleranceMs = 20;
    Clock& m_clock;
    std::int64_t m_deadline;
    std::int64_t m_start = m_deadline;
};

// The clock every sender uses unless a test installs its own.
Clock& systemClock();

} // namespace lumiscroll

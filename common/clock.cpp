/*
 * Reads and waits on time in two ways, the kernel's monotonic clock or a counter that waiting
 * itself moves forward, and paces a timeline over either one.
 */
#include "common/clock.h"

#include <cerrno>
#include <ctime>

namespace lumiscroll {

std::int64_t SystemClock::nowMs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void SystemClock::sleepUntilMs(std::int64_t deadlineMs)
{
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(deadlineMs / 1000);
    ts.tv_nsec = static_cast<long>((deadlineMs % 1000) * 1000000);
    // The deadline is absolute, so a sleep interrupted by a signal can simply be repeated with the
    // same ts.
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

std::int64_t ManualClock::nowMs()
{
    std::lock_guard lock(m_mutex);
    return m_now;
}

void ManualClock::sleepUntilMs(std::int64_t deadlineMs)
{
    std::lock_guard lock(m_mutex);
    // A deadline already passed leaves the time alone, so waiting never moves it back.
    if (deadlineMs > m_now)
        m_now = deadlineMs;
}

void ManualClock::advanceMs(std::int64_t ms)
{
    std::lock_guard lock(m_mutex);
    m_now += ms;
}

void Pacer::wait(std::int64_t ms)
{
    // A step that overran the timeline (a slow write) does not make the
    // following waits shorter than asked: the timeline starts again from now.
    const std::int64_t now = m_clock.nowMs();
    // With a deadline of 100, wait(5) at 110 aims for 105 and returns at once, catching up; at 121
    // the timeline restarts and aims for 126.
    if (now > m_deadline + kOverrunToleranceMs)
        m_deadline = now;
    m_deadline += ms;
    m_clock.sleepUntilMs(m_deadline);
}

void Pacer::resyncIfBehind()
{
    const std::int64_t now = m_clock.nowMs();
    if (now > m_deadline)
        m_deadline = now;
}

Clock& systemClock()
{
    static SystemClock clock;
    return clock;
}

} // namespace lumiscroll

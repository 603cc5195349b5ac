// The start probe: a library the start-time tool preloads into a window
// program. At the program's first painted window it writes to the file
// LUMISCROLL_START_PROBE names the monotonic clock when the program's
// libraries were loaded, when its application object was made, when its
// first window was shown and when it was painted, and the process's CPU time
// then; and it ends the program at once, before it saves anything.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/resource.h>
#include <unistd.h>

namespace {

std::int64_t nanoseconds(const timespec& t)
{
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::int64_t monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return nanoseconds(now);
}

// Preloaded libraries are set up once every library is loaded, just before
// the program's own start.
const std::int64_t kLoadedNs = monotonicNs();
std::int64_t applicationNs = 0;
std::int64_t shownNs = 0;

void reportAndEnd()
{
    const std::int64_t paintedNs = monotonicNs();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const std::int64_t cpuNs = (static_cast<std::int64_t>(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000000
                               + (static_cast<std::int64_t>(usage.ru_utime.tv_usec) + usage.ru_stime.tv_usec) * 1000;
    if (const char* path = std::getenv("LUMISCROLL_START_PROBE")) {
        if (std::FILE* file = std::fopen(path, "w")) {
            std::fprintf(file, "%lld %lld %lld %lld %lld\n", static_cast<long long>(kLoadedNs),
                         static_cast<long long>(applicationNs), static_cast<long long>(shownNs),
                         static_cast<long long>(paintedNs), static_cast<long long>(cpuNs));
            std::fclose(file);
        }
    }
    std::fflush(nullptr);
    ::_exit(0);
}

class FirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (shownNs == 0 && event->type() == QEvent::Show && watched->isWidgetType())
            shownNs = monotonicNs();
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_seen = true;
            // After the whole window has painted and been flushed.
            QTimer::singleShot(0, qApp, &reportAndEnd);
        }
        return false;
    }

private:
    bool m_seen = false;
};

void installProbe()
{
    applicationNs = monotonicNs();
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

// Programs the measured one starts are not measured.
[[maybe_unused]] const int kForgetPreload = ::unsetenv("LD_PRELOAD");

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

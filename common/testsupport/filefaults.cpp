#include "common/testsupport/filefaults.h"

#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <condition_variable>
#include <mutex>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace lumiscroll::test {

SmallTmpfs::SmallTmpfs(qint64 bytes) : m_path(freshFolder())
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
        == 0) {
        m_mounted = true;
    } else {
        m_failure = QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
}

SmallTmpfs::~SmallTmpfs()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

bool SmallTmpfs::fillUp()
{
    const int fd = ::open(QFile::encodeName(m_path + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    bool full = false;
    // Whole blocks first, then single bytes into the last page.
    for (qsizetype size : {block.size(), qsizetype(1)}) {
        for (int i = 0; i < 1 << 20; ++i) {
            if (::write(fd, block.constData(), static_cast<size_t>(size)) < 0) {
                full = errno == ENOSPC;
                break;
            }
        }
    }
    ::close(fd);
    return full;
}

QStringList SmallTmpfs::entries() const
{
    return QDir(m_path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

namespace {

// A writer blocked in open lets a reader in, and is counted as the FIFO's
// writer already: a read that finds nothing to read yet tells that one is
// there. What it writes is read and dropped until it closes (for a few
// seconds at the most), so that it is not left writing into a FIFO without
// a reader. True when a writer was there.
bool releaseWriter(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool writer = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n > 0 || errno == EAGAIN) {
            writer = true;
            pollfd readable{fd, POLLIN, 0};
            ::poll(&readable, 1, 50);
        } else if (errno != EINTR) {
            break;
        }
    }
    ::close(fd);
    return writer;
}

} // namespace

struct FifoWatchdog::State {
    QByteArray path;
    std::mutex mutex;
    std::condition_variable wake;
    bool finished = false;
    bool released = false;
    std::thread thread;
};

FifoWatchdog::FifoWatchdog(QString fifoPath, int timeoutMs) : m_state(std::make_unique<State>())
{
    State& state = *m_state;
    state.path = QFile::encodeName(fifoPath);
    state.thread = std::thread([&state, timeoutMs] {
        std::unique_lock lock(state.mutex);
        auto wait = std::chrono::milliseconds(timeoutMs);
        while (!state.wake.wait_for(lock, wait, [&] { return state.finished; })) {
            // A reader blocked in open lets a writer in; the close then
            // gives it the end of the file.
            const int fd = ::open(state.path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                state.released = true;
                ::close(fd);
            } else if (errno == ENXIO && releaseWriter(state.path)) {
                state.released = true;
            }
            wait = std::chrono::milliseconds(50);
        }
    });
}

FifoWatchdog::~FifoWatchdog()
{
    finish();
}

bool FifoWatchdog::finish()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->finished = true;
    }
    m_state->wake.notify_all();
    if (m_state->thread.joinable())
        m_state->thread.join();
    return m_state->released;
}

} // namespace lumiscroll::test

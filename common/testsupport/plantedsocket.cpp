/*
 * Plants a Unix socket served by a forked child that has changed its user. Over one pipe the child
 * reports 0 or -1 for its setup and, at the end, the byte count; the other carries no data, its
 * closing being the signal to stop. The constructor waits for the first report, so listening() is
 * settled when it returns.
 */
#include "common/testsupport/plantedsocket.h"

#include <QFile>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumiscroll::test {
namespace {

constexpr uid_t kNobody = 65534;

void report(int fd, int value)
{
    (void)!::write(fd, &value, sizeof value);
}

// The child: only system calls between fork and _exit. It takes every
// connection until the parent closes the stop pipe.
[[noreturn]] void plant(const sockaddr_un& address, int reportFd, int stopFd)
{
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind still runs with the starting user's rights, so the folder need not be writable for
    // nobody. The group changes first because setgid would be refused after setuid, and listen
    // comes last because a connecting client sees the credentials held at that call.
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 || ::listen(listener, 4) != 0) {
        report(reportFd, -1);
        ::_exit(1);
    }
    report(reportFd, 0); // listening
    int received = 0;
    // 600 rounds of at most 100 ms idle waiting end an unused child after about a minute, even if
    // the stop pipe stays open.
    for (int rounds = 0; rounds < 600; ++rounds) {
        pollfd waiting[2] = {{listener, POLLIN, 0}, {stopFd, POLLIN, 0}};
        if (::poll(waiting, 2, 100) < 0 || waiting[1].revents != 0)
            break;
        if (waiting[0].revents == 0)
            continue;
        const int connection = ::accept(listener, nullptr, nullptr);
        char buffer[256];
        pollfd data{connection, POLLIN, 0};
        while (connection >= 0 && ::poll(&data, 1, 2000) > 0) {
            const ssize_t n = ::read(connection, buffer, sizeof buffer);
            if (n <= 0)
                break;
            received += static_cast<int>(n);
        }
        if (connection >= 0)
            ::close(connection);
    }
    report(reportFd, received);
    ::_exit(0);
}

bool socketAddress(const QString& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // Where sun_path has 108 bytes, as on Linux, a path of 107 fits and one of 108 is refused,
    // which keeps a zero byte as terminator.
    if (bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

} // namespace

bool leaveSocketBehind(const QString& path)
{
    sockaddr_un address;
    if (!socketAddress(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

PlantedSocket::PlantedSocket(const QString& path)
{
    sockaddr_un address;
    if (!socketAddress(path, address)) {
        m_failure = QStringLiteral("path too long");
        return;
    }
    int pipeEnds[2];
    int stopEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    if (::pipe2(stopEnds, O_CLOEXEC) != 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return;
    }
    m_child = ::fork();
    // The child must close its copy of the stop pipe's write end, or its poll would not see the
    // parent's close.
    if (m_child == 0) {
        ::close(stopEnds[1]);
        plant(address, pipeEnds[1], stopEnds[0]);
    }
    ::close(pipeEnds[1]);
    ::close(stopEnds[0]);
    m_report = pipeEnds[0];
    m_stop = stopEnds[1];
    int state = -1;
    if (m_child < 0 || ::read(m_report, &state, sizeof state) != sizeof state || state != 0) {
        m_failure = QStringLiteral("cannot listen as another user (needs root)");
        return;
    }
    m_listening = true;
}

PlantedSocket::~PlantedSocket()
{
    // The check matters: kill with -1 would signal every process it may reach.
    if (m_child > 0) {
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
    }
    if (m_report >= 0)
        ::close(m_report);
    if (m_stop >= 0)
        ::close(m_stop);
}

int PlantedSocket::bytesReceived()
{
    if (m_stop >= 0) {
        ::close(m_stop);
        m_stop = -1;
    }
    int received = -1;
    if (m_report < 0 || ::read(m_report, &received, sizeof received) != sizeof received)
        return -1;
    ::waitpid(m_child, nullptr, 0);
    m_child = -1;
    return received;
}

} // namespace lumiscroll::test

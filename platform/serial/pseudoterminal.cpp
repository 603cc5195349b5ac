/*
 * Sets up the master side of a pseudo-terminal and moves bytes through it. Both transfer loops try
 * the call first and poll only when the kernel has no data or no room. A master of -1 stands for a
 * failed setup as well as a closed pair, and keeps either loop from starting.
 */
#include "platform/serial/pseudoterminal.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace lumiscroll::serial {

PseudoTerminal::PseudoTerminal()
{
    const int fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    char name[128];
    // The slave cannot be opened until it is granted and unlocked. The members are set only after
    // every step has succeeded, so a failure leaves the object not open.
    if (::grantpt(fd) != 0 || ::unlockpt(fd) != 0 || ::ptsname_r(fd, name, sizeof name) != 0 ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) {
        ::close(fd);
        return;
    }
    m_master = fd;
    m_slavePath = QFile::decodeName(name);
}

PseudoTerminal::~PseudoTerminal() { closeMaster(); }

QByteArray PseudoTerminal::readFromMaster(qsizetype count, std::chrono::milliseconds wait)
{
    QByteArray got;
    while (m_master >= 0 && got.size() < count) {
        char buffer[512];
        const ssize_t n = ::read(m_master, buffer, std::min<std::size_t>(sizeof buffer, count - got.size()));
        if (n > 0) {
            got.append(buffer, static_cast<qsizetype>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            break; // EIO: no slave open and nothing left
        pollfd p{m_master, POLLIN, 0};
        // The wait starts afresh after each batch, so it limits silence and not the total time:
        // with 100 ms, bytes arriving every 60 ms keep the read going until count is reached.
        const int r = ::poll(&p, 1, static_cast<int>(wait.count()));
        if (r == 0 || (r > 0 && !(p.revents & POLLIN)))
            break;
    }
    return got;
}

bool PseudoTerminal::writeToMaster(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (m_master >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return false;
        pollfd p{m_master, POLLOUT, 0};
        // Waits up to a second each time the queue is full; on false, part of the bytes may
        // already have been sent.
        if (::poll(&p, 1, 1000) <= 0)
            return false;
    }
    return done == bytes.size();
}

void PseudoTerminal::closeMaster()
{
    const int fd = std::exchange(m_master, -1);
    if (fd >= 0)
        ::close(fd);
}

} // namespace lumiscroll::serial

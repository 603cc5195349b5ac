#include "platform/serial/termiosport.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace lumiscroll::serial {
namespace {

using Clock = std::chrono::steady_clock;

// What the line discipline buffers on Linux; the queue sizes read this until
// a caller sets its own.
constexpr std::uint32_t kTtyQueueBytes = 4096;

// Flag bits that live in the terminal; the others are kept by the object.
constexpr std::uint32_t kTerminalFlags =
    lineflag::kBinary | lineflag::kParityCheck | lineflag::kCtsFlow | lineflag::kOutXonXoff | lineflag::kInXonXoff;

// Full raw mode clears these (XON/XOFF and the parity check have flags of
// their own).
constexpr tcflag_t kRawInputOff = IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IUCLC | IXANY | IMAXBEL;
constexpr tcflag_t kRawOutputOff = OPOST;
constexpr tcflag_t kRawLocalOff = ECHO | ECHONL | ICANON | ISIG | IEXTEN;

struct Speed {
    std::uint32_t baud;
    speed_t code;
};
constexpr std::array kSpeeds{
    Speed{50, B50},           Speed{75, B75},           Speed{110, B110},         Speed{134, B134},
    Speed{150, B150},         Speed{200, B200},         Speed{300, B300},         Speed{600, B600},
    Speed{1200, B1200},       Speed{1800, B1800},       Speed{2400, B2400},       Speed{4800, B4800},
    Speed{9600, B9600},       Speed{19200, B19200},     Speed{38400, B38400},     Speed{57600, B57600},
    Speed{115200, B115200},   Speed{230400, B230400},   Speed{460800, B460800},   Speed{500000, B500000},
    Speed{576000, B576000},   Speed{921600, B921600},   Speed{1000000, B1000000}, Speed{1152000, B1152000},
    Speed{1500000, B1500000}, Speed{2000000, B2000000}, Speed{2500000, B2500000}, Speed{3000000, B3000000},
    Speed{3500000, B3500000}, Speed{4000000, B4000000},
};

// 0 when the terminal runs at a speed outside the table (B0 included).
std::uint32_t baudOf(speed_t code)
{
    for (const Speed& s : kSpeeds)
        if (s.code == code)
            return s.baud;
    return 0;
}

// B0 is never produced: it would hang the line up.
bool speedCodeOf(std::uint32_t baud, speed_t& code)
{
    for (const Speed& s : kSpeeds)
        if (s.baud == baud) {
            code = s.code;
            return true;
        }
    return false;
}

Status failure(Fault f, int error = 0) { return Status::failure(f, error); }

// Errors of open(2), stat(2) and flock(2).
Status openFault(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENXIO:
    case ENODEV:
    case ENAMETOOLONG:
    case ELOOP:
        return failure(Fault::NotFound, error);
    case EBUSY:
    case EWOULDBLOCK:
        return failure(Fault::InUse, error);
    case EACCES:
    case EPERM:
    case EROFS:
        return failure(Fault::AccessDenied, error);
    default:
        return failure(Fault::System, error);
    }
}

// Errors of an open device: these mean it has gone (hang-up, adapter pulled).
Status deviceFault(int error)
{
    switch (error) {
    case EIO:
    case ENXIO:
    case ENODEV:
    case EPIPE:
        return failure(Fault::Vanished, error);
    case EBADF:
        return failure(Fault::Closed, error);
    default:
        return failure(Fault::System, error);
    }
}

// A device that sysfs files under the terminal class, or a UNIX 98
// pseudo-terminal slave (devpts is not in sysfs). Without sysfs there is
// nothing to ask before opening, and isatty decides afterwards.
bool isTerminalDeviceNumber(dev_t rdev)
{
    const unsigned int maj = major(rdev);
    const unsigned int min = minor(rdev);
    constexpr unsigned int kPtySlaveFirstMajor = 136;
    constexpr unsigned int kPtySlaveLastMajor = 143;
    if (maj >= kPtySlaveFirstMajor && maj <= kPtySlaveLastMajor)
        return true;
    struct stat sysfs {};
    if (::stat("/sys/dev/char", &sysfs) != 0)
        return true;
    char link[64];
    std::snprintf(link, sizeof link, "/sys/dev/char/%u:%u/subsystem", maj, min);
    char target[512];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    const QByteArray subsystem(target, static_cast<qsizetype>(n));
    return subsystem == "tty" || subsystem.endsWith("/tty");
}

int accessFlags(Access access)
{
    switch (access) {
    case Access::Read:
        return O_RDONLY;
    case Access::Write:
        return O_WRONLY;
    case Access::ReadWrite:
        break;
    }
    return O_RDWR;
}

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, 1 << 30));
}

class TermiosDevice final : public SerialDevice {
public:
    explicit TermiosDevice(int fd) : m_fd(fd) {}
    ~TermiosDevice() override { close(); }
    TermiosDevice(const TermiosDevice&) = delete;
    TermiosDevice& operator=(const TermiosDevice&) = delete;

    void markExclusive() { m_exclusive = true; }

    Status readLineState(LineState& state) override;
    Status writeLineState(const LineState& state) override;

    Status readTimeouts(Timeouts& timeouts) override
    {
        if (m_fd < 0)
            return failure(Fault::Closed);
        timeouts = m_timeouts;
        return {};
    }
    Status writeTimeouts(const Timeouts& timeouts) override
    {
        if (m_fd < 0)
            return failure(Fault::Closed);
        m_timeouts = timeouts;
        return {};
    }
    Status setQueueSizes(std::uint32_t input, std::uint32_t output) override
    {
        if (m_fd < 0)
            return failure(Fault::Closed);
        m_inputQueue = input;
        m_outputQueue = output;
        return {};
    }
    Status readEventMask(std::uint32_t& mask) override
    {
        if (m_fd < 0)
            return failure(Fault::Closed);
        mask = m_eventMask;
        return {};
    }
    Status writeEventMask(std::uint32_t mask) override
    {
        if (m_fd < 0)
            return failure(Fault::Closed);
        m_eventMask = mask;
        return {};
    }
    Status readProperties(DeviceProperties& properties) override
    {
        if (m_fd < 0)
            return failure(Fault::Closed);
        properties.currentInputQueue = m_inputQueue;
        properties.currentOutputQueue = m_outputQueue;
        return {};
    }

    Status write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds stallBound) override;
    ReadResult read(std::span<std::uint8_t> buffer, std::chrono::milliseconds firstByteWait) override;

    Status discardInput() override
    {
        if (m_fd < 0)
            return failure(Fault::Closed);
        if (::tcflush(m_fd, TCIFLUSH) != 0)
            return deviceFault(errno);
        return {};
    }

    int releaseDescriptor() override
    {
        const int fd = std::exchange(m_fd, -1);
        if (fd >= 0) {
            // The new owner gets ordinary blocking reads and writes; in raw
            // mode a read still returns within VTIME.
            const int flags = ::fcntl(fd, F_GETFL);
            if (flags >= 0)
                ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        }
        return fd;
    }

    void close() override
    {
        // The descriptor is forgotten before it is closed, so no later call
        // can reach a number the system has given to something else.
        const int fd = std::exchange(m_fd, -1);
        if (fd < 0)
            return;
        if (m_exclusive)
            ::ioctl(fd, TIOCNXCL);
        ::close(fd);
    }

private:
    // Waits for room or input; TimedOut when the bound passes first.
    Status waitFor(short events, Clock::time_point deadline);
    bool hungUp() const;

    int m_fd;
    bool m_exclusive = false;
    // Kept here because termios has no place for them.
    std::uint32_t m_keptFlags = lineflag::kDtrControlOn | lineflag::kRtsControlOn;
    std::uint16_t m_xonLimit = 2048;
    std::uint16_t m_xoffLimit = 512;
    std::uint8_t m_errorChar = 0;
    std::uint8_t m_evtChar = 0;
    Timeouts m_timeouts;
    std::uint32_t m_eventMask = 0;
    std::uint32_t m_inputQueue = kTtyQueueBytes;
    std::uint32_t m_outputQueue = kTtyQueueBytes;
};

Status TermiosDevice::readLineState(LineState& state)
{
    if (m_fd < 0)
        return failure(Fault::Closed);
    termios t{};
    if (::tcgetattr(m_fd, &t) != 0)
        return deviceFault(errno);

    state.baudRate = baudOf(::cfgetospeed(&t));
    switch (t.c_cflag & CSIZE) {
    case CS5:
        state.dataBits = 5;
        break;
    case CS6:
        state.dataBits = 6;
        break;
    case CS7:
        state.dataBits = 7;
        break;
    default:
        state.dataBits = 8;
        break;
    }
    if (!(t.c_cflag & PARENB))
        state.parity = Parity::None;
    else if (t.c_cflag & CMSPAR)
        state.parity = (t.c_cflag & PARODD) ? Parity::Mark : Parity::Space;
    else
        state.parity = (t.c_cflag & PARODD) ? Parity::Odd : Parity::Even;
    state.stopBits = (t.c_cflag & CSTOPB) ? StopBits::Two : StopBits::One;

    std::uint32_t flags = m_keptFlags;
    const bool raw = !(t.c_iflag & kRawInputOff) && !(t.c_oflag & kRawOutputOff) && !(t.c_lflag & kRawLocalOff);
    if (raw)
        flags |= lineflag::kBinary;
    if (t.c_iflag & INPCK)
        flags |= lineflag::kParityCheck;
    if (t.c_cflag & CRTSCTS)
        flags |= lineflag::kCtsFlow;
    if (t.c_iflag & IXON)
        flags |= lineflag::kOutXonXoff;
    if (t.c_iflag & IXOFF)
        flags |= lineflag::kInXonXoff;
    state.flags = flags;

    state.xonLimit = m_xonLimit;
    state.xoffLimit = m_xoffLimit;
    state.xonChar = t.c_cc[VSTART];
    state.xoffChar = t.c_cc[VSTOP];
    state.errorChar = m_errorChar;
    state.eofChar = t.c_cc[VEOF];
    state.evtChar = m_evtChar;
    return {};
}

Status TermiosDevice::writeLineState(const LineState& state)
{
    if (m_fd < 0)
        return failure(Fault::Closed);
    termios t{};
    if (::tcgetattr(m_fd, &t) != 0)
        return deviceFault(errno);

    speed_t speed{};
    if (!speedCodeOf(state.baudRate, speed))
        return failure(Fault::Unsupported);
    tcflag_t size = 0;
    switch (state.dataBits) {
    case 5:
        size = CS5;
        break;
    case 6:
        size = CS6;
        break;
    case 7:
        size = CS7;
        break;
    case 8:
        size = CS8;
        break;
    default:
        return failure(Fault::Unsupported);
    }
    if (state.stopBits == StopBits::OneAndHalf)
        return failure(Fault::Unsupported);

    ::cfsetispeed(&t, speed);
    ::cfsetospeed(&t, speed);
    // CLOCAL: the modem lines never hang the port up or hold a write back.
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    t.c_cflag |= size | CLOCAL | CREAD;
    switch (state.parity) {
    case Parity::None:
        break;
    case Parity::Odd:
        t.c_cflag |= PARENB | PARODD;
        break;
    case Parity::Even:
        t.c_cflag |= PARENB;
        break;
    case Parity::Mark:
        t.c_cflag |= PARENB | CMSPAR | PARODD;
        break;
    case Parity::Space:
        t.c_cflag |= PARENB | CMSPAR;
        break;
    }
    if (state.stopBits == StopBits::Two)
        t.c_cflag |= CSTOPB;
    if (state.flags & lineflag::kCtsFlow)
        t.c_cflag |= CRTSCTS;

    const auto setInput = [&](tcflag_t bit, std::uint32_t flag) {
        if (state.flags & flag)
            t.c_iflag |= bit;
        else
            t.c_iflag &= ~bit;
    };
    setInput(INPCK, lineflag::kParityCheck);
    setInput(IXON, lineflag::kOutXonXoff);
    setInput(IXOFF, lineflag::kInXonXoff);

    // termios has no "not binary"; a state without the flag leaves the
    // processing as it is, so writing back what was read changes nothing.
    if (state.flags & lineflag::kBinary) {
        t.c_iflag &= ~kRawInputOff;
        t.c_oflag &= ~kRawOutputOff;
        t.c_lflag &= ~kRawLocalOff;
        // A blocking read by whoever takes the descriptor over returns what
        // has arrived or waits a tenth of a second for it.
        t.c_cc[VMIN] = 0;
        t.c_cc[VTIME] = 1;
    }
    t.c_cc[VSTART] = state.xonChar;
    t.c_cc[VSTOP] = state.xoffChar;
    t.c_cc[VEOF] = state.eofChar;

    if (::tcsetattr(m_fd, TCSANOW, &t) != 0)
        return deviceFault(errno);
    m_keptFlags = state.flags & ~kTerminalFlags;
    m_xonLimit = state.xonLimit;
    m_xoffLimit = state.xoffLimit;
    m_errorChar = state.errorChar;
    m_evtChar = state.evtChar;
    return {};
}

Status TermiosDevice::waitFor(short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd p{m_fd, events, 0};
        const int r = ::poll(&p, 1, millisecondsUntil(deadline));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return deviceFault(errno);
        }
        if (r == 0)
            return failure(Fault::TimedOut);
        if (p.revents & events)
            return {}; // the call that follows tells a hung-up device
        if (p.revents & POLLNVAL)
            return failure(Fault::Closed);
        return failure(Fault::Vanished);
    }
}

bool TermiosDevice::hungUp() const
{
    pollfd p{m_fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR));
}

Status TermiosDevice::write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds stallBound)
{
    if (m_fd < 0)
        return failure(Fault::Closed);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            // The bound runs afresh for every wait: a line that moves at
            // all is never cut off, one that stands still is.
            const Status s = waitFor(POLLOUT, Clock::now() + stallBound);
            if (!s.ok())
                return s;
            continue;
        }
        return deviceFault(errno);
    }
    return {};
}

ReadResult TermiosDevice::read(std::span<std::uint8_t> buffer, std::chrono::milliseconds firstByteWait)
{
    if (m_fd < 0)
        return {failure(Fault::Closed), 0};
    if (buffer.empty())
        return {};
    const Clock::time_point deadline = Clock::now() + firstByteWait;
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer.data(), buffer.size());
        if (n > 0)
            return {{}, static_cast<std::size_t>(n)};
        if (n == 0) {
            // A non-blocking terminal reads nothing without EAGAIN after a
            // hang-up, or when someone set VMIN and VTIME to 0.
            if (hungUp())
                return {failure(Fault::Vanished), 0};
            return {};
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return {deviceFault(errno), 0};
        const Status s = waitFor(POLLIN, deadline);
        if (s.fault == Fault::TimedOut)
            return {};
        if (!s.ok())
            return {s, 0};
    }
}

// Nothing but a terminal is opened: opening some devices has effects of
// its own (a watchdog arms, a tape rewinds).
Status statTerminal(const QString& portName, QByteArray& path, struct stat& named)
{
    if (portName.isEmpty())
        return failure(Fault::NotFound);
    path = QFile::encodeName(devicePathOf(portName));
    if (::stat(path.constData(), &named) != 0)
        return openFault(errno);
    if (!S_ISCHR(named.st_mode) || !isTerminalDeviceNumber(named.st_rdev))
        return failure(Fault::NotATty);
    return {};
}

class TermiosBackend final : public SerialBackend {
public:
    OpenedDevice open(const QString& portName, const OpenOptions& options) override;
    Status checkName(const QString& portName) override;
};

Status TermiosBackend::checkName(const QString& portName)
{
    QByteArray path;
    struct stat named {};
    return statTerminal(portName, path, named);
}

OpenedDevice TermiosBackend::open(const QString& portName, const OpenOptions& options)
{
    QByteArray path;
    struct stat named {};
    if (const Status s = statTerminal(portName, path, named); !s.ok())
        return {s, nullptr};

    // Never O_CREAT or O_TRUNC; O_NONBLOCK so that the open does not wait
    // for a carrier.
    const int flags = accessFlags(options.access) | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
    int fd = -1;
    do
        fd = ::open(path.constData(), flags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return {openFault(errno), nullptr};
    auto device = std::make_unique<TermiosDevice>(fd);

    // The name may have been swapped for something else in between.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISCHR(opened.st_mode) || opened.st_rdev != named.st_rdev || !::isatty(fd))
        return {failure(Fault::NotATty), nullptr};

    // The lock first: it holds against every process, root included, while
    // TIOCEXCL only stops the others; and a port we cannot lock must not be
    // left in exclusive mode by us.
    const bool exclusive = options.sharing == Sharing::Exclusive;
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0)
        return {openFault(errno), nullptr};
    if (exclusive) {
        if (::ioctl(fd, TIOCEXCL) != 0)
            return {deviceFault(errno), nullptr};
        device->markExclusive();
    }
    return {{}, std::move(device)};
}

} // namespace

QString devicePathOf(const QString& portName)
{
    if (portName.startsWith(QLatin1Char('/')))
        return portName;
    return QStringLiteral("/dev/") + portName;
}

SerialBackend& termiosBackend()
{
    static TermiosBackend backend;
    return backend;
}

} // namespace lumiscroll::serial

/*
 * Plays a panel on the master end of a pseudo-terminal. start opens the terminal and a wake pipe
 * and launches one reader thread, which polls both, feeds the bytes to the decoder and closes
 * messages when the line goes quiet. Finished messages move under the mutex into a history and a
 * slot map, and the query methods hand out copies of these. While the reader runs, the decoder and
 * the line timing belong to it alone. stop wakes the reader through the pipe and joins it before
 * closing any descriptor.
 */
#include "tools/panel_emulator/panelemulator.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace panel_emulator {
namespace {

constexpr std::size_t kReadChunk = 256;
// How long the reader sleeps in poll when nothing is pending.
constexpr int kIdlePollMs = 200;
constexpr int kErrorBackoffMs = 10;

// Resetting to -1 makes a second call harmless, so stop can run by hand and again from the
// destructor.
void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// The key a message is kept under in the panel's memory; nothing for the
// messages a panel does not keep.
std::optional<std::tuple<MessageKind, int, int>> slotKey(const DecodedMessage& m)
{
    // A malformed message still enters the history, but the slot keeps its last good content.
    if (!m.wellFormed())
        return std::nullopt;
    switch (m.kind) {
    case MessageKind::Shot:
    case MessageKind::Picture:
    case MessageKind::Font:
    case MessageKind::String:
        return std::make_tuple(m.kind, m.address, m.slot);
    case MessageKind::VarFlag:
    case MessageKind::VarByte:
        return std::make_tuple(m.kind, m.address, m.variableNumber);
    case MessageKind::TimeDate:
        // Time and date have no slot number, so each address keeps just the newest one, under 0.
        return std::make_tuple(m.kind, m.address, 0);
    case MessageKind::ConnectionRequest:
    case MessageKind::Unknown:
        break;
    }
    return std::nullopt;
}

void writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<std::size_t>(left));
        // A signal can interrupt the write and a write may take only part of the bytes; the loop
        // carries on from the first byte not yet sent.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // the line is gone; a silent panel is all the suite can see
        p += n;
        left -= n;
    }
}

} // namespace

PanelEmulator::PanelEmulator() : PanelEmulator(Options{}) {}

PanelEmulator::PanelEmulator(Options options)
    : m_options(options), m_epoch(std::chrono::steady_clock::now()), m_decoder(options.expectedEndChars)
{
    m_decoder.setConnectionRequestHandler([this](int) { answerRequest(); });
}

PanelEmulator::~PanelEmulator()
{
    stop();
}

bool PanelEmulator::start(QString* error)
{
    if (running())
        return true;
    // Raw mode switches off echo, line editing and newline translation, which would otherwise
    // alter the binary stream or send the suite's own bytes back to it.
    termios raw{};
    ::cfmakeraw(&raw);
    ::cfsetispeed(&raw, B9600);
    ::cfsetospeed(&raw, B9600);
    raw.c_cflag |= CSTOPB | CLOCAL | CREAD;
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        if (error)
            *error = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // The emulator keeps its own slave descriptor open, so the master never
    // sees a hang-up between two opens of the port.
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        if (error)
            *error = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        closeFd(m_master);
        closeFd(m_slave);
        return false;
    }
    m_wakeRead = wake[0];
    m_wakeWrite = wake[1];
    m_portPath = QString::fromLocal8Bit(name);
    {
        std::lock_guard lock(m_mutex);
        m_running = true;
    }
    m_reader = std::thread([this] { run(); });
    return true;
}

void PanelEmulator::stop()
{
    // The wake byte is never read, so the pipe stays readable and every later poll on it sees the
    // request, also the one in takeAtLineRate. The join has to come before the closes because the
    // reader still uses these descriptors.
    if (m_reader.joinable()) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wakeWrite, &byte, 1);
        m_reader.join();
    }
    closeFd(m_wakeRead);
    closeFd(m_wakeWrite);
    closeFd(m_slave);
    closeFd(m_master);
    std::lock_guard lock(m_mutex);
    m_running = false;
}

bool PanelEmulator::running() const
{
    std::lock_guard lock(m_mutex);
    return m_running;
}

QString PanelEmulator::portPath() const
{
    return m_portPath;
}

void PanelEmulator::setAnswer(Answer answer)
{
    std::lock_guard lock(m_mutex);
    m_answer = answer;
}

void PanelEmulator::setWrongAnswer(const QByteArray& bytes)
{
    std::lock_guard lock(m_mutex);
    m_wrongAnswer = bytes;
}

void PanelEmulator::setMessageHandler(std::function<void(const DecodedMessage&)> handler)
{
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

std::int64_t PanelEmulator::nowNs() const
{
    // Counted on the steady clock from construction, so a change of the system time does not
    // disturb the quiet and stall limits.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - m_epoch).count();
}

void PanelEmulator::run()
{
    for (;;) {
        int timeout = kIdlePollMs;
        if (m_decoder.inFrame()) {
            const auto wait = m_decoder.waitingForEnd() ? m_options.quietTime : m_options.stallTime;
            const std::int64_t dueNs = m_lastByteNs + std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
            // Rounds up to whole milliseconds so that poll does not wake just before the limit:
            // 2.4 ms left gives 2 + 1 = 3. A limit passed 5 ms ago gives -4, which becomes 0.
            timeout = static_cast<int>(std::max<std::int64_t>(0, (dueNs - nowNs()) / 1000000 + 1));
        }
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeout);
        // An interrupted poll leaves revents at the zeros set above, so the round goes on as if
        // nothing had come.
        if (ready < 0 && errno != EINTR)
            break;
        // Checked before the data, so a stop leaves unread whatever still waits in the terminal.
        if (fds[1].revents != 0)
            break;
        if (ready > 0 && (fds[0].revents & POLLIN)) {
            if (m_options.byteTime.count() > 0) {
                if (!takeAtLineRate())
                    break;
            } else {
                readAvailable();
            }
        } else {
            closeQuietMessage();
            // A line in error (it should not happen while the emulator holds
            // the terminal open) must not make the reader spin.
            if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)))
                ::poll(&fds[1], 1, kErrorBackoffMs);
        }
        collect();
    }
    // A message still open when the loop ends is closed here, and the last collect makes it
    // visible to the query methods.
    m_decoder.finish();
    collect();
}

void PanelEmulator::readAvailable()
{
    char buffer[kReadChunk];
    // All bytes of one read share one arrival time; what does not fit the buffer is picked up in
    // the next round.
    const ssize_t n = ::read(m_master, buffer, sizeof buffer);
    if (n <= 0)
        return;
    take(std::span<const char>(buffer, static_cast<std::size_t>(n)), nowNs());
}

void PanelEmulator::take(std::span<const char> bytes, std::int64_t arrivalNs)
{
    for (char byte : bytes)
        m_decoder.push(static_cast<std::uint8_t>(byte), arrivalNs);
    m_lastByteNs = arrivalNs;
    // The count is copied out under the lock so that strayBytes does not have to touch the decoder
    // from another thread.
    std::lock_guard lock(m_mutex);
    m_strayBytes = m_decoder.strayBytes();
}

bool PanelEmulator::takeAtLineRate()
{
    // The byte started on the wire when the one before it ended, or now when
    // the line was idle; it is taken once all of it has come.
    const std::int64_t start = m_lineBusy ? m_lastByteNs : nowNs();
    // With kPanelLineByteTime, 11 bits at 9600 baud make 1145833 ns: after a byte done at 5000000
    // on a busy line, the next is done at 6145833. Counting from the previous end keeps small
    // delays from adding up.
    const std::int64_t done = start + m_options.byteTime.count();
    for (std::int64_t now = nowNs(); now < done; now = nowNs()) {
        const std::int64_t left = done - now;
        // ppoll takes nanoseconds, where the whole milliseconds of poll are too coarse for a byte
        // time near 1.15 ms. Waiting on the wake pipe lets stop cut the wait short, and an
        // interrupted wait is recomputed by the loop.
        const timespec wait{static_cast<time_t>(left / 1000000000), static_cast<long>(left % 1000000000)};
        pollfd wake{m_wakeRead, POLLIN, 0};
        if (::ppoll(&wake, 1, &wait, nullptr) > 0)
            return false;
    }
    char byte = 0;
    if (::read(m_master, &byte, 1) != 1)
        return true;
    // Stamped with the computed end, not the current time, because the next byte on a busy line
    // starts from this value.
    take(std::span<const char>(&byte, 1), done);
    pollfd more{m_master, POLLIN, 0};
    m_lineBusy = ::poll(&more, 1, 0) > 0 && (more.revents & POLLIN);
    return true;
}

void PanelEmulator::closeQuietMessage()
{
    if (!m_decoder.inFrame())
        return;
    const auto wait = m_decoder.waitingForEnd() ? m_options.quietTime : m_options.stallTime;
    // The time is measured again because poll can also return early, for instance on a signal.
    if (nowNs() - m_lastByteNs >= std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count())
        m_decoder.finish();
}

void PanelEmulator::answerRequest()
{
    QByteArray answer;
    {
        // The answer is chosen under the lock but written after it is released, so a write that
        // blocks does not hold up the other threads.
        std::lock_guard lock(m_mutex);
        ++m_requests;
        if (m_answer == Answer::Ready)
            answer = QByteArray(1, wirelink::protocol::kReadyAnswer);
        else if (m_answer == Answer::Wrong)
            answer = m_wrongAnswer;
    }
    if (!answer.isEmpty())
        writeAll(m_master, answer);
}

void PanelEmulator::collect()
{
    std::vector<DecodedMessage> done = m_decoder.takeMessages();
    if (done.empty())
        return;
    std::function<void(const DecodedMessage&)> handler;
    {
        std::lock_guard lock(m_mutex);
        for (const DecodedMessage& m : done) {
            if (const auto key = slotKey(m))
                m_slots[*key] = m;
            m_messages.push_back(m);
        }
        // The handler is copied and called without the lock, so it may itself call messages() or
        // setAnswer(), which would otherwise deadlock on the mutex.
        handler = m_handler;
    }
    // Waiters wake before the handler runs, so waitForMessages can return while the handler has
    // yet to see the same message.
    m_arrived.notify_all();
    if (handler) {
        for (const DecodedMessage& m : done)
            handler(m);
    }
}

std::vector<DecodedMessage> PanelEmulator::messages() const
{
    std::lock_guard lock(m_mutex);
    return m_messages;
}

std::size_t PanelEmulator::messageCount() const
{
    std::lock_guard lock(m_mutex);
    return m_messages.size();
}

bool PanelEmulator::waitForMessages(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // The condition is tested before sleeping too, so messages already in the history count and
    // may end the wait at once.
    return m_arrived.wait_for(lock, timeout, [&] { return m_messages.size() >= count; });
}

void PanelEmulator::clearMessages()
{
    std::lock_guard lock(m_mutex);
    // Empties the history alone; the slots, the request count and the stray byte count stay as
    // they are.
    m_messages.clear();
}

int PanelEmulator::connectionRequests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::int64_t PanelEmulator::strayBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_strayBytes;
}

std::optional<DecodedMessage> PanelEmulator::slotContent(MessageKind kind, int address, int slot) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_slots.find({kind, address, slot});
    if (it == m_slots.end())
        return std::nullopt;
    return it->second;
}

} // namespace panel_emulator

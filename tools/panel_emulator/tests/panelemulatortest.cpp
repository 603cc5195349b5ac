/*
 * Tests the running emulator through its port, with Line as the sender's side. Tests write built
 * messages to portPath, wait until the emulator has decoded enough of them, then inspect messages,
 * slot contents or the bytes sent back. The waits matter because writing returns before decoding
 * is done. The fixture expects three end bytes; the line rate and quiet line tests start emulators
 * of their own with other options.
 */
#include "tools/panel_emulator/panelemulator.h"

#include "panel_link/stream/commandcompiler.h"
#include "panel_link/stream/panelchartable.h"
#include "tools/panel_emulator/messageformat.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace panel_emulator {
namespace {

namespace protocol = wirelink::protocol;
using namespace std::chrono_literals;

// Generous: only a broken emulator waits this long.
constexpr auto kPatience = 5s;

// The suite's side of the line, opened as the port layer would: raw,
// exclusive while open.
class Line {
public:
    // On failure m_fd stays negative and the object remains usable for isOpen only, so tests
    // assert that before they write. Raw mode stops the terminal layer from altering the bytes,
    // and TIOCEXCL makes further ordinary opens of the port fail.
    explicit Line(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_fd < 0)
            return;
        termios t{};
        ::tcgetattr(m_fd, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_fd, TCSANOW, &t);
        ::ioctl(m_fd, TIOCEXCL);
    }
    // Exclusive mode belongs to the terminal and not to the descriptor, so it is cleared before
    // closing; the tests open the same path again and again.
    ~Line()
    {
        if (m_fd >= 0) {
            ::ioctl(m_fd, TIOCNXCL);
            ::close(m_fd);
        }
    }
    bool isOpen() const { return m_fd >= 0; }
    // A partial write counts as a failure. The assertion leaves only this function, so the calling
    // test carries on.
    void write(const QByteArray& bytes) const
    {
        ASSERT_EQ(::write(m_fd, bytes.constData(), static_cast<std::size_t>(bytes.size())), bytes.size());
    }
    // What the panel answered, waiting for at least one byte.
    QByteArray readAnswer() const
    {
        pollfd p{m_fd, POLLIN, 0};
        // Waits up to 5000 ms. A timeout and a poll error both give an empty array, which a caller
        // cannot tell apart from silence.
        if (::poll(&p, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) <= 0)
            return {};
        char buffer[64];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        return n > 0 ? QByteArray(buffer, static_cast<qsizetype>(n)) : QByteArray();
    }
    // What is there to read right now, without waiting.
    QByteArray pending() const
    {
        pollfd p{m_fd, POLLIN, 0};
        // A timeout of zero makes poll report the present state at once, so an empty result means
        // something only after the emulator has handled the input.
        if (::poll(&p, 1, 0) <= 0)
            return {};
        char buffer[64];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        return n > 0 ? QByteArray(buffer, static_cast<qsizetype>(n)) : QByteArray();
    }

private:
    int m_fd = -1;
};

// Gives each test a fresh emulator on its own port. Messages are built with three end bytes to
// match the option set here, so they close on the last one and need no quiet period.
class PanelEmulatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PanelEmulator::Options options;
        options.expectedEndChars = 3;
        m_emulator = std::make_unique<PanelEmulator>(options);
        QString error;
        ASSERT_TRUE(m_emulator->start(&error)) << error.toStdString();
    }

    // Writes one message on a line opened and closed for it, as a sender does.
    void send(const QByteArray& message)
    {
        // The line closes when send returns, so the next send can open the port despite exclusive
        // mode.
        Line line(m_emulator->portPath());
        ASSERT_TRUE(line.isOpen());
        line.write(message);
    }
    // The index counts from 0, hence the wait for index + 1 messages. If the wait fails, a default
    // message is returned so that the test reports a mismatch and does not read past the end.
    DecodedMessage waitForMessage(std::size_t index)
    {
        EXPECT_TRUE(m_emulator->waitForMessages(index + 1, kPatience));
        const std::vector<DecodedMessage> all = m_emulator->messages();
        return index < all.size() ? all[index] : DecodedMessage{};
    }

    std::unique_ptr<PanelEmulator> m_emulator;
};

TEST_F(PanelEmulatorTest, testDecodesWhatTheSuiteWrites)
{
    const QByteArray shot = protocol::shotMessage(20, 2, 3, wirelink::compileCommandString(u"CoS(,)").bytes, 3);
    send(shot);
    const DecodedMessage m = waitForMessage(0);
    EXPECT_EQ(m.raw, shot);
    EXPECT_EQ(describeMessage(m), QStringLiteral("shot 2 to 20 (kind 0x23, 2 bytes, 3 end bytes): CoS(,)"));
    // One arrival time for each byte of the frame: three head, two body and three end bytes make
    // eight. The times may be equal but must not go backwards.
    ASSERT_EQ(m.arrivalNs.size(), static_cast<std::size_t>(shot.size()));
    for (std::size_t i = 1; i < m.arrivalNs.size(); ++i)
        EXPECT_LE(m.arrivalNs[i - 1], m.arrivalNs[i]);
    EXPECT_EQ(m_emulator->strayBytes(), 0);
}

TEST_F(PanelEmulatorTest, testEveryGlyphRoundTripsThroughTheLine)
{
    QString text;
    for (int code = 0; code < wirelink::kGlyphCount; ++code) {
        if (wirelink::isReachableGlyph(code))
            text += wirelink::glyphCharacter(code);
    }
    QString quoted = text;
    // Inside a quoted string a quote is written twice, so the glyph text needs doubling before it
    // is compiled.
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    const wirelink::CompiledString body = wirelink::compileCommandString(QLatin1Char('"') + quoted + QLatin1Char('"'));
    ASSERT_TRUE(body.ok());
    send(protocol::stringMessage(21, 1, body.bytes, 3));
    const DecodedMessage m = waitForMessage(0);
    QString decoded;
    for (const BodyToken& t : m.tokens)
        decoded += wirelink::glyphCharacter(t.byte);
    EXPECT_EQ(decoded, text);
    EXPECT_EQ(wirelink::compileCommandString(m.commandText).bytes, body.bytes);
}

// The same emulator serves the three cases, so count is a running total: 1, 2, then 4, because the
// silent case sends a second message. The final check on requests leaves out that extra mark and
// stays at 3.
TEST_F(PanelEmulatorTest, testAnswersTheConnectionRequestAsTold)
{
    const struct {
        PanelEmulator::Answer answer;
        QByteArray expected;
    } cases[] = {
        {PanelEmulator::Answer::Ready, QByteArray("R")},
        {PanelEmulator::Answer::Wrong, QByteArray("N")},
        {PanelEmulator::Answer::Silent, QByteArray()},
    };
    std::size_t count = 0;
    for (const auto& c : cases) {
        m_emulator->setAnswer(c.answer);
        Line line(m_emulator->portPath());
        ASSERT_TRUE(line.isOpen());
        line.write(protocol::connectionRequest(20, 3));
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(line.readAnswer(), c.expected);
            count += 1;
        } else {
            // An answer would be written before the next message is taken,
            // so once that one is decoded nothing may be waiting.
            line.write(protocol::synchroMark(20));
            count += 2;
        }
        // Needed even after an answer was read, since the answer alone does not show that the
        // request has been decoded and listed.
        ASSERT_TRUE(m_emulator->waitForMessages(count, kPatience));
        if (c.expected.isEmpty()) {
            EXPECT_EQ(line.pending(), QByteArray());
        }
    }
    EXPECT_EQ(m_emulator->connectionRequests(), 3);
}

TEST_F(PanelEmulatorTest, testKeepsWhatEachSlotHolds)
{
    const auto body = [](const char16_t* text) { return wirelink::compileCommandString(text).bytes; };
    send(protocol::shotMessage(20, 1, 3, body(u"\"old\""), 3));
    send(protocol::shotMessage(20, 1, 3, body(u"\"new\""), 3));
    send(protocol::shotMessage(20, 2, 3, body(u"G"), 3));
    // Base address 16 and band 1 make address 17, so the picture must be found there and not under
    // 16.
    send(protocol::pictureBandMessage(16, 1, 2, 11, QByteArray("\x08\x01\xAA"), 3));
    send(protocol::varFlagMessage(20, 4, true));
    send(protocol::varFlagMessage(20, 4, false));
    // A malformed message does not change what the panel holds.
    send(QByteArray("\xED\x14\x10\xC4", 4) + protocol::endBytes(3));
    // Waits for the seven sends, the malformed one included, so that it has had its chance to
    // disturb the slots before they are read.
    ASSERT_TRUE(m_emulator->waitForMessages(7, kPatience));

    EXPECT_EQ(m_emulator->slotContent(MessageKind::Shot, 20, 1)->commandText, QStringLiteral("\"new\""));
    EXPECT_EQ(m_emulator->slotContent(MessageKind::Shot, 20, 2)->commandText, QStringLiteral("G"));
    EXPECT_EQ(m_emulator->slotContent(MessageKind::Picture, 17, 2)->data, QByteArray("\x08\x01\xAA"));
    EXPECT_FALSE(m_emulator->slotContent(MessageKind::Picture, 16, 2));
    // flagValue is optional, and an empty optional does not equal false. This passes only if the
    // second flag message was stored.
    EXPECT_EQ(m_emulator->slotContent(MessageKind::VarFlag, 20, 4)->flagValue, false);
    EXPECT_FALSE(m_emulator->slotContent(MessageKind::Shot, 20, 3));
}

// With a byte time set, arrival times must be spaced by exactly that time, although the sender
// hands over the whole message in one write.
TEST(PanelEmulatorLineRateTest, testBytesWrittenAtOnceArriveAByteTimeApart)
{
    PanelEmulator::Options options;
    options.expectedEndChars = 2;
    options.byteTime = PanelEmulator::kPanelLineByteTime;
    PanelEmulator emulator(options);
    ASSERT_TRUE(emulator.start());
    const QByteArray message =
        protocol::stringMessage(20, 1, wirelink::compileCommandString(u"\"The line is slower than the sender\"").bytes, 2);
    {
        Line line(emulator.portPath());
        ASSERT_TRUE(line.isOpen());
        line.write(message);
    }
    ASSERT_TRUE(emulator.waitForMessages(1, kPatience));
    const DecodedMessage m = emulator.messages().front();
    EXPECT_TRUE(m.wellFormed()) << m.problem.toStdString();
    ASSERT_EQ(m.arrivalNs.size(), static_cast<std::size_t>(message.size()));
    // Written in one go, the bytes follow each other on the line without a gap.
    for (std::size_t i = 1; i < m.arrivalNs.size(); ++i)
        EXPECT_EQ(m.arrivalNs[i] - m.arrivalNs[i - 1], PanelEmulator::kPanelLineByteTime.count()) << i;
}

// The five end bytes are counted but not judged: with no expected number, any count is well
// formed. The message has no successor, so only the silence after it can close it.
TEST(PanelEmulatorQuietLineTest, testMessageClosesWhenTheLineGoesQuiet)
{
    // Without knowing EndChars the emulator closes a message when the line
    // has been quiet for a while.
    PanelEmulator emulator;
    ASSERT_TRUE(emulator.start());
    {
        Line line(emulator.portPath());
        ASSERT_TRUE(line.isOpen());
        line.write(protocol::stringMessage(20, 1, wirelink::compileCommandString(u"\"A\"").bytes, 5));
    }
    ASSERT_TRUE(emulator.waitForMessages(1, kPatience));
    const DecodedMessage m = emulator.messages().front();
    EXPECT_EQ(m.endBytes, 5);
    EXPECT_TRUE(m.wellFormed()) << m.problem.toStdString();
    emulator.stop();
    EXPECT_FALSE(emulator.running());
}

} // namespace
} // namespace panel_emulator

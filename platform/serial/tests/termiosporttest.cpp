/*
 * Drives the termios backend over pseudo-terminals: the code under test opens the slave, and the
 * test acts as the far end of the line through the master, so no serial hardware is needed. The
 * fixture owns the pair, and openConfigured() supplies a device with known settings for the cases
 * about settings, data, hang-up and ownership. An open port stays locked until its device is
 * closed or destroyed, so the lifetime of each opened result decides whether the next open
 * succeeds.
 */
#include "platform/serial/fakeport.h"
#include "platform/serial/pseudoterminal.h"
#include "platform/serial/termiosport.h"

#include "common/testsupport/tempsuitehome.h"

#include <QFile>

#include <numeric>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace lumiscroll::serial {
namespace {

using namespace std::chrono_literals;

// Exclusive unless told otherwise. A result used only as a temporary closes its device at the end
// of the statement, so such a check leaves the port free for the next open.
OpenedDevice openPort(const QString& name, Sharing sharing = Sharing::Exclusive)
{
    return termiosBackend().open(name, OpenOptions{Access::ReadWrite, sharing});
}

// Covers the bytes that a terminal in cooked mode would act on or alter, such as 0x03, 0x0A, 0x0D,
// 0x11 and 0x13.
std::vector<std::uint8_t> allByteValues()
{
    std::vector<std::uint8_t> bytes(256);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

// Both changed fields are held by the terminal itself (CSTOPB and VEOF), so reading them back
// proves that they reached it.
LineState panelLine()
{
    LineState s = freshLineState();
    s.stopBits = StopBits::Two;
    s.eofChar = 0x04;
    return s;
}

class TermiosPortTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the pair without
    // checking it again.
    void SetUp() override { ASSERT_TRUE(pty.isOpen()); }

    // The slave opened and put on the panel line.
    std::unique_ptr<SerialDevice> openConfigured()
    {
        // ASSERT needs a function that returns void, so failures are recorded with EXPECT. The
        // result is null when the open failed, and callers must check it before use.
        OpenedDevice opened = openPort(pty.slavePath());
        EXPECT_TRUE(opened.status.ok()) << opened.status.describe().toStdString();
        if (opened.device) {
            EXPECT_TRUE(opened.device->writeLineState(panelLine()).ok());
        }
        return std::move(opened.device);
    }

    // Outlives the devices that a test body holds in local variables, so the master stays open
    // until they are gone unless a test closes it.
    PseudoTerminal pty;
};

TEST(TermiosOpenTest, testOnlyTerminalDevicesOpenAndNothingIsCreatedOrChanged)
{
    const QString folder = lumiscroll::test::freshFolder();
    const QString plain = folder + QStringLiteral("/plain.txt");
    {
        // The inner block closes the file, so its content is on disk before the backend sees the
        // path.
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    const QString fifo = folder + QStringLiteral("/fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString missing = folder + QStringLiteral("/missing");

    struct Case {
        QString name;
        Fault expected;
    };
    // The first three are no character devices. /dev/null is one, so it gets as far as the device
    // number check, and "null" reaches the same node through devicePathOf. An empty name is
    // refused before a path is built; otherwise it would become "/dev/", a folder, and give
    // NotATty.
    const Case cases[] = {
        {plain, Fault::NotATty},
        {folder, Fault::NotATty},
        {fifo, Fault::NotATty}, // never opened: opening a FIFO would wait for a writer
        {QStringLiteral("/dev/null"), Fault::NotATty},
        {QStringLiteral("null"), Fault::NotATty},
        {missing, Fault::NotFound},
        {QStringLiteral("ttyNoSuchPort7"), Fault::NotFound},
        {QStringLiteral("COM1"), Fault::NotFound},
        {QString(), Fault::NotFound},
    };
    for (const Case& c : cases) {
        const OpenedDevice opened = openPort(c.name);
        EXPECT_EQ(opened.status.fault, c.expected) << c.name.toStdString();
        EXPECT_EQ(opened.device, nullptr);
        // A name a user types is refused for the same reason, unopened.
        EXPECT_EQ(termiosBackend().checkName(c.name).fault, c.expected) << c.name.toStdString();
    }
    // The old content shows that no open truncated the file, and the absent path below shows that
    // none created one.
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(TermiosPortTest, testTerminalPassesTheNameCheckByPathAndByNameUnderDev)
{
    const QString path = pty.slavePath();
    ASSERT_TRUE(path.startsWith(QStringLiteral("/dev/")));
    EXPECT_TRUE(termiosBackend().checkName(path).ok());
    // Cuts off the five characters of "/dev/", so "/dev/pts/3" becomes "pts/3", and devicePathOf
    // has to put them back.
    EXPECT_TRUE(termiosBackend().checkName(path.mid(5)).ok());
    // The check holds nothing: the port still opens exclusively.
    EXPECT_TRUE(openPort(path).status.ok());
}

TEST_F(TermiosPortTest, testExclusiveOpenHoldsAgainstEveryOtherOpen)
{
    OpenedDevice first = openPort(pty.slavePath());
    ASSERT_TRUE(first.status.ok());
    // A flock belongs to the open file, not to the process, so a second open in this same process
    // conflicts too. Where TIOCEXCL already stops the open with EBUSY, openFault gives the same
    // InUse.
    EXPECT_EQ(openPort(pty.slavePath()).status.fault, Fault::InUse);
    EXPECT_EQ(openPort(pty.slavePath(), Sharing::Shared).status.fault, Fault::InUse);
    // The object lives on, so it is close() itself, not the destructor, that must free the port.
    first.device->close();
    EXPECT_TRUE(openPort(pty.slavePath()).status.ok());
}

TEST_F(TermiosPortTest, testSharedOpensHoldOnlyAgainstExclusiveOnes)
{
    // Both results stay in scope to the end, since their shared locks are what the exclusive open
    // below has to run into. It asks with LOCK_NB, so it fails at once instead of waiting.
    OpenedDevice a = openPort(pty.slavePath(), Sharing::Shared);
    OpenedDevice b = openPort(pty.slavePath(), Sharing::Shared);
    EXPECT_TRUE(a.status.ok());
    EXPECT_TRUE(b.status.ok());
    EXPECT_EQ(openPort(pty.slavePath()).status.fault, Fault::InUse);
}

TEST_F(TermiosPortTest, testSettingsReadBackAsWritten)
{
    auto device = openConfigured();
    ASSERT_TRUE(device);
    LineState written = panelLine();
    // Fields termios lacks, kept by the device object.
    written.flags |= lineflag::kDsrFlow | lineflag::kContinueAfterXoff | lineflag::kErrorReplacement |
                     lineflag::kAbortOnError | 0x00F00000u;
    // These values differ from the ones a new device starts with (2048, 512, 0 and 0), so a field
    // that was not stored would show in the comparison.
    written.xonLimit = 7;
    written.xoffLimit = 9;
    written.errorChar = 0x3F;
    written.evtChar = 0x7E;
    ASSERT_TRUE(device->writeLineState(written).ok());
    LineState read;
    ASSERT_TRUE(device->readLineState(read).ok());
    EXPECT_EQ(read, written);

    const Timeouts timeouts{kMaxTimeout, kMaxTimeout, 50, 0, 0};
    ASSERT_TRUE(device->writeTimeouts(timeouts).ok());
    // 128 replaces the 4096 that a new device reports, and the 0 for the output queue is accepted
    // as given.
    ASSERT_TRUE(device->setQueueSizes(128, 0).ok());
    ASSERT_TRUE(device->writeEventMask(0x25).ok());
    Timeouts readTimeouts;
    DeviceProperties properties;
    std::uint32_t mask = 0;
    ASSERT_TRUE(device->readTimeouts(readTimeouts).ok());
    ASSERT_TRUE(device->readProperties(properties).ok());
    ASSERT_TRUE(device->readEventMask(mask).ok());
    EXPECT_EQ(readTimeouts, timeouts);
    EXPECT_EQ(properties.currentInputQueue, 128u);
    EXPECT_EQ(mask, 0x25u);
}

TEST_F(TermiosPortTest, testWritingBackWhatWasReadChangesNothing)
{
    // A fresh pseudo-terminal is in cooked mode: not binary, XON/XOFF on.
    OpenedDevice opened = openPort(pty.slavePath());
    ASSERT_TRUE(opened.status.ok());
    LineState before;
    ASSERT_TRUE(opened.device->readLineState(before).ok());
    EXPECT_FALSE(before.flags & lineflag::kBinary);
    // This needs a speed from the table: an unknown one reads as 0, which writeLineState refuses
    // as unsupported.
    ASSERT_TRUE(opened.device->writeLineState(before).ok());
    LineState after;
    ASSERT_TRUE(opened.device->readLineState(after).ok());
    EXPECT_EQ(after, before);
}

// Each case starts again from panelLine() and spoils one field, so the refusal can only come from
// that field. The checks run before tcsetattr and before the kept fields are stored, which is why
// the last read still finds the panel line whole.
TEST_F(TermiosPortTest, testSettingsTermiosCannotTakeAreRefused)
{
    auto device = openConfigured();
    ASSERT_TRUE(device);
    LineState s = panelLine();
    s.baudRate = 12345;
    EXPECT_EQ(device->writeLineState(s).fault, Fault::Unsupported);
    s = panelLine();
    s.dataBits = 9;
    EXPECT_EQ(device->writeLineState(s).fault, Fault::Unsupported);
    s = panelLine();
    s.stopBits = StopBits::OneAndHalf;
    EXPECT_EQ(device->writeLineState(s).fault, Fault::Unsupported);
    LineState read;
    ASSERT_TRUE(device->readLineState(read).ok());
    EXPECT_EQ(read, panelLine());
}

TEST_F(TermiosPortTest, testEveryByteValuePassesUnchangedBothWays)
{
    auto device = openConfigured();
    ASSERT_TRUE(device);
    const std::vector<std::uint8_t> bytes = allByteValues();
    ASSERT_TRUE(device->write(bytes, 1000ms).ok());
    // A pseudo-terminal keeps no output queue: nothing is left to go out.
    EXPECT_TRUE(device->waitUntilSent(1000ms).ok());
    const QByteArray far = pty.readFromMaster(256, 2000ms);
    // Output processing would show in the size: a carriage return added before 0x0A would make it
    // 257.
    ASSERT_EQ(far.size(), 256);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const std::uint8_t*>(far.constData())));

    ASSERT_TRUE(pty.writeToMaster(QByteArray(reinterpret_cast<const char*>(bytes.data()), 256)));
    std::vector<std::uint8_t> got;
    // One read returns whatever has arrived, which may be less than everything sent, so the pieces
    // are collected. The cap on reads ends the loop even if data trickles in.
    for (int reads = 0; got.size() < 256 && reads < 1000; ++reads) {
        std::uint8_t buffer[300];
        const ReadResult r = device->read(buffer, 1000ms);
        ASSERT_TRUE(r.status.ok());
        // A good status with no bytes means the wait ran out; the comparison below then reports
        // what is missing.
        if (r.count == 0)
            break;
        got.insert(got.end(), buffer, buffer + r.count);
    }
    EXPECT_EQ(got, bytes);
}

TEST_F(TermiosPortTest, testReadWithNothingThereIsAShortResult)
{
    auto device = openConfigured();
    ASSERT_TRUE(device);
    std::uint8_t buffer[8];
    // read() turns the time-out of its wait into an empty success, whereas write() reports it as
    // TimedOut.
    const ReadResult r = device->read(buffer, 5ms);
    EXPECT_TRUE(r.status.ok());
    EXPECT_EQ(r.count, 0u);
}

TEST_F(TermiosPortTest, testHungUpDeviceFailsAsVanishedWithoutWaiting)
{
    auto device = openConfigured();
    ASSERT_TRUE(device);
    // Closing the master hangs up the slave. The bounds of 60 seconds below are far longer than
    // the test should take, so a call that waited would stand out.
    pty.closeMaster();
    const std::uint8_t byte = 0x55;
    std::uint8_t buffer[8];
    LineState state;
    EXPECT_EQ(device->write({&byte, 1}, 60000ms).fault, Fault::Vanished);
    // After a hang-up the system may return 0 bytes, just as for an idle line; hungUp() tells the
    // two apart by polling for POLLHUP or POLLERR.
    EXPECT_EQ(device->read(buffer, 60000ms).status.fault, Fault::Vanished);
    EXPECT_EQ(device->readLineState(state).fault, Fault::Vanished);
    EXPECT_EQ(device->discardInput().fault, Fault::Vanished);
    EXPECT_EQ(device->waitUntilSent(60000ms).fault, Fault::Vanished);
}

TEST_F(TermiosPortTest, testWriteGivesUpWhenTheLineStandsStill)
{
    auto device = openConfigured();
    ASSERT_TRUE(device);
    // Nobody reads the master, so the queue fills and stays full.
    const std::vector<std::uint8_t> lots(1 << 20, 0x41);
    // The megabyte is far more than the terminal buffers, so write() gets part of it out and then
    // meets EAGAIN. The 20 ms limit each wait for room, not the whole call.
    EXPECT_EQ(device->write(lots, 20ms).fault, Fault::TimedOut);
}

TEST_F(TermiosPortTest, testCloseHappensOnceAndLaterCallsFail)
{
    auto device = openConfigured();
    ASSERT_TRUE(device);
    device->close();
    // The first close set the descriptor to -1, so this one returns without touching the system.
    device->close();
    LineState state;
    const std::uint8_t byte = 0;
    EXPECT_EQ(device->readLineState(state).fault, Fault::Closed);
    EXPECT_EQ(device->write({&byte, 1}, 10ms).fault, Fault::Closed);
    EXPECT_EQ(device->waitUntilSent(10ms).fault, Fault::Closed);
    EXPECT_EQ(device->releaseDescriptor(), -1);
    // A descriptor opened now may get the old number; the closed device must
    // leave it alone.
    const int other = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    device->close();
    device.reset();
    // F_GETFD fails on a closed descriptor, so any other result proves that this one is still
    // open.
    EXPECT_NE(::fcntl(other, F_GETFD), -1);
    ::close(other);
}

TEST_F(TermiosPortTest, testReleasedDescriptorBlocksAndHoldsThePortUntilTheOwnerClosesIt)
{
    auto device = openConfigured();
    ASSERT_TRUE(device);
    const int fd = device->releaseDescriptor();
    ASSERT_GE(fd, 0);
    // The device gave its descriptor away, so its destructor finds -1 and closes nothing.
    device.reset();
    EXPECT_FALSE(::fcntl(fd, F_GETFL) & O_NONBLOCK);
    // The lock stays with the open file when the descriptor changes hands, so the port is still
    // taken although no device object is left.
    EXPECT_EQ(openPort(pty.slavePath()).status.fault, Fault::InUse);
    ASSERT_EQ(::write(fd, "R", 1), 1);
    EXPECT_EQ(pty.readFromMaster(1, 1000ms), QByteArray("R"));
    ::close(fd);
    // Closing the descriptor gives up the lock, without any call to the backend.
    EXPECT_TRUE(openPort(pty.slavePath()).status.ok());
}

} // namespace
} // namespace lumiscroll::serial

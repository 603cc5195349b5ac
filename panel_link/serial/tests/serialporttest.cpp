/*
 * Tests openPanelPort, checkPortName and the SerialPort object they lead to, first on the fake
 * backend and then on the termios backend with a pseudo-terminal. Opening yields a code and a port
 * together, and the two are independent: a failed configuration still returns an open port, which
 * its owner closes. The fake half counts opens, closes and releases to pin down ownership. The
 * pseudo-terminal half checks what a fake cannot show, such as bytes passing unchanged, stale
 * input, a vanished far end and a line that stops accepting data.
 */
#include "panel_link/serial/portlist.h"
#include "panel_link/serial/portresult.h"
#include "panel_link/serial/serialport.h"
#include "portfixture.h"

#include "common/testsupport/tempsuitehome.h"
#include "platform/serial/pseudoterminal.h"
#include "platform/serial/termiosport.h"

#include <QFile>

#include <numeric>

namespace wirelink {
namespace {

using namespace std::chrono_literals;
using namespace lumiscroll::serial;

// Peeking leaves the record in place, so a test can read the status and the detail in separate
// calls.
ProgressSnapshot progress() { return progressState().peek(); }

class SerialPortFakeTest : public test::FakePortTest {
protected:
    FakePort& port = backend.port(QStringLiteral("ttyUSB0"));
};

TEST_F(SerialPortFakeTest, testOpenFailuresHaveTheirCodesAndAreRecorded)
{
    struct Case {
        Fault fault;
        std::int32_t code;
    };
    // The faults fall into three groups: no such port gives 18, a port that cannot be had gives
    // 19, and the remaining faults give 17.
    const Case cases[] = {
        {Fault::NotFound, 18}, {Fault::NotATty, 18}, {Fault::InUse, 19},    {Fault::AccessDenied, 19},
        {Fault::System, 17},   {Fault::Vanished, 17}, {Fault::Unsupported, 17},
    };
    for (const Case& c : cases) {
        port.openFault = c.fault;
        // Several neighbouring cases share a code, so without this reset a code left by the case
        // before could pass for a newly recorded one.
        progressState().reset();
        const OpenedPort opened = openPanelPort(QStringLiteral("ttyUSB0"), Access::Write);
        EXPECT_EQ(opened.code, c.code);
        EXPECT_FALSE(opened.port.isOpen());
        EXPECT_EQ(progress().status, c.code);
        EXPECT_EQ(progress().detail1, QStringLiteral("ttyUSB0"));
    }
    // No fault is arranged here: the name is simply unknown to the backend, which gives the same
    // 18 as Fault::NotFound.
    EXPECT_EQ(openPanelPort(QStringLiteral("ttyUSB9"), Access::Write).code, 18);
    // A port that does not open costs no settling time.
    EXPECT_EQ(clock.nowMs(), 0);
}

TEST_F(SerialPortFakeTest, testTypedNameIsCheckedByTheBackendInForceWithoutOpening)
{
    EXPECT_TRUE(checkPortName(QStringLiteral("ttyUSB0")).ok());
    EXPECT_EQ(checkPortName(QStringLiteral("ttyUSB9")).fault, Fault::NotFound);
    port.openFault = Fault::NotATty;
    EXPECT_EQ(checkPortName(QStringLiteral("ttyUSB0")).fault, Fault::NotATty);
    // A port busy now is still a port.
    port.openFault = Fault::InUse;
    EXPECT_TRUE(checkPortName(QStringLiteral("ttyUSB0")).ok());
    // The faults above were seen without opening the port, so checking a typed name does not
    // disturb a port that someone else is using.
    EXPECT_EQ(port.opens, 0);
}

TEST_F(SerialPortFakeTest, testOpenSettlesThenConfiguresForExclusiveUse)
{
    const OpenedPort opened = openPanelPort(QStringLiteral("ttyUSB0"), Access::Write);
    EXPECT_EQ(opened.code, 0);
    EXPECT_TRUE(opened.port.isOpen());
    // The 800 ms are spent between opening and configuring; a successful open takes exactly this
    // long on the clock.
    EXPECT_EQ(clock.nowMs(), 800);
    EXPECT_EQ(port.lastOptions.access, Access::Write);
    EXPECT_EQ(port.lastOptions.sharing, Sharing::Exclusive);
    EXPECT_EQ(port.line.stopBits, StopBits::Two);
    EXPECT_EQ(progress().status, 0);
}

TEST_F(SerialPortFakeTest, testConfigureFailureIsRecordedAndLeavesThePortToItsOwner)
{
    // Gives a fault that appears only in the read-back, after the port has been opened and written
    // to.
    port.alterLineState = [](LineState& s) { s.baudRate = 19200; };
    {
        const OpenedPort opened = openPanelPort(QStringLiteral("ttyUSB0"), Access::ReadWrite);
        EXPECT_EQ(opened.code, 448);
        EXPECT_TRUE(opened.port.isOpen());
        EXPECT_EQ(progress().status, 448);
        EXPECT_EQ(progress().detail1, QStringLiteral("ttyUSB0"));
        EXPECT_EQ(port.closes, 0);
    }
    // The block above ends the life of the OpenedPort, and its destructor makes the single close.
    // openPanelPort itself did not close the port when configuration failed.
    EXPECT_EQ(port.closes, 1);
}

TEST_F(SerialPortFakeTest, testPortClosesExactlyOnceWhateverHappensToIt)
{
    {
        // closes is a running total over the blocks of this test: 1 after the repeated close, 2
        // after the assignment, and still 2 after the release.
        OpenedPort opened = openPanelPort(QStringLiteral("ttyUSB0"), Access::Write);
        opened.port.close();
        opened.port.close();
    }
    EXPECT_EQ(port.closes, 1);
    {
        OpenedPort a = openPanelPort(QStringLiteral("ttyUSB0"), Access::Write);
        SerialPort moved = std::move(a.port);
        // The source of a move must count as closed. Otherwise both objects would close the same
        // port, and the total would exceed 2 at the end of the block.
        EXPECT_FALSE(a.port.isOpen());
        moved = SerialPort(); // assigning over an open port closes it
        EXPECT_EQ(port.closes, 2);
    }
    EXPECT_EQ(port.closes, 2);
    {
        OpenedPort released = openPanelPort(QStringLiteral("ttyUSB0"), Access::Write);
        EXPECT_GE(released.port.releaseDescriptor(), 0);
        EXPECT_FALSE(released.port.isOpen());
        // The first release gave the descriptor away, so a second one has nothing to give and
        // returns -1. The destructor then leaves the port alone too.
        EXPECT_EQ(released.port.releaseDescriptor(), -1);
    }
    EXPECT_EQ(port.closes, 2);
    EXPECT_EQ(port.releases, 1);
    EXPECT_EQ(port.holders, 0);
}

TEST_F(SerialPortFakeTest, testDataCallsOfAVanishedOrClosedPortFailWithTheLineCode)
{
    OpenedPort opened = openPanelPort(QStringLiteral("ttyUSB0"), Access::ReadWrite);
    ASSERT_EQ(opened.code, 0);
    EXPECT_EQ(opened.port.writeByte(0x82), 0);
    port.incoming = {'R', 'x'};
    std::uint8_t buffer[8];
    const SerialPort::ReadOutcome answer = opened.port.read(buffer, 50ms);
    EXPECT_EQ(answer.code, 0);
    // The buffer has room for eight bytes, but the read returns with the two that were waiting.
    EXPECT_EQ(answer.count, 2u);
    EXPECT_EQ(buffer[0], 'R');
    EXPECT_EQ(opened.port.lastFault().fault, Fault::None);

    port.vanished = true;
    // The code is the same for the vanished and the closed port; only lastFault() tells them
    // apart, with Vanished here and Closed after close().
    EXPECT_EQ(opened.port.writeByte(0x00), PortResult::kLineFailed);
    EXPECT_EQ(opened.port.read(buffer, 50ms).code, PortResult::kLineFailed);
    EXPECT_EQ(opened.port.discardInput(), PortResult::kLineFailed);
    EXPECT_EQ(opened.port.lastFault().fault, Fault::Vanished);

    opened.port.close();
    EXPECT_EQ(opened.port.writeByte(0x00), PortResult::kLineFailed);
    EXPECT_EQ(opened.port.lastFault().fault, Fault::Closed);
    // Only the byte sent while the line worked arrived; the two failed writes of 0x00 left nothing
    // behind.
    EXPECT_EQ(port.written, std::vector<std::uint8_t>{0x82});
}

// The real termios backend on a pseudo-terminal; only the waits run on a
// manual clock.
class SerialPortPtyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the bodies can count on an
        // open pseudo-terminal.
        ASSERT_TRUE(pty.isOpen());
        progressState().reset();
    }

    OpenedPort open(Access access = Access::ReadWrite) { return openPanelPort(pty.slavePath(), access); }

    lumiscroll::ManualClock clock;
    // Takes a reference to the clock, so it has to be declared after it.
    ScopedPortEnvironment environment{termiosBackend(), clock};
    PseudoTerminal pty;
};

TEST_F(SerialPortPtyTest, testEveryByteValueReachesTheFarSideUnchanged)
{
    OpenedPort opened = open(Access::Write);
    ASSERT_EQ(opened.code, 0);
    QByteArray sent;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    // The range includes the bytes a terminal may treat specially, such as newline, 0x11 and 0x13.
    for (int value = 0; value < 256; ++value) {
        ASSERT_EQ(opened.port.writeByte(static_cast<std::uint8_t>(value)), 0);
        sent.append(static_cast<char>(value));
    }
    EXPECT_EQ(pty.readFromMaster(256, 2000ms), sent);
}

TEST_F(SerialPortPtyTest, testAnswerIsReadAfterStaleInputIsDiscarded)
{
    OpenedPort opened = open();
    ASSERT_EQ(opened.code, 0);
    std::uint8_t buffer[255];
    ASSERT_TRUE(pty.writeToMaster("stale"));
    // Once its first byte can be read, the rest of the write has arrived too.
    ASSERT_EQ(opened.port.read({buffer, 1}, 2000ms).count, 1u);
    EXPECT_EQ(opened.port.discardInput(), 0);
    ASSERT_TRUE(pty.writeToMaster(QByteArray("R\x11\x13\r\n", 5)));
    QByteArray answer;
    // A read may return part of the answer, so the pieces are collected until five bytes are
    // there. The assertion that the count is above zero keeps the loop from running forever when
    // nothing comes.
    while (answer.size() < 5) {
        const SerialPort::ReadOutcome r = opened.port.read(buffer, 2000ms);
        ASSERT_EQ(r.code, 0);
        ASSERT_GT(r.count, 0u);
        answer.append(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(r.count));
    }
    EXPECT_EQ(answer, QByteArray("R\x11\x13\r\n", 5));
}

TEST_F(SerialPortPtyTest, testClosedMasterIsAVanishedDeviceAndNothingWaits)
{
    OpenedPort opened = open();
    ASSERT_EQ(opened.code, 0);
    pty.closeMaster();
    std::uint8_t buffer[16];
    EXPECT_EQ(opened.port.writeByte(0x41), PortResult::kLineFailed);
    EXPECT_EQ(opened.port.lastFault().fault, Fault::Vanished);
    // The timeout is ten minutes, so the read has to end because the device is gone and not
    // because its time is up.
    EXPECT_EQ(opened.port.read(buffer, 600000ms).code, PortResult::kLineFailed);
    EXPECT_EQ(opened.port.lastFault().fault, Fault::Vanished);
    // The pseudo-terminal's node is gone with its master: no such port.
    EXPECT_EQ(openPanelPort(pty.slavePath(), Access::Write).code, 18);
}

TEST_F(SerialPortPtyTest, testPortHeldByAnotherOpenGivesItsCode)
{
    OpenedPort holder = open();
    ASSERT_EQ(holder.code, 0);
    // The refused open must not harm the first holder. Once that one closes, the same call
    // succeeds.
    EXPECT_EQ(open().code, 19);
    EXPECT_EQ(progress().status, 19);
    EXPECT_EQ(progress().detail1, pty.slavePath());
    holder.port.close();
    EXPECT_EQ(open().code, 0);
}

TEST_F(SerialPortPtyTest, testNamesOfNoTerminalOrOfNothingGiveNoSuchPort)
{
    const QString folder = lumiscroll::test::freshFolder();
    const QString plain = folder + QStringLiteral("/ttyUSB0");
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("data");
    }
    // The names cover a regular file, a directory, a character device that is no terminal, and
    // names that do not exist, in bare and full form.
    for (const QString& name : {plain, folder, QStringLiteral("/dev/null"), folder + QStringLiteral("/missing"),
                                QStringLiteral("ttyNoSuchDevice9"), QStringLiteral("/dev/serial/by-id/none")}) {
        EXPECT_EQ(openPanelPort(name, Access::Write).code, 18) << name.toStdString();
    }
    // Still the four bytes of "data": trying the file as a port neither truncated nor wrote to it.
    // The next line shows that a missing name is not created either.
    EXPECT_EQ(QFile(plain).size(), 4);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/missing")));
}

TEST_F(SerialPortPtyTest, testWriteToALineThatStandsStillEndsWithTheLineCode)
{
    OpenedPort opened = open(Access::Write);
    ASSERT_EQ(opened.code, 0);
    opened.port.setWriteBound(20ms);
    // 1048576 bytes, more than the pseudo-terminal buffers while nobody reads the master. The
    // write therefore gets stuck, and the 20 ms bound has to end it.
    const std::vector<std::uint8_t> lots(1 << 20, 0x41);
    EXPECT_EQ(opened.port.write(lots), PortResult::kLineFailed);
    EXPECT_EQ(opened.port.lastFault().fault, Fault::TimedOut);
}

} // namespace
} // namespace wirelink

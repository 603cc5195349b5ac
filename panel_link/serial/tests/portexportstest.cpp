/*
 * Drives the exported calls CheckPort, GetCommDeviceList and OpenPort, mostly on the fake backend
 * and manual clock that the fixture installs, and once on the termios backend with a
 * pseudo-terminal. Results are seen from three sides: the returned code and output arguments, the
 * progress record read through poll(), and the counters kept by the fake port. The manual clock
 * turns waiting time into a number that can be compared, so the tests tell a port that was held
 * from one that never opened. CheckPort and GetCommDeviceList close what they open, while OpenPort
 * gives the descriptor to the caller.
 */
#include "portfixture.h"
#include "wirelink/wirelink.h"

#include "common/exportframe.h"
#include "platform/serial/pseudoterminal.h"
#include "platform/serial/termiosport.h"

#include <unistd.h>

namespace wirelink {
namespace {

using namespace std::chrono_literals;
using namespace lumiscroll::serial;

// What a caller polling the progress record sees (and clears).
ProgressSnapshot poll() { return progressState().takeSnapshot(); }

// The helpers fill in the arguments that these tests do not vary and drop errorCode and errorText.
// The empty braces at the end pass no error callback.
class PortExportsTest : public test::FakePortTest {
protected:
    int32_t checkPort(const QString& name, bool reportErrors, int32_t shareMode = 0)
    {
        int32_t errorCode = 0;
        QString errorText;
        return CheckPort(name, QString(), 0, shareMode, nullptr, kPortAttributesNormal, reportErrors, errorCode,
                         errorText, {});
    }
    int32_t openPort(int32_t& handle, const QString& name, int32_t access)
    {
        int32_t errorCode = 0;
        QString errorText;
        return OpenPort(handle, name, QString(), 0, access, 0, nullptr, kPortAttributesNormal, errorCode, errorText,
                        {});
    }
    // The array parameter is a pointer to the caller's three strings, so the results are written
    // straight into the test's array.
    int32_t deviceList(const QString& list1, const QString& list2, char separator, QString out[3])
    {
        int32_t errorCode = 0;
        QString errorText;
        return GetCommDeviceList(list1, list2, QString(), 0, separator, out[0], out[1], out[2], 0, errorCode,
                                 errorText, {});
    }
};

TEST_F(PortExportsTest, testCheckReportsTheExpectedSettingAndHoldsThePort)
{
    FakePort& port = backend.port(QStringLiteral("ttyS1"));
    // The port refuses the panel speed, which makes the check end with a difference instead of a
    // failed open.
    port.alterLineState = [](LineState& s) { s.baudRate = 19200; };
    EXPECT_EQ(checkPort(QStringLiteral("ttyS1"), false), 21);
    // With reportErrors false the code is only returned and the progress record stays at 0. The
    // same check with true then records it.
    EXPECT_EQ(poll().status, 0);
    EXPECT_EQ(checkPort(QStringLiteral("ttyS1"), true), 21);
    const ProgressSnapshot seen = poll();
    EXPECT_EQ(seen.status, 21);
    EXPECT_EQ(seen.detail1, QStringLiteral("ttyS1"));
    // The second detail carries the setting that was expected, 9600, not the 19200 found on the
    // port.
    EXPECT_EQ(seen.detail2, QStringLiteral("9600"));
    // Held 1000 ms each time, also after a difference, and closed.
    EXPECT_EQ(clock.nowMs(), 2000);
    EXPECT_EQ(port.closes, 2);
    EXPECT_EQ(port.holders, 0);
    EXPECT_EQ(port.lastOptions.access, Access::ReadWrite);
}

TEST_F(PortExportsTest, testCheckOfAPortThatDoesNotOpenReturnsAtOnce)
{
    // Two ways of not opening: ttyS9 was never set up on the backend and gives 18, while ttyS2
    // exists but is in use and gives 19.
    backend.port(QStringLiteral("ttyS2")).openFault = Fault::InUse;
    EXPECT_EQ(checkPort(QStringLiteral("ttyS9"), false), 18);
    EXPECT_EQ(checkPort(QStringLiteral("ttyS2"), false), 19);
    EXPECT_EQ(poll().status, 0);
    EXPECT_EQ(checkPort(QStringLiteral("ttyS2"), true), 19);
    const ProgressSnapshot seen = poll();
    EXPECT_EQ(seen.status, 19);
    EXPECT_EQ(seen.detail1, QStringLiteral("ttyS2"));
    EXPECT_TRUE(seen.detail2.isEmpty());
    // Three failed checks leave the clock at 0, so the holding time applies only once a port has
    // opened.
    EXPECT_EQ(clock.nowMs(), 0);
}

TEST_F(PortExportsTest, testShareModeZeroIsExclusiveAnyOtherShares)
{
    FakePort& port = backend.port(QStringLiteral("ttyS0"));
    EXPECT_EQ(checkPort(QStringLiteral("ttyS0"), false, 0), 0);
    // lastOptions keeps only the latest open, so it is compared after each check and not once at
    // the end.
    EXPECT_EQ(port.lastOptions.sharing, Sharing::Exclusive);
    EXPECT_EQ(checkPort(QStringLiteral("ttyS0"), false, 3), 0);
    EXPECT_EQ(port.lastOptions.sharing, Sharing::Shared);
}

TEST_F(PortExportsTest, testDeviceListKeepsThePortsThatPassInTheirForm)
{
    backend.port(QStringLiteral("ttyUSB0"));
    backend.port(QStringLiteral("ttyS3")).alterLineState = [](LineState& s) { s.stopBits = StopBits::One; };
    // Filled beforehand to show that the outputs are replaced, including the third one, for which
    // the call gets an empty list.
    QString out[3] = {QStringLiteral("stale"), QStringLiteral("stale"), QStringLiteral("stale")};
    // The call returns 0 although names are dropped: ttyS0 does not exist and ttyS3 reads back one
    // stop bit. Failing ports show only as missing names, and the progress record stays at 0.
    EXPECT_EQ(deviceList(QStringLiteral("ttyS0 ttyUSB0 "), QStringLiteral("ttyS3 ttyUSB0"), ' ', out), 0);
    EXPECT_EQ(out[0], QStringLiteral("ttyUSB0 "));
    // A failing check drops its name; a last name without separator counts.
    EXPECT_EQ(out[1], QStringLiteral("ttyUSB0 "));
    EXPECT_TRUE(out[2].isEmpty());
    // Only the ports that opened were held: ttyS3 once, ttyUSB0 twice.
    EXPECT_EQ(clock.nowMs(), 3000);
    EXPECT_EQ(poll().status, 0);
}

TEST_F(PortExportsTest, testDeviceListSeparatorIsAWindows1250Character)
{
    backend.port(QStringLiteral("ttyACM0"));
    backend.port(QStringLiteral("ttyACM1"));
    QString out[3];
    // 0xA7 is the section sign in Windows-1250.
    EXPECT_EQ(deviceList(QString::fromUtf8("ttyACM0\u00A7\u00A7ttyACM1\u00A7"), {}, '\xA7', out), 0);
    EXPECT_EQ(out[0], QString::fromUtf8("ttyACM0\u00A7ttyACM1\u00A7"));
}

TEST_F(PortExportsTest, testOpenPortHandsTheOpenPortToTheCaller)
{
    FakePort& port = backend.port(QStringLiteral("ttyUSB1"));
    struct Case {
        int32_t desiredAccess;
        Access access;
    };
    // Reading and writing together give ReadWrite, as does kPortAccessAll; a request with no
    // access bits at all falls back to Read.
    const Case cases[] = {
        {kPortAccessRead | kPortAccessWrite, Access::ReadWrite},
        {kPortAccessWrite, Access::Write},
        {kPortAccessRead, Access::Read},
        {kPortAccessAll, Access::ReadWrite},
        {0, Access::Read},
    };
    for (const Case& c : cases) {
        int32_t handle = kNoPortHandle;
        EXPECT_EQ(openPort(handle, QStringLiteral("ttyUSB1"), c.desiredAccess), 0);
        EXPECT_NE(handle, kNoPortHandle);
        EXPECT_EQ(port.lastOptions.access, c.access);
        EXPECT_EQ(port.lastOptions.sharing, Sharing::Exclusive);
    }
    // Five opens lead to five releases and no close: the descriptor leaves the port layer, and
    // closing it is up to the caller.
    EXPECT_EQ(port.closes, 0);
    EXPECT_EQ(port.releases, 5);
}

TEST_F(PortExportsTest, testOpenPortAfterAFailedStepStillHandsThePortOver)
{
    FakePort& port = backend.port(QStringLiteral("ttyUSB1"));
    // The port opens, but the first attempt to set the queue sizes fails, so the call has both an
    // error code and a usable port to give back.
    port.failures.push_back({DeviceStep::SetQueueSizes, 1, Fault::Unsupported});
    int32_t handle = 12345;
    EXPECT_EQ(openPort(handle, QStringLiteral("ttyUSB1"), kPortAccessWrite), 38);
    EXPECT_NE(handle, kNoPortHandle);
    // One release shows that the descriptor was handed over in spite of code 38. A caller must
    // therefore look at the handle, not only at the code, to know whether it has something to
    // close.
    EXPECT_EQ(port.releases, 1);
    const ProgressSnapshot seen = poll();
    EXPECT_EQ(seen.status, 38);
    EXPECT_EQ(seen.detail1, QStringLiteral("ttyUSB1"));

    // Set again to a value that is not kNoPortHandle, so the expectation below proves that a
    // failed open overwrites the caller's handle.
    handle = 12345;
    EXPECT_EQ(openPort(handle, QStringLiteral("ttyUSB7"), kPortAccessWrite), 18);
    EXPECT_EQ(handle, kNoPortHandle);
}

// A backend whose every open raises, as a run-time failure inside would.
class RaisingBackend final : public SerialBackend {
public:
    OpenedDevice open(const QString&, const OpenOptions&) override
    {
        throw lumiscroll::SuiteError(QStringLiteral("no ports today"));
    }
    Status checkName(const QString&) override { return {}; }
};

TEST(PortExportsFrameTest, testExceptionsAreReportedAndGiveFour)
{
    RaisingBackend backend;
    lumiscroll::ManualClock clock;
    // Declared after the backend and the clock it refers to, so it is destroyed before them.
    ScopedPortEnvironment environment(backend, clock);
    QStringList reports;
    const ErrorProc onError = [&](const QString& text) { reports.append(text); };
    // The handle starts at 7 so that the test can see OpenPort put kNoPortHandle there even when
    // the open raises.
    int32_t errorCode = 0, handle = 7;
    QString errorText, a, b, c;
    EXPECT_EQ(CheckPort(QStringLiteral("ttyS0"), {}, 0, 0, nullptr, 0x80, true, errorCode, errorText, onError), 4);
    EXPECT_EQ(GetCommDeviceList(QStringLiteral("ttyS0 "), {}, {}, 0, ' ', a, b, c, 0, errorCode, errorText, onError),
              4);
    EXPECT_EQ(OpenPort(handle, QStringLiteral("ttyS0"), {}, 0, kPortAccessWrite, 0, nullptr, 0x80, errorCode,
                       errorText, onError),
              4);
    EXPECT_EQ(handle, kNoPortHandle);
    // The exception ends inside each export: the caller gets code 4 and one message naming the
    // function that was called. The texts are compared whole, leading space included, and in call
    // order.
    EXPECT_EQ(reports, (QStringList{QStringLiteral(" Exception: no ports today occured in Wirelink.dll (CheckPort)"),
                                    QStringLiteral(" Exception: no ports today occured in Wirelink.dll (GetCommDeviceList)"),
                                    QStringLiteral(" Exception: no ports today occured in Wirelink.dll (OpenPort)")}));
}

TEST(PortExportsPtyTest, testOpenPortGivesARawDescriptorOfThePseudoTerminal)
{
    lumiscroll::ManualClock clock;
    // Real device, manual clock: the waits of the port layer take no real time.
    ScopedPortEnvironment environment(termiosBackend(), clock);
    PseudoTerminal pty;
    ASSERT_TRUE(pty.isOpen());
    int32_t handle = kNoPortHandle, errorCode = 0;
    QString errorText;
    ASSERT_EQ(OpenPort(handle, pty.slavePath(), {}, 0, kPortAccessRead | kPortAccessWrite, 0, nullptr, 0x80,
                       errorCode, errorText, {}),
              0);
    ASSERT_GE(handle, 0);
    // A terminal with output translation would turn the newline into "\r\n", and 0x13 is the XOFF
    // control character. Getting exactly these two bytes at the master shows that the line passes
    // data raw.
    ASSERT_EQ(::write(handle, "\n\x13", 2), 2);
    EXPECT_EQ(pty.readFromMaster(2, 2000ms), QByteArray("\n\x13"));
    // The caller holds the port until it closes the descriptor.
    int32_t other = kNoPortHandle;
    EXPECT_EQ(CheckPort(pty.slavePath(), {}, 0, 0, nullptr, 0x80, false, errorCode, errorText, {}), 19);
    EXPECT_EQ(OpenPort(other, pty.slavePath(), {}, 0, kPortAccessWrite, 0, nullptr, 0x80, errorCode, errorText, {}),
              19);
    ::close(handle);
    // The same check that gave 19 while the descriptor was open succeeds once it is closed, so the
    // earlier refusal came from that descriptor alone.
    EXPECT_EQ(CheckPort(pty.slavePath(), {}, 0, 0, nullptr, 0x80, false, errorCode, errorText, {}), 0);
}

} // namespace
} // namespace wirelink

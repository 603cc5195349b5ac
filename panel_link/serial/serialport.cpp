/*
 * Opens ports through the environment's backend and turns device results into PortResult codes.
 * SerialPort owns its device, and a null device is what marks it closed. openPanelPort and
 * checkSerialPort both build on openSerialPort: the first lets the line settle and then configures
 * it, the second tries the settings, holds the port and closes it. Failures of these two go to the
 * shared progress state, for the check only when asked.
 */
#include "panel_link/serial/serialport.h"

#include "panel_link/progressstate.h"
#include "panel_link/serial/portresult.h"

#include <QLoggingCategory>

namespace wirelink {
namespace {

namespace serial = lumiscroll::serial;

// Quiet unless QT_LOGGING_RULES asks: probing candidate ports fails often.
Q_LOGGING_CATEGORY(lcPort, "lumiscroll.wirelink.port", QtWarningMsg)

// The line settles after an open before it is configured.
constexpr std::int64_t kSettleAfterOpenMs = 800;
// A check holds its port this long, whatever it found.
constexpr std::int64_t kCheckHoldMs = 1000;

void waitOn(lumiscroll::Clock& clock, std::int64_t ms) { clock.sleepUntilMs(clock.nowMs() + ms); }

} // namespace

// Takes ownership of the device; with a null one the port counts as not open.
SerialPort::SerialPort(QString name, std::unique_ptr<serial::SerialDevice> device)
    : m_name(std::move(name)), m_device(std::move(device))
{
}

// The results of the read, write, discard and wait calls pass through here, so whatever the cause,
// the caller sees 40 and finds the detail in lastFault(). A later success does not clear that
// fault.
std::int32_t SerialPort::outcome(const serial::Status& status)
{
    if (status.ok())
        return PortResult::kOk;
    m_lastFault = status;
    qCInfo(lcPort) << "port" << m_name << status.describe();
    return PortResult::kLineFailed;
}

std::int32_t SerialPort::writeByte(std::uint8_t byte) { return write(std::span<const std::uint8_t>(&byte, 1)); }

std::int32_t SerialPort::write(std::span<const std::uint8_t> bytes)
{
    // A closed port is a recorded fault like any other, so the call fails with 40 instead of
    // reaching through a null pointer.
    if (!m_device)
        return outcome(serial::Status::failure(serial::Fault::Closed));
    return outcome(m_device->write(bytes, m_writeBound));
}

SerialPort::ReadOutcome SerialPort::read(std::span<std::uint8_t> buffer, std::chrono::milliseconds firstByteWait)
{
    if (!m_device)
        return {outcome(serial::Status::failure(serial::Fault::Closed)), 0};
    const serial::ReadResult r = m_device->read(buffer, firstByteWait);
    // The count is passed on even when the read failed.
    return {outcome(r.status), r.count};
}

std::int32_t SerialPort::discardInput()
{
    if (!m_device)
        return outcome(serial::Status::failure(serial::Fault::Closed));
    return outcome(m_device->discardInput());
}

std::int32_t SerialPort::waitUntilSent()
{
    if (!m_device)
        return outcome(serial::Status::failure(serial::Fault::Closed));
    return outcome(m_device->waitUntilSent(m_writeBound));
}

int SerialPort::releaseDescriptor()
{
    if (!m_device)
        return -1;
    // The descriptor has to be taken out before the device object is destroyed. From then on
    // isOpen() is false and close() has nothing left to do.
    const int fd = m_device->releaseDescriptor();
    m_device.reset();
    return fd;
}

void SerialPort::close()
{
    // The device closes itself once, however often this runs.
    if (m_device)
        m_device->close();
    m_device.reset();
}

serial::Sharing sharingOfShareMode(std::int32_t shareMode)
{
    return shareMode == 0 ? serial::Sharing::Exclusive : serial::Sharing::Shared;
}

std::int32_t openFailureCode(const serial::Status& status)
{
    switch (status.fault) {
    case serial::Fault::NotFound:
    case serial::Fault::NotATty:
        return PortResult::kNoSuchPort;
    case serial::Fault::InUse:
    case serial::Fault::AccessDenied:
        return PortResult::kAccessDenied;
    default:
        return PortResult::kCannotOpen;
    }
}

OpenedPort openSerialPort(const QString& name, const serial::OpenOptions& options, const PortEnvironment& environment)
{
    qCDebug(lcPort) << "opening" << name;
    serial::OpenedDevice opened = environment.backend.open(name, options);
    if (!opened.status.ok()) {
        qCDebug(lcPort) << "cannot open" << name << opened.status.describe();
        // The empty SerialPort tells callers that there is nothing to close or hand on.
        return {SerialPort(), openFailureCode(opened.status)};
    }
    return {SerialPort(name, std::move(opened.device)), PortResult::kOk};
}

OpenedPort openPanelPort(const QString& name, serial::Access access, const PortEnvironment& environment)
{
    return openPanelPort(name, serial::OpenOptions{access, serial::Sharing::Exclusive}, environment);
}

OpenedPort openPanelPort(const QString& name, const serial::OpenOptions& options, const PortEnvironment& environment)
{
    OpenedPort opened = openSerialPort(name, options, environment);
    if (opened.code == PortResult::kOk) {
        // The wait belongs between open and configure, and a failed open skips both.
        waitOn(environment.clock, kSettleAfterOpenMs);
        opened.code = configurePanelLine(*opened.port.device());
    }
    // One place records open failures (17 to 19) and configure failures alike; the port stays in
    // the result, open in the second case.
    if (opened.code != PortResult::kOk) {
        qCInfo(lcPort) << "port" << name << "not on the panel line:" << opened.code;
        progressState().recordFailure(opened.code, name);
    }
    return opened;
}

std::int32_t checkSerialPort(const QString& name, serial::Sharing sharing, bool reportErrors,
                             const PortEnvironment& environment)
{
    OpenedPort opened = openSerialPort(name, serial::OpenOptions{serial::Access::ReadWrite, sharing}, environment);
    // Starts with the open's code, so a port that cannot be opened returns at once, without the
    // hold and with an empty detail.
    LineCheckOutcome outcome{opened.code, {}};
    if (opened.code == PortResult::kOk) {
        outcome = checkLineSettings(*opened.port.device());
        // The hold comes before the close, so the port stays occupied for the full second; the
        // failure is recorded only after it is released.
        waitOn(environment.clock, kCheckHoldMs);
        opened.port.close();
    }
    if (outcome.code != PortResult::kOk && reportErrors)
        progressState().recordFailure(outcome.code, name, outcome.detail);
    return outcome.code;
}

} // namespace wirelink

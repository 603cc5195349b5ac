#pragma once
// A port of the panel link library, opened by name and closed exactly once:
// when the object goes, when close() is called, or never when its
// descriptor has been handed over (OpenPort).
//
// Port names: a device under /dev ("ttyUSB0") or an absolute path to one.
// Results are PortResult codes; the OS cause of the last failure stays
// readable for the diagnostic log.
//
// Time: opening the panel port waits 800 ms on the environment's clock, as
// the line needs; a write waits at most writeBound() for room in the output
// queue, a read at most the wait it is given. One thread at a time.

#include "panel_link/serial/lineconfig.h"
#include "panel_link/serial/portenvironment.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>

namespace wirelink {

class SerialPort {
public:
    // A bound no working line comes near: at 9600 baud a byte leaves every
    // 1.15 ms, so a queue without room for a whole second is stuck.
    static constexpr std::chrono::milliseconds kDefaultWriteBound{1000};

    SerialPort() = default;
    SerialPort(QString name, std::unique_ptr<lumiscroll::serial::SerialDevice> device);

    bool isOpen() const { return m_device != nullptr; }
    const QString& name() const { return m_name; }
    lumiscroll::serial::SerialDevice* device() const { return m_device.get(); }

    // 0, or 40 when the byte could not be written: the device is gone, the
    // write failed, or no room came within the write bound.
    std::int32_t writeByte(std::uint8_t byte);
    std::int32_t write(std::span<const std::uint8_t> bytes);

    struct ReadOutcome {
        std::int32_t code = 0;
        std::size_t count = 0;
    };
    // What has arrived, or whatever comes first within firstByteWait; no
    // bytes is a result (code 0), a vanished device is 40.
    ReadOutcome read(std::span<std::uint8_t> buffer, std::chrono::milliseconds firstByteWait);
    // Throws away what has arrived and not been read; 0 or 40.
    std::int32_t discardInput();
    // Waits until what was written has left on the line (a write only fills
    // the output queue); 0, or 40 when the queue stood still for the write
    // bound or the device is gone.
    std::int32_t waitUntilSent();

    // The cause of the last failed call (ok when none failed).
    const lumiscroll::serial::Status& lastFault() const { return m_lastFault; }

    std::chrono::milliseconds writeBound() const { return m_writeBound; }
    void setWriteBound(std::chrono::milliseconds bound) { m_writeBound = bound; }

    // Hands the open descriptor to the caller, who closes it; -1 when the
    // port is not open. The object is closed afterwards.
    int releaseDescriptor();
    void close();

private:
    std::int32_t outcome(const lumiscroll::serial::Status& status);

    QString m_name;
    std::unique_ptr<lumiscroll::serial::SerialDevice> m_device;
    lumiscroll::serial::Status m_lastFault;
    std::chrono::milliseconds m_writeBound = kDefaultWriteBound;
};

struct OpenedPort {
    SerialPort port;
    std::int32_t code = 0;
};

// Windows' share mode 0 is exclusive use; any other value shares the port
// with other opens that share it.
lumiscroll::serial::Sharing sharingOfShareMode(std::int32_t shareMode);

// The open failure's code: 18 no such port (or not a terminal device), 19
// in use or not permitted, 17 anything else.
std::int32_t openFailureCode(const lumiscroll::serial::Status& status);

// Opens the port and nothing more: 0, or 17 to 19 with the port closed.
OpenedPort openSerialPort(const QString& name, const lumiscroll::serial::OpenOptions& options,
                          const PortEnvironment& environment = portEnvironment());

// The open and configure routine of every sender: opens the port for
// exclusive use with the given access, waits 800 ms, puts it on the panel
// line and reads the line back. Any code other than 0 goes to the progress
// state with the port name. After a failed configure step the port comes
// back open (OpenPort hands it on); the object closes it in any case.
OpenedPort openPanelPort(const QString& name, lumiscroll::serial::Access access,
                         const PortEnvironment& environment = portEnvironment());
OpenedPort openPanelPort(const QString& name, const lumiscroll::serial::OpenOptions& options,
                         const PortEnvironment& environment = portEnvironment());

// The steps of CheckPort: opens the port for reading and writing with the
// given sharing, tries the line settings, holds the port 1000 ms (also after
// a difference) and closes it. With reportErrors a failure goes to the
// progress state with the port name and the check's detail.
std::int32_t checkSerialPort(const QString& name, lumiscroll::serial::Sharing sharing, bool reportErrors,
                             const PortEnvironment& environment = portEnvironment());

} // namespace wirelink

#pragma once
// The operating system seam of the serial port layer: one device interface,
// a termios backend (termiosport.h) and a fake for tests (fakeport.h).
//
// The model is the panel link's: a line state (speed, framing, a flags word,
// flow limits and characters), time-outs, queue sizes, an event mask and the
// device's properties, each read and written as its own step so that each
// step can fail on its own. Whatever termios has is kept in the terminal;
// the rest is kept by the device object and read back from it.
//
// Results: every fallible call returns a Status whose fault says why it
// failed, with the OS error number when there is one. A read that times out
// is a result with no bytes, not a failure.
//
// Time: nothing waits without a bound. Opening never waits for a carrier, a
// write waits at most its stall bound for room in the output queue, a read
// at most its first-byte wait. Bounds are real time (the waits are the
// kernel's).
//
// Threads: a device object is used by one thread at a time; a backend may
// open devices from any thread.

#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace lumiscroll::serial {

enum class Fault : std::uint8_t {
    None,
    NotFound,        // no such device
    NotATty,         // exists, but is no terminal character device
    InUse,           // held by another open (lock or exclusive mode)
    AccessDenied,    // no permission
    Vanished,        // the device went away while open (adapter pulled, hang-up)
    TimedOut,        // a write found no room in the output queue within its bound
    Unsupported,     // a setting the device cannot take
    Closed,          // the caller used a device after closing it
    System,          // any other failure of the OS (osError tells which)
};

struct Status {
    Fault fault = Fault::None;
    int osError = 0;

    bool ok() const { return fault == Fault::None; }
    static Status success() { return {}; }
    static Status failure(Fault f, int error = 0) { return {f, error}; }
    // For logs: the fault and, when there is one, the OS's text.
    QString describe() const;
};

struct ReadResult {
    Status status;
    std::size_t count = 0;
};

enum class Parity : std::uint8_t { None = 0, Odd = 1, Even = 2, Mark = 3, Space = 4 };
enum class StopBits : std::uint8_t { One = 0, OneAndHalf = 1, Two = 2 };

// Bits of LineState::flags.
namespace lineflag {
inline constexpr std::uint32_t kBinary = 0x0001;            // no input or output processing
inline constexpr std::uint32_t kParityCheck = 0x0002;
inline constexpr std::uint32_t kCtsFlow = 0x0004;           // hardware flow control
inline constexpr std::uint32_t kDsrFlow = 0x0008;
inline constexpr std::uint32_t kDtrControl = 0x0030;        // two bits: 0 off, 1 on, 2 handshake
inline constexpr std::uint32_t kDtrControlOn = 0x0010;
inline constexpr std::uint32_t kDsrSensitivity = 0x0040;
inline constexpr std::uint32_t kContinueAfterXoff = 0x0080;
inline constexpr std::uint32_t kOutXonXoff = 0x0100;        // output stops on XOFF
inline constexpr std::uint32_t kInXonXoff = 0x0200;         // XOFF sent when input fills
inline constexpr std::uint32_t kErrorReplacement = 0x0400;  // bytes with errors become errorChar
inline constexpr std::uint32_t kDiscardNull = 0x0800;
inline constexpr std::uint32_t kRtsControl = 0x3000;        // two bits: 0 off, 1 on, 2 handshake, 3 toggle
inline constexpr std::uint32_t kRtsControlOn = 0x1000;
inline constexpr std::uint32_t kAbortOnError = 0x4000;
} // namespace lineflag

struct LineState {
    std::uint32_t baudRate = 0;
    std::uint8_t dataBits = 8;
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
    std::uint32_t flags = 0;
    std::uint16_t xonLimit = 0;
    std::uint16_t xoffLimit = 0;
    std::uint8_t xonChar = 0;
    std::uint8_t xoffChar = 0;
    std::uint8_t errorChar = 0;
    std::uint8_t eofChar = 0;
    std::uint8_t evtChar = 0;

    bool operator==(const LineState&) const = default;
};

inline constexpr std::uint32_t kMaxTimeout = 0xFFFFFFFFu;

// Milliseconds; interval, multiplier and constant of reads, then of writes.
struct Timeouts {
    std::uint32_t readInterval = 0;
    std::uint32_t readMultiplier = 0;
    std::uint32_t readConstant = 0;
    std::uint32_t writeMultiplier = 0;
    std::uint32_t writeConstant = 0;

    bool operator==(const Timeouts&) const = default;
};

// Bits of the event mask.
namespace event {
inline constexpr std::uint32_t kCharReceived = 0x001;
inline constexpr std::uint32_t kFlagCharReceived = 0x002;
inline constexpr std::uint32_t kTransmitEmpty = 0x004;
inline constexpr std::uint32_t kCtsChange = 0x008;
inline constexpr std::uint32_t kDsrChange = 0x010;
inline constexpr std::uint32_t kCarrierChange = 0x020;
inline constexpr std::uint32_t kBreak = 0x040;
inline constexpr std::uint32_t kLineError = 0x080;
inline constexpr std::uint32_t kRing = 0x100;
} // namespace event

struct DeviceProperties {
    std::uint32_t currentInputQueue = 0;
    std::uint32_t currentOutputQueue = 0;
};

enum class Access : std::uint8_t { Read, Write, ReadWrite };
enum class Sharing : std::uint8_t { Exclusive, Shared };

struct OpenOptions {
    Access access = Access::ReadWrite;
    Sharing sharing = Sharing::Exclusive;
};

class SerialDevice {
public:
    virtual ~SerialDevice() = default;

    virtual Status readLineState(LineState& state) = 0;
    virtual Status writeLineState(const LineState& state) = 0;
    virtual Status readTimeouts(Timeouts& timeouts) = 0;
    virtual Status writeTimeouts(const Timeouts& timeouts) = 0;
    virtual Status setQueueSizes(std::uint32_t input, std::uint32_t output) = 0;
    virtual Status readEventMask(std::uint32_t& mask) = 0;
    virtual Status writeEventMask(std::uint32_t mask) = 0;
    virtual Status readProperties(DeviceProperties& properties) = 0;

    // Writes every byte, waiting at most stallBound each time the output
    // queue has no room (TimedOut then; the bytes before it are written).
    virtual Status write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds stallBound) = 0;
    // Returns what has arrived at once; with nothing there, waits at most
    // firstByteWait for the first byte.
    virtual ReadResult read(std::span<std::uint8_t> buffer, std::chrono::milliseconds firstByteWait) = 0;
    virtual Status discardInput() = 0;

    // Hands the open descriptor to the caller, who owns it from then on;
    // the object is closed afterwards. -1 when it was not open.
    virtual int releaseDescriptor() = 0;
    // Closes once; later calls do nothing, and every other call then fails
    // with Closed.
    virtual void close() = 0;
};

struct OpenedDevice {
    Status status;
    std::unique_ptr<SerialDevice> device; // null unless status is ok
};

class SerialBackend {
public:
    virtual ~SerialBackend() = default;
    virtual OpenedDevice open(const QString& portName, const OpenOptions& options) = 0;
    // Whether open would try portName at all (NotFound, NotATty otherwise),
    // without opening it: for names a user types.
    virtual Status checkName(const QString& portName) = 0;
};

} // namespace lumiscroll::serial

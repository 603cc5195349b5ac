#pragma once
// A serial backend for tests: ports that live in memory, with a "driver"
// that refuses or changes chosen settings, fails chosen steps, can vanish,
// and records every call, so that every path of the port layer can be
// reached without hardware. One thread at a time.

#include "common/clock.h"
#include "platform/serial/serialdevice.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace lumiscroll::serial {

enum class DeviceStep : std::uint8_t {
    ReadLineState,
    WriteLineState,
    ReadTimeouts,
    WriteTimeouts,
    SetQueueSizes,
    ReadEventMask,
    WriteEventMask,
    ReadProperties,
    Write,
    Read,
    DiscardInput,
    WaitUntilSent,
};

// The line state of a freshly plugged port: 9600 baud, 8 data bits, no
// parity, one stop bit, binary, DTR and RTS on.
LineState freshLineState();

// One port of the fake system: how its driver behaves, its state, and what
// happened to it.
struct FakePort {
    // What an open answers; None opens.
    Fault openFault = Fault::None;

    // The call-th call (1 = first) of step on an open device fails.
    struct Failure {
        DeviceStep step;
        int call = 1;
        Fault fault = Fault::System;
    };
    std::vector<Failure> failures;

    // The driver changes what it is given before it keeps it.
    std::function<void(LineState&)> alterLineState;
    std::function<void(Timeouts&)> alterTimeouts;
    std::function<void(std::uint32_t&)> alterEventMask;
    // The current input queue the properties report; by default the size
    // last set.
    std::optional<std::uint32_t> reportedInputQueue;

    // The driver's state.
    LineState line = freshLineState();
    Timeouts timeouts;
    std::uint32_t eventMask = 0;
    std::uint32_t inputQueue = 4096;
    std::uint32_t outputQueue = 4096;

    // Bytes from the far end waiting to be read; bytes written to the port.
    std::deque<std::uint8_t> incoming;
    std::vector<std::uint8_t> written;
    // Called for every byte written, after it is kept: a test's panel can
    // note the time or queue an answer.
    std::function<void(FakePort&, std::uint8_t)> onWrite;
    // With a byte time (and the backend's clock) the line sends each byte
    // written that long after the one before, or after its write on an idle
    // line: lineFreeUs is when the last has gone, which waitUntilSent waits
    // for on the clock.
    std::chrono::microseconds byteTime{0};
    std::int64_t lineFreeUs = 0;
    // From now on every call of an open device fails with Vanished.
    bool vanished = false;

    // What happened.
    int opens = 0;
    int closes = 0;
    int releases = 0;
    int holders = 0;
    bool heldExclusively = false;
    OpenOptions lastOptions;
    std::vector<DeviceStep> steps;
    std::map<DeviceStep, int> callCounts;
};

class FakeSerialBackend final : public SerialBackend {
public:
    // With a clock, a read that finds nothing spends its wait on that clock.
    explicit FakeSerialBackend(Clock* clock = nullptr) : m_clock(clock) {}

    // The port of that name, made when it does not exist; names never added
    // are not found.
    FakePort& port(const QString& name);

    OpenedDevice open(const QString& portName, const OpenOptions& options) override;
    // Ports never added are NotFound; a port refusing its open with
    // NotFound or NotATty is refused here too.
    Status checkName(const QString& portName) override;

private:
    std::map<QString, std::unique_ptr<FakePort>> m_ports;
    Clock* m_clock;
};

} // namespace lumiscroll::serial

/*
 * Simulates serial ports in memory. The backend owns the ports by name, and each open hands out a
 * device that refers to its port, so line state, queued bytes and counters outlive the device and
 * are shared by all devices open on that port. Device calls other than closing and releasing go
 * through one gate, which records the call, applies planned failures and only then touches the
 * port's state. The backend must outlive its devices, because closing one, even from its
 * destructor, still writes to the port.
 */
#include "platform/serial/fakeport.h"

#include <algorithm>

namespace lumiscroll::serial {
namespace {

class FakeDevice final : public SerialDevice {
public:
    FakeDevice(FakePort& port, Clock* clock) : m_port(port), m_clock(clock) {}
    ~FakeDevice() override { close(); }
    FakeDevice(const FakeDevice&) = delete;
    FakeDevice& operator=(const FakeDevice&) = delete;

    Status readLineState(LineState& state) override
    {
        return step(DeviceStep::ReadLineState, [&] { state = m_port.line; });
    }
    Status writeLineState(const LineState& state) override
    {
        return step(DeviceStep::WriteLineState, [&] {
            m_port.line = state;
            // The hook changes the kept copy and the call still succeeds, so a caller notices an
            // altered setting only by reading it back.
            if (m_port.alterLineState)
                m_port.alterLineState(m_port.line);
        });
    }
    Status readTimeouts(Timeouts& timeouts) override
    {
        return step(DeviceStep::ReadTimeouts, [&] { timeouts = m_port.timeouts; });
    }
    Status writeTimeouts(const Timeouts& timeouts) override
    {
        return step(DeviceStep::WriteTimeouts, [&] {
            m_port.timeouts = timeouts;
            if (m_port.alterTimeouts)
                m_port.alterTimeouts(m_port.timeouts);
        });
    }
    Status setQueueSizes(std::uint32_t input, std::uint32_t output) override
    {
        return step(DeviceStep::SetQueueSizes, [&] {
            m_port.inputQueue = input;
            m_port.outputQueue = output;
        });
    }
    Status readEventMask(std::uint32_t& mask) override
    {
        return step(DeviceStep::ReadEventMask, [&] { mask = m_port.eventMask; });
    }
    Status writeEventMask(std::uint32_t mask) override
    {
        return step(DeviceStep::WriteEventMask, [&] {
            m_port.eventMask = mask;
            if (m_port.alterEventMask)
                m_port.alterEventMask(m_port.eventMask);
        });
    }
    Status readProperties(DeviceProperties& properties) override
    {
        return step(DeviceStep::ReadProperties, [&] {
            properties.currentInputQueue = m_port.reportedInputQueue.value_or(m_port.inputQueue);
            properties.currentOutputQueue = m_port.outputQueue;
        });
    }
    Status write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds) override
    {
        return step(DeviceStep::Write, [&] {
            m_port.written.insert(m_port.written.end(), bytes.begin(), bytes.end());
            if (m_port.byteTime.count() > 0 && m_clock && !bytes.empty()) {
                // The first byte goes once the line is free, the rest right behind it.
                m_port.lineFreeUs = std::max(m_clock->nowMs() * 1000, m_port.lineFreeUs)
                                    + static_cast<std::int64_t>(bytes.size()) * m_port.byteTime.count();
            }
            // By now the whole write is in written and counted in lineFreeUs, so the hook sees
            // both complete even on its first byte.
            if (m_port.onWrite) {
                for (std::uint8_t b : bytes)
                    m_port.onWrite(m_port, b);
            }
        });
    }
    ReadResult read(std::span<std::uint8_t> buffer, std::chrono::milliseconds firstByteWait) override
    {
        std::size_t count = 0;
        const Status s = step(DeviceStep::Read, [&] {
            count = std::min(buffer.size(), m_port.incoming.size());
            std::copy_n(m_port.incoming.begin(), count, buffer.begin());
            m_port.incoming.erase(m_port.incoming.begin(), m_port.incoming.begin() + static_cast<long>(count));
            // An empty read spends its full wait on the clock and then reports no bytes; whatever
            // is queued during that sleep is left for the next read.
            if (count == 0 && !buffer.empty() && m_clock)
                m_clock->sleepUntilMs(m_clock->nowMs() + firstByteWait.count());
        });
        return {s, count};
    }
    Status discardInput() override
    {
        return step(DeviceStep::DiscardInput, [&] { m_port.incoming.clear(); });
    }
    Status waitUntilSent(std::chrono::milliseconds) override
    {
        return step(DeviceStep::WaitUntilSent, [&] {
            if (m_clock && m_port.lineFreeUs > m_clock->nowMs() * 1000)
                m_clock->sleepUntilMs((m_port.lineFreeUs + 999) / 1000);
        });
    }

    // Answers 101 for a port's first release and 102 for the next; no real descriptor stands
    // behind the number. Marking the device closed keeps the destructor from counting a close on
    // top of the release.
    int releaseDescriptor() override
    {
        if (m_closed)
            return -1;
        m_closed = true;
        ++m_port.releases;
        letGo();
        return 100 + m_port.releases;
    }
    void close() override
    {
        if (m_closed)
            return;
        m_closed = true;
        ++m_port.closes;
        letGo();
    }

private:
    template <class Effect>
    Status step(DeviceStep which, Effect&& effect)
    {
        if (m_closed)
            return Status::failure(Fault::Closed);
        // The call is recorded and counted before any failure is applied, so failed calls use up a
        // number too. The counts belong to the port and carry on when it is opened again. A
        // failing call returns before its effect runs, leaving the port's state and the caller's
        // output untouched.
        m_port.steps.push_back(which);
        const int call = ++m_port.callCounts[which];
        if (m_port.vanished)
            return Status::failure(Fault::Vanished);
        for (const FakePort::Failure& f : m_port.failures)
            if (f.step == which && f.call == call)
                return Status::failure(f.fault);
        effect();
        return {};
    }

    void letGo()
    {
        // Exclusive holding ends only with the last holder, which lets the next open choose its
        // sharing afresh.
        if (--m_port.holders == 0)
            m_port.heldExclusively = false;
    }

    FakePort& m_port;
    Clock* m_clock;
    bool m_closed = false;
};

} // namespace

LineState freshLineState()
{
    LineState s;
    s.baudRate = 9600;
    s.dataBits = 8;
    s.parity = Parity::None;
    s.stopBits = StopBits::One;
    s.flags = lineflag::kBinary | lineflag::kDtrControlOn | lineflag::kRtsControlOn;
    s.xonLimit = 2048;
    s.xoffLimit = 512;
    s.xonChar = 0x11;
    s.xoffChar = 0x13;
    s.eofChar = 0x1A;
    return s;
}

FakePort& FakeSerialBackend::port(const QString& name)
{
    // Each port is allocated on its own and never removed or replaced here, so references held by
    // tests and devices stay valid as more ports are added.
    std::unique_ptr<FakePort>& slot = m_ports[name];
    if (!slot)
        slot = std::make_unique<FakePort>();
    return *slot;
}

OpenedDevice FakeSerialBackend::open(const QString& portName, const OpenOptions& options)
{
    const auto it = m_ports.find(portName);
    if (it == m_ports.end())
        return {Status::failure(Fault::NotFound), nullptr};
    FakePort& p = *it->second;
    // Kept before any refusal, so a test can see what was asked for even when the open fails.
    p.lastOptions = options;
    if (p.openFault != Fault::None)
        return {Status::failure(p.openFault), nullptr};
    const bool exclusive = options.sharing == Sharing::Exclusive;
    // An exclusive open needs a port nobody holds; a shared one is refused only while the present
    // holder is exclusive.
    if (p.holders > 0 && (exclusive || p.heldExclusively))
        return {Status::failure(Fault::InUse), nullptr};
    ++p.opens;
    ++p.holders;
    p.heldExclusively = exclusive;
    return {{}, std::make_unique<FakeDevice>(p, m_clock)};
}

Status FakeSerialBackend::checkName(const QString& portName)
{
    const auto it = m_ports.find(portName);
    if (it == m_ports.end())
        return Status::failure(Fault::NotFound);
    const Fault refused = it->second->openFault;
    // Other open faults, such as InUse, pass here because they say nothing against the name; they
    // appear when the port is opened.
    if (refused == Fault::NotFound || refused == Fault::NotATty)
        return Status::failure(refused);
    return {};
}

} // namespace lumiscroll::serial

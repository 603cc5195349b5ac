#pragma once
// One sender's time on the line: the open port, the timeline of its fixed
// waits and byte slots, and the first failure of a write. A byte slot is one
// write of one byte, then 1 ms; the timeline is kept on the port
// environment's clock, so tests follow it on a manual clock.
//
// A write that fails, or finds no room within the port's write bound (a
// line that is gone), stops the session: every later slot is skipped and
// the code 40 is kept until the sender closes the port and returns it.
//
// A write only puts its byte in the port's output queue. On a line slower
// than the 1 ms slots (9600 baud 8N2 takes 1.146 ms a byte) the queue grows
// during a long message; a fixed wait first lets it go out, so that the
// panel sees the wait as a quiet line, as the sender's timeline means.

#include "common/clock.h"
#include "panel_link/serial/serialport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace wirelink {

class LineSession {
public:
    LineSession();
    explicit LineSession(const PortEnvironment& environment);

    // Opens and configures the port (the routine every sender shares, which
    // waits 800 ms itself); 0 or the port's code, already recorded.
    std::int32_t open(const QString& portName, lumiscroll::serial::Access access);

    void wait(std::int64_t ms);
    std::int32_t slot(std::uint8_t byte, std::int64_t ms = 1);
    std::int32_t slots(QByteArrayView bytes);
    // 50 ms, then endChars slots of FrameEnd.
    std::int32_t endSequence(int endChars);
    // Discards what the panel sent before, so an old answer cannot be read
    // as the answer to this request.
    std::int32_t discardInput();
    SerialPort::ReadOutcome read(std::span<std::uint8_t> buffer, std::chrono::milliseconds firstByteWait);

    void close() { m_port.close(); }
    bool isOpen() const { return m_port.isOpen(); }
    // 0, or 40 after a failed write.
    std::int32_t lineFailure() const { return m_lineFailure; }
    const QString& portName() const { return m_portName; }
    lumiscroll::Clock& clock() { return m_environment.clock; }

private:
    const PortEnvironment& m_environment;
    lumiscroll::Pacer m_pacer;
    SerialPort m_port;
    QString m_portName;
    std::int32_t m_lineFailure = 0;
};

} // namespace wirelink

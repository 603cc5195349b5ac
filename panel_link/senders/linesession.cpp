#include "panel_link/senders/linesession.h"

#include "panel_link/serial/portresult.h"
#include "panel_link/stream/panelmessages.h"

namespace wirelink {

LineSession::LineSession() : LineSession(portEnvironment()) {}

LineSession::LineSession(const PortEnvironment& environment)
    : m_environment(environment), m_pacer(environment.clock)
{
}

std::int32_t LineSession::open(const QString& portName, lumiscroll::serial::Access access)
{
    m_portName = portName;
    OpenedPort opened = openPanelPort(portName, access, m_environment);
    m_port = std::move(opened.port);
    // The open waited on the clock itself; the timeline goes on from there.
    m_pacer.resync();
    if (opened.code != 0)
        m_port.close();
    return opened.code;
}

void LineSession::wait(std::int64_t ms)
{
    // A fixed wait is a quiet line: on a line slower than the slots the
    // bytes written before are still going out, and the wait begins once
    // they have (at once on a pseudo-terminal, which keeps no queue).
    if (m_port.isOpen() && m_lineFailure == 0) {
        if (const std::int32_t code = m_port.waitUntilSent(); code != 0)
            m_lineFailure = code;
        m_pacer.resyncIfBehind();
    }
    if (ms > 0)
        m_pacer.wait(ms);
}

std::int32_t LineSession::slot(std::uint8_t byte, std::int64_t ms)
{
    if (m_lineFailure != 0)
        return m_lineFailure;
    if (!m_port.isOpen()) {
        m_lineFailure = PortResult::kLineFailed;
        return m_lineFailure;
    }
    const std::int32_t code = m_port.writeByte(byte);
    if (code != 0) {
        m_lineFailure = code;
        return code;
    }
    m_pacer.wait(ms);
    return 0;
}

std::int32_t LineSession::slots(QByteArrayView bytes)
{
    for (char b : bytes) {
        if (const std::int32_t code = slot(static_cast<std::uint8_t>(b)); code != 0)
            return code;
    }
    return 0;
}

std::int32_t LineSession::endSequence(int endChars)
{
    wait(50);
    return slots(protocol::endBytes(endChars));
}

std::int32_t LineSession::discardInput()
{
    if (!m_port.isOpen())
        return PortResult::kLineFailed;
    return m_port.discardInput();
}

SerialPort::ReadOutcome LineSession::read(std::span<std::uint8_t> buffer, std::chrono::milliseconds firstByteWait)
{
    if (!m_port.isOpen())
        return {PortResult::kLineFailed, 0};
    return m_port.read(buffer, firstByteWait);
}

} // namespace wirelink

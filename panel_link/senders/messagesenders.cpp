/*
 * Builds the messages that need no file and writes them to the port, each through a LineSession of
 * its own. A sender opens the port, waits, writes, closes and waits again, and the session keeps
 * the first write failure so that one look at the end is enough. Flags and bytes share
 * sendFixedMessage, and the synchro mark is a flag message sent through sendVarFlagSteps. The
 * connection check is the one that also reads from the panel.
 */
#include "panel_link/senders/messagesenders.h"

#include "panel_link/progressstate.h"
#include "panel_link/senders/linesession.h"
#include "panel_link/serial/portresult.h"
#include "panel_link/stream/commandcompiler.h"
#include "panel_link/stream/panelmessages.h"

#include <array>
#include <cmath>

namespace wirelink {
namespace {

using lumiscroll::serial::Access;

constexpr std::int64_t kOpenSettleMs = 800;
constexpr std::int64_t kAfterCloseMs = 10;

// A line that failed while sending is recorded like every other failure,
// with the sender's name, and reported where the caller takes texts.
std::int32_t lineFailed(std::int32_t code, const LineAddress& line, const char* sender,
                        const SendReporting& reporting)
{
    progressState().recordFailure(code, line.port, QString::fromLatin1(sender));
    // Either output is enough to have the failure reported; without both it is still recorded and
    // returned.
    if (reporting.errorCode || reporting.errorText)
        reportSendFailure(code, line.port, reporting);
    return code;
}

// Writes a fixed message, then waits 1 ms and closes (flags, bytes). The
// message has gone out only once that wait found the port's queue empty, so
// a queue that stood still there fails the send.
std::int32_t sendFixedMessage(LineSession& session, const QByteArray& message, const LineAddress& line,
                              const char* sender, const SendReporting& reporting)
{
    // An open failure goes back as it is, since open has already recorded it; lineFailed is for
    // failures after the open.
    if (const std::int32_t code = session.open(line.port, Access::Write); code != 0) {
        session.close();
        return code;
    }
    session.wait(kOpenSettleMs);
    session.slots(message);
    session.wait(1);
    const std::int32_t written = session.lineFailure();
    session.close();
    // With the port closed this wait only passes time, so it cannot change the result taken above.
    session.wait(kAfterCloseMs);
    return written == 0 ? 0 : lineFailed(written, line, sender, reporting);
}

} // namespace

// 1.25 gives 31 December 1899, 06:00: one whole day, and 0.25 * 86400000 = 21600000 ms. Rounding
// down keeps the fraction from going negative, so -0.25 becomes day -1 plus 0.75. A value that is
// not finite counts as 0.
QDateTime dateTimeFromDays(double days)
{
    if (!std::isfinite(days))
        days = 0;
    const double whole = std::floor(days);
    const auto ms = static_cast<qint64>(std::llround((days - whole) * 86400000.0));
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    return QDateTime(date, QTime(0, 0)).addMSecs(ms);
}

std::int32_t sendStringSteps(const QString& text, std::int32_t kind, bool synchroAfter, std::int32_t interDelay,
                             const LineAddress& line, const SendReporting& reporting)
{
    LineSession session;
    session.wait(100);
    if (const std::int32_t code = session.open(line.port, Access::Write); code != 0) {
        // No byte is written after a failed open; one millisecond passes for each end character,
        // as long as its slot would have taken.
        session.wait(line.endChars);
        session.wait(kAfterCloseMs);
        return code;
    }
    // The text is compiled with the port already open, so the error path must close it. Nothing
    // has been written by then.
    const CompiledString compiled = compileCommandString(text);
    if (!compiled.ok()) {
        session.close();
        session.wait(kAfterCloseMs);
        return compiled.result;
    }
    session.wait(kOpenSettleMs);
    session.slots(protocol::frameHead(line.address, protocol::stringKindByte(kind)));
    session.slots(compiled.bytes);
    session.slots(protocol::endBytes(line.endChars));
    // One look covers head, text and end bytes, because after a failed write the session skips the
    // later slots and keeps the first code.
    const std::int32_t written = session.lineFailure();
    session.close();
    session.wait(kAfterCloseMs);
    if (written != 0)
        return lineFailed(written, line, "SendString", reporting);
    if (!synchroAfter)
        return 0;
    session.wait(interDelay);
    // The mark opens the port anew, so this session has to be closed before. Its failure reaches
    // the caller through the return value only, as the caller's reporting is not handed on.
    return sendVarFlagSteps(protocol::kSynchroFlagNumber, true, line, SendReporting{});
}

std::int32_t sendVarFlagSteps(std::int32_t flagNumber, bool flagValue, const LineAddress& line,
                              const SendReporting& reporting)
{
    LineSession session;
    // This wait comes before the open, and sendFixedMessage adds another of the same length after
    // it. sendVarByteSteps has only the second.
    session.wait(kOpenSettleMs);
    return sendFixedMessage(session, protocol::varFlagMessage(line.address, flagNumber, flagValue), line,
                            "SendVarFlag", reporting);
}

std::int32_t sendVarByteSteps(const LineAddress& line, const SendReporting& reporting)
{
    LineSession session;
    return sendFixedMessage(session, protocol::varByteMessage(line.address), line, "SendVarByte", reporting);
}

std::int32_t sendSynchroSteps(const LineAddress& line, const SendReporting& reporting)
{
    reporting.log.write({DiagnosticLog::dashes(50), QStringLiteral("Sending Synchro ...")});
    // The inner call gets an empty reporting, so that a failure is reported to the caller once,
    // below, and the last record carries the name SendSynchro.
    const std::int32_t code = sendVarFlagSteps(protocol::kSynchroFlagNumber, true, line, SendReporting{});
    if (code != 0) {
        progressState().recordFailure(code, line.port, QStringLiteral("SendSynchro"));
        reportSendFailure(code, line.port, reporting);
        return code;
    }
    reporting.log.write(QStringLiteral("Synchro was sended to port ") + line.port);
    return 0;
}

std::int32_t sendTimeDateSteps(const std::optional<QDateTime>& given, const LineAddress& line,
                               const SendReporting& reporting)
{
    reporting.log.write({DiagnosticLog::dashes(50), QStringLiteral("Sending Time/Date ...")});
    LineSession session;
    std::int32_t code = session.open(line.port, Access::Write);
    if (code == 0) {
        session.wait(kOpenSettleMs);
        // The clock is read after the open and the settling wait; read earlier, the time sent
        // would be late by their length.
        const QDateTime when = given ? *given : QDateTime::currentDateTime();
        session.slots(protocol::timeDateMessage(line.address, when));
    }
    // As for the fixed messages: sent once the last wait found the queue
    // empty.
    session.wait(1);
    // The session's failure is asked for only after a good open, so the code of a failed open is
    // kept.
    if (code == 0) {
        code = session.lineFailure();
        if (code == 0)
            reporting.log.write(QStringLiteral("Time/Date is sended to port ") + line.port);
    }
    if (code != 0) {
        progressState().recordFailure(code, line.port, QStringLiteral("SendTimeDate"));
        reportSendFailure(code, line.port, reporting);
    }
    session.close();
    session.wait(kAfterCloseMs);
    return code;
}

std::int32_t checkConnectionSteps(std::int32_t timeoutMs, const LineAddress& line, const SendReporting& reporting)
{
    constexpr std::int64_t kReadWaitMs = 50;
    const auto endOfCheck = [&] { reporting.log.write(QStringLiteral("End of Connection check.")); };
    reporting.log.write({DiagnosticLog::dashes(50), QStringLiteral("Connection Check...")});
    LineSession session;
    if (const std::int32_t code = session.open(line.port, Access::ReadWrite); code != 0) {
        session.close();
        endOfCheck();
        return code;
    }
    session.wait(kOpenSettleMs);
    std::int32_t code = session.discardInput();
    const QByteArray request = protocol::connectionRequest(line.address, line.endChars);
    // The loop stops at the first failed slot. The byte at index kConnectionRequestLength - 1 gets
    // 4 ms instead of 1 before the next one.
    for (qsizetype i = 0; code == 0 && i < request.size(); ++i)
        code = session.slot(static_cast<std::uint8_t>(request.at(i)), i == protocol::kConnectionRequestLength - 1 ? 4 : 1);

    bool answered = false;
    if (code == 0) {
        // Each read returns what has come or waits at most 50 ms; the reads
        // are counted as well as timed, so the wait ends on any clock.
        std::array<std::uint8_t, 255> answer{};
        const std::int64_t start = session.clock().nowMs();
        std::int64_t counted = 0;
        std::size_t received = 0;
        while (received == 0) {
            const SerialPort::ReadOutcome got = session.read(answer, std::chrono::milliseconds(kReadWaitMs));
            if (got.code != 0) {
                code = got.code;
                break;
            }
            received = got.count;
            counted += kReadWaitMs;
            const std::int64_t elapsed = std::max(session.clock().nowMs() - start, counted);
            // With a timeout of 200 and no answer, the count passes 50, 100, 150 and 200 and ends
            // the loop at 250, so five reads at most. The clock can end it sooner. Even a timeout
            // of 0 allows one read.
            if (received == 0 && elapsed > timeoutMs)
                break;
        }
        if (code == 0) {
            answered = received > 0;
            // Only the first byte decides. A wrong byte gives the same code as silence, but it
            // still counts as an answer for the longer wait at the end.
            code = answered && answer[0] == static_cast<std::uint8_t>(protocol::kReadyAnswer)
                       ? 0
                       : PortResult::kNoConnectionAnswer;
        }
    }
    // A missing or wrong answer is a result of the check and is not recorded here as a failure of
    // the line.
    if (code == PortResult::kLineFailed)
        progressState().recordFailure(code, line.port, QStringLiteral("CheckConnection"));
    session.close();
    session.wait(kAfterCloseMs);
    endOfCheck();
    if (answered)
        session.wait(100);
    return code;
}

} // namespace wirelink

#pragma once
// The senders of the messages that need no document: stored messages,
// variable flags and bytes, the synchronisation mark, time and date, and the
// connection check. Each opens the port, keeps its fixed waits, writes its
// bytes one slot at a time, closes the port and returns 0 or a code. The
// exports and the send pass are built from these steps.

#include "panel_link/senders/sendreport.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace wirelink {

struct LineAddress {
    QString port;
    std::int32_t address = 0;
    std::int32_t endChars = 0;
};

// The panel compiles nothing that failed to compile: a text with a syntax
// result puts no byte on the line.
std::int32_t sendStringSteps(const QString& text, std::int32_t kind, bool synchroAfter, std::int32_t interDelay,
                             const LineAddress& line, const SendReporting& reporting);
std::int32_t sendVarFlagSteps(std::int32_t flagNumber, bool flagValue, const LineAddress& line,
                              const SendReporting& reporting);
std::int32_t sendVarByteSteps(const LineAddress& line, const SendReporting& reporting);
std::int32_t sendSynchroSteps(const LineAddress& line, const SendReporting& reporting);
// The current local time when given is empty.
std::int32_t sendTimeDateSteps(const std::optional<QDateTime>& given, const LineAddress& line,
                               const SendReporting& reporting);
std::int32_t checkConnectionSteps(std::int32_t timeoutMs, const LineAddress& line, const SendReporting& reporting);

// Days since 30 December 1899 plus the fraction of the day.
QDateTime dateTimeFromDays(double days);

} // namespace wirelink

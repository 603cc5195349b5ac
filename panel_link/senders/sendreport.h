#pragma once
// How a sender reports a failure to its caller: the error text service turns
// the code into texts; its Detail goes back as the caller's ErrorCode and its
// Line4 as the caller's ErrorText; the log gets the ERROR block.

#include "panel_link/diagnosticlog.h"

#include <QString>

#include <cstdint>

namespace wirelink {

struct SendReporting {
    DiagnosticLog log{QString()};
    std::int32_t language = 0;
    // The caller's ErrorCode and ErrorText; null where the export has none.
    std::int32_t* errorCode = nullptr;
    QString* errorText = nullptr;
};

// line1 is the file's path, or the port name for the messages without a file.
void reportSendFailure(std::int32_t code, const QString& line1, const SendReporting& reporting);

} // namespace wirelink

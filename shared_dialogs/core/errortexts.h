#pragma once
// What an error display shows for one result code: the error text service's
// three lines in the caller's language, the caller's two further texts and
// the help topic, and the choice between the error box and the report window.

#include <QString>

#include <array>
#include <cstdint>

namespace sendwise::core {

inline constexpr int kReportRows = 5;
using ReportRows = std::array<QString, kReportRows>;

struct ErrorTexts {
    // The service's Line1 to Line3, then the caller's Text3 and Text4.
    ReportRows rows;
    std::int32_t helpContext = 0;
};

// Asks the error text service for code in language: Line1 starts as text1,
// Line3 as text2 (the service may build its lines from them). detail is the
// service's to change and is dropped afterwards, as is its fourth line.
ErrorTexts errorTexts(std::int32_t code, std::int32_t detail, const QString& text1, const QString& text2,
                      const QString& text3, const QString& text4, std::int32_t language);

// The error box's message: the five rows joined by CR (character 13), empty
// rows kept as empty lines.
QString boxMessage(const ReportRows& rows);

enum class ErrorWindow {
    Box,          // the error box with OK and Help
    ModalReport,  // the report window with its OK button
    TimedReport,  // the report window without a button, closing by itself
};

// The report window's show time: positive values close it after that many
// milliseconds; 0 keeps it until OK. A negative time would leave a window
// without a button that never closes, so it reads as 0.
bool isTimedReport(std::int32_t showTime);
ErrorWindow chooseErrorWindow(bool reportErrorMode, std::int32_t errorShowTime);

} // namespace sendwise::core

/*
 * Turns a caught exception into the one-line report handed to the caller's error procedure.
 */
#include "common/exportframe.h"

namespace lumiscroll {

QString exceptionReport(const char* libraryFileName, const char* exportName, const QString& message)
{
    const QString report = QStringLiteral(" Exception: ") + message + QStringLiteral(" occured in ") +
                           QString::fromLatin1(libraryFileName) + QStringLiteral(" (") +
                           QString::fromLatin1(exportName) + QLatin1Char(')');
    // The cut falls at the end, so a long message pushes out the library and export names.
    return report.left(kExceptionReportLimit);
}

void reportException(const ErrorProc& onError, const char* libraryFileName, const char* exportName,
                     const std::exception& e)
{
    // Calling an empty std::function would throw from inside framedCall's handler and escape the
    // frame.
    if (!onError)
        return;
    // what() holds a suite error's text as UTF-8, which the local encoding might misread, so the
    // stored QString is used.
    const auto* suiteError = dynamic_cast<const SuiteError*>(&e);
    const QString message = suiteError ? suiteError->message() : QString::fromLocal8Bit(e.what());
    onError(exceptionReport(libraryFileName, exportName, message));
}

} // namespace lumiscroll

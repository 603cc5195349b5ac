#pragma once
// The frame every exported library function goes through: an exception of
// the worker is reported to the caller's error procedure as
// " Exception: <message> occured in <library file> (<export>)", cut to 127
// characters, and the export answers its fixed failure result.

#include "common/errorproc.h"

#include <QString>

#include <exception>
#include <stdexcept>
#include <utility>

namespace lumiscroll {

// The suite's own exception: carries a UTF-16 message for the report.
class SuiteError : public std::runtime_error {
public:
    explicit SuiteError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

inline constexpr int kExceptionReportLimit = 127;

QString exceptionReport(const char* libraryFileName, const char* exportName, const QString& message);
void reportException(const ErrorProc& onError, const char* libraryFileName, const char* exportName,
                     const std::exception& e);

// Runs body; on an exception reports it and returns failure(). Only
// std::exception (the base of every exception the suite or the run time
// raises) is caught; anything else passes through unchanged.
template <class Body, class Failure>
auto framedCall(const char* libraryFileName, const char* exportName, const ErrorProc& onError, Body&& body,
                Failure&& failure) -> decltype(body())
{
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& e) {
        reportException(onError, libraryFileName, exportName, e);
        return std::forward<Failure>(failure)();
    }
}

} // namespace lumiscroll

/*
 * Turns a status into one line of log text: a fixed phrase for the fault, followed by the system's
 * message in brackets when there is an error number.
 */
#include "platform/serial/serialdevice.h"

#include <cstring>

namespace lumiscroll::serial {
namespace {

const char* faultName(Fault fault)
{
    switch (fault) {
    case Fault::None:
        return "ok";
    case Fault::NotFound:
        return "no such device";
    case Fault::NotATty:
        return "not a terminal device";
    case Fault::InUse:
        return "in use";
    case Fault::AccessDenied:
        return "access denied";
    case Fault::Vanished:
        return "device gone";
    case Fault::TimedOut:
        return "timed out";
    case Fault::Unsupported:
        return "setting not supported";
    case Fault::Closed:
        return "device closed";
    case Fault::System:
        return "system error";
    }
    // Reached only by a value outside the enumerators. With no default label above, compilers can
    // warn when a new fault has no phrase.
    return "unknown fault";
}

} // namespace

QString Status::describe() const
{
    QString text = QString::fromLatin1(faultName(fault));
    if (osError != 0)
        text += QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(osError)) + QLatin1Char(')');
    return text;
}

} // namespace lumiscroll::serial

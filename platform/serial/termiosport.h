#pragma once
// Serial devices through POSIX termios.
//
// A port name is the name of a device under /dev ("ttyUSB0", "pts/3") or an
// absolute path to one ("/dev/serial/by-id/..."). Only a terminal character
// device opens: anything else is NotATty before it is opened (a device that
// sysfs does not list as a terminal is never opened at all), and nothing is
// ever created or truncated. The descriptor is opened with O_NOCTTY and
// O_CLOEXEC and without waiting for a carrier; exclusive use takes a flock
// first (which also holds against root) and then sets TIOCEXCL.
//
// What termios holds: speed, data bits, parity, stop bits, the parity check,
// hardware (CTS) and XON/XOFF flow control, the XON, XOFF and EOF
// characters, and "binary" as full raw mode (no input or output processing,
// no echo, no signal characters). Everything else the line state, time-outs,
// queue sizes and event mask carry is kept by the device object and read
// back from it; the queue sizes are also what the properties report.

#include "platform/serial/serialdevice.h"

namespace lumiscroll::serial {

// "/dev/" + the name, or the name itself when it is an absolute path.
QString devicePathOf(const QString& portName);

// The backend of the real system; thread-safe.
SerialBackend& termiosBackend();

} // namespace lumiscroll::serial

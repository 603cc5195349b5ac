#pragma once
// The serial devices the system really has, for the suite's lists of
// candidate ports: every port libserialport finds (minus legacy ttyS nodes
// whose UART is missing), then the names under /dev/serial/by-id, in a
// stable order: ttyS, ttyUSB, ttyACM and ttyAMA by number, then any other
// family, then the by-id names by name. Devices directly under /dev are
// named without "/dev/" ("ttyUSB0"); all others by their absolute path.
//
// Listing takes a few milliseconds and opens nothing of its own; safe from
// any thread.

#include <QString>
#include <QStringList>

namespace lumiscroll::serial {

// Where the suite's settings name a default port.
inline constexpr const char* kDefaultPortName = "ttyS0";

QStringList listSerialPorts();

// The steps of listSerialPorts, apart so that tests can give them a system
// of their own.
// Drops ttyS<n> names whose UART type under sysfsTtyFolder reads 0 (no UART).
QStringList withoutMissingUarts(const QStringList& names, const QString& sysfsTtyFolder);
// Sorts and drops repeats.
QStringList inPortOrder(QStringList names);
// The absolute paths of the links in the folder that lead to a device.
QStringList byIdPorts(const QString& byIdFolder);

} // namespace lumiscroll::serial

#pragma once
// Port lists as the suite passes them around: port names, each followed by
// the separator ("ttyS0 ttyUSB0 " with a blank).

#include "platform/serial/serialdevice.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace wirelink {

// The names in order. Empty names (two separators in a row) are dropped; a
// last name without its separator still counts.
QStringList splitPortList(const QString& list, QChar separator);
QString joinPortList(const QStringList& names, QChar separator);

// The serial devices the system has, as a port list: what the suite probes
// where it would try "COM1" to "COM20". Names holding the separator cannot
// be listed and are left out.
QString candidatePortList(QChar separator);

// Whether a port name the user typed (a device under /dev or an absolute
// path) names a serial device the port layer would open: checked by the
// backend in force, without opening it.
lumiscroll::serial::Status checkPortName(const QString& name);

} // namespace wirelink

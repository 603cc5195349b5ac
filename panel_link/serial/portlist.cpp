/*
 * Converts between port lists and names, lists the system's devices and has the backend in force
 * check a name.
 */
#include "panel_link/serial/portlist.h"

#include "panel_link/serial/portenvironment.h"
#include "platform/serial/discovery.h"

namespace wirelink {

QStringList splitPortList(const QString& list, QChar separator)
{
    return list.split(separator, Qt::SkipEmptyParts);
}

// The last name gets its separator too; no names give an empty list.
QString joinPortList(const QStringList& names, QChar separator)
{
    QString list;
    for (const QString& name : names) {
        list += name;
        list += separator;
    }
    return list;
}

QString candidatePortList(QChar separator)
{
    QStringList names = lumiscroll::serial::listSerialPorts();
    // Such a name would come apart when the list is split again.
    names.removeIf([separator](const QString& name) { return name.contains(separator); });
    return joinPortList(names, separator);
}

lumiscroll::serial::Status checkPortName(const QString& name)
{
    return portEnvironment().backend.checkName(name);
}

} // namespace wirelink

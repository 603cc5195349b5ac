#include "panel_link/diagnosticlog.h"

#include "common/textfile.h"

#include <QFile>

namespace wirelink {

void DiagnosticLog::write(const QStringList& lines) const
{
    if (!enabled())
        return;
    // A log that cannot be written must not stop a send.
    lumiscroll::appendTextLines(m_fileName, lines);
}

void DiagnosticLog::clear() const
{
    if (!enabled())
        return;
    QFile file(m_fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.close();
}

void DiagnosticLog::touch() const
{
    if (!enabled())
        return;
    QFile file(m_fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.close();
}

} // namespace wirelink

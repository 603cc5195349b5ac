#include "panel_link/diagnosticlog.h"

#include "common/textfile.h"
#include "common/wholefile.h"

namespace wirelink {

// A log that cannot be written, or that names no regular file (a FIFO
// would hold the send until someone read it), must not stop a send: it is
// passed over.

void DiagnosticLog::write(const QStringList& lines) const
{
    if (enabled())
        lumiscroll::appendTextLines(m_fileName, lines);
}

void DiagnosticLog::clear() const
{
    if (enabled())
        lumiscroll::emptyRegularFile(m_fileName);
}

void DiagnosticLog::touch() const
{
    if (enabled())
        lumiscroll::appendToRegularFile(m_fileName, {});
}

} // namespace wirelink

#include "common/scratchfile.h"

#include "common/wholefile.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace lumiscroll {

bool writeScratchFile(const QString& path, const QByteArray& bytes, ScratchMode mode)
{
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (mode == ScratchMode::Append ? O_APPEND : O_TRUNC);
    // Not blocking: a FIFO in the path fails rather than waiting for a reader.
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0600);
    if (fd < 0)
        return false;
    bool ok = writeAllBytes(fd, bytes);
    if (::close(fd) != 0)
        ok = false;
    return ok;
}

} // namespace lumiscroll

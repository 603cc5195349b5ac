#include "common/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace lumiscroll {
namespace {

std::mutex g_faultMutex;
std::optional<WriteFault> g_fault;

std::optional<WriteFault> currentFault()
{
    std::lock_guard lock(g_faultMutex);
    return g_fault;
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Closes a descriptor once, keeping the errno of what failed before.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0) {
            const int saved = errno;
            ::close(m_fd);
            errno = saved;
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// The file a save replaces: a symbolic link is replaced at its target, as
// an editor of the link's user expects.
QString finalTarget(const QString& path)
{
    QString target = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 16; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

bool processIsGone(qint64 pid)
{
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Temporary files of earlier saves of this file whose process has ended.
// Only this user's own regular files are touched.
void removeStaleReplacements(const QDir& folder, const QString& fileName)
{
    const QString prefix = replacementPrefix(fileName);
    const QStringList names =
        folder.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString rest = name.mid(prefix.size());
        bool ok = false;
        const qint64 pid = rest.section(u'-', 0, 0).toLongLong(&ok);
        if (!ok || !processIsGone(pid))
            continue;
        const QByteArray path = native(folder.filePath(name));
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid())
            ::unlink(path.constData());
    }
}

// fsync is not offered everywhere; only a real failure to store counts.
bool syncToDisk(int fd)
{
    if (::fsync(fd) == 0)
        return true;
    return errno == EINVAL || errno == EROFS || errno == ENOTSUP;
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A descriptor open for writing on the regular file at path (created when
// missing), else -1. Anything else in the way is refused before it is
// opened; the open does not block, so that a FIFO put there meanwhile is
// not waited on, and is refused by what it turns out to be.
int openRegularForWriting(const QString& path, int flags)
{
    const QByteArray name = native(path);
    struct stat st {};
    if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, 0666);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

} // namespace

FileReadResult readRegularFile(const QString& path, qint64 maxBytes)
{
    FileReadResult result;
    // Non-blocking, so that opening a FIFO does not wait for its writer.
    Descriptor fd(::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        result.status = (errno == ENOENT || errno == ENOTDIR) ? FileReadStatus::NotFound : FileReadStatus::ReadError;
        return result;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        result.status = FileReadStatus::ReadError;
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.status = FileReadStatus::NotRegular;
        return result;
    }
    if (st.st_size > maxBytes) {
        result.status = FileReadStatus::TooLarge;
        return result;
    }
    // Asking for no more than the file held when it was looked at keeps the
    // read from reserving the whole limit; one byte more shows a file that
    // grew past the limit meanwhile.
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(st.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxBytes)
                break;
            bytes.resize(std::min<qsizetype>(filled * 2 + 4096, static_cast<qsizetype>(maxBytes) + 1));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.status = FileReadStatus::ReadError;
            return result;
        }
        if (n == 0)
            break;
        filled += n;
    }
    if (filled > maxBytes) {
        result.status = FileReadStatus::TooLarge;
        return result;
    }
    bytes.truncate(filled);
    result.bytes = std::move(bytes);
    result.status = FileReadStatus::Ok;
    return result;
}

bool isRegularFile(const QString& path)
{
    struct stat st {};
    return ::stat(native(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool appendToRegularFile(const QString& path, const QByteArray& bytes)
{
    Descriptor file(openRegularForWriting(path, O_APPEND));
    return file.valid() && writeAllBytes(file.get(), bytes) && file.close();
}

bool emptyRegularFile(const QString& path)
{
    Descriptor file(openRegularForWriting(path, 0));
    return file.valid() && ::ftruncate(file.get(), 0) == 0 && file.close();
}

QString replacementPrefix(const QString& fileName)
{
    // Short enough that prefix, process id and random part fit a file name.
    return u'.' + fileName.left(200) + QStringLiteral(".saving-");
}

bool writeAllBytes(int descriptor, const QByteArray& bytes)
{
    const std::optional<WriteFault> fault = currentFault();
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    qint64 written = 0;
    while (left > 0) {
        qsizetype chunk = left;
        if (fault) {
            const qint64 room = fault->bytesBeforeFailure - written;
            if (room <= 0) {
                errno = fault->error ? fault->error : ENOSPC;
                return false;
            }
            chunk = static_cast<qsizetype>(std::min<qint64>(chunk, room));
        }
        const ssize_t n = ::write(descriptor, data, static_cast<size_t>(chunk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= n;
        written += n;
    }
    return true;
}

void setWriteFault(std::optional<WriteFault> fault)
{
    std::lock_guard lock(g_faultMutex);
    g_fault = fault;
}

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    const QString target = finalTarget(path);
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    removeStaleReplacements(folder, info.fileName());

    struct stat old {};
    const bool hadFile = ::stat(native(target).constData(), &old) == 0;
    QString temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = folder.filePath(replacementPrefix(info.fileName()) + QString::number(::getpid()) + u'-'
                                    + QString::number(QRandomGenerator::global()->generate(), 36));
        fd = ::open(native(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    Descriptor file(fd);
    // A folder that keeps no modes (a FAT stick) still takes the save.
    if (hadFile)
        ::fchmod(file.get(), old.st_mode & 07777);
    const bool stored = writeAllBytes(file.get(), bytes) && syncToDisk(file.get()) && file.close()
                        && ::rename(native(temporary).constData(), native(target).constData()) == 0;
    if (!stored) {
        const int saved = errno;
        ::unlink(native(temporary).constData());
        errno = saved;
        return false;
    }
    syncFolder(folder.path());
    return true;
}

} // namespace lumiscroll

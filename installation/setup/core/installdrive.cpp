/*
 * Decides whether an install folder can go where the user wants it. checkInstallDrive first judges
 * the path as text, then finds its deepest existing folder and asks the VolumeProbe about the
 * filesystem there. SystemVolumeProbe answers from the system and finds the mount point by
 * comparing device numbers.
 */
#include "installation/setup/core/installdrive.h"

#include "installation/setup/core/setuptexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

namespace lumiscroll::installation {
namespace {

// Filesystems that only show the kernel's state.
constexpr std::array<unsigned long, 9> kSystemFilesystems = {
    0x9fa0,     // proc
    0x62656572, // sysfs
    0x1cd1,     // devpts
    0x27e0eb,   // cgroup
    0x63677270, // cgroup2
    0x64626720, // debugfs
    0x73636673, // securityfs
    0x74726163, // tracefs
    0xcafe4a11, // bpf
};

bool isSystemFilesystem(unsigned long type)
{
    for (unsigned long system : kSystemFilesystems) {
        if (type == system)
            return true;
    }
    return false;
}

std::optional<dev_t> deviceOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info.st_dev;
}

// Climbs while the parent lies on the same filesystem.
QString mountPointOf(const QString& folder)
{
    // Links are resolved first, so that the climb follows the real parent folders rather than
    // those in which a link lies.
    QString current = QFileInfo(folder).canonicalFilePath();
    if (current.isEmpty())
        current = folder;
    const std::optional<dev_t> device = deviceOf(current);
    while (device && current != QLatin1String("/")) {
        const QString parent = QFileInfo(current).absolutePath();
        // A parent that cannot be read gives no device, which also differs and ends the climb.
        if (deviceOf(parent) != device)
            break;
        current = parent;
    }
    return current;
}

bool hasDotPart(const QString& path)
{
    for (const QString& part : path.split(u'/')) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return true;
    }
    return false;
}

DriveCheck failure(int code, QString message, QString device = {})
{
    return DriveCheck{code, std::move(message), std::move(device), 0};
}

} // namespace

std::optional<VolumeInfo> SystemVolumeProbe::volumeOf(const QString& existingFolder) const
{
    const QByteArray path = QFile::encodeName(existingFolder);
    struct statvfs space {};
    struct statfs kind {};
    if (::statvfs(path.constData(), &space) != 0 || ::statfs(path.constData(), &kind) != 0)
        return std::nullopt;
    VolumeInfo info;
    info.mountPoint = mountPointOf(existingFolder);
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096
    // give 4096000 bytes. Both are widened before the product.
    info.freeBytes = static_cast<qint64>(space.f_bavail) * static_cast<qint64>(space.f_frsize);
    info.supported =
        (space.f_flag & ST_RDONLY) == 0 && !isSystemFilesystem(static_cast<unsigned long>(kind.f_type));
    return info;
}

// With only "/opt" present, "/opt/new/app" climbs to "/opt". A link whose target is missing counts
// as not existing, and the test for "/" ends the loop, as the root is its own parent.
QString nearestExisting(const QString& path)
{
    QString current = path;
    while (!QFileInfo::exists(current) && current != QLatin1String("/") && !current.isEmpty())
        current = QFileInfo(current).absolutePath();
    return current.isEmpty() ? QStringLiteral("/") : current;
}

DriveCheck checkInstallDrive(const QString& path, const VolumeProbe& volumes)
{
    if (!path.startsWith(u'/') || path.contains(QLatin1String("//")))
        return failure(255, setuptexts::badFolderOrDevice());
    // This must look at the path as given, because cleanPath below would resolve the "." and ".."
    // parts away.
    if (hasDotPart(path) || path.contains(QChar(u'\0')))
        return failure(254, setuptexts::badDevice());
    const QString existing = nearestExisting(QDir::cleanPath(path));
    // A plain file on the way is the nearest existing item, so it ends here with 252 before the
    // volume is asked.
    if (!QFileInfo(existing).isDir())
        return failure(252, setuptexts::deviceMissing(existing), existing);
    const std::optional<VolumeInfo> volume = volumes.volumeOf(existing);
    if (!volume)
        return failure(252, setuptexts::deviceMissing(existing), existing);
    if (!volume->supported)
        return failure(253, setuptexts::deviceNotSupported(volume->mountPoint), volume->mountPoint);
    return DriveCheck{0, QString(), volume->mountPoint, volume->freeBytes};
}

} // namespace lumiscroll::installation

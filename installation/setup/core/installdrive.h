#pragma once
// Where an install folder may go. A drive letter has no meaning here: the
// install folder's "drive" is the mounted filesystem its deepest existing
// folder lies on, named by its mount point in the messages, and its free
// space comes from statvfs.
//
// checkInstallDrive answers
//   255  the path is not absolute, or holds "//"
//   254  the path holds a "." or ".." part
//   253  the filesystem is read-only or a system one (proc, sysfs and the
//        like), where nothing can be installed
//   252  the filesystem cannot be asked (a file in the way, no access)
//   0    with the mount point and the free bytes

#include <QString>

#include <optional>

namespace lumiscroll::installation {

struct VolumeInfo {
    QString mountPoint;
    qint64 freeBytes = 0;
    bool supported = true;
};

class VolumeProbe {
public:
    virtual ~VolumeProbe() = default;
    // The filesystem that holds the existing folder; nothing when it cannot
    // be asked.
    virtual std::optional<VolumeInfo> volumeOf(const QString& existingFolder) const = 0;
};

// statvfs and statfs on the real filesystems.
class SystemVolumeProbe final : public VolumeProbe {
public:
    std::optional<VolumeInfo> volumeOf(const QString& existingFolder) const override;
};

// The deepest existing item on the way to path (path itself when it exists);
// "/" at worst. path is absolute and clean.
QString nearestExisting(const QString& path);

struct DriveCheck {
    int code = 0;
    QString message; // the warning to show, when code is not 0
    QString device;  // the mount point
    qint64 freeBytes = 0;
    bool ok() const { return code == 0; }
};

DriveCheck checkInstallDrive(const QString& path, const VolumeProbe& volumes);

} // namespace lumiscroll::installation

/*
 * Both public functions hand replaceTarget a callback that fills the temporary file, so copies and
 * generated files share the same order: write, flush, sync, set permissions, rename.
 */
#include "installation/setup/core/filecopy.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <functional>

#include <unistd.h>

namespace lumiscroll::installation {
namespace {

constexpr qint64 kChunk = 256 * 1024;

// Gives mode 0644, or 0755 for an executable. It is needed because a QTemporaryFile starts out
// accessible to its owner only.
QFileDevice::Permissions normalPermissions(bool executable)
{
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::ReadOther;
    if (executable)
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return permissions;
}

// Writes through a temporary file beside the target, then renames it over.
bool replaceTarget(const QString& target, bool executable, const std::function<bool(QFileDevice&)>& write)
{
    // A real folder in the target's place is refused before anything is written; a link to a
    // folder passes, since the rename replaces the link itself.
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir() && !targetInfo.isSymLink())
        return false;
    // The temporary file shares the target's folder because rename cannot cross filesystems.
    QTemporaryFile temporary(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return false;
    // flush must precede fsync: it hands Qt's buffer to the system, which fsync then forces to the
    // disk.
    if (!write(temporary) || !temporary.flush() || ::fsync(temporary.handle()) != 0)
        return false;
    if (!temporary.setPermissions(normalPermissions(executable)))
        return false;
    temporary.close();
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    // Until the rename, each early return lets the destructor delete the temporary file;
    // afterwards that name is no longer this object's to remove.
    temporary.setAutoRemove(false);
    return true;
}

} // namespace

bool copyFileReplacing(const QString& source, const QString& target)
{
    QFile from(source);
    if (!QFileInfo(source).isFile() || !from.open(QIODevice::ReadOnly))
        return false;
    const bool executable = QFileInfo(source).permission(QFileDevice::ExeOwner);
    return replaceTarget(target, executable, [&from](QFileDevice& to) {
        for (;;) {
            const QByteArray buffer = from.read(kChunk);
            // An empty read means either the end or an error, so both are checked; an empty source
            // gives an empty target and succeeds.
            if (buffer.isEmpty())
                return from.atEnd() && from.error() == QFileDevice::NoError;
            if (to.write(buffer) != buffer.size())
                return false;
        }
    });
}

bool writeFileReplacing(const QString& target, const QByteArray& data)
{
    return replaceTarget(target, false, [&data](QFileDevice& to) { return to.write(data) == data.size(); });
}

} // namespace lumiscroll::installation

/*
 * Decides whether the chosen folder can take the install, and creates it if need be.
 * checkInstallFolder goes from checks that change nothing, over the operator's answer, to creating
 * folders one by one, so a refusal leaves the disk as it was. The user and the rights are asked
 * through FolderRights, which SystemFolderRights answers from the system. The folders it made are
 * handed back for removeCreatedFolders, which takes them away if the install does not go ahead.
 */
#include "installation/setup/core/installfolder.h"

#include "installation/setup/core/installdrive.h"
#include "installation/setup/core/setuptexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace lumiscroll::installation {
namespace {

const QString kRefusedKeys = QStringLiteral("?\\*\"|<>");

// The existing folders from path up to "/".
QStringList existingChain(const QString& path)
{
    // The walk starts at the nearest existing folder and ends with "/" itself, which is part of
    // the chain.
    QStringList chain;
    QString current = nearestExisting(path);
    for (;;) {
        chain.append(current);
        if (current == QLatin1String("/"))
            break;
        current = QFileInfo(current).absolutePath();
    }
    return chain;
}

// The missing folders on the way to path, the highest first.
QStringList missingFolders(const QString& path)
{
    QStringList missing;
    // With only "/opt" there, "/opt/a/b" gives "/opt/a", then "/opt/a/b", the order in which they
    // can be made. A dangling symbolic link does not count as existing, so it is tested separately
    // and ends the walk.
    for (QString current = path; !QFileInfo::exists(current) && !QFileInfo(current).isSymLink();
         current = QFileInfo(current).absolutePath())
        missing.prepend(current);
    return missing;
}

} // namespace

bool isRefusedFolderKey(QChar key)
{
    return kRefusedKeys.contains(key);
}

// The colon is refused here but not by isRefusedFolderKey, so it can be typed and is caught only
// by the check.
bool hasInvalidFolderCharacters(const QString& path)
{
    for (QChar c : path) {
        if (isRefusedFolderKey(c) || c == u':' || c.category() == QChar::Other_Control)
            return true;
    }
    return path.contains(QLatin1String("//"));
}

unsigned SystemFolderRights::effectiveUid() const
{
    return ::geteuid();
}

bool SystemFolderRights::mayCreateIn(const QString& folder) const
{
    // Adding an entry to a folder takes both the right to write to it and the right to search it.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

std::optional<unsigned> SystemFolderRights::ownerOf(const QString& path) const
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info.st_uid;
}

FolderCheck checkInstallFolder(const QString& path, SetupPrompt& prompt, const FolderRights& rights)
{
    // The path is tested as typed, since cleanPath below would turn "//" into "/" and hide it.
    if (hasInvalidFolderCharacters(path)) {
        prompt.warning(setuptexts::folderHasInvalidCharacters(path));
        return FolderCheck{254, {}};
    }
    const QString folder = QDir::cleanPath(path);
    if (rights.effectiveUid() == 0) {
        for (const QString& existing : existingChain(folder)) {
            const std::optional<unsigned> owner = rights.ownerOf(existing);
            if (owner && *owner != 0) {
                prompt.warning(setuptexts::folderOfAnotherUser(existing));
                return FolderCheck{253, {}};
            }
        }
    }
    const QFileInfo info(folder);
    const QString deepest = nearestExisting(folder);
    // Catches a file in the way: for "/opt/file/x", where "/opt/file" is a regular file, the
    // deepest existing item is no folder.
    if ((info.exists() && !info.isDir()) || !QFileInfo(deepest).isDir()) {
        prompt.warning(setuptexts::folderNotCreated(path));
        return FolderCheck{253, {}};
    }
    if (!rights.mayCreateIn(deepest)) {
        prompt.warning(setuptexts::administratorOnly());
        return FolderCheck{253, {}};
    }
    // createdFolders stays empty here, so a later roll-back does not take a folder that was there
    // before for one of Setup's.
    if (info.exists())
        return FolderCheck{prompt.confirmYesNo(setuptexts::folderExists(path)) ? 0 : 255, {}};

    if (!prompt.confirmYesNo(setuptexts::folderMissing(path)))
        return FolderCheck{255, {}};
    FolderCheck check;
    for (const QString& missing : missingFolders(folder)) {
        // One level is made at a time, so that the list holds exactly what was created. If a level
        // fails, those before it are removed again.
        if (!QDir().mkdir(missing)) {
            removeCreatedFolders(check.createdFolders);
            prompt.warning(setuptexts::folderNotCreated(path));
            return FolderCheck{253, {}};
        }
        check.createdFolders.append(missing);
    }
    return check;
}

void removeCreatedFolders(const QStringList& createdFolders)
{
    // rmdir refuses a folder that is not empty. The first one that stays ends the loop, because
    // the folders above still contain it.
    for (qsizetype i = createdFolders.size() - 1; i >= 0; --i) {
        const QFileInfo info(createdFolders.at(i));
        if (info.isSymLink() || !info.isDir() || ::rmdir(QFile::encodeName(createdFolders.at(i)).constData()) != 0)
            return;
    }
}

} // namespace lumiscroll::installation

/*
 * Turns the shell folders into names and back, and works out their paths for the user who runs the
 * program. standard() chooses by effective user id and forUser() fills in the paths; path() then
 * only looks one up. No folder is created or checked for existence.
 */
#include "installation/core/shellfolders.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

#include <unistd.h>

namespace lumiscroll::installation {

QString shellFolderName(ShellFolder folder)
{
    switch (folder) {
    case ShellFolder::StartMenu:
        return QStringLiteral("Start Menu");
    case ShellFolder::Programs:
        return QStringLiteral("Programs");
    case ShellFolder::Desktop:
        return QStringLiteral("Desktop");
    }
    return {};
}

// Searches with shellFolderName() itself, so both directions share one spelling. Letter case
// counts: "desktop" gives nullopt. A new folder must join this list too.
std::optional<ShellFolder> shellFolderFromName(const QString& name)
{
    for (ShellFolder folder : {ShellFolder::StartMenu, ShellFolder::Programs, ShellFolder::Desktop}) {
        if (name == shellFolderName(folder))
            return folder;
    }
    return std::nullopt;
}

const QString& ShellFolders::path(ShellFolder folder) const
{
    switch (folder) {
    case ShellFolder::Programs:
        return programs;
    case ShellFolder::Desktop:
        return desktop;
    case ShellFolder::StartMenu:
        break;
    }
    // The reference is to a member, so it lasts no longer than this object.
    return startMenu;
}

namespace {

// The first folder of $XDG_DATA_DIRS, the system's own data for every user
// ("/usr/local/share" when the variable is not set).
QString systemDataFolder()
{
    // An unset variable gives no parts; ":share:/usr/share/" skips the relative part and gives
    // "/usr/share".
    const QStringList folders = qEnvironmentVariable("XDG_DATA_DIRS").split(u':', Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        if (QDir::isAbsolutePath(folder))
            return QDir::cleanPath(folder);
    }
    return QStringLiteral("/usr/local/share");
}

} // namespace

ShellFolders ShellFolders::standard()
{
    return forUser(::geteuid() == 0);
}

ShellFolders ShellFolders::forUser(bool root)
{
    const QString applications = root ? systemDataFolder() + QStringLiteral("/applications")
                                      : QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    // Root's desktop is still root's own, not a shared one.
    return ShellFolders{applications, applications, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)};
}

} // namespace lumiscroll::installation

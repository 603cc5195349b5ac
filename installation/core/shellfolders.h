#pragma once
// The shell folders that shortcuts and program groups lie below. On this
// platform they are the XDG user folders: the desktop folder, and the
// applications folder of the desktop menu for both the Start menu and its
// Programs folder.

#include <QString>

#include <optional>

namespace lumiscroll::installation {

enum class ShellFolder { StartMenu, Programs, Desktop };

// "Start Menu", "Programs", "Desktop": the names link lines use.
QString shellFolderName(ShellFolder folder);
std::optional<ShellFolder> shellFolderFromName(const QString& name);

struct ShellFolders {
    QString startMenu;
    QString programs;
    QString desktop;

    const QString& path(ShellFolder folder) const;

    // The current user's folders (XDG desktop and applications locations).
    static ShellFolders standard();
};

} // namespace lumiscroll::installation

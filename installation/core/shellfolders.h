#pragma once
// The shell folders that shortcuts and program groups lie below. On this
// platform they are the XDG user folders: the desktop folder, and the
// applications folder of the desktop menu for both the Start menu and its
// Programs folder. For root, who installs for every user, the menu's
// folder is the system's applications folder instead: "applications" in
// the first folder of $XDG_DATA_DIRS ("/usr/local/share/applications").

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

    // The current user's folders (XDG desktop and applications locations),
    // with the system's applications folder for root.
    static ShellFolders standard();
    static ShellFolders forUser(bool root);
};

} // namespace lumiscroll::installation

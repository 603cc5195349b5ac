#include "installation/core/shellfolders.h"

#include <QStandardPaths>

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
    return startMenu;
}

ShellFolders ShellFolders::standard()
{
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    return ShellFolders{applications, applications, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)};
}

} // namespace lumiscroll::installation

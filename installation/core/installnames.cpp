#include "installation/core/installnames.h"

namespace lumiscroll::installation {

QString uninstallProgramName()
{
    return QStringLiteral("UnInstall");
}

QString eraserProgramName()
{
    return QStringLiteral("Eraser");
}

QString uninstallLogName()
{
    return QStringLiteral("UnInstall.dat");
}

QString pathInFolder(const QString& folder, const QString& name)
{
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + name;
    return folder + u'/' + name;
}

QString uninstallWindowClass()
{
    return QStringLiteral("TUnInstallForm");
}

QString uninstallWindowTitle()
{
    return QStringLiteral("UnInstall Lumiscroll");
}

QString installationKey()
{
    return QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25");
}

QString uninstallLogValue()
{
    return QStringLiteral("UnInstDatFile");
}

QString uninstallProgramValue()
{
    return QStringLiteral("UnInstExeFile");
}

QString programListEntryKey()
{
    return QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lumiscroll");
}

} // namespace lumiscroll::installation

/*
 * Supplies the fixed file, window and registry names shared by the installation tools, and decides
 * from the key names which registry keys count as the suite's own. The ownership test checks the
 * product key first, for every root, and only then the rules of the single root.
 */
#include "installation/core/installnames.h"

#include "common/settingskeys.h"
#include "platform/registry/keypath.h"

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

// Both "/opt/suite" and "/opt/suite/" with "Eraser" give "/opt/suite/Eraser".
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
    return kSuiteSettingsKey;
}

QString uninstallLogValue()
{
    return QStringLiteral("UnInstDatFile");
}

QString uninstallProgramValue()
{
    return QStringLiteral("UnInstExeFile");
}

QString productKey()
{
    return QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll");
}

bool isProductKey(const QString& keyPath)
{
    const std::optional<QString> path = registry::keypath::normalise(keyPath);
    // Both sides are normalised because productKey() starts with a separator. A path that cannot
    // be normalised is not a product key.
    return path && registry::keypath::isSameOrBelow(*path, *registry::keypath::normalise(productKey()));
}

QString programListEntryKey()
{
    return QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lumiscroll");
}

bool isSuiteOwnedKey(registry::Root root, const QString& path)
{
    if (isProductKey(path))
        return true;
    switch (root) {
    case registry::Root::CurrentUser:
        return registry::keypath::isSameOrBelow(path, programListEntryKey());
    case registry::Root::ClassesRoot: {
        static const QStringList kExtensions = {QStringLiteral(".sht"), QStringLiteral(".mls"), QStringLiteral(".fbm"),
                                                QStringLiteral(".pct"), QStringLiteral(".bld")};
        // Only the first part of the path decides, so whatever lies below an owned extension or
        // document type is owned too.
        const QString first = path.section(registry::keypath::kSeparator, 0, 0);
        // "Lumiscroll." has 11 characters, so the bare prefix is not owned, while "Lumiscroll.A"
        // with 12 is.
        return kExtensions.contains(first, Qt::CaseInsensitive)
            || (first.startsWith(QStringLiteral("Lumiscroll."), Qt::CaseInsensitive) && first.size() > 11);
    }
    // Under this root only the product key counts, and that was answered above.
    case registry::Root::LocalMachine:
        return false;
    }
    return false;
}

} // namespace lumiscroll::installation

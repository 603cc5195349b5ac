/*
 * Derives the install run's paths from the wizard's choices by text alone, without looking at the
 * disk.
 */
#include "installation/setup/core/installchoice.h"

#include "installation/core/installnames.h"
#include "installation/core/installscript.h"

#include <QDir>

namespace lumiscroll::installation {

QString InstallChoice::bodyScriptPath() const
{
    return scriptPath(sourceFolder, bodyScriptName(installType));
}

// Cleaning drops the trailing "/", so "/opt/app/" and "/opt/app" compare equal and the install
// folder itself is left out.
QStringList InstallChoice::createdParents() const
{
    QStringList parents;
    const QString folder = QDir::cleanPath(installFolder);
    for (const QString& created : createdFolders) {
        if (QDir::cleanPath(created) != folder)
            parents.append(QDir::cleanPath(created) + u'/');
    }
    return parents;
}

QString InstallChoice::logPath() const
{
    return pathInFolder(installFolder, uninstallLogName());
}

} // namespace lumiscroll::installation

#include "installation/core/commandlines.h"

#include "installation/core/installnames.h"

#include <QDir>

namespace lumiscroll::installation {

ProgramStart uninstallCommandLine(const QString& installFolder)
{
    return ProgramStart{pathInFolder(installFolder, uninstallProgramName()),
                        {pathInFolder(installFolder, uninstallLogName())}, QString()};
}

ProgramStart eraserCommandLine(const QString& eraserPath, const QString& uninstallProgram, const QString& tempFolder)
{
    return ProgramStart{eraserPath, {uninstallProgram}, tempFolder};
}

UninstallArguments UninstallArguments::parse(const QStringList& arguments)
{
    UninstallArguments parsed;
    if (arguments.size() > 1)
        parsed.logPath = arguments.at(1);
    return parsed;
}

EraserArguments EraserArguments::parse(const QStringList& arguments)
{
    EraserArguments parsed;
    if (arguments.size() > 1 && !arguments.at(1).isEmpty() && QDir::isAbsolutePath(arguments.at(1)))
        parsed.target = QDir::cleanPath(arguments.at(1));
    return parsed;
}

} // namespace lumiscroll::installation

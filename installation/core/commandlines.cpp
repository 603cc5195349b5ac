/*
 * Builds the starts of the uninstaller and of the eraser and reads the same argument lists back on
 * the receiving side. Both halves must keep one order: the program at index 0, the log or the file
 * to delete at 1, and the created parent folders from 2 on.
 */
#include "installation/core/commandlines.h"

#include "installation/core/installnames.h"

#include "installation/core/removalarea.h"

#include <QDir>
#include <QFileInfo>

namespace lumiscroll::installation {

ProgramStart uninstallCommandLine(const QString& installFolder)
{
    return ProgramStart{pathInFolder(installFolder, uninstallProgramName()),
                        {pathInFolder(installFolder, uninstallLogName())}, QString()};
}

ProgramStart eraserCommandLine(const QString& eraserPath, const QString& uninstallProgram, const QString& tempFolder,
                               const QStringList& createdParents)
{
    return ProgramStart{eraserPath, QStringList{uninstallProgram} + createdParents, tempFolder};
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
    // Parents are judged against the target's folder, so without a target none is accepted.
    if (!parsed.target)
        return parsed;
    const QString folder = QFileInfo(*parsed.target).absolutePath();
    for (const QString& argument : arguments.mid(2)) {
        if (argument.isEmpty() || !QDir::isAbsolutePath(argument))
            continue;
        const QString parent = QDir::cleanPath(argument);
        // For the target "/opt/suite/UnInstall" the folder is "/opt/suite": "/opt" is kept, while
        // "/opt/suite" itself and "/home" are dropped.
        if (isStrictAncestor(parent, folder))
            parsed.createdParents.append(parent);
    }
    return parsed;
}

} // namespace lumiscroll::installation

#pragma once
// How the installation tools start one another. A program is started with an
// argument list, never through a shell, so no path needs quoting.
//
//   UninstallCommandLine: install folder + "UnInstall", with the log
//     install folder + "UnInstall.dat" as argument 1.
//   EraserCommandLine: Eraser's copy outside the install folder, with
//     UnInstall's program file as argument 1, run in the temporary folder;
//     the folders above the install folder that Setup created for it follow
//     as further arguments, so that Eraser removes them too once empty.

#include <QString>
#include <QStringList>

#include <optional>

namespace lumiscroll::installation {

struct ProgramStart {
    QString program;
    QStringList arguments;
    QString workingFolder; // empty: the starter's current folder

    friend bool operator==(const ProgramStart&, const ProgramStart&) = default;
};

ProgramStart uninstallCommandLine(const QString& installFolder);
ProgramStart eraserCommandLine(const QString& eraserPath, const QString& uninstallProgram, const QString& tempFolder,
                               const QStringList& createdParents = {});

// UnInstall's arguments as the process got them (the program first): the
// log when argument 1 is there.
struct UninstallArguments {
    std::optional<QString> logPath;
    static UninstallArguments parse(const QStringList& arguments);
};

// Eraser's arguments (the program first): the file to delete when argument 1
// is an absolute path. An empty or relative argument names nothing, so that
// Eraser never works on its own current folder. The further arguments are
// the created parents of the file's folder; any that is not an absolute
// path above that folder is dropped.
struct EraserArguments {
    std::optional<QString> target;
    QStringList createdParents;
    static EraserArguments parse(const QStringList& arguments);
};

} // namespace lumiscroll::installation

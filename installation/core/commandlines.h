#pragma once
// How the installation tools start one another. A program is started with an
// argument list, never through a shell, so no path needs quoting.
//
//   UninstallCommandLine: install folder + "UnInstall", with the log
//     install folder + "UnInstall.dat" as argument 1.
//   EraserCommandLine: Eraser's copy outside the install folder, with
//     UnInstall's program file as argument 1, run in the temporary folder.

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
ProgramStart eraserCommandLine(const QString& eraserPath, const QString& uninstallProgram, const QString& tempFolder);

// UnInstall's arguments as the process got them (the program first): the
// log when argument 1 is there.
struct UninstallArguments {
    std::optional<QString> logPath;
    static UninstallArguments parse(const QStringList& arguments);
};

// Eraser's arguments (the program first): the file to delete when argument 1
// is an absolute path. An empty or relative argument names nothing, so that
// Eraser never works on its own current folder.
struct EraserArguments {
    std::optional<QString> target;
    static EraserArguments parse(const QStringList& arguments);
};

} // namespace lumiscroll::installation

#pragma once
// The suite's programs that other programs start, by the file name each is
// installed under. Programs are found beside the running program: the
// build tree's and the install's bin folders hold all of them.

#include "common/language.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lumiscroll {

enum class SuiteProgram { Tickerpad, Folionaut, Glyphor, Pixelsmith, Schedra, Mirage };

// "tickerpad", "folionaut", "glyphor", "pixelsmith", "schedra", "mirage"
// (the shot editor is "tickerpad": "editor" names the system's default text
// editor).
QString programFileName(SuiteProgram program);

// The program's full path in the running program's folder (the current
// folder when there is no application object).
QString programBesideThis(SuiteProgram program);

// How a program is started: the program, its arguments (never a command
// line) and the folder it starts in.
struct ProgramStart {
    QString program;
    QStringList arguments;
    QString workingFolder;
    bool operator==(const ProgramStart&) const = default;
};

// The start of program (its absolute path) on arguments in workingFolder,
// or nothing when program names no executable file: a link to a program
// that is not there, a folder, a file without the execute permission.
std::optional<ProgramStart> programStart(const QString& program, QStringList arguments,
                                         const QString& workingFolder);

// Starts it without waiting for it; false when it could not be started.
bool startDetached(const ProgramStart& start);

// What the operator is told when a program cannot be started.
QString programNotStartedText(const QString& program, Language language);

} // namespace lumiscroll

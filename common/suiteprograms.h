#pragma once
// The suite's programs that other programs start, by the file name each is
// installed under. Programs are found beside the running program: the
// build tree's and the install's bin folders hold all of them.

#include <QString>
#include <QStringList>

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

} // namespace lumiscroll

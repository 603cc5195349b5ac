#pragma once
// The suite's programs that other programs start, by the file name each is
// installed under. Programs are found beside the running program: the
// build tree's and the install's bin folders hold all of them.

#include <QString>

namespace lumiscroll {

enum class SuiteProgram { Tickerpad, Folionaut, Glyphor, Pixelsmith, Schedra };

// "tickerpad", "folionaut", "glyphor", "pixelsmith", "schedra".
QString programFileName(SuiteProgram program);

// The program's full path in the running program's folder (the current
// folder when there is no application object).
QString programBesideThis(SuiteProgram program);

} // namespace lumiscroll

#pragma once
// Points LUMISCROLL_HOME at a fresh temporary folder for the whole test
// process, so tests never read or write the user's real settings, and
// XDG_RUNTIME_DIR at a private folder inside it, so that the programs a test
// starts find only each other.

#include <QString>

#include <functional>

namespace lumiscroll::test {

void installTemporarySuiteHome();
// The temporary home in force; each call of freshFolder gives a new empty
// folder below it.
QString suiteHome();
QString freshFolder();

// Empties the temporary home as a test process of its own finds it: no key
// or value in the standard registry store, no file but the runtime folder.
void emptySuiteHome();
// From here on every test starts on an empty home and the C locale, and
// alsoReset runs too (the window tests' clipboard), so that what one test
// leaves (a language, a setting, a file) never reaches the next when a whole
// test executable runs in one process.
void startEveryTestAfresh(std::function<void()> alsoReset = {});

} // namespace lumiscroll::test

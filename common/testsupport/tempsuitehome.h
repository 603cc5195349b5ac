#pragma once
// Points LUMISCROLL_HOME at a fresh temporary folder for the whole test
// process, so tests never read or write the user's real settings, and
// XDG_RUNTIME_DIR at a private folder inside it, so that the programs a test
// starts find only each other.

#include <QString>

namespace lumiscroll::test {

void installTemporarySuiteHome();
// The temporary home in force; each call of freshFolder gives a new empty
// folder below it.
QString suiteHome();
QString freshFolder();

} // namespace lumiscroll::test

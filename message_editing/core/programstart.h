#pragma once
// Starting another program of the suite on a file (a brick's editor, the
// simulator on the send copy): the program path, an argument list (never a
// command line) and the folder it starts in. The programs' paths come from
// the link values of the suite's settings key, else the suite's programs
// beside the running one.

#include "common/settingskeys.h"
#include "common/language.h"
#include "common/suiteprograms.h"
#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace messageediting {

// The suite's settings key holds the link values; the brick dialogs are
// handed it.
using lumiscroll::kSuiteSettingsKey;


using lumiscroll::ProgramStart;

// The suite's program in programsFolder (the running program's folder, as
// a rule).
QString suiteProgram(const QString& programsFolder, lumiscroll::SuiteProgram program);

// The link value valueName (stored paths may use backslashes), else
// fallback. A link that cannot be read keeps the fallback.
QString readProgramLink(const lumiscroll::registry::Key& currentUser, const QString& valueName,
                        const QString& fallback);

// The start of program, or nothing when program names no executable file,
// and what the operator is told then (common/suiteprograms.h).
using lumiscroll::programNotStartedText;
using lumiscroll::programStart;

} // namespace messageediting

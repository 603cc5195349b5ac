#pragma once
// Starting another program of the suite on a file (a brick's editor, the
// simulator on the send copy): the program path, an argument list (never a
// command line) and the folder it starts in. The programs' paths come from
// the link values of "\SOFTWARE\Blenstad\Lumiscroll\3.25", else the suite's
// programs beside the running one.

#include "common/language.h"
#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace messageediting {

inline const QString kLinksKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25");

struct ProgramStart {
    QString program;
    QStringList arguments;
    QString workingFolder;
    bool operator==(const ProgramStart&) const = default;
};

// The suite's program called name in programsFolder.
QString suiteProgram(const QString& programsFolder, const QString& name);

// The link value valueName (stored paths may use backslashes), else
// fallback. A link that cannot be read keeps the fallback.
QString readProgramLink(const lumiscroll::registry::Key& currentUser, const QString& valueName,
                        const QString& fallback);

// The start of program, or nothing when program names no executable file.
std::optional<ProgramStart> programStart(const QString& program, QStringList arguments,
                                         const QString& workingFolder);

// What the operator is told when a program cannot be started.
QString programNotStartedText(const QString& program, lumiscroll::Language language);

} // namespace messageediting

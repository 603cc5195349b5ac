/*
 * Builds the shared options with their defaults as text; the tools convert and bound the values,
 * so --runs 0 gives 1.
 */
#include "tools/measure/measureoptions.h"

namespace measure {

QCommandLineOption platformOption()
{
    return {QStringLiteral("platform"), QStringLiteral("The measured programs' window platform."),
            QStringLiteral("name"), QStringLiteral("offscreen")};
}

QCommandLineOption runsOption(const QString& description, int defaultRuns)
{
    return {QStringLiteral("runs"), description, QStringLiteral("n"), QString::number(defaultRuns)};
}

} // namespace measure

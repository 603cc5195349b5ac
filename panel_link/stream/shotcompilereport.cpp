/*
 * Builds the log block and the progress record from one failed compilation. The text service runs
 * first because the log prints the lines it has filled, while the progress record gets the plain
 * file name and line number.
 */
#include "panel_link/stream/shotcompilereport.h"

#include "panel_link/diagnosticlog.h"
#include "panel_link/progressstate.h"
#include "platform/faultbook/faultbook.h"

namespace wirelink {

QStringList shotFailureLogLines(const ShotCompilation& failure, const QString& line1, const QString& line2,
                                const QString& line3)
{
    QStringList lines{QStringLiteral("ERROR %1 *********").arg(failure.result), line1, line2, line3, failure.lineText};
    // The counter starts at 1, so a tenth byte refused at limit 10 is logged as 11.
    if (failure.result == syntax::kStreamLimit)
        lines << QStringLiteral("Number of byte is %1").arg(failure.streamCounter);
    return lines;
}

void reportShotCompileFailure(const ShotCompilation& failure, const QString& fileName, int language,
                              const DiagnosticLog& log, ProgressState& progress)
{
    if (failure.ok())
        return;
    const QString lineNumber = QString::number(failure.lineNumber);
    std::int32_t helpContext = 0;
    std::int32_t detail = 0;
    // line1 and line3 are working copies handed to the service; fileName and lineNumber stay
    // unchanged for recordFailure below.
    QString line1 = fileName;
    QString line2;
    QString line3 = lineNumber;
    QString line4;
    faultbook::FillErrorMessage(failure.result, helpContext, detail, line1, line2, line3, line4, language);
    log.write(shotFailureLogLines(failure, line1, line2, line3));
    const QString counter =
        failure.result == syntax::kStreamLimit ? QString::number(failure.streamCounter) : QString();
    progress.recordFailure(failure.result, fileName, lineNumber, failure.lineText, counter);
}

} // namespace wirelink

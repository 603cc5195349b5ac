#pragma once
// How a failed shot compilation is reported: the error text service is asked
// for the texts (used only for the log), the diagnostic log gets an ERROR
// block, and the progress record gets the code and its details. Strings
// report nothing beyond their result.

#include "panel_link/stream/commandcompiler.h"

#include <QString>

namespace wirelink {

class DiagnosticLog;
class ProgressState;

// The log lines of a failure after the error text service has filled its
// three text lines: "ERROR <code> *********", the three lines, the source
// line and, for 270, "Number of byte is <counter>".
QStringList shotFailureLogLines(const ShotCompilation& failure, const QString& line1, const QString& line2,
                                const QString& line3);

// Reports a failed compilation of the shot fileName. Does nothing for a
// successful one.
void reportShotCompileFailure(const ShotCompilation& failure, const QString& fileName, int language,
                              const DiagnosticLog& log, ProgressState& progress);

} // namespace wirelink

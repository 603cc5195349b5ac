#pragma once
// The checks that walk a whole set of documents before a send: a shot with
// its bricks, a time plan with its bricks, and the ten brick slots of a
// send. Each stops at the first failing file and returns its code, which the
// single-file check has left in the progress state; each writes its steps
// into the diagnostic log (nothing when the log has no name).

#include "panel_link/diagnosticlog.h"
#include "panel_link/documents/brickpath.h"

#include "common/panelcode.h"

#include <QString>

#include <array>
#include <cstdint>

namespace wirelink::documents {

// The documents of one send, as the caller stores them ("None" for an empty
// slot; a picture slot may hold "MultiRow").
struct BrickSlots {
    QString timePlanPath = kNoBrick;
    std::array<QString, 3> shotPaths{kNoBrick, kNoBrick, kNoBrick};
    std::array<QString, 3> picturePaths{kNoBrick, kNoBrick, kNoBrick};
    std::array<QString, 3> fontPaths{kNoBrick, kNoBrick, kNoBrick};
};

std::int32_t checkShotFiles(const QString& shotPath, const QString& baseDir, lumiscroll::PanelCode panelCode,
                            bool sendSubfiles, const DiagnosticLog& log);
std::int32_t checkTimePlanFiles(const QString& timePlanPath, const QString& baseDir, lumiscroll::PanelCode panelCode,
                                bool sendSubfiles, const DiagnosticLog& log);
std::int32_t checkOfFiles(const BrickSlots& slots, const QString& baseDir, lumiscroll::PanelCode panelCode,
                          bool sendSubfiles, const DiagnosticLog& log, bool rowMode);

} // namespace wirelink::documents

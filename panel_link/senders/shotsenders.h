#pragma once
// The senders of shots and time plans: a shot's macro blocks are translated
// into its command file ("~"), compiled into memory and sent as one message,
// its pictures and user fonts after it; a time plan sends its shots, pictures
// and user fonts in the panel's order.

#include "panel_link/senders/bitmapsenders.h"

#include <QString>

#include <cstdint>

namespace wirelink {

struct ShotSend {
    DocumentSend document;
    QString baseDir;
    bool sendSubfiles = false;
    // The limit the shot is compiled against; afterwards the shot's stream
    // counter.
    std::int32_t* streamLimit = nullptr;
    bool reportErrorMode = false;
    std::int32_t errorShowTime = 0;
};

std::int32_t sendShotSteps(const QString& fileName, const ShotSend& send);
std::int32_t sendTimePlanSteps(const QString& fileName, const ShotSend& send);

// The shot's command lines: its command file when its head could be read
// (the file is written again first, so a stale one is never used), else the
// shot file itself. 0 or the failing code; headRead tells which lines came.
struct ShotLines {
    QStringList lines;
    bool headRead = false;
    QString firstLine;
    std::int32_t headLineBase = 0;
    std::array<bool, 3> pictures{};
    std::array<bool, 3> userFonts{};
    std::array<QString, 6> brickPaths;
};
std::int32_t prepareShotLines(const QString& fileName, const QString& baseDir, bool reportErrorMode,
                              std::int32_t errorShowTime, std::int32_t language, ShotLines& out);
QString commandFileOf(const QString& shotFileName);
void removeCommandFile(const QString& shotFileName);

} // namespace wirelink

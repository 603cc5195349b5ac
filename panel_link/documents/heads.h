#pragma once
// The heads of the five document kinds and their readers. Each reader
// returns 0 or a code of its family (documentresults.h) and fills the head it
// is given: the presets of its kind first, then whatever it read up to a
// failure. Values a reader does not set keep what the head held, so callers
// that must keep an output untouched pass it in the head.
//
// The read* functions open the file (a path in the stored form); the parse*
// functions take text already read, for tests and fuzzers. None of them
// records anything in the progress state: the checks and senders do that.

#include "panel_link/documents/brickpath.h"
#include "panel_link/documents/documenttext.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace wirelink::documents {

inline const QString kPictureHeader = QStringLiteral("Lumiscroll Pixelsmith V1.00");
inline const QString kFontHeader = QStringLiteral("Lumiscroll Glyphor V1.00");
inline const QString kShotHeader = QStringLiteral("Lumiscroll Tickerpad V2.00");
inline const QString kTimePlanHeader = QStringLiteral("Lumiscroll Schedra V2.00");
inline const QString kPageHeader = QStringLiteral("Lumiscroll Folionaut V1.00");
inline const QString kDataArrayMark = QStringLiteral("[Data Array]");
inline const QString kBricksArrayMark = QStringLiteral("[Bricks Array]");

struct BrickSlot {
    QString path = kNoBrick;
    bool present = false;
};

// The head values that pictures and fonts share, in the order of their
// readers' outputs.
struct BitmapHeadBase {
    std::int32_t panelCode = 0;
    QString panelName;
    std::int32_t headOk = 0;
    std::int32_t headError = 0;
    QString unknownLine;
    QString authorName;
    QString projectMemo;
    QString spareString;
    bool multiLineFlg = false;
    std::int32_t panelModul = 0;
};

struct PictureHead : BitmapHeadBase {
    std::int32_t pictureHeight = 0;
    std::int32_t pictureWidth = 0;
    std::array<std::int32_t, 2> spareInts1{};
    // Head line 7: 1, blocks per band, colour mode, colour field, colour count.
    std::array<std::int32_t, 5> line7{};
    std::array<std::int32_t, 3> spareInts2{};
    // Head line 8: bytes per band, total bytes.
    std::array<std::int32_t, 2> line8{};
    std::array<std::int32_t, 5> spareInts3{};
    std::array<bool, 3> spareBools{};

    std::int32_t blocksPerBand() const { return line7[1]; }
    std::int32_t colorModeField() const { return line7[2]; }
    std::int32_t colorField() const { return line7[3]; }
    std::int32_t bytesPerBand() const { return line8[0]; }
    std::int32_t totalBytes() const { return line8[1]; }
};

struct FontHead : BitmapHeadBase {
    std::int32_t fontHeight = 0;
    std::array<std::int32_t, 4> spareInts1{};
    std::int32_t averageWidth = 0;
    std::int32_t maximumWidth = 0;
    std::array<std::int32_t, 4> spareInts2{};
    std::int32_t firstChar = 0;
    std::int32_t lastChar = 0;
    std::int32_t charIndex = 0;
    std::int32_t line7Field5 = 0;
    std::array<std::int32_t, 3> spareInts3{};
    std::int32_t cellWidth = 0;
    std::int32_t charCount = 0;
    std::array<std::int32_t, 2> spareInts4{};
    // Head line 9: the data byte count, twice.
    std::array<std::int32_t, 2> dataBytes{};
    std::array<std::int32_t, 5> spareInts5{};
    std::array<bool, 3> spareBools{};
};

enum ShotBrick : int { ShotPicture1, ShotPicture2, ShotPicture3, ShotUserFont1, ShotUserFont2, ShotUserFont3 };

// The head values that shots, time plans and pages share, in the order of
// their readers' outputs.
struct BrickHeadBase {
    std::int32_t headOk = 0;
    std::int32_t panelCode = 0;
    QString panelName;
    QString autonomy;
    QString authorName;
    QString projectMemo;
};

// What follows the bricks in the readers' outputs.
struct BrickHeadTail {
    std::int32_t headLineBase = 0;
    std::array<std::int32_t, 3> spareInts{};
};

struct ShotHead : BrickHeadBase {
    // The document's path after BaseDir was applied: the file that was read.
    // parseShotHead resolves the bricks against it.
    QString fileName;
    // Line 1 as read; for a shot of the older format the sender takes its
    // kind from it (olderShotKindCharacter).
    QString firstLine;
    std::array<BrickSlot, 6> bricks;
    BrickHeadTail tail;
};

enum TimePlanBrick : int {
    PlanShot1, PlanShot2, PlanShot3,
    PlanPicture1, PlanPicture2, PlanPicture3,
    PlanUserFont1, PlanUserFont2, PlanUserFont3,
};

struct TimePlanHead : BrickHeadBase {
    std::array<BrickSlot, 9> bricks;
    BrickHeadTail tail;
};

struct PageHead : BrickHeadBase {
    QString fileName; // after BaseDir was applied; parsePageHead resolves against it
    std::int32_t rows = 0;
    std::int32_t brickSets = 0;
    // Every field between the brick count line and "[Data Array]", resolved.
    QStringList bricks;
    BrickHeadTail tail;
};

// Head line numbers from which the compilers count.
inline constexpr std::int32_t kShotHeadLineBase = 2;
inline constexpr std::int32_t kTimePlanHeadLineBase = 15;

std::int32_t readPictureHead(const QString& fileName, PictureHead& head);
std::int32_t parsePictureHead(const DocumentText& text, PictureHead& head);

std::int32_t readFontHead(const QString& fileName, FontHead& head);
std::int32_t parseFontHead(const DocumentText& text, FontHead& head);

std::int32_t readShotHead(const QString& fileName, const QString& baseDir, ShotHead& head);
std::int32_t parseShotHead(const DocumentText& text, const QString& baseDir, ShotHead& head);

std::int32_t readTimePlanHead(const QString& fileName, const QString& baseDir, TimePlanHead& head);
std::int32_t parseTimePlanHead(const DocumentText& text, const QString& fileName, const QString& baseDir,
                               TimePlanHead& head);

// A number that is no number raises lumiscroll::SuiteError here, which the
// export frame turns into 4: the page reader has no code of its own for a
// damaged head.
std::int32_t readPageHead(const QString& fileName, const QString& baseDir, PageHead& head);
std::int32_t parsePageHead(const DocumentText& text, const QString& baseDir, PageHead& head);

// The eighth character of an older-format shot's first line, from which the
// sender takes the kind byte's class; nothing when the line is shorter.
std::optional<QChar> olderShotKindCharacter(const QString& firstLine);

} // namespace wirelink::documents

#pragma once
// The bricks wall of a time plan: for each of the three shots (rows) and each
// of the plan's six picture and user font bricks (columns), whether the shot
// uses a brick at that position ("?") and whether the plan holds that very
// file there ("X"); "-" where the shot is missing or uses none. Rebuilding
// the wall checks every brick against the plan's panel, drops the missing
// and unfitting ones (they become "None") and fills a dropped picture or
// font from the shots where one of theirs fits.

#include "message_editing/core/windowlibrary.h"

#include "common/errorproc.h"

#include <QString>

#include <array>
#include <cstdint>

namespace schedra {

inline constexpr int kShotRows = 3;
inline constexpr int kBrickColumns = 6;
inline constexpr int kPlanSlots = 9;

// The plan's bricks by slot number - 1: shots 1-3 (slots 1-3), pictures 1-3
// (slots 4-6), user fonts 1-3 (slots 7-9); full paths or "None".
using PlanBricks = std::array<QString, kPlanSlots>;
using WallMarks = std::array<std::array<QString, kBrickColumns>, kShotRows>;

inline const QString kNoMark = QStringLiteral("-");
inline const QString kUnmatchedMark = QStringLiteral("?");
inline const QString kMatchedMark = QStringLiteral("X");

constexpr bool isShotSlot(int slot)
{
    return slot >= 1 && slot <= 3;
}
constexpr bool isPictureSlot(int slot)
{
    return slot >= 4 && slot <= 6;
}
constexpr bool isFontSlot(int slot)
{
    return slot >= 7 && slot <= 9;
}

// Two brick paths name the same file: compared in their native form, with
// the letters a to z in either case.
bool sameBrick(const QString& a, const QString& b);

class BricksWall {
public:
    // library: the file checks and the progress state; programFolder: the
    // base of the shots' "." bricks; onError: where the text of an exception
    // that ended a shot head's read goes.
    BricksWall(messageediting::WindowLibrary& library, QString programFolder, lumiscroll::ErrorProc onError = {});

    // Every mark "-".
    void clear();
    // The marks of all bricks, slot by slot; a missing or unfitting brick
    // becomes "None" (errorCode: the detail of the last failed check).
    void build(PlanBricks& bricks, std::int32_t panelCode, std::int32_t& errorCode);
    // One picture or font column (slot 4 to 9) anew; with changeBrick, an
    // empty brick is first taken from the shots of that column: the first
    // of their files there that fits both its shot's panel and the plan's.
    void autoChange(int slot, PlanBricks& bricks, bool changeBrick, std::int32_t panelCode, std::int32_t& errorCode);

    const WallMarks& marks() const { return m_marks; }
    // row 1 to 3, column 1 to 6.
    const QString& mark(int row, int column) const;

private:
    struct ShotBricks {
        std::int32_t panelCode = 0;
        std::array<QString, kBrickColumns> paths;
        std::array<bool, kBrickColumns> present{};
    };
    // GetShotHead of a shot; 0 when it was read.
    std::int32_t readShot(const QString& path, ShotBricks& shot) const;
    void buildShotRow(int row, PlanBricks& bricks, std::int32_t panelCode, std::int32_t& errorCode);
    void buildBrickColumn(int slot, PlanBricks& bricks, std::int32_t panelCode, std::int32_t& errorCode);
    std::int32_t checkBrick(int slot, const QString& path, std::int32_t panelCode);
    QString& markAt(int row, int column);

    messageediting::WindowLibrary& m_library;
    QString m_programFolder;
    lumiscroll::ErrorProc m_onError;
    WallMarks m_marks;
};

} // namespace schedra

#pragma once
// Compiles a page into the row pass blocks that reach the panel: for every
// module row, the blocks that row plays pass by pass. In every pass one row
// is the master: it shows its part, pauses ("P" + tenths) and signals
// "SynO"; every other row shows its part and waits with "SynI". The page
// dialogs fill a PageSettings from their controls when OK is pressed and
// write Page{pageBlock, compileRowPasses(settings)}.lines().
//
// Type 021 blocks carry 16 parameter fields, type 022 blocks 18 and type 008
// blocks the pause groups; every block has exactly one text line.

#include "effectra/macroblock.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace effectra {

// The page types, as their dialogs and the compiler name them.
enum PageType : int {
    kBookPage = 11,
    kDiapositivPage,
    kJealousyPage,
    kFlashPage,
    kColorFlashPage,
    kInvertFlashPage,
    kRollingPage,
    kDateTimePage,
    kPicturePage,
    kPausePage,
};

inline constexpr int kPageTextFieldCount = 16;    // type 021
inline constexpr int kPageCommandFieldCount = 18; // type 022
inline constexpr int kMaxModuleRows = 7;

// The values of one row's controls, as the dialogs write them.
struct PageRow {
    enum class Mode { Text, Time, Date }; // Date/Time Page
    QString color;                        // ColorCode
    QString backColor;                    // BackColorCode, "00" without back colours
    int font = 0;                         // FontNumber 0 to 12
    bool invert = false;
    QString text;                         // undoubled; quoting happens when lines are written
    Mode mode = Mode::Text;
    int picture = 1;                      // Picture Page: 1 to 3
};

// One step of a Color Flash Page.
struct ColorStep {
    QString color;
    QString backColor;
};

// What a page dialog holds when OK is pressed. Which members a type uses:
//  11 Book, 13 Jealousy, 19 Picture: speed, entryToken, entryPause, clear, clearPause, rows.
//  12 Diapositiv: as 11; entryToken and a shift clear are "ShU(" or "ShD(".
//  14 Flash, 16 Invert Flash: entryPause (text on), clearPause (text off), cycles, rows.
//  15 Color Flash: entryPause (step time), cycles, steps (the enabled steps 1 to m), rows (font, text).
//  17 Rolling: speed, entryToken (direction), shiftOut, color, backColor, font, invert, lines.
//  18 Date/Time: speed, entryPause (pause), clear, clearPause, rows (with their mode).
//  20 Pause: entryPause (the pause in tenths), moduleRows.
// The clear code is the clear item's two fields ("ClrS" and empty, "ShU(" and ")", two empty fields
// for None).
struct PageSettings {
    int type = 0;
    int moduleRows = 1; // R, 1 to 7
    QString speed = QStringLiteral("H");
    QString entryToken = QStringLiteral("CoS(");
    int entryPause = 10;
    std::pair<QString, QString> clear{QStringLiteral("ClrS"), QString()};
    int clearPause = 10;
    int cycles = 1;
    QList<ColorStep> steps;
    QList<PageRow> rows; // rows 1 to R; missing rows count as empty rows
    // Rolling Page.
    QString color;
    QString backColor = QStringLiteral("00");
    int font = 0;
    bool invert = false;
    bool shiftOut = false;
    QStringList lines;
};

// The row pass blocks of the page, in the order they are written. Nothing
// for a type outside 11 to 20.
QList<RowPassBlock> compileRowPasses(const PageSettings& page);

// A pause of a Pause Page as its blocks show it: the tenths padded to two
// digits with a point before the last ("15.0" for 150, "0.5" for 5).
QString pauseSecondsText(int tenths);

} // namespace effectra

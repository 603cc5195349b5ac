/*
 * Works out the size of the report window and the place of its button from the row texts and font
 * measures alone.
 */
#include "shared_dialogs/core/reportgeometry.h"

#include <algorithm>

namespace sendwise::core::report {

int widthInCharacters(const ReportRows& rows)
{
    qsizetype longest = kMinRowCharacters;
    for (const QString& row : rows)
        longest = std::max(longest, row.size());
    // Bounded so that the width in pixels stays within int for any text.
    constexpr qsizetype kMaxCharacters = 100000;
    return static_cast<int>(std::min(longest, kMaxCharacters));
}

Geometry geometry(const ReportRows& rows, bool timed, int averageCharWidth, int widestRowPixels)
{
    Geometry g;
    // At 50 characters of 6 pixels the text asks for 300; a row 290 pixels wide asks for 20 + 290
    // + 20 = 330 and wins.
    g.clientWidth = std::max(widthInCharacters(rows) * averageCharWidth, kRowLeft + widestRowPixels + kRowLeft);
    g.clientHeight = timed ? kButtonTop - kGapAboveButton : kButtonTop + kButtonHeight + kGapBelowButton;
    g.buttonLeft = (g.clientWidth - kButtonWidth) / 2;
    g.buttonVisible = !timed;
    return g;
}

} // namespace sendwise::core::report

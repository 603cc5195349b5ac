#pragma once
// The one-row shot of a page document: for panel row k, a shot document
// ("Lumiscroll Tickerpad V2.00") that holds the page's row code, its panel
// name and autonomy, the row's six bricks and every block of row k of the
// page's data part, renamed to row 0. The multi-row send writes one per row
// beside the page ("Row" + k + the page file's name) and sends it as a shot.

#include "panel_link/documents/heads.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace wirelink::documents {

// The row shot file of row k: "Row" + k + the page file's name, in the page
// file's folder.
QString rowShotFilePath(const QString& pageFile, int row);

struct RowShot {
    QStringList lines;
    // 0: at least one block of the row was copied; 354: the page has no line
    // "[Data Array]", or it is the last line (the lines then hold the head
    // only); 361: no block of the row.
    std::int32_t result = 0;
};

// The row shot of row k (from 1) cut from the lines of a page document
// whose head was read into head. A head listing fewer than 6k bricks gives
// six "None". A block
// of row k is one whose header begins "(R", k as two digits and "C"; its
// header is written with "(R00C" in place of those five characters, then
// its lines up to and including "()" and an empty line. A header that is
// the page's last line is not copied.
RowShot cutRowShot(const QStringList& pageLines, const PageHead& head, int row);

} // namespace wirelink::documents

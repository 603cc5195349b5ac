#pragma once
// The settings of a page in words, as the page view of the page editor shows
// them: the page block's parameter fields rewritten into display texts, one
// entry per display position in a fixed layout per page type, and the page's
// texts padded so that the view can address every row.

#include <QString>
#include <QStringList>

namespace effectra {

// The view never shows more rows than this; a larger count is taken as it.
inline constexpr int kMaxDescribedRows = 99;

// The display entries of a page block of type 11 to 20 for a view of rows
// panel rows (params as stored; short lists read as empty fields). Language
// 0 English, 1 Slovak; any other language gives empty entries. Another type
// gives params unchanged.
QStringList describePageParams(int type, const QStringList& params, int rows, int language);

// Texts padded with empty entries, at least one, until they hold more than
// rows entries (every page type but the Pause Page, whose texts stay).
QStringList padPageTexts(int type, const QStringList& texts, int rows);

} // namespace effectra

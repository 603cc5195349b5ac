/*
 * Cuts one row out of a page and writes it as the lines of a shot of its own. cutRowShot builds
 * the head from the page's head, then copies the row's blocks from the page text, renumbered to
 * row 0. The head lines are returned even when the result is a failure.
 */
#include "panel_link/documents/rowshot.h"

#include "panel_link/documents/documentresults.h"

#include "common/panelcode.h"

#include <QDir>
#include <QFileInfo>

namespace wirelink::documents {
namespace {

constexpr int kBricksPerRow = 6;
const QString kBlockEnd = QStringLiteral("()");

} // namespace

QString rowShotFilePath(const QString& pageFile, int row)
{
    // The file lands next to the page: row 3 of a page named "main" gives "Row3main".
    const QFileInfo page(pageFile);
    return page.dir().filePath(QStringLiteral("Row") + QString::number(row) + page.fileName());
}

RowShot cutRowShot(const QStringList& pageLines, const PageHead& head, int row)
{
    RowShot shot;
    QStringList& out = shot.lines;
    out << kShotHeader
        << QString::number(lumiscroll::rowCode(head.panelCode)) + u'\t' + head.panelName + u'\t' + head.autonomy
        << QStringLiteral("Folionaut") << QStringLiteral("One row file for row ") + QString::number(row);
    // A list too short for the whole row gives the row no bricks at all.
    const qsizetype first = static_cast<qsizetype>(kBricksPerRow) * (row - 1);
    // Rows count from 1: row 2 starts at brick 6 and needs at least 12 in the list. Row 0 gives a
    // negative start and so no bricks.
    const bool listed = first >= 0 && first + kBricksPerRow <= head.bricks.size();
    for (int slot = 0; slot < kBricksPerRow; ++slot)
        out << (listed ? head.bricks.at(first + slot) : kNoBrick);
    out << kDataArrayMark;

    const qsizetype dataArray = pageLines.indexOf(kDataArrayMark);
    if (dataArray < 0 || dataArray + 1 >= pageLines.size()) {
        shot.result = MLShotFileResult::kNoDataArray;
        return shot;
    }
    // The row is padded to two digits, so row 3 looks for lines starting with "(R03C".
    const QString mark = QStringLiteral("(R%1C").arg(row, 2, 10, QLatin1Char('0'));
    bool copied = false;
    for (qsizetype i = dataArray + 1; i + 1 < pageLines.size(); ++i) {
        if (!pageLines.at(i).startsWith(mark))
            continue;
        copied = true;
        out << QStringLiteral("(R00C") + pageLines.at(i).mid(mark.size());
        // Stops on the closing line, which is copied too; a block that lacks one runs to the end
        // of the page.
        while (++i < pageLines.size()) {
            out << pageLines.at(i);
            if (pageLines.at(i) == kBlockEnd)
                break;
        }
        out << QString();
    }
    shot.result = copied ? 0 : MLShotFileResult::kRowWithoutBlocks;
    return shot;
}

} // namespace wirelink::documents

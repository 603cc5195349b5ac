/*
 * Converts between a page document and its file form: pageDocumentLines lays out head, bricks
 * array and data part in that order, and takeOverPageBricks fills the fixed brick table from a
 * flat list. Both walk the bricks row by row and slot by slot, so a change to one order must be
 * made in the other. savePageFile gets the data part through the callback it gives
 * saveWithDataPart.
 */
#include "message_editing/core/pagedocument.h"

#include "panel_link/documents/heads.h"

#include <algorithm>

namespace messageediting {

PageBrickTable emptyPageBricks()
{
    PageBrickTable table;
    for (auto& row : table)
        row.fill(wirelink::documents::kNoBrick);
    return table;
}

PageDocument::PageDocument() : bricks(emptyPageBricks()) { }

QStringList pageDocumentLines(const PageDocument& doc, const QString& panelName, const WriteTarget& target,
                              const QStringList& dataPart)
{
    QStringList lines = headLines(wirelink::documents::kPageHeader, doc.head, panelName);
    lines.append(wirelink::documents::kBricksArrayMark);
    // The writer keeps one brick set only.
    lines.append(fieldLine({QString::number(doc.rows), QStringLiteral("1")}));
    // The clamp keeps the row index inside the table whatever doc.rows holds.
    const int rows = std::clamp(doc.rows, 0, kMaxPageRows);
    for (int row = 0; row < rows; ++row) {
        const auto& slots = doc.bricks[static_cast<std::size_t>(row)];
        lines += brickLines(QStringList(slots.begin(), slots.end()), target);
    }
    lines += dataPart;
    return lines;
}

bool savePageFile(const QString& fileString, const PageDocument& doc, const QString& panelName,
                  const QString& programFolder, const QString& workingDataFile)
{
    return saveWithDataPart(fileString, workingDataFile, [&](const QStringList& dataPart) {
        return pageDocumentLines(doc, panelName, {fileString, programFolder}, dataPart);
    });
}

bool takeOverPageBricks(const QStringList& list, std::int32_t rows, std::int32_t brickSets, PageBrickTable& table)
{
    // Resetting first means a false return leaves no old bricks behind, and rows past the given
    // count hold kNoBrick on success.
    table = emptyPageBricks();
    // Counts outside what the table holds are a damaged array, not an index
    // past its end.
    if (rows < 0 || rows > kMaxPageRows || brickSets < 0)
        return false;
    // With 3 rows a set has 18 entries, so 2 sets need 36. A longer list is accepted and its tail
    // ignored.
    const qsizetype perSet = qsizetype{rows} * kPageRowBricks;
    if (list.size() < perSet * brickSets)
        return false;
    // Runs on across the sets while row and slot restart: with 3 rows, entry 18 lands on row 0,
    // slot 0 again.
    qsizetype next = 0;
    for (std::int32_t set = 0; set < brickSets; ++set)
        for (std::int32_t row = 0; row < rows; ++row)
            for (int slot = 0; slot < kPageRowBricks; ++slot)
                table[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot)] = list.at(next++);
    return true;
}

} // namespace messageediting

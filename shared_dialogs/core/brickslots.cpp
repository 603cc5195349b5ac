/*
 * Keeps the state behind the two brick dialogs and supplies their texts and file filters. Both
 * slot models number slots and rows from 1, hold a selection that stays within the offered slots,
 * and apply remove and take operations to that selection. The page model also marks the rows a
 * tall picture covers, so placing a picture can change the cells below it. Its constructor and
 * toList use the same flat order, row by row, which lets a document's list pass through the model
 * and back.
 */
#include "shared_dialogs/core/brickslots.h"

#include <algorithm>

namespace sendwise::core {
namespace {

bool slovak(std::int32_t language)
{
    return language == 1;
}

// Fills the labels both dialogs share and leaves caption empty for the caller to set. Any language
// other than 1 gets the English texts.
BrickDialogTexts commonTexts(std::int32_t language)
{
    BrickDialogTexts texts;
    texts.ok = QStringLiteral("&OK");
    if (slovak(language)) {
        texts.pictures = QStringLiteral("Obrazky");
        texts.fonts = QStringLiteral("Pisma");
        texts.shots = QStringLiteral("Soty");
        texts.cancel = QStringLiteral("Zrusit");
        texts.select = QStringLiteral("&Vyber");
        texts.change = QStringLiteral("&Zmenit");
        texts.remove = QStringLiteral("Zmazat");
        texts.edit = QStringLiteral("&Editovat");
    } else {
        texts.pictures = QStringLiteral("Pictures");
        texts.fonts = QStringLiteral("Fonts");
        texts.shots = QStringLiteral("Shots");
        texts.cancel = QStringLiteral("Cancel");
        texts.select = QStringLiteral("&Select");
        texts.change = QStringLiteral("&Change");
        texts.remove = QStringLiteral("&Remove");
        texts.edit = QStringLiteral("&Edit");
    }
    return texts;
}

} // namespace

BrickKind brickKindOfSlot(int slot)
{
    // The tests run from the highest range down, so slot 5 fails the first and matches the second.
    // Anything below 4, including 0 or a negative slot, counts as a picture.
    if (slot >= 7)
        return BrickKind::Shot;
    if (slot >= 4)
        return BrickKind::Font;
    return BrickKind::Picture;
}

QString brickFilter(BrickKind kind)
{
    switch (kind) {
    case BrickKind::Picture:
        return QStringLiteral("Picture File type [*.pct]|*.pct|All files [*.*]|*.*");
    case BrickKind::Font:
        return QStringLiteral("Font File type [*.fbm]|*.fbm|All files [*.*]|*.*");
    case BrickKind::Shot:
        return QStringLiteral("Shot File type [*.txt]|*.txt|All files [*.*]|*.*");
    }
    return {};
}

QString qtFileFilter(const QString& suiteFilter)
{
    const QStringList parts = suiteFilter.split(QLatin1Char('|'));
    QStringList pairs;
    // Takes the parts two at a time: "Font File type [*.fbm]|*.fbm" becomes "Font File type
    // [*.fbm] (*.fbm)". The i + 1 bound drops a last description that has no pattern after it.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        pairs.append(parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')'));
    return pairs.join(QStringLiteral(";;"));
}

int nextBrickSlot(int selected, int offeredSlots)
{
    // With six offered slots, 3 leads to 4 and 6 leads back to 1. The >= also brings a selection
    // beyond the offered range back to 1.
    return selected >= offeredSlots ? 1 : selected + 1;
}

BrickDialogTexts singleRowBrickTexts(std::int32_t language, bool allKinds)
{
    BrickDialogTexts texts = commonTexts(language);
    if (slovak(language))
        texts.caption = allKinds ? QStringLiteral("Volba obrazkov, uzivatelskych pisiem a sotov")
                                 : QStringLiteral("Volba obrazkov a uzivatelskych pisiem");
    else
        texts.caption = allKinds ? QStringLiteral("Pictures, User Fonts and Shots select ")
                                 : QStringLiteral("Pictures and User Fonts select");
    return texts;
}

BrickDialogTexts pageBrickTexts(std::int32_t language, bool allKinds)
{
    BrickDialogTexts texts = commonTexts(language);
    if (slovak(language))
        texts.caption = allKinds ? QStringLiteral("MultiLine - Volba obrazkov a uzivatelskych pisiem")
                                 : QStringLiteral("MultiLine - Volba obrazkov");
    else
        texts.caption = allKinds ? QStringLiteral("MultiLine - Pictures and User Fonts select")
                                 : QStringLiteral("MultiLine - Pictures select");
    return texts;
}

QString rowTabText(std::int32_t language, int row)
{
    return (slovak(language) ? QStringLiteral("Riadok ") : QStringLiteral("Row ")) + QString::number(row);
}

// --- single row ---

SingleRowBricks::SingleRowBricks(const std::array<QString, kSlots>& slots, bool shotsVisible)
    : m_slots(slots), m_shotsVisible(shotsVisible)
{
}

void SingleRowBricks::select(int slot)
{
    // A slot that is not offered leaves the selection as it was. This keeps m_selected between 1
    // and offeredSlots(), which the m_selected - 1 indexing in removeSelected and takeFile relies
    // on.
    if (slot >= 1 && slot <= offeredSlots())
        m_selected = slot;
}

void SingleRowBricks::selectNext()
{
    m_selected = nextBrickSlot(m_selected, offeredSlots());
}

const QString& SingleRowBricks::slot(int slot) const
{
    // Out-of-range slots are clamped instead of throwing: 0 reads slot 1 and 12 reads slot 9.
    // Hidden shot slots remain readable, since the limit is kSlots and not offeredSlots().
    return m_slots.at(static_cast<std::size_t>(std::clamp(slot, 1, kSlots) - 1));
}

void SingleRowBricks::removeSelected()
{
    QString& brick = m_slots.at(static_cast<std::size_t>(m_selected - 1));
    // Clearing a slot that is already empty does not count as a change.
    if (brick != kNoBrick)
        m_modified = true;
    brick = kNoBrick;
}

void SingleRowBricks::takeFile(const QString& path)
{
    // Set without comparing paths, so choosing the same file again also marks the document
    // modified.
    m_modified = true;
    m_slots.at(static_cast<std::size_t>(m_selected - 1)) = path;
}

// --- page ---

PageBricks::PageBricks(const QStringList& bricks, int rowCount, int currentRow, bool fontsToo,
                       std::int32_t panelCode)
    : m_rowCount(std::clamp(rowCount, 1, kMaxRows)),
      m_currentRow(std::clamp(currentRow, 1, m_rowCount)),
      m_fontsToo(fontsToo),
      m_panelCode(panelCode)
{
    // The whole table is filled, not just the rows in use, so cells without an entry in bricks
    // read "None". The initializers above need m_rowCount declared before m_currentRow, because
    // the row is clamped against the finished count.
    for (auto& row : m_table)
        row.fill(kNoBrick);
    // Entries beyond the rows in use are ignored: with two rows at most 12 are taken. Index 8
    // lands in 8 / 6 = 1 and 8 % 6 = 2, which is row 2, slot 3.
    const qsizetype wanted = std::min<qsizetype>(bricks.size(), qsizetype{m_rowCount} * kSlotsPerRow);
    for (qsizetype i = 0; i < wanted; ++i)
        m_table.at(static_cast<std::size_t>(i / kSlotsPerRow)).at(static_cast<std::size_t>(i % kSlotsPerRow)) =
            bricks[i];
}

void PageBricks::setCurrentRow(int row)
{
    // Rows outside 1 to m_rowCount are ignored; the selected slot number is kept when the row
    // changes.
    if (row >= 1 && row <= m_rowCount)
        m_currentRow = row;
}

void PageBricks::select(int slot)
{
    if (slot >= 1 && slot <= offeredSlots())
        m_selected = slot;
}

void PageBricks::selectNext()
{
    m_selected = nextBrickSlot(m_selected, offeredSlots());
}

// Clamps both indexes, the row against kMaxRows and not m_rowCount, so a row past the page's count
// still reads its untouched "None" cells.
const QString& PageBricks::slot(int row, int slot) const
{
    return m_table.at(static_cast<std::size_t>(std::clamp(row, 1, kMaxRows) - 1))
        .at(static_cast<std::size_t>(std::clamp(slot, 1, kSlotsPerRow) - 1));
}

// Writable access without clamping: row and slot must be 1-based and in range, otherwise at()
// throws. The callers pass the guarded selection or rows up to m_rowCount.
QString& PageBricks::cell(int row, int slot)
{
    return m_table.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(slot - 1));
}

void PageBricks::removeSelected()
{
    QString& brick = cell(m_currentRow, m_selected);
    if (brick != kNoBrick)
        m_modified = true;
    brick = kNoBrick;
}

void PageBricks::takeFont(const QString& path)
{
    cell(m_currentRow, m_selected) = path;
    m_modified = true;
}

bool PageBricks::takePicture(const QString& path, const PictureFit& fit)
{
    // Decided before anything is written, so a refusal leaves the cells and the modified flag
    // alone. Either match is enough: with another panel code, a picture of 3 bands is still taken
    // on a page of 3 rows.
    if (fit.multiRow && fit.panelCode != m_panelCode && fit.bands != m_rowCount)
        return false;
    m_modified = true;
    const int k = m_selected;
    cell(m_currentRow, k) = path;
    if (fit.multiRow) {
        // Clearing every row below first removes markers left by a taller picture. With 5 rows, a
        // 3-band picture placed in row 2 clears rows 3 to 5, then marks rows 3 and 4, since 2 + 3
        // - 1 = 4.
        for (int row = m_currentRow + 1; row <= m_rowCount; ++row)
            cell(row, k) = kNoBrick;
        // The limit at m_rowCount cuts a picture that would run past the page. With 0 or 1 bands
        // the loop below marks nothing.
        const int lastCovered = std::min(m_currentRow + fit.bands - 1, m_rowCount);
        for (int row = m_currentRow + 1; row <= lastCovered; ++row)
            cell(row, k) = kMultiRowBrick;
    } else {
        // The rows the previous tall picture covered are free again.
        for (int row = m_currentRow + 1; row <= m_rowCount && cell(row, k) == kMultiRowBrick; ++row)
            cell(row, k) = kNoBrick;
    }
    return true;
}

QStringList PageBricks::toList() const
{
    // Returns a fixed number of entries, with "None" and "MultiRow" kept as placeholders. Skipping
    // them would shift later bricks into other slots when the constructor reads the list again.
    QStringList list;
    list.reserve(m_rowCount * kSlotsPerRow);
    for (int row = 1; row <= m_rowCount; ++row) {
        for (int k = 1; k <= kSlotsPerRow; ++k)
            list.append(slot(row, k));
    }
    return list;
}

std::optional<EditorLaunch> editorLaunch(const std::optional<QString>& link, const QString& brick)
{
    // Trimming serves only this test; the program keeps the link exactly as given, and the brick
    // travels as a single argument even if its path has blanks.
    if (!link || link->trimmed().isEmpty())
        return std::nullopt;
    return EditorLaunch{*link, {brick}};
}

} // namespace sendwise::core

/*
 * Builds, saves and opens a font of 192 packed glyph records, and converts single glyphs to and
 * from an edit grid and a clipboard block. Opening runs the head reader, checks the panel code,
 * then lets the data reader fill a flat buffer that is cut back into records. Saving lays the
 * document out as text lines, with the width figures computed afresh from the glyphs. Changes to a
 * grid reach the font only once the grid is stored back into its record.
 */
#include "bitmap_editing/core/fontdocument.h"

#include "common/textfile.h"
#include "common/wholefile.h"
#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/heads.h"
#include "panel_link/documents/userdata.h"

#include <algorithm>
#include <numeric>

namespace bitmapedit {
namespace {

// Byte of each half's bottom row; the higher rows follow it, so the top row of the right half is
// byte 12 + 9 = 21.
constexpr int kFirstRowByte[2] = {2, 12};
constexpr int kGlyphRows = 10;

// Head failures first; the data reader adds 199 and 200.
constexpr FailureTexts kFontFailures[] = {
    {1, "Unspecific error of Font file.", "Nešpecifikovaná chyba Font súboru."},
    {192, "Font file not found.", "Nenájdený Font súbor."},
    {193, "Font file is damaged.", "Font súbor je poškodený."},
    {194, "Uncorrect version of Font file.", "Nekorektná verzia Font súboru."},
    {196, "Too old version of Font file.", "Priliš stará verzia Font súboru."},
    {197, "Uncorrect panel code in Font file.", "Nekorektný kód panelu vo Font súbore."},
    {199, "", ""},
    {200, "Font file data read error.", "Chyba pri nacítaní dát z Font súboru."},
};
constexpr std::span<const FailureTexts> kHeadFailures(kFontFailures, 6);
constexpr std::span<const FailureTexts> kDataFailures(kFontFailures);

// Two digits even for 5, which gives 05: the data lines have no separators, so position alone
// marks a byte.
QString hexByte(std::uint8_t value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

void resetHeadAfterFailure(FontDocument& doc)
{
    doc.panelCode = lumiscroll::kDefaultSingleRowCode;
    doc.panelName.clear();
    doc.authorName = QStringLiteral("Unknown");
    doc.projectMemo = QStringLiteral("Comment of new file.");
}

} // namespace

GlyphRecord blankGlyph()
{
    GlyphRecord glyph{};
    glyph[0] = 1;
    glyph[1] = 1;
    return glyph;
}

FontMap blankFontMap()
{
    FontMap glyphs;
    glyphs.fill(blankGlyph());
    return glyphs;
}

int fontHeightForModul(int panelModul)
{
    return panelModul == 2 ? 8 : 10;
}

FontDocument newFontDocument(lumiscroll::PanelCode panelCode)
{
    FontDocument doc;
    doc.panelCode = panelCode;
    const lumiscroll::PanelFields fields = lumiscroll::decodePanelCode(panelCode);
    // An unknown code is still stored, but the module type then stays 3 and the height becomes 10.
    if (lumiscroll::panelModelName(panelCode))
        doc.panelModul = fields.panelModul;
    doc.fontHeight = fontHeightForModul(doc.panelModul);
    return doc;
}

int averageWidth(const FontMap& glyphs)
{
    const int sum = std::accumulate(glyphs.begin(), glyphs.end(), 0,
                                    [](int total, const GlyphRecord& g) { return total + g[0]; });
    // The fraction is dropped: 191 widths of 1 and one of 17 give 208 / 192 = 1.
    return sum / kGlyphCount;
}

int largestWidth(const FontMap& glyphs)
{
    int largest = 0;
    for (const GlyphRecord& g : glyphs)
        largest = std::max(largest, static_cast<int>(g[0]));
    return largest;
}

QStringList fontFileLines(const FontDocument& doc)
{
    const bool eightRows = doc.fontHeight == 8;
    const int largest = largestWidth(doc.glyphs);
    // 192 records of 2 + 2 * 8 = 18 or 2 + 2 * 10 = 22 bytes, matching the rows the loop below
    // writes.
    const int dataBytes = eightRows ? 3456 : 4224;
    const QChar tab(u'\t');
    QStringList lines;
    lines << wirelink::documents::kFontHeader << QString::number(doc.panelCode) + tab + doc.panelName
          << doc.authorName << doc.projectMemo << QStringLiteral("Unknown")
          << QStringLiteral("No\t%1\t%2\t16").arg(doc.panelModul).arg(doc.fontHeight)
          << QStringLiteral("192\t0\t191\t%1\t0").arg(doc.charIndex)
          << QStringLiteral("%1\t%2").arg(averageWidth(doc.glyphs)).arg(largest)
          << QStringLiteral("%1\t%1").arg(dataBytes) << wirelink::documents::kDataArrayMark;
    // The half count is the font's, not the glyph's: players draw the right
    // half of every glyph as soon as one glyph needs it.
    const std::uint8_t halves = largest <= 9 ? 1 : 2;
    for (const GlyphRecord& g : doc.glyphs) {
        QString line = hexByte(g[0]) + hexByte(halves);
        for (int half = 0; half < 2; ++half) {
            // At height 8 the record bytes 10, 11, 20 and 21, the top two rows, are not written.
            const int rows = eightRows ? 8 : kGlyphRows;
            for (int k = 0; k < rows; ++k)
                line += hexByte(g[kFirstRowByte[half] + k]);
        }
        lines << line;
    }
    return lines;
}

bool writeFontFile(const QString& path, const FontDocument& doc)
{
    return lumiscroll::writeTextLines(path, fontFileLines(doc));
}

// A result code missing from the stage's table does not stop the open; dataRead alone then tells
// whether the data reader answered 0.
OpenOutcome openFontFile(const QString& path, FontDocument& doc, lumiscroll::Language language)
{
    wirelink::documents::FontHead head;
    const std::int32_t headResult = wirelink::documents::readFontHead(path, head);
    if (std::optional<OpenOutcome> failure = failureFor(headResult, kHeadFailures, language)) {
        resetHeadAfterFailure(doc);
        return *failure;
    }
    doc.panelCode = head.panelCode;
    doc.panelName = head.panelName;
    doc.authorName = head.authorName;
    doc.projectMemo = head.projectMemo;
    doc.fontHeight = head.fontHeight;
    doc.charIndex = std::clamp(head.charIndex, 0, kGlyphCount - 1);

    if (!lumiscroll::panelModelName(doc.panelCode)) {
        resetHeadAfterFailure(doc);
        return unknownPanelFailure(wirelink::documents::FontFileResult::kUnknownPanel, language);
    }
    doc.panelModul = lumiscroll::decodePanelCode(doc.panelCode).panelModul;

    // Seeds the buffer so that a record the reader leaves alone comes back as a blank glyph of
    // width 1, not 0.
    doc.glyphs = blankFontMap();
    wirelink::FontUserData buffer{};
    for (int c = 0; c < kGlyphCount; ++c)
        std::copy(doc.glyphs[c].begin(), doc.glyphs[c].end(), buffer.begin() + c * kGlyphRecordBytes);
    const std::int32_t dataResult = wirelink::documents::readFontUserData(path, buffer);
    // Copied back before the result is checked, which is how a data failure keeps the records read
    // so far.
    for (int c = 0; c < kGlyphCount; ++c)
        std::copy_n(buffer.begin() + c * kGlyphRecordBytes, kGlyphRecordBytes, doc.glyphs[c].begin());
    if (std::optional<OpenOutcome> failure = failureFor(dataResult, kDataFailures, language)) {
        resetHeadAfterFailure(doc);
        return *failure;
    }
    OpenOutcome outcome;
    outcome.dataRead = dataResult == 0;
    return outcome;
}

// Record rows run upwards and grid rows downwards, hence the reversed row index. Bit 0x80 of byte
// 12 (half 1, k 0) lights column 2 + 8 = 10, row 2 + 9 = 11.
FontGrid gridFromGlyph(const GlyphRecord& glyph)
{
    FontGrid grid{};
    for (int half = 0; half < 2; ++half)
        for (int k = 0; k < kGlyphRows; ++k)
            for (int b = 0; b < 8; ++b)
                if (glyph[kFirstRowByte[half] + k] & (0x80 >> b))
                    grid[kGridMargin + 8 * half + b][kGridMargin + kGlyphRows - 1 - k] = 1;
    return grid;
}

void storeGridIntoGlyph(const FontGrid& grid, GlyphRecord& glyph)
{
    for (int half = 0; half < 2; ++half)
        for (int k = 0; k < kGlyphRows; ++k) {
            // Starting from zero lets cells cleared in the grid clear their dots in the record.
            std::uint8_t row = 0;
            for (int b = 0; b < 8; ++b)
                if (grid[kGridMargin + 8 * half + b][kGridMargin + kGlyphRows - 1 - k] != 0)
                    row = static_cast<std::uint8_t>(row | (0x80 >> b));
            glyph[kFirstRowByte[half] + k] = row;
        }
}

// The margin gives two cells of grace: a dot in column 17 moved right twice can still be moved
// back, a third move drops it. The vacated line keeps its old values after the library call, so it
// is cleared separately.
void shiftGrid(FontGrid& grid, Shift direction)
{
    switch (direction) {
    case Shift::Right:
        std::shift_right(grid.begin(), grid.end(), 1);
        grid.front().fill(0);
        break;
    case Shift::Left:
        std::shift_left(grid.begin(), grid.end(), 1);
        grid.back().fill(0);
        break;
    case Shift::Down:
        for (auto& column : grid) {
            std::shift_right(column.begin(), column.end(), 1);
            column.front() = 0;
        }
        break;
    case Shift::Up:
        for (auto& column : grid) {
            std::shift_left(column.begin(), column.end(), 1);
            column.back() = 0;
        }
        break;
    }
}

bool loadReferenceFont(const QString& path, ReferFontMap& table)
{
    const lumiscroll::FileReadResult read = lumiscroll::readRegularFile(path, lumiscroll::kMaxTextFileBytes);
    if (!read.ok())
        return false;
    // At most 192 * 13 = 2496 bytes, so the record index below stays under 192. The table is
    // cleared only after a good read, so a failure leaves it unchanged.
    const QByteArray bytes = read.bytes.left(kGlyphCount * kReferRecordBytes);
    table = {};
    for (qsizetype i = 0; i < bytes.size(); ++i)
        table[i / kReferRecordBytes][i % kReferRecordBytes] = static_cast<std::uint8_t>(bytes.at(i));
    return true;
}

bool referenceDot(const std::array<std::uint8_t, kReferRecordBytes>& record, int column, int row)
{
    // Bytes 0 to 9 hold the rows from the bottom up, so row 0 is byte 9; column 3 tests bit 0x10.
    return (record[9 - row] & (0x80 >> column)) != 0;
}

QByteArray glyphClipboardBlock(const GlyphRecord& glyph)
{
    QByteArray block(kGlyphRecordBytes * 4, '\0');
    for (int i = 0; i < kGlyphRecordBytes; ++i)
        block[i * 4] = static_cast<char>(glyph[i]); // little-endian 32-bit, high bytes zero
    return block;
}

std::optional<GlyphRecord> glyphFromClipboardBlock(const QByteArray& block)
{
    if (block.size() != kGlyphRecordBytes * 4)
        return std::nullopt;
    GlyphRecord glyph{};
    // Only the low byte of each 32-bit value counts; the other three are ignored.
    for (int i = 0; i < kGlyphRecordBytes; ++i)
        glyph[i] = static_cast<std::uint8_t>(block.at(i * 4));
    return glyph;
}

} // namespace bitmapedit

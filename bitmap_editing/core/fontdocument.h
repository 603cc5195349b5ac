#pragma once
// The font document of Glyphor: 192 glyph records of 22 bytes, the head
// values the file carries, the 20 x 14 edit grid, the reference font, and
// the writer and loader of the *.fbm file.
//
// Glyph record: byte 0 width (0-17), byte 1 half count, bytes 2-11 the left
// half (columns 0-7, byte 2 the bottom row), bytes 12-21 the right half
// (columns 8-15); the most significant bit is the leftmost column.

#include "bitmap_editing/core/dotgrid.h"
#include "bitmap_editing/core/openfailure.h"
#include "common/panelcode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace bitmapedit {

inline constexpr int kGlyphCount = 192;
inline constexpr int kGlyphRecordBytes = 22;
inline constexpr int kMaxGlyphWidth = 17;

using GlyphRecord = std::array<std::uint8_t, kGlyphRecordBytes>;
using FontMap = std::array<GlyphRecord, kGlyphCount>;

// Width 1, half count 1, no dots: a new or cut glyph.
GlyphRecord blankGlyph();
FontMap blankFontMap();

// 8 for modules 8 LEDs high (module type 2), else 10.
int fontHeightForModul(int panelModul);

struct FontDocument {
    lumiscroll::PanelCode panelCode = lumiscroll::kDefaultSingleRowCode;
    QString panelName;
    QString authorName = QStringLiteral("Unknown");
    QString projectMemo = QStringLiteral("Comment of new file.");
    int panelModul = 3;
    int fontHeight = 10;
    int charIndex = 0;
    FontMap glyphs = blankFontMap();

    bool operator==(const FontDocument&) const = default;
};

// A new font for panelCode: glyphs blank, head values of a new document.
FontDocument newFontDocument(lumiscroll::PanelCode panelCode);

int averageWidth(const FontMap& glyphs); // truncated
int largestWidth(const FontMap& glyphs);

// The document's lines without line ends, as the writer lays them out.
QStringList fontFileLines(const FontDocument& doc);
// Safe save (temporary file + rename); false when the file could not be
// written, the old file then stays as it was.
bool writeFontFile(const QString& path, const FontDocument& doc);

// Reads path into doc the way Glyphor's open does: head, panel code, then
// the glyph records over a blank font. On a failure the head values are
// reset to the new-document ones while the glyphs keep what was read.
OpenOutcome openFontFile(const QString& path, FontDocument& doc, lumiscroll::Language language);

// --- the edit grid ---

inline constexpr int kFontGridColumns = 20;
inline constexpr int kFontGridRows = 14;
inline constexpr int kGridMargin = 2;

// Column first; 0 dark, nonzero lit. The glyph occupies columns 2-17 and
// rows 2-11 (row 2 the top row); the rest is a margin the store ignores.
using FontGrid = std::array<std::array<std::uint8_t, kFontGridRows>, kFontGridColumns>;

FontGrid gridFromGlyph(const GlyphRecord& glyph);
// Bytes 0 and 1 of the record are left as they are.
void storeGridIntoGlyph(const FontGrid& grid, GlyphRecord& glyph);

// Shifts the whole grid, margin included, by one cell.
void shiftGrid(FontGrid& grid, Shift direction);

// --- the reference font ("font.ref") ---

inline constexpr int kReferRecordBytes = 13;
using ReferFontMap = std::array<std::array<std::uint8_t, kReferRecordBytes>, kGlyphCount>;

// False when the file cannot be opened; bytes past the table are ignored and
// a shorter file leaves the rest of the table zero.
bool loadReferenceFont(const QString& path, ReferFontMap& table);
// Dot (column 0-7, row 0-9 from the top) of reference glyph record.
bool referenceDot(const std::array<std::uint8_t, kReferRecordBytes>& record, int column, int row);

// --- the clipboard block ("Lx_FBM_Char_Data_v0") ---

QByteArray glyphClipboardBlock(const GlyphRecord& glyph);
// Nothing when the block is not one of 88 bytes.
std::optional<GlyphRecord> glyphFromClipboardBlock(const QByteArray& block);

} // namespace bitmapedit

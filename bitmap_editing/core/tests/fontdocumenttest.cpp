/*
 * Checks the font document from its file form down to single dots. Fonts are written, read back
 * both by the editor and by the panel link's reader, and compared, so that the two readers agree
 * on the same file. A glyph record holds the width, the half count and two runs of ten row bytes,
 * from the bottom row to the top, for the left and the right eight columns. The grid tests follow
 * those bits into the editing grid with its margin of two cells, and the rest cover the reference
 * font and the clipboard block.
 */
#include "bitmap_editing/core/fontdocument.h"

#include "common/textfile.h"
#include "common/testsupport/tempsuitehome.h"
#include "panel_link/documents/userdata.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace bitmapedit {
namespace {

using lumiscroll::Language;

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // EXPECT is used because the ASSERT macros need a function that returns void. After a failed
    // opening the function goes on and returns no bytes.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// A known model built of modules 8 LEDs high.
lumiscroll::PanelCode eightRowCode()
{
    // The model is looked up by its decoded properties rather than by a fixed code, so the test
    // follows the table. Without a match the failure is recorded and 0 is returned.
    for (const lumiscroll::PanelModel& m : lumiscroll::panelModelTable())
        if (lumiscroll::decodePanelCode(m.code).panelModul == 2 && !lumiscroll::decodePanelCode(m.code).multiLine)
            return m.code;
    ADD_FAILURE() << "no 8-row model";
    return 0;
}

// Glyphs with every byte of the record in use, widths 0 to 17.
FontMap patternedGlyphs()
{
    FontMap glyphs;
    for (int c = 0; c < kGlyphCount; ++c) {
        glyphs[c][0] = static_cast<std::uint8_t>(c % 18);
        glyphs[c][1] = 7; // never written: the font's half count is
        for (int i = 2; i < kGlyphRecordBytes; ++i)
            glyphs[c][i] = static_cast<std::uint8_t>((c * 31 + i * 17) & 0xFF);
    }
    return glyphs;
}

class SampleFontTest : public ::testing::TestWithParam<const char*> { };

TEST_P(SampleFontTest, testSampleReadsAndWritesBackUnchanged)
{
    const QString sample = QStringLiteral(LUMISCROLL_SAMPLES_DIR "/fonts/") + QString::fromLatin1(GetParam());
    FontDocument doc;
    const OpenOutcome outcome = openFontFile(sample, doc, Language::English);
    ASSERT_FALSE(outcome.failed()) << outcome.shownCode;
    EXPECT_TRUE(outcome.dataRead);
    const QString copy = lumiscroll::test::freshFolder() + QStringLiteral("/copy.fbm");
    ASSERT_TRUE(writeFontFile(copy, doc));
    // The comparison is byte for byte, so line ends, encoding and head lines have to survive too,
    // not just the glyphs.
    EXPECT_EQ(fileBytes(copy), fileBytes(sample));
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleFontTest, ::testing::Values("plain.fbm", "bold.fbm", "wide.fbm"));

// The digits count two per stored byte: 22 bytes give 44, and the 18 bytes left for eight rows
// give 36. Over 192 glyphs that makes the 4224 and 3456 bytes of the data line.
struct WriteCase {
    const char* name;
    bool eightRows;
    int digitsPerLine;
    const char* dataBytesLine;
};

class FontWriteReadTest : public ::testing::TestWithParam<WriteCase> { };

TEST_P(FontWriteReadTest, testWrittenFontReadsBackThroughTheReader)
{
    const WriteCase& c = GetParam();
    FontDocument doc = newFontDocument(c.eightRows ? eightRowCode() : lumiscroll::kDefaultSingleRowCode);
    ASSERT_EQ(doc.fontHeight, c.eightRows ? 8 : 10);
    doc.glyphs = patternedGlyphs();
    doc.charIndex = 77;
    // The accented letters check the text encoding of the head, and the run of three backslashes
    // in the memo must come back as it was.
    doc.authorName = QStringLiteral("Ján Novák");
    doc.projectMemo = QStringLiteral("first\\\\\\second");
    const QString path = lumiscroll::test::freshFolder() + QStringLiteral("/font.fbm");
    ASSERT_TRUE(writeFontFile(path, doc));

    const QStringList lines = lumiscroll::readTextLines(path).lines;
    // Ten head lines are followed by one line for each of the 192 glyphs.
    ASSERT_EQ(lines.size(), 202);
    EXPECT_EQ(lines[8], QString::fromLatin1(c.dataBytesLine));
    EXPECT_EQ(lines[7], QStringLiteral("%1\t17").arg(averageWidth(doc.glyphs)));
    for (int i = 10; i < 202; ++i)
        ASSERT_EQ(lines[i].size(), c.digitsPerLine) << i;

    wirelink::FontUserData buffer{};
    ASSERT_EQ(wirelink::documents::readFontUserData(path, buffer), 0);
    for (int g = 0; g < kGlyphCount; ++g)
        for (int i = 0; i < kGlyphRecordBytes; ++i) {
            // Rows run from bottom to top, so bytes 10 and 11 are the two top rows of the left
            // half, and 20 and 21 those of the right. An eight-row font leaves them out of the
            // file and the reader delivers zeros there.
            const bool topRow = i == 10 || i == 11 || i == 20 || i == 21;
            std::uint8_t expected = doc.glyphs[g][i];
            if (i == 1)
                expected = 2; // largest width 17
            else if (c.eightRows && topRow)
                expected = 0;
            ASSERT_EQ(buffer[g * kGlyphRecordBytes + i], expected) << "glyph " << g << " byte " << i;
        }

    FontDocument reread;
    ASSERT_FALSE(openFontFile(path, reread, Language::English).failed());
    EXPECT_EQ(reread.charIndex, 77);
    EXPECT_EQ(reread.authorName, doc.authorName);
    EXPECT_EQ(reread.projectMemo, doc.projectMemo);
    EXPECT_EQ(reread.fontHeight, doc.fontHeight);
}

INSTANTIATE_TEST_SUITE_P(Heights, FontWriteReadTest,
                         ::testing::Values(WriteCase{"tenRows", false, 44, "4224\t4224"},
                                           WriteCase{"eightRows", true, 36, "3456\t3456"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FontDocumentTest, testHalfCountFollowsTheLargestWidth)
{
    FontDocument doc = newFontDocument(lumiscroll::kDefaultSingleRowCode);
    // With 9 as the largest width one half is enough, and each line starts with width 09 and count
    // 01.
    for (GlyphRecord& g : doc.glyphs)
        g[0] = 9;
    for (const QString& line : fontFileLines(doc).mid(10))
        ASSERT_EQ(line.mid(0, 4), QStringLiteral("0901"));
    // One glyph of width 10 raises the count to 02 in the lines of all glyphs, because it belongs
    // to the font. The average is (191 * 9 + 10) / 192, cut to 9.
    doc.glyphs[100][0] = 10;
    const QStringList lines = fontFileLines(doc);
    for (const QString& line : lines.mid(10))
        ASSERT_EQ(line.mid(2, 2), QStringLiteral("02"));
    EXPECT_EQ(lines[7], QStringLiteral("9\t10"));
}

TEST(FontDocumentTest, testAverageWidthIsTruncated)
{
    FontMap glyphs = blankFontMap();
    EXPECT_EQ(averageWidth(glyphs), 1);
    // One wider glyph moves the largest width but not the average, which loses its fraction.
    glyphs[5][0] = 2;
    EXPECT_EQ(averageWidth(glyphs), 1);
    EXPECT_EQ(largestWidth(glyphs), 2);
}

TEST(FontDocumentTest, testMissingFileFailsAndResetsTheHeadButKeepsTheGlyphs)
{
    FontDocument doc = newFontDocument(lumiscroll::kDefaultSingleRowCode);
    doc.glyphs = patternedGlyphs();
    doc.authorName = QStringLiteral("someone");
    doc.panelName = QStringLiteral("Hall");
    const OpenOutcome outcome =
        openFontFile(lumiscroll::test::freshFolder() + QStringLiteral("/none.fbm"), doc, Language::Slovak);
    EXPECT_EQ(outcome.shownCode, 192);
    EXPECT_EQ(outcome.text, QStringLiteral("Nenájdený Font súbor."));
    EXPECT_EQ(doc.authorName, QStringLiteral("Unknown"));
    EXPECT_TRUE(doc.panelName.isEmpty());
    // A failed opening replaces the head with defaults but must leave the glyphs in memory, so the
    // pattern set above is still there.
    EXPECT_EQ(doc.glyphs, patternedGlyphs());
}

TEST(FontDocumentTest, testDamagedDataReportsTheDataError)
{
    const QString sample = QStringLiteral(LUMISCROLL_SAMPLES_DIR "/fonts/plain.fbm");
    QStringList lines = lumiscroll::readTextLines(sample).lines;
    // Sixty lines are the full head and the first 50 glyphs, so the head can be read and the data
    // runs out.
    lines = lines.mid(0, 60);
    const QString path = lumiscroll::test::freshFolder() + QStringLiteral("/short.fbm");
    ASSERT_TRUE(lumiscroll::writeTextLines(path, lines));
    FontDocument doc;
    const OpenOutcome outcome = openFontFile(path, doc, Language::English);
    EXPECT_TRUE(outcome.failed());
    EXPECT_FALSE(outcome.dataRead);
}

TEST(FontGridTest, testGridAndGlyphConvertBothWays)
{
    const FontMap glyphs = patternedGlyphs();
    for (const GlyphRecord& g : glyphs) {
        const FontGrid grid = gridFromGlyph(g);
        GlyphRecord back{};
        // These two marks show that storing a grid touches the dots alone. The editor depends on
        // it: it stores the grid often and must not lose the width.
        back[0] = 0xAB;
        back[1] = 0xCD;
        storeGridIntoGlyph(grid, back);
        EXPECT_EQ(back[0], 0xAB);
        EXPECT_EQ(back[1], 0xCD);
        EXPECT_TRUE(std::equal(g.begin() + 2, g.end(), back.begin() + 2));
    }
}

TEST(FontGridTest, testBitPlacement)
{
    GlyphRecord g = blankGlyph();
    g[2] = 0x80;  // bottom row, column 0
    g[21] = 0x01; // top row, column 15
    const FontGrid grid = gridFromGlyph(g);
    // The margin adds 2 to both indexes. Column 0 lands at 2 and the bottom row at 2 + 9 = 11,
    // while column 15 lands at 17 and the top row at 2.
    EXPECT_EQ(grid[2][11], 1);
    EXPECT_EQ(grid[17][2], 1);
    // Counting the lit cells shows that no bit was placed twice and that the margin starts empty.
    int lit = 0;
    for (const auto& column : grid)
        for (std::uint8_t cell : column)
            lit += cell != 0;
    EXPECT_EQ(lit, 2);
}

TEST(FontGridTest, testShiftedDotsSurviveInTheMarginForTwoMoves)
{
    FontGrid grid{};
    grid[17][5] = 1; // rightmost glyph column
    shiftGrid(grid, Shift::Right);
    shiftGrid(grid, Shift::Left);
    EXPECT_EQ(grid[17][5], 1);
    // Two moves take the dot from column 17 to 19, the last column of the grid. The third pushes
    // it out, and moving back cannot restore it.
    for (int i = 0; i < 3; ++i)
        shiftGrid(grid, Shift::Right);
    for (int i = 0; i < 3; ++i)
        shiftGrid(grid, Shift::Left);
    EXPECT_EQ(grid, FontGrid{});

    grid[4][2] = 1;
    shiftGrid(grid, Shift::Up);
    EXPECT_EQ(grid[4][1], 1);
    shiftGrid(grid, Shift::Down);
    shiftGrid(grid, Shift::Down);
    EXPECT_EQ(grid[4][3], 1);
}

TEST(ReferenceFontTest, testLongerFileFillsTheTableOnly)
{
    // The file is longer than the table, so the loader has to stop at the table's end and still
    // report success.
    QByteArray bytes(3000, '\x5A');
    bytes[9] = '\x80'; // glyph 0, byte 9: the top row
    const QString path = lumiscroll::test::freshFolder() + QStringLiteral("/font.ref");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ReferFontMap table{};
    ASSERT_TRUE(loadReferenceFont(path, table));
    EXPECT_EQ(table[191][12], 0x5A);
    // The highest bit is the leftmost dot, so 0x80 lights column 0 of the top row and leaves
    // column 1 dark.
    EXPECT_TRUE(referenceDot(table[0], 0, 0));
    EXPECT_FALSE(referenceDot(table[0], 1, 0));
    EXPECT_FALSE(loadReferenceFont(path + QStringLiteral(".missing"), table));
}

TEST(ReferenceFontTest, testDeliveredReferenceFontHasTheFullTable)
{
    EXPECT_EQ(fileBytes(QStringLiteral(LUMISCROLL_FONT_REF)).size(), kGlyphCount * kReferRecordBytes);
}

TEST(GlyphClipboardTest, testBlockCarriesEachByteAsLittleEndianInteger)
{
    GlyphRecord g = patternedGlyphs()[33];
    const QByteArray block = glyphClipboardBlock(g);
    // The 22 bytes of a record take four bytes each. Byte 5 therefore starts at offset 20, and the
    // byte after it is a zero high byte.
    ASSERT_EQ(block.size(), 88);
    EXPECT_EQ(static_cast<std::uint8_t>(block[4 * 5]), g[5]);
    EXPECT_EQ(block[4 * 5 + 1], '\0');
    EXPECT_EQ(glyphFromClipboardBlock(block), g);
    // A block even one byte short is refused as a whole, not read in part.
    EXPECT_FALSE(glyphFromClipboardBlock(block.left(87)));
}

} // namespace
} // namespace bitmapedit

/*
 * Covers how blocks and pages are recognised, located, turned into values and written again. The
 * locating functions cut a document into spans by line index, fromLines makes a value from such
 * lines, and lines() has to give the same lines back. What cannot be read as a macro is carried
 * along unchanged, so that saving a document does not lose it.
 */
#include "effectra/macroblock.h"
#include "effectra/macrotable.h"

#include "testdata.h"

#include <gtest/gtest.h>

namespace effectra {
namespace {

using test::lines;
using test::s;

TEST(MacroBlockTest, testHeaderIsWrittenWithPaddedFields)
{
    EXPECT_EQ(formatMacroHeader(0, 0, 2, 0, s("Moving Text")), s("(R00C00,002,00,Moving Text),"));
    // Row and column are padded to two digits, the type to three and the repeat count to two.
    EXPECT_EQ(formatMacroHeader(7, 0, 22, 5, s("Row7Pass2")), s("(R07C00,022,05,Row7Pass2),"));
    const DecodedHeader header = decodeMacroHeader(s("(R03C00,021,00,Row3),"));
    EXPECT_EQ(header.kind, DecodedHeader::Kind::Decoded);
    EXPECT_EQ(header.row, 3);
    EXPECT_EQ(header.type, 21);
    EXPECT_EQ(header.name, s("Row3"));
}

TEST(MacroBlockTest, testLineKinds)
{
    // The kinds are told apart by exact marks: a header needs the comma after its position, a
    // closing line may have nothing behind it, and a text line needs the quote right after the
    // percent sign.
    EXPECT_TRUE(isHeaderLine(s("(R00C00,")));
    EXPECT_FALSE(isHeaderLine(s("(R00C00")));
    EXPECT_TRUE(isHeaderLine(s("%R00C00,")));
    EXPECT_FALSE(isHeaderLine(s("(%H,R,00,01,")));
    EXPECT_TRUE(isBlockEndLine(s("()")));
    EXPECT_TRUE(isBlockEndLine(s("%)")));
    EXPECT_FALSE(isBlockEndLine(s("() ")));
    EXPECT_TRUE(isTextLine(s("(%\"")));
    EXPECT_TRUE(isTextLine(s("%\"x\",")));
    EXPECT_FALSE(isTextLine(s("(%,,")));
}

TEST(MacroBlockTest, testBlockLayout)
{
    const QStringList data = lines({
        "[Data Array]",             // 0
        "(R00C00,002,00,A),",       // 1
        "(%,,",                     // 2
        "()",                       // 3
        "",                         // 4
        "()",                       // 5 stray closing line: belongs to no block
        "(R00C00,002,00,B),",       // 6
        "(%,,",                     // 7
        "(R00C00,002,00,C),",       // 8 B has no closing line
        "()",                       // 9
        "",                         // 10
        "(R00C00,002,00,D),",       // 11 cut off by the end of the file
        "(%,,",                     // 12
    });
    const QList<BlockSpan> spans = locateBlocks(data, 1);
    ASSERT_EQ(spans.size(), 4);
    struct Expected {
        qsizetype start, header, end;
        bool closed;
    };
    // End is the index after the last line, and a span starts where the one before ended. B
    // therefore starts at 4 and takes in the empty line and the stray closing line before its
    // header at 6. It counts as closed because the header of C ends it, while D runs into the end
    // of the file at 13.
    const Expected expected[] = {{1, 1, 4, true}, {4, 6, 8, true}, {8, 8, 10, true}, {10, 11, 13, false}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(spans.at(i).start, expected[i].start) << i;
        EXPECT_EQ(spans.at(i).header, expected[i].header) << i;
        EXPECT_EQ(spans.at(i).end, expected[i].end) << i;
        EXPECT_EQ(spans.at(i).closed, expected[i].closed) << i;
    }
    EXPECT_EQ(locateBlocks(data, 1, 8).size(), 2);
    EXPECT_TRUE(locateBlocks(lines({"[Data Array]"}), 1).isEmpty());
}

TEST(MacroBlockTest, testPageLayout)
{
    // A last marker followed by nothing, or by empty lines alone, opens no page.
    EXPECT_TRUE(locatePages(lines({"[Data Array]", "[Page]"}), 1).isEmpty());
    EXPECT_TRUE(locatePages(lines({"[Data Array]", "[Page]", "", ""}), 1).isEmpty());
    const QStringList data = lines({"[Data Array]", "[Page]", "a", "[Page]", "[Page]", "b", "[Page]", "c"});
    const QList<PageSpan> pages = locatePages(data, 1);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(pages.at(0).begin, 2);
    EXPECT_EQ(pages.at(0).end, 3);
    // Between two markers even an empty stretch is a page, so the numbers of the later pages do
    // not shift.
    EXPECT_EQ(pages.at(1).begin, pages.at(1).end); // a page without lines
    EXPECT_TRUE(pages.at(2).closed);
    EXPECT_FALSE(pages.at(3).closed);
    // The last page has no marker behind it, so it ends with the data and is not closed.
    EXPECT_EQ(pages.at(3).end, data.size());
}

TEST(MacroBlockTest, testDefaultBlocksRoundTripThroughTheValueClass)
{
    for (int type = 2; type <= 22; ++type) {
        const QStringList block = defaultMacroBlockLines(type, 0);
        const MacroBlock value = MacroBlock::fromLines(block);
        EXPECT_EQ(value.kind, MacroBlock::Kind::Macro) << type;
        EXPECT_EQ(value.type, type);
        // The written lines must equal the source text exactly, including empty fields and
        // padding.
        EXPECT_EQ(value.lines(), block) << type;
    }
}

TEST(MacroBlockTest, testShotDataPartWritesTheInsertLayoutAndReadsBack)
{
    MacroBlock a = MacroBlock::fromLines(defaultMacroBlockLines(2, 0));
    // The text has quotes and two letters outside ASCII, to test the quoting and the byte encoding
    // together.
    a.textLines = {{s("\u017Dlt\u00FD \"text\"")}};
    MacroBlock b = MacroBlock::fromLines(defaultMacroBlockLines(8, 1));
    const ShotDataPart part{{a, b}};
    const QString path = test::writeDataFile({});
    ASSERT_TRUE(writeShotDataPart(path, part));
    // The two letters become the single bytes 8E and FD, the inner quotes are doubled and lines
    // end in CR LF. An empty line separates the blocks, but none follows the last.
    EXPECT_EQ(test::fileBytes(path),
              QByteArray("[Data Array]\r\n(R00C00,002,00,Moving Text),\r\n(%H,R,00,01,,,,,ShO,,\r\n"
                         "(%\"\x8Elt\xFD \"\"text\"\"\",\r\n()\r\n\r\n"
                         "(R00C00,008,01,Pauza),\r\n(%,20,,\r\n(%\"2.0 sec\",\r\n()\r\n"));
    EXPECT_EQ(readShotDataPart(path), part);
    // Without the marker line there is no value at all, which differs from a data part with no
    // blocks.
    EXPECT_FALSE(ShotDataPart::fromLines(lines({"no data part"})));
}

TEST(MacroBlockTest, testPageDataPartWritesPagesAndReadsBack)
{
    Page page;
    page.pageBlock = MacroBlock::fromLines(defaultMacroBlockLines(20, 0));
    page.pageBlock.repeatCount = 2;
    RowPassBlock pass;
    pass.row = 1;
    pass.type = 8;
    pass.repeatCount = 1;
    pass.name = s("Row1");
    pass.params = {QString(), s("150"), QString()};
    pass.textLines = {{QString()}};
    // Both entries are copies of pass, so the second gets its own row and name below.
    page.rowPassBlocks = {pass, pass};
    page.rowPassBlocks[1].row = 2;
    page.rowPassBlocks[1].name = s("Row2");
    EXPECT_TRUE(isPageBlock(page.pageBlock));
    EXPECT_TRUE(isRowPassBlock(pass));
    EXPECT_FALSE(isRowPassBlock(page.pageBlock));

    const PageDataPart part{{page, page}};
    const QStringList written = part.lines();
    EXPECT_EQ(written.mid(0, 8), lines({"[Data Array]", "[Page]", "(R00C00,020,02,Pause Page),", "(%,150,,,",
                                        "(%\"\",", "()", "", "(R01C00,008,01,Row1),"}));
    // Two pages need three markers, one before each and one to close the last. Reading the lines
    // back must not make a third page of it.
    EXPECT_EQ(written.count(s("[Page]")), 3);
    EXPECT_EQ(PageDataPart::fromLines(written), part);

    const QString path = test::writeDataFile({});
    ASSERT_TRUE(writePageDataPart(path, part));
    EXPECT_EQ(readPageDataPart(path), part);
    // A lone marker gives a valid data part with no pages, not a missing value.
    EXPECT_EQ(PageDataPart::fromLines(lines({"[Data Array]", "[Page]"}))->pages.size(), 0);
}

TEST(MacroBlockTest, testUnreadableBlocksAreKeptAsTheyStand)
{
    // The three fail in different places: a type that is not a plain number, a direct command, and
    // a line after the header that holds no parameters.
    const QStringList damaged = lines({"(R00C00,0x2,00,Bad),", "(%,,", "()"});
    const QStringList direct = lines({"%R00C00,", "%H,", "%)"});
    const QStringList noParameters = lines({"(R00C00,002,00,NoParams),", "junk", "()"});
    for (const QStringList& block : {damaged, direct, noParameters}) {
        const MacroBlock value = MacroBlock::fromLines(block);
        EXPECT_NE(value.kind, MacroBlock::Kind::Macro);
        EXPECT_EQ(value.lines(), block);
    }
}

} // namespace
} // namespace effectra

// Row pass blocks of every page type: the worked pages of the page dialogs,
// line for line where the lines are given, else the passes, masters and
// texts that make the rows move in step.

#include "effectra/pagecompiler.h"

#include "effectra/paramcodes.h"
#include "testdata.h"

#include <gtest/gtest.h>

#include <utility>

namespace effectra {
namespace {

using test::lines;
using test::s;

// Builds a row with back colour 00; fields not set here keep the defaults of PageRow.
PageRow row(const char* text, const char* color = "R", bool invert = false)
{
    PageRow r;
    r.color = s(color);
    r.backColor = s("00");
    r.text = s(text);
    r.invert = invert;
    return r;
}

// Gives each row its own number as text, so a test can tell from a block's text which row's text
// it shows. Pauses, tokens and cycles stay at their defaults.
PageSettings page(int type, int rows)
{
    PageSettings p;
    p.type = type;
    p.moduleRows = rows;
    for (int i = 1; i <= rows; ++i)
        p.rows.append(row(QString::number(i).toLatin1().constData()));
    return p;
}

// Puts an empty line after every block, the last one included, which is why the expected lists end
// with "".
QStringList linesOf(const QList<RowPassBlock>& blocks)
{
    QStringList out;
    for (const RowPassBlock& block : blocks) {
        out += block.lines();
        out.append(QString());
    }
    return out;
}

// The blocks of one pass (name "Row<i>Pass<p>"), in row order.
QList<RowPassBlock> pass(const QList<RowPassBlock>& blocks, int p)
{
    // Comparing the end of the name keeps pass 1 apart from pass 11, since "Row1Pass11" does not
    // end in "Pass1". Blocks named without a pass, such as "Row1", are never found.
    QList<RowPassBlock> out;
    for (const RowPassBlock& block : blocks)
        if (block.name.endsWith(s("Pass") + QString::number(p)))
            out.append(block);
    return out;
}

// Assumes that every row has the same number of blocks; a remainder would be lost in the division.
// Zero rows give zero passes instead of a division by zero.
int passCount(const QList<RowPassBlock>& blocks, int rows)
{
    return rows == 0 ? 0 : static_cast<int>(blocks.size()) / rows;
}

// A block without texts gives an empty string, the same as a block with an empty text.
QString text(const RowPassBlock& block) { return block.texts().value(0); }
// Numbers count from 1, like the placeholders of a template. In a type 21 block 5 is the cycle
// mark, 6 the entry token, 10 and 11 the entry pause and its sync, 12 the clear token, 14 and 15
// the clear pause and its sync, and 16 the jump. A number past the end gives an empty string.
QString field(const RowPassBlock& block, int number) { return block.params.value(number - 1); }

// Settings of one page and the complete lines they must give, including the empty line after each
// block.
struct ExactCase {
    const char* what;
    PageSettings settings;
    QStringList expected;
};

class ExactRowPasses : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactRowPasses, testWritesTheRowPassBlocksLineForLine)
{
    EXPECT_EQ(linesOf(compileRowPasses(GetParam().settings)), GetParam().expected);
}

// Apart from the texts everything is left at the defaults, so this case also pins those: CoS( for
// the entry, ClrS for the clear and P10 for both pauses.
PageSettings bookAB()
{
    PageSettings p = page(11, 2);
    p.rows = {row("A"), row("B")};
    return p;
}

// Three different numbers show where each ends up: P10 after the entry, P8 after the clear and C5
// before the text. The second row adds a quote to double and an inversion, which puts an N on each
// side of the text.
PageSettings flash()
{
    PageSettings p = page(14, 2);
    p.rows = {row("A"), row("B\"q", "G", true)};
    p.entryPause = 10;
    p.clearPause = 8;
    p.cycles = 5;
    return p;
}

// A picture row compiles to type 22 instead of 21, with Pic2 between the two N marks and an empty
// text.
PageSettings pictureOneRow()
{
    PageSettings p = page(19, 1);
    p.rows[0].picture = 2;
    p.rows[0].invert = true;
    return p;
}

// For a pause page the entry pause is the whole length, in tenths of a second.
PageSettings pausePage(int tenths, int rows)
{
    PageSettings p = page(20, rows);
    p.entryPause = tenths;
    return p;
}

// The clear part is a pair of opening and closing token. The closing one fills field 13, which a
// plain ClrS leaves empty.
PageSettings jealousy()
{
    PageSettings p = page(13, 2);
    p.entryToken = s("ShU(");
    p.clear = {s("ShD("), s(")")};
    p.entryPause = 20;
    p.clearPause = 30;
    p.speed = s("L");
    return p;
}

// In each page row 1 carries the pauses with SynO, and the other rows carry SynI in the place of a
// pause. The pause of 150 tenths is split into 99 and 51, hence repeat count 02 and "15.0"; its
// second row has one pause of 0 before SynI. A length of nothing still writes one group, so that
// the SynO has a place.
INSTANTIATE_TEST_SUITE_P(
    PageTypes, ExactRowPasses,
    testing::Values(
        ExactCase{"book page of two rows, immediate", bookAB(),
                  lines({"(R01C00,021,00,Row1Pass1),", "(%H,R,00,0,,CoS(,,,),P10,SynO,ClrS,,P10,SynO,,", "(%\"A\",",
                         "()", "", "(R02C00,021,00,Row2Pass1),", "(%H,R,00,0,,CoS(,,,),SynI,,ClrS,,SynI,,,",
                         "(%\"B\",", "()", ""})},
        ExactCase{"flash page, the quote of a text doubled", flash(),
                  lines({"(R01C00,021,00,Row1),", "(%H,R,00,0,C5,CoS(,,,),P10,SynO,ClrS,,P8,SynO,J,", "(%\"A\",",
                         "()", "", "(R02C00,021,00,Row2),", "(%H,G,00,0,C5,CoS(,N,N,),SynI,,ClrS,,SynI,,J,",
                         "(%\"B\"\"q\",", "()", ""})},
        ExactCase{"jealousy page, shift entry and shift clear", jealousy(),
                  lines({"(R01C00,021,00,Row1),", "(%L,R,00,0,,ShU(,,,),P20,SynO,ShD(,),P30,SynO,,", "(%\"1\",",
                         "()", "", "(R02C00,021,00,Row2),", "(%L,R,00,0,,ShU(,,,),SynI,,ShD(,),SynI,,,",
                         "(%\"2\",", "()", ""})},
        ExactCase{"picture page of one row", pictureOneRow(),
                  lines({"(R01C00,022,00,Row1Pass1),", "(%H,,00,0,,CoS(,N,,Pic2,N,),P10,SynO,ClrS,,P10,SynO,,",
                         "(%\"\",", "()", ""})},
        ExactCase{"pause page of 150 tenths on two rows", pausePage(150, 2),
                  lines({"(R01C00,008,02,Row1),", "(%,99,,51,SynO,", "(%\"15.0\",", "()", "",
                         "(R02C00,008,01,Row2),", "(%,0,SynI,", "(%\"15.0\",", "()", ""})},
        ExactCase{"pause page of nothing", pausePage(0, 1),
                  lines({"(R01C00,008,01,Row1),", "(%,0,SynO,", "(%\"0.0\",", "()", ""})}),
    [](const testing::TestParamInfo<ExactCase>& param) { return "case" + std::to_string(param.index); });

TEST(PageCompilerTest, testTheBookPageExampleIsWrittenWholeAfterItsPageBlock)
{
    // A page block has one text line per row, so this one takes five lines instead of the usual
    // four.
    const PageBlock block = MacroBlock::fromLines(lines({"(R00C00,011,02,Book Page),",
                                                         "(%H,CoS(,P10,ClrS,,P10,0,R,00,,,0,R,00,,,,,", "(%\"A\",",
                                                         "(%\"B\",", "()"}));
    const QStringList written = Page{block, compileRowPasses(bookAB())}.lines();
    EXPECT_EQ(written.mid(0, 6), lines({"(R00C00,011,02,Book Page),", "(%H,CoS(,P10,ClrS,,P10,0,R,00,,,0,R,00,,,,,",
                                        "(%\"A\",", "(%\"B\",", "()", ""}));
    EXPECT_EQ(written.value(6), s("(R01C00,021,00,Row1Pass1),"));
    EXPECT_EQ(written.last(), s("[Page]"));
    // Five lines of the page block and its empty line, then two row blocks of four lines with an
    // empty line each, then "[Page]": 17 in all.
    EXPECT_EQ(written.size(), 6 + 10 + 1);
}

TEST(PageCompilerTest, testBookPageCopyUpFillsFromTheBottomAndClearsUpwards)
{
    PageSettings p = page(11, 3);
    p.entryToken = s("CoU(");
    p.clear = {s("ClrU"), QString()};
    p.entryPause = 40;
    p.clearPause = 50;
    const QList<RowPassBlock> blocks = compileRowPasses(p);
    // Entry takes three passes and the upward clear three more, but the third pass serves both: 3
    // + 3 - 1 = 5.
    ASSERT_EQ(passCount(blocks, 3), 5);
    const QList<RowPassBlock> first = pass(blocks, 1);
    // The bottom row comes first, and it also sets the pace with the short P01 while the rows
    // above wait on SynI.
    EXPECT_EQ(text(first[2]), s("3"));
    EXPECT_EQ(text(first[0]), QString());
    EXPECT_EQ(field(first[2], 10), s("P01"));
    EXPECT_EQ(field(first[2], 11), s("SynO"));
    EXPECT_EQ(field(first[0], 10), s("SynI"));
    EXPECT_EQ(field(first[2], 12), QString()) << "no clear part while the entry moves";

    // Row 1 completes the page, so the full entry pause of 40 stands here. The clear begins in the
    // bottom row of the same pass, with the short pause between its steps.
    const QList<RowPassBlock> third = pass(blocks, 3);
    EXPECT_EQ(text(third[0]), s("1"));
    EXPECT_EQ(field(third[0], 10), s("P40"));
    EXPECT_EQ(field(third[2], 12), s("ClrU"));
    EXPECT_EQ(field(third[2], 14), s("P01"));
    EXPECT_EQ(field(third[0], 12), QString());

    // Row 1 is cleared last and carries the clear pause of 50.
    const QList<RowPassBlock> fifth = pass(blocks, 5);
    EXPECT_EQ(field(fifth[0], 12), s("ClrU"));
    EXPECT_EQ(field(fifth[0], 14), s("P50"));
    EXPECT_EQ(field(fifth[0], 6), QString()) << "nothing enters once the entry is done";
}

TEST(PageCompilerTest, testBookPageCopyDownFillsFromTheTop)
{
    PageSettings p = page(11, 3);
    p.entryToken = s("CoD(");
    const QList<RowPassBlock> blocks = compileRowPasses(p);
    // The default clear needs no passes of its own; three rows fill in three passes.
    ASSERT_EQ(passCount(blocks, 3), 3);
    // Pass numbers and texts count from 1 but the list from 0: pass 2 shows text "2" at index 1.
    for (int p2 = 1; p2 <= 3; ++p2)
        EXPECT_EQ(text(pass(blocks, p2)[p2 - 1]), QString::number(p2)) << "pass " << p2;
}

TEST(PageCompilerTest, testDiapositivShiftUpEntersFromBelowAndClearsAtTheEnd)
{
    PageSettings p = page(12, 3);
    p.entryToken = s("ShU(");
    p.entryPause = 30;
    const QList<RowPassBlock> blocks = compileRowPasses(p);
    ASSERT_EQ(passCount(blocks, 3), 3);
    const QList<RowPassBlock> first = pass(blocks, 1);
    // The first text appears in the bottom row and climbs one row with each pass, reaching row 1
    // in the third.
    EXPECT_EQ(text(first[2]), s("1"));
    EXPECT_EQ(field(first[2], 10), s("P02"));
    // Rows that are still empty get blocks too, without a colour but with back colour 00, and wait
    // on SynI. Without them the rows would have different numbers of passes and fall out of step.
    for (int i : {0, 1}) {
        EXPECT_EQ(text(first[i]), QString());
        EXPECT_EQ(field(first[i], 10), s("SynI"));
        EXPECT_EQ(field(first[i], 2), QString());
        EXPECT_EQ(field(first[i], 3), s("00"));
    }
    const QList<RowPassBlock> third = pass(blocks, 3);
    EXPECT_EQ(field(third[0], 10), s("P30"));
    // The page is complete, so every row holds its own text and all are cleared in this pass. Only
    // row 1 carries the clear pause; the others wait for it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text(third[i]), QString::number(i + 1));
        EXPECT_EQ(field(third[i], 12), s("ClrS"));
    }
    EXPECT_EQ(field(third[0], 14), s("P10"));
    EXPECT_EQ(field(third[1], 14), s("SynI"));
}

TEST(PageCompilerTest, testDiapositivShiftClearSlidesThePageOut)
{
    PageSettings p = page(12, 3);
    p.entryToken = s("ShD(");
    p.clear = {s("ShU("), s(")")};
    p.clearPause = 40;
    const QList<RowPassBlock> blocks = compileRowPasses(p);
    // Three passes move the page in and three move it out, since a shift clear also works row by
    // row.
    ASSERT_EQ(passCount(blocks, 3), 6);
    EXPECT_EQ(text(pass(blocks, 1)[0]), s("3")) << "shift down enters from above";
    // The first pass of the clear moves each text up one row: row 1 shows "2" and the bottom row
    // is empty. The clear token stands in field 6, the place of the entry token, so the clear
    // passes are built like entries.
    const QList<RowPassBlock> fourth = pass(blocks, 4);
    EXPECT_EQ(text(fourth[0]), s("2"));
    EXPECT_EQ(text(fourth[1]), s("3"));
    EXPECT_EQ(text(fourth[2]), QString());
    EXPECT_EQ(field(fourth[2], 6), s("ShU("));
    EXPECT_EQ(field(fourth[0], 10), s("P02"));
    // All rows are empty at the end, and row 1 holds this state for the clear pause.
    const QList<RowPassBlock> last = pass(blocks, 6);
    for (const RowPassBlock& block : last)
        EXPECT_EQ(text(block), QString());
    EXPECT_EQ(field(last[0], 10), s("P40"));
}

TEST(PageCompilerTest, testColorFlashRunsThroughTheEnabledSteps)
{
    PageSettings p = page(15, 2);
    p.steps = {{s("R"), s("00")}, {s("G"), s("01")}, {s("Y"), s("02")}};
    p.entryPause = 7;
    // One cycle needs no loop, so neither the C mark nor the J may appear; four cycles need both.
    for (const int cycles : {1, 4}) {
        p.cycles = cycles;
        const QList<RowPassBlock> blocks = compileRowPasses(p);
        ASSERT_EQ(blocks.size(), 6);
        // Blocks come row by row, with all steps of a row together. For k = 4 that is row 2 and
        // step 1 counted from 0: "Row2Pass2" with colour G and back colour 01.
        for (int k = 0; k < 6; ++k) {
            const int l = k % 3;
            EXPECT_EQ(blocks[k].name, s("Row%1Pass%2").arg(k / 3 + 1).arg(l + 1));
            EXPECT_EQ(field(blocks[k], 2), p.steps[l].color);
            EXPECT_EQ(field(blocks[k], 3), p.steps[l].backColor);
            // The count stands in the first step and the jump in the last, so that the loop spans
            // all three.
            EXPECT_EQ(field(blocks[k], 5), cycles != 1 && l == 0 ? s("C4") : QString());
            EXPECT_EQ(field(blocks[k], 16), cycles != 1 && l == 2 ? s("J") : QString());
            // Row 1 paces every step with its own pause, and row 2 follows on SynI.
            EXPECT_EQ(field(blocks[k], 14), k < 3 ? s("P7") : s("SynI"));
        }
    }
}

TEST(PageCompilerTest, testInvertFlashAlternatesEachRowPacedByRowOne)
{
    PageSettings p = page(16, 2);
    p.entryPause = 10;
    p.clearPause = 8;
    p.cycles = 5;
    const QList<RowPassBlock> blocks = compileRowPasses(p);
    ASSERT_EQ(blocks.size(), 4);
    // Each row has a normal block followed by an inverted one, both named after the row alone, so
    // pass() cannot pick them out.
    const QList<std::pair<int, bool>> order{{1, false}, {1, true}, {2, false}, {2, true}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(blocks[k].row, order[k].first);
        EXPECT_EQ(blocks[k].name, s("Row%1").arg(order[k].first));
        EXPECT_EQ(field(blocks[k], 7), order[k].second ? s("N") : QString());
        // The pair forms one loop: C5 opens it in the normal block and J closes it in the inverted
        // one.
        EXPECT_EQ(field(blocks[k], 5), order[k].second ? QString() : s("C5"));
        EXPECT_EQ(field(blocks[k], 16), order[k].second ? s("J") : QString());
    }
    // The normal state lasts the entry pause and the inverted state the clear pause. Both times
    // stand in row 1 only.
    EXPECT_EQ(field(blocks[0], 10), s("P10"));
    EXPECT_EQ(field(blocks[1], 10), s("P8"));
    EXPECT_EQ(field(blocks[2], 10), s("SynI"));
    EXPECT_EQ(field(blocks[3], 10), s("SynI"));
}

// One way of rolling a memo through three rows: the shift token, whether the text also leaves the
// page, the number of memo lines, and the passes expected from them.
struct RollingCase {
    const char* direction;
    bool shiftOut;
    int memoLines;
    int passes;
    // Texts of rows 1 to 3 in the passes checked.
    QList<std::pair<int, QStringList>> frames;
};

class RollingPage : public testing::TestWithParam<RollingCase> {};

TEST_P(RollingPage, testRollsTheMemoThroughTheRows)
{
    const RollingCase& c = GetParam();
    PageSettings p = page(17, 3);
    p.entryToken = s(c.direction);
    p.shiftOut = c.shiftOut;
    p.color = s("R");
    // Lines are named L1, L2 and so on, so a frame shows which part of the memo is visible.
    for (int k = 1; k <= c.memoLines; ++k)
        p.lines.append(s("L") + QString::number(k));
    const QList<RowPassBlock> blocks = compileRowPasses(p);
    ASSERT_EQ(passCount(blocks, 3), c.passes);
    for (const auto& [number, texts] : c.frames) {
        const QList<RowPassBlock> frame = pass(blocks, number);
        ASSERT_EQ(frame.size(), 3);
        QStringList shown;
        for (const RowPassBlock& block : frame)
            shown.append(text(block));
        EXPECT_EQ(shown, texts) << "pass " << number;
    }
    // Whichever row carries SynO must have the short pause, and every other row must wait. Which
    // row that is stays open here.
    for (const RowPassBlock& block : blocks) {
        const bool master = field(block, 11) == s("SynO");
        EXPECT_EQ(field(block, 10), master ? s("P02") : s("SynI"));
    }
}

// Shifting up, pass n brings line n into the bottom row, so pass 5 shows L3 to L5. Shifting down
// starts with the last line at the top and ends with L1 to L3. Leaving the page costs one pass per
// row: 5 + 3 = 8. An empty memo still writes one empty pass, and two lines that leave take 6
// passes, one more than 2 + 3.
INSTANTIATE_TEST_SUITE_P(
    Memos, RollingPage,
    testing::Values(RollingCase{"ShU(", false, 5, 5, {{1, lines({"", "", "L1"})}, {5, lines({"L3", "L4", "L5"})}}},
                    RollingCase{"ShU(", true, 5, 8,
                                {{6, lines({"L4", "L5", ""})}, {7, lines({"L5", "", ""})}, {8, lines({"", "", ""})}}},
                    RollingCase{"ShD(", false, 5, 5, {{1, lines({"L5", "", ""})}, {5, lines({"L1", "L2", "L3"})}}},
                    RollingCase{"ShD(", true, 5, 8, {{6, lines({"", "L1", "L2"})}, {8, lines({"", "", ""})}}},
                    RollingCase{"ShU(", false, 0, 1, {{1, lines({"", "", ""})}}},
                    RollingCase{"ShU(", true, 2, 6, {{2, lines({"", "L1", "L2"})}}}));

TEST(PageCompilerTest, testDateTimePageLetsTheTimeRowPaceTheEntry)
{
    PageSettings p = page(18, 4);
    p.entryPause = 60;
    p.clearPause = 20;
    p.clear = {s("ShO"), QString()};
    p.rows[1].mode = PageRow::Mode::Time;
    p.rows[2].mode = PageRow::Mode::Date;
    p.rows[3].mode = PageRow::Mode::Time; // a second time row becomes a text row
    p.rows[1].invert = true;
    const QList<RowPassBlock> blocks = compileRowPasses(p);
    ASSERT_EQ(blocks.size(), 4);

    // The text row waits for the time row while entering but leads the clear with P20 and SynO, so
    // the two parts of the page have different masters.
    EXPECT_EQ(blocks[0].type, 21);
    EXPECT_EQ(field(blocks[0], 10), s("SynI"));
    EXPECT_EQ(field(blocks[0], 12), s("ShO"));
    EXPECT_EQ(field(blocks[0], 14), s("P20"));
    EXPECT_EQ(field(blocks[0], 15), s("SynO"));

    EXPECT_EQ(blocks[1].type, 22);
    EXPECT_EQ(blocks[1].name, s("Row2"));
    // T60 keeps the time on show for the entry pause, so only P01 is left before SynO. A time row
    // has no CoS( bracket; the N marks around T60 come from its inversion.
    EXPECT_EQ(blocks[1].params, lines({"H", "R", "00", "0", "", "", "N", "", "T60", "N", "", "P01", "SynO", "ShO",
                                       "", "SynI", "", ""}));

    EXPECT_EQ(blocks[2].type, 22);
    // The date stands inside the bracket like a text and waits on SynI where the time row has its
    // P01.
    EXPECT_EQ(blocks[2].params, lines({"H", "R", "00", "0", "", "CoS(", "", "", "Date", "", ")", "SynI", "", "ShO",
                                       "", "SynI", "", ""}));
    // The row's own text is kept in the block although the command shows the date.
    EXPECT_EQ(text(blocks[2]), s("3"));

    EXPECT_EQ(blocks[3].type, 21);
}

TEST(PageCompilerTest, testDateTimePageWithoutTimeRowIsPacedByRowOne)
{
    PageSettings p = page(18, 2);
    p.entryPause = 60;
    p.clear = {QString(), QString()};
    const QList<RowPassBlock> blocks = compileRowPasses(p);
    ASSERT_EQ(blocks.size(), 2);
    // Without a time row, row 1 takes the entry pause as P60. Empty clear tokens leave fields 12
    // and 13 empty, but the clear pause and its sync remain.
    EXPECT_EQ(blocks[0].params, lines({"H", "R", "00", "0", "", "CoS(", "", "", ")", "P60", "SynO", "", "", "P10",
                                       "SynO", ""}));
    EXPECT_EQ(field(blocks[1], 10), s("SynI"));
}

TEST(PageCompilerTest, testPausePageGroupsTheLongestPause)
{
    // 98 groups of 99 tenths make 9702, and one of 98 completes the 9800. That uses all 99 groups
    // the two-digit count can name.
    const QList<RowPassBlock> blocks = compileRowPasses(pausePage(9800, 1));
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].repeatCount, 99);
    EXPECT_EQ(blocks[0].lines().first(), s("(R01C00,008,99,Row1),"));
    // Each group takes an empty value and its pause, and the sync mark follows as one more: 199
    // values.
    EXPECT_EQ(blocks[0].params.size(), 2 * 99 + 1);
    // The pause of the last group stands at index 2 * 98 + 1 = 197, counted from 0.
    EXPECT_EQ(blocks[0].params.value(2 * 98 + 1), s("98"));
    EXPECT_EQ(text(blocks[0]), s("980.0"));
    EXPECT_EQ(pauseSecondsText(5), s("0.5"));
}

TEST(PageCompilerTest, testRowsBeyondTheSettingsAndUnknownTypesWriteNothingHarmful)
{
    PageSettings p = page(13, 3);
    // The module keeps three rows while only one has settings. The other two must still get
    // blocks, with empty texts.
    p.rows.resize(1);
    const QList<RowPassBlock> blocks = compileRowPasses(p);
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(text(blocks[2]), QString());
    // Type 21 is the kind of block a page is built from and not a page itself, so nothing is
    // written.
    EXPECT_TRUE(compileRowPasses(page(21, 2)).isEmpty());
    // With the default tokens a book page has one pass, so the number of blocks equals the number
    // of rows after the limit.
    PageSettings tooMany = page(11, 12);
    EXPECT_EQ(compileRowPasses(tooMany).size(), kMaxModuleRows);
}

} // namespace
} // namespace effectra

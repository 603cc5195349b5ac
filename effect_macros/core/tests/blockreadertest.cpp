/*
 * Small hand-built documents go through the block and page readers, and the tests check the result
 * code, the outputs and what is left for the next read. The line readers share the position of one
 * TextFile: seekMacroName finds a header, readMacroParam or readDisplayTexts goes on from there,
 * and a second pass needs a fresh TextFile. The listing functions take a path instead, so their
 * documents are first written to disk and need a [Data Array] line. The number GetMacroIndex gives
 * for a listed row has to match the order in which locateBlocks finds the blocks.
 */
#include "effectra/blockreader.h"
#include "effectra/effectra_core.h"
#include "effectra/macroblock.h"
#include "effectra/paramcodes.h"

#include "testdata.h"

#include <gtest/gtest.h>

namespace effectra {
namespace {

namespace mr = macro_result;
using test::RecordingSink;

using test::lines;
using test::s;

// --- header search ---

struct HeaderCase {
    const char* line;
    // With true the name from the macro table replaces the one written in the line.
    bool replaceName;
    int result;
    const char* name;    // expected name ("*" = untouched)
    const char* shownName; // the name the message shows
    int macroNo;         // expected, untouched ones keep -1
    int repeatCount;     // expected, untouched ones keep -1
    bool shown;          // reported through the sink
};

class HeaderSearchTest : public ::testing::TestWithParam<HeaderCase> {};

// The header under test is the third line, so the search has to pass a junk line and an empty line
// first. The message shows "5" because the caller passed 4: it is that argument plus one, not the
// position of the line in this file.
TEST_P(HeaderSearchTest, testDecodesTheHeaderLine)
{
    const HeaderCase& c = GetParam();
    // The fourth line is needed because a header on the last line is not found; without it the
    // search would answer 302 instead of decoding the case.
    TextFile file = TextFile::fromLines({s("junk"), s(""), s(c.line), s("(%,,")});
    RecordingSink sink;
    ReaderContext context{s("shot.tmp"), false, 0, 0, &sink};
    // The start values cannot come out of a header, so an output that still holds "*" or -1 was
    // not written by the search.
    QString name = s("*");
    int macroNo = -1;
    int repeat = -1;
    EXPECT_EQ(seekMacroName(file, name, macroNo, repeat, 4, c.replaceName, context), c.result);
    EXPECT_EQ(name, s(c.name));
    EXPECT_EQ(macroNo, c.macroNo);
    EXPECT_EQ(repeat, c.repeatCount);
    // A wrong count has to stop the test here, since first() must not be called on an empty list.
    ASSERT_EQ(sink.messages.size(), c.shown ? 1 : 0);
    if (c.shown) {
        EXPECT_EQ(sink.messages.first(), (MacroMessage{c.result, s(c.shownName), s("5"), s(c.line), s("shot.tmp")}));
    }
}

// Name, type and repeat count are taken in that order, and what was read before a failure stays:
// x1 as repeat count leaves type 2 behind, 0x2 as type leaves both numbers at -1. 303 stands for a
// header without a usable name, 304 for a field that is not a plain decimal number, 305 for a type
// outside the table; 303 is not reported. With replaceName, type 23 gives an empty name while the
// message still shows the written one. A percent line without a name is a direct command, with one
// it reads like a macro.
INSTANTIATE_TEST_SUITE_P(
    Lines, HeaderSearchTest,
    ::testing::Values(
        HeaderCase{"(R00C00,002,00,Moving Text),", false, 300, "Moving Text", "Moving Text", 2, 0, false},
        HeaderCase{"(R00C00,009,02,My flash),", true, 300, "Color Flash Text", "Color Flash Text", 9, 2, false},
        HeaderCase{"(R00C00,002,00,a),b),", false, 300, "a", "a", 2, 0, false},           // cut at the first "),"
        HeaderCase{"(R00C00,002,00,),more", false, 303, "", "", -1, -1, false},          // empty name
        HeaderCase{"(R00C00,002,00,No close", false, 303, "", "", -1, -1, false},
        HeaderCase{"(R00C00,0x2,00,Name),", false, 304, "Name", "Name", -1, -1, true},
        HeaderCase{"(R00C00,002,x1,Name),", false, 304, "Name", "Name", 2, -1, true},
        HeaderCase{"(R00C00,-01,00,Name),", false, 304, "Name", "Name", -1, -1, true},
        HeaderCase{"(R00C00,023,00,Name),", false, 305, "Name", "Name", 23, 0, true},
        HeaderCase{"(R00C00,023,00,Name),", true, 305, "", "Name", 23, 0, true},
        HeaderCase{"%R00C00,001,", false, 301, "Direct command", "Direct command", 1, 0, false},
        HeaderCase{"%R00C00,002,00,Long direct),", false, 300, "Long direct", "Long direct", 2, 0, false},
        HeaderCase{"(R00C00,002),", false, 303, "*", "*", -1, -1, false}));

// A header needs a line after it to count. The search answers 302 and empties the name, while the
// listing treats the same document as a valid shot without blocks and returns 0.
TEST(BlockReaderTest, testHeaderOnTheLastLineIsNotFoundAndNotListed)
{
    TextFile file = TextFile::fromLines(lines({"[Data Array]", "(R00C00,002,00,Moving Text),"}));
    QString name = s("x");
    int macroNo = 0, repeat = 0;
    EXPECT_EQ(seekMacroName(file, name, macroNo, repeat, 0, false, {}), 302);
    EXPECT_TRUE(name.isEmpty());

    const QString path = test::writeDataFile(lines({"[Data Array]", "(R00C00,002,00,Moving Text),"}));
    QStringList macros, texts;
    ASSERT_EQ(OpenShotUserData(path, macros, texts, 1, 0, 0, 0, 0, {}), 0);
    EXPECT_TRUE(macros.isEmpty());
}

// A complete block whose closing line ends the file is read like any other.
TEST(BlockReaderTest, testBlockClosingOnTheLastLineIsRead)
{
    // Ten parameters come from this block because each comma ends a field: H, R, 00 and 01, four
    // empty ones, ShO and one more empty one. Nothing is added for the end of the line after the
    // last comma.
    const QStringList data = lines({"[Data Array]", "(R00C00,002,00,Moving Text),", "(%H,R,00,01,,,,,ShO,,",
                                    "(%\"Lumiscroll\",", "()"});
    const QString path = test::writeDataFile(data);
    QStringList macros, texts;
    ASSERT_EQ(OpenShotUserData(path, macros, texts, 1, 0, 0, 0, 0, {}), 0);
    EXPECT_EQ(macros, QStringList{s("Moving Text")});
    // The listing shows display entries, which put a space after a text; the block read below
    // gives the same text without it.
    EXPECT_EQ(texts, QStringList{s("Lumiscroll ")});

    TextFile file = TextFile::fromLines(data);
    QString name;
    int macroNo = 0, repeat = 0;
    // The search leaves the file at the parameter line, which is where readMacroParam has to
    // begin.
    ASSERT_EQ(seekMacroName(file, name, macroNo, repeat, 0, false, {}), 300);
    QStringList params, blockTexts;
    EXPECT_EQ(readMacroParam(file, true, params, blockTexts), 0);
    EXPECT_EQ(params.size(), 10);
    EXPECT_EQ(blockTexts, QStringList{s("Lumiscroll")});
}

// When the file ends before a closing line, the parameters already split are kept but the
// collected texts are thrown away, so a caller must check for 302 before using either list.
TEST(BlockReaderTest, testFileEndingInsideABlockGives302WithTextsCleared)
{
    TextFile file = TextFile::fromLines(lines({"(R00C00,002,00,Cut),", "(%H,R,", "(%\"Lost\","}));
    QString name;
    int macroNo = 0, repeat = 0;
    ASSERT_EQ(seekMacroName(file, name, macroNo, repeat, 0, false, {}), 300);
    QStringList params, texts;
    EXPECT_EQ(readMacroParam(file, true, params, texts), 302);
    EXPECT_EQ(params, (QStringList{s("H"), s("R")}));
    EXPECT_TRUE(texts.isEmpty());

    // readDisplayTexts also starts at the parameter line, so this file needs no header. The old
    // entry shows that the list is emptied on failure as well.
    TextFile display = TextFile::fromLines(lines({"(%,,", "(%\"a\","}));
    QStringList entries{s("old")};
    EXPECT_EQ(readDisplayTexts(display, true, entries), 302);
    EXPECT_TRUE(entries.isEmpty());
}

// The two readers differ for a block without texts: readMacroUserParam gives one empty entry, so
// the block still has a row to show, while readMacroParam gives an empty list.
TEST(BlockReaderTest, testBlockWithoutTextLines)
{
    const QStringList block = lines({"(R00C00,008,01,Pause),", "(%,20,,", "()", ""});
    TextFile file = TextFile::fromLines(block);
    QString name;
    int macroNo = 0;
    QStringList entries;
    EXPECT_EQ(readMacroUserParam(file, true, macroNo, name, entries, 0, false, {}), 300);
    EXPECT_EQ(entries, QStringList{QString()});

    // The first read has used up the block, so the second reader gets a new file over the same
    // lines.
    file = TextFile::fromLines(block);
    int repeat = 0;
    seekMacroName(file, name, macroNo, repeat, 0, false, {});
    // The old values must be gone afterwards, which shows that the lists are replaced and not
    // appended to.
    QStringList params{s("old")}, texts{s("old")};
    EXPECT_EQ(readMacroParam(file, true, params, texts), 0);
    // "(%,20,," holds three fields: an empty one, 20 and another empty one.
    EXPECT_EQ(params, (QStringList{QString(), s("20"), QString()}));
    EXPECT_TRUE(texts.isEmpty());
}

TEST(BlockReaderTest, testLineAfterTheHeaderMustBeAParameterLine)
{
    for (const char* second : {"H,R,00,", "", "x", "(R00C00,002,00,Next),"}) {
        // The file starts directly at the line that would follow a header, since readMacroParam
        // does not look at the header itself.
        TextFile file = TextFile::fromLines({s(second), s("(%\"t\","), s("()")});
        QStringList params{s("old")}, texts{s("old")};
        EXPECT_EQ(readMacroParam(file, true, params, texts), 310) << second;
        EXPECT_TRUE(params.isEmpty());
    }
    // The next block's header is left for the next search.
    TextFile file = TextFile::fromLines(lines({"(R00C00,002,00,Next),", "(%,,", "()"}));
    QStringList params, texts;
    ASSERT_EQ(readMacroParam(file, true, params, texts), 310);
    // The position has not moved past the refused line. If it had, the next search would miss this
    // header and lose a block.
    EXPECT_EQ(file.position(), 0);
}

// A direct command answers 301 and keeps its parameter line whole, so "H,R,B00" does not show up
// in params. Its text line is still read, although it starts with "%" instead of "(%" and the
// block closes with "%)".
TEST(BlockReaderTest, testDirectCommandParameterLineIsNotSplit)
{
    TextFile file = TextFile::fromLines(lines({"%R00C00,", "%H,R,B00,", "%\"Direct\",", "%)"}));
    QString name;
    int macroNo = 0, repeat = 0;
    ASSERT_EQ(seekMacroName(file, name, macroNo, repeat, 0, false, {}), 301);
    QStringList params, texts;
    EXPECT_EQ(readMacroParam(file, true, params, texts), 0);
    EXPECT_TRUE(params.isEmpty());
    EXPECT_EQ(texts, QStringList{s("Direct")});
}

// --- text lines ---

TEST(BlockReaderTest, testTextLineWithATextAndAnEmptyText)
{
    // The two results treat the empty text differently: the text list keeps it as a second item,
    // the display entry leaves it out together with its space.
    const QString line = s("(%\"abc\",\"\",");
    EXPECT_EQ(textsOfTextLine(line), (QStringList{s("abc"), QString()}));
    EXPECT_EQ(displayEntryOfTextLine(line), s("abc "));
}

// Every text written by the quoting rule reads back whole, also texts that
// end in a quote followed by a comma.
TEST(BlockReaderTest, testQuotedTextsReadBackWhole)
{
    // The samples put quotes and commas where they look like the end of a field. The text x", is
    // written as "x"",", and the doubled quote tells the reader that the comma behind it still
    // belongs to the text.
    const QStringList samples = {s("plain"), s(""),        s("\""),      s("\"\""),       s("a\",b"),
                                 s("a\"\"b"), s("\","),    s("x\","),    s("end\""),      s("\"start"),
                                 s(",,"),     s("\",\","), s("\"\",\""), s("say \"hi\","), s(" ")};
    for (const QString& first : samples) {
        // A second field follows so that a first text ending too early or too late also shows up
        // as a wrong second text.
        for (const QString& second : {s("next"), QString(), s("\",")}) {
            const QString line = QLatin1String("(%") + quotedTextField(first) + quotedTextField(second);
            EXPECT_EQ(textsOfTextLine(line), (QStringList{first, second})) << line.toStdString();
            // The expected entry is built by the display rule: a text that is not empty adds
            // itself and one space, an empty one adds nothing.
            const QString shown = (first.isEmpty() ? QString() : first + QLatin1Char(' ')) +
                                  (second.isEmpty() ? QString() : second + QLatin1Char(' '));
            EXPECT_EQ(displayEntryOfTextLine(line), shown) << line.toStdString();
        }
    }
}

// A text ends at a quote followed by a comma. One that never gets there is dropped, but the texts
// before it stay, so "done" survives an unfinished neighbour. The single quote inside a"b has no
// comma behind it and is kept as part of the text.
TEST(BlockReaderTest, testMalformedTextLines)
{
    struct Case {
        const char* line;
        QStringList texts;
        const char* display;
    };
    const Case cases[] = {
        {"(%\"unfinished", {}, ""},
        {"(%\"done\",\"unfinished", {s("done")}, "done "},
        {"(%\"", {}, ""},
        {"%\"direct\",", {s("direct")}, "direct "},
        {"(%H,R,", {}, ""},
        {"(%\"a\"b\",", {s("a\"b")}, "a\"b "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textsOfTextLine(s(c.line)), c.texts) << c.line;
        EXPECT_EQ(displayEntryOfTextLine(s(c.line)), s(c.display)) << c.line;
    }
}

// The limit does not shorten a text that arrives in one piece: all 300 characters come back from
// both functions. It decides whether reading goes on, and there the two differ, as the text list
// still takes the second text and the display entry does not.
TEST(BlockReaderTest, testTextsStopAt256Characters)
{
    // The display entry ignores the rest of the line once it holds 256.
    const QString longText(300, QLatin1Char('x'));
    const QString line = QLatin1String("(%") + quotedTextField(longText) + quotedTextField(s("second"));
    EXPECT_EQ(displayEntryOfTextLine(line), longText + QLatin1Char(' '));
    EXPECT_EQ(textsOfTextLine(line), (QStringList{longText, s("second")}));

    // A text that grows to 256 from doubled-quote parts is dropped with the
    // rest of its line.
    QString quoted;
    // One hundred rounds of four characters give a text of 400. Each round holds a quote and a
    // comma, so the text has to be put together from parts and passes 256 on the way.
    for (int i = 0; i < 100; ++i)
        quoted += QLatin1String("ab\",");
    const QString grown = QLatin1String("(%") + quotedTextField(quoted) + quotedTextField(s("after"));
    EXPECT_TRUE(textsOfTextLine(grown).isEmpty());
    // The first 40 characters are ten whole rounds of the same pattern. They stay below the limit,
    // so the loss above comes from the length and not from the quotes.
    EXPECT_EQ(textsOfTextLine(QLatin1String("(%") + quotedTextField(quoted.left(40)) + quotedTextField(s("after"))),
              (QStringList{quoted.left(40), s("after")}));
}

// The second argument decides. With false the empty line ends the texts and "two" is not read;
// with true the line is passed over, and it adds no empty entry of its own.
TEST(BlockReaderTest, testKeepEmptyDecidesWhetherAnEmptyLineEndsTheTexts)
{
    const QStringList block = lines({"(%,,", "(%\"one\",", "", "(%\"two\",", "()"});
    TextFile file = TextFile::fromLines(block);
    QStringList entries;
    EXPECT_EQ(readDisplayTexts(file, false, entries), 0);
    EXPECT_EQ(entries, QStringList{s("one ")});
    file = TextFile::fromLines(block);
    entries.clear();
    EXPECT_EQ(readDisplayTexts(file, true, entries), 0);
    EXPECT_EQ(entries, (QStringList{s("one "), s("two ")}));
}

// --- listing a shot ---

TEST(BlockReaderTest, testListingPadsTextRowsAndRowsMapToBlockNumbers)
{
    const QString path = test::writeDataFile(lines({
        "[Data Array]",
        "(R00C00,011,03,Pages),", "(%H,,", "(%\"r1\",", "(%\"r2\",", "(%\"r3\",", "()",
        "",
        "",
        "(R00C00,008,01,Pause),", "(%,20,,", "(%\"2.0 sec\",", "()",
    }));
    QStringList macros, texts;
    ASSERT_EQ(OpenShotUserData(path, macros, texts, 1, 0, 0, 0, 0, {}), 0);
    // Both lists have the same length, one row for a text line. The macro name stands in the first
    // row of its block and "->" fills the others.
    EXPECT_EQ(macros, (QStringList{s("Pages"), s("->"), s("->"), s("Pause")}));
    EXPECT_EQ(texts, (QStringList{s("r1 "), s("r2 "), s("r3 "), s("2.0 sec ")}));
    // Rows 0 to 2 belong to the block with three text lines and row 3 to the next one. Block
    // numbers start at one, and the two empty lines between the blocks count for nothing.
    const int expected[] = {1, 1, 1, 2};
    for (int row = 0; row < 4; ++row) {
        int32_t number = 0;
        EXPECT_EQ(GetMacroIndex(macros, row, number, {}), 0);
        EXPECT_EQ(number, expected[row]) << row;
    }
    int32_t number = 5;
    // A negative row is an ordinary result, 306, with the number set to zero. A row behind the
    // last one gives 1, the answer for an exception.
    EXPECT_EQ(GetMacroIndex(macros, -1, number, {}), 306);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(GetMacroIndex(macros, 4, number, {}), 1);
}

// A damaged or unknown block keeps its row, so the row of every later block
// still carries that block's number as the other block functions count it.
TEST(BlockReaderTest, testDamagedBlocksKeepTheirRowsAndTheNumberingOfLaterBlocks)
{
    // The first block has an empty name, the second a type outside the table, and the third no
    // closing line, so the next header ends it. The third keeps its own name because its header is
    // sound.
    const QStringList data = lines({
        "[Data Array]",
        "(R00C00,002,00,),", "(%,,", "(%\"damaged\",", "()",
        "(R00C00,077,00,Future),", "(%,,", "(%\"unknown\",", "()",
        "(R00C00,002,00,Unclosed),", "(%H,R,", "(%\"no end\",",
        "(R00C00,003,00,Target),", "(%H,R,", "(%\"target\",", "()",
    });
    const QString path = test::writeDataFile(data);
    // The collector has to exist before the listing runs. Of the three bad blocks, the one with
    // the unknown type is the only one to raise a message.
    test::ShownMessages shown;
    QStringList macros, texts;
    ASSERT_EQ(OpenShotUserData(path, macros, texts, 1, 0, 0, 0, 0, {}), 0);
    EXPECT_EQ(macros, (QStringList{s("Unknown macro"), s("Unknown macro"), s("Unclosed"), s("Target")}));
    EXPECT_EQ(texts, (QStringList{s("damaged "), s("unknown "), s("no end "), s("target ")}));
    ASSERT_EQ(shown.shown.size(), 1);
    EXPECT_EQ(shown.shown.first().code, 305);

    const QList<BlockSpan> spans = locateBlocks(data, 1);
    ASSERT_EQ(spans.size(), 4);
    int32_t number = 0;
    ASSERT_EQ(GetMacroIndex(macros, 3, number, {}), 0);
    EXPECT_EQ(number, 4);
    // Block numbers start at one and list indexes at zero, hence the minus one: row 3 gives number
    // 4, which is span 3, the Target header.
    EXPECT_EQ(data.at(spans.at(number - 1).header), s("(R00C00,003,00,Target),"));
}

TEST(BlockReaderTest, testEmptyLinesBetweenBlocksDoNotChangeNumbers)
{
    for (const int gaps : {0, 1, 2}) {
        QStringList data{s("[Data Array]")};
        for (const char* name : {"A", "B", "C"}) {
            // At this point the first block finds just the marker line in data, so the gap goes
            // between blocks and not in front of the first.
            if (data.size() > 1)
                for (int i = 0; i < gaps; ++i)
                    data.append(QString());
            data += QStringList{s("(R00C00,002,00,") + s(name) + s("),"), s("(%,,"), s("(%\"t\","), s("()")};
        }
        QStringList macros, texts;
        ASSERT_EQ(OpenShotUserData(test::writeDataFile(data), macros, texts, 1, 0, 0, 0, 0, {}), 0);
        EXPECT_EQ(macros, (QStringList{s("A"), s("B"), s("C")}));
        EXPECT_EQ(locateBlocks(data, 1).size(), 3);
    }
}

// Neither failure touches the lists: a missing file gives 256, and a document without a [Data
// Array] line raises an exception that the export turns into 1 and a report. A caller therefore
// still holds the previous listing.
TEST(BlockReaderTest, testListingFailures)
{
    QStringList macros{s("kept")}, texts{s("kept")};
    EXPECT_EQ(OpenShotUserData(test::missingPath(), macros, texts, 1, 0, 0, 0, 0, {}), 256);
    QString report;
    const QString path = test::writeDataFile(lines({"Lumiscroll Tickerpad V2.00", "(R00C00,002,00,Head),", "x"}));
    EXPECT_EQ(OpenShotUserData(path, macros, texts, 1, 0, 0, 0, 0, [&](const QString& t) { report = t; }), 1);
    EXPECT_EQ(report, s(" Exception: File is damaged. occured in Effectra.dll (OpenShotUserData)"));
    EXPECT_EQ(macros, QStringList{s("kept")});
}

// A shot document written by hand lists, and every block reads back with
// its parameters and texts.
TEST(BlockReaderTest, testHandWrittenShotListsAndReadsBack)
{
    // The third line of the head has the form of a header but must not be listed, because blocks
    // count from the line after [Data Array]. The data part mixes two macros with a direct
    // command, separated by one and by two empty lines.
    const QStringList data = lines({
        "Lumiscroll Tickerpad V2.00",
        "4399175\tTMS 1120 C\tAutonomy",
        "(R00C00,002,00,Looks like a header),",
        "Comment of New File.",
        "None", "None", "None", "None", "None", "None",
        "[Data Array]",
        "(R00C00,002,00,Welcome),",
        "(%H,R,00,01,,,,,ShO,,",
        "(%\"Say \"\"hi\"\",\",\"\",",
        "()",
        "",
        "%R00C00,",
        "%H,",
        "%)",
        "",
        "",
        "(R00C00,009,02,Blink),",
        "(%H,1,C5,Y,00,P10,G,00,P10,J,ShO,,",
        "(%\"Hello\",",
        "(%\"Hello\",",
        "()",
    });
    const QString path = test::writeDataFile(data, s("hand.sht"));
    QStringList macros, texts;
    ASSERT_EQ(OpenShotUserData(path, macros, texts, 1, 0, 0, 0, 0, {}), 0);
    EXPECT_EQ(macros, (QStringList{s("Welcome"), s("Direct command"), s("Blink"), s("->")}));
    // The direct command has no text line but still takes a row, with an empty text. The second,
    // empty text of Welcome adds nothing to its entry.
    EXPECT_EQ(texts, (QStringList{s("Say \"hi\", "), QString(), s("Hello "), s("Hello ")}));

    const std::optional<ShotDataPart> part = readShotDataPart(path);
    ASSERT_TRUE(part);
    ASSERT_EQ(part->blocks.size(), 3);
    const MacroBlock& welcome = part->blocks.at(0);
    EXPECT_EQ(welcome.kind, MacroBlock::Kind::Macro);
    EXPECT_EQ(welcome.type, 2);
    EXPECT_EQ(welcome.params, splitParameterLine(s("(%H,R,00,01,,,,,ShO,,")));
    // Unlike the listing, the block keeps the empty second text, which it needs to be written back
    // unchanged.
    EXPECT_EQ(welcome.texts(), (QStringList{s("Say \"hi\","), QString()}));
    EXPECT_EQ(part->blocks.at(1).kind, MacroBlock::Kind::DirectCommand);
    // The lines of a direct command are held as they stand, in the same order, instead of being
    // split into parameters and texts.
    EXPECT_EQ(part->blocks.at(1).rawLines, lines({"%R00C00,", "%H,", "%)"}));
    const MacroBlock& blink = part->blocks.at(2);
    EXPECT_EQ(blink.repeatCount, 2);
    EXPECT_EQ(blink.params.size(), 12);
    // The outer list holds the text lines and the inner one the texts of a line, so two equal
    // lines stay two entries.
    EXPECT_EQ(blink.textLines, (QList<QStringList>{{s("Hello")}, {s("Hello")}}));
}

// --- pages ---

QStringList pageData()
{
    // Four markers make three pages, since nothing follows the last one. Page 1 has a page block
    // and a row block, page 2 starts with an empty line, and page 3 has a type field that is not a
    // number.
    return lines({
        "[Data Array]",
        "[Page]",
        "(R00C00,011,02,First page),",
        "(%H,CoS(,P50,ClrS,,P05,00,R,00,,,00,R,00,,,,,",
        "(%\"Row 1\",",
        "(%\"Row 2\",",
        "()",
        "",
        "(R01C00,021,00,Row1),",
        "(%H,R,00,0,,CoS(,,,),P50,SynO,ClrS,,P05,SynO,,",
        "(%\"Row 1\",",
        "()",
        "",
        "[Page]",
        "",
        "(R00C00,020,02,Wait),",
        "(%,150,,,",
        "(%\"\",",
        "()",
        "",
        "[Page]",
        "(R00C00,2x0,02,Bad),",
        "(%,,",
        "()",
        "",
        "[Page]",
    });
}

TEST(PageReaderTest, testPagesAreListedOneRowEach)
{
    QStringList pages;
    ASSERT_EQ(OpenMLShotUserData(test::writeDataFile(pageData()), pages, 0, 0, 0, 0, {}), 0);
    // A page is listed by its first block, so Row1 on page 1 gets no row. The unreadable page
    // keeps its place as "Unknown macro", and the rows go on matching the page numbers.
    EXPECT_EQ(pages, (QStringList{s("First page"), s("Wait"), s("Unknown macro")}));

    // The list still holds three names from the call before, so an empty result shows that it was
    // cleared.
    ASSERT_EQ(OpenMLShotUserData(test::writeDataFile(lines({"[Data Array]", "[Page]"})), pages, 0, 0, 0, 0, {}), 0);
    EXPECT_TRUE(pages.isEmpty());
    EXPECT_EQ(OpenMLShotUserData(test::missingPath(), pages, 0, 0, 0, 0, {}), 352);
    QString report;
    EXPECT_EQ(OpenMLShotUserData(test::writeDataFile(lines({"[Page]"})), pages, 0, 0, 0, 0,
                                 [&](const QString& t) { report = t; }),
              1);
    EXPECT_EQ(report, s(" Exception: File is damaged (DataIDString). occured in Effectra.dll (OpenMLShotUserData)"));
}

TEST(PageReaderTest, testPageBlockReadsWithParametersAndTexts)
{
    const QString path = test::writeDataFile(pageData());
    int32_t macroNo = 0;
    QString name;
    QStringList params, texts;
    ASSERT_EQ(GetMLMacroParam(path, 1, macroNo, name, params, texts, 0, 0, 0, 0, {}), 0);
    EXPECT_EQ(macroNo, 11);
    EXPECT_EQ(name, s("First page"));
    // The field CoS( does not group what follows it: the line is cut at its commas alone, which
    // gives 18 fields here.
    EXPECT_EQ(params.size(), 18);
    EXPECT_EQ(params.at(1), s("CoS("));
    EXPECT_EQ(texts, (QStringList{s("Row 1"), s("Row 2")}));

    // The block of page 2 stands after an empty line.
    ASSERT_EQ(GetMLMacroParam(path, 2, macroNo, name, params, texts, 0, 0, 1, 1, {}), 0);
    EXPECT_EQ(macroNo, 20);
    EXPECT_EQ(name, s("Pauza"));
    EXPECT_EQ(params, (QStringList{QString(), s("150"), QString(), QString()}));
    // A text line with one empty text gives a list with one empty item, not an empty list.
    EXPECT_EQ(texts, QStringList{QString()});

    test::ShownMessages shown;
    EXPECT_EQ(GetMLMacroParam(path, 3, macroNo, name, params, texts, 0, 0, 0, 0, {}), 304);
    ASSERT_EQ(shown.shown.size(), 1);
    EXPECT_EQ(shown.shown.first().code, 304);
}

TEST(PageReaderTest, testMissingPagesAndFiles)
{
    const QString path = test::writeDataFile(pageData());
    test::ShownMessages shown;
    // Pages count from one. Number 4 fails although the document has four markers, because the
    // last one closes page 3 and opens nothing.
    for (const int pageNo : {4, 0, -3}) {
        int32_t macroNo = 0;
        QString name = s("given");
        QStringList params, texts;
        EXPECT_EQ(GetMLMacroParam(path, pageNo, macroNo, name, params, texts, 0, 0, 0, 0, {}), 358);
    }
    ASSERT_EQ(shown.shown.size(), 3);
    EXPECT_EQ(shown.shown.first().code, 358);
    // The message carries the name the caller passed in, the page number asked for, an empty field
    // and the path.
    EXPECT_EQ(shown.shown.first().texts, (QStringList{s("given"), s("4"), QString(), path}));

    int32_t macroNo = 0;
    QString name;
    QStringList params, texts;
    EXPECT_EQ(GetMLMacroParam(test::missingPath(), 1, macroNo, name, params, texts, 0, 0, 0, 0, {}), 352);
    // The count is still three: a missing file is answered with 352 alone and shows no message.
    EXPECT_EQ(shown.shown.size(), 3);
}

} // namespace
} // namespace effectra

// Inserting, cutting, copying and editing blocks and pages of a working data
// file, numbered as the listings number them.

#include "effectra/blockeditor.h"

#include "effectra/effectra_core.h"
#include "effectra/macroresult.h"
#include "testdata.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace effectra {
namespace {

using test::lines;
using test::s;
namespace mr = macro_result;

// A block is four lines: header, parameters, text and the closing "()". The header
// "(R00C00,004,00,Gamma)," carries the macro number 4 and the name, which the edit tests read back
// from the dialog request.
const QStringList kAlpha = lines({"(R00C00,002,00,Alpha),", "(%H,R,00,01,,,,,ShO,,", "(%\"a\",", "()"});
const QStringList kBeta = lines({"(R00C00,003,00,Beta),", "(%H,R,00,01,,CoC(,,,P20,ClrC,,,,", "(%\"b\",", "()"});
const QStringList kGamma = lines({"(R00C00,004,00,Gamma),", "(%R,00,01,C03,P05,P05,J,", "(%\"g\",", "()"});
const QStringList kNew = lines({"(R00C00,008,01,Pause),", "(%,20,,", "(%\"2.0 sec\",", "()"});
// Has an empty name where an intact header has one. editBlock refuses such a block, but it still
// counts when blocks are numbered.
const QString kDamagedHeader = s("(R00C00,002,00,),");

QStringList cat(std::initializer_list<QStringList> parts)
{
    QStringList out;
    for (const QStringList& part : parts)
        out += part;
    return out;
}

const QString kData = s("[Data Array]");
// One empty line, not an empty list: cat adds a line for it, and that line separates the blocks.
const QStringList kEmpty{QString()};

QStringList threeBlocks() { return cat({{kData}, kAlpha, kEmpty, kBeta, kEmpty, kGamma}); }

// strings goes in as the lines to insert and comes out as the block that stood at the index, so
// both states are listed. index counts blocks from 1, and cut tells whether the old block leaves
// the file.
struct InsertCase {
    const char* what;
    QStringList file;
    QStringList strings;
    bool cut;
    int index;
    QStringList expectedFile;
    QStringList expectedStrings;
};

class InsertBlock : public testing::TestWithParam<InsertCase> {};

TEST_P(InsertBlock, testChangesTheNumberedBlockAndReturnsTheOldOne)
{
    const InsertCase& c = GetParam();
    QStringList strings = c.strings;
    EXPECT_EQ(insertBlockLines(c.file, strings, c.cut, c.index), c.expectedFile) << c.what;
    EXPECT_EQ(strings, c.expectedStrings) << c.what;
}

QStringList damagedSecond()
{
    QStringList file = threeBlocks();
    file[6] = kDamagedHeader;
    return file;
}

QStringList damagedBeta()
{
    QStringList beta = kBeta;
    beta[0] = kDamagedHeader;
    return beta;
}

// A block after the first comes back with an empty line in front, yet cutting removes only its own
// four lines: cutting Beta returns five lines and leaves two empty ones between Alpha and Gamma.
// Appending returns nothing, as no old block stood there, and index 40 appends just as 4 does.
// Without a data line, file and strings stay as they were. The generated names use the index
// because the texts in what contain spaces, which test names may not have.
INSTANTIATE_TEST_SUITE_P(
    Blocks, InsertBlock,
    testing::Values(
        InsertCase{"insert first", threeBlocks(), kNew, false, 1,
                   cat({{kData}, kNew, kAlpha, kEmpty, kBeta, kEmpty, kGamma}), kAlpha},
        InsertCase{"insert middle", threeBlocks(), kNew, false, 2,
                   cat({{kData}, kAlpha, kEmpty, kNew, kEmpty, kBeta, kEmpty, kGamma}), cat({kEmpty, kBeta})},
        InsertCase{"insert last", threeBlocks(), kNew, false, 3,
                   cat({{kData}, kAlpha, kEmpty, kBeta, kEmpty, kNew, kEmpty, kGamma}), cat({kEmpty, kGamma})},
        InsertCase{"append", threeBlocks(), kNew, false, 4,
                   cat({{kData}, kAlpha, kEmpty, kBeta, kEmpty, kGamma, kEmpty, kNew}), {}},
        InsertCase{"append far beyond", threeBlocks(), kNew, false, 40,
                   cat({{kData}, kAlpha, kEmpty, kBeta, kEmpty, kGamma, kEmpty, kNew}), {}},
        InsertCase{"into an empty data part", {kData}, kNew, false, 1, cat({{kData}, kNew}), {}},
        InsertCase{"cut first", threeBlocks(), {}, true, 1, cat({{kData}, kEmpty, kBeta, kEmpty, kGamma}), kAlpha},
        InsertCase{"cut middle", threeBlocks(), {}, true, 2, cat({{kData}, kAlpha, kEmpty, kEmpty, kGamma}),
                   cat({kEmpty, kBeta})},
        InsertCase{"cut last", threeBlocks(), {}, true, 3, cat({{kData}, kAlpha, kEmpty, kBeta, kEmpty}),
                   cat({kEmpty, kGamma})},
        InsertCase{"copy middle", threeBlocks(), {}, false, 2,
                   cat({{kData}, kAlpha, kEmpty, kEmpty, kBeta, kEmpty, kGamma}), cat({kEmpty, kBeta})},
        InsertCase{"replace middle", threeBlocks(), kNew, true, 2,
                   cat({{kData}, kAlpha, kEmpty, kNew, kEmpty, kGamma}), cat({kEmpty, kBeta})},
        InsertCase{"cut the block after a damaged one", damagedSecond(), {}, true, 3,
                   cat({{kData}, kAlpha, kEmpty, damagedBeta(), kEmpty}), cat({kEmpty, kGamma})},
        InsertCase{"cut the damaged block itself", damagedSecond(), {}, true, 2,
                   cat({{kData}, kAlpha, kEmpty, kEmpty, kGamma}), cat({kEmpty, damagedBeta()})},
        InsertCase{"an index below 1 inserts first", threeBlocks(), kNew, false, 0,
                   cat({{kData}, kNew, kAlpha, kEmpty, kBeta, kEmpty, kGamma}), kAlpha},
        InsertCase{"no data part: nothing changes", lines({"head"}), kNew, true, 1, lines({"head"}), kNew}),
    [](const testing::TestParamInfo<InsertCase>& param) { return "case" + std::to_string(param.index); });

const QString kPage = s("[Page]");
const QStringList kPageOne = lines({"(R00C00,020,01,P1),", "(%,150,,,", "(%\"\",", "()", ""});
const QStringList kPageTwo = lines({"(R00C00,020,01,P2),", "(%,10,,,", "(%\"\",", "()", ""});
// Brings its own closing page mark, so it can stand in front of another page or at the end of the
// file.
const QStringList kPageNew = lines({"(R00C00,020,01,Pn),", "(%,30,,,", "(%\"\",", "()", "", "[Page]"});

QStringList twoPages() { return cat({{kData, kPage}, kPageOne, {kPage}, kPageTwo, {kPage}}); }

// A page comes back with the mark that follows it, whereas a block brings the empty line before
// it. Cutting page 2 returns its five lines and the last mark, and the mark before it stays as the
// end of page 1. With no mark after the data line, file and strings stay unchanged.
TEST(InsertPageTest, testPagesAreInsertedCutAndAppendedByTheirNumber)
{
    struct Case {
        const char* what;
        QStringList file;
        QStringList strings;
        bool cut;
        int page;
        QStringList expectedFile;
        QStringList expectedStrings;
    };
    const QList<Case> cases{
        {"into a new document", {kData, kPage}, kPageNew, false, 1, cat({{kData, kPage}, kPageNew}), {}},
        {"insert first", twoPages(), kPageNew, false, 1,
         cat({{kData, kPage}, kPageNew, kPageOne, {kPage}, kPageTwo, {kPage}}), cat({kPageOne, {kPage}})},
        {"cut last", twoPages(), {}, true, 2, cat({{kData, kPage}, kPageOne, {kPage}}), cat({kPageTwo, {kPage}})},
        {"replace first", twoPages(), kPageNew, true, 1, cat({{kData, kPage}, kPageNew, kPageTwo, {kPage}}),
         cat({kPageOne, {kPage}})},
        {"append", twoPages(), kPageNew, false, 3, cat({twoPages(), kPageNew}), {}},
        {"nothing after the data line", {kData}, kPageNew, false, 1, {kData}, kPageNew},
    };
    for (const Case& c : cases) {
        QStringList strings = c.strings;
        EXPECT_EQ(insertPageLines(c.file, strings, c.cut, c.page), c.expectedFile) << c.what;
        EXPECT_EQ(strings, c.expectedStrings) << c.what;
    }
}

// Works on a real file: the fourth argument is the cut flag, the fifth the block number, and the
// result 0 means success.
TEST(InsertExportTest, testRewritesTheFileInPlaceAndLeavesItOpen)
{
    const QString path = test::writeDataFile(threeBlocks());
    TextFile file(path);
    QStringList strings;
    EXPECT_EQ(InsertMacroStringsToFile(strings, file, path, 1, 2, 0, 0, 0, {}), 0);
    EXPECT_EQ(strings, cat({kEmpty, kBeta}));
    EXPECT_TRUE(file.isOpen());
    // After the rewrite, reading starts again at the first line.
    EXPECT_EQ(file.readLine(), kData);
    EXPECT_EQ(TextFile::readLines(path), cat({{kData}, kAlpha, kEmpty, kEmpty, kGamma}));
    // The data line has 12 characters, so the first 14 bytes also cover the CR LF line end.
    EXPECT_EQ(test::fileBytes(path).left(14), QByteArray("[Data Array]\r\n"));

    // Pasting the cut lines back restores the blocks (with the empty lines the
    // cut and the paste each leave).
    EXPECT_EQ(InsertMacroStringsToFile(strings, file, path, 0, 2, 0, 0, 0, {}), 0);
    EXPECT_EQ(TextFile::readLines(path),
              cat({{kData}, kAlpha, kEmpty, kEmpty, kBeta, kEmpty, kEmpty, kGamma}));

    const QString pages = test::writeDataFile(twoPages(), s("pages.tmp"));
    TextFile pageFile;
    QStringList pageStrings;
    // pageFile has no path of its own yet; the call sets it from the argument, as the last check
    // shows. Cut 0 with no strings makes this a copy of page 2.
    EXPECT_EQ(InsertMLMacroStringsToFile(pageStrings, pageFile, pages, 0, 2, 0, 0, 0, {}), 0);
    EXPECT_EQ(pageStrings, cat({kPageTwo, {kPage}}));
    EXPECT_EQ(pageFile.path(), pages);
}

// The test does not create the folder "gone", so the rewrite cannot write there. Reading "a"
// afterwards shows that the lines held in memory outlast the failed write.
TEST(InsertExportTest, testAFailedRewriteThrowsAndKeepsWhatTheFileHeld)
{
    TextFile file = TextFile::fromLines(lines({"a"}), lumiscroll::test::freshFolder() + s("/gone/data.tmp"));
    EXPECT_THROW(file.rewrite(lines({"b"})), lumiscroll::SuiteError);
    EXPECT_EQ(file.readLine(), s("a"));
}

// The failure arrives both as the result 1 and as a message naming the function. The strings must
// survive, so that the caller still has the block.
TEST(InsertExportTest, testAMissingFileIsReportedAndNothingIsCreated)
{
    const QString path = test::missingPath();
    TextFile file(path);
    QStringList strings = kNew;
    QString reported;
    EXPECT_EQ(InsertMacroStringsToFile(strings, file, path, 0, 1, 0, 0, 0, [&](const QString& m) { reported = m; }),
              1);
    EXPECT_TRUE(reported.contains(s("InsertMacroStringsToFile")));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(strings, kNew);
}

// A dialog host that records what it was asked and answers as it is told.
struct FakeHost {
    int answer = 1;
    QStringList newLines;
    QList<MacroFormRequest> requests;
    QStringList notices;
    // The callbacks capture this, so the FakeHost must outlive the returned host and stay in
    // place. The request is recorded before its block is overwritten, so requests keeps the lines
    // the dialog was offered.
    MacroFormHost host()
    {
        return {[this](MacroFormRequest& request) {
                    requests.append(request);
                    if (answer == 1)
                        request.block = newLines;
                    return answer;
                },
                [this](const QString& text) { notices.append(text); }};
    }
};

class EditBlockTest : public testing::Test {
protected:
    ReaderContext context(const QString& path) { return {path, false, 0, 0, &sink}; }
    test::RecordingSink sink;
    FakeHost fake;
};

TEST_F(EditBlockTest, testReplacesTheBlockWithTheDialogLines)
{
    // Each round writes a fresh file and clears the requests, so the one left after the loop
    // belongs to block 3, Gamma.
    for (const int index : {1, 2, 3}) {
        const QString path = test::writeDataFile(threeBlocks());
        fake.newLines = kNew;
        fake.requests.clear();
        EXPECT_EQ(editBlock(fake.host(), 4399175, path, index, false, context(path)), 1);
        ASSERT_EQ(fake.requests.size(), 1);
        const QList<QStringList> blocks{kAlpha, kBeta, kGamma};
        QStringList expected = threeBlocks();
        const qsizetype at = expected.indexOf(blocks[index - 1].first());
        // kNew has four lines like each old block, so the lines are exchanged one for one and the
        // empty lines do not move.
        for (int k = 0; k < 4; ++k)
            expected[at + k] = kNew[k];
        EXPECT_EQ(TextFile::readLines(path), expected) << "block " << index;
    }
    const MacroFormRequest& last = fake.requests.first();
    EXPECT_EQ(last.macroNo, 4);
    EXPECT_EQ(last.name, s("Gamma"));
    EXPECT_EQ(last.panelCode, 4399175);
    // The line "(%R,00,01,C03,P05,P05,J," gives seven fields that keep their prefix letters, while
    // the text below arrives without its quotes.
    EXPECT_EQ(last.params, lines({"R", "00", "01", "C03", "P05", "P05", "J"}));
    EXPECT_EQ(last.block, lines({"g"}));
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(EditBlockTest, testEditsTheBlockAfterADamagedOneAndRefusesTheDamagedOne)
{
    const QString path = test::writeDataFile(damagedSecond());
    fake.newLines = kNew;
    EXPECT_EQ(editBlock(fake.host(), 0, path, 3, false, context(path)), 1);
    ASSERT_EQ(fake.requests.size(), 1);
    EXPECT_EQ(fake.requests[0].name, s("Gamma"));

    EXPECT_EQ(editBlock(fake.host(), 0, path, 2, false, context(path)), mr::kDamagedHeader);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].code, mr::kDamagedHeader);
    // The message carries the name of the preceding block, Alpha, and the number of the refused
    // one, whose header has no name to show.
    EXPECT_EQ(sink.messages[0].text1, s("Alpha"));
    EXPECT_EQ(sink.messages[0].text2, s("2"));
    EXPECT_EQ(fake.requests.size(), 1);
}

// Where the answer stays 1 an opened dialog would be accepted, so a dialog count of 0 shows that
// editBlock stops before asking. Both cancelling and the answer 261 end in the result 0. A direct
// command is refused with a notice to the host, the other refusals with a message in the sink.
TEST_F(EditBlockTest, testFailuresAndRefusalsLeaveTheFileAlone)
{
    const QStringList withSubmacro =
        cat({{kData}, kAlpha, kEmpty, lines({"(R00C00,021,00,Sub),", "(%H,R,00,01,,", "(%\"x\",", "()", ""}),
             lines({"%R01,direct", "%H,R", "%\"d\",", "%)"})});
    struct Case {
        const char* what;
        int index;
        int answer;
        int expected;
        int messageCode; // 0: none
        int dialogs;
        int notices;
    };
    const QList<Case> cases{
        {"cancelled", 1, 0, 0, 0, 1, 0},
        {"unknown panel in the dialog", 1, 261, 0, 0, 1, 0},
        {"a submacro has no dialog", 2, 1, 0, mr::kUnknownType, 0, 0},
        {"a direct command is not editable", 3, 1, 0, 0, 0, 1},
        {"beyond the last block", 4, 1, mr::kDamagedHeader, mr::kDamagedHeader, 0, 0},
        {"block 0", 0, 1, mr::kDamagedHeader, mr::kDamagedHeader, 0, 0},
    };
    for (const Case& c : cases) {
        const QString path = test::writeDataFile(withSubmacro);
        // All cases share one fixture, so its records are emptied before each.
        sink.messages.clear();
        fake.requests.clear();
        fake.notices.clear();
        fake.answer = c.answer;
        EXPECT_EQ(editBlock(fake.host(), 0, path, c.index, false, context(path)), c.expected) << c.what;
        EXPECT_EQ(TextFile::readLines(path), withSubmacro) << c.what;
        EXPECT_EQ(sink.messages.isEmpty() ? 0 : sink.messages[0].code, c.messageCode) << c.what;
        EXPECT_EQ(fake.requests.size(), c.dialogs) << c.what;
        EXPECT_EQ(fake.notices.size(), c.notices) << c.what;
    }
}

// With the new flag set, the dialog gets the table name of macro 3 instead of "Beta" from the
// header.
TEST_F(EditBlockTest, testANewBlockIsOfferedUnderItsTableName)
{
    const QString path = test::writeDataFile(threeBlocks());
    fake.answer = 0;
    EXPECT_EQ(editBlock(fake.host(), 0, path, 2, true, context(path)), 0);
    ASSERT_EQ(fake.requests.size(), 1);
    EXPECT_EQ(fake.requests[0].name, s("Stay Text"));
    EXPECT_TRUE(fake.requests[0].newFlag);
}

// A missing file gives a result code and a message, with separate codes for blocks and pages,
// while a file without the data line throws. The final check covers all four calls: none of them
// opened a dialog.
TEST_F(EditBlockTest, testMissingAndDamagedFiles)
{
    const QString missing = test::missingPath();
    EXPECT_EQ(editBlock(fake.host(), 0, missing, 1, false, context(missing)), mr::kShotDataMissing);
    EXPECT_EQ(editPage(fake.host(), 0, missing, 1, false, context(missing)), mr::kPageDataMissing);
    ASSERT_EQ(sink.messages.size(), 2);
    EXPECT_EQ(sink.messages[0].code, mr::kShotDataMissing);
    EXPECT_EQ(sink.messages[0].text4, missing);
    EXPECT_EQ(sink.messages[1].code, mr::kPageDataMissing);

    const QString damaged = test::writeDataFile(lines({"no data part"}));
    EXPECT_THROW(editBlock(fake.host(), 0, damaged, 1, false, context(damaged)), EFileIsDamaged);
    EXPECT_THROW(editPage(fake.host(), 0, damaged, 1, false, context(damaged)), EFileIsDamaged);
    EXPECT_TRUE(fake.requests.isEmpty());
}

// kPageNew replaces page 2 together with the mark after it, because it ends with a mark of its
// own. The file has two pages, so asking for page 3 is answered like a damaged header, and the
// message gives the number 3.
TEST_F(EditBlockTest, testAPageIsReplacedWholeByItsDialog)
{
    const QString path = test::writeDataFile(twoPages());
    fake.newLines = kPageNew;
    EXPECT_EQ(editPage(fake.host(), 0, path, 2, false, context(path)), 1);
    EXPECT_EQ(TextFile::readLines(path), cat({{kData, kPage}, kPageOne, {kPage}, kPageNew}));
    ASSERT_EQ(fake.requests.size(), 1);
    EXPECT_EQ(fake.requests[0].macroNo, 20);
    EXPECT_EQ(fake.requests[0].params, lines({"", "10", "", ""}));

    EXPECT_EQ(editPage(fake.host(), 0, path, 3, false, context(path)), mr::kDamagedHeader);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text2, s("3"));

    // A page without a block does not borrow the next page's block.
    const QString empty = test::writeDataFile(cat({{kData, kPage, QString(), kPage}, kPageTwo, {kPage}}));
    EXPECT_EQ(editPage(fake.host(), 0, empty, 1, false, context(empty)), mr::kDamagedHeader);
}

} // namespace
} // namespace effectra

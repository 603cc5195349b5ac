// The head readers on valid documents, their presets, the older formats and
// the exports' parameter order.

#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/heads.h"
#include "panel_link/documents/tests/documentbuilders.h"
#include "wirelink/wirelink.h"

#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace wirelink::documents {
namespace {

using namespace test;

constexpr lumiscroll::PanelCode kSingleRow = lumiscroll::kDefaultSingleRowCode; // TMS 1120 C
constexpr lumiscroll::PanelCode kMultiRow = lumiscroll::kDefaultMultiRowCode;   // DNS 0307 RH

// Six slots in the order of the shot's brick lines: three pictures, then three user fonts.
const std::array<QString, 6> kNoShotBricks{kNoBrick, kNoBrick, kNoBrick, kNoBrick, kNoBrick, kNoBrick};
const std::array<QString, 9> kNoPlanBricks{kNoBrick, kNoBrick, kNoBrick, kNoBrick, kNoBrick,
                                           kNoBrick, kNoBrick, kNoBrick, kNoBrick};

// Writes the bytes exactly as given, past the text writer, which the older binary formats need
// because they contain zero bytes. A failed open or a short write ends the whole run: the function
// returns a value, and the fatal assertions of GoogleTest work only in functions that return void.
QString writeBytes(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
    return path;
}

// GoogleTest builds a new fixture object for each test, so each gets its own folder and names such
// as p.pct can recur without one test reading another's file.
class HeadReadersTest : public ::testing::Test {
protected:
    QString folder = lumiscroll::test::freshFolder();
};

TEST_F(HeadReadersTest, testPictureHeadReadsEveryField)
{
    PictureHead head;
    ASSERT_EQ(readPictureHead(writeDocument(folder, "p.pct", pictureDocument(kSingleRow)), head), 0);
    EXPECT_EQ(head.panelCode, kSingleRow);
    // The accented letters here and in the author's name show that the head's strings pass through
    // Windows-1250 unharmed.
    EXPECT_EQ(head.panelName, QStringLiteral("Panel Č"));
    EXPECT_EQ(head.authorName, QStringLiteral("Author Ž"));
    // The three backslashes stay in the memo as stored. The reader does not turn them into a line
    // break, so a caller that shows the memo has to deal with them.
    EXPECT_EQ(head.projectMemo, QStringLiteral("Memo\\\\\\second line"));
    EXPECT_EQ(head.unknownLine, QStringLiteral("Unknown"));
    EXPECT_FALSE(head.multiLineFlg);
    EXPECT_EQ(head.panelModul, 3);
    EXPECT_EQ(head.pictureHeight, 10);
    EXPECT_EQ(head.pictureWidth, 112);
    EXPECT_EQ(head.line7, (std::array<std::int32_t, 5>{1, 28, 0, 1, 3}));
    EXPECT_EQ(head.line8, (std::array<std::int32_t, 2>{336, 336}));
    EXPECT_EQ(head.headOk, 1);
    EXPECT_EQ(head.headError, 0);
}

TEST_F(HeadReadersTest, testMultiRowPictureFlagIsTrueOnlyForYes)
{
    PictureHead head;
    ASSERT_EQ(readPictureHead(writeDocument(folder, "p.pct", pictureDocument(kMultiRow)), head), 0);
    EXPECT_TRUE(head.multiLineFlg);
    EXPECT_EQ(head.pictureHeight, 30);
    QStringList lines = pictureDocument(kMultiRow);
    lines[5].replace(QStringLiteral("Yes"), QStringLiteral("yes"));
    // The same head is used again while its flag is still true from the first read. A reader that
    // set the flag for "Yes" and otherwise left it alone would fail here; "yes" in lower case has
    // to write false.
    ASSERT_EQ(readPictureHead(writeDocument(folder, "q.pct", lines), head), 0);
    EXPECT_FALSE(head.multiLineFlg);
}

TEST_F(HeadReadersTest, testPictureHeadPresetsAndLeavesStringsUntouched)
{
    // The head is filled with values that differ from the presets, and the missing file then stops
    // the reader before it can read a field. What the checks below find is therefore the presets
    // alone: numbers and flags are reset, strings keep what the caller had.
    PictureHead head;
    head.panelName = QStringLiteral("kept");
    head.projectMemo = QStringLiteral("kept too");
    head.panelCode = 99;
    head.headOk = 0;
    head.spareInts3[4] = 7;
    head.spareBools[1] = true;
    EXPECT_EQ(readPictureHead(folder + QStringLiteral("/missing.pct"), head), PictureFileResult::kNotFound);
    EXPECT_EQ(head.panelCode, 0);
    // A picture's headOk is already 1 before anything is read, and stays so for a missing file.
    // The return code alone tells success from failure here; the font reader below presets 0
    // instead.
    EXPECT_EQ(head.headOk, 1);
    // The first three values equal those of a valid picture, which reads as 1, 28, 0, 1, 3. The
    // last two are the ones that tell the presets from a real read.
    EXPECT_EQ(head.line7, (std::array<std::int32_t, 5>{1, 28, 0, 0, 0}));
    EXPECT_EQ(head.spareInts3[4], 0);
    EXPECT_FALSE(head.spareBools[1]);
    EXPECT_EQ(head.panelName, QStringLiteral("kept"));
    EXPECT_EQ(head.projectMemo, QStringLiteral("kept too"));
}

TEST_F(HeadReadersTest, testFontHeadReadsEveryFieldOverItsPresets)
{
    FontHead head;
    head.projectMemo = QStringLiteral("untouched");
    EXPECT_EQ(readFontHead(folder + QStringLiteral("/missing.fbm"), head), FontFileResult::kNotFound);
    // Unlike the picture reader, the font reader presets a string as well: the author gets a
    // default while the memo keeps the caller's text.
    EXPECT_EQ(head.authorName, QStringLiteral("Unrecognized"));
    EXPECT_EQ(head.projectMemo, QStringLiteral("untouched"));
    EXPECT_EQ(head.fontHeight, 8);
    EXPECT_EQ(head.spareInts1[0], 8);
    EXPECT_EQ(head.averageWidth, 6);
    EXPECT_EQ(head.maximumWidth, 9);
    EXPECT_EQ(head.lastChar, 191);
    EXPECT_EQ(head.charIndex, 32);
    EXPECT_EQ(head.line7Field5, 13);
    EXPECT_EQ(head.charCount, 191);
    EXPECT_EQ(head.headOk, 0);

    // Reads into the head that still holds the presets, so a field the reader skipped would show
    // its old value. The character count goes from 191 to 192 and the index from 32 to 65;
    // lastChar is 191 both times and proves nothing by itself.
    ASSERT_EQ(readFontHead(writeDocument(folder, "f.fbm", fontDocument(kSingleRow, 3)), head), 0);
    EXPECT_EQ(head.panelCode, kSingleRow);
    EXPECT_EQ(head.panelName, QStringLiteral("Panel"));
    EXPECT_EQ(head.authorName, QStringLiteral("Author"));
    EXPECT_EQ(head.projectMemo, QStringLiteral("Memo"));
    EXPECT_EQ(head.panelModul, 3);
    EXPECT_EQ(head.fontHeight, 10);
    EXPECT_EQ(head.cellWidth, 16);
    EXPECT_EQ(head.charCount, 192);
    EXPECT_EQ(head.firstChar, 0);
    EXPECT_EQ(head.lastChar, 191);
    EXPECT_EQ(head.charIndex, 65);
    EXPECT_EQ(head.line7Field5, 0);
    EXPECT_EQ(head.averageWidth, 5);
    EXPECT_EQ(head.maximumWidth, 9);
    // Divided by the 192 characters this is 22 bytes each. The 8-row font read through the export
    // further down has 3456, or 18 each: two rows fewer take off four bytes, which is two bytes a
    // row for a cell 16 wide.
    EXPECT_EQ(head.dataBytes, (std::array<std::int32_t, 2>{4224, 4224}));
    EXPECT_EQ(head.headOk, 1);
}

TEST_F(HeadReadersTest, testFontHeadEndingAfterLineFourIsDamaged)
{
    FontHead head;
    EXPECT_EQ(readFontHead(writeDocument(folder, "f.fbm", fontDocument(kSingleRow, 3).first(4)), head),
              FontFileResult::kDamaged);
    EXPECT_EQ(head.projectMemo, QStringLiteral("Memo"));
}

TEST_F(HeadReadersTest, testOlderBinaryBitmapsAreRecognisedByTheirFirstBytes)
{
    PictureHead picture;
    FontHead font;
    // The length is passed because the data starts with a zero byte; without it QByteArray would
    // stop there and the file would be empty. Eight leading bytes and the five of " rest" make 13.
    const QByteArray olderPicture("\x00\x05\x00\x03\x04\x06\x08\x01 rest", 13);
    const QByteArray olderFont("\x00\x05\x00\x03\x10\x40\x11\x02 rest", 13);
    EXPECT_EQ(readPictureHead(writeBytes(folder, "old.pct", olderPicture), picture),
              PictureFileResult::kOlderBinaryFile);
    EXPECT_EQ(readFontHead(writeBytes(folder, "old.fbm", olderFont), font), FontFileResult::kOlderBinaryFile);
    // One byte outside its range and the file is no older picture but a
    // text file with a wrong header.
    QByteArray notOlder = olderPicture;
    // Changes one byte from 6 to 8. The other seven leading bytes still fit, which shows that the
    // recognition tests them together and does not settle for the zero bytes.
    notOlder[5] = 8;
    EXPECT_EQ(readPictureHead(writeBytes(folder, "x.pct", notOlder), picture), PictureFileResult::kWrongHeader);
    // The ranges differ between the two kinds: bytes that mark an older picture are no older font,
    // so each reader must use its own test.
    EXPECT_EQ(readFontHead(writeBytes(folder, "x.fbm", olderPicture), font), FontFileResult::kWrongHeader);
}

TEST_F(HeadReadersTest, testBitmapHeaderIsItsFirstField)
{
    // Line 1 is read as fields too: a TAB in it shifts every later field.
    QStringList lines = pictureDocument(kSingleRow);
    // The first field still equals the header, so the result is not a wrong header. "extra"
    // becomes the second field and pushes the rest back by one, and the reader then meets a field
    // it cannot use.
    lines[0] += QStringLiteral("\textra");
    PictureHead head;
    EXPECT_EQ(readPictureHead(writeDocument(folder, "p.pct", lines), head), PictureFileResult::kDamaged);
    lines = pictureDocument(kSingleRow);
    const QStringList line2 = lines[1].split(QLatin1Char('\t'));
    lines[0] += QLatin1Char('\t') + line2[0];
    lines[1] = line2[1];
    EXPECT_EQ(readPictureHead(writeDocument(folder, "p.pct", lines), head), 0);
    EXPECT_EQ(head.panelCode, kSingleRow);
    lines = pictureDocument(kSingleRow);
    lines[0] = QStringLiteral("Lumiscroll Pixelsmith V1.01");
    EXPECT_EQ(readPictureHead(writeDocument(folder, "p.pct", lines), head), PictureFileResult::kWrongHeader);
}

TEST_F(HeadReadersTest, testShotHeadResolvesBricksAgainstItsFolderAndBaseDir)
{
    const QString docs = folder + QStringLiteral("/docs");
    QDir().mkpath(docs);
    // Each brick takes another way through the path rules: one leading backslash, two of them, an
    // empty line, a leading dot, the word for no brick, and an absolute path.
    writeDocument(docs, "s.sht",
                  shotDocument(kSingleRow, {QStringLiteral("\\pics\\a.pct"), QStringLiteral("\\\\lib\\b.pct"),
                                            QString(), QStringLiteral(".Fonts\\f.fbm"), kNoBrick,
                                            QStringLiteral("/abs/g.fbm")}));
    ShotHead head;
    // The shot's own path follows the dot rule too: the dot gives way to the base directory and a
    // backslash, so ".docs\s.sht" becomes the folder followed by "\docs\s.sht".
    ASSERT_EQ(readShotHead(QStringLiteral(".docs\\s.sht"), folder, head), 0);
    EXPECT_EQ(head.fileName, folder + QStringLiteral("\\docs\\s.sht"));
    EXPECT_EQ(head.panelCode, kSingleRow);
    EXPECT_EQ(head.panelName, QStringLiteral("Panel"));
    EXPECT_EQ(head.autonomy, QStringLiteral("Autonomy"));
    EXPECT_EQ(head.authorName, QStringLiteral("No author"));
    EXPECT_EQ(head.projectMemo, QStringLiteral("Comment of New File."));
    // One leading backslash means the folder of the document, here docs, and not the base
    // directory or the root of a drive.
    EXPECT_EQ(head.bricks[ShotPicture1].path, folder + QStringLiteral("\\docs\\pics\\a.pct"));
    // Of two leading backslashes one is dropped, and the rest is kept without any folder in front
    // of it.
    EXPECT_EQ(head.bricks[ShotPicture2].path, QStringLiteral("\\lib\\b.pct"));
    // An empty line in a shot counts as no brick and is replaced by the word for it. Time plans
    // treat the same line differently, as their test below shows, so the two readers cannot share
    // this step unchanged.
    EXPECT_EQ(head.bricks[ShotPicture3].path, kNoBrick);
    EXPECT_EQ(head.bricks[ShotUserFont1].path, folder + QStringLiteral("\\Fonts\\f.fbm"));
    EXPECT_EQ(head.bricks[ShotUserFont2].path, kNoBrick);
    EXPECT_EQ(head.bricks[ShotUserFont3].path, QStringLiteral("/abs/g.fbm"));
    const bool present[] = {true, true, false, true, false, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(head.bricks[static_cast<std::size_t>(i)].present, present[i]) << i;
    EXPECT_EQ(head.tail.headLineBase, 2);
    EXPECT_EQ(head.headOk, 1);
}

TEST_F(HeadReadersTest, testShotFirstLineDecidesTheFormat)
{
    // The older format is recognised either by exactly "@CT 0" or by a longer line that starts
    // with it and passes ten characters: "@CT 0 0 1 2 3" has 13 and counts, "@CT 0 0 1" has 9 and
    // does not. The current header must match in full, so one trailing blank is enough to refuse
    // it.
    const struct {
        const char* firstLine;
        std::int32_t result;
    } cases[] = {
        {"@CT 0", ShotFileResult::kOlderFormat},
        {"@CT 0 0 1 2 3", ShotFileResult::kOlderFormat},
        {"@CT 0 0 1", ShotFileResult::kWrongHeader}, // not longer than 10
        {"@CT 0 0", ShotFileResult::kWrongHeader},
        {"@CT", ShotFileResult::kWrongHeader},
        {"@CT 0 ", ShotFileResult::kWrongHeader},
        {"", ShotFileResult::kWrongHeader},
        {"Lumiscroll Tickerpad V2.00 ", ShotFileResult::kWrongHeader},
        {"Lumiscroll Tickerpad V2.00", 0},
    };
    for (const auto& c : cases) {
        QStringList lines = shotDocument(kSingleRow, kNoShotBricks);
        lines[0] = QString::fromUtf8(c.firstLine);
        ShotHead head;
        EXPECT_EQ(readShotHead(writeDocument(folder, "s.sht", lines), QString(), head), c.result) << c.firstLine;
    }
}

TEST_F(HeadReadersTest, testOlderShotKindComesFromTheEighthCharacterOnlyWhenThereIsOne)
{
    // Counting from one, "@CT 0 0A" has the A in eighth place. "@CT 0 0" ends after seven
    // characters, so the function has to check the length before it looks.
    EXPECT_EQ(olderShotKindCharacter(QStringLiteral("@CT 0 0A command")), QChar(u'A'));
    EXPECT_EQ(olderShotKindCharacter(QStringLiteral("@CT 0")), std::nullopt);
    EXPECT_EQ(olderShotKindCharacter(QStringLiteral("@CT 0 0")), std::nullopt);
    ShotHead head;
    writeDocument(folder, "old.sht", {QStringLiteral("@CT 0 0 5 more"), QStringLiteral("@CT 1 command")});
    EXPECT_EQ(readShotHead(folder + QStringLiteral("/old.sht"), QString(), head), ShotFileResult::kOlderFormat);
    // The first line is kept although the format is refused, so a caller can still take the older
    // kind from it.
    EXPECT_EQ(head.firstLine, QStringLiteral("@CT 0 0 5 more"));
    EXPECT_EQ(head.headOk, 0);
}

TEST_F(HeadReadersTest, testTimePlanHeadReadsLinesAndKeepsCallerPathsForNone)
{
    const QString plan = writeDocument(
        folder, "a.bld",
        timePlanDocument(kSingleRow, {QStringLiteral("\\shots\\s.sht"), kNoBrick, QString(), kNoBrick, kNoBrick,
                                      QStringLiteral(".Pictures\\p.pct"), kNoBrick, kNoBrick,
                                      QStringLiteral("/abs/f.fbm")}));
    TimePlanHead head;
    // Filled beforehand so that the checks can tell a slot the reader wrote from one it left
    // alone, for the path and for the flag.
    for (BrickSlot& brick : head.bricks)
        brick = {QStringLiteral("caller"), true};
    ASSERT_EQ(readTimePlanHead(plan, QStringLiteral("/base"), head), 0);
    EXPECT_EQ(head.panelCode, kSingleRow);
    EXPECT_EQ(head.panelName, QStringLiteral("Panel"));
    EXPECT_EQ(head.autonomy, QStringLiteral("No Autonomy"));
    // The folder is cut from the plan's path as the caller gave it, so its slash stays, while the
    // stored part keeps its own backslash. The mixed result is expected: these paths are joined as
    // text and not normalised.
    EXPECT_EQ(head.bricks[PlanShot1].path, folder + QStringLiteral("/shots\\s.sht"));
    EXPECT_TRUE(head.bricks[PlanShot1].present);
    // A slot without a brick clears the flag and leaves the caller's old path standing. A caller
    // must look at the flag before using the path.
    EXPECT_EQ(head.bricks[PlanShot2].path, QStringLiteral("caller"));
    EXPECT_FALSE(head.bricks[PlanShot2].present);
    EXPECT_EQ(head.bricks[PlanShot3].path, QString()); // an empty line names a brick
    EXPECT_TRUE(head.bricks[PlanShot3].present);
    // The directory /base is not created by the test; the path is put together without looking at
    // the disk.
    EXPECT_EQ(head.bricks[PlanPicture3].path, QStringLiteral("/base\\Pictures\\p.pct"));
    EXPECT_EQ(head.bricks[PlanUserFont3].path, QStringLiteral("/abs/f.fbm"));
    EXPECT_EQ(head.tail.headLineBase, 15);
    EXPECT_EQ(head.headOk, 1);
}

TEST_F(HeadReadersTest, testTimePlanFirstLineDecidesTheFormat)
{
    const struct {
        // A QString and not a plain C string, because two of the lines begin with a zero
        // character. Their lengths, 5 and 2, are given for the same reason; otherwise they would
        // end at once.
        QString firstLine;
        std::int32_t result;
    } cases[] = {
        {QStringLiteral("@OR Schedra Plan V2.50 "), TimePlanFileResult::kOlderFormat},
        {QStringLiteral("@OR Schedra Plan V2.50 anything"), TimePlanFileResult::kOlderFormat},
        {QStringLiteral("@OR Schedra Plan V2.50"), TimePlanFileResult::kWrongHeader},
        {QString::fromUtf16(u"\0x\0yz", 5), TimePlanFileResult::kOlderFormat},
        {QString::fromUtf16(u"\0x", 2), TimePlanFileResult::kWrongHeader},
        {QStringLiteral("Lumiscroll Schedra V2.00 "), TimePlanFileResult::kWrongHeader},
        {QString(), TimePlanFileResult::kDamaged},
        {QStringLiteral("Lumiscroll Schedra V2.00"), 0},
    };
    // An empty first line makes a plan damaged, while a shot with an empty first line has a wrong
    // header. The blank at the end of the older header is part of it: without it the line is
    // refused.
    for (const auto& c : cases) {
        QStringList lines = timePlanDocument(kSingleRow, kNoPlanBricks);
        lines[0] = c.firstLine;
        TimePlanHead head;
        EXPECT_EQ(readTimePlanHead(writeDocument(folder, "a.bld", lines), QString(), head), c.result)
            << c.firstLine.toStdString();
    }
}

TEST_F(HeadReadersTest, testTimePlanNeedsNoDataMarker)
{
    TimePlanHead head;
    // Thirteen lines reach as far as the ninth brick. A plan cut there still reads with 0, whereas
    // a page without its data marker ends with kNoDataArray.
    const QStringList lines = timePlanDocument(kSingleRow, kNoPlanBricks).first(13);
    EXPECT_EQ(readTimePlanHead(writeDocument(folder, "a.bld", lines), QString(), head), 0);
}

TEST_F(HeadReadersTest, testPageHeadCollectsResolvedBricks)
{
    QStringList bricks;
    // Three rows of six slots in one brick set make 18. Slot 6 is the first of the second row and
    // holds the multi-row word, which must come through untouched, as slot 0 is resolved against
    // the folder.
    for (int i = 0; i < 18; ++i)
        bricks.append(i == 0 ? QStringLiteral("\\p.pct") : i == 6 ? kMultiRowBrick : kNoBrick);
    writeDocument(folder, "m.mls", pageDocument(kMultiRow, 3, bricks));
    PageHead head;
    // A value that no read produces, to show that the page reader writes the field. It writes 0
    // even on success, unlike the other four readers, so headOk does not mean the same for pages.
    head.headOk = 5;
    ASSERT_EQ(readPageHead(QStringLiteral(".m.mls"), folder, head), 0);
    EXPECT_EQ(head.fileName, folder + QStringLiteral("\\m.mls"));
    EXPECT_EQ(head.headOk, 0);
    EXPECT_EQ(head.panelCode, kMultiRow);
    EXPECT_EQ(head.autonomy, QStringLiteral("Autonomy"));
    EXPECT_EQ(head.rows, 3);
    EXPECT_EQ(head.brickSets, 1);
    ASSERT_EQ(head.bricks.size(), 18);
    EXPECT_EQ(head.bricks[0], folder + QStringLiteral("\\p.pct"));
    EXPECT_EQ(head.bricks[6], kMultiRowBrick);
    EXPECT_EQ(head.tail.headLineBase, 2);
}

TEST_F(HeadReadersTest, testPageWithoutDataMarkerCollectsEveryLaterField)
{
    QStringList lines = pageDocument(kMultiRow, 1, QStringList(6, kNoBrick));
    // The marker is what ends the list of bricks. Without it the reader runs to the end of the
    // file and takes the section name and both fields of the added line as bricks before it
    // reports the failure.
    lines = withoutLine(lines, kDataArrayMark);
    lines.append(QStringLiteral("a\tb"));
    PageHead head;
    // The old entry must be gone afterwards: the list is replaced even when the read fails.
    head.bricks = QStringList{QStringLiteral("stale")};
    EXPECT_EQ(readPageHead(writeDocument(folder, "m.mls", lines), QString(), head), MLShotFileResult::kNoDataArray);
    QStringList expected(6, kNoBrick);
    expected << QStringLiteral("[Page]") << QStringLiteral("a") << QStringLiteral("b");
    EXPECT_EQ(head.bricks, expected);
}

TEST_F(HeadReadersTest, testMissingFilesGiveEachFamilysCode)
{
    const QString missing = folder + QStringLiteral("/missing");
    PictureHead picture;
    FontHead font;
    ShotHead shot;
    TimePlanHead plan;
    PageHead page;
    EXPECT_EQ(readPictureHead(missing, picture), PictureFileResult::kNotFound);
    EXPECT_EQ(readFontHead(missing, font), FontFileResult::kNotFound);
    EXPECT_EQ(readShotHead(missing, QString(), shot), ShotFileResult::kNotFound);
    EXPECT_EQ(readTimePlanHead(missing, QString(), plan), TimePlanFileResult::kNotFound);
    EXPECT_EQ(readPageHead(missing, QString(), page), MLShotFileResult::kNotFound);
    // A folder exists but cannot be read as a document, and gets the same code as a missing file.
    EXPECT_EQ(readShotHead(folder, QString(), shot), ShotFileResult::kNotFound); // a folder is no file
}

TEST_F(HeadReadersTest, testLinuxLineEndsReadTheSame)
{
    const QString path = folder + QStringLiteral("/lf.sht");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Joining puts no line end after the last line, so this also covers a file that stops without
    // one.
    file.write(shotDocument(kSingleRow, kNoShotBricks).join(QLatin1Char('\n')).toLatin1());
    file.close();
    ShotHead head;
    EXPECT_EQ(readShotHead(path, QString(), head), 0);
    EXPECT_EQ(head.bricks[ShotUserFont3].path, kNoBrick);
}

// --- the exports ---

TEST_F(HeadReadersTest, testGetPictureHeadFillsOutputsInOrder)
{
    const QString path = writeDocument(folder, "p.pct", pictureDocument(kSingleRow));
    // The outputs start at values other than the expected ones, error at 9 and the spares at 5, so
    // an output that is never written shows up.
    std::int32_t code = 0, ok = 0, error = 9, modul = 0, height = 0, width = 0;
    std::array<std::int32_t, 10> spare{};
    spare.fill(5);
    std::array<std::int32_t, 5> line7{};
    std::array<std::int32_t, 2> line8{};
    QString name, unknown, author, memo, spareString = QStringLiteral("spare");
    bool multi = true, b1 = true, b2 = true, b3 = true;
    // Most of these outputs are of type int32_t and are passed by reference, so two that changed
    // places would still compile. Checking the values by name below is what holds the order of the
    // parameters.
    ASSERT_EQ(GetPictureHead(path, code, name, ok, error, unknown, author, memo, spareString, multi, modul, height,
                             width, spare[0], spare[1], line7[0], line7[1], line7[2], line7[3], line7[4], spare[2],
                             spare[3], spare[4], line8[0], line8[1], spare[5], spare[6], spare[7], spare[8], spare[9],
                             b1, b2, b3, {}),
              0);
    EXPECT_EQ(code, kSingleRow);
    EXPECT_EQ(name, QStringLiteral("Panel Č"));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(unknown, QStringLiteral("Unknown"));
    EXPECT_EQ(author, QStringLiteral("Author Ž"));
    // The spare string is the one output here that keeps the caller's value; the spare numbers and
    // flags are cleared.
    EXPECT_EQ(spareString, QStringLiteral("spare"));
    EXPECT_FALSE(multi);
    EXPECT_EQ(modul, 3);
    EXPECT_EQ(height, 10);
    EXPECT_EQ(width, 112);
    EXPECT_EQ(line7, (std::array<std::int32_t, 5>{1, 28, 0, 1, 3}));
    EXPECT_EQ(line8, (std::array<std::int32_t, 2>{336, 336}));
    EXPECT_EQ(spare, (std::array<std::int32_t, 10>{}));
    EXPECT_FALSE(b1 || b2 || b3);
}

TEST_F(HeadReadersTest, testGetFontHeadFillsOutputsInOrder)
{
    // Type 2 where the reader test used type 3, which gives other expected values: height 8,
    // module 2 and 3456 data bytes.
    const QString path = writeDocument(folder, "f.fbm", fontDocument(kSingleRow, 2));
    std::int32_t code = 0, ok = 0, error = 0, height = 0, avg = 0, max = 0, first = 0, last = 0, index = 0, l7 = 0,
                 modul = 0, cell = 0, count = 0, data1 = 0, data2 = 0;
    std::array<std::int32_t, 18> spare{};
    QString name, unknown, author, memo, spareString;
    bool multi = true, b1 = true, b2 = true, b3 = true;
    ASSERT_EQ(GetFontHead(path, code, name, ok, error, unknown, author, memo, spareString, height, spare[0], spare[1],
                          spare[2], spare[3], avg, max, spare[4], spare[5], spare[6], spare[7], first, last, index, l7,
                          spare[8], spare[9], spare[10], multi, modul, cell, count, spare[11], spare[12], data1, data2,
                          spare[13], spare[14], spare[15], spare[16], spare[17], b1, b2, b3, {}),
              0);
    EXPECT_EQ(code, kSingleRow);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(height, 8);
    EXPECT_EQ(spare[0], 8); // the preset of the spare after the height
    EXPECT_EQ(avg, 5);
    EXPECT_EQ(max, 9);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 191);
    EXPECT_EQ(index, 65);
    EXPECT_EQ(l7, 0);
    EXPECT_FALSE(multi);
    EXPECT_EQ(modul, 2);
    EXPECT_EQ(cell, 16);
    EXPECT_EQ(count, 192);
    EXPECT_EQ(data1, 3456);
    EXPECT_EQ(data2, 3456);
    EXPECT_FALSE(b1 || b2 || b3);
}

// Outputs shared by the shot and time plan exports. The arrays have nine places for a plan; a shot
// uses the first six.
struct ShotOutputs {
    std::int32_t ok = 7, code = 0, lineBase = 0, s1 = 1, s2 = 2, s3 = 3;
    QString name, autonomy, author, memo;
    std::array<QString, 9> paths;
    std::array<bool, 9> present{};
};

TEST_F(HeadReadersTest, testGetShotHeadFillsOutputsInOrder)
{
    const QString path = writeDocument(
        folder, "s.sht",
        shotDocument(kSingleRow, {QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3"),
                                  QStringLiteral("f1"), QStringLiteral("f2"), kNoBrick}));
    ShotOutputs o;
    auto& p = o.paths;
    auto& b = o.present;
    ASSERT_EQ(GetShotHead(path, QString(), o.ok, o.code, o.name, o.autonomy, o.author, o.memo, p[0], b[0], p[1], b[1],
                          p[2], b[2], p[3], b[3], p[4], b[4], p[5], b[5], o.lineBase, o.s1, o.s2, o.s3, {}),
              0);
    EXPECT_EQ(o.ok, 1);
    EXPECT_EQ(o.code, kSingleRow);
    EXPECT_EQ(o.autonomy, QStringLiteral("Autonomy"));
    EXPECT_EQ(o.memo, QStringLiteral("Comment of New File."));
    const char* expected[] = {"p1", "p2", "p3", "f1", "f2", "None"};
    for (int i = 0; i < 6; ++i) {
        // Bare names with no leading dot, slash or backslash come back as stored, without a folder
        // in front.
        EXPECT_EQ(p[static_cast<std::size_t>(i)], QString::fromUtf8(expected[i]));
        EXPECT_EQ(b[static_cast<std::size_t>(i)], i < 5);
    }
    EXPECT_EQ(o.lineBase, 2);
    EXPECT_EQ(o.s1 * 100 + o.s2 * 10 + o.s3, 123); // spares untouched
}

TEST_F(HeadReadersTest, testGetTimePlanHeadFillsOutputsInOrderAndKeepsPathsOfNone)
{
    std::array<QString, 9> stored;
    // Even slots get a path and odd ones none, five against four, so a path or flag that landed
    // one place off would be seen at once.
    for (std::size_t i = 0; i < 9; ++i)
        stored[i] = i % 2 == 0 ? QStringLiteral("/b/%1").arg(i) : kNoBrick;
    const QString path = writeDocument(folder, "a.bld", timePlanDocument(kSingleRow, stored));
    ShotOutputs o;
    auto& p = o.paths;
    auto& b = o.present;
    for (QString& s : p)
        s = QStringLiteral("caller");
    b.fill(true);
    ASSERT_EQ(GetTimePlanHead(path, QString(), o.ok, o.code, o.name, o.autonomy, o.author, o.memo, p[0], b[0], p[1],
                              b[1], p[2], b[2], p[3], b[3], p[4], b[4], p[5], b[5], p[6], b[6], p[7], b[7], p[8], b[8],
                              o.lineBase, o.s1, o.s2, o.s3, {}),
              0);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(p[i], i % 2 == 0 ? stored[i] : QStringLiteral("caller")) << i;
        EXPECT_EQ(b[i], i % 2 == 0) << i;
    }
    EXPECT_EQ(o.autonomy, QStringLiteral("No Autonomy"));
    EXPECT_EQ(o.lineBase, 15);
}

TEST_F(HeadReadersTest, testGetMLShotHeadFillsOutputsInOrder)
{
    const QString path = writeDocument(folder, "m.mls", pageDocument(kMultiRow, 1, QStringList(6, kNoBrick)));
    std::int32_t ok = 3, code = 0, rows = 0, sets = 0, lineBase = 0, s1 = 1, s2 = 2, s3 = 3;
    QString name, autonomy, author, memo;
    QStringList bricks{QStringLiteral("stale")};
    ASSERT_EQ(GetMLShotHead(path, QString(), ok, code, name, autonomy, author, memo, rows, sets, bricks, lineBase, s1,
                            s2, s3, {}),
              0);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(code, kMultiRow);
    EXPECT_EQ(name, QStringLiteral("Panel"));
    EXPECT_EQ(author, QStringLiteral("No author"));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(bricks, QStringList(6, kNoBrick));
    EXPECT_EQ(lineBase, 2);
    EXPECT_EQ(s1 * 100 + s2 * 10 + s3, 123);
}

TEST_F(HeadReadersTest, testGetMLShotHeadEndsWithFourOnANumberThatIsNoNumber)
{
    QStringList lines = pageDocument(kMultiRow, 1, QStringList(6, kNoBrick));
    // Puts text where the number of rows belongs. The fields before it are valid, so the failure
    // comes in the middle of the head.
    lines[5] = QStringLiteral("x\t1");
    const QString path = writeDocument(folder, "m.mls", lines);
    std::int32_t ok = 3, code = 0, rows = 77, sets = 0, lineBase = 0, s1 = 0, s2 = 0, s3 = 0;
    QString name, autonomy, author, memo, report;
    QStringList bricks;
    // The failed conversion does not leave the export as an exception: it becomes the result 4 and
    // a text for the callback, which names the bad value and the export.
    EXPECT_EQ(GetMLShotHead(path, QString(), ok, code, name, autonomy, author, memo, rows, sets, bricks, lineBase, s1,
                            s2, s3, [&](const QString& text) { report = text; }),
              4);
    EXPECT_EQ(report, QStringLiteral(" Exception: 'x' is not a valid integer value occured in Wirelink.dll "
                                     "(GetMLShotHead)"));
    // What was read before the failure reached the caller.
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(code, kMultiRow);
    EXPECT_EQ(memo, QStringLiteral("Comment of New File."));
    // Still the caller's 77, because the conversion failed before the number of rows could be
    // assigned.
    EXPECT_EQ(rows, 77);
}

} // namespace
} // namespace wirelink::documents

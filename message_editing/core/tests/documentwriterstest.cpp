// The shot, page and time plan writers: what a new document holds, that the
// suite's readers and the writers agree on every sample, and that a failed
// save leaves the old document.

#include "message_editing/core/pagedocument.h"
#include "message_editing/core/shotdocument.h"
#include "message_editing/core/timeplandocument.h"
#include "message_editing/core/workingfiles.h"

#include "common/testsupport/tempsuitehome.h"
#include "panel_link/documents/heads.h"
#include "panel_link/documents/tests/documentbuilders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace messageediting {
namespace {

namespace docs = wirelink::documents;

// Gives empty bytes when the file cannot be opened. Two unreadable files would therefore compare
// as equal, which is why the tests assert that a save succeeded before they compare.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the exact bytes expected of a written document: Latin-1 text with a carriage return and
// line feed after every line, the last one included.
QByteArray crlf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// Brick slots without a brick are stored as the word "None", one to a line.
QStringList nones(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("None"));
    return lines;
}

// A copy of a sample in a fresh folder, so that its bricks are stored again
// against the same relative layout without touching the source tree.
QString copiedSample(const QString& folder, const QString& name)
{
    // QFile::copy does not write over an existing file, so each sample can be copied only once
    // into a folder. The check is an EXPECT because a fatal assertion cannot be used in a function
    // that returns a value.
    const QString target = QDir(folder).filePath(name);
    EXPECT_TRUE(QFile::copy(QStringLiteral(LUMISCROLL_SAMPLES_DIR "/") + name, target));
    return target;
}

// Document folder and program folder are two separate fresh folders, so a brick below one is never
// below the other and each stored form can be told from the rest.
class DocumentWritersTest : public ::testing::Test {
protected:
    const QString folder = lumiscroll::test::freshFolder();
    const QString programFolder = lumiscroll::test::freshFolder() + QLatin1Char('/');
    // Only a path: the file does not exist until a test writes it. Members are initialised in the
    // order of their declaration, so folder has to stay above this line.
    const QString working = QDir(folder).filePath(QStringLiteral("work.tmp"));
};

TEST_F(DocumentWritersTest, newShotGivesTheElevenLines)
{
    // The shot's data part is copied from this file, so it must be written before the save.
    ASSERT_TRUE(writeWorkingDataFile(working, newDataPart(EditorProgram::Tickerpad)));
    const QString path = QDir(folder).filePath(QStringLiteral("new.sht"));
    ASSERT_TRUE(saveShotFile(path, ShotDocument(), QStringLiteral("Panel A"), programFolder, working));
    QStringList expected{QStringLiteral("Lumiscroll Tickerpad V2.00"), QStringLiteral("4399175\tPanel A\tAutonomy"),
                         QStringLiteral("No author"), QStringLiteral("Comment of New File.")};
    // Four head lines, six bricks and the data line give the eleven.
    expected += nones(6);
    expected.append(QStringLiteral("[Data Array]"));
    EXPECT_EQ(fileBytes(path), crlf(expected));
}

// The brick count follows the rows: a default page has three, so 18 bricks stand between the six
// head lines and the two lines of the data part.
TEST_F(DocumentWritersTest, newPageGivesRowsTimesSixBricksAndAPage)
{
    ASSERT_TRUE(writeWorkingDataFile(working, newDataPart(EditorProgram::Folionaut)));
    const QString path = QDir(folder).filePath(QStringLiteral("new.mls"));
    ASSERT_TRUE(savePageFile(path, PageDocument(), QStringLiteral("P"), programFolder, working));
    QStringList expected{QStringLiteral("Lumiscroll Folionaut V1.00"), QStringLiteral("1075028167\tP\tAutonomy"),
                         QStringLiteral("No author"), QStringLiteral("Comment of New File."),
                         QStringLiteral("[Bricks Array]"), QStringLiteral("3\t1")};
    expected += nones(18);
    expected += QStringList{QStringLiteral("[Data Array]"), QStringLiteral("[Page]")};
    EXPECT_EQ(fileBytes(path), crlf(expected));

    // pageDocumentLines() gives the lines without writing a file. One row makes six head lines and
    // six bricks, and with an empty last argument no data part follows.
    PageDocument oneRow;
    oneRow.rows = 1;
    const QStringList lines = pageDocumentLines(oneRow, QStringLiteral("P"), {path, programFolder}, {});
    EXPECT_EQ(lines.size(), 6 + 6);
}

// Unlike the other two writers, this one takes no working file: it writes the closing "[Data
// Array]" line itself after four head lines and nine bricks.
TEST_F(DocumentWritersTest, newTimePlanGivesTheFourteenLines)
{
    const QString path = QDir(folder).filePath(QStringLiteral("a.bld"));
    ASSERT_TRUE(saveBuildFile(path, TimePlanDocument(), QStringLiteral("Panel A"), programFolder));
    QStringList expected{QStringLiteral("Lumiscroll Schedra V2.00"), QStringLiteral("4399175\tPanel A\tAutonomy"),
                         QStringLiteral("No author"), QStringLiteral("Comment of New File.")};
    expected += nones(9);
    expected.append(QStringLiteral("[Data Array]"));
    EXPECT_EQ(fileBytes(path), crlf(expected));
}

TEST_F(DocumentWritersTest, writersStoreBricksByTheRule)
{
    TimePlanDocument plan;
    plan.bricks[0] = folder + QStringLiteral("/shots/s.sht");
    plan.bricks[3] = programFolder + QStringLiteral("Pictures/p.pct");
    plan.bricks[6] = QStringLiteral("/srv/fonts/f.fbm");
    const QStringList lines =
        timePlanDocumentLines(plan, QStringLiteral("P"), {folder + QStringLiteral("/a.bld"), programFolder});
    EXPECT_EQ(lines.at(4), QStringLiteral("\\shots\\s.sht"));
    EXPECT_EQ(lines.at(7), QStringLiteral(".Pictures\\p.pct"));
    EXPECT_EQ(lines.at(10), QStringLiteral("/srv/fonts/f.fbm"));
}

// Reading resolves the stored bricks to paths and writing turns them back, so equal bytes show
// that the two directions match.
TEST_F(DocumentWritersTest, samplesShotsReadAndWrittenBackGiveTheSameBytes)
{
    for (const QString& name : {QStringLiteral("welcome.sht"), QStringLiteral("gallery.sht"),
                               QStringLiteral("typefaces.sht")}) {
        SCOPED_TRACE(name.toStdString());
        const QString original = copiedSample(folder, name);
        docs::ShotHead head;
        // The readers return 0 for success and an error code otherwise.
        ASSERT_EQ(docs::readShotHead(original, programFolder, head), 0);
        ASSERT_EQ(copyDataPart(EditorProgram::Tickerpad, original, working), 0);
        ShotDocument doc;
        // The head is filled by position: panel code, autonomy, author, comment. All but the first
        // are text, so two exchanged values would still compile.
        doc.head = {head.panelCode, head.autonomy, head.authorName, head.projectMemo};
        for (std::size_t i = 0; i < doc.bricks.size(); ++i)
            doc.bricks[i] = head.bricks[i].path;
        // Written beside the original, because the stored form of a brick depends on the
        // document's folder. The same name is used in each round, so later rounds also save over
        // an existing file.
        const QString rewritten = QDir(folder).filePath(QStringLiteral("again.sht"));
        ASSERT_TRUE(saveShotFile(rewritten, doc, head.panelName, programFolder, working));
        EXPECT_EQ(fileBytes(rewritten), fileBytes(original));
    }
}

// The same round trip without copying a data part, since a time plan is saved from its head and
// bricks alone.
TEST_F(DocumentWritersTest, sampleTimePlanReadAndWrittenBackGivesTheSameBytes)
{
    const QString original = copiedSample(folder, QStringLiteral("demo.bld"));
    docs::TimePlanHead head;
    ASSERT_EQ(docs::readTimePlanHead(original, programFolder, head), 0);
    TimePlanDocument doc;
    doc.head = {head.panelCode, head.autonomy, head.authorName, head.projectMemo};
    for (std::size_t i = 0; i < doc.bricks.size(); ++i)
        doc.bricks[i] = head.bricks[i].path;
    const QString rewritten = QDir(folder).filePath(QStringLiteral("again.bld"));
    ASSERT_TRUE(saveBuildFile(rewritten, doc, head.panelName, programFolder));
    EXPECT_EQ(fileBytes(rewritten), fileBytes(original));
}

TEST_F(DocumentWritersTest, pageReadAndWrittenBackGivesTheSameBytes)
{
    // Every stored form a page can hold: beside it, below the program
    // folder, elsewhere, and the two marks.
    QStringList bricks = nones(12);
    bricks[0] = QStringLiteral("\\pics\\p.pct");
    bricks[1] = QStringLiteral("MultiRow");
    bricks[3] = QStringLiteral(".Fonts\\f.fbm");
    bricks[7] = QStringLiteral("/srv/pics/q.pct");
    bricks[6] = QStringLiteral("MultiRow");
    // Two rows of six take the twelve bricks. Entry 6 is the first brick of the second row, so a
    // row mark is tried there as well as in the first.
    const QString original = docs::test::writeDocument(
        folder, QStringLiteral("p.mls"), docs::test::pageDocument(lumiscroll::PanelCode{1075028167}, 2, bricks));
    docs::PageHead head;
    ASSERT_EQ(docs::readPageHead(original, programFolder, head), 0);
    ASSERT_EQ(copyDataPart(EditorProgram::Folionaut, original, working), 0);
    PageDocument doc;
    doc.head = {head.panelCode, head.autonomy, head.authorName, head.projectMemo};
    // The row count has to be taken over with the bricks, since the writer puts out rows times six
    // of them.
    doc.rows = head.rows;
    ASSERT_TRUE(takeOverPageBricks(head.bricks, head.rows, head.brickSets, doc.bricks));
    const QString rewritten = QDir(folder).filePath(QStringLiteral("again.mls"));
    ASSERT_TRUE(savePageFile(rewritten, doc, head.panelName, programFolder, working));
    EXPECT_EQ(fileBytes(rewritten), fileBytes(original));
}

// Both failures must be reported by the return value, and the first must also leave the bytes of
// the file already there untouched.
TEST_F(DocumentWritersTest, failedSaveReportsFailureAndKeepsTheOldDocument)
{
    const QString path = QDir(folder).filePath(QStringLiteral("kept.sht"));
    ASSERT_TRUE(writeWorkingDataFile(working, newDataPart(EditorProgram::Tickerpad)));
    ASSERT_TRUE(saveShotFile(path, ShotDocument(), QStringLiteral("P"), programFolder, working));
    const QByteArray before = fileBytes(path);

    // No working data file to copy: nothing is written.
    ASSERT_TRUE(QFile::remove(working));
    // The author is changed so that a partly or wrongly written file would differ from the old
    // one. Saving the same content again would hide it.
    ShotDocument changed;
    changed.head.authorName = QStringLiteral("Someone else");
    EXPECT_FALSE(saveShotFile(path, changed, QStringLiteral("P"), programFolder, working));
    EXPECT_EQ(fileBytes(path), before);

    // A folder that does not exist.
    ASSERT_TRUE(writeWorkingDataFile(working, newDataPart(EditorProgram::Tickerpad)));
    // The working file is back in place, so the missing folder is the only reason left for the
    // save to fail.
    EXPECT_FALSE(saveShotFile(folder + QStringLiteral("/missing/a.sht"), changed, QStringLiteral("P"),
                              programFolder, working));
    EXPECT_FALSE(saveBuildFile(folder + QStringLiteral("/missing/a.bld"), TimePlanDocument(), QStringLiteral("P"),
                               programFolder));
}

// Pairs the first line of a file with the form it must be recognised as.
struct FormCase {
    const char16_t* firstLine;
    TimePlanForm form;
};

// The present form has to match in full, so one trailing blank makes the header wrong. The older
// form is a prefix that includes its last blank: text may follow it, but without the blank the
// line is refused.
TEST(TimePlanFormTest, firstLineTellsTheFormat)
{
    const FormCase cases[] = {
        {u"Lumiscroll Schedra V2.00", TimePlanForm::Present},
        {u"Lumiscroll Schedra V2.00 ", TimePlanForm::WrongHeader},
        {u"@OR Schedra Plan V2.50 ", TimePlanForm::Older},
        {u"@OR Schedra Plan V2.50 anything", TimePlanForm::Older},
        {u"@OR Schedra Plan V2.50", TimePlanForm::WrongHeader},
        {u"", TimePlanForm::WrongHeader},
        {u"Lumiscroll Tickerpad V2.00", TimePlanForm::WrongHeader},
    };
    for (const FormCase& c : cases)
        EXPECT_EQ(timePlanFormOf(QString::fromUtf16(c.firstLine)), c.form) << QString::fromUtf16(c.firstLine).toStdString();
    // The length is passed with the array because the text begins with a null character and would
    // otherwise end there. Such a line counts as the older form.
    const QChar binary[] = {QChar(0), QLatin1Char('x'), QChar(0), QLatin1Char('y')};
    EXPECT_EQ(timePlanFormOf(QString(binary, 4)), TimePlanForm::Older);
}

// Each entry is its own index, so a value found in the table tells which position of the list it
// came from.
QStringList numbered(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QString::number(i));
    return list;
}

// Two rows of six in two sets of twelve: the last set starts at entry 12, and the last brick of
// its second row is entry 12 + 6 + 5 = 23. The third row is not covered and reads "None".
TEST(TakeOverPageBricksTest, lastSetWinsAndShortArraysAreRefused)
{
    PageBrickTable table;
    ASSERT_TRUE(takeOverPageBricks(numbered(24), 2, 2, table));
    EXPECT_EQ(table[0][0], QStringLiteral("12"));
    EXPECT_EQ(table[1][5], QStringLiteral("23"));
    EXPECT_EQ(table[2][0], QStringLiteral("None"));

    // Three rows in one set need 18 entries, so 18 and 19 of the twenty are left over and entry 17
    // is the last one used.
    ASSERT_TRUE(takeOverPageBricks(numbered(20), 3, 1, table)); // extra entries are ignored
    EXPECT_EQ(table[2][5], QStringLiteral("17"));

    // One entry short of 18. The table still held the bricks of the call before, so finding it
    // empty shows that a refusal clears it.
    EXPECT_FALSE(takeOverPageBricks(numbered(17), 3, 1, table));
    EXPECT_EQ(table, emptyPageBricks());
    // A row count beyond the table is a damaged array, not an overrun.
    EXPECT_FALSE(takeOverPageBricks(numbered(60), 9, 1, table));
    // Nine rows would need 54 entries and 60 are given, so the row count itself is what gets
    // refused above. A negative count is turned down in the same way.
    EXPECT_FALSE(takeOverPageBricks(numbered(60), -1, 1, table));
}

} // namespace
} // namespace messageediting

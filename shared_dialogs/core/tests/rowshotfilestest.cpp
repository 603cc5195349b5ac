// The row shot files the multi-row send writes beside a page document, read
// through the real page head reader: what each file holds, the split's
// results, and the files it leaves for nobody.

#include "shared_dialogs/core/rowshotfiles.h"

#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"
#include "panel_link/documents/tests/documentbuilders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

using wirelink::documents::test::pageDocument;
using wirelink::documents::test::writeDocument;

constexpr lumiscroll::PanelCode kThreeRows = 1075028167; // "DNS 0307 RH"

// Builds the lines of one row's block, ending with an empty line. The row number is padded to two
// digits in the cell address only, so row 2 starts with R02C00 and still carries the name Row2.
QStringList rowBlock(int row, const QString& text)
{
    const QString r = QString::number(row).rightJustified(2, u'0');
    return {QStringLiteral("(R%1C00,021,00,Row%2),").arg(r).arg(row), QStringLiteral("(%H,R,00,0,,CoS(,,,),P10,SynO,,,,,,"),
            QStringLiteral("(%\"%1\",").arg(text), QStringLiteral("()"), QString()};
}

// Gives each row six entries, the first a picture and the rest None. The pictures fall on 1, 7,
// 13, so row 2 begins with pic7.pct, the file the split test looks for.
QStringList bricks(int rows)
{
    QStringList list;
    for (int i = 1; i <= 6 * rows; ++i)
        list.append(i % 6 == 1 ? QStringLiteral("\\pic%1.pct").arg(i) : QStringLiteral("None"));
    return list;
}

// A page for rows rows that holds blocks of the given rows.
QString writePage(const QString& folder, int rows, const QList<int>& blockRows, const QString& name = "Page.mls")
{
    QStringList lines = pageDocument(kThreeRows, rows, bricks(rows));
    // A block of row 0 stands before the numbered rows. It belongs to none of them and must not
    // turn up in a row file.
    lines += QStringList{QStringLiteral("(R00C00,013,03,Blinds),"), QStringLiteral("(%H,CoS(,P10,ClrS,,P10,,"),
                         QStringLiteral("()"), QString()};
    for (const int row : blockRows)
        lines += rowBlock(row, QStringLiteral("text of row %1").arg(row));
    lines.append(QStringLiteral("[Page]"));
    return writeDocument(folder, name, lines);
}

QStringList fileLines(const QString& path) { return lumiscroll::readTextLines(path).lines; }

TEST(RowShotFilesTest, testThreeRowPageGivesOneShotPerRowBesideIt)
{
    const QString folder = lumiscroll::test::freshFolder();
    const QString page = writePage(folder, 3, {1, 2, 3});
    const RowSplit split = splitRowShotFiles(page, {});
    ASSERT_EQ(split.code, 0) << split.causes.join(u';').toStdString();
    EXPECT_EQ(split.rowFiles, (QStringList{folder + "/Row1Page.mls", folder + "/Row2Page.mls", folder + "/Row3Page.mls"}));
    EXPECT_TRUE(split.causes.isEmpty());

    // The Part's layout, line for line; the bricks resolved against the page.
    const QString pic = folder + QStringLiteral("/pic7.pct");
    // Row 2 keeps its own six bricks of the page's eighteen, and only its own block. The block's
    // address changes from R02C00 to R00C00, as the file holds a single row, while the name Row2
    // stays. The row 0 block is absent.
    EXPECT_EQ(fileLines(split.rowFiles.at(1)),
              (QStringList{"Lumiscroll Tickerpad V2.00", "1253447\tPanel\tAutonomy", "Folionaut",
                           "One row file for row 2", pic, "None", "None", "None", "None", "None", "[Data Array]",
                           "(R00C00,021,00,Row2),", "(%H,R,00,0,,CoS(,,,),P10,SynO,,,,,,", "(%\"text of row 2\",",
                           "()", ""}));
    // Neither the group nor other users may read a row file, so the masked permissions come out
    // empty.
    EXPECT_EQ(QFileInfo(split.rowFiles.at(0)).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());

    // The probe of row 4 wrote a file too; removing what the split wrote
    // leaves the page alone.
    EXPECT_EQ(split.written.size(), 4);
    EXPECT_TRUE(split.written.contains(folder + "/Row4Page.mls"));
    // Cleaning up has to use written and not rowFiles, since the file of the probed row 4 is
    // listed in written alone.
    removeRowShotFiles(split.written);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Page.mls"});
}

struct SplitCase {
    const char* what;
    int rows;
    QList<int> blockRows;
    std::int32_t code;
    int rowFiles;
    const char* cause; // a cause that must be logged, or empty
};

class RowSplitResult : public testing::TestWithParam<SplitCase> {};

TEST_P(RowSplitResult, testCodeRowsAndCause)
{
    const SplitCase& c = GetParam();
    const QString page = writePage(lumiscroll::test::freshFolder(), c.rows, c.blockRows);
    const RowSplit split = splitRowShotFiles(page, {});
    EXPECT_EQ(split.code, c.code);
    EXPECT_EQ(split.rowFiles.size(), c.rowFiles);
    const QString causes = split.causes.join(u'|');
    // An empty expected cause is contained in any string, so this line passes trivially for such
    // cases. The next one settles them: causes may be empty only when none is expected.
    EXPECT_TRUE(causes.contains(QString::fromLatin1(c.cause))) << causes.toStdString();
    EXPECT_EQ(causes.isEmpty(), *c.cause == '\0') << causes.toStdString();
    removeRowShotFiles(split.written);
}

// A 361 does not mean that no files came out: with row 2 missing, rows 1 and 3 are still
// delivered. Blocks of row 3 on a page of two rows also give 361, although both row files are
// complete.
INSTANTIATE_TEST_SUITE_P(Cases, RowSplitResult,
                         testing::Values(SplitCase{"AllRows", 3, {1, 2, 3}, 0, 3, ""},
                                         SplitCase{"RowTwoWithoutBlocks", 3, {1, 3}, 361, 2, "no block of row 2"},
                                         SplitCase{"BlocksBeyondTheRowCount", 2, {1, 2, 3}, 361, 2,
                                                   "blocks of row 3 beyond its 2 rows"},
                                         SplitCase{"OneRowPage", 1, {1}, 0, 1, ""}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST(RowShotFilesTest, testMissingAndHeadlessPages)
{
    const QString folder = lumiscroll::test::freshFolder();
    const QString missing = folder + QStringLiteral("/missing.mls");
    EXPECT_EQ(splitRowShotFiles(missing, {}).code, 352);
    EXPECT_EQ(writeRowShotFile(missing, 1, {}).code, 359);

    // The page ends with "[Data Array]": its head reads, its rows have no
    // data part, and each row file keeps the head.
    const QString empty = writeDocument(folder, "Empty.mls", pageDocument(kThreeRows, 3, bricks(3)).mid(0, 25));
    // Guards the cut at 25 lines: three rows bring 18 bricks, and seven other lines complete the
    // head. If the builder's head grew, this would fail before the codes below could mislead.
    ASSERT_EQ(lumiscroll::readTextLines(empty).lines.last(), QStringLiteral("[Data Array]"));
    const RowFileOutcome row = writeRowShotFile(empty, 1, {});
    EXPECT_EQ(row.code, 354);
    // The file exists in spite of the 354 and holds the head for one row: four lines, six bricks
    // and the data marker.
    EXPECT_EQ(fileLines(row.path).size(), 11);
    const RowSplit split = splitRowShotFiles(empty, {});
    EXPECT_EQ(split.code, 361);
    EXPECT_TRUE(split.causes.join(u'|').contains(QStringLiteral("no data part")));

    const QString wrong = writeDocument(folder, "Wrong.mls", {QStringLiteral("Lumiscroll Tickerpad V2.00")});
    EXPECT_EQ(splitRowShotFiles(wrong, {}).code, 351);
}

// Writing through the link would overwrite precious.txt. The split reports 361 instead and leaves
// the link out of written, so the removal that follows touches neither the link nor its target.
TEST(RowShotFilesTest, testASymbolicLinkInTheRowFilesPlaceIsNotFollowed)
{
    const QString folder = lumiscroll::test::freshFolder();
    const QString page = writePage(folder, 2, {1, 2});
    const QString target = folder + QStringLiteral("/precious.txt");
    ASSERT_TRUE(lumiscroll::writeTextLines(target, {QStringLiteral("keep me")}));
    ASSERT_TRUE(QFile::link(target, folder + QStringLiteral("/Row1Page.mls")));

    const RowSplit split = splitRowShotFiles(page, {});
    EXPECT_EQ(split.code, 361);
    EXPECT_TRUE(split.causes.join(u'|').contains(QStringLiteral("symbolic link")));
    EXPECT_FALSE(split.written.contains(folder + QStringLiteral("/Row1Page.mls")));
    removeRowShotFiles(split.written);
    EXPECT_EQ(fileLines(target), QStringList{QStringLiteral("keep me")});
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Row1Page.mls")).isSymLink());
}

} // namespace
} // namespace sendwise::core

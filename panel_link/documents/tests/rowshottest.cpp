// The one-row shots cut from a page document: the head lines, the row's
// bricks and blocks, and the results that tell a row without blocks.

#include "panel_link/documents/rowshot.h"

#include <gtest/gtest.h>

namespace wirelink::documents {
namespace {

// Each item becomes one line, in order. An empty item stays as an empty line, so the blank line
// after "()" counts when whole lists are compared.
QStringList lines(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out.append(QString::fromUtf8(item));
    return out;
}

// Bricks are numbered from 1, so a path shows which slot it came from: with six to a row, row 2
// starts at b7. 18 bricks fill three rows.
PageHead head(int bricks)
{
    PageHead h;
    h.panelCode = 1075028167; // "DNS 0307 RH", 3 rows; its rows are "TMS 1120 RH"
    h.panelName = QStringLiteral("Hall");
    h.autonomy = QStringLiteral("Autonomy");
    for (int i = 1; i <= bricks; ++i)
        h.bricks.append(QStringLiteral("/pages/b%1.pct").arg(i));
    return h;
}

// Row 1 has blocks under the first and the second [Page], rows 0 and 2 have one block each and row
// 3 has none. Nothing follows the last [Page].
const QStringList kPage = lines({"Lumiscroll Folionaut V1.00", "1075028167\tHall\tAutonomy", "a", "c",
                                 "[Bricks Array]", "3\t1", "[Data Array]", "[Page]",
                                 "(R00C00,013,03,Blinds),", "(%H,CoS(,P10,ClrS,,P10,,", "(%\"x\",", "()", "",
                                 "(R01C00,021,00,Row1),", "(%H,R,00,0,,CoS(,,,),P10,SynO,,,,,,", "(%\"Top\",",
                                 "()", "", "(R02C00,021,00,Row2),", "(%H,R,00,0,,CoS(,,,),SynI,,,,,,,",
                                 "(%\"Middle\",", "()", "", "[Page]", "(R01C07,008,01,Row1),", "(%,10,SynO,",
                                 "(%\"1.0\",", "()", "", "[Page]"});

TEST(RowShotTest, testRowOneOfAPageLineForLine)
{
    // Both blocks of row 1 end up under one [Data Array], with the [Page] lines dropped and R01
    // turned into R00. The columns C00 and C07 stay.
    const RowShot shot = cutRowShot(kPage, head(18), 1);
    EXPECT_EQ(shot.result, 0);
    EXPECT_EQ(shot.lines,
              lines({"Lumiscroll Tickerpad V2.00", "1253447\tHall\tAutonomy", "Folionaut", "One row file for row 1",
                     "/pages/b1.pct", "/pages/b2.pct", "/pages/b3.pct", "/pages/b4.pct", "/pages/b5.pct",
                     "/pages/b6.pct", "[Data Array]", "(R00C00,021,00,Row1),",
                     "(%H,R,00,0,,CoS(,,,),P10,SynO,,,,,,", "(%\"Top\",", "()", "", "(R00C07,008,01,Row1),",
                     "(%,10,SynO,", "(%\"1.0\",", "()", ""}));
}

TEST(RowShotTest, testBricksOfALaterRowAndAShortBrickList)
{
    const RowShot second = cutRowShot(kPage, head(18), 2);
    EXPECT_EQ(second.lines.mid(4, 6), lines({"/pages/b7.pct", "/pages/b8.pct", "/pages/b9.pct", "/pages/b10.pct",
                                             "/pages/b11.pct", "/pages/b12.pct"}));
    EXPECT_EQ(second.lines.at(3), QStringLiteral("One row file for row 2"));
    // A row takes all six bricks or none: row 2 needs b7 to b12, so with 8 in the list b7 and b8
    // are not used either.
    EXPECT_EQ(cutRowShot(kPage, head(8), 2).lines.mid(4, 6), QStringList(6, QStringLiteral("None")));
    EXPECT_EQ(cutRowShot(kPage, head(0), 1).lines.mid(4, 6), QStringList(6, QStringLiteral("None")));
}

struct ResultCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    QStringList page;
    int row;
    int result;
    int lineCount;
};

class RowShotResult : public testing::TestWithParam<ResultCase> {};

TEST_P(RowShotResult, testResultAndLinesKept)
{
    const RowShot shot = cutRowShot(GetParam().page, head(18), GetParam().row);
    EXPECT_EQ(shot.result, GetParam().result);
    EXPECT_EQ(shot.lines.size(), GetParam().lineCount);
}

// Even a failed cut keeps 11 lines: 4 head lines, 6 bricks and [Data Array]. 354 means no data
// follows the marker or there is no marker, 361 that no block of the row was found. The unclosed
// block adds its 3 lines and one more: 11 + 3 + 1 = 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowShotResult,
    testing::Values(ResultCase{"RowWithoutBlocks", kPage, 3, 361, 11},
                    ResultCase{"NoDataArray", lines({"Lumiscroll Folionaut V1.00", "(R01C00,021,00,Row1),", "()"}),
                               1, 354, 11},
                    ResultCase{"DataArrayIsTheLastLine", lines({"x", "[Data Array]"}), 1, 354, 11},
                    ResultCase{"HeaderIsTheLastLine", lines({"[Data Array]", "[Page]", "(R01C00,021,00,Row1),"}),
                               1, 361, 11},
                    ResultCase{"UnclosedBlockRunsToTheEnd",
                               lines({"[Data Array]", "(R01C00,021,00,Row1),", "(%H,", "(%\"x\","}), 1, 0, 15},
                    ResultCase{"RowTenIsNotRowOne", lines({"[Data Array]", "(R10C00,021,00,Row10),", "()"}), 1,
                               361, 11}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST(RowShotTest, testRowFileLiesBesideThePage)
{
    // The row number goes in front of the file name; the folder and the ending are kept.
    EXPECT_EQ(rowShotFilePath(QStringLiteral("/home/op/FolionautSend12.tmp"), 2),
              QStringLiteral("/home/op/Row2FolionautSend12.tmp"));
}

} // namespace
} // namespace wirelink::documents

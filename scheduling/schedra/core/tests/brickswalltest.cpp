// The bricks wall: its marks, the bricks it drops and the ones it takes from
// the shots, over real shot files and recorded checks.

#include "scheduling/schedra/core/brickswall.h"

#include "common/panelcode.h"
#include "common/testsupport/qtprinters.h"
#include "common/testsupport/tempsuitehome.h"
#include "message_editing/core/tests/recordinglibraries.h"
#include "panel_link/documents/tests/documentbuilders.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace schedra {
namespace {

namespace build = wirelink::documents::test;

// The panel code of the plan in these tests, and of each shot not named with "@other".
constexpr std::int32_t kPlanCode = lumiscroll::kDefaultSingleRowCode;

// Searches the model table for the first single-row code other than the plan's; 0 if there is
// none. Shots written with it are checked against a panel code that differs from the plan's.
lumiscroll::PanelCode otherSingleRowModel()
{
    for (const lumiscroll::PanelModel& model : lumiscroll::panelModelTable())
        if (!lumiscroll::decodePanelCode(model.code).multiLine && model.code != kPlanCode)
            return model.code;
    return 0;
}

// Files are named in the table by short names: "s1" a shot, "p1" a picture,
// "f1" a font, "-" no brick; "s2@other" a shot of another panel model;
// "gone:p2" a brick that names no file.
struct WallCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::array<const char*, 3> shots;
    // Each shot's six bricks (pictures 1-3, fonts 1-3).
    std::array<const char*, 3> shotBricks;
    // The plan's pictures 1-3 and fonts 1-3.
    const char* planBricks;
    // Files that fit no panel ("p2"), or not the plan's ("p2@plan").
    const char* unfit;
    // Rows of six marks, then the shots and the six bricks the plan holds after.
    const char* marks;
    // May keep the "@other" suffix, which the test strips before it compares.
    const char* shotsAfter;
    const char* bricksAfter;
};

class BricksWallTest : public ::testing::TestWithParam<WallCase> {
protected:
    // Turns a short name into a full path in the test's folder and creates an empty file there if
    // it is new, so that the wall finds it.
    QString fileOf(const QString& name)
    {
        if (name == QLatin1String("-"))
            return QStringLiteral("None");
        // The path is returned without creating the file: "gone:p9" gives folder/p9, which does
        // not exist.
        if (name.startsWith(QLatin1String("gone:")))
            return folder + u'/' + name.mid(5);
        // Cuts the name at "@", so "s2@other" becomes "s2".
        const QString bare = name.section(u'@', 0, 0);
        const QString path = folder + u'/' + bare;
        if (!QFile::exists(path)) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        return path;
    }
    // The shot file of a name, written with its six bricks.
    QString shotOf(const QString& name, const QString& bricks)
    {
        // Leaves before the brick list is split. Rows without a shot give "" as their list, which
        // splits into a single name and would fail at names.at(1).
        if (name == QLatin1String("-") || name.startsWith(QLatin1String("gone:")))
            return fileOf(name);
        const QString bare = name.section(u'@', 0, 0);
        const std::int32_t code = name.endsWith(QLatin1String("@other")) ? otherSingleRowModel() : kPlanCode;
        std::array<QString, 6> stored;
        const QStringList names = bricks.split(u' ');
        for (std::size_t i = 0; i < stored.size(); ++i)
            stored[i] = fileOf(names.at(static_cast<qsizetype>(i)));
        // Real shot content is needed here, unlike the empty picture and font files, because the
        // wall reads the six bricks and the panel code from the shot's head.
        return build::writeDocument(folder, bare, build::shotDocument(code, stored));
    }
    // Paths back to the table's short names.
    QString namesOf(const PlanBricks& bricks, std::size_t first, std::size_t count) const
    {
        QStringList names;
        // Keeps what follows the last slash, so folder/p2 reads "p2" again and "None" reads "-".
        for (std::size_t i = first; i < first + count; ++i)
            names.append(bricks[i] == QLatin1String("None") ? QStringLiteral("-") : bricks[i].section(u'/', -1));
        return names.join(u' ');
    }
    static QString marksOf(const BricksWall& wall)
    {
        QStringList rows;
        // Joins each row without gaps and the rows with slashes, as in "X--X--/------/------".
        for (const auto& row : wall.marks())
            rows.append(QStringList(row.begin(), row.end()).join(QString()));
        return rows.join(u'/');
    }

    const QString folder = lumiscroll::test::freshFolder();
    messageediting::test::RecordingWindowLibrary library;
};

// Writes the files of a table row, builds the wall once and compares marks and bricks. In
// unfittingBrickIsReplacedByTheNextThatFits the plan's f9 fails its check, and so does f1 of the
// first shot; f2 of the second shot passes and is taken. Column 4 then reads "?" in row 1 and "X"
// in row 2.
TEST_P(BricksWallTest, testBuildMarksDropsAndFills)
{
    const WallCase& c = GetParam();
    PlanBricks bricks;
    for (std::size_t row = 0; row < 3; ++row)
        bricks[row] = shotOf(QString::fromLatin1(c.shots[row]), QString::fromLatin1(c.shotBricks[row]));
    const QStringList planNames = QString::fromLatin1(c.planBricks).split(u' ');
    // The six names fill slots 4 to 9, which are the array's places 3 to 8.
    for (std::size_t i = 0; i < 6; ++i)
        bricks[i + 3] = fileOf(planNames.at(static_cast<qsizetype>(i)));
    // Skipping empty parts matters for cases with no unfit file: "" must give an empty list, not
    // one empty name.
    const QStringList unfit = QString::fromLatin1(c.unfit).split(u' ', Qt::SkipEmptyParts);
    // Stands in for the library's checks and fails a file by returning 134. With "p1@plan" listed,
    // p1 passes against the code of a shot "s1@other" and fails against the plan's code, so it may
    // not be taken for the plan.
    library.checkFits = [&](const QString& file, std::int32_t code) -> std::int32_t {
        const QString name = file.section(u'/', -1);
        if (unfit.contains(name) || (code == kPlanCode && unfit.contains(name + QStringLiteral("@plan"))))
            return 134;
        return 0;
    };
    // The detail handed out after a failed check; as it is not 0, it can be told from an errorCode
    // that was never written.
    library.position = 5;

    BricksWall wall(library, folder + u'/');
    std::int32_t errorCode = 0;
    wall.build(bricks, kPlanCode, errorCode);
    EXPECT_EQ(marksOf(wall), QString::fromLatin1(c.marks));
    // The paths carry bare file names, so "s1@other" in the table has to be compared as "s1".
    EXPECT_EQ(namesOf(bricks, 0, 3), QString::fromLatin1(c.shotsAfter).replace(QStringLiteral("@other"), QString()));
    EXPECT_EQ(namesOf(bricks, 3, 6), QString::fromLatin1(c.bricksAfter));
    // Every failed check leaves its detail in the error code.
    EXPECT_EQ(errorCode, library.trace.contains(QStringLiteral("GetProgressCnt")) ? 5 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BricksWallTest, ::testing::Values(
    WallCase{"planHoldsTheShotsBricks",
             {"s1", "-", "-"}, {"p1 - - f1 - -", "", ""}, "p1 - - f1 - -", "",
             "X--X--/------/------", "s1 - -", "p1 - - f1 - -"},
    WallCase{"emptyBrickIsUnmatchedAndStaysEmpty",
             {"s1", "-", "-"}, {"p1 - - - - -", "", ""}, "- - - - - -", "",
             "?-----/------/------", "s1 - -", "- - - - - -"},
    WallCase{"otherFileThanTheShotsIsUnmatched",
             {"s1", "s2", "-"}, {"p1 - - - - -", "p9 - - - - -", ""}, "p1 - - - - -", "",
             "X-----/?-----/------", "s1 s2 -", "p1 - - - - -"},
    WallCase{"missingBrickIsTakenFromTheShotThatUsesOne",
             {"s1", "s2", "-"}, {"- - - - - -", "- p2 - - - -", ""}, "- gone:p9 - - - -", "",
             "------/-X----/------", "s1 s2 -", "- p2 - - - -"},
    WallCase{"bothShotsOfferABrickTheFirstIsTaken",
             {"s1", "s2", "-"}, {"- p1 - - - -", "- p2 - - - -", ""}, "- gone:p9 - - - -", "",
             "-X----/-?----/------", "s1 s2 -", "- p1 - - - -"},
    WallCase{"unfittingBrickIsReplacedByTheNextThatFits",
             {"s1", "s2", "-"}, {"- - - f1 - -", "- - - f2 - -", ""}, "- - - f9 - -", "f9 f1",
             "---?--/---X--/------", "s1 s2 -", "- - - f2 - -"},
    WallCase{"brickFittingTheShotsPanelButNotThePlansIsNotTaken",
             {"s1@other", "s2", "-"}, {"p1 - - - - -", "p2 - - - - -", ""}, "gone:p9 - - - - -", "p1@plan",
             "?-----/X-----/------", "s1@other s2 -", "p2 - - - - -"},
    WallCase{"nothingFitsTheColumnStaysEmpty",
             {"s1", "-", "-"}, {"p1 - - - - -", "", ""}, "p9 - - - - -", "p9 p1",
             "?-----/------/------", "s1 - -", "- - - - - -"},
    WallCase{"shotThatDoesNotFitIsDroppedWithItsRow",
             {"s1", "s2", "-"}, {"p1 - - - - -", "p1 - - - - -", ""}, "p1 - - - - -", "s1",
             "------/X-----/------", "- s2 -", "p1 - - - - -"},
    WallCase{"missingShotIsDropped",
             {"gone:s1", "-", "s3"}, {"", "", "- - - - - f3"}, "- - - - - f3", "",
             "------/------/-----X", "- - s3", "- - - - - f3"}
), [](const ::testing::TestParamInfo<WallCase>& param) { return std::string(param.param.name); });
// clang-format on

TEST(SameBrickTest, testComparesNativeFormsWithoutCaseOfTheLettersAToZ)
{
    EXPECT_TRUE(sameBrick(QStringLiteral("/p/a.pct"), QStringLiteral("/P/A.PCT")));
    // Backslashes and slashes mixed in one path, and a "." step in the next, disappear in the
    // native form.
    EXPECT_TRUE(sameBrick(QStringLiteral("/p/docs\\pictures\\a.pct"), QStringLiteral("/p/docs/pictures/a.pct")));
    EXPECT_TRUE(sameBrick(QStringLiteral("/p/docs/./a.pct"), QStringLiteral("/p/docs/a.pct")));
    EXPECT_FALSE(sameBrick(QStringLiteral("/p/a.pct"), QStringLiteral("/p/b.pct")));
    // Letters beyond a to z keep their case.
    EXPECT_FALSE(sameBrick(QString::fromUtf8("/p/č.pct"), QString::fromUtf8("/p/Č.pct")));
}

// Follows one column through three states: the plan holds the shot's picture, the plan's slot is
// emptied, and the slot is filled again from the shot.
TEST(BricksWallAutoChangeTest, testMatchedMarksOfAnEmptiedColumnTurnUnmatched)
{
    messageediting::test::RecordingWindowLibrary library;
    const QString folder = lumiscroll::test::freshFolder();
    const QString picture = folder + QStringLiteral("/p.pct");
    // Opening the temporary for writing creates the empty file, and its destructor closes it.
    QFile(picture).open(QIODevice::WriteOnly);
    std::array<QString, 6> shotBricks;
    shotBricks.fill(QStringLiteral("None"));
    shotBricks[0] = picture;
    PlanBricks bricks;
    bricks.fill(QStringLiteral("None"));
    bricks[0] = build::writeDocument(folder, QStringLiteral("s.sht"), build::shotDocument(kPlanCode, shotBricks));
    // Place 3 is slot 4, which is column 1 of the wall, the same column as the shot's first brick.
    bricks[3] = picture;
    BricksWall wall(library, folder + u'/');
    std::int32_t errorCode = 0;
    wall.build(bricks, kPlanCode, errorCode);
    EXPECT_EQ(wall.mark(1, 1), kMatchedMark);
    bricks[3] = QStringLiteral("None");
    // With changeBrick false the column is only marked anew: the shot still uses the picture, so
    // "X" turns into "?" and the slot stays "None".
    wall.autoChange(4, bricks, false, kPlanCode, errorCode);
    EXPECT_EQ(wall.mark(1, 1), kUnmatchedMark);
    EXPECT_EQ(bricks[3], QStringLiteral("None"));
    // With changeBrick true the empty slot takes the shot's picture, which brings the "X" back.
    wall.autoChange(4, bricks, true, kPlanCode, errorCode);
    EXPECT_EQ(wall.mark(1, 1), kMatchedMark);
    EXPECT_EQ(bricks[3], picture);
}

} // namespace
} // namespace schedra

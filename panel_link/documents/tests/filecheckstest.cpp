/*
 * Runs documents written to disk through the panel checks and compares the result codes, where 0
 * means that the document fits. Pictures and fonts with another code than the panel's are compared
 * by their sizes, and height counts when both sides agree on being multi-row. Shots and time plans
 * are compared by whether both sides are multi-row. The capitalised exports also record a failure
 * in the shared progress state, which the fixture clears before each test so that no earlier
 * status shows through.
 */
#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/filechecks.h"
#include "panel_link/documents/tests/documentbuilders.h"
#include "panel_link/progressstate.h"
#include "wirelink/wirelink.h"

#include "common/testsupport/tempsuitehome.h"

#include <gtest/gtest.h>

namespace wirelink::documents {
namespace {

using namespace test;

constexpr lumiscroll::PanelCode kSingleRow = lumiscroll::kDefaultSingleRowCode; // TMS 1120 C, 10-row modules
constexpr lumiscroll::PanelCode kMultiRow = lumiscroll::kDefaultMultiRowCode;   // DNS 0307 RH
// In hexadecimal this is 0x00132047, the code that later tests write out when they need a
// single-row panel that differs from kRedTenRow by one digit.
constexpr lumiscroll::PanelCode kMultiRowRow = 1253447;                          // TMS 1120 RH, one row of it
constexpr lumiscroll::PanelCode kRedTenRow = 0x00032047;                         // TMS 1120 R
constexpr lumiscroll::PanelCode kRedTenRowWide = 0x00032049;                     // TMS 1440 R
constexpr lumiscroll::PanelCode kEightRow = 0x00122045;                          // TM 640 RH, 8-row modules
constexpr lumiscroll::PanelCode kOtherMultiRow = 0x0043A109;                       // TNS 0409 C
// Lies between the two known codes 0x00032047 and 0x00032049, so a check of ranges or of a few
// bits could let it pass; it has to be looked up.
constexpr lumiscroll::PanelCode kUnknown = 0x00032048;

const std::array<QString, 6> kNoShotBricks{kNoBrick, kNoBrick, kNoBrick, kNoBrick, kNoBrick, kNoBrick};
const std::array<QString, 9> kNoPlanBricks{kNoBrick, kNoBrick, kNoBrick, kNoBrick, kNoBrick,
                                           kNoBrick, kNoBrick, kNoBrick, kNoBrick};

class FileChecksTest : public ::testing::Test {
protected:
    void SetUp() override { progressState().reset(); }

    // Writes a picture for the code, after applying the change if one is given, and returns its
    // path. The counter gives p1.pct, p2.pct and so on, so several pictures can exist side by side
    // within one test.
    QString picture(lumiscroll::PanelCode code, const std::function<void(QStringList&)>& change = {})
    {
        const QStringList lines = change ? changed(pictureDocument(code), change) : pictureDocument(code);
        return writeDocument(folder, QStringLiteral("p%1.pct").arg(++count), lines);
    }

    QString folder = lumiscroll::test::freshFolder();
    int count = 0;
};

TEST_F(FileChecksTest, testRowModeComparesThePicturesRowCode)
{
    static_assert(lumiscroll::rowCode(kMultiRow) == kMultiRowRow);
    // Sizes that fit no panel: only the code comparison can pass it.
    const QString path = picture(kMultiRow, [](QStringList& l) { l[5] = QStringLiteral("Yes\t3\t30\t999"); });
    // In row mode the picture's code is first reduced to its row code, which equals the panel's,
    // and the width of 999 is never compared. Without row mode the codes differ and the sizes
    // decide, so the same file fails. Against its own full code it passes again without a look at
    // the sizes.
    EXPECT_EQ(checkPicture(path, kMultiRowRow, true), 0);
    EXPECT_EQ(checkPicture(path, kMultiRowRow, false), PictureFileResult::kDoesNotFitPanel);
    EXPECT_EQ(checkPicture(path, kMultiRow, false), 0);
}

TEST_F(FileChecksTest, testPictureAgainstOtherPanels)
{
    const struct {
        const char* what;
        lumiscroll::PanelCode pictureCode;
        lumiscroll::PanelCode panelCode;
        std::int32_t result;
    } cases[] = {
        {"same code", kSingleRow, kSingleRow, 0},
        {"unknown panel", kSingleRow, kUnknown, PictureFileResult::kUnknownPanel},
        {"colour picture on a red panel", kSingleRow, kRedTenRow, PictureFileResult::kDoesNotFitPanel},
        {"red picture, same sizes, other brightness", kRedTenRow, 0x00132047, 0},
        {"narrower panel", kRedTenRow, kRedTenRowWide, PictureFileResult::kDoesNotFitPanel},
        {"8-row modules", kEightRow, kRedTenRow, PictureFileResult::kDoesNotFitPanel},
        {"multi-row picture, single-row panel, any height", kMultiRow, kRedTenRow, 0},
        {"single-row picture on a multi-row panel of another height", kRedTenRow, kMultiRow, 0},
    };
    // A fresh picture is built for each row with its sizes left as the builder derives them from
    // the code, so a refusal comes from the pair of codes and not from edited lines.
    for (const auto& c : cases)
        EXPECT_EQ(checkPicture(picture(c.pictureCode), c.panelCode, false), c.result) << c.what;
}

TEST_F(FileChecksTest, testPictureHeightCountsWhenMultiRowFlagsAgree)
{
    const QString taller = picture(kRedTenRow, [](QStringList& l) { l[5] = QStringLiteral("No\t3\t20\t112"); });
    EXPECT_EQ(checkPicture(taller, 0x00132047, false), PictureFileResult::kDoesNotFitPanel);
    const QString multi = picture(kRedTenRow, [](QStringList& l) { l[5] = QStringLiteral("Yes\t3\t20\t112"); });
    EXPECT_EQ(checkPicture(multi, 0x00132047, false), 0);
}

TEST_F(FileChecksTest, testFailingChecksRecordTheirCodeAndFile)
{
    const QString path = picture(kSingleRow);
    // The export returns the code and also leaves it in the progress state, with the path as given
    // in the first detail and nothing in the second. A caller that polls the state can thus tell
    // which file failed.
    EXPECT_EQ(CheckPicture(path, kRedTenRow, false, {}), PictureFileResult::kDoesNotFitPanel);
    ProgressSnapshot s = progressState().peek();
    EXPECT_EQ(s.status, PictureFileResult::kDoesNotFitPanel);
    EXPECT_EQ(s.detail1, path);
    EXPECT_TRUE(s.detail2.isEmpty());

    const QString missing = folder + QStringLiteral("/none.fbm");
    EXPECT_EQ(CheckFont(missing, kSingleRow, {}), FontFileResult::kNotFound);
    s = progressState().peek();
    EXPECT_EQ(s.status, FontFileResult::kNotFound);
    EXPECT_EQ(s.detail1, missing);

    // Cleared first, because the font failure recorded above could otherwise still be standing
    // there and the zero below would prove nothing.
    progressState().reset();
    EXPECT_EQ(CheckPicture(path, kSingleRow, false, {}), 0);
    EXPECT_EQ(progressState().peek().status, 0);
}

TEST_F(FileChecksTest, testFontAgainstPanels)
{
    const QString tenRow = writeDocument(folder, "a.fbm", fontDocument(kRedTenRow, 3));
    // The module type must match the code: type 2 gives 8 rows, which is what makes this font too
    // low for the 10-row panel below.
    const QString eightRow = writeDocument(folder, "b.fbm", fontDocument(kEightRow, 2));
    EXPECT_EQ(CheckFont(tenRow, kRedTenRow, {}), 0);
    EXPECT_EQ(CheckFont(tenRow, kSingleRow, {}), 0);
    EXPECT_EQ(CheckFont(eightRow, kRedTenRow, {}), FontFileResult::kDoesNotFitPanel);
    EXPECT_EQ(CheckFont(tenRow, kUnknown, {}), FontFileResult::kUnknownPanel);
    // A multi-row panel: the font's flag differs, so its height is not compared.
    EXPECT_EQ(CheckFont(tenRow, kMultiRow, {}), 0);
}

TEST_F(FileChecksTest, testFontHeightCountsWhenMultiRowFlagsAgree)
{
    QStringList lines = fontDocument(kRedTenRow, 3);
    // Module type 3 and the flag stay right and the height drops from 10 to 8, so the height alone
    // causes the refusal.
    lines[5] = QStringLiteral("No\t3\t8\t16");
    EXPECT_EQ(CheckFont(writeDocument(folder, "c.fbm", lines), 0x00132047, {}), FontFileResult::kDoesNotFitPanel);
}

TEST_F(FileChecksTest, testShotAndTimePlanMultiRowKinds)
{
    const struct {
        lumiscroll::PanelCode documentCode;
        lumiscroll::PanelCode panelCode;
        std::int32_t shot;
        std::int32_t plan;
    } cases[] = {
        {kSingleRow, kSingleRow, 0, 0},
        {kSingleRow, kRedTenRow, 0, 0},
        {kSingleRow, kUnknown, ShotFileResult::kUnknownPanel, TimePlanFileResult::kUnknownPanel},
        {kSingleRow, kMultiRow, ShotFileResult::kMultiRowDiffers, TimePlanFileResult::kMultiRowDiffers},
        {kMultiRow, kSingleRow, ShotFileResult::kMultiRowDiffers, TimePlanFileResult::kMultiRowDiffers},
        {kMultiRow, kOtherMultiRow, 0, 0},
        // An unknown code of the document counts as single-row, whatever its bits say.
        {static_cast<lumiscroll::PanelCode>(0x4013A0C8), kMultiRow, ShotFileResult::kMultiRowDiffers,
         TimePlanFileResult::kMultiRowDiffers},
        {static_cast<lumiscroll::PanelCode>(0x4013A0C8), kSingleRow, 0, 0},
    };
    for (const auto& c : cases) {
        // Both names are reused, so the documents of one row replace those of the row before.
        const QString shot = writeDocument(folder, "s.sht", shotDocument(c.documentCode, kNoShotBricks));
        const QString plan = writeDocument(folder, "a.bld", timePlanDocument(c.documentCode, kNoPlanBricks));
        EXPECT_EQ(CheckShot(shot, c.panelCode, {}), c.shot) << c.documentCode << " " << c.panelCode;
        EXPECT_EQ(CheckTimePlan(plan, c.panelCode, {}), c.plan) << c.documentCode << " " << c.panelCode;
    }
}

TEST_F(FileChecksTest, testHeadFailuresAreTheChecksResult)
{
    const QString olderShot = writeDocument(folder, "o.sht", {QStringLiteral("@CT 0")});
    EXPECT_EQ(CheckShot(olderShot, kSingleRow, {}), ShotFileResult::kOlderFormat);
    EXPECT_EQ(progressState().peek().detail1, olderShot);
    EXPECT_EQ(CheckTimePlan(folder + QStringLiteral("/x.bld"), kSingleRow, {}), TimePlanFileResult::kNotFound);
    // Five lines end just before the sizes. Row mode with an equal code would accept the picture
    // without them, so this shows that a damaged head ends the check before any code is compared.
    const QString damaged = picture(kSingleRow, [](QStringList& l) { l = l.first(5); });
    EXPECT_EQ(CheckPicture(damaged, kSingleRow, true, {}), PictureFileResult::kDamaged);
}

} // namespace
} // namespace wirelink::documents

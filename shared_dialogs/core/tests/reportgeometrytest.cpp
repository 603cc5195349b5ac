/*
 * Checks how a report window of five text rows gets its size and button position from plain
 * numbers. The longest row, counted as at least 50 characters, is multiplied by the character
 * width passed in, and a larger measured text width can push the result further. Whether the
 * window is timed decides if the button shows and where the client area ends.
 */
#include "shared_dialogs/core/reportgeometry.h"

#include <gtest/gtest.h>

namespace sendwise::core::report {
namespace {

QString chars(int n)
{
    return QString(n, QLatin1Char('x'));
}

struct WidthCase {
    const char* name;
    ReportRows rows;
    int characters;
};

void PrintTo(const WidthCase& c, std::ostream* os)
{
    *os << c.name;
}

class WidthInCharactersTest : public testing::TestWithParam<WidthCase> {};

TEST_P(WidthInCharactersTest, testWidth)
{
    EXPECT_EQ(widthInCharacters(GetParam().rows), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WidthInCharactersTest,
    testing::Values(WidthCase{"AllEmpty", {}, 50},
                    WidthCase{"AllShort", {chars(50), chars(10), chars(49), chars(50), chars(1)}, 50},
                    WidthCase{"FirstRowLonger", {chars(51), {}, {}, {}, {}}, 51},
                    WidthCase{"FourthRowRules", {chars(60), chars(20), chars(70), chars(80), chars(5)}, 80},
                    WidthCase{"LastRowRules", {chars(10), {}, {}, {}, chars(120)}, 120}),
    [](const testing::TestParamInfo<WidthCase>& p) { return std::string(p.param.name); });

TEST(ReportGeometryTest, testTimedWindowEndsAboveTheHiddenButton)
{
    const Geometry g = geometry(ReportRows{}, true, 6, 0);
    EXPECT_FALSE(g.buttonVisible);
    EXPECT_EQ(g.clientHeight, kButtonTop - 2);
}

TEST(ReportGeometryTest, testModalWindowEndsBelowTheButton)
{
    const Geometry g = geometry(ReportRows{}, false, 6, 0);
    EXPECT_TRUE(g.buttonVisible);
    EXPECT_EQ(g.clientHeight, kButtonTop + kButtonHeight + 13);
}

TEST(ReportGeometryTest, testWidthFollowsCharactersAndCentresTheButton)
{
    // The design font: 50 characters of 6 pixels.
    Geometry g = geometry(ReportRows{chars(20)}, false, 6, 120);
    EXPECT_EQ(g.clientWidth, 300);
    EXPECT_EQ(g.buttonLeft, (300 - kButtonWidth) / 2);

    g = geometry(ReportRows{QString(), QString(), QString(), chars(80), QString()}, true, 7, 500);
    // The 80 characters of the fourth row times 7 pixels give 560, so the measured 500 does not
    // decide the width.
    EXPECT_EQ(g.clientWidth, 560);
    EXPECT_EQ(g.buttonLeft, (560 - kButtonWidth) / 2);
}

TEST(ReportGeometryTest, testRowsWiderThanTheirAverageAreNotCut)
{
    // By count the row needs 50 times 6, or 300 pixels, but it measures 600. The measured width
    // wins and gets the left margin on both sides.
    const Geometry g = geometry(ReportRows{QString(50, QLatin1Char('W'))}, false, 6, 600);
    EXPECT_EQ(g.clientWidth, kRowLeft + 600 + kRowLeft);
}

} // namespace
} // namespace sendwise::core::report

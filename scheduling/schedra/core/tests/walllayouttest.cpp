// The bricks panel's heights, columns and the brick a text stands for.

#include "scheduling/schedra/core/walllayout.h"

#include <gtest/gtest.h>

namespace schedra {
namespace {

TEST(WallLayoutTest, testPanelHeightFollowsThePanelsProperties)
{
    EXPECT_EQ(bricksPanelHeight(true, false), 212);
    EXPECT_EQ(bricksPanelHeight(false, false), 108);
    EXPECT_EQ(bricksPanelHeight(true, true), 56);
    EXPECT_EQ(bricksPanelHeight(false, true), 56);
}

struct LayoutCase {
    int formWidth;
    int dpi;
    bool multiLine;
    bool threeShot;
    int unit;
    int columnWidth;
    std::array<int, 6> lefts;
};

class WallLayoutColumnsTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(WallLayoutColumnsTest, testColumnsForAWidth)
{
    const LayoutCase& c = GetParam();
    const WallLayout layout = wallLayout(c.formWidth, c.dpi, c.multiLine, c.threeShot);
    EXPECT_EQ(layout.unit, c.unit);
    EXPECT_EQ(layout.columnWidth, c.columnWidth);
    EXPECT_EQ(layout.lefts, c.lefts);
}

// V = (width - 8p/96 - 16p/96 - 16) div 7 - 1; the first column after the
// shot texts, 2 scaled pixels between columns but 2 fixed ones before the
// third and 8 scaled ones before the fourth.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Widths, WallLayoutColumnsTest, ::testing::Values(
    LayoutCase{710,  96, false, true,  94,  94, {110, 206, 302, 404, 500, 596}},
    LayoutCase{1000, 96, false, false, 136, 136, {152, 290, 428, 572, 710, 848}},
    LayoutCase{710, 144, false, true,  93,  93, {109, 205, 300, 405, 501, 597}},
    LayoutCase{710,  96, true,  true,  94,  193, {110, 305, 500, 701, 896, 1091}},
    LayoutCase{710,  96, true,  false, 94,  589, {110, 701, 1292, 1889, 2480, 3071}}
));
// clang-format on

TEST(WallLayoutTest, testTextPositionsSelectTheirBricks)
{
    const WallLayout layout = wallLayout(710, 96, false, true);
    const struct {
        int left;
        int top;
        bool multiLine;
        int slot;
    } cases[] = {
        {kShotLeft, kMarkTops[0], false, 1},
        {kShotLeft, kMarkTops[0] + kShotCaptionHeight, false, 1},
        {kShotLeft, kMarkTops[1], false, 2},
        {kShotLeft, kMarkTops[2] + kShotCaptionHeight, false, 3},
        {layout.lefts[0], kCaptionTop, false, 4},
        {layout.lefts[1], kNameTop, false, 5},
        {layout.lefts[2], kCaptionTop, false, 6},
        {layout.lefts[3], kCaptionTop, false, 7},
        {layout.lefts[4], kNameTop, false, 8},
        {layout.lefts[5], kCaptionTop, false, 9},
        // On a multi-row panel the picture columns are the shots.
        {layout.lefts[0], kCaptionTop, true, 1},
        {layout.lefts[2], kNameTop, true, 3},
        {layout.lefts[3], kNameTop, true, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(brickAt(c.left, c.top, layout, c.multiLine), c.slot) << c.left << "," << c.top;
}

} // namespace
} // namespace schedra

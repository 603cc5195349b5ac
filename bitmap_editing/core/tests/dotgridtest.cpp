/*
 * Checks the arithmetic that turns mouse points, key presses and picture widths into dots, glyph
 * widths and drawing pitches. The functions under test are called with plain numbers and keep no
 * state between the calls, so no window is needed. Hits come in two forms: glyphViewHit also
 * recognises the gaps between columns, which set a glyph's width, while dotAt finds dots alone.
 */
#include "bitmap_editing/core/dotgrid.h"

#include <Qt>

#include <gtest/gtest.h>

namespace bitmapedit {
namespace {

// The members q and p are compared just for a dot and boundary just for a gap; in the other rows
// their zeros are fillers.
struct HitCase {
    int x, y;
    GlyphHit::Kind kind;
    int q, p, boundary;
};

class GlyphViewHitTest : public ::testing::TestWithParam<HitCase> { };

// Pitch 20: dots at multiples of 20, 5 either side counts as the dot.
TEST_P(GlyphViewHitTest, testPointFallsOnDotOrBetweenColumns)
{
    const HitCase& c = GetParam();
    const GlyphHit hit = glyphViewHit(c.x, c.y, 20, 20);
    ASSERT_EQ(hit.kind, c.kind);
    if (c.kind == GlyphHit::Kind::Dot) {
        EXPECT_EQ(hit.dot, (DotHit{c.q, c.p}));
    }
    if (c.kind == GlyphHit::Kind::BetweenColumns) {
        EXPECT_EQ(hit.boundary, c.boundary);
    }
}

// At pitch 20, x = 35 is 5 away from 40 and still hits column 2, while x = 26 is 6 away from 20
// and falls in gap 1. A gap needs x between columns whatever y is, so (20, 30), on a column but
// between rows, hits nothing.
INSTANTIATE_TEST_SUITE_P(Points, GlyphViewHitTest,
                         ::testing::Values(HitCase{20, 20, GlyphHit::Kind::Dot, 1, 1, 0},
                                           HitCase{15, 25, GlyphHit::Kind::Dot, 1, 1, 0},
                                           HitCase{25, 20, GlyphHit::Kind::Dot, 1, 1, 0},
                                           HitCase{36, 20, GlyphHit::Kind::Dot, 2, 1, 0},
                                           HitCase{35, 40, GlyphHit::Kind::Dot, 2, 2, 0},
                                           HitCase{20, 36, GlyphHit::Kind::Dot, 1, 2, 0},
                                           HitCase{26, 20, GlyphHit::Kind::BetweenColumns, 0, 0, 1},
                                           HitCase{30, 33, GlyphHit::Kind::BetweenColumns, 0, 0, 1},
                                           HitCase{6, 20, GlyphHit::Kind::BetweenColumns, 0, 0, 0},
                                           HitCase{20, 30, GlyphHit::Kind::None, 0, 0, 0},
                                           HitCase{-1, 20, GlyphHit::Kind::None, 0, 0, 0}));

TEST(DotGridTest, testBoundaryClickWidths)
{
    EXPECT_EQ(widthForBoundaryClick(0, false, false), 1);
    EXPECT_EQ(widthForBoundaryClick(5, false, false), 5);
    // The second argument is the Shift key and the third Control: Shift gives the full 17, both
    // together give 0. Without keys the boundary is held within 1 to 17.
    EXPECT_EQ(widthForBoundaryClick(5, true, false), 17);
    EXPECT_EQ(widthForBoundaryClick(5, true, true), 0);
    EXPECT_EQ(widthForBoundaryClick(40, false, false), 17);
}

TEST(DotGridTest, testWidthMarkerStaysInsideTheImage)
{
    // Glyphor's view: 340 pixels, a pitch of 20.
    EXPECT_EQ(widthMarkerX(0, 20, 340), 10);
    EXPECT_EQ(widthMarkerX(16, 20, 340), 330);
    // Half a pitch past column 17 would be 17 * 20 + 10 = 350, outside the image, so the marker is
    // held at 338.
    EXPECT_EQ(widthMarkerX(17, 20, 340), 338);
}

TEST(DotGridTest, testPicturePitchTakesTheNarrowestRule)
{
    EXPECT_EQ(picturePitch(16), 10);
    EXPECT_EQ(picturePitch(80), 10);
    EXPECT_EQ(picturePitch(96), 7);
    EXPECT_EQ(picturePitch(112), 7);
    EXPECT_EQ(picturePitch(144), 6);
}

TEST(DotGridTest, testArrowKeysStepThroughTheGlyphs)
{
    EXPECT_EQ(glyphKeyStep(Qt::Key_Left, 12), -1);
    EXPECT_EQ(glyphKeyStep(Qt::Key_Right, 12), 1);
    EXPECT_EQ(glyphKeyStep(Qt::Key_Up, 12), -12);
    EXPECT_EQ(glyphKeyStep(Qt::Key_Down, 12), 12);
    EXPECT_FALSE(glyphKeyStep(Qt::Key_A, 12));
}

TEST(DotGridTest, testPictureDotHits)
{
    EXPECT_EQ(dotAt(8, 8, 7, 7), (DotHit{1, 1}));
    EXPECT_EQ(dotAt(14, 7, 7, 7), (DotHit{2, 1}));
    // The point x = 11 is 4 from dot 1 at 7 and 3 from dot 2 at 14, too far from both.
    EXPECT_FALSE(dotAt(11, 7, 7, 7));
}

} // namespace
} // namespace bitmapedit

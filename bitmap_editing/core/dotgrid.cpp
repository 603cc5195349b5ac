/*
 * Maps mouse points to dots, column gaps and glyph widths with integer arithmetic alone.
 * glyphViewHit asks dotAt first and looks for a gap only when no dot was hit.
 */
#include "bitmap_editing/core/dotgrid.h"

namespace bitmapedit {
namespace {

// With d = 10, 8 to 13 is one band: (8 + 2) % 10 = 0 and (13 + 2) % 10 = 5, while 14 gives 6 and
// misses.
bool onDotAxis(int v, int d)
{
    return (v + d / 4) % d <= d / 2;
}

// Rounds to the nearest dot: with d = 10, 8 gives 0 + 1 and 13 gives 1 + 0, so the whole band has
// number 1.
int dotNumber(int v, int d)
{
    return v / d + (v % d > d / 2 ? 1 : 0);
}

} // namespace

std::optional<DotHit> dotAt(int x, int y, int dx, int dy)
{
    // A pitch of 0 would make the remainders below divide by zero.
    if (x < 0 || y < 0 || dx <= 0 || dy <= 0)
        return std::nullopt;
    if (!onDotAxis(x, dx) || !onDotAxis(y, dy))
        return std::nullopt;
    return DotHit{dotNumber(x, dx), dotNumber(y, dy)};
}

GlyphHit glyphViewHit(int x, int y, int dx, int dy)
{
    GlyphHit hit;
    if (x < 0 || y < 0 || dx <= 0 || dy <= 0)
        return hit;
    if (const std::optional<DotHit> dot = dotAt(x, y, dx, dy)) {
        hit.kind = GlyphHit::Kind::Dot;
        hit.dot = *dot;
    } else if ((x + (dx / 4) * 3) % dx < dx / 2) {
        // With dx = 10, x from 14 to 18 gives boundary 1.
        hit.kind = GlyphHit::Kind::BetweenColumns;
        hit.boundary = x / dx;
    }
    return hit;
}

int widthForBoundaryClick(int boundary, bool shift, bool ctrl)
{
    if (shift)
        return ctrl ? 0 : 17;
    return boundary < 1 ? 1 : (boundary > 17 ? 17 : boundary);
}

std::optional<int> glyphKeyStep(int key, int columns)
{
    // Qt::Key_Left, Key_Up, Key_Right, Key_Down: core code takes no QtGui.
    switch (key) {
    case 0x01000012:
        return -1;
    case 0x01000014:
        return 1;
    case 0x01000013:
        return -columns;
    case 0x01000015:
        return columns;
    default:
        return std::nullopt;
    }
}

int picturePitch(int pictureWidth)
{
    if (pictureWidth <= 80)
        return 10;
    if (pictureWidth <= 112)
        return 7;
    return 6;
}

} // namespace bitmapedit

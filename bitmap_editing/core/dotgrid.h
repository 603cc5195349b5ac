#pragma once
// Geometry of the LED dot views: where a mouse point falls, and the dot
// pitch of a picture. Pure functions, so that the windows stay thin.

#include <algorithm>
#include <optional>

namespace bitmapedit {

// A move of a view's dots (a glyph's grid, a picture) by one cell.
enum class Shift { Up, Down, Left, Right };

// A point on a dot: its column q and row p, both counting from 1 at the
// first dot.
struct DotHit {
    int q = 0;
    int p = 0;
    bool operator==(const DotHit&) const = default;
};

// On a dot when (x + d/4) mod d <= d/2 in both directions, with the dot
// pitches dx and dy.
std::optional<DotHit> dotAt(int x, int y, int dx, int dy);

// Glyphor's view also knows the gaps between columns: the column boundary
// (x div dx) where a click sets the glyph's width.
struct GlyphHit {
    enum class Kind { None, Dot, BetweenColumns };
    Kind kind = Kind::None;
    DotHit dot;
    int boundary = 0;
};
GlyphHit glyphViewHit(int x, int y, int dx, int dy);

// The glyph width a click between columns gives: the boundary, at least 1;
// 17 with Shift, 0 with Shift and Ctrl.
int widthForBoundaryClick(int boundary, bool shift, bool ctrl);

// The x of the width marker of a glyph of width w in an image
// imageWidth wide. The widest glyph (17) would put it beyond the image's
// right edge; it then stands just inside the frame.
inline int widthMarkerX(int width, int dx, int imageWidth)
{
    return std::min(width * dx + dx / 2, imageWidth - 2);
}

// The step through the glyph codes of an arrow key in a chooser laid out
// columns wide (Qt key codes); nothing for other keys.
std::optional<int> glyphKeyStep(int key, int columns);

// Pixelsmith's dot pitch: 10 up to 80 columns, 7 up to 112, else 6.
int picturePitch(int pictureWidth);

} // namespace bitmapedit

#pragma once
// Where the texts of the time plan builder's bricks panel lie: the design
// positions of its rows, its height for a panel's properties, the columns
// for a window width, and which brick a text at a position stands for.

#include <array>

namespace schedra {

// Design positions (pixels) inside the bricks panel.
inline constexpr int kShotLeft = 8;          // shot captions, names and the animation
inline constexpr int kCaptionTop = 6;        // the column captions
inline constexpr int kNameTop = 30;          // the column name texts
inline constexpr int kTextHeight = 20;
inline constexpr std::array<int, 3> kMarkTops{64, 116, 168};
inline constexpr int kMarkHeight = 38;       // also the shot caption and name together
inline constexpr int kShotCaptionHeight = 18;
inline constexpr int kPanelMargin = 6;       // below the lowest row shown

// The bricks panel's height: all three shot rows, the first only (a panel
// without three shots), or the caption and name rows alone (a multi-row
// panel, whose wall is hidden).
int bricksPanelHeight(bool threeShot, bool multiLine);

struct WallLayout {
    int unit = 0;        // V: the animation's and the shot texts' width
    int columnWidth = 0; // W
    std::array<int, 6> lefts{}; // Picture 1-3, User Font 1-3
};

// The columns for a form width at dpi pixels per inch. On a multi-row panel
// the picture columns show the shots, one wide column per shot (three, or
// one filling the width); the other columns fall outside the window.
WallLayout wallLayout(int formWidth, int dpi, bool multiLine, bool threeShot);

// The slot (1 to 9) of the caption or name text whose top-left corner is at
// (left, top): left of the first column a shot by its row; left of the
// fourth a picture by its column (on a multi-row panel a shot); else a user
// font by its column.
int brickAt(int left, int top, const WallLayout& layout, bool multiLine);

} // namespace schedra

/*
 * Turns the form width, the dpi and the panel's two flags into column positions, and reads a slot
 * back from a text's corner. No state is kept, so brickAt needs a layout built from the same
 * inputs that placed the text.
 */
#include "scheduling/schedra/core/walllayout.h"

namespace schedra {
namespace {

int scaled(int pixels, int dpi)
{
    // Multiplying before dividing keeps the fraction until the end: 2 pixels at 144 dpi give 3, at
    // 120 dpi 2.
    return pixels * dpi / 96;
}

// 1, 2 or 3 by where left lies among the three columns from first.
int columnOf(int left, const WallLayout& layout, int first)
{
    const auto at = [&layout](int i) { return layout.lefts.at(static_cast<std::size_t>(i)); };
    if (left < at(first + 1))
        return 1;
    return left < at(first + 2) ? 2 : 3;
}

} // namespace

int bricksPanelHeight(bool threeShot, bool multiLine)
{
    if (multiLine)
        return kNameTop + kTextHeight + kPanelMargin;
    const int lastRow = threeShot ? 2 : 0;
    return kMarkTops.at(static_cast<std::size_t>(lastRow)) + kMarkHeight + kPanelMargin;
}

WallLayout wallLayout(int formWidth, int dpi, bool multiLine, bool threeShot)
{
    WallLayout layout;
    const int v = (formWidth - scaled(8, dpi) - scaled(16, dpi) - 2 * kShotLeft) / 7 - 1;
    layout.unit = v;
    layout.columnWidth = !multiLine ? v : threeShot ? 2 * v + 5 : 6 * v + 25;
    const int w = layout.columnWidth;
    auto& l = layout.lefts;
    l[0] = kShotLeft + v + 8;
    l[1] = l[0] + w + scaled(2, dpi);
    l[2] = l[1] + w + 2;
    l[3] = l[2] + w + scaled(8, dpi);
    l[4] = l[3] + w + scaled(2, dpi);
    l[5] = l[4] + w + scaled(2, dpi);
    return layout;
}

int brickAt(int left, int top, const WallLayout& layout, bool multiLine)
{
    if (left < layout.lefts[0]) {
        if (top < kMarkTops[1])
            return 1;
        return top < kMarkTops[2] ? 2 : 3;
    }
    if (left < layout.lefts[3])
        return columnOf(left, layout, 0) + (multiLine ? 0 : 3);
    // For lefts 404, 500 and 596 a text at 500 is in column 2, which gives slot 8.
    return columnOf(left, layout, 3) + 6;
}

} // namespace schedra

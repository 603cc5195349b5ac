/*
 * Turns the row buffers of a panel into an image. panelGeometry decodes the panel code,
 * composeFrameRows draws the shown buffers as colour indexes with row 0 at the bottom, and
 * frameToRgb32 maps those through the palette while turning the picture upright. Drawing and
 * measuring share one pitch of 2 x zoom per LED, so imageSize, imageLinesOfRow and clientSize must
 * follow a change to it. speedTicks stands apart and turns a measured time into a scroll speed.
 */
#include "simulator/core/display.h"

#include <algorithm>

namespace mirage {

PanelGeometry panelGeometry(lumiscroll::PanelCode code)
{
    const lumiscroll::PanelFields f = lumiscroll::decodePanelCode(code);
    PanelGeometry g;
    g.moduleRows = std::clamp(f.moduleRows, 1, kMaxRows);
    g.moduleType = f.panelModul;
    g.ledRows = f.panelModul == 2 ? 8 : 10;
    switch (f.moduleColumns) {
    case 4: case 5: case 6: case 8: case 9: g.moduleColumns = f.moduleColumns; break;
    // Seven itself lands here, together with counts that are not listed, such as 0 or 10.
    default: g.moduleColumns = 7; break;
    }
    g.width = 16 * g.moduleColumns;
    g.colour = f.colorSet != 0; // colour set 1: red, green and yellow
    return g;
}

ClientSize clientSize(const PanelGeometry& panel, int zoom)
{
    return {32 * zoom * panel.moduleColumns, (panel.ledRows == 8 ? 16 : 20) * zoom * panel.moduleRows};
}

const std::array<Rgb, 16>& palette()
{
    static const std::array<Rgb, 16> colours{{
        {0, 0, 0}, {160, 0, 0}, {0, 160, 0}, {160, 160, 0},
        {0, 0, 160}, {160, 0, 160}, {0, 160, 160}, {160, 160, 160},
        {0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
        {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    }};
    return colours;
}

void composeFrame(const PanelGeometry& panel, int zoom, const std::array<const RowBuffer*, kMaxRows>& shown,
                  IndexFrame& frame)
{
    frame.assign(static_cast<std::size_t>(kFrameRows) * kFrameColumns, 0);
    composeFrameRows(panel, zoom, shown, (1u << kMaxRows) - 1, frame);
}

void composeFrameRows(const PanelGeometry& panel, int zoom, const std::array<const RowBuffer*, kMaxRows>& shown,
                      unsigned rows, IndexFrame& frame)
{
    frame.resize(static_cast<std::size_t>(kFrameRows) * kFrameColumns, 0);
    const int total = panel.totalLedRows();
    // The frame has room up to zoom 3: 7 rows of 10 LEDs take 70 x 6 = 420 lines, and 9 module
    // columns take 144 x 6 = 864 columns.
    const std::size_t pitch = static_cast<std::size_t>(2 * zoom);
    for (int d = 0; d < total; ++d) {
        const int panelRow = d / panel.ledRows;
        if (!(rows & (1u << panelRow)))
            continue;
        std::uint8_t* first = frame.data() + pitch * static_cast<std::size_t>(d) * kFrameColumns;
        // The whole pitch of lines: the gap lines stay dark.
        std::fill_n(first, pitch * kFrameColumns, kDark);
        const RowBuffer* buffer = shown[static_cast<std::size_t>(panelRow)];
        if (!buffer)
            continue;
        const auto& ledRow = (*buffer)[static_cast<std::size_t>(d % panel.ledRows)];
        for (int i = 0; i < panel.width; ++i) {
            const std::uint8_t cell = ledRow[static_cast<std::size_t>(i)] & 15;
            if (cell != kDark)
                std::fill_n(first + pitch * static_cast<std::size_t>(i), zoom, cell);
        }
        // The LED row is drawn into one line and copied to the next zoom - 1 lines; the other zoom
        // lines of the pitch are the gap.
        for (int y = 1; y < zoom; ++y)
            std::copy_n(first, pitch * static_cast<std::size_t>(panel.width), first + y * kFrameColumns);
    }
}

ImageSize imageSize(const PanelGeometry& panel, int zoom)
{
    return {std::min(2 * zoom * panel.width, kFrameColumns), std::min(2 * zoom * panel.totalLedRows(), kFrameRows)};
}

ImageLines imageLinesOfRow(const PanelGeometry& panel, int zoom, int panelRow)
{
    const int height = imageSize(panel, zoom).height;
    const int band = 2 * zoom * panel.ledRows;
    const int first = std::clamp(height - band * (panelRow + 1), 0, height);
    return {first, std::clamp(height - band * panelRow, 0, height) - first};
}

void frameToRgb32(const IndexFrame& frame, ImageSize size, ImageLines lines, std::uint32_t* image,
                  std::size_t wordsPerLine)
{
    std::array<std::uint32_t, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Rgb c = palette()[i];
        colours[i] = 0xff000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
    }
    const int width = std::clamp(size.width, 0, kFrameColumns);
    const int height = std::clamp(size.height, 0, kFrameRows);
    const int last = std::min(lines.first + lines.count, height);
    for (int y = std::max(lines.first, 0); y < last; ++y) {
        // The frame's row 0 is the bottom of the image.
        const std::uint8_t* from = frame.data() + static_cast<std::size_t>(height - 1 - y) * kFrameColumns;
        std::uint32_t* to = image + static_cast<std::size_t>(y) * wordsPerLine;
        for (int x = 0; x < width; ++x)
            to[x] = colours[from[x] & 15];
    }
}

int speedTicks(std::int64_t swapMs, int zoom, int totalLedRows)
{
    // A measured time of 0 would otherwise divide by zero.
    const std::int64_t d = std::max<std::int64_t>(swapMs, 1);
    std::int64_t ticks = 1;
    // One row of 10 LEDs at zoom 2 with 100 ms gives 500 / 100 = 5 ticks, from 126 ms on 1. With 5
    // ms the quotient is 100 and is cut to 50.
    if (totalLedRows > 10) {
        ticks = (zoom <= 1 ? 250 : zoom == 2 ? 500 : 1000) / d;
    } else if (zoom <= 1) {
        ticks = d < 63 ? 400 / d : 1;
    } else if (zoom == 2) {
        ticks = d < 126 ? 500 / d : 1;
    } else {
        ticks = d <= 250 ? 1000 / d : 1;
    }
    return static_cast<int>(std::clamp<std::int64_t>(ticks, 1, 50));
}

} // namespace mirage

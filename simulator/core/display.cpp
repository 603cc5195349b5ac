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
    const int total = panel.totalLedRows();
    for (int d = 0; d < total; ++d) {
        const RowBuffer* buffer = shown[static_cast<std::size_t>(d / panel.ledRows)];
        if (!buffer)
            continue;
        const auto& ledRow = (*buffer)[static_cast<std::size_t>(d % panel.ledRows)];
        for (int i = 0; i < panel.width; ++i) {
            const std::uint8_t cell = ledRow[static_cast<std::size_t>(i)] & 15;
            for (int y = 0; y < zoom; ++y) {
                std::uint8_t* line = frame.data() + static_cast<std::size_t>(2 * zoom * d + y) * kFrameColumns;
                std::fill_n(line + 2 * zoom * i, zoom, cell);
            }
        }
    }
}

QByteArray frameToRgb(const IndexFrame& frame, int imageWidth, int imageHeight)
{
    imageWidth = std::clamp(imageWidth, 0, kFrameColumns);
    imageHeight = std::clamp(imageHeight, 0, kFrameRows);
    QByteArray rgb(qsizetype(imageWidth) * imageHeight * 3, '\0');
    const auto& colours = palette();
    char* out = rgb.data();
    for (int y = imageHeight - 1; y >= 0; --y) {
        const std::uint8_t* line = frame.data() + static_cast<std::size_t>(y) * kFrameColumns;
        for (int x = 0; x < imageWidth; ++x) {
            const Rgb c = colours[line[x] & 15];
            *out++ = static_cast<char>(c.r);
            *out++ = static_cast<char>(c.g);
            *out++ = static_cast<char>(c.b);
        }
    }
    return rgb;
}

int speedTicks(std::int64_t swapMs, int zoom, int totalLedRows)
{
    const std::int64_t d = std::max<std::int64_t>(swapMs, 1);
    std::int64_t ticks = 1;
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

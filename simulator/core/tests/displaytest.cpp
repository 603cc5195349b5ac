#include "simulator/core/display.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirage {
namespace {

TEST(PanelGeometry, DecodesTheModelsTheSimulatorDraws)
{
    struct Case {
        lumiscroll::PanelCode code;
        int rows, ledRows, width;
        bool colour;
    };
    const Case cases[] = {
        {4399175, 1, 10, 112, true},     // TMS 1120 C
        {139333, 1, 8, 80, false},       // TM 640 R
        {1075028167, 3, 10, 112, false}, // DNS 0307 RH
        {4432137, 4, 10, 144, true},     // TNS 0409 C
    };
    for (const Case& c : cases) {
        const PanelGeometry g = panelGeometry(c.code);
        EXPECT_EQ(g.moduleRows, c.rows) << c.code;
        EXPECT_EQ(g.ledRows, c.ledRows) << c.code;
        EXPECT_EQ(g.width, c.width) << c.code;
        EXPECT_EQ(g.colour, c.colour) << c.code;
    }
}

TEST(PanelGeometry, UnknownModuleColumnCountsAreTakenAsSeven)
{
    // Module columns 3 (bits 0-5), one row, 10-row modules.
    EXPECT_EQ(panelGeometry(0x00030043).width, 112);
}

TEST(ClientSize, OneRowOfEightyColumnsOfTenRowModulesAtZoomTwo)
{
    const ClientSize size = clientSize(panelGeometry(204869), 2); // TMS 800 R
    EXPECT_EQ(size.width, 320);
    EXPECT_EQ(size.panelHeight, 40);
    EXPECT_EQ(clientSize(panelGeometry(139333), 3).panelHeight, 48); // 8-row modules
}

TEST(Palette, BrightAndDimEntries)
{
    EXPECT_EQ(palette()[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(palette()[1], (Rgb{160, 0, 0}));
    EXPECT_EQ(palette()[9], (Rgb{255, 0, 0}));
    EXPECT_EQ(palette()[10], (Rgb{0, 255, 0}));
    EXPECT_EQ(palette()[11], (Rgb{255, 255, 0}));
    EXPECT_EQ(palette()[15], (Rgb{255, 255, 255}));
}

TEST(ComposeFrame, EachLedIsAZoomSquareOnTwiceTheZoomPitch)
{
    const PanelGeometry panel = panelGeometry(1075028167); // three rows of 10
    RowBuffer bottom{}, top{};
    bottom[0][0] = kRed;   // bottom left LED
    top[9][111] = kGreen;  // top right LED
    std::array<const RowBuffer*, kMaxRows> shown{&bottom, nullptr, &top};
    IndexFrame frame;
    composeFrame(panel, 3, shown, frame);
    auto at = [&](int x, int y) { return frame[static_cast<std::size_t>(y) * kFrameColumns + x]; };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(at(x, y), kRed);
    }
    EXPECT_EQ(at(3, 0), kDark); // the gap between squares
    EXPECT_EQ(at(0, 3), kDark);
    const int topY = 2 * 3 * 29, rightX = 2 * 3 * 111;
    EXPECT_EQ(at(rightX, topY), kGreen);
    EXPECT_EQ(at(rightX + 2, topY + 2), kGreen);
    EXPECT_EQ(at(rightX + 3, topY), kDark);
}

TEST(ComposeFrame, RowsNotNamedKeepWhatTheFrameShowed)
{
    const PanelGeometry panel = panelGeometry(1075028167); // three rows of 10
    RowBuffer lit{}, dark{};
    for (auto& ledRow : lit)
        ledRow.fill(kRed);
    IndexFrame frame;
    composeFrame(panel, 1, {&lit, &lit, &lit}, frame);
    // Only the middle row is composed again, from a dark buffer.
    composeFrameRows(panel, 1, {&dark, &dark, &dark}, 1u << 1, frame);
    auto at = [&](int x, int y) { return frame[static_cast<std::size_t>(y) * kFrameColumns + x]; };
    EXPECT_EQ(at(0, 2 * 9), kRed);      // the bottom row's top LED
    EXPECT_EQ(at(0, 2 * 10), kDark);    // the middle row's bottom LED
    EXPECT_EQ(at(0, 2 * 19), kDark);
    EXPECT_EQ(at(0, 2 * 20), kRed);     // the top row's bottom LED
    EXPECT_EQ(at(2 * 111, 2 * 29), kRed);
}

TEST(FrameImage, RowsCoverTheirLinesFromTheTopOfTheImage)
{
    const PanelGeometry panel = panelGeometry(1075028167);
    EXPECT_EQ(imageSize(panel, 2).width, 2 * 2 * 112);
    EXPECT_EQ(imageSize(panel, 2).height, 2 * 2 * 30);
    // Panel row 0 is the bottom row: the last lines of the image.
    EXPECT_EQ(imageLinesOfRow(panel, 2, 0).first, 80);
    EXPECT_EQ(imageLinesOfRow(panel, 2, 0).count, 40);
    EXPECT_EQ(imageLinesOfRow(panel, 2, 2).first, 0);
    EXPECT_EQ(imageLinesOfRow(panel, 2, 2).count, 40);
}

TEST(FrameImage, PutsTheBottomRowOfTheFrameLastThroughThePalette)
{
    IndexFrame frame(static_cast<std::size_t>(kFrameRows) * kFrameColumns, 0);
    frame[0] = kYellow;                     // bottom left
    frame[kFrameColumns + 1] = kGreen;      // one up, one right
    std::vector<std::uint32_t> image(2 * 3, 0x12345678u); // lines 3 words apart
    frameToRgb32(frame, {2, 2}, {0, 2}, image.data(), 3);
    EXPECT_EQ(image[1 * 3 + 0], 0xffffff00u);
    EXPECT_EQ(image[0 * 3 + 1], 0xff00ff00u);
    EXPECT_EQ(image[0 * 3 + 0], 0xff000000u);
    EXPECT_EQ(image[0 * 3 + 2], 0x12345678u); // beyond the image width
    // Lines outside those asked for stay as they were.
    std::vector<std::uint32_t> top(2 * 2, 0u);
    frameToRgb32(frame, {2, 2}, {0, 1}, top.data(), 2);
    EXPECT_EQ(top[2], 0u);
}

TEST(SpeedTicks, FromTheSwapCalibration)
{
    struct Case {
        std::int64_t ms;
        int zoom, ledRows, ticks;
    };
    const Case cases[] = {
        {20, 2, 10, 25},    // the documented example
        {5, 2, 10, 50},     // 100 clamped
        {10000, 2, 10, 1},  // swaps wait for the display refresh
        {0, 1, 10, 50},     // no tick passed: d = 1
        {62, 1, 10, 6},     {63, 1, 10, 1},
        {125, 2, 10, 4},    {126, 2, 10, 1},
        {250, 3, 10, 4},    {251, 3, 10, 1},
        {100, 1, 30, 2},    {100, 2, 30, 5}, {100, 3, 30, 10},
        {2000, 3, 30, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(speedTicks(c.ms, c.zoom, c.ledRows), c.ticks) << c.ms << " ms, zoom " << c.zoom;
}

} // namespace
} // namespace mirage

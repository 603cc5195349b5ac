#pragma once
// The simulator's pure display maths: the panel geometry decoded from a
// panel code, the window size for a zoom, the 16-colour palette, the frame
// composed from the rows' shown buffers and its mapping to RGB, and the
// speed ticks derived from the swap calibration.

#include "common/panelcode.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mirage {

inline constexpr int kMaxRows = 7;
inline constexpr int kEntryColumns = 17;      // right of the visible panel
inline constexpr int kBufferColumns = 144 + kEntryColumns;
inline constexpr int kBufferLedRows = 10;
inline constexpr int kFrameRows = 420;
inline constexpr int kFrameColumns = 864;

// Colour indexes the interpreter uses.
inline constexpr std::uint8_t kDark = 0;
inline constexpr std::uint8_t kDimRed = 1;
inline constexpr std::uint8_t kRed = 9;
inline constexpr std::uint8_t kGreen = 10;
inline constexpr std::uint8_t kYellow = 11;

struct PanelGeometry {
    int moduleRows = 1;      // m, 1 to 7
    int ledRows = 10;        // r per module row: 8 for module type 2, else 10
    int moduleColumns = 7;   // C as the window and the frame use it
    int width = 112;         // W = 16 x C (unknown counts taken as 7)
    int moduleType = 3;
    bool colour = false;     // green and yellow instead of dim red
    int totalLedRows() const { return moduleRows * ledRows; }
};

PanelGeometry panelGeometry(lumiscroll::PanelCode code);

struct ClientSize {
    int width = 0;
    int panelHeight = 0; // below the tool bar
};
ClientSize clientSize(const PanelGeometry& panel, int zoom);

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};
const std::array<Rgb, 16>& palette();

// One row's frame buffer: LED row 0 at the bottom, column 0 at the left.
using RowBuffer = std::array<std::array<std::uint8_t, kBufferColumns>, kBufferLedRows>;

// The index frame, row 0 at the bottom of the image.
using IndexFrame = std::vector<std::uint8_t>; // kFrameRows x kFrameColumns

// Every LED of the shown buffers as a z x z square on a 2z pitch; shown[i]
// is the shown buffer of panel row i (0 the bottom row).
void composeFrame(const PanelGeometry& panel, int zoom, const std::array<const RowBuffer*, kMaxRows>& shown,
                  IndexFrame& frame);
// The same for the panel rows whose bit is set in rows (bit i: panel row i)
// only, over a frame composed before: the other rows' parts stay as they are.
void composeFrameRows(const PanelGeometry& panel, int zoom, const std::array<const RowBuffer*, kMaxRows>& shown,
                      unsigned rows, IndexFrame& frame);

// The image the frame gives: 2z x W by 2z x R pixels, top line first, as a
// window shows it.
struct ImageSize {
    int width = 0;
    int height = 0;
};
ImageSize imageSize(const PanelGeometry& panel, int zoom);

// The image lines a panel row covers.
struct ImageLines {
    int first = 0;
    int count = 0;
};
ImageLines imageLinesOfRow(const PanelGeometry& panel, int zoom, int panelRow);

// Image lines of the frame through the palette into 32-bit pixels
// 0xffRRGGBB, lines.first at image; wordsPerLine apart.
void frameToRgb32(const IndexFrame& frame, ImageSize size, ImageLines lines, std::uint32_t* image,
                  std::size_t wordsPerLine);

// Frames per scroll step at the fastest speed from the milliseconds 600
// buffer swaps took.
int speedTicks(std::int64_t swapMs, int zoom, int totalLedRows);

} // namespace mirage

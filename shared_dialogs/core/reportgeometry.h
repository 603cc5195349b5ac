#pragma once
// Layout of the "Error Report" window, kept apart from the window so that it
// is tested without a display. Units are the toolkit's device-independent
// pixels (96 per inch), in which the design sizes were drawn; the toolkit
// scales them to the screen.

#include "shared_dialogs/core/errortexts.h"

#include <array>

namespace sendwise::core::report {

// Design sizes of the client area, the five rows and the OK button.
inline constexpr int kDesignClientWidth = 372;
inline constexpr int kDesignClientHeight = 146;
inline constexpr int kRowLeft = 20;
inline constexpr std::array<int, kReportRows> kRowTops{10, 30, 49, 69, 89};
inline constexpr int kButtonWidth = 92;
inline constexpr int kButtonHeight = 31;
inline constexpr int kButtonTop = 111;
// Without the button the client area ends this far above its top; with it,
// this far below its bottom.
inline constexpr int kGapAboveButton = 2;
inline constexpr int kGapBelowButton = 13;
// The window is never narrower than this many characters.
inline constexpr int kMinRowCharacters = 50;

struct Geometry {
    int clientWidth = 0;
    int clientHeight = 0;
    int buttonLeft = 0;
    bool buttonVisible = false;
};

// The longest row in characters, but at least kMinRowCharacters.
int widthInCharacters(const ReportRows& rows);

// averageCharWidth is the window font's average character width (6 for the
// design font); widestRowPixels the width the longest-drawn row needs. The
// window is as wide as widthInCharacters characters, and never so narrow
// that a row, drawn from the left margin, is cut.
Geometry geometry(const ReportRows& rows, bool timed, int averageCharWidth, int widestRowPixels);

} // namespace sendwise::core::report

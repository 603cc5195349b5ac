#pragma once
// The about box's drawing, kept apart from the window: where each of the
// caller's five texts is painted and which icon the logo shows.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace sendwise::core {

// The programs' icons OBJ0 to OBJ8 (Pixelsmith 1, Glyphor 2, Tickerpad 3,
// Schedra 4, Drawbox 5, Profilist 6, Quicknote 7, Folionaut 8).
inline constexpr int kAboutIconCount = 9;
inline constexpr int kAboutIconSize = 32;
// The icon's resource name ("OBJ3"); nothing for an index outside 0 to 8.
std::optional<QString> aboutIconName(std::int32_t iconIndex);

inline constexpr int kAboutClientWidth = 392;
inline constexpr int kAboutClientHeight = 223;
inline constexpr int kAboutTextLeft = 5;
// How long the credit shows after Shift and the right mouse button.
inline constexpr int kAboutCreditMs = 2000;

struct AboutLine {
    QString text;
    int pointSize;
    int top; // on the paint box, already scaled to the screen
};

// Company 15 pt at 10, Product 24 pt at 35, Note, Version and Notice 8 pt
// at 75, 90 and 105; each top scaled by dotsPerInch / 96 in integers.
std::array<AboutLine, 5> aboutLines(const QString& company, const QString& product, const QString& note,
                                    const QString& version, const QString& notice, int dotsPerInch);

} // namespace sendwise::core

#pragma once
// The colours a panel class offers: for each colour mode (0 fixed colours,
// 1 sixteen levels) and colour set (0 one colour, 1 red/green, 2 red/green/
// blue) a list of at most 16 entries with names in both languages, the
// colour a colour box shows and the code written into parameter lines.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace effectra {

inline constexpr int kColorListLength = 16;

struct ColorEntry {
    QString english;
    QString slovak;
    // A colour value with red in the lowest byte: 0x00BBGGRR.
    std::uint32_t displayColor = 0;
    QString code;
    bool operator==(const ColorEntry&) const = default;
};

constexpr std::uint32_t displayColor(int red, int green, int blue)
{
    return static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8) |
           (static_cast<std::uint32_t>(blue) << 16);
}

// The list of a class; empty for a colour mode other than 0 and 1 or a
// colour set other than 0 to 2.
QList<ColorEntry> colorList(int colorMode, int colorSet);
QStringList colorNames(int colorMode, int colorSet, int language);
QStringList colorCodes(int colorMode, int colorSet);

// The item a freshly filled colour box selects.
inline constexpr int kDefaultColorItem = 1;

} // namespace effectra

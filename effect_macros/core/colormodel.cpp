/*
 * Holds the colour lists for two colour modes with three sets each, with English and Slovak names,
 * display colours and codes. buildTables fills the flat arrays of ColorTables, and tables() keeps
 * that one copy for the whole program. colorList checks the class and gathers its entries;
 * colorNames and colorCodes draw on it, so row i of both belongs to the same colour.
 */
#include "effectra/colormodel.h"

#include <array>

namespace effectra {
namespace {

// The names stand in one table indexed by language x 96 + mode x 48 +
// set x 16 + item, colours and codes in tables indexed by mode x 48 +
// set x 16 + item; a list ends at its first empty name.
struct ColorTables {
    // Two languages of 96 slots each. Slots not filled stay empty, and that is what ends a short
    // list.
    std::array<QString, 192> names;
    std::array<std::uint32_t, 96> colors{};
    std::array<QString, 96> codes;

    // Writes both languages at once, 96 slots apart: mode 1, set 2, item 15 goes to 48 + 32 + 15 =
    // 95 and 191, the last slot of each half. The arguments are not checked, so they must stay
    // within these ranges.
    void put(int mode, int set, int item, const char* english, const char* slovak, std::uint32_t color,
             const QString& code)
    {
        const std::size_t at = static_cast<std::size_t>(mode * 48 + set * 16 + item);
        names[at] = QString::fromLatin1(english);
        names[96 + at] = QString::fromLatin1(slovak);
        colors[at] = color;
        codes[at] = code;
    }
};

// Plain pointers instead of QString let the level tables below be constexpr.
struct LevelEntry {
    const char* english;
    const char* slovak;
    std::uint32_t color;
};

ColorTables buildTables()
{
    ColorTables t;
    // Fixed colours.
    t.put(0, 0, 0, "Dark Red", "tmavo cervena", displayColor(128, 0, 0), QStringLiteral("G"));
    t.put(0, 0, 1, "Red", "cervena", displayColor(255, 0, 0), QStringLiteral("Y"));
    // A code has a meaning only together with its set: G is Dark Red in set 0 and Green here, and
    // Y is Red there and Yellow here.
    t.put(0, 1, 0, "Red", "cervena", displayColor(255, 0, 0), QStringLiteral("R"));
    t.put(0, 1, 1, "Green", "zelena", displayColor(0, 255, 0), QStringLiteral("G"));
    t.put(0, 1, 2, "Yellow", "zlta", displayColor(255, 255, 0), QStringLiteral("Y"));
    t.put(0, 2, 0, "Red", "cervena", displayColor(255, 0, 0), QStringLiteral("I09"));
    t.put(0, 2, 1, "Green", "zelena", displayColor(0, 255, 0), QStringLiteral("I10"));
    t.put(0, 2, 2, "Blue", "modra", displayColor(0, 0, 255), QStringLiteral("I12"));

    // Sixteen levels of red: "Red k" is code I(16 - k).
    t.put(1, 0, 0, "Black", "cierna", displayColor(0, 0, 0), QStringLiteral("I00"));
    for (int k = 1; k < 16; ++k) {
        const std::size_t at = static_cast<std::size_t>(48 + k);
        t.names[at] = QStringLiteral("Red ") + QString::number(k);
        t.names[96 + at] = QStringLiteral("cervena ") + QString::number(k);
        // The formula would give 256 for k = 1, one more than a colour byte holds, hence the 255.
        // From there it falls by 16: k = 2 gives 240 and k = 15 gives 32.
        t.colors[at] = displayColor(k == 1 ? 255 : 272 - 16 * k, 0, 0);
        // Padded to two digits: k = 1 gives I15 and k = 15 gives I01, so codes run downwards while
        // items run upwards.
        t.codes[at] = QStringLiteral("I%1").arg(16 - k, 2, 10, QLatin1Char('0'));
    }

    // The position is the code number, and its bits make the colour: bit 0 adds 85 and bit 2 adds
    // 170 to red, bits 1 and 3 do the same for green. Item 6 is binary 0110, so red is 170 and
    // green 85. Reordering the rows would change the codes.
    static constexpr std::array<LevelEntry, 16> redGreen = {{
        {"Black", "cierna", displayColor(0, 0, 0)},
        {"Maroon", "gastanovo hneda", displayColor(85, 0, 0)},
        {"Dark Green", "tmavo zelena", displayColor(0, 85, 0)},
        {"Olive", "olivova", displayColor(85, 85, 0)},
        {"Dark Red", "tmavo cervena", displayColor(170, 0, 0)},
        {"Red", "cervena", displayColor(255, 0, 0)},
        {"Brown", "hneda", displayColor(170, 85, 0)},
        {"Orange", "oranzova", displayColor(255, 85, 0)},
        {"Green", "zelena", displayColor(0, 170, 0)},
        {"Leaf", "listova", displayColor(85, 170, 0)},
        {"Lime", "svetlo zelena", displayColor(0, 255, 0)},
        {"Light Leaf", "svetlo listova", displayColor(85, 255, 0)},
        {"Dark Yellow", "tmavo zlta", displayColor(170, 170, 0)},
        {"Light Brown", "svetlo hneda", displayColor(255, 170, 0)},
        {"Light Lime", "jasna zelena", displayColor(170, 255, 0)},
        {"Yellow", "zlta", displayColor(255, 255, 0)},
    }};
    // Here too the position is the code number. Bits 0, 1 and 2 switch red, green and blue, at 128
    // in items 1 to 7 and at 255 in items 9 to 15: item 13 is 8 + 5, so red and blue are full.
    static constexpr std::array<LevelEntry, 16> sixteenColors = {{
        {"Black", "cierna", displayColor(0, 0, 0)},
        {"Maroon", "gastanovo hneda", displayColor(128, 0, 0)},
        {"Green", "zelena", displayColor(0, 128, 0)},
        {"Olive", "olivova", displayColor(128, 128, 0)},
        {"Navy", "tmavo modra", displayColor(0, 0, 128)},
        {"Purple", "purpurova", displayColor(128, 0, 128)},
        {"Teal", "modro zelena", displayColor(0, 128, 128)},
        {"Gray", "seda", displayColor(128, 128, 128)},
        {"Silver", "strieborna", displayColor(128, 128, 128)},
        {"Red", "cervena", displayColor(255, 0, 0)},
        {"Lime", "svetlo zelena", displayColor(0, 255, 0)},
        {"Yellow", "zlta", displayColor(255, 255, 0)},
        {"Blue", "modra", displayColor(0, 0, 255)},
        {"Fuchsia", "fialova", displayColor(255, 0, 255)},
        {"Aqua", "belasa", displayColor(0, 255, 255)},
        {"White", "biela", displayColor(255, 255, 255)},
    }};
    for (int item = 0; item < 16; ++item) {
        const QString code = QStringLiteral("I%1").arg(item, 2, 10, QLatin1Char('0'));
        const LevelEntry& rg = redGreen[static_cast<std::size_t>(item)];
        const LevelEntry& sc = sixteenColors[static_cast<std::size_t>(item)];
        t.put(1, 1, item, rg.english, rg.slovak, rg.color, code);
        t.put(1, 2, item, sc.english, sc.slovak, sc.color, code);
    }
    return t;
}

// Built on the first call; the reference stays valid for the rest of the program.
const ColorTables& tables()
{
    static const ColorTables t = buildTables();
    return t;
}

// Guards the index arithmetic in colorList: a mode of 2 would start at slot 96, behind the end of
// the colours and codes.
bool validClass(int colorMode, int colorSet)
{
    return colorMode >= 0 && colorMode <= 1 && colorSet >= 0 && colorSet <= 2;
}

} // namespace

QList<ColorEntry> colorList(int colorMode, int colorSet)
{
    QList<ColorEntry> list;
    if (!validClass(colorMode, colorSet))
        return list;
    const ColorTables& t = tables();
    const int base = colorMode * 48 + colorSet * 16;
    // The bound is needed besides the empty name, because a full list such as mode 1, set 0 has no
    // empty slot before the next set begins.
    for (int item = 0; item < kColorListLength; ++item) {
        const std::size_t at = static_cast<std::size_t>(base + item);
        if (t.names[at].isEmpty())
            break;
        list.append({t.names[at], t.names[96 + at], t.colors[at], t.codes[at]});
    }
    return list;
}

QStringList colorNames(int colorMode, int colorSet, int language)
{
    QStringList names;
    // Any language other than 1 gives English. An unknown class gives an empty list.
    for (const ColorEntry& e : colorList(colorMode, colorSet))
        names.append(language == 1 ? e.slovak : e.english);
    return names;
}

QStringList colorCodes(int colorMode, int colorSet)
{
    QStringList codes;
    for (const ColorEntry& e : colorList(colorMode, colorSet))
        codes.append(e.code);
    return codes;
}

} // namespace effectra

/*
 * Pins the colour lists that a mode and a set number select: their length and order, the names in
 * two languages, the display colours and the codes. Order matters as much as content, because
 * names and codes are separate lists read by the same index and the default colour is itself an
 * index.
 */
#include "effectra/colormodel.h"

#include <gtest/gtest.h>

namespace effectra {
namespace {

TEST(ColorModelTest, testOneColourPanelOffersDarkRedAndRed)
{
    const QList<ColorEntry> list = colorList(0, 0);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0), (ColorEntry{QStringLiteral("Dark Red"), QStringLiteral("tmavo cervena"),
                                      displayColor(128, 0, 0), QStringLiteral("G")}));
    // The default is the second entry, Red, and not the first one in the list.
    EXPECT_EQ(list.at(kDefaultColorItem).english, QStringLiteral("Red"));
    EXPECT_EQ(list.at(1).code, QStringLiteral("Y"));
}

TEST(ColorModelTest, testListLengthsAndCodesOfEveryClass)
{
    struct Case {
        int mode;
        int set;
        QStringList codes;
    };
    QStringList levelCodes;
    // The level is padded to two digits, so 5 gives I05 and 15 gives I15.
    for (int i = 0; i < 16; ++i)
        levelCodes.append(QStringLiteral("I%1").arg(i, 2, 10, QLatin1Char('0')));
    // The red list starts with I00 and then runs downwards: k = 1 gives I15 and k = 15 gives I01.
    // The other level lists run upwards.
    QStringList redCodes{QStringLiteral("I00")};
    for (int k = 1; k < 16; ++k)
        redCodes.append(QStringLiteral("I%1").arg(16 - k, 2, 10, QLatin1Char('0')));
    const Case cases[] = {
        {0, 0, {QStringLiteral("G"), QStringLiteral("Y")}},
        {0, 1, {QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("Y")}},
        {0, 2, {QStringLiteral("I09"), QStringLiteral("I10"), QStringLiteral("I12")}},
        {1, 0, redCodes},
        {1, 1, levelCodes},
        {1, 2, levelCodes},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colorCodes(c.mode, c.set), c.codes) << c.mode << c.set;
    // A mode or set outside the known range gives an empty list, so callers must check before they
    // index.
    EXPECT_TRUE(colorList(2, 0).isEmpty());
    EXPECT_TRUE(colorList(0, 3).isEmpty());
    EXPECT_TRUE(colorList(-1, 0).isEmpty());
}

TEST(ColorModelTest, testSixteenLevelsOfRed)
{
    const QList<ColorEntry> list = colorList(1, 0);
    ASSERT_EQ(list.size(), 16);
    EXPECT_EQ(list.at(1), (ColorEntry{QStringLiteral("Red 1"), QStringLiteral("cervena 1"), displayColor(255, 0, 0),
                                      QStringLiteral("I15")}));
    EXPECT_EQ(list.at(2).displayColor, displayColor(240, 0, 0));
    // The weakest red still shows as 32, which keeps it apart from black.
    EXPECT_EQ(list.at(15), (ColorEntry{QStringLiteral("Red 15"), QStringLiteral("cervena 15"), displayColor(32, 0, 0),
                                       QStringLiteral("I01")}));
}

TEST(ColorModelTest, testNamesAndDisplayColoursOfTheLevelLists)
{
    EXPECT_EQ(colorNames(1, 1, 0).at(13), QStringLiteral("Light Brown"));
    EXPECT_EQ(colorNames(1, 1, 1).at(14), QStringLiteral("jasna zelena"));
    EXPECT_EQ(colorNames(1, 2, 1).at(4), QStringLiteral("tmavo modra"));
    const QList<ColorEntry> colours = colorList(1, 2);
    EXPECT_EQ(colours.at(8).displayColor, colours.at(7).displayColor); // Silver shows as Gray
    EXPECT_EQ(colours.at(13).displayColor, 0x00FF00FFu);               // red in the lowest byte
    EXPECT_EQ(colorList(1, 1).at(6).displayColor, displayColor(170, 85, 0));
}

} // namespace
} // namespace effectra

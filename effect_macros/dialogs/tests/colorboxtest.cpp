// FillColorBox: the export that fills colour boxes for other programs.
#include "effectra/effectra.h"

#include <QComboBox>
#include <QIcon>

#include <gtest/gtest.h>

namespace effectra {
namespace {

// Checks that a fill replaces what was there: the box and the code list both start with a stale
// entry, so appending would fail the comparison. Names and codes are parallel lists, the code at
// an index belonging to the box entry at that index. Mode and set choose the colours, while the
// language changes only the names.
QStringList itemTexts(const QComboBox& box)
{
    QStringList texts;
    for (int item = 0; item < box.count(); ++item)
        texts.append(box.itemText(item));
    return texts;
}

TEST(FillColorBoxTest, testFillsNamesCodesAndSelectsTheSecondEntry)
{
    struct Case {
        int colorMode;
        int colorSet;
        int language;
        QStringList names;
        QStringList codes;
    };
    const Case cases[] = {
        {0, 0, 0, {"Dark Red", "Red"}, {"G", "Y"}},
        {0, 0, 1, {"tmavo cervena", "cervena"}, {"G", "Y"}},
        {0, 1, 0, {"Red", "Green", "Yellow"}, {"R", "G", "Y"}},
        {0, 2, 1, {"cervena", "zelena", "modra"}, {"I09", "I10", "I12"}},
    };
    for (const Case& c : cases) {
        QComboBox box;
        box.addItem(QStringLiteral("stale"));
        QStringList codes{QStringLiteral("stale")};
        EXPECT_EQ(FillColorBox(box, codes, c.colorMode, c.colorSet, c.language, nullptr), 0);
        EXPECT_EQ(itemTexts(box), c.names);
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(box.currentIndex(), 1);
        EXPECT_FALSE(box.itemIcon(0).isNull()); // the display colour beside the name
    }
    QComboBox levels;
    QStringList codes;
    FillColorBox(levels, codes, 1, 0, 0, nullptr);
    // Asserted, so that entry 15, the last of sixteen, exists before it is read.
    ASSERT_EQ(levels.count(), 16);
    EXPECT_EQ(levels.itemText(15), QStringLiteral("Red 15"));
    EXPECT_EQ(codes.at(15), QStringLiteral("I01"));
}

TEST(FillColorBoxTest, testClassesWithoutAListLeaveBothEmpty)
{
    // An unlisted mode, an unlisted set and a negative mode. The result is 0 here too, so a caller
    // has to look at the empty lists, not at the return value.
    for (const auto& [mode, set] : {std::pair{2, 0}, std::pair{0, 3}, std::pair{-1, 1}}) {
        QComboBox box;
        box.addItem(QStringLiteral("stale"));
        QStringList codes{QStringLiteral("stale")};
        EXPECT_EQ(FillColorBox(box, codes, mode, set, 0, nullptr), 0);
        EXPECT_EQ(box.count(), 0);
        EXPECT_TRUE(codes.isEmpty());
    }
}

} // namespace
} // namespace effectra

// The address items and the reading of their bracketed numbers.

#include "shared_dialogs/core/choiceitems.h"

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

// Checks the list of 64 addresses, the reading of the number in an item's brackets, and the search
// for the item of an address. In the full list position and address agree, and an address that is
// not found selects position 0.
TEST(ChoiceItemsTest, testAddressItemIndexIsTheAddress)
{
    const QStringList items = addressItems();
    ASSERT_EQ(items.size(), 64);
    EXPECT_EQ(items[0], QStringLiteral("All Panels [0]"));
    EXPECT_EQ(items[1], QStringLiteral("Group 1 [1]"));
    EXPECT_EQ(items[15], QStringLiteral("Group 15 [15]"));
    EXPECT_EQ(items[16], QStringLiteral("Address 16 [16]"));
    EXPECT_EQ(items[63], QStringLiteral("Address 63 [63]"));
    for (int address = 0; address < 64; ++address) {
        EXPECT_EQ(bracketedNumber(items[address]), address);
        EXPECT_EQ(addressItemIndex(items, address), address);
    }
}

TEST(ChoiceItemsTest, testBracketedNumber)
{
    // A number needs both brackets and digits between them; a closing bracket ahead of the opening
    // one does not disturb the reading.
    const struct {
        const char* item;
        std::optional<std::int32_t> number;
    } cases[] = {
        {"Address 22 [22]", 22}, {"[7]", 7}, {"no brackets", std::nullopt},
        {"open [12", std::nullopt}, {"[] empty", std::nullopt}, {"[abc]", std::nullopt}, {"a ] b [3]", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bracketedNumber(QString::fromUtf8(c.item)), c.number) << c.item;
}

TEST(ChoiceItemsTest, testUnknownAddressSelectsTheFirstItem)
{
    EXPECT_EQ(addressItemIndex(addressItems(), 64), 0);
    EXPECT_EQ(addressItemIndex(addressItems(), -1), 0);
    EXPECT_EQ(addressItemIndex({singleAddressItem(70)}, 70), 0);
    // Position 0 is also the answer for an unknown address, so another item in front is needed to
    // prove a real match.
    EXPECT_EQ(addressItemIndex({QStringLiteral("x"), singleAddressItem(70)}, 70), 1);
}

TEST(ChoiceItemsTest, testFactoryPortIsTheFirstSerialDevice)
{
    EXPECT_EQ(factoryPort(), QStringLiteral("ttyS0"));
}

} // namespace
} // namespace sendwise::core

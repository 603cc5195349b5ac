// Numbered registry lists: which names count as entries, the scans in both
// forms with and without stopping at gaps, the lookup, and the erase that
// keeps the numbers gapless.

#include "shared_dialogs/core/registrylists.h"

#include "shared_dialogs/core/tests/registryfixture.h"

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

using test::RegistryFixture;

const QString kList = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\Messages List");
const QString kPrefix = QStringLiteral("LxQuicknote");
const QString kValue = QStringLiteral("LxQuicknoteName");

TEST(NumberedNamesTest, testOnlyCanonicalNumbersAfterThePrefixCount)
{
    const QStringList names{QStringLiteral("LxQuicknote0"),  QStringLiteral("lxquicknote2"),
                            QStringLiteral("LxQuicknote01"), QStringLiteral("LxQuicknote+3"),
                            QStringLiteral("LxQuicknote"),   QStringLiteral("LxQuicknote7a"),
                            QStringLiteral("Other5"),        QStringLiteral("LxQuicknote99999999999"),
                            QStringLiteral("LXQUICKNOTE10")};
    // The prefix matches in any letter case, but the rest must be the plain decimal form of an
    // int. So 01, +3, 7a and an empty rest drop out, and 99999999999 does because it exceeds
    // 2147483647.
    EXPECT_EQ(numbersPresent(names, kPrefix), (std::vector<int>{0, 2, 10}));
    EXPECT_TRUE(numbersPresent(names, QStringLiteral("a\\b")).empty());
}

// An empty prefix is allowed and leaves the bare number. A backslash or a NUL in the prefix, or a
// negative number, gives no name at all, so callers have to check the optional.
TEST(NumberedNamesTest, testPrefixesThatWouldLeaveTheKeyNameNothing)
{
    EXPECT_EQ(numberedName(kPrefix, 12), QStringLiteral("LxQuicknote12"));
    EXPECT_EQ(numberedName(QString(), 3), QStringLiteral("3"));
    EXPECT_FALSE(numberedName(QStringLiteral("..\\..\\Other"), 0));
    EXPECT_FALSE(numberedName(QStringLiteral("Lx\\Pan"), 0));
    EXPECT_FALSE(numberedName(QStringLiteral("Lx") + QChar(u'\0'), 0));
    EXPECT_FALSE(numberedName(kPrefix, -1));
}

class RegistryListsTest : public RegistryFixture {
protected:
    void entry(int number, const QString& value)
    {
        put(kList + QStringLiteral("\\LxQuicknote%1").arg(number), kValue, value);
    }
    // Gives nullopt when the list key is missing and an empty list when the key is there without
    // entries; the tests compare against both.
    std::optional<QStringList> scan(int count, bool stopAtGap)
    {
        return readStringList(root, {kList, kPrefix, kValue, count, stopAtGap});
    }
};

TEST_F(RegistryListsTest, testMissingKeyIsNoList)
{
    EXPECT_FALSE(scan(50, true));
    EXPECT_FALSE(findInList(root, {kList, kPrefix, kValue, 50, true}, QStringLiteral("x")).keyExists);
    key(kList);
    EXPECT_EQ(scan(50, true), QStringList());
}

struct ScanCase {
    const char* name;
    std::vector<int> subkeys; // each holds "m<number>"
    int count;
    bool stopAtGap;
    QStringList expected;
};

// Found by gtest through argument-dependent lookup, so a failing case is reported by its name and
// not as raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SubkeyScanTest : public RegistryListsTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(SubkeyScanTest, testScan)
{
    const ScanCase& c = GetParam();
    // Without this, a case with no subkeys would have no list key either, and the scan would give
    // nullopt in place of an empty list.
    key(kList);
    for (const int n : c.subkeys)
        entry(n, QStringLiteral("m%1").arg(n));
    EXPECT_EQ(scan(c.count, c.stopAtGap), c.expected);
}

// The count bounds the numbers looked at, not the entries found: with 0, 2, 4, 6 and a count of 5,
// numbers 0 to 4 are in range and three entries come back. Zero and negative counts read nothing.
// The largest int as count must neither overflow nor keep the scan from reaching 70000.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubkeyScanTest,
    ::testing::Values(
        ScanCase{"Gapless", {0, 1, 2}, 50, true, {"m0", "m1", "m2"}},
        ScanCase{"StopsAtGap", {0, 1, 3}, 50, true, {"m0", "m1"}},
        ScanCase{"PassesOverGap", {0, 1, 3}, 50, false, {"m0", "m1", "m3"}},
        ScanCase{"NoFirstEntryStops", {1, 2}, 50, true, {}},
        ScanCase{"CountLimits", {0, 1, 2, 3, 4}, 3, true, {"m0", "m1", "m2"}},
        ScanCase{"CountLimitsWithoutStop", {0, 2, 4, 6}, 5, false, {"m0", "m2", "m4"}},
        ScanCase{"ZeroCount", {0, 1}, 0, true, {}},
        ScanCase{"NegativeCount", {0, 1}, -5, false, {}},
        ScanCase{"HugeCountWithoutStop", {0, 70000}, 2147483647, false, {"m0", "m70000"}}),
    [](const ::testing::TestParamInfo<ScanCase>& p) { return std::string(p.param.name); });

TEST_F(RegistryListsTest, testSixtyEntriesReadFifty)
{
    for (int n = 0; n < 60; ++n)
        entry(n, QStringLiteral("m%1").arg(n));
    const std::optional<QStringList> names = scan(50, true);
    ASSERT_TRUE(names);
    ASSERT_EQ(names->size(), 50);
    EXPECT_EQ(names->last(), QStringLiteral("m49"));
}

// In the subkey form a gap is a missing subkey, not a missing value. Numbers 1 and 2 exist without
// a usable string, so the scan goes on to 3, and m3 is second in the list but has number 3.
TEST_F(RegistryListsTest, testSubkeyWithoutTheValueAddsNothingButIsNoGap)
{
    entry(0, QStringLiteral("m0"));
    key(kList + QStringLiteral("\\LxQuicknote1"));
    put(kList + QStringLiteral("\\LxQuicknote2"), kValue, 5); // of another type
    entry(3, QStringLiteral("m3"));
    EXPECT_EQ(scan(50, true), (QStringList{"m0", "m3"}));
    const ListMatch match = findInList(root, {kList, kPrefix, kValue, 50, true}, QStringLiteral("m3"));
    EXPECT_TRUE(match.keyExists);
    EXPECT_EQ(match.number, 3) << "the number of the subkey, not the position in the list";
}

// An empty subkey prefix selects the flat form, where the number belongs to the value name. Here a
// value of the wrong type is a gap: the string scan stops before 2, while the integer scan that
// passes over gaps sees 2 alone and returns 7.
TEST_F(RegistryListsTest, testFlatFormReadsNumberedValuesOfTheKey)
{
    const QString background = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Drawbox\\Background");
    put(background, QStringLiteral("BackGndItem0"), "red");
    put(background, QStringLiteral("BackGndItem1"), "green");
    put(background, QStringLiteral("BackGndItem2"), 7); // wrong type: a gap
    put(background, QStringLiteral("BackGndItem3"), "blue");
    const ListScan stop{background, QString(), QStringLiteral("BackGndItem"), 11, true};
    EXPECT_EQ(readStringList(root, stop), (QStringList{"red", "green"}));
    ListScan pass = stop;
    pass.stopAtGap = false;
    EXPECT_EQ(readStringList(root, pass), (QStringList{"red", "green", "blue"}));
    EXPECT_EQ(readIntegerList(root, pass), (QList<std::int32_t>{7}));
    EXPECT_EQ(findInList(root, stop, QStringLiteral("blue")).number, std::nullopt);
    EXPECT_EQ(findInList(root, pass, QStringLiteral("blue")).number, 3);
}

// The string 17 is not converted to a number. It adds nothing, yet its subkey exists, so the scan
// reaches 40 although it stops at gaps.
TEST_F(RegistryListsTest, testIntegerListInSubkeyForm)
{
    const QString panels = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry");
    put(panels + QStringLiteral("\\LxPanel0"), QStringLiteral("LxPanAddress"), 16);
    put(panels + QStringLiteral("\\LxPanel1"), QStringLiteral("LxPanAddress"), "17");
    put(panels + QStringLiteral("\\LxPanel2"), QStringLiteral("LxPanAddress"), 40);
    EXPECT_EQ(readIntegerList(root, {panels, QStringLiteral("LxPanel"), QStringLiteral("LxPanAddress"), 100, true}),
              (QList<std::int32_t>{16, 40}));
}

TEST_F(RegistryListsTest, testLookupIsExactAndTakesTheLowestEntry)
{
    entry(0, QStringLiteral("Morning"));
    entry(1, QStringLiteral("Noon"));
    entry(2, QStringLiteral("Noon"));
    const ListScan list{kList, kPrefix, kValue, 50, true};
    EXPECT_EQ(findInList(root, list, QStringLiteral("Noon")).number, 1);
    EXPECT_EQ(findInList(root, list, QStringLiteral("noon")).number, std::nullopt);
    ListScan short_ = list;
    // Leaves only number 0 in range, so Noon at 1 is no longer found.
    short_.count = 1;
    EXPECT_EQ(findInList(root, short_, QStringLiteral("Noon")).number, std::nullopt);
}

TEST_F(RegistryListsTest, testPrefixWithSeparatorReachesNothingOutsideTheList)
{
    // A list that a crafted prefix would otherwise reach.
    put(QStringLiteral("\\SOFTWARE\\Secret0"), kValue, "hidden");
    entry(0, QStringLiteral("m0"));
    // The list key exists and has an entry, so a refused prefix or value name shows as an empty
    // list and not as nullopt. The erase further down reports an error instead.
    EXPECT_EQ(readStringList(root, {kList, QStringLiteral("..\\..\\Secret"), kValue, 50, false}), QStringList());
    EXPECT_EQ(readStringList(root, {kList, kPrefix, QStringLiteral("a\\b"), 50, false}), QStringList());
    EXPECT_FALSE(findInList(root, {kList, QStringLiteral("\\..\\Secret"), kValue, 50, false},
                            QStringLiteral("hidden"))
                     .number);
    EXPECT_FALSE(eraseNumberedSubkey(key(kList), QStringLiteral("..\\Secret"), 0).ok());
    EXPECT_EQ(text(QStringLiteral("\\SOFTWARE\\Secret0"), kValue), QStringLiteral("hidden"));
}

// Entries 2 and 3 become 1 and 2, and number 3 disappears. A move takes the whole subtree along,
// which the Communicate key below the old number 3 shows.
TEST_F(RegistryListsTest, testEraseMovesLaterEntriesDownWithTheirSubkeys)
{
    for (int n = 0; n < 4; ++n)
        entry(n, QStringLiteral("m%1").arg(n));
    put(kList + QStringLiteral("\\LxQuicknote3\\Communicate"), QStringLiteral("X"), 1);
    ASSERT_TRUE(eraseNumberedSubkey(key(kList), kPrefix, 1).ok());
    EXPECT_EQ(scan(50, true), (QStringList{"m0", "m2", "m3"}));
    EXPECT_FALSE(exists(kList + QStringLiteral("\\LxQuicknote3")));
    EXPECT_EQ(number(kList + QStringLiteral("\\LxQuicknote2\\Communicate"), QStringLiteral("X")), 1);
}

// The order of the entries is kept, and so is the gap, which now lies at 1. The scan has to pass
// over gaps to see m3 and m4.
TEST_F(RegistryListsTest, testEraseClosesGapsBehindTheErasedEntry)
{
    for (const int n : {0, 1, 3, 4})
        entry(n, QStringLiteral("m%1").arg(n));
    ASSERT_TRUE(eraseNumberedSubkey(key(kList), kPrefix, 0).ok());
    // Every later entry moved down by one: 1 -> 0, 3 -> 2, 4 -> 3.
    EXPECT_EQ(scan(50, false), (QStringList{"m1", "m3", "m4"}));
    EXPECT_EQ(text(kList + QStringLiteral("\\LxQuicknote2"), kValue), QStringLiteral("m3"));
    EXPECT_FALSE(exists(kList + QStringLiteral("\\LxQuicknote4")));
}

// With nothing behind the erased entry there is nothing to move, and erasing a number that does
// not exist succeeds without a change.
TEST_F(RegistryListsTest, testEraseOfTheLastAndOfAMissingEntry)
{
    entry(0, QStringLiteral("m0"));
    entry(1, QStringLiteral("m1"));
    ASSERT_TRUE(eraseNumberedSubkey(key(kList), kPrefix, 1).ok());
    EXPECT_EQ(scan(50, true), (QStringList{"m0"}));
    ASSERT_TRUE(eraseNumberedSubkey(key(kList), kPrefix, 5).ok());
    EXPECT_EQ(scan(50, true), (QStringList{"m0"}));
}

// The target is replaced as a whole, not merged: its own value Stale and its subkey Old are gone
// afterwards, while the source arrives with its subkeys.
TEST_F(RegistryListsTest, testMoveOntoAnExistingKeyReplacesIt)
{
    put(kList + QStringLiteral("\\From\\Sub"), QStringLiteral("A"), 1);
    put(kList + QStringLiteral("\\To"), QStringLiteral("Stale"), 2);
    put(kList + QStringLiteral("\\To\\Old"), QStringLiteral("B"), 3);
    ASSERT_TRUE(moveSubkey(key(kList), QStringLiteral("From"), QStringLiteral("To")).ok());
    EXPECT_FALSE(exists(kList + QStringLiteral("\\From")));
    EXPECT_EQ(number(kList + QStringLiteral("\\To\\Sub"), QStringLiteral("A")), 1);
    EXPECT_FALSE(number(kList + QStringLiteral("\\To"), QStringLiteral("Stale")));
    EXPECT_FALSE(exists(kList + QStringLiteral("\\To\\Old")));
}

} // namespace
} // namespace sendwise::core

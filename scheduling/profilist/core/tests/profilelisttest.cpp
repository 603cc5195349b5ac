// A program's batch profile list in the registry: reading, adding,
// erasing, and the renumbering that stores every position under its own key.

#include "scheduling/profilist/core/profilelist.h"

#include "scheduling/profilist/core/profilisttabs.h"
#include "shared_dialogs/core/tests/registryfixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace profilist {
namespace {

// The tests of this file work under the key of tab 1, the Shot tab.
const QString kKey = profileKey(profilistTab(1));

// Key 2 gives kKey followed by \LxBatProfile2. The literal has to match kProfileKeyPrefix, or the
// list would not find what the tests store.
QString profilePath(int key)
{
    return kKey + QStringLiteral("\\LxBatProfile%1").arg(key);
}

// Writes profiles straight into the fixture's registry and reads them back the same way, so that
// what ProfileList stores is checked without its own reading code.
class ProfileListTest : public sendwise::test::RegistryFixture {
protected:
    // Profile key with its name, InterDelay key + 10 and communication
    // options marked with its name.
    void addStored(int key, const QString& name, bool withOptions = true)
    {
        put(profilePath(key), QStringLiteral("NameOfProfile"), name);
        // The delay tells where a profile came from: after a renumbering, 12 still means that it
        // was stored under key 2.
        put(profilePath(key), QStringLiteral("InterDelay"), 10 + key);
        // Without options there is no Communicate key at all, a state that a move has to carry
        // over as well.
        if (withOptions)
            put(profilePath(key) + QStringLiteral("\\Communicate\\General\\Current"), QStringLiteral("Mark"), name);
    }
    void storeAll(const QStringList& names)
    {
        for (int key = 0; key < names.size(); ++key)
            addStored(key, names[key]);
    }
    // A new list each time, so its content comes from the registry and not from what an earlier
    // list remembers.
    ProfileList loaded()
    {
        ProfileList list(root, kKey);
        list.load();
        return list;
    }
    // The mark lies two levels below Communicate, so it arrives under another key only when the
    // whole subtree is moved. Empty when the profile has no options.
    std::optional<QString> optionsMark(int key) const
    {
        return text(profilePath(key) + QStringLiteral("\\Communicate\\General\\Current"), QStringLiteral("Mark"));
    }
    std::optional<QString> storedName(int key) const { return text(profilePath(key), QStringLiteral("NameOfProfile")); }
};

// --- renumbering ---

struct RenumberCase {
    // Becomes part of the test's name, where gtest takes only letters, digits and underscores.
    const char* name;
    QStringList stored;             // keys 0, 1, ... in this order
    std::vector<std::pair<int, int>> exchanges; // positions exchanged in turn
    QStringList expected;           // the list, and the keys after the save
};

// gtest finds this by its name and prints the case's name in a failure instead of the bytes of the
// struct.
void PrintTo(const RenumberCase& c, std::ostream* os)
{
    *os << c.name;
}

class RenumberTest : public ProfileListTest, public ::testing::WithParamInterface<RenumberCase> { };

// The exchanges reorder the list first; the renumbering then has to bring names, values and
// options under the new keys together. Checking all three for each position shows a profile that
// was moved only in part.
TEST_P(RenumberTest, testEveryPositionEndsUnderItsOwnKeyWithItsOwnOptions)
{
    const RenumberCase& c = GetParam();
    storeAll(c.stored);
    ProfileList list = loaded();
    for (const auto& [a, b] : c.exchanges)
        list.exchange(a, b);
    ASSERT_EQ(list.names(), c.expected);

    ASSERT_TRUE(list.renumber());
    for (int position = 0; position < c.expected.size(); ++position) {
        EXPECT_EQ(list.keyAt(position), position);
        EXPECT_EQ(storedName(position), c.expected[position]) << "key " << position;
        EXPECT_EQ(optionsMark(position), c.expected[position]) << "key " << position;
        // The names within a case differ, so a name leads back to the key it was stored under. In
        // Reversed, E ends at position 0, came from key 4 and must still have the delay 14.
        const int oldKey = static_cast<int>(c.stored.indexOf(c.expected[position]));
        EXPECT_EQ(number(profilePath(position), QStringLiteral("InterDelay")), 10 + oldKey);
    }
    // Options are parked under these two keys while they change places; a finished pass leaves
    // neither behind.
    EXPECT_FALSE(exists(kKey + QStringLiteral("\\Communicate1")));
    EXPECT_FALSE(exists(kKey + QStringLiteral("\\Communicate2")));
    // Read anew, to show that the registry alone gives the new order.
    EXPECT_EQ(loaded().names(), c.expected);
}

// The orders differ in how keys depend on each other. LastMovedUpTwice goes A B C, A C B, C A B,
// so three keys pass their content round in a ring; TwoSwapsApart has two separate pairs; Reversed
// has two pairs around a C that stays. Rotated ends as D A C B, where C is back at key 2 while the
// other three go round.
INSTANTIATE_TEST_SUITE_P(
    Orders, RenumberTest,
    ::testing::Values(
        RenumberCase{"Unchanged", {"A", "B", "C"}, {}, {"A", "B", "C"}},
        RenumberCase{"LastMovedUpTwice", {"A", "B", "C"}, {{2, 1}, {1, 0}}, {"C", "A", "B"}},
        RenumberCase{"FirstMovedDownTwice", {"A", "B", "C"}, {{0, 1}, {1, 2}}, {"B", "C", "A"}},
        RenumberCase{"TwoSwapsApart", {"A", "B", "C", "D"}, {{0, 1}, {2, 3}}, {"B", "A", "D", "C"}},
        RenumberCase{"Reversed", {"A", "B", "C", "D", "E"}, {{0, 4}, {1, 3}}, {"E", "D", "C", "B", "A"}},
        RenumberCase{"Rotated", {"A", "B", "C", "D"}, {{3, 2}, {2, 1}, {1, 0}, {3, 2}}, {"D", "A", "C", "B"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// B takes key 0, where A's options were. If the pass only wrote options that exist and did not
// clear the target, B would end up with those of A.
TEST_F(ProfileListTest, testAProfileWithoutOptionsTakesNoneOfAnother)
{
    addStored(0, QStringLiteral("A"));
    addStored(1, QStringLiteral("B"), false);
    ProfileList list = loaded();
    list.exchange(0, 1);
    ASSERT_TRUE(list.renumber());
    EXPECT_EQ(storedName(0), QStringLiteral("B"));
    EXPECT_FALSE(exists(profilePath(0) + QStringLiteral("\\Communicate")));
    EXPECT_EQ(optionsMark(1), QStringLiteral("A"));
}

// Parked keys already present must not be taken for the options of this pass, or a stale mark
// would land in a profile.
TEST_F(ProfileListTest, testLeftoversOfAnInterruptedRenumberingAreRemovedFirst)
{
    storeAll({QStringLiteral("A"), QStringLiteral("B")});
    // B's options went nowhere and a parked key of an earlier pass stayed.
    ASSERT_TRUE(root.deleteSubkey(profilePath(1) + QStringLiteral("\\Communicate")).ok());
    put(kKey + QStringLiteral("\\Communicate1\\General\\Current"), QStringLiteral("Mark"), "stale 1");
    put(kKey + QStringLiteral("\\Communicate2\\General\\Current"), QStringLiteral("Mark"), "stale 2");
    ProfileList list = loaded();
    list.exchange(0, 1);
    ASSERT_TRUE(list.renumber());
    EXPECT_EQ(storedName(0), QStringLiteral("B"));
    // B has no options of its own, so a mark here could only be A's or a stale one.
    EXPECT_FALSE(optionsMark(0));
    EXPECT_EQ(optionsMark(1), QStringLiteral("A"));
    EXPECT_FALSE(exists(kKey + QStringLiteral("\\Communicate1")));
    EXPECT_FALSE(exists(kKey + QStringLiteral("\\Communicate2")));
}

// --- reading ---

struct DefaultCase {
    const char* name;
    int profiles;
    // Empty leaves DefaultProfile unwritten, which is not the same as storing 0.
    std::optional<int> stored;
    int expected;
};

void PrintTo(const DefaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class DefaultProfileTest : public ProfileListTest, public ::testing::WithParamInterface<DefaultCase> { };

TEST_P(DefaultProfileTest, testTheStoredDefaultIsKeptWithinTheList)
{
    const DefaultCase& c = GetParam();
    for (int key = 0; key < c.profiles; ++key)
        addStored(key, QStringLiteral("P%1").arg(key));
    if (c.stored)
        put(kKey, QStringLiteral("DefaultProfile"), *c.stored);
    EXPECT_EQ(loaded().defaultProfile(), c.expected);
}

// The result is kept between 0 and the last position: among three profiles 7 gives 2 and -4 gives
// 0. An empty list has no last position and gives 0 as well.
INSTANTIATE_TEST_SUITE_P(Clamping, DefaultProfileTest,
                         ::testing::Values(DefaultCase{"Inside", 3, 1, 1}, DefaultCase{"Missing", 3, std::nullopt, 0},
                                           DefaultCase{"Beyond", 3, 7, 2}, DefaultCase{"Negative", 3, -4, 0},
                                           DefaultCase{"EmptyList", 0, 2, 0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ProfileListTest, testTheListEndsAtTheFirstGapAndAfterAHundred)
{
    // More keys than the list takes, so that the limit ends the reading and not the lack of a
    // further key.
    for (int key = 0; key < 102; ++key)
        addStored(key, QStringLiteral("P%1").arg(key), false);
    EXPECT_EQ(loaded().count(), kMaxProfiles);
    // Keys 4 to 101 still exist, but the reading stops at the first missing key and does not reach
    // them.
    ASSERT_TRUE(root.deleteSubkey(profilePath(3)).ok());
    EXPECT_EQ(loaded().names(), (QStringList{"P0", "P1", "P2"}));
}

// --- adding and erasing ---

TEST_F(ProfileListTest, testTheFirstAddCreatesTheProgramsKey)
{
    // Makes sure that the key found later was created by add.
    ASSERT_FALSE(exists(kKey));
    ProfileList list = loaded();
    BatchProfile night;
    night.NameOfProfile = QStringLiteral("Night");
    night.Send = false;
    // Differs from the default of 400, so a value that add failed to write would show in the
    // comparison below.
    night.InterDelay = 800;
    ASSERT_EQ(list.add(night), ProfileList::AddResult::Added);
    EXPECT_EQ(list.names(), QStringList{QStringLiteral("Night")});
    const std::optional<BatchProfile> stored =
        sendwise::core::readBatchProfile(root, kKey, kProfileKeyPrefix, 0, BatchProfile{});
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, night);
}

TEST_F(ProfileListTest, testAddCopiesTheFirstProfileAndWritesTheNewValues)
{
    storeAll({QStringLiteral("A"), QStringLiteral("B")});
    put(profilePath(0), QStringLiteral("Extra"), 5);
    ProfileList list = loaded();
    BatchProfile added;
    added.NameOfProfile = QStringLiteral("C");
    added.CheckSyntax = false;
    ASSERT_EQ(list.add(added), ProfileList::AddResult::Added);
    EXPECT_EQ(list.keyAt(2), 2);
    EXPECT_EQ(storedName(2), QStringLiteral("C"));
    EXPECT_EQ(number(profilePath(2), QStringLiteral("CheckSyntax")), 0);
    // The copied profile A has the delay 10, and 400 is what an untouched BatchProfile holds. The
    // new values therefore have to be written after the copy, over the copied ones.
    EXPECT_EQ(number(profilePath(2), QStringLiteral("InterDelay")), 400);
    // Nothing in the added profile sets this value, so it can only come with the copy.
    EXPECT_EQ(number(profilePath(2), QStringLiteral("Extra")), 5);
    EXPECT_EQ(optionsMark(2), QStringLiteral("A"));
    EXPECT_EQ(storedName(0), QStringLiteral("A"));
}

// The name is checked before the room: with the list full, P7 is still refused as taken, and only
// the free name p7 gets as far as ListFull.
TEST_F(ProfileListTest, testAddRefusesATakenNameAndAFullList)
{
    for (int key = 0; key < kMaxProfiles; ++key)
        addStored(key, QStringLiteral("P%1").arg(key), false);
    ProfileList list = loaded();
    BatchProfile profile;
    profile.NameOfProfile = QStringLiteral("P7");
    EXPECT_EQ(list.add(profile), ProfileList::AddResult::NameTaken);
    profile.NameOfProfile = QStringLiteral("p7"); // names compare exactly
    EXPECT_EQ(list.add(profile), ProfileList::AddResult::ListFull);
    EXPECT_EQ(list.count(), kMaxProfiles);
    // The refusal has to come before anything is written; a key past the last position would
    // otherwise stay behind.
    EXPECT_FALSE(exists(profilePath(kMaxProfiles)));
}

TEST_F(ProfileListTest, testEraseMovesTheLaterProfilesDownWithTheirOptions)
{
    storeAll({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    ProfileList list = loaded();
    ASSERT_TRUE(list.erase(1));
    EXPECT_EQ(list.names(), (QStringList{"A", "C"}));
    EXPECT_EQ(storedName(1), QStringLiteral("C"));
    EXPECT_EQ(optionsMark(1), QStringLiteral("C"));
    // C now lives under key 1. If key 2 stayed, the next reading would show C twice.
    EXPECT_FALSE(exists(profilePath(2)));
    EXPECT_EQ(loaded().names(), (QStringList{"A", "C"}));
}

TEST_F(ProfileListTest, testEraseAfterAReorderDeletesTheProfileShownThere)
{
    storeAll({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    ProfileList list = loaded();
    // Only the list is reordered here; the registry still has A under key 0 and C under key 2.
    list.exchange(0, 2); // C, B, A
    ASSERT_TRUE(list.erase(0));
    // Erasing by position alone would have deleted A. The list has to go by the key of the entry
    // shown, here 2, and the other two keep their stored order A, B.
    EXPECT_EQ(loaded().names(), (QStringList{"A", "B"}));
}

} // namespace
} // namespace profilist

// Batch profiles: their values and defaults, and where a write may go.

#include "shared_dialogs/core/batchprofiles.h"

#include "shared_dialogs/core/tests/registryfixture.h"

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

const QString kPrefix = QStringLiteral("LxBatProfile");

class BatchProfilesTest : public test::RegistryFixture {
protected:
    const QString profileKey = profileKeyOf(QStringLiteral("Tickerpad"));
    // The index follows the prefix directly, so index 3 gives a subkey of profileKey ending in
    // LxBatProfile3.
    QString profilePath(int index) const { return profileKey + u'\\' + kPrefix + QString::number(index); }
    BatchProfile defaults() const { return {QStringLiteral("First profile"), QStringLiteral("/home/op"), true, true, true, 400, 1}; }
};

TEST_F(BatchProfilesTest, testRoundTripUnderTheSuiteValueNames)
{
    // The write needs this key to exist; without it the answer is KeyMissing, as the last test
    // checks.
    key(profileKey);
    const BatchProfile written{QStringLiteral("Night"), QStringLiteral("/srv/shots"), false, true, false, 250, 3};
    ASSERT_EQ(writeBatchProfile(root, profileKey, kPrefix, 0, written), ProfileWrite::Written);
    EXPECT_EQ(readBatchProfile(root, profileKey, kPrefix, 0, defaults()), written);
    EXPECT_EQ(profileKey, QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\Batch Profile\\Tickerpad"));
    // The stored values are read by name here, because a round trip alone would still pass if
    // reader and writer shared a wrong name.
    EXPECT_EQ(text(profilePath(0), QStringLiteral("NameOfProfile")), QStringLiteral("Night"));
    EXPECT_EQ(text(profilePath(0), QStringLiteral("LastSendTestDir")), QStringLiteral("/srv/shots"));
    EXPECT_EQ(number(profilePath(0), QStringLiteral("CheckSyntax")), 0);
    EXPECT_EQ(number(profilePath(0), QStringLiteral("Send")), 1);
    EXPECT_EQ(number(profilePath(0), QStringLiteral("SendSubfiles")), 0);
    EXPECT_EQ(number(profilePath(0), QStringLiteral("InterDelay")), 250);
    EXPECT_EQ(number(profilePath(0), QStringLiteral("EndChars")), 3);
}

TEST_F(BatchProfilesTest, testMissingValuesTakeTheDefaults)
{
    put(profilePath(0), QStringLiteral("CheckSyntax"), 0);
    // A stored number other than 0 or 1 still reads as a flag: 9 compares equal to the default
    // true below.
    put(profilePath(0), QStringLiteral("Send"), 9);
    const std::optional<BatchProfile> read = readBatchProfile(root, profileKey, kPrefix, 0, defaults());
    ASSERT_TRUE(read);
    BatchProfile expected = defaults();
    expected.CheckSyntax = false;
    EXPECT_EQ(*read, expected);
    EXPECT_EQ(read->InterDelay, 400);
    // Defaults fill in missing values of an existing profile only; index 1 has no key, so the read
    // gives nothing instead of a default profile.
    EXPECT_FALSE(readBatchProfile(root, profileKey, kPrefix, 1, defaults()));
}

TEST_F(BatchProfilesTest, testWriteNeedsTheProfileKeyButNotTheProfile)
{
    EXPECT_EQ(writeBatchProfile(root, profileKey, kPrefix, 0, defaults()), ProfileWrite::KeyMissing);
    // The refused write must not leave the key behind.
    EXPECT_FALSE(exists(profileKey));
    // Storing these values also brings profileKey into being, so the kind of write refused above
    // now succeeds.
    put(profilePath(0), QStringLiteral("NameOfProfile"), "A");
    put(profilePath(1), QStringLiteral("NameOfProfile"), "B");
    // Index 3 is written while 2 is absent: indices may have gaps, and a write does not fill them.
    ASSERT_EQ(writeBatchProfile(root, profileKey, kPrefix, 3, defaults()), ProfileWrite::Written);
    EXPECT_TRUE(exists(profilePath(3)));
    EXPECT_FALSE(exists(profilePath(2)));
    // The profile key exists by now, so Failed comes from the prefix: its backslash would make the
    // path name a key other than a direct child of profileKey.
    EXPECT_EQ(writeBatchProfile(root, profileKey, QStringLiteral("..\\Other"), 0, defaults()), ProfileWrite::Failed);
}

} // namespace
} // namespace sendwise::core

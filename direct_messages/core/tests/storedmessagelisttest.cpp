/*
 * Exercises the stored message list against a registry store made for the tests, through both the
 * calls with result codes and the suite's own functions. Most cases write entries, change or
 * delete some, and compare what is then read with whole StoredMessage values. The layout test
 * looks at the stored rows directly instead, so that a mistake shared by reading and writing
 * cannot hide. The last test stands outside the fixture because it needs a store that cannot work.
 */
#include "direct_messages/core/storedmessagelist.h"

#include "common/testsupport/tempsuitehome.h"
#include "platform/registry/tests/registrytestsupport.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace directmessages {
namespace {

using lumiscroll::registry::Key;
using lumiscroll::registry::OpenMode;
using lumiscroll::registry::Root;
using lumiscroll::registry::Store;
using lumiscroll::registry::test::StoreTest;

QString q(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Built from constexpr arrays, so these globals do not depend on the initialization order of
// another source file.
const QString kList = q(kMessagesListKey);
const QString kPrefix = q(kEntryPrefix);

// What readStoredMessage gives for an entry without usable values; the index is the one asked for,
// not a stored one.
StoredMessage defaultsAt(int index)
{
    return {q(kMissingName), q(kMissingCmd), q(kMissingText), index};
}

class StoredMessageListTest : public StoreTest {
protected:
    // Lets one test run several cases from an empty list. The existence check comes first because
    // deleting a missing key is reported as a failure, which would end the helper.
    void clear()
    {
        if (hkcu.subkeyExists(QStringLiteral("SOFTWARE"))) {
            ASSERT_TRUE(hkcu.deleteSubkey(QStringLiteral("SOFTWARE")));
        }
    }
    // Creates the entry with the list key above it, so a test can put raw values in place without
    // going through the code under test.
    Key entryKey(int index) { return create(kList + QLatin1Char('\\') + entryKeyName(index)); }

    // Writes at each message's own index, not at its place in the list, so gaps can be set up on
    // purpose. A failed assertion leaves only this helper, not the test that called it.
    void writeAll(const QList<StoredMessage>& messages)
    {
        for (const StoredMessage& m : messages)
            ASSERT_EQ(WriteStoredMessage(hkcu, kList, kPrefix, kPrefix, m.index, m.name, m.cmd, m.text), kListDone);
    }

    // The entries as a reader that stops at the first missing subkey sees
    // them.
    QList<StoredMessage> entries()
    {
        QList<StoredMessage> found;
        // Creating the list key makes an absent list look like an empty one here, so tests of a
        // missing list must not call this first.
        const Key list = create(kList);
        // With entries 0, 1 and 6 the loop ends at 2 and returns two messages.
        for (int i = 0; list.subkeyExists(entryKeyName(i)); ++i)
            found.append(readStoredMessage(hkcu, i).value_or(StoredMessage{}));
        return found;
    }

    QStringList listRows()
    {
        // Reads the tables behind the Key interface. The trailing % takes in the entry subkeys,
        // and the ordering makes the rows comparable as a list. Each row comes back as its columns
        // joined with "|".
        return rawQuery(QStringLiteral("SELECT path, name, type, typeof(data), data FROM vals "
                                       "WHERE path LIKE 'SOFTWARE\\Blenstad\\Lumiscroll\\Messages List%' "
                                       "ORDER BY path, name"));
    }
};

// Derives the text from the name, so "B" always has the text "B text" and an entry whose values
// were mixed up during a move is noticed.
StoredMessage message(const char16_t* name, int index)
{
    return {q(name), q(u"F1,R,M,\"\","), q(name) + QStringLiteral(" text"), index};
}

TEST_F(StoredMessageListTest, testAnEntryIsWrittenInTheDocumentedLayout)
{
    // Index 7 in an otherwise empty list also shows that a write does not need the entries before
    // it.
    ASSERT_EQ(WriteStoredMessage(hkcu, kList, kPrefix, kPrefix, 7, q(u"Správa"), q(u"F1,R,M,\"\",ShO,"), q(u"Ahoj ")),
              kListDone);

    // The whole key table is compared, so a stray key anywhere fails, as does a leading backslash
    // kept from kMessagesListKey.
    EXPECT_EQ(rawQuery(QStringLiteral("SELECT path FROM keys ORDER BY path")),
              QStringList({QStringLiteral("SOFTWARE"), QStringLiteral("SOFTWARE\\Blenstad"),
                           QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll"),
                           QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\Messages List"),
                           QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\Messages List\\LxQuicknote7")}));
    const QString path = QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\Messages List\\LxQuicknote7|");
    EXPECT_EQ(listRows(), QStringList({path + QStringLiteral("LxQuicknoteCmd|1|text|F1,R,M,\"\",ShO,"),
                                       path + q(u"LxQuicknoteName|1|text|Správa"),
                                       path + QStringLiteral("LxQuicknoteText|1|text|Ahoj ")}));

    // The suite's own form writes the same rows.
    const QStringList rows = listRows();
    // Removed first, so that the second write has to build every row itself and cannot pass on
    // those left by the first.
    ASSERT_TRUE(hkcu.deleteSubkey(QStringLiteral("SOFTWARE")));
    ASSERT_TRUE(writeStoredMessage(hkcu, {q(u"Správa"), q(u"F1,R,M,\"\",ShO,"), q(u"Ahoj "), 7}));
    EXPECT_EQ(listRows(), rows);
}

TEST_F(StoredMessageListTest, testMessagesReadBackAsWritten)
{
    // The cases that could go wrong: doubled quotes must come back still doubled, three empty
    // strings must not turn into defaults, letters outside ASCII and a long text must survive, and
    // a text of one blank must not be trimmed. Index 49 is the highest that can be written.
    const QList<StoredMessage> messages = {
        {q(u"<Dátum bežiaci>"), q(u"F0,R,M,\"\",Date,ShO,"), q(u"Dnes je "), 0},
        {q(u"Citát"), q(u"F1,R,CoS(,\"\",),P5,ClrS,P4,"), q(u"\"\"Ahoj\"\""), 1},
        {QString(), QString(), QString(), 2},
        {q(u"Čučoriedky ŤŽĽ €"), q(u"F8,Y,L,\"\","), QString(250, QLatin1Char('x')), 3},
        {q(u"Posledná"), q(u"F1,G,T50"), q(u" "), kMaxStoredMessages - 1},
    };
    writeAll(messages);
    for (const StoredMessage& m : messages) {
        EXPECT_EQ(readStoredMessage(hkcu, m.index), m) << m.index;

        QString name, cmd, text;
        // The second way of reading has to agree with the first on every message.
        ASSERT_EQ(ReadStoredMessage(hkcu, kList, kPrefix, kPrefix, m.index, name, cmd, text), kListDone);
        EXPECT_EQ((StoredMessage{name, cmd, text, m.index}), m) << m.index;
    }
}

TEST_F(StoredMessageListTest, testAWriteOverwritesWhateverTheEntryHeld)
{
    // The entry starts with an integer, a binary value and an old string, the binary one under a
    // lower-case name.
    const Key entry = entryKey(3);
    ASSERT_TRUE(entry.writeInt32(QStringLiteral("LxQuicknoteName"), 17));
    ASSERT_TRUE(entry.writeBinary(QStringLiteral("lxquicknotecmd"), QByteArray("\x01\x02", 2)));
    ASSERT_TRUE(entry.writeString(QStringLiteral("LxQuicknoteText"), QStringLiteral("old")));
    writeAll({message(u"Prvá", 3)});
    writeAll({message(u"Druhá", 3)});

    EXPECT_EQ(readStoredMessage(hkcu, 3), message(u"Druhá", 3));
    // Still three values: the write to LxQuicknoteCmd replaced lxquicknotecmd instead of adding a
    // fourth beside it.
    EXPECT_EQ(entry.valueNames().size(), 3);
    EXPECT_EQ(entries(), QList<StoredMessage>()) << "entries 0 to 2 are missing: nothing is listed";
}

TEST_F(StoredMessageListTest, testAMissingListKeyLeavesTheOutputsAndCreatesNothing)
{
    // Marker values that are neither empty nor defaults, so any assignment to the outputs would
    // show.
    QString name = QStringLiteral("n"), cmd = QStringLiteral("c"), text = QStringLiteral("t");
    EXPECT_EQ(ReadStoredMessage(hkcu, kList, kPrefix, kPrefix, 0, name, cmd, text), kListKeyMissing);
    EXPECT_EQ(QStringList({name, cmd, text}), QStringList({QStringLiteral("n"), QStringLiteral("c"), QStringLiteral("t")}));
    EXPECT_EQ(readStoredMessage(hkcu, 0), std::nullopt);
    EXPECT_EQ(DeleteStoredMessage(hkcu, kList, kPrefix, 0, 1), kListKeyMissing);
    // Neither the reads nor the delete may create the list as a side effect.
    EXPECT_FALSE(hkcu.subkeyExists(QStringLiteral("SOFTWARE")));

    // Its parent alone is not the list.
    create(QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll"));
    EXPECT_EQ(ReadStoredMessage(hkcu, kList, kPrefix, kPrefix, 0, name, cmd, text), kListKeyMissing);
}

TEST_F(StoredMessageListTest, testDamagedEntriesReadAsTheirDefaults)
{
    // Each case damages a fresh entry 0 and names what must be read: a value of the wrong type or
    // none gives its own default, while the good values beside it are kept.
    const struct Case {
        const char* what;
        std::function<void(const Key&)> damage;
        StoredMessage read;
    } cases[] = {
        {"no values", [](const Key&) {}, defaultsAt(0)},
        {"only the command",
         [](const Key& e) { ASSERT_TRUE(e.writeString(QStringLiteral("LxQuicknoteCmd"), QStringLiteral("F0,G,T50"))); },
         {q(kMissingName), QStringLiteral("F0,G,T50"), q(kMissingText), 0}},
        {"name as an integer",
         [](const Key& e) {
             ASSERT_TRUE(e.writeInt32(QStringLiteral("LxQuicknoteName"), 5));
             ASSERT_TRUE(e.writeString(QStringLiteral("LxQuicknoteText"), QStringLiteral("t")));
         },
         {q(kMissingName), q(kMissingCmd), QStringLiteral("t"), 0}},
        {"command and text as binary",
         [](const Key& e) {
             ASSERT_TRUE(e.writeString(QStringLiteral("LxQuicknoteName"), QStringLiteral("n")));
             ASSERT_TRUE(e.writeBinary(QStringLiteral("LxQuicknoteCmd"), QByteArray("F1,R,T50")));
             ASSERT_TRUE(e.writeBinary(QStringLiteral("LxQuicknoteText"), QByteArray()));
         },
         {QStringLiteral("n"), q(kMissingCmd), q(kMissingText), 0}},
        {"empty strings are values, not missing ones",
         [](const Key& e) {
             // An empty string that was really stored must read as empty, not as "Unknown" or the
             // default command.
             for (const char* v : {"LxQuicknoteName", "LxQuicknoteCmd", "LxQuicknoteText"})
                 ASSERT_TRUE(e.writeString(QLatin1String(v), QString()));
         },
         {QString(), QString(), QString(), 0}},
        {"value names in another letter case",
         [](const Key& e) { ASSERT_TRUE(e.writeString(QStringLiteral("LXQUICKNOTENAME"), QStringLiteral("n"))); },
         {QStringLiteral("n"), q(kMissingCmd), q(kMissingText), 0}},
    };
    for (const Case& c : cases) {
        clear();
        // An assertion that fails inside the lambda leaves only the lambda, so the comparison
        // below still runs and names the case.
        c.damage(entryKey(0));
        EXPECT_EQ(readStoredMessage(hkcu, 0), c.read) << c.what;
    }
}

TEST_F(StoredMessageListTest, testAnEntryThatIsNotThereReadsAsAllDefaults)
{
    writeAll({message(u"A", 0), message(u"B", 1), message(u"G", 6)});
    // Index 2 directly follows the listed entries, 5 lies inside the gap, and 50 is past the range
    // for writes. Reading has no range check, so all three give kListDone with defaults.
    for (int gap : {2, 5, kMaxStoredMessages}) {
        QString name, cmd, text;
        EXPECT_EQ(ReadStoredMessage(hkcu, kList, kPrefix, kPrefix, gap, name, cmd, text), kListDone);
        EXPECT_EQ((StoredMessage{name, cmd, text, gap}), defaultsAt(gap));
    }
    EXPECT_EQ(readStoredMessage(hkcu, 6), message(u"G", 6)) << "an entry behind a gap is still there";
    EXPECT_EQ(entries(), QList<StoredMessage>({message(u"A", 0), message(u"B", 1)}));
}

TEST_F(StoredMessageListTest, testAWriteOutsideTheFiftyEntriesIsRefused)
{
    // The values just below and just above the range of 0 to 49, and one far outside.
    for (int index : {-1, kMaxStoredMessages, 1000}) {
        EXPECT_EQ(WriteStoredMessage(hkcu, kList, kPrefix, kPrefix, index, q(u"n"), q(u"c"), q(u"t")), kListNotWritten);
        EXPECT_FALSE(writeStoredMessage(hkcu, message(u"n", index)));
    }
    // The index is refused before any key is created, so not even the list key exists afterwards.
    EXPECT_FALSE(hkcu.subkeyExists(QStringLiteral("SOFTWARE")));
}

TEST_F(StoredMessageListTest, testDeleteMovesTheEntriesBehindOneIndexDown)
{
    // Deleting the first, a middle and the last of three entries. The expected messages carry
    // their new indexes, since an index comes from the subkey's number and is not stored as a
    // value.
    const struct {
        int deleted;
        QList<StoredMessage> left;
    } cases[] = {
        {0, {message(u"B", 0), message(u"C", 1)}},
        {1, {message(u"A", 0), message(u"C", 1)}},
        {2, {message(u"A", 0), message(u"B", 1)}},
    };
    for (const auto& c : cases) {
        clear();
        writeAll({message(u"A", 0), message(u"B", 1), message(u"C", 2)});
        // A value the list does not know moves with its entry.
        ASSERT_TRUE(entryKey(2).writeInt32(QStringLiteral("Extra"), 9));

        // For 0, B moves to 0 and C to 1; for 1, only C moves; for 2, nothing is left to move. The
        // count of 3 is the one from before the delete.
        EXPECT_EQ(DeleteStoredMessage(hkcu, kList, kPrefix, c.deleted, 3), kListDone);
        EXPECT_EQ(entries(), c.left) << c.deleted;
        // The old place must be empty after a move; otherwise C would be listed twice.
        EXPECT_FALSE(create(kList).subkeyExists(entryKeyName(2))) << c.deleted;
        // C ends at index 1 in the first two cases and brings Extra along, which shows that the
        // whole subkey is moved and not just the three known values. In the third case C itself
        // was deleted.
        if (c.deleted < 2) {
            EXPECT_EQ(entryKey(1).readInt32(QStringLiteral("Extra")), 9) << c.deleted;
        }
    }
}

TEST_F(StoredMessageListTest, testDeleteRenumbersOnlyTheListedEntries)
{
    // Entries 0 to 2 are listed; 4 lies behind the gap at 3 and is not moved.
    writeAll({message(u"A", 0), message(u"B", 1), message(u"C", 2), message(u"E", 4)});
    // With a count of 3 the last source tried is 3, which is missing, so entry 4 is never looked
    // at and keeps its index.
    EXPECT_EQ(DeleteStoredMessage(hkcu, kList, kPrefix, 0, 3), kListDone);
    EXPECT_EQ(entries(), QList<StoredMessage>({message(u"B", 0), message(u"C", 1)}));
    EXPECT_EQ(readStoredMessage(hkcu, 4), message(u"E", 4));
    EXPECT_FALSE(create(kList).subkeyExists(entryKeyName(3)));

    // Deleting an entry that is already gone is no failure.
    EXPECT_EQ(DeleteStoredMessage(hkcu, kList, kPrefix, 2, 2), kListDone);
    EXPECT_EQ(entries(), QList<StoredMessage>({message(u"B", 0), message(u"C", 1)}));
    // The list exists here, so the negative index gives kListNotWritten rather than
    // kListKeyMissing.
    EXPECT_EQ(DeleteStoredMessage(hkcu, kList, kPrefix, -1, 2), kListNotWritten);

    // An entry without a name is not listed, yet it is moved along, and so is
    // the listed one behind it.
    clear();
    writeAll({message(u"A", 0), message(u"C", 2)});
    ASSERT_TRUE(entryKey(1).writeString(QStringLiteral("LxQuicknoteCmd"), QStringLiteral("F1,G,T50")));
    // The count of 2 leaves out the nameless entry, yet C at 2 must still move. The loop tries
    // sources 1 and 2, so the nameless one goes to 0 and C to 1.
    EXPECT_EQ(DeleteStoredMessage(hkcu, kList, kPrefix, 0, 2), kListDone);
    EXPECT_EQ(entries(), QList<StoredMessage>({{q(kMissingName), QStringLiteral("F1,G,T50"), q(kMissingText), 0},
                                               message(u"C", 1)}));
}

// Checks that a broken store shows up in the return values: writes report a failure with a reason,
// while reads and deletes answer as if there were no list.
TEST(StoredMessageListFailureTest, testAnUnusableRegistryReportsNotWrittenAndReadsNothing)
{
    const QString folder = lumiscroll::test::freshFolder() + QStringLiteral("/registry");
    {
        // A plain file now occupies the path the store is given as its folder. The inner scope
        // closes it before the store is opened.
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    Store store(folder);
    const Key root = store.rootKey(Root::CurrentUser);

    EXPECT_EQ(WriteStoredMessage(root, kList, kPrefix, kPrefix, 0, q(u"n"), q(u"c"), q(u"t")), kListNotWritten);
    const lumiscroll::registry::Status status = writeStoredMessage(root, message(u"n", 0));
    EXPECT_FALSE(status);
    // The suite's own function must pass on a reason, as its callers get no log line from
    // notWritten.
    EXPECT_FALSE(status.detail().isEmpty());
    QString name, cmd, text;
    // An unusable store cannot be told from a missing list through these codes.
    EXPECT_EQ(ReadStoredMessage(root, kList, kPrefix, kPrefix, 0, name, cmd, text), kListKeyMissing);
    EXPECT_EQ(DeleteStoredMessage(root, kList, kPrefix, 0, 1), kListKeyMissing);
}

} // namespace
} // namespace directmessages

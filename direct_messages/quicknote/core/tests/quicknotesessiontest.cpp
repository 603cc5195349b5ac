// Quicknote's list steps against the registry store of the test's own
// home: loading, typing, Save, New and Delete, the rule that opens Delete,
// and the mended behaviour after a failed lookup and at the 50-name limit.

#include "direct_messages/quicknote/core/quicknotesession.h"

#include "direct_messages/core/defaultmessages.h"
#include "direct_messages/core/storedmessage.h"
#include "direct_messages/core/storedmessagelist.h"

#include "common/testsupport/qtprinters.h"

#include <gtest/gtest.h>

namespace directmessages::quicknote {
namespace {

namespace reg = lumiscroll::registry;

// The colour list handed to sending and saving; the code at the controls' colour index enters the
// command.
const QStringList kRedGreen{QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("Y")};

// Every test starts with an empty message list and a session that has loaded nothing. The list
// lives in the registry store under the current user's root, so it would outlast a test if it were
// not removed.
class QuicknoteSessionTest : public testing::Test {
protected:
    // Clearing before the test as well as after it covers entries left by a run that was aborted
    // before TearDown.
    void SetUp() override { clearList(); }
    void TearDown() override { clearList(); }

    // The status is dropped on purpose: a list that does not exist cannot be deleted, and that is
    // as good as an empty one.
    static void clearList() { (void)root().deleteSubkey(QString::fromUtf16(kMessagesListKey)); }
    static reg::Key root() { return reg::Store::standard().rootKey(reg::Root::CurrentUser); }

    // The index is part of the entry and decides its place in the list. A failed ASSERT leaves
    // just this helper, not the test that called it.
    static void store(int index, const QString& name, const QString& cmd, const QString& text)
    {
        ASSERT_TRUE(writeStoredMessage(root(), StoredMessage{name, cmd, text, index}));
    }
    static void storeDefaults()
    {
        for (const StoredMessage& message : defaultStoredMessages())
            ASSERT_TRUE(writeStoredMessage(root(), message));
    }
    // Reads the store directly, past the session, so that a test sees what was really written.
    static std::optional<StoredMessage> entry(int index) { return readStoredMessage(root(), index); }

    // Types a name as the window reports it: a key, then the change.
    void typeName(const QString& name)
    {
        // The key report must come first. It makes the following change count as typing, which
        // keeps the loaded controls; nameChanged alone means a pick from the list and loads that
        // message.
        session.nameKeyTyped();
        session.nameChanged(name);
    }

    QuicknoteSession session;
};

TEST_F(QuicknoteSessionTest, testStartLoadsTheLastMessageIntoTheControls)
{
    // Each part of the entry has a counterpart below: F3 gives font 3, G colour index 1, CoS( the
    // Stay mode, and P20 with P15 the Low flash speed. The doubled quotes of the text are shown
    // single.
    store(0, QStringLiteral("Alpha"), QStringLiteral("F3,G,CoS(,\"\",),P20,ClrS,P15,"),
          QStringLiteral("say \"\"hi\"\""));
    session.start(QStringLiteral("Alpha"));
    EXPECT_EQ(session.boxText(), QStringLiteral("Alpha"));
    EXPECT_EQ(session.currentIndex(), 0);
    const MessageControls& c = session.controls();
    EXPECT_EQ(c.text, QStringLiteral("say \"hi\""));
    EXPECT_EQ(c.mode, MessageMode::Stay);
    EXPECT_EQ(c.fontIndex, 3);
    EXPECT_EQ(c.colorIndex, 1);
    EXPECT_TRUE(c.flashing);
    EXPECT_EQ(c.flashSpeedIndex, kSpeedLow);
    EXPECT_FALSE(session.modified());
    EXPECT_FALSE(session.saveEnabled());
    EXPECT_FALSE(session.newEnabled());
    EXPECT_FALSE(session.pickOnly());
    EXPECT_TRUE(session.messageControlsEnabled());
    // The one operator-made message may not be deleted.
    EXPECT_FALSE(session.deleteEnabled());
}

TEST_F(QuicknoteSessionTest, testABuiltInMessageIsSentAsStoredWhateverTheControlsHold)
{
    storeDefaults();
    session.start(QStringLiteral("<Hodiny bold - cervené>"));
    EXPECT_TRUE(session.pickOnly());
    EXPECT_FALSE(session.messageControlsEnabled());
    // A built-in message is sent from its stored command, so values put into the controls must not
    // leak into the string. "<" at the start of the name marks it as built in.
    MessageControls other = session.controls();
    other.text = QStringLiteral("ignored");
    session.setControls(other);
    EXPECT_EQ(session.sendString(kRedGreen), QStringLiteral("F1,R,T50"));
    EXPECT_TRUE(session.deleteEnabled());
}

TEST_F(QuicknoteSessionTest, testDeleteOpensForBuiltInsButNotForTheLastOperatorMessage)
{
    storeDefaults();
    session.start(QStringLiteral("Správa 1"));
    EXPECT_FALSE(session.deleteEnabled());
    // A change without a key before it is a pick, so the built-in message becomes current and
    // Delete opens. "Správa 1" may not go because it is the only operator-made message among the
    // defaults.
    session.nameChanged(QStringLiteral("<Dátum bežiaci>"));
    EXPECT_TRUE(session.deleteEnabled());
    EXPECT_EQ(session.sendString(kRedGreen), QStringLiteral("F0,R,M,\"Dnes je \",Date,ShO,"));
}

TEST_F(QuicknoteSessionTest, testATextWithAQuoteIsStoredDoubledAndShownAgainSingle)
{
    // The second entry is there to be picked later, which forces "One" to be loaded again from the
    // store.
    store(0, QStringLiteral("One"), QStringLiteral("F1,R,M,\"\","), QStringLiteral("x"));
    store(1, QStringLiteral("Two"), QStringLiteral("F1,R,M,\"\","), QStringLiteral("y"));
    session.start(QStringLiteral("One"));
    MessageControls c = session.controls();
    c.text = QStringLiteral("a \"b\"");
    // Same order as in the window: first the new values, then the report that the operator edited
    // them, which opens Save.
    session.setControls(c);
    session.controlsEdited();
    EXPECT_TRUE(session.saveEnabled());
    // The three quotes near the end are the doubled quote after b and the one that closes the
    // text.
    EXPECT_EQ(session.sendString(kRedGreen), QStringLiteral("F1,R,M,\"a \"\"b\"\"\","));
    ASSERT_EQ(session.save(QStringLiteral("One"), kRedGreen), ListOutcome::Done);
    // The text goes into its own value with its quotes doubled, and the command keeps an empty
    // pair in its place.
    EXPECT_EQ(entry(0)->text, QStringLiteral("a \"\"b\"\""));
    EXPECT_EQ(entry(0)->cmd, QStringLiteral("F1,R,M,\"\","));
    // Leaving for "Two" and coming back shows that the doubling is undone on loading, rather than
    // that the old controls were still there.
    session.nameChanged(QStringLiteral("Two"));
    session.nameChanged(QStringLiteral("One"));
    EXPECT_EQ(session.controls().text, QStringLiteral("a \"b\""));
}

TEST_F(QuicknoteSessionTest, testTypingANewNameOverALoadedMessageAndSavingRenamesIt)
{
    store(0, QStringLiteral("One"), QStringLiteral("F1,R,M,\"\","), QStringLiteral("x"));
    store(1, QStringLiteral("Two"), QStringLiteral("F1,R,M,\"\","), QStringLiteral("y"));
    // Loading "Two" makes index 1 current, and typing does not change that. Save therefore writes
    // "Three" over entry 1, and the list still has two names.
    session.start(QStringLiteral("Two"));
    typeName(QStringLiteral("Three"));
    EXPECT_TRUE(session.modified());
    EXPECT_TRUE(session.saveEnabled());
    EXPECT_TRUE(session.newEnabled());
    // Typing loads nothing: the controls keep the message of "Two".
    EXPECT_EQ(session.controls().text, QStringLiteral("y"));
    // After the save the typed name is the stored one, so the session counts as unmodified again
    // and Save closes.
    ASSERT_EQ(session.save(QStringLiteral("Three"), kRedGreen), ListOutcome::Done);
    EXPECT_EQ(session.names(), (QStringList{QStringLiteral("One"), QStringLiteral("Three")}));
    EXPECT_EQ(session.currentIndex(), 1);
    EXPECT_EQ(session.boxText(), QStringLiteral("Three"));
    EXPECT_FALSE(session.modified());
    EXPECT_FALSE(session.saveEnabled());
}

TEST_F(QuicknoteSessionTest, testNewOnAListedNameOverwritesThatEntryInsteadOfAddingOne)
{
    store(0, QStringLiteral("One"), QStringLiteral("F1,R,M,\"\","), QStringLiteral("x"));
    store(1, QStringLiteral("Two"), QStringLiteral("F1,R,M,\"\","), QStringLiteral("y"));
    // The controls come from entry 1 while the typed name belongs to entry 0. New goes by the
    // name, so entry 0 takes the changed text and entry 1 keeps "y".
    session.start(QStringLiteral("Two"));
    MessageControls c = session.controls();
    c.text = QStringLiteral("changed");
    session.setControls(c);
    typeName(QStringLiteral("One"));
    ASSERT_EQ(session.addNew(QStringLiteral("One"), kRedGreen), ListOutcome::Done);
    EXPECT_EQ(session.names().size(), 2);
    EXPECT_EQ(entry(0)->text, QStringLiteral("changed"));
    EXPECT_EQ(entry(1)->text, QStringLiteral("y"));
    EXPECT_FALSE(session.newEnabled());
}

TEST_F(QuicknoteSessionTest, testNewAppendsANameAndMakesItCurrent)
{
    store(0, QStringLiteral("One"), QStringLiteral("F1,R,M,\"\","), QStringLiteral("x"));
    session.start(QStringLiteral("One"));
    typeName(QStringLiteral("Zed"));
    // "Zed" is not listed, so it goes to the next free index, 1, and "One" is left alone. With two
    // operator-made messages Delete opens, where a single one had kept it closed.
    ASSERT_EQ(session.addNew(QStringLiteral("Zed"), kRedGreen), ListOutcome::Done);
    EXPECT_EQ(session.names(), (QStringList{QStringLiteral("One"), QStringLiteral("Zed")}));
    EXPECT_EQ(session.currentIndex(), 1);
    EXPECT_EQ(session.boxText(), QStringLiteral("Zed"));
    EXPECT_EQ(entry(0)->text, QStringLiteral("x"));
    EXPECT_TRUE(session.deleteEnabled());
    EXPECT_FALSE(session.newEnabled());
    EXPECT_FALSE(session.saveEnabled());
}

TEST_F(QuicknoteSessionTest, testAfterAFailedLookupSaveAppendsAndDeleteStaysClosed)
{
    storeDefaults();
    // A remembered name may have left the list since. No entry is current then, and a save or
    // delete must not fall back to index 0, which would hit the first built-in message.
    session.start(QStringLiteral("Gone since last time"));
    EXPECT_FALSE(session.currentIndex().has_value());
    EXPECT_TRUE(session.boxText().isEmpty());
    EXPECT_FALSE(session.deleteEnabled());
    EXPECT_EQ(session.remove(), ListOutcome::NoName);
    // The refused delete leaves the 12 default entries, at indices 0 to 11, so the next message
    // saved gets index 12.
    EXPECT_EQ(session.names().size(), 12);
    typeName(QStringLiteral("Fresh"));
    ASSERT_EQ(session.save(QStringLiteral("Fresh"), kRedGreen), ListOutcome::Done);
    // Entry 0 is still the first built-in clock; the message came at the end.
    EXPECT_EQ(entry(0)->name, QStringLiteral("<Hodiny bold - cervené>"));
    EXPECT_EQ(entry(12)->name, QStringLiteral("Fresh"));
    EXPECT_EQ(session.currentIndex(), 12);
}

TEST_F(QuicknoteSessionTest, testAFullListRefusesANewNameAndWritesNothing)
{
    // Fills each index below the limit. The number is padded to two digits, so index 7 is named
    // "M07".
    for (int i = 0; i < kMaxStoredMessages; ++i)
        store(i, QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("F1,R,M,\"\","),
              QStringLiteral("t"));
    session.start(QStringLiteral("M07"));
    typeName(QStringLiteral("Extra"));
    EXPECT_EQ(session.addNew(QStringLiteral("Extra"), kRedGreen), ListOutcome::ListFull);
    EXPECT_EQ(session.names().size(), kMaxStoredMessages);
    // The key of the entry after the last allowed one. Its absence shows that the refusal came
    // before any write.
    EXPECT_FALSE(root().subkeyExists(QString::fromUtf16(kMessagesListKey) + QStringLiteral("\\LxQuicknote50")));
    EXPECT_EQ(entry(7)->name, QStringLiteral("M07"));
    // A listed name may still be saved.
    typeName(QStringLiteral("M09"));
    // Overwriting needs no free index, so the full list does not stand in the way.
    EXPECT_EQ(session.addNew(QStringLiteral("M09"), kRedGreen), ListOutcome::Done);
}

TEST_F(QuicknoteSessionTest, testDeleteRenumbersAndLoadsTheFirstNameShown)
{
    // "Beta" is first in the store but "alpha" is first in the box. Removing index 0 moves "alpha"
    // from 1 to 0 and "Gamma" from 2 to 1, which closes the gap.
    store(0, QStringLiteral("Beta"), QStringLiteral("F1,R,M,\"\","), QStringLiteral("b"));
    store(1, QStringLiteral("alpha"), QStringLiteral("F2,R,M,\"\","), QStringLiteral("a"));
    store(2, QStringLiteral("Gamma"), QStringLiteral("F3,R,M,\"\","), QStringLiteral("g"));
    session.start(QStringLiteral("Beta"));
    ASSERT_TRUE(session.deleteEnabled());
    ASSERT_EQ(session.remove(), ListOutcome::Done);
    EXPECT_EQ(session.names(), (QStringList{QStringLiteral("alpha"), QStringLiteral("Gamma")}));
    // The session goes on with the first name in box order and loads its controls, here font 2 and
    // text "a".
    EXPECT_EQ(session.currentName(), QStringLiteral("alpha"));
    EXPECT_EQ(session.currentIndex(), 0);
    EXPECT_EQ(session.controls().text, QStringLiteral("a"));
    EXPECT_EQ(session.controls().fontIndex, 2);
    EXPECT_EQ(entry(1)->name, QStringLiteral("Gamma"));
}

TEST_F(QuicknoteSessionTest, testAnEmptyListLoadsNothingAndOffersNoCommand)
{
    // "Unknown" is also what reading the settings gives when no name was stored, so this is the
    // state of a first start with no messages.
    session.start(QStringLiteral("Unknown"));
    EXPECT_TRUE(session.names().isEmpty());
    EXPECT_EQ(session.controls(), MessageControls{});
    // Typing alone does not open a command: an empty name cannot be saved, and save called
    // regardless answers NoName.
    session.nameKeyTyped();
    session.nameChanged(QString());
    EXPECT_FALSE(session.saveEnabled());
    EXPECT_FALSE(session.newEnabled());
    EXPECT_FALSE(session.deleteEnabled());
    EXPECT_EQ(session.save(QString(), kRedGreen), ListOutcome::NoName);
}

TEST_F(QuicknoteSessionTest, testTheBoxListsNamesAlphabeticallyWithoutRegardToCase)
{
    // "<" comes before the letters in character order, so built-in messages stand at the top of
    // the box.
    EXPECT_EQ(sortedNames({QStringLiteral("b"), QStringLiteral("C"), QStringLiteral("<x"), QStringLiteral("A")}),
              (QStringList{QStringLiteral("<x"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("C")}));
}

} // namespace
} // namespace directmessages::quicknote

/*
 * Compares the built-in messages with a second, separately written table, then checks the strings
 * they produce: some against exact commands, and every one against the panel's syntax check. Rows
 * are matched by position, so a change to the defaults needs the same change at the same place in
 * the expected table.
 */
#include "direct_messages/core/defaultmessages.h"

#include "direct_messages/core/storedmessagelist.h"
#include "wirelink/wirelink.h"

#include <gtest/gtest.h>

namespace directmessages {
namespace {

QString q(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Spelt with escapes, apart from the source's own spelling: á U+00E1,
// é U+00E9, ý U+00FD, ž U+017E. The names have no č.
TEST(DefaultMessagesTest, testTheDefaultsAreTheTwelveOfTheInstalledList)
{
    const struct {
        const char16_t* name;
        const char16_t* cmd;
        const char16_t* text;
    } expected[] = {
        {u"<Hodiny bold - cerven\u00E9>", u"F1,R,T50", u""},
        {u"<Hodiny bold - zelen\u00E9>", u"F1,G,T50", u""},
        {u"<Hodiny bold - \u017Elt\u00E9>", u"F1,Y,T50", u""},
        {u"<Hodiny  - cerven\u00E9>", u"F0,R,T50", u""},
        {u"<Hodiny - zelen\u00E9>", u"F0,G,T50", u""},
        {u"<Hodiny - \u017Elt\u00E9>", u"F0,Y,T50", u""},
        {u"<D\u00E1tum stojaci - cerven\u00FD>", u"F0,R,CoS(,Date,),", u""},
        {u"<D\u00E1tum stojaci - zelen\u00FD>", u"F0,G,CoS(,Date,),", u""},
        {u"<D\u00E1tum stojaci - \u017Elt\u00FD>", u"F0,Y,CoS(,Date,),", u""},
        {u"<D\u00E1tum be\u017Eiaci>", u"F0,R,M,\"\",Date,ShO,", u"Dnes je "},
        {u"<D\u00E1tum a hodiny>", u"F0,R,M,\"\",Date,ShO,T50,ShO,", u"Dnes je "},
        {u"Spr\u00E1va 1", u"F1,R,M,\"\",ShO,", u"Be\u017Eiaci text"},
    };
    // The size is asserted, not just expected, because the loop below uses the list's positions to
    // index the expected table.
    const QList<StoredMessage>& defaults = defaultStoredMessages();
    ASSERT_EQ(defaults.size(), 12);
    for (int i = 0; i < defaults.size(); ++i) {
        // Equality covers name, command, text and index together.
        EXPECT_EQ(defaults[i], (StoredMessage{q(expected[i].name), q(expected[i].cmd), q(expected[i].text), i}))
            << i;
        // The names at 0 to 10 begin with "<"; index 11 is the example the operator may edit.
        EXPECT_EQ(defaults[i].isBuiltIn(), i < 11) << i;
        EXPECT_LT(defaults[i].index, kMaxStoredMessages);
    }
}

TEST(DefaultMessagesTest, testTheDefaultsAreSentAsTheirCommandsWithTheirTexts)
{
    const QList<StoredMessage>& defaults = defaultStoredMessages();
    // Indexes 0 and 6 have no "" pair and are sent unchanged, while 9 to 11 get their text between
    // the quotes. The blank that ends "Dnes je " has to survive, as it parts the words from the
    // date.
    EXPECT_EQ(defaults[0].sendString(), q(u"F1,R,T50"));
    EXPECT_EQ(defaults[6].sendString(), q(u"F0,R,CoS(,Date,),"));
    EXPECT_EQ(defaults[9].sendString(), q(u"F0,R,M,\"Dnes je \",Date,ShO,"));
    EXPECT_EQ(defaults[10].sendString(), q(u"F0,R,M,\"Dnes je \",Date,ShO,T50,ShO,"));
    EXPECT_EQ(defaults[11].sendString(), q(u"F1,R,M,\"Be\u017Eiaci text\",ShO,"));
}

// What Quicknote sends for a default message, and what a damaged entry
// reads as, must be accepted by the panel's command language.
TEST(DefaultMessagesTest, testEverySentStringPassesTheCommandLanguageCheck)
{
    QList<QString> sent;
    for (const StoredMessage& m : defaultStoredMessages())
        sent.append(m.sendString());
    // An entry without values combines its defaults to F1,R,M,"Unknown", which must pass as well.
    sent.append(sendStringOf(q(kMissingCmd), q(kMissingText)));
    for (const QString& text : sent) {
        std::int32_t errorCode = 0;
        QString errorText;
        // A result of 0 means accepted; the string is printed on failure because the loop runs
        // over many.
        EXPECT_EQ(wirelink::CheckStringSyntax(text, 1, lumiscroll::kDefaultSingleRowCode, errorCode, errorText, {}), 0)
            << text.toStdString();
    }
}

} // namespace
} // namespace directmessages

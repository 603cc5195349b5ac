/*
 * These tests pin how a stored command and its text become the string that is sent. Text is kept
 * with its double quotes doubled, and sending splices it unchanged into the first pair of adjacent
 * quotes in the command. The tables go through commands with no pair, one pair and several pairs,
 * and then a real syntax check is run on a spliced result.
 */
#include "direct_messages/core/storedmessage.h"

#include "wirelink/wirelink.h"

#include <gtest/gtest.h>

namespace directmessages {
namespace {

QString q(const char16_t* text)
{
    return QString::fromUtf16(text);
}

TEST(StoredMessageTest, testSendStringPutsTheTextAfterTheFirstQuoteOfTheFirstPair)
{
    // A command without two adjacent quotes comes back unchanged and the text is dropped, as with
    // M,"x", whose quotes already enclose something. With two pairs only the first is filled. In a
    // run of three quotes the text goes after the first one, giving M,"x"",.
    const struct {
        const char16_t* cmd;
        const char16_t* text;
        const char16_t* sent;
    } cases[] = {
        {u"F1,R,T50", u"", u"F1,R,T50"},
        {u"F1,R,T50", u"not used", u"F1,R,T50"},
        {u"F0,R,M,\"\",Date,ShO,", u"Dnes je ", u"F0,R,M,\"Dnes je \",Date,ShO,"},
        {u"F0,R,M,\"\",Date,ShO,T50,ShO,", u"Dnes je ", u"F0,R,M,\"Dnes je \",Date,ShO,T50,ShO,"},
        {u"M,\"\",ShO,\"\",", u"A", u"M,\"A\",ShO,\"\","},
        {u"F1,R,CoS(,\"\",),", u"Ahoj ", u"F1,R,CoS(,\"Ahoj \",),"},
        {u"F1,R,M,\"\",", u" ", u"F1,R,M,\" \","},
        {u"F1,R,M,\"\",", u"", u"F1,R,M,\"\","},
        {u"M,\"\"\",", u"x", u"M,\"x\"\","},
        {u"M,\"x\",", u"y", u"M,\"x\","},
        {u"", u"y", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sendStringOf(q(c.cmd), q(c.text)), q(c.sent)) << q(c.cmd).toStdString();
}

TEST(StoredMessageTest, testQuotesAreDoubledForStorageAndUndoubledForShowing)
{
    EXPECT_EQ(doubleQuotes(q(u"\"Ahoj\" svet")), q(u"\"\"Ahoj\"\" svet"));
    EXPECT_EQ(doubleQuotes(q(u"bez úvodzoviek")), q(u"bez úvodzoviek"));
    EXPECT_EQ(undoubleQuotes(q(u"\"\"Ahoj\"\" svet")), q(u"\"Ahoj\" svet"));
    // Undoubling has to work pair by pair: two quotes are stored as four and must come back as
    // two, which collapsing the whole run into one would break.
    for (const char16_t* text : {u"", u"\"", u"\"\"", u"a\"b\"\"c\"", u"\"Bežiaci\" text"})
        EXPECT_EQ(undoubleQuotes(doubleQuotes(q(text))), q(text)) << q(text).toStdString();
}

// A text with quotes around a word is sent inside its own quotes in the
// doubled form, which the panel's compiler reads as plain quote characters.
TEST(StoredMessageTest, testAQuotedWordIsSentDoubledAndCompiles)
{
    const StoredMessage message{q(u"Citát"), q(u"F1,R,M,\"\",ShO,"), doubleQuotes(q(u"Povedal \"Ahoj\"")), 12};
    EXPECT_EQ(message.text, q(u"Povedal \"\"Ahoj\"\""));
    // The three quotes before ShO are the doubled quote after Ahoj followed by the command's own
    // closing quote.
    EXPECT_EQ(message.sendString(), q(u"F1,R,M,\"Povedal \"\"Ahoj\"\"\",ShO,"));

    std::int32_t errorCode = 0;
    QString errorText;
    EXPECT_EQ(wirelink::CheckStringSyntax(message.sendString(), 1, lumiscroll::kDefaultSingleRowCode, errorCode,
                                          errorText, {}),
              0);
}

// The sign alone is enough and must be the very first character, so a leading space makes the name
// an ordinary one.
TEST(StoredMessageTest, testOnlyANameBeginningWithALessThanSignIsBuiltIn)
{
    const struct {
        const char16_t* name;
        bool builtIn;
    } cases[] = {{u"<Hodiny - zelené>", true}, {u"<", true}, {u"Správa 1", false}, {u" <x>", false}, {u"", false},
                 {u">", false}};
    for (const auto& c : cases)
        EXPECT_EQ((StoredMessage{q(c.name), {}, {}, 0}.isBuiltIn()), c.builtIn) << q(c.name).toStdString();
}

} // namespace
} // namespace directmessages

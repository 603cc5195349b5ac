/*
 * Checks both directions between compiled bodies and readable command text. Raw bytes go through
 * tokenizeBody, whose tokens are compared directly or turned into text by commandText; that text
 * is then compiled again to show that nothing was lost.
 */
#include "tools/panel_emulator/bodytokens.h"

#include "panel_link/stream/commandcompiler.h"

#include <gtest/gtest.h>

namespace panel_emulator {
namespace {

using K = BodyToken::Kind;

// D0 takes the EE after it as its argument, so EE is not read as a command; 41 is then a glyph and
// C7 a command without argument. A lone C4 leaves its argument missing.
TEST(BodyTokensTest, testPositionsTellArgumentsFromCommandsAndGlyphs)
{
    // C 238, "A", J: the argument may take the value of a frame byte.
    const TokenizedBody body = tokenizeBody(QByteArray("\xD0\xEE\x41\xC7", 4));
    const std::vector<BodyToken> expected = {{K::Command, 0xD0}, {K::Argument, 0xEE}, {K::Glyph, 0x41}, {K::Command, 0xC7}};
    EXPECT_EQ(body.tokens, expected);
    EXPECT_FALSE(body.argumentMissing);
    EXPECT_TRUE(tokenizeBody(QByteArray("\xC4", 1)).argumentMissing);
}

TEST(BodyTokensTest, testCompiledTextsComeBackAsCommandText)
{
    // The text is a normal form and may differ from the source: spaces become commas, adjacent
    // strings merge, and numbers come back as the byte they compiled to, so F268 returns as F12
    // (268 - 256).
    const struct {
        const char16_t* source;
        const char16_t* text;
    } cases[] = {
        {u"CoS(,)", u"CoS(,)"},
        {u"C5 G J", u"C5,G,J"},
        {u"CoS( \"Hi\" )", u"CoS(,\"Hi\",)"},
        {u"\"A\"\"B\"", u"\"A\"\"B\""},
        {u"\"A\",\"B\"", u"\"AB\""},
        {u"F268,P261", u"F12,P5"},
        {u"Sync,SynO,SynI,Date,Pic2", u"Sync,SynO,SynI,Date,Pic2"},
        {u"\"§~\u0164\"", u"\"§~\u0164\""},
        {u"", u""},
    };
    for (const auto& c : cases) {
        const wirelink::CompiledString compiled = wirelink::compileCommandString(QString::fromUtf16(c.source));
        ASSERT_TRUE(compiled.ok()) << QString::fromUtf16(c.source).toStdString();
        const QString text = commandText(tokenizeBody(compiled.bytes).tokens);
        EXPECT_EQ(text, QString::fromUtf16(c.text));
        // The text compiles back to the very same bytes.
        EXPECT_EQ(wirelink::compileCommandString(text).bytes, compiled.bytes) << text.toStdString();
    }
}

TEST(BodyTokensTest, testBytesNoKeywordProducesAreShownRaw)
{
    // Slot 0 and the double-quote slot compile from nothing.
    EXPECT_EQ(commandText(tokenizeBody(QByteArray("\xC0\xCA", 2)).tokens), QStringLiteral("<0xC0>,<0xCA>"));
}

} // namespace
} // namespace panel_emulator

/*
 * Pins down the keyword matcher and the token table, which are tied together by slot numbers. A
 * list of texts fixes the kind, slot and length of a match, then a walk over the table feeds each
 * keyword back through the matcher, and a last test goes over the byte values. A command's byte is
 * 192 plus its slot: P sits in slot 4 and compiles to 196.
 */
#include "panel_link/stream/commandtokens.h"

#include <QString>

#include <gtest/gtest.h>

namespace wirelink {
namespace {

using Kind = KeywordMatch::Kind;

struct MatchCase {
    const char16_t* text;
    // Where matching starts in text. A position equal to the text's length, as with "G" at 1, must
    // give Unknown.
    qsizetype position;
    Kind kind;
    // -1 goes with Unknown but also with U+001A, a separator that has no slot, so the slot alone
    // does not tell whether something matched.
    int slot;
    // Characters consumed, 0 for Unknown. "ShOx" gives 3 and leaves the x for the next match.
    qsizetype length;
};

// The matcher grows the prefix and never falls back to a shorter keyword.
constexpr MatchCase kMatchCases[] = {
    {u"SynO", 0, Kind::Keyword, 22, 4},
    {u"SynI,G", 0, Kind::Keyword, 23, 4},
    {u"Sync", 0, Kind::Keyword, 21, 4},
    {u"Syn", 0, Kind::Unknown, -1, 0},
    {u"SynX", 0, Kind::Unknown, -1, 0},
    {u"Sy", 0, Kind::Unknown, -1, 0},
    {u"S,", 0, Kind::Keyword, 8, 1},
    {u"S", 0, Kind::Keyword, 8, 1},
    {u"Pix", 0, Kind::Unknown, -1, 0},
    {u"Pic1", 0, Kind::Keyword, 32, 4},
    {u"Pic3", 0, Kind::Keyword, 34, 4},
    {u"Pic4", 0, Kind::Unknown, -1, 0},
    {u"P5", 0, Kind::Keyword, 4, 1},
    {u"CoS(,)", 0, Kind::Keyword, 53, 4},
    {u"CoS", 0, Kind::Unknown, -1, 0},
    {u"Co,", 0, Kind::Unknown, -1, 0},
    {u"C5", 0, Kind::Keyword, 16, 1},
    {u"ClrS", 0, Kind::Keyword, 63, 4},
    {u"Clr", 0, Kind::Unknown, -1, 0},
    {u"ShO", 0, Kind::Keyword, 57, 3},
    {u"ShOx", 0, Kind::Keyword, 57, 3},
    {u"ShD(", 0, Kind::Keyword, 55, 4},
    {u"Date", 0, Kind::Keyword, 20, 4},
    {u"Da", 0, Kind::Unknown, -1, 0},
    {u"D", 0, Kind::Unknown, -1, 0},
    {u"g", 0, Kind::Unknown, -1, 0},
    {u"\"A\"", 0, Kind::Keyword, 10, 1},
    {u")", 0, Kind::Keyword, 6, 1},
    {u",", 0, Kind::Separator, 64, 1},
    {u" ", 0, Kind::Separator, 65, 1},
    {u"\t", 0, Kind::Separator, 66, 1},
    {u"\\r", 0, Kind::Separator, 67, 2},
    {u"\\n", 0, Kind::Separator, 68, 2},
    {u"\\f", 0, Kind::Separator, 69, 2},
    {u"\\x", 0, Kind::Unknown, -1, 0},
    {u"\\", 0, Kind::Unknown, -1, 0},
    {u"\u0164", 0, Kind::Separator, 70, 1},
    {u"\u001A", 0, Kind::Separator, -1, 1},
    {u"\r", 0, Kind::Unknown, -1, 0},
    {u"G,SynO", 2, Kind::Keyword, 22, 4},
    {u"G", 1, Kind::Unknown, -1, 0},
};

TEST(CommandTokensTest, testMatcherFindsTheKeywordFoundFirst)
{
    for (const MatchCase& c : kMatchCases) {
        const QString text = QString::fromUtf16(c.text);
        const KeywordMatch m = matchKeyword(text, c.position);
        EXPECT_EQ(m.kind, c.kind) << text.toStdString();
        EXPECT_EQ(m.slot, c.slot) << text.toStdString();
        EXPECT_EQ(m.length, c.length) << text.toStdString();
    }
}

TEST(CommandTokensTest, testEveryKeywordMatchesItselfAndCompilesToItsSlot)
{
    int keywords = 0;
    for (int slot = 0; slot < kTokenSlots; ++slot) {
        const CommandToken& token = commandTokenTable()[static_cast<std::size_t>(slot)];
        // An empty keyword has nothing to match, so its slot is tested for its role and left out
        // of the count.
        if (token.keyword.empty()) {
            EXPECT_EQ(token.role, TokenRole::Empty) << slot;
            continue;
        }
        ++keywords;
        const QString text = QString::fromUtf16(token.keyword.data(), static_cast<qsizetype>(token.keyword.size()));
        const KeywordMatch m = matchKeyword(text, 0);
        // This also catches a keyword entered twice, since one text can yield only one slot.
        EXPECT_EQ(m.slot, slot) << text.toStdString();
        EXPECT_EQ(m.length, text.size());
        // Slot 63 already gives byte 255, so the separators from slot 64 on have no command byte.
        // The opening quote is left out because a text compiles to its glyph codes alone.
        if (slot < kFirstSeparatorSlot && token.role != TokenRole::TextOpener) {
            EXPECT_EQ(keywordOfCommand(commandByte(slot)), token.keyword);
        }
    }
    // 39 keywords (the double quote among them) and 7 separators; every
    // other slot is empty.
    EXPECT_EQ(keywords, 46);
}

TEST(CommandTokensTest, testExactlySixCommandsTakeAnArgument)
{
    // The counter is an int because an 8-bit one would wrap at 255 and never end the loop.
    for (int byte = 0; byte < 256; ++byte) {
        const bool expected = byte == 196 || byte == 197 || byte == 204 || byte == 208 || byte == 210 || byte == 211;
        EXPECT_EQ(takesArgument(static_cast<std::uint8_t>(byte)), expected) << byte;
    }
    // The frame bytes are empty slots: no keyword compiles to them.
    EXPECT_TRUE(keywordOfCommand(0xED).empty());
    // 0xED is 237, slot 45, and 0xEE is 238, slot 46.
    EXPECT_TRUE(keywordOfCommand(0xEE).empty());
}

} // namespace
} // namespace wirelink

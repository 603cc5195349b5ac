#pragma once
// The keyword table of the panel command language and its matcher. A keyword
// in slot s compiles to the command byte 192 + s; slots 64 to 70 are
// separators that compile to nothing; empty slots never match.

#include <QStringView>

#include <cstdint>
#include <span>
#include <string_view>

namespace wirelink {

inline constexpr int kTokenSlots = 72;
inline constexpr int kCommandBase = 192;
inline constexpr int kFirstSeparatorSlot = 64;
inline constexpr int kLastSeparatorSlot = 70;
// The slot of "F", whose number selects a font.
inline constexpr int kFontSlot = 5;
// The largest prefix the matcher grows to; no keyword is longer.
inline constexpr int kLongestKeyword = 5;

// What a keyword does in the compiler (its byte aside).
enum class TokenRole : std::uint8_t {
    Empty,        // no keyword in the slot
    Plain,        // its byte alone
    Number,       // its byte, then a number byte
    FontNumber,   // "F": its byte, then a font number (at most 12)
    Picture,      // "Pic1" to "Pic3": the shot must hold that picture
    BlockOpener,  // "CoU(" to "ShD("
    BlockCloser,  // ")"
    RepeatOpener, // "C": a number follows and a repeat opens
    RepeatCloser, // "J"
    TextOpener,   // the double quote
    Separator,    // ",", blank, TAB, \r, \n, \f, U+0164
};

// Which failure a keyword gives inside a block, if any.
enum class InsideBlock : std::uint8_t { Allowed, Forbidden278, Forbidden279 };

struct CommandToken {
    std::u16string_view keyword; // empty for an empty slot
    TokenRole role = TokenRole::Empty;
    InsideBlock insideBlock = InsideBlock::Allowed;
    int picture = 0; // 1 to 3 for "Pic1" to "Pic3"
};

std::span<const CommandToken, kTokenSlots> commandTokenTable();

constexpr std::uint8_t commandByte(int slot)
{
    return static_cast<std::uint8_t>(kCommandBase + slot);
}

// True for the command bytes that the compiler follows by an argument byte
// ("P", "F", "T", "C", "I", "B").
bool takesArgument(std::uint8_t commandByte);

// The keyword of a command byte 192 to 255; empty for an empty slot or a
// byte below 192.
std::u16string_view keywordOfCommand(std::uint8_t commandByte);

struct KeywordMatch {
    enum class Kind : std::uint8_t { Keyword, Separator, Unknown };
    Kind kind = Kind::Unknown;
    int slot = -1;          // the matched slot (Keyword and keyword separators)
    qsizetype length = 0;   // characters the match covers (0 for Unknown)
};

// Matches the keyword at position p of text. The prefix grows while a slot
// agrees with it and the scan never returns to a lower slot, so the keyword
// found first wins: "SynO" is slot 22, "S," is "S" then a separator, and
// "Syn" or "Pix" match nothing.
KeywordMatch matchKeyword(QStringView text, qsizetype p);

} // namespace wirelink

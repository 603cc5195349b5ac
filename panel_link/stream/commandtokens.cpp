/*
 * Builds the keyword table at compile time and reads it in both directions: matchKeyword goes from
 * text to a slot, while takesArgument and keywordOfCommand go from a command byte back to its slot
 * by subtracting kCommandBase. They share one constant array, so no state changes at run time and
 * no call order matters. The matcher depends on the order of the slots as well as on their
 * contents.
 */
#include "panel_link/stream/commandtokens.h"

#include <algorithm>
#include <array>

namespace wirelink {
namespace {

using R = TokenRole;
using B = InsideBlock;

constexpr std::array<CommandToken, kTokenSlots> buildTable()
{
    // Slots not set below keep an empty keyword and the Empty role. The matcher only moves
    // upwards, so a short keyword must stand below the longer ones that begin with it: "S" is 8,
    // "Sync" is 21.
    std::array<CommandToken, kTokenSlots> t{};
    auto set = [&t](int slot, std::u16string_view keyword, R role, B inside = B::Allowed, int picture = 0) {
        t[static_cast<std::size_t>(slot)] = CommandToken{keyword, role, inside, picture};
    };
    set(1, u"G", R::Plain);
    set(2, u"R", R::Plain);
    set(3, u"Y", R::Plain);
    set(4, u"P", R::Number, B::Forbidden279);
    set(5, u"F", R::FontNumber);
    set(6, u")", R::BlockCloser);
    set(7, u"J", R::RepeatCloser, B::Forbidden279);
    set(8, u"S", R::Plain, B::Forbidden279);
    set(10, u"\"", R::TextOpener);
    set(11, u"N", R::Plain);
    set(12, u"T", R::Number, B::Forbidden279);
    set(13, u"H", R::Plain, B::Forbidden279);
    set(14, u"L", R::Plain, B::Forbidden279);
    set(15, u"M", R::Plain, B::Forbidden279);
    set(16, u"C", R::RepeatOpener, B::Forbidden279);
    set(18, u"I", R::Number);
    set(19, u"B", R::Number);
    set(20, u"Date", R::Plain);
    set(21, u"Sync", R::Plain);
    set(22, u"SynO", R::Plain);
    set(23, u"SynI", R::Plain);
    set(32, u"Pic1", R::Picture, B::Allowed, 1);
    set(33, u"Pic2", R::Picture, B::Allowed, 2);
    set(34, u"Pic3", R::Picture, B::Allowed, 3);
    set(48, u"CoU(", R::BlockOpener);
    set(49, u"CoD(", R::BlockOpener);
    set(50, u"CoR(", R::BlockOpener);
    set(51, u"CoL(", R::BlockOpener);
    set(52, u"CoC(", R::BlockOpener);
    set(53, u"CoS(", R::BlockOpener);
    set(54, u"ShU(", R::BlockOpener);
    set(55, u"ShD(", R::BlockOpener);
    set(57, u"ShO", R::Plain, B::Forbidden278);
    set(58, u"ClrU", R::Plain, B::Forbidden278);
    set(59, u"ClrD", R::Plain, B::Forbidden278);
    set(60, u"ClrR", R::Plain, B::Forbidden278);
    set(61, u"ClrL", R::Plain, B::Forbidden278);
    set(62, u"ClrC", R::Plain, B::Forbidden278);
    set(63, u"ClrS", R::Plain, B::Forbidden278);
    set(64, u",", R::Separator);
    set(65, u" ", R::Separator);
    set(66, u"\t", R::Separator);
    set(67, u"\\r", R::Separator);
    set(68, u"\\n", R::Separator);
    set(69, u"\\f", R::Separator);
    set(70, u"\u0164", R::Separator);
    return t;
}

constexpr std::array<CommandToken, kTokenSlots> kTable = buildTable();

// The character that compiles to nothing where no keyword matches.
constexpr char16_t kSubstitute = u'\u001A';

// Compares the next L characters of the text (fewer where it ends) with the
// first L characters of the keyword (all of it when shorter).
bool prefixAgrees(QStringView text, qsizetype p, qsizetype length, std::u16string_view keyword)
{
    const QStringView textPart = text.mid(p, std::min(length, text.size() - p));
    const std::u16string_view keyPart = keyword.substr(0, std::min<std::size_t>(keyword.size(), static_cast<std::size_t>(length)));
    // A difference in size alone rejects: "S," against "S" at length 2 fails, and so does a text
    // that ends inside the keyword.
    if (static_cast<std::size_t>(textPart.size()) != keyPart.size())
        return false;
    return std::equal(keyPart.begin(), keyPart.end(), textPart.utf16());
}

} // namespace

std::span<const CommandToken, kTokenSlots> commandTokenTable()
{
    return kTable;
}

bool takesArgument(std::uint8_t byte)
{
    // The highest byte reaches slot 63 (255 - 192), so the index stays inside the table and never
    // lands on a separator.
    if (byte < kCommandBase)
        return false;
    const TokenRole role = kTable[byte - kCommandBase].role;
    return role == TokenRole::Number || role == TokenRole::FontNumber || role == TokenRole::RepeatOpener;
}

std::u16string_view keywordOfCommand(std::uint8_t byte)
{
    if (byte < kCommandBase)
        return {};
    const CommandToken& token = kTable[byte - kCommandBase];
    // The double quote opens a text; it is never a command byte of its own.
    return token.role == TokenRole::TextOpener ? std::u16string_view{} : token.keyword;
}

KeywordMatch matchKeyword(QStringView text, qsizetype p)
{
    int candidate = -1;
    int slot = 0;
    qsizetype length = 1;
    while (length <= kLongestKeyword && slot <= kLastSeparatorSlot) {
        const std::u16string_view keyword = kTable[static_cast<std::size_t>(slot)].keyword;
        // Empty keywords must be skipped: at the end of the text both parts would be empty and
        // would agree.
        if (!keyword.empty() && prefixAgrees(text, p, length, keyword)) {
            // The slot stays while the prefix grows, so the next turn tests the same keyword with
            // one character more. For "SynO", slot 8 takes "S", slot 21 takes "Sy" and "Syn", and
            // slot 22 takes all four.
            candidate = slot;
            ++length;
        } else {
            ++slot;
        }
    }
    if (candidate >= 0) {
        const std::u16string_view keyword = kTable[static_cast<std::size_t>(candidate)].keyword;
        // The candidate may have agreed on a prefix only, so its whole keyword is compared. "Pix"
        // leaves "Pic1" as candidate and fails here; the "P" accepted earlier is not tried again.
        if (prefixAgrees(text, p, static_cast<qsizetype>(keyword.size()), keyword)) {
            const auto kind = candidate >= kFirstSeparatorSlot ? KeywordMatch::Kind::Separator : KeywordMatch::Kind::Keyword;
            return {kind, candidate, static_cast<qsizetype>(keyword.size())};
        }
    }
    // This separator has no table slot, so its slot of -1 must not be turned into a command byte.
    if (p < text.size() && text[p].unicode() == kSubstitute)
        return {KeywordMatch::Kind::Separator, -1, 1};
    return {};
}

} // namespace wirelink

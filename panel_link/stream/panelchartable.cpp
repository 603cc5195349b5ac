/*
 * Builds the glyph table at compile time and looks it up both ways, by character and by code. Both
 * lookups read the same constant array, and isReachableGlyph sends a code through both to see
 * whether it comes back unchanged.
 */
#include "panel_link/stream/panelchartable.h"

#include <array>

namespace wirelink {
namespace {

constexpr char16_t kSection = u'\u00A7';

constexpr std::array<char16_t, kGlyphCount> buildTable()
{
    std::array<char16_t, kGlyphCount> table{};
    constexpr std::u16string_view low = u"áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤß";
    constexpr std::u16string_view high = u"ÚÝŽěůřĚŮŘüÜöÖűŰőŐ€";
    // The counts fix the layout: low fills codes 0 to 31 and high fills 128 to 145, where the
    // filler starts.
    static_assert(low.size() == 32 && high.size() == 18);
    for (std::size_t i = 0; i < low.size(); ++i)
        table[i] = low[i];
    for (char16_t c = 32; c <= 125; ++c)
        table[c] = c;
    table[126] = kSection;
    table[127] = u'~';
    for (std::size_t i = 0; i < high.size(); ++i)
        table[128 + i] = high[i];
    for (std::size_t i = 146; i < table.size(); ++i)
        table[i] = kSection;
    return table;
}

constexpr std::array<char16_t, kGlyphCount> kTable = buildTable();

} // namespace

QStringView panelCharTable()
{
    return QStringView(kTable.data(), static_cast<qsizetype>(kTable.size()));
}

int glyphCode(QChar c)
{
    const char16_t u = c.unicode();
    // The ASCII range stands at its own codes; only the rest needs a search.
    if (u >= 32 && u <= 125)
        return u;
    // Searching upwards gives a repeated character its lowest code. "~" is found here too, at 127
    // instead of its ASCII code 126.
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (kTable[i] == u)
            return static_cast<int>(i);
    }
    return -1;
}

QChar glyphCharacter(int code)
{
    if (code < 0 || code >= kGlyphCount)
        return QChar();
    return QChar(kTable[static_cast<std::size_t>(code)]);
}

bool isReachableGlyph(int code)
{
    return code >= 0 && code < kGlyphCount && glyphCode(glyphCharacter(code)) == code;
}

} // namespace wirelink

/*
 * Checks the panel's glyph table in both directions, character to code and code to character,
 * first at fixed landmarks and then over the whole code range. Codes 0 to 145 must survive the
 * round trip. The codes from 146 up to kGlyphCount are fillers that show the section sign, which
 * itself reads back as 126, so no filler code ever comes back from a lookup.
 */
#include "panel_link/stream/panelchartable.h"

#include <gtest/gtest.h>

namespace wirelink {
namespace {

struct GlyphCase {
    char16_t character;
    int code;
};

// The table's landmarks: each block's ends, the section sign's first
// occurrence and the tilde beside it, and characters it lacks.
constexpr GlyphCase kGlyphCases[] = {
    {u'á', 0},      {u'ä', 1},      {u'ž', 16},  {u'Á', 17},  {u'ß', 31},  {u' ', 32},      {u'"', 34},
    {u'0', 48},     {u'A', 65},     {u'z', 122}, {u'}', 125}, {u'§', 126}, {u'~', 127},     {u'Ú', 128},
    {u'ě', 131},    {u'ü', 137},    {u'Ő', 144}, {u'€', 145}, {u'ą', -1},  {u'\t', -1},     {u'\u001A', -1},
    {u'\u007F', -1}, {u'Ś', -1},    {u'\r', -1}, {u'ô', 10},  {u'Ô', 27},  {u'\u0164', 30},
};

TEST(PanelCharTableTest, testGlyphCodeIsTheFirstOccurrence)
{
    for (const GlyphCase& c : kGlyphCases)
        EXPECT_EQ(glyphCode(QChar(c.character)), c.code) << "U+" << std::hex << int(c.character);
}

TEST(PanelCharTableTest, testEveryReachableCodeRoundTripsAndFillersNever)
{
    ASSERT_EQ(panelCharTable().size(), kGlyphCount);
    for (int code = 0; code < kGlyphCount; ++code) {
        const QChar c = glyphCharacter(code);
        if (code < 146) {
            EXPECT_EQ(glyphCode(c), code) << code;
            EXPECT_TRUE(isReachableGlyph(code)) << code;
        } else {
            EXPECT_EQ(c, QChar(u'§')) << code;
            EXPECT_FALSE(isReachableGlyph(code)) << code;
        }
    }
    // The codes just outside the range, -1 and kGlyphCount, give a null character.
    EXPECT_TRUE(glyphCharacter(-1).isNull());
    EXPECT_TRUE(glyphCharacter(kGlyphCount).isNull());
}

} // namespace
} // namespace wirelink

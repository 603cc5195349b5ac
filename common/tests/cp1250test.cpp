/*
 * Checks the Windows-1250 conversion in both directions, for whole strings and for single
 * characters.
 */
#include "common/cp1250.h"

#include <gtest/gtest.h>

namespace lumiscroll {
namespace {

TEST(Cp1250Test, testEveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // This includes bytes the code page leaves undefined, such as 0x81: they too must decode to
    // something that encodes back.
    EXPECT_EQ(encodeCp1250(decodeCp1250(all)), all);
}

TEST(Cp1250Test, testSlovakLettersMapToTheirBytes)
{
    struct Case { char16_t unicode; unsigned char byte; };
    const Case cases[] = {
        {0x010D, 0xE8}, // c caron
        {0x0161, 0x9A}, // s caron
        {0x017E, 0x9E}, // z caron
        {0x013E, 0xBE}, // l caron
        {0x0148, 0xF2}, // n caron
        {0x00F4, 0xF4}, // o circumflex
        {0x00E4, 0xE4}, // a umlaut
        {0x20AC, 0x80}, // euro
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1250Byte(QChar(c.unicode)), c.byte) << int(c.unicode);
        EXPECT_EQ(cp1250Char(c.byte), QChar(c.unicode)) << int(c.byte);
    }
}

TEST(Cp1250Test, testCharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(encodeCp1250(QString::fromUtf16(u"a\u4E2Db\u00E6")), QByteArray("a?b?"));
    // The single-character call reports a missing character as -1, where the string encoder above
    // writes a question mark.
    EXPECT_EQ(cp1250Byte(QChar(0x4E2D)), -1);
}

} // namespace
} // namespace lumiscroll

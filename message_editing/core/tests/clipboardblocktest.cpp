// The clipboard block: its layout, and the checks of data that may come
// from any program.

#include "message_editing/core/clipboardblock.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace messageediting {
namespace {

// Builds expected blocks in the clipboard's layout, 32-bit little-endian integers, whatever the
// byte order of the machine running the test.
QByteArray ints(std::initializer_list<std::uint32_t> values)
{
    QByteArray out;
    for (std::uint32_t value : values) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        out.append(bytes, 4);
    }
    return out;
}

TEST(ClipboardBlockTest, testTwoLinesTakeTwentySevenIntegers)
{
    const QString first(22, u'a');
    const QByteArray block = encodeClipboardBlock({first, QStringLiteral("()")});
    // One integer for the line count, then a length and the characters of each line: 1 + (1 + 22)
    // + (1 + 2) = 27 integers of 4 bytes.
    EXPECT_EQ(block.size(), 108);
    EXPECT_EQ(block.left(8), ints({2, 22}));
    // The second line's length sits at integer 24, after the count, the first length and 22
    // characters.
    EXPECT_EQ(block.mid(24 * 4, 12), ints({2, '(', ')'}));
}

TEST(ClipboardBlockTest, testLinesComeBackWithEmptyAndWideCharacters)
{
    const QStringList lines{QStringLiteral("(R00C00,003,00,Greeting),"), QString(), QStringLiteral("(%\"Dobrý deň\","),
                            QStringLiteral("()")};
    const QByteArray block = encodeClipboardBlock(lines);
    // The empty line still takes its length integer, found right behind the count and the first
    // line.
    EXPECT_EQ(block.mid(4 + (1 + lines[0].size()) * 4, 4), ints({0}));
    EXPECT_EQ(decodeClipboardBlock(block), lines);
    // A block of no lines decodes to an empty list, which differs from the nullopt of refused
    // data.
    EXPECT_EQ(decodeClipboardBlock(encodeClipboardBlock({})), QStringList());
    EXPECT_EQ(clipboardMimeType(kShotClipboardName), QStringLiteral("application/x-lx-sht-shot-data-v0"));
    EXPECT_EQ(clipboardMimeType(kPageClipboardName), QStringLiteral("application/x-lx-fln-pageshot-data-v0"));
}

TEST(ClipboardBlockTest, testZerosAfterTheLastLineAreThePlatformsRounding)
{
    EXPECT_EQ(decodeClipboardBlock(ints({1, 1, 'x', 0, 0})), QStringList{QStringLiteral("x")});
}

// The reason doubles as failure text and as the source of the test name.
struct RefusedBlock {
    const char* why;
    QByteArray data;
};

class ClipboardBlockRefusedTest : public ::testing::TestWithParam<RefusedBlock> {};

TEST_P(ClipboardBlockRefusedTest, testPastesNothing)
{
    EXPECT_EQ(decodeClipboardBlock(GetParam().data), std::nullopt) << GetParam().why;
}

// Each block breaks one rule. Cut to 16 bits, 0x10041 would pass as 'A', and 0x7FFFFFFF times four
// overflows 32 bits, so lengths need checking before use. The oversized block is all zeros, which
// would otherwise read as no lines with rounding behind.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardBlockRefusedTest,
    ::testing::Values(RefusedBlock{"empty", QByteArray()},
                      RefusedBlock{"not whole integers", ints({1, 1, 'x'}).chopped(1)},
                      RefusedBlock{"more lines than data", ints({3, 0, 0})},
                      RefusedBlock{"a huge count", ints({0xFFFFFFFFu, 0})},
                      RefusedBlock{"a length past the end", ints({1, 5, 'a', 'b'})},
                      RefusedBlock{"a huge length", ints({1, 0x7FFFFFFFu, 'a'})},
                      RefusedBlock{"a unit above 16 bits", ints({1, 1, 0x10041})},
                      RefusedBlock{"a CR inside a line", ints({1, 3, 'a', '\r', 'b'})},
                      RefusedBlock{"a LF inside a line", ints({1, 2, 'a', '\n'})},
                      RefusedBlock{"data after the last line", ints({1, 1, 'x', 'y'})},
                      RefusedBlock{"over the size bound", QByteArray(kClipboardMaxBytes + 4, '\0')}),
    [](const auto& param) {
        // Test names allow no spaces or hyphens, so each such character becomes an underscore.
        std::string name = param.param.why;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
} // namespace messageediting

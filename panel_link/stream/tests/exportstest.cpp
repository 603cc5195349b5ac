/*
 * Calls two exported functions and checks their output arguments: ChangeCodeSet must replace what
 * the result held before, while CheckStringSyntax must answer through its return value and leave
 * its error arguments alone.
 */
#include "common/cp1250.h"
#include "wirelink/wirelink.h"

#include <gtest/gtest.h>

namespace wirelink {
namespace {

TEST(StreamExportsTest, testChangeCodeSetExport)
{
    QString result = QStringLiteral("stale");
    ChangeCodeSet(result, QString::fromUtf16(u"AČé\u4E00"), 0, {});
    EXPECT_EQ(result, QString::fromUtf16(u"AČé\u4E00")) << "Convert 0 copies";

    ChangeCodeSet(result, QString::fromUtf16(u"AČé\u4E00"), 1, {});
    // Č is Kamenický 0x80, é 0x82; the CJK character is dropped.
    EXPECT_EQ(lumiscroll::encodeCp1250(result), QByteArray("A\x80\x82"));

    // The result still holds the text of the previous call, so an empty one proves that it was
    // cleared.
    ChangeCodeSet(result, QString(), -5, {});
    EXPECT_TRUE(result.isEmpty());
}

TEST(StreamExportsTest, testCheckStringSyntaxExportUsesOnlyTheText)
{
    const struct {
        const char16_t* text;
        int result;
    } cases[] = {
        {u"", 0}, {u"CoS(,)", 0}, {u"F10", 0}, {u"Pic3", 0}, {u"Syn", 277}, {u"C5,G", 273}, {u"P", 275}, {u"CoU(", 271},
    };
    for (const auto& c : cases) {
        // Marker values that must survive failing texts too, such as "P" with 275.
        int32_t errorCode = 123;
        QString errorText = QStringLiteral("untouched");
        EXPECT_EQ(CheckStringSyntax(QString::fromUtf16(c.text), 1, 0x00422045, errorCode, errorText, {}), c.result);
        EXPECT_EQ(errorCode, 123);
        EXPECT_EQ(errorText, QStringLiteral("untouched"));
    }
}

} // namespace
} // namespace wirelink

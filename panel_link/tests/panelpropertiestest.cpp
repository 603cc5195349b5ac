/*
 * Checks how GetPanelProperties turns a panel code into a model name, numbers and flags, all
 * handed back through reference parameters. Outputs starts with marker values (-1, true,
 * "caller"), so that an output the call left alone can be recognised.
 */
#include "wirelink/wirelink.h"

#include <gtest/gtest.h>

namespace wirelink {
namespace {

struct Outputs {
    QString model = QStringLiteral("caller");
    int32_t colorMode = -1, colorSet = -1, brightness = -1, modul = -1, series = -1, rows = -1, columns = -1,
            spare = -1;
    bool family = true, threeShot = true, multiLine = true, s1 = true, s2 = true, s3 = true;

    bool call(int32_t code)
    {
        return GetPanelProperties(code, model, colorMode, colorSet, brightness, modul, series, rows, columns, spare,
                                  family, threeShot, multiLine, s1, s2, s3, {});
    }
};

TEST(PanelPropertiesTest, testDefaultSingleRowCode)
{
    Outputs o;
    // 4399175 is 0x00432047, whose last hex digit is the number of columns, 7.
    ASSERT_TRUE(o.call(4399175));
    EXPECT_EQ(o.model, QStringLiteral("TMS 1120 C"));
    EXPECT_EQ(o.columns, 7);
    EXPECT_EQ(o.rows, 1);
    EXPECT_EQ(o.modul, 3);
    EXPECT_EQ(o.colorSet, 1);
    EXPECT_EQ(o.colorMode, 0);
    EXPECT_EQ(o.series, 2);
    EXPECT_FALSE(o.family || o.threeShot || o.multiLine);
    EXPECT_EQ(o.spare, 0);
    EXPECT_FALSE(o.s1 || o.s2 || o.s3);
}

TEST(PanelPropertiesTest, testDefaultMultiRowAndThreeShotCodes)
{
    Outputs dns;
    // 1075028167 is 0x4013A0C7, a model with several rows, and 71549124 below is 0x0443C0C4, one
    // that takes three shots.
    ASSERT_TRUE(dns.call(1075028167));
    EXPECT_EQ(dns.model, QStringLiteral("DNS 0307 RH"));
    EXPECT_EQ(dns.rows, 3);
    EXPECT_TRUE(dns.multiLine);
    EXPECT_TRUE(dns.family);
    EXPECT_EQ(dns.brightness, 1);
    EXPECT_FALSE(dns.threeShot);

    Outputs tmn;
    ASSERT_TRUE(tmn.call(71549124));
    EXPECT_TRUE(tmn.threeShot);
}

TEST(PanelPropertiesTest, testUnknownCodeKeepsOutputsButClearsSpares)
{
    Outputs o;
    // Bit 28 turns the known code into one that fits no model. The results are then valid only if
    // the call returned true: model, columns and the others checked here keep the caller's values,
    // while spare and s1 to s3 are cleared even on failure.
    EXPECT_FALSE(o.call(4399175 | (1 << 28)));
    EXPECT_EQ(o.model, QStringLiteral("caller"));
    EXPECT_EQ(o.columns, -1);
    EXPECT_EQ(o.colorSet, -1);
    EXPECT_TRUE(o.multiLine);
    EXPECT_EQ(o.spare, 0);
    EXPECT_FALSE(o.s1 || o.s2 || o.s3);
}

} // namespace
} // namespace wirelink

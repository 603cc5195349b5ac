/*
 * Checks the panel model table and the decoding of a model's code, a 32-bit number with the
 * panel's properties packed into bit fields. The expected rows are written out by hand and
 * compared by position, then most fields are read a second time by bits(), so a wrong mask or
 * shift shows even if the table agrees with itself. The later tests build on the same codes: stray
 * bits make a code unknown, a multi-row code is reduced to that of one row, and sizes in LEDs
 * follow from the fields.
 */
#include "common/panelcode.h"

#include <gtest/gtest.h>

namespace lumiscroll {
namespace {

// An independent decode: each field read bit by bit, not through masks.
int bits(PanelCode code, int from, int count)
{
    // Reads from the highest bit of the field down, doubling the value for each one. For 1253447
    // (0x132047), from 16 and count 4 the bits are 0, 0, 1, 1 and the value grows 0, 0, 1, 3.
    int value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value * 2 + ((static_cast<std::uint32_t>(code) >> (from + i)) & 1u);
    return value;
}

// One expected table row: the code, its name and the fields the code must decode to. The order of
// the members matters, as the rows below are filled in by position.
struct ModelRow {
    PanelCode code;
    const char* name;
    int columns, rows, series, modul, brightness, colorSet;
    bool seriesFamily, multiLine, threeShot;
};

// Columns as the model table gives them, row by row.
const ModelRow kRows[] = {
    {4333637, "TM 640 C", 5, 1, 2, 2, 0, 1, false, false, false},
    {1187908, "TM 512 RH", 4, 1, 2, 2, 1, 0, false, false, false},
    {139333, "TM 640 R", 5, 1, 2, 2, 0, 0, false, false, false},
    {1187909, "TM 640 RH", 5, 1, 2, 2, 1, 0, false, false, false},
    {204869, "TMS 800 R", 5, 1, 2, 3, 0, 0, false, false, false},
    {1253445, "TMS 800 RH", 5, 1, 2, 3, 1, 0, false, false, false},
    {204871, "TMS 1120 R", 7, 1, 2, 3, 0, 0, false, false, false},
    {1253447, "TMS 1120 RH", 7, 1, 2, 3, 1, 0, false, false, false},
    {208965, "TMW 800 R", 5, 1, 3, 3, 0, 0, false, false, false},
    {1257541, "TMW 800 RH", 5, 1, 3, 3, 1, 0, false, false, false},
    {204873, "TMS 1440 R", 9, 1, 2, 3, 0, 0, false, false, false},
    {1253449, "TMS 1440 RH", 9, 1, 2, 3, 1, 0, false, false, false},
    {208967, "TMW 1120 R", 7, 1, 3, 3, 0, 0, false, false, false},
    {1261637, "TMK 800 RH", 5, 1, 4, 3, 1, 0, false, false, false},
    {213062, "TMK 960 R", 6, 1, 4, 3, 0, 0, false, false, false},
    {1261638, "TMK 960 RH", 6, 1, 4, 3, 1, 0, false, false, false},
    {213063, "TMK 1120 R", 7, 1, 4, 3, 0, 0, false, false, false},
    {1261639, "TMK 1120 RH", 7, 1, 4, 3, 1, 0, false, false, false},
    {4399173, "TMS 800 C", 5, 1, 2, 3, 0, 1, false, false, false},
    {4399175, "TMS 1120 C", 7, 1, 2, 3, 0, 1, false, false, false},
    {4403269, "TMW 800 C", 5, 1, 3, 3, 0, 1, false, false, false},
    {4399177, "TMS 1440 C", 9, 1, 2, 3, 0, 1, false, false, false},
    {200773, "TMU 800 R", 5, 1, 1, 3, 0, 0, false, false, false},
    {200775, "TMU 1120 R", 7, 1, 1, 3, 0, 0, false, false, false},
    {200777, "TMU 1440 R", 9, 1, 1, 3, 0, 0, false, false, false},
    {4407366, "TMK 960 C", 6, 1, 4, 3, 0, 1, false, false, false},
    {1249349, "TMU 800 RH", 5, 1, 1, 3, 1, 0, false, false, false},
    {1249351, "TMU 1120 RH", 7, 1, 1, 3, 1, 0, false, false, false},
    {1249353, "TMU 1440 RH", 9, 1, 1, 3, 1, 0, false, false, false},
    {1073946695, "DMS 1120 R", 7, 1, 2, 3, 0, 0, true, false, false},
    {1074995271, "DMS 1120 RH", 7, 1, 2, 3, 1, 0, true, false, false},
    {1073950789, "DMW 800 R", 5, 1, 3, 3, 0, 0, true, false, false},
    {1075003461, "DMK 800 RH", 5, 1, 4, 3, 1, 0, true, false, false},
    {1073954886, "DMK 960 R", 6, 1, 4, 3, 0, 0, true, false, false},
    {1075003462, "DMK 960 RH", 6, 1, 4, 3, 1, 0, true, false, false},
    {1073954887, "DMK 1120 R", 7, 1, 4, 3, 0, 0, true, false, false},
    {1075003463, "DMK 1120 RH", 7, 1, 4, 3, 1, 0, true, false, false},
    {1078149188, "DMK 640 C", 4, 1, 4, 3, 0, 1, true, false, false},
    {1079197764, "DMK 640 CH", 4, 1, 4, 3, 1, 1, true, false, false},
    {1078149189, "DMK 800 C", 5, 1, 4, 3, 0, 1, true, false, false},
    {1079197765, "DMK 800 CH", 5, 1, 4, 3, 1, 1, true, false, false},
    {1078149190, "DMK 960 C", 6, 1, 4, 3, 0, 1, true, false, false},
    {1079197766, "DMK 960 CH", 6, 1, 4, 3, 1, 1, true, false, false},
    {1078149191, "DMK 1120 C", 7, 1, 4, 3, 0, 1, true, false, false},
    {1079197767, "DMK 1120 CH", 7, 1, 4, 3, 1, 1, true, false, false},
    {1075028167, "DNS 0307 RH", 7, 3, 2, 3, 1, 0, true, true, false},
    {4432137, "TNS 0409 C", 9, 4, 2, 3, 0, 1, false, true, false},
    {71549124, "TMN 304 C + 3", 4, 3, 4, 3, 0, 1, false, true, true},
};

TEST(PanelCodeTest, testTableRowsDecodeAsListed)
{
    const auto table = panelModelTable();
    // Has to stop the test on a mismatch, because the loop uses one index for both tables and
    // would run past the end of kRows if the model table were longer.
    ASSERT_EQ(table.size(), std::size(kRows));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ModelRow& r = kRows[i];
        // Adds the model's name to a failure message, which otherwise would not tell the row.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(table[i].code, r.code);
        EXPECT_STREQ(table[i].name, r.name);
        // Decodes the expected code, not the table's, so a wrong table code does not also upset
        // the field checks. 1253447 is 0x132047: columns 7, rows 1, series 2, modul 3, brightness
        // 1, colour set 0.
        const PanelFields f = decodePanelCode(r.code);
        EXPECT_EQ(f.moduleColumns, r.columns);
        EXPECT_EQ(f.moduleRows, r.rows);
        EXPECT_EQ(f.seriesDigit, r.series);
        EXPECT_EQ(f.panelModul, r.modul);
        EXPECT_EQ(f.brightness, r.brightness);
        EXPECT_EQ(f.colorSet, r.colorSet);
        // No listed model uses a colour mode, so this is a constant and not a member of ModelRow.
        EXPECT_EQ(f.colorMode, 0);
        EXPECT_EQ(f.seriesFamily, r.seriesFamily);
        EXPECT_EQ(f.multiLine, r.multiLine);
        EXPECT_EQ(f.threeShot, r.threeShot);
        // The mask decode agrees with a bit-by-bit decode.
        EXPECT_EQ(f.moduleColumns, bits(r.code, 0, 6));
        EXPECT_EQ(f.moduleRows, bits(r.code, 6, 6));
        EXPECT_EQ(f.seriesDigit, bits(r.code, 12, 3));
        EXPECT_EQ(f.panelModul, bits(r.code, 16, 4));
        EXPECT_EQ(f.brightness, bits(r.code, 20, 2));
        EXPECT_EQ(f.colorSet, bits(r.code, 22, 2));
        EXPECT_EQ(f.seriesFamily, bits(r.code, 30, 1) == 1);
        // Bits 27 to 29 and bit 31 belong to no field and must be clear in the listed codes.
        EXPECT_EQ(bits(r.code, 27, 3), 0);
        EXPECT_EQ(bits(r.code, 31, 1), 0);
    }
}

TEST(PanelCodeTest, testUnusedAndColourModeBitsMakeACodeUnknown)
{
    // Bit 26 is left out because a listed model has it set: it is the three-shot flag of 71549124
    // (0x0443C0C4). The bits tried here are clear in the default code, so setting one really
    // changes it.
    for (int bit : {24, 25, 27, 28, 29, 31}) {
        const auto changed = static_cast<PanelCode>(static_cast<std::uint32_t>(kDefaultSingleRowCode) | (1u << bit));
        EXPECT_FALSE(panelModelName(changed).has_value()) << bit;
    }
    EXPECT_EQ(*panelModelName(kDefaultSingleRowCode), QStringLiteral("TMS 1120 C"));
}

TEST(PanelCodeTest, testRowCodeOfMultiRowModels)
{
    // The row code keeps columns, series, modul, brightness and colour set, makes the module rows
    // 1 and clears the family, multi-line and three-shot flags. Here 0x4013A0C7 becomes
    // 0x00132047: bits 30 and 15 go, and the rows drop from 3 to 1.
    EXPECT_EQ(rowCode(1075028167), 1253447);
    EXPECT_EQ(rowCode(4432137), 4399177);
    EXPECT_EQ(rowCode(71549124), 0x00434044);
    // A row code need not be a listed model: 0x00434044 has four columns in series 4 without the
    // family flag, which no table row has.
    EXPECT_FALSE(panelModelName(rowCode(71549124)).has_value());
    EXPECT_EQ(*panelModelName(rowCode(1075028167)), QStringLiteral("TMS 1120 RH"));
}

TEST(PanelCodeTest, testPixelSizes)
{
    const PanelFields dns = decodePanelCode(kDefaultMultiRowCode);
    EXPECT_EQ(dns.widthLeds(), 112);
    EXPECT_EQ(dns.heightLeds(), 30);
    const PanelFields tm = decodePanelCode(4333637);
    EXPECT_EQ(tm.heightLeds(), 8);
    // This code has a single module row, so its band is as high as the whole panel.
    EXPECT_EQ(tm.bandHeight(), 8);
}

} // namespace
} // namespace lumiscroll

/*
 * Pins how list positions in the effect dialogs turn into the codes stored on a parameter line and
 * back again. The encoders are checked against a fixed table first, then the decoders against the
 * encoders, so a wrong code and a broken round trip fail in different tests. Foreign and
 * out-of-range input has its own cases, because both directions answer it with a fallback instead
 * of an error. The last tests cover the line itself: splitting, joining and quoting.
 */
#include "effectra/colormodel.h"
#include "effectra/paramcodes.h"

#include <gtest/gtest.h>

namespace effectra {
namespace {

TEST(ParamCodesTest, testEncodersFallBackForItemsOutsideTheirLists)
{
    struct Case {
        int item;
        const char* speed;
        const char* entry;
        const char* clear1;
        const char* clear2;
    };
    // The three lists differ in length: speeds end at item 2, entry effects at 7 and clear effects
    // at 9. Past its end each encoder has its own fallback, so item 8 gives "H" and "CoC(" but
    // still a real clear code, "ShO".
    const Case cases[] = {
        {0, "H", "CoS(", "ClrS", ""}, {1, "M", "CoC(", "ClrC", ""}, {2, "L", "CoU(", "ClrU", ""},
        {3, "H", "CoD(", "ClrD", ""}, {6, "H", "ShU(", "ShU(", ")"}, {7, "H", "ShD(", "ShD(", ")"},
        {8, "H", "CoC(", "ShO", ""},  {9, "H", "CoC(", "", ""},      {10, "H", "CoC(", "ClrC", ""},
        {-1, "H", "CoC(", "ClrC", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(speedCode(c.item), QLatin1String(c.speed)) << c.item;
        EXPECT_EQ(entryEffectCode(c.item), QLatin1String(c.entry)) << c.item;
        // A clear effect fills two fields. The shifting ones, items 6 and 7, put their closing
        // bracket in the second; the others leave it empty.
        const auto clear = clearEffectFields(c.item);
        EXPECT_EQ(clear.first, QLatin1String(c.clear1)) << c.item;
        EXPECT_EQ(clear.second, QLatin1String(c.clear2)) << c.item;
    }
}

TEST(ParamCodesTest, testDecodersGiveEveryEncodedItemBack)
{
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(decodeSpeed(speedCode(item)), item);
    for (int item = 0; item < 8; ++item)
        EXPECT_EQ(decodeEntryEffect(entryEffectCode(item)), item);
    // The first clear field is enough to find the item, since the ten first fields all differ.
    // Item 9 is stored as an empty string, so here empty is a value, not a missing one.
    for (int item = 0; item < 10; ++item)
        EXPECT_EQ(decodeClearEffect(clearEffectFields(item).first), item);
    for (int item = 0; item <= 12; ++item)
        EXPECT_EQ(decodeFont(fontCode(item)), item);
}

TEST(ParamCodesTest, testDecodersOnForeignValues)
{
    // Unknown codes decode to item 0, whereas the entry and clear encoders fall back to the codes
    // of item 1.
    EXPECT_EQ(decodeSpeed(QStringLiteral("X")), 0);
    EXPECT_EQ(decodeEntryEffect(QStringLiteral("CoX(")), 0);
    EXPECT_EQ(decodeClearEffect(QStringLiteral("ClrX")), 0);
    struct FontCase {
        const char* value;
        int item;
    };
    // One leading zero is accepted ("07" is 7), but "012" falls back to 0 although it would count
    // as 12.
    for (const FontCase& c : {FontCase{"13", 0}, FontCase{"", 0}, FontCase{"07", 7}, FontCase{"012", 0},
                              FontCase{"-1", 0}, FontCase{"12", 12}, FontCase{"x", 0}})
        EXPECT_EQ(decodeFont(QLatin1String(c.value)), c.item) << c.value;
}

TEST(ParamCodesTest, testColourDecoderMapsCodesToTheNearestOfTheClass)
{
    struct Case {
        const char* code;
        int mode;
        int set;
        int item;
    };
    // The same code lands on different items depending on mode and set: "R" is item 1 in set 0 but
    // item 0 in set 1. In mode 1 with set 1 the number is the item, so "I07" gives 7.
    const Case cases[] = {
        {"G", 0, 0, 0},   {"Y", 0, 0, 1},   {"R", 0, 0, 1},   {"R", 0, 1, 0},   {"I05", 0, 1, 0},
        {"I14", 0, 1, 2}, {"G", 0, 1, 1},   {"I08", 0, 1, 1}, {"Y", 0, 1, 2},   {"I02", 0, 1, 1},
        {"I10", 0, 2, 1}, {"I12", 0, 2, 2}, {"I07", 1, 1, 7}, {"I15", 1, 0, 1}, {"zz", 1, 2, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeColor(QLatin1String(c.code), c.mode, c.set), c.item) << c.code << " " << c.mode << c.set;
}

TEST(ParamCodesTest, testColourAndBackColourEncoders)
{
    const QStringList oneColour = colorCodes(0, 0);
    EXPECT_EQ(colorCode(oneColour, 1), QStringLiteral("Y"));
    EXPECT_TRUE(colorCode(oneColour, 5).isEmpty());
    // A back colour box whose extra item lies past the code list writes "00".
    EXPECT_EQ(backColorCode(oneColour, 2), QStringLiteral("00"));
    // Item 0 and an item past the list both give "00", so the two cannot be told apart once
    // written.
    EXPECT_EQ(backColorCode(oneColour, 0), QStringLiteral("00"));
    const QStringList levels = colorCodes(1, 1);
    // Back colours are stored as two bare digits. An index past the sixteen levels gives the last
    // one, "15", and a negative one gives "00".
    EXPECT_EQ(backColorCode(levels, 5), QStringLiteral("05"));
    EXPECT_EQ(backColorCode(levels, 40), QStringLiteral("15"));
    EXPECT_EQ(backColorCode({}, 0), QStringLiteral("00"));
    EXPECT_EQ(backColorCode(levels, -1), QStringLiteral("00"));
}

TEST(ParamCodesTest, testPauseAndCycleFields)
{
    // The neutral values, no pause and one cycle, are written as empty fields, so a reader has to
    // know what empty stands for.
    EXPECT_EQ(pauseField(20), QStringLiteral("P20"));
    EXPECT_TRUE(pauseField(0).isEmpty());
    EXPECT_EQ(cycleField(3), QStringLiteral("C3"));
    EXPECT_TRUE(cycleField(1).isEmpty());
    EXPECT_EQ(decodeNumberField(QStringLiteral("P150")), 150);
    EXPECT_EQ(decodeNumberField(QString()), std::nullopt);
    EXPECT_EQ(decodeNumberField(QStringLiteral("P")), std::nullopt);
    // Fourteen digits do not fit an int, and the answer is no value rather than a wrapped number.
    EXPECT_EQ(decodeNumberField(QStringLiteral("P99999999999999")), std::nullopt);
}

TEST(ParamCodesTest, testParameterLineSplit)
{
    // A comma ends a field rather than separating two, so the ten commas here give ten fields, the
    // last one empty. Text after the final comma is dropped, as "tail" shows below.
    EXPECT_EQ(splitParameterLine(QStringLiteral("(%H,R,00,01,,,,,ShO,,")),
              (QStringList{QStringLiteral("H"), QStringLiteral("R"), QStringLiteral("00"), QStringLiteral("01"),
                           QString(), QString(), QString(), QString(), QStringLiteral("ShO"), QString()}));
    EXPECT_EQ(splitParameterLine(QStringLiteral("(%a,b,tail")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(splitParameterLine(QStringLiteral("(%")).isEmpty());
    EXPECT_TRUE(splitParameterLine(QStringLiteral("(")).isEmpty());
    const QStringList values{QStringLiteral("H"), QString(), QStringLiteral("P20")};
    EXPECT_EQ(splitParameterLine(joinParameterLine(values)), values);
}

TEST(ParamCodesTest, testTextQuotingDoublesEveryQuoteAndNothingElse)
{
    EXPECT_EQ(quotedTextField(QStringLiteral("say \"hi\", ok")), QStringLiteral("\"say \"\"hi\"\", ok\","));
    // Pairs are taken from the left: four quotes become two, and three become two because the odd
    // one stays.
    EXPECT_EQ(undoubleQuotes(QStringLiteral("a\"\"\"\"b\"\"\"")), QStringLiteral("a\"\"b\"\""));
    EXPECT_EQ(undoubleQuotes(doubleQuotes(QStringLiteral("\"\"x\""))), QStringLiteral("\"\"x\""));
}

TEST(ParamCodesTest, testListNamesInBothLanguages)
{
    EXPECT_EQ(speedNames(1), (QStringList{QStringLiteral("Rychlo"), QStringLiteral("Normalne"), QStringLiteral("Pomaly")}));
    // The name lists must stay in step with the codes: thirteen names for font items 0 to 12, and
    // below, "None" at 9, the clear item with the empty code.
    EXPECT_EQ(fontNames(0).size(), 13);
    EXPECT_EQ(fontNames(1).last(), QStringLiteral("Uzivatelke pismo 3"));
    EXPECT_EQ(entryEffectNames(0).at(4), QStringLiteral("Copy Right"));
    EXPECT_EQ(entryEffectNames(1).at(7), QStringLiteral("Nasun nadol"));
    EXPECT_EQ(clearEffectNames(0).at(9), QStringLiteral("None"));
    EXPECT_EQ(clearEffectNames(1).at(8), QStringLiteral("Bez von"));
}

} // namespace
} // namespace effectra

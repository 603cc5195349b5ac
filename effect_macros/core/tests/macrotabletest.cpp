/*
 * Pins the built-in macro table: the text of every new block in both languages, and what the
 * lookup functions do inside and outside the range of types. Expected blocks are kept as literal
 * lines and compared as file bytes, so that separators, line ends and empty fields count as well.
 * The list-filling functions clear their output before they fail or find nothing, whereas
 * GetMacroConst leaves its outputs as they were; the tests prefill the outputs to tell the two
 * apart.
 */
#include "effectra/effectra_core.h"
#include "effectra/macrotable.h"

#include "testdata.h"

#include <gtest/gtest.h>

namespace effectra {
namespace {

// One expected block per type. Only the header line depends on the language; the parameter line
// and the text line are shared by both.
struct DefaultBlock {
    int type;
    const char* englishHeader;
    const char* slovakHeader;
    const char* parameterLine;
    const char* textLine;
};

// Every new block as the editors insert it, byte for byte.
const DefaultBlock kDefaultBlocks[] = {
    {2, "(R00C00,002,00,Moving Text),",
     "(R00C00,002,00,Beziaci text),",
     "(%H,R,00,01,,,,,ShO,,", "(%\"Lumiscroll\","},
    {3, "(R00C00,003,00,Stay Text),",
     "(R00C00,003,00,Stojaci text),",
     "(%H,R,00,01,,CoC(,,,P20,ClrC,,,,", "(%\"Hello World\","},
    {4, "(R00C00,004,00,Normal Flash Text),",
     "(R00C00,004,00,Normalne blikajuci text),",
     "(%R,00,01,C03,P05,P05,J,", "(%\"Flashing\","},
    {5, "(R00C00,005,00,Invert Flash Text),",
     "(R00C00,005,00,Inverzne blikajuci text),",
     "(%R,00,01,C03,P05,P05,J,", "(%\"Flashing\",\"Flashing\","},
    {6, "(R00C00,006,00,Time),",
     "(R00C00,006,00,Cas),",
     "(%H,R,00,01,,,,ShO,H,R,00,01,,50,,,ShO,", "(%\"Current time is \","},
    {7, "(R00C00,007,00,Date),",
     "(R00C00,007,00,Datum),",
     "(%H,R,00,01,,,,ShO,H,R,00,01,,,,,,,ShO,,,,", "(%\"Current date is \","},
    {8, "(R00C00,008,01,Pause),",
     "(R00C00,008,01,Pauza),",
     "(%,20,,", "(%\"2.0 sec\","},
    {9, "(R00C00,009,02,Color Flash Text),",
     "(R00C00,009,02,Farebne blikajuci text),",
     "(%H,1,C5,Y,00,P10,G,00,P10,J,ShO,,", "(%\"Hello\",\"Hello\","},
    {10, "(R00C00,010,00,Picture),",
     "(R00C00,010,00,Obrazok),",
     "(%H,R,00,01,,,,ShO,H,,,1,,,,,,,", "(%\"This is Picture \",\"Picture1\","},
    {11, "(R00C00,011,03,Book Page),",
     "(R00C00,011,03,Knizna stranka),",
     "(%H,CoS(,P50,ClrS,,P05,00,R,00,,,00,R,00,,,00,R,00,,,,,", "(%\"Row number 1\",\"Row number 2\",\"Row number 3\","},
    {12, "(R00C00,012,03,Diapositiv Page),",
     "(R00C00,012,03,Diapozitiv),",
     "(%H,ShU(,P50,ShD,,P05,00,R,00,,,00,R,00,,,00,R,00,,,,,", "(%\"Row number 1\",\"Row number 2\",\"Row number 3\","},
    {13, "(R00C00,013,03,Jealousy Page),",
     "(R00C00,013,03,Zaluzie),",
     "(%H,CoU(,P50,ClrU,,P05,00,R,00,,,00,R,00,,,00,R,00,,,,,", "(%\"Row number 1\",\"Row number 2\",\"Row number 3\","},
    {14, "(R00C00,014,03,Normal flash Page),",
     "(R00C00,014,03,Normalne blikajuca stranka),",
     "(%P05,P03,C05,00,R,00,,,00,R,00,,,00,R,00,,,,,", "(%\"Row number 1\",\"Row number 2\",\"Row number 3\","},
    {15, "(R00C00,015,03,Color flash Page),",
     "(R00C00,015,03,Farebne blikajuca stranka),",
     "(%P03,C05,R,00,G,00,Y,00,R,00,G,00,Y,00,R,00,G,00,Y,00,R,00,G,00,Y,00,R,00,G,00,Y,00,R,00,00,),00,),00,),,,", "(%\"Row number 1\",\"Row number 2\",\"Row number 3\","},
    {16, "(R00C00,016,03,Invert flash Page),",
     "(R00C00,016,03,Inverzne blikajuca stranka),",
     "(%P05,P03,C05,00,R,00,00,R,00,00,R,00,,,", "(%\"Row number 1\",\"Row number 2\",\"Row number 3\","},
    {17, "(R00C00,017,03,Rolling Page),",
     "(R00C00,017,03,Rolujuci text),",
     "(%H,ShU(,00,R,00,ShO,,,,,", "(%\"Row number 1\",\"Row number 2\",\"Row number 3\","},
    {18, "(R00C00,018,03,Date/Time Page),",
     "(R00C00,018,03,Stranka s Casom a Datumom),",
     "(%H,P80,ClrS,,P05,00,R,00,,,,,00,R,00,Date,,Date,,00,R,00,T,,T80,,,,", "(%\"Row number 1\",\"Row number 2\",\"Row number 3\","},
    {19, "(R00C00,019,03,Picture Page),",
     "(R00C00,019,03,Obrazok),",
     "(%H,CoS(,P05,ClrS,,P03,,Pic1,,,Pic1,,,Pic1,,,,", "(%\"\",\"\",\"\","},
    {20, "(R00C00,020,03,Pause Page),",
     "(R00C00,020,03,Pauza),",
     "(%,150,,,", "(%\"\","},
    {21, "(R00C00,021,00,Page Text submacro),",
     "(R00C00,021,00,Textove submakro stranky),",
     "(%H,R,00,01,,CoC(,,,),P20,,ClrC,,,,,", "(%\"Hello World\","},
    {22, "(R00C00,022,00,Page Command submacro),",
     "(R00C00,022,00,Prikazove submakro stranky),",
     "(%H,R,00,01,,CoC(,,,Date,,),P20,,ClrC,,,,,", "(%\"Hello World\","},
};

// Builds the file content of a block: header, parameters, text and "()", each ended by CR LF. The
// page form adds an empty line and "[Page]".
QByteArray expectedBytes(const DefaultBlock& b, bool slovak, bool page)
{
    // The first operand has to be a QByteArray, since two plain character pointers cannot be added
    // with +.
    QByteArray bytes = QByteArray(slovak ? b.slovakHeader : b.englishHeader) + "\r\n" + b.parameterLine + "\r\n" +
                       b.textLine + "\r\n()\r\n";
    if (page)
        bytes += "\r\n[Page]\r\n";
    return bytes;
}

TEST(MacroTableTest, testDefaultBlocksOfEveryTypeAreByteForByte)
{
    // Types 2 to 22 make 21 rows. The check catches a row dropped from or added to the list, which
    // the loop below would pass over silently.
    ASSERT_EQ(std::size(kDefaultBlocks), 21u);
    for (const DefaultBlock& b : kDefaultBlocks) {
        // Language 0 is English and 1 is Slovak, matching the flag given to expectedBytes.
        for (const int language : {0, 1}) {
            QStringList lines;
            ASSERT_EQ(CreateDefaultMacroStrings(b.type, lines, language, {}), 0);
            // The lines go through a file so that the comparison includes the CR LF after the last
            // line.
            const QString path = test::writeDataFile(lines);
            EXPECT_EQ(test::fileBytes(path), expectedBytes(b, language == 1, false)) << "type " << b.type;

            // The list still holds the four lines of the call before. Exactly six lines
            // afterwards, four of the block plus the empty line and "[Page]", show that it is
            // replaced and not extended.
            ASSERT_EQ(CreateDefaultMLMacroStrings(b.type, lines, language, {}), 0);
            EXPECT_EQ(lines.size(), 6);
            EXPECT_EQ(test::fileBytes(test::writeDataFile(lines)), expectedBytes(b, language == 1, true))
                << "type " << b.type;
        }
    }
}

// The third header field is the repeat count in two digits. Type 8 carries 01 from its table row,
// where most other text types carry 00.
TEST(MacroTableTest, testPauseBlockCarriesTheTableRepeatCount)
{
    QStringList lines;
    ASSERT_EQ(CreateDefaultMacroStrings(8, lines, 0, {}), 0);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("(R00C00,008,01,Pause),"), QStringLiteral("(%,20,,"),
                                  QStringLiteral("(%\"2.0 sec\","), QStringLiteral("()")}));
}

TEST(MacroTableTest, testTypesWithoutADefaultBlockGiveAnEmptyList)
{
    // Types 0 and 1 exist but have no block, so the call succeeds with an empty list. The stale
    // entry shows that the list was really cleared.
    for (const int type : {0, 1}) {
        QStringList lines{QStringLiteral("stale")};
        EXPECT_EQ(CreateDefaultMacroStrings(type, lines, 0, {}), 0);
        EXPECT_TRUE(lines.isEmpty());
        // The first call has emptied the list, so it needs a new stale entry for the second
        // function.
        lines = QStringList{QStringLiteral("stale")};
        EXPECT_EQ(CreateDefaultMLMacroStrings(type, lines, 0, {}), 0);
        EXPECT_TRUE(lines.isEmpty());
    }
    // Outside the table the list is cleared and the lookup's code returned.
    QStringList lines{QStringLiteral("stale")};
    // 23 is one past the last type. Here the caller gets an error code, but the list is cleared
    // all the same.
    EXPECT_EQ(CreateDefaultMacroStrings(23, lines, 0, {}), 305);
    EXPECT_TRUE(lines.isEmpty());
}

TEST(MacroTableTest, testGetMacroConstReadsARowAndRefusesOthersUntouched)
{
    QString name, tpl, params;
    QStringList texts{QStringLiteral("kept")};
    // The row's own count is 0, so the start value must be something else for the assignment to be
    // visible.
    int32_t repeat = -7;
    ASSERT_EQ(GetMacroConst(22, name, tpl, params, texts, repeat, 0, {}), 0);
    EXPECT_EQ(name, QStringLiteral("Page Command submacro"));
    EXPECT_EQ(tpl, QStringLiteral("%1,%2,B%3,F%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14,%15,%16,%17,%18,"));
    EXPECT_EQ(params, QStringLiteral("(%H,R,00,01,,CoC(,,,Date,,),P20,,ClrC,,,,,"));
    // The old entry is gone: the texts are replaced and not appended to.
    EXPECT_EQ(texts, QStringList{QStringLiteral("(%\"Hello World\",")});
    EXPECT_EQ(repeat, 0);

    // The same variables are reused, so every output must be overwritten. Language 1 changes the
    // name, and type 9 brings the repeat count 2.
    ASSERT_EQ(GetMacroConst(9, name, tpl, params, texts, repeat, 1, {}), 0);
    EXPECT_EQ(name, QStringLiteral("Farebne blikajuci text"));
    EXPECT_EQ(repeat, 2);

    // Both sides of the range are tried, one past the end and one below zero. The outputs are set
    // again in each round, because the earlier successful calls have filled them.
    for (const int type : {23, -1}) {
        name = QStringLiteral("n");
        texts = QStringList{QStringLiteral("kept")};
        repeat = -7;
        // On code 305 name, texts and repeat count keep the caller's values, so a caller must test
        // the result before using them.
        EXPECT_EQ(GetMacroConst(type, name, tpl, params, texts, repeat, 0, {}), 305);
        EXPECT_EQ(name, QStringLiteral("n"));
        EXPECT_EQ(texts, QStringList{QStringLiteral("kept")});
        EXPECT_EQ(repeat, -7);
    }
}

TEST(MacroTableTest, testSharedSlovakNamesAndTemplatelessTypes)
{
    // Types 10 and 19 share one Slovak name, and so do 8 and 20. A type therefore cannot be found
    // again from its Slovak name alone.
    EXPECT_EQ(macroTypeName(10, 1), QStringLiteral("Obrazok"));
    EXPECT_EQ(macroTypeName(19, 1), macroTypeName(10, 1));
    EXPECT_EQ(macroTypeName(8, 1), QStringLiteral("Pauza"));
    EXPECT_EQ(macroTypeName(20, 1), macroTypeName(8, 1));
    // Types 0 and 1 have names even though their templates are empty.
    EXPECT_EQ(macroTypeName(0, 0), QStringLiteral("Unknown macro"));
    EXPECT_EQ(macroTypeName(1, 1), QStringLiteral("Priamy prikaz"));
    EXPECT_TRUE(lookupMacroType(0, 0)->macroTemplate.isEmpty());
    EXPECT_TRUE(lookupMacroType(1, 0)->macroTemplate.isEmpty());
    // macroTypeName has no error code; an unknown type gives an empty name.
    EXPECT_TRUE(macroTypeName(23, 0).isEmpty());
}

} // namespace
} // namespace effectra

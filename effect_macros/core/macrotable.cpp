/*
 * Holds the constant catalogue of macro types and answers lookups from it. macroTypeRow turns a
 * type number into a table row, and the other functions read names, templates and default lines
 * through it, giving an empty result for a type it rejects. The default lines build on one
 * another: the header goes into a four-line block, and that block, if there is one, is followed by
 * an empty line and the page line. Nothing is kept between calls.
 */
#include "effectra/macrotable.h"

#include "effectra/macroblock.h"

#include <array>

namespace effectra {
namespace {

// The index is the type number, so rows must stay in the order of the trailing numbers. In a
// template %n takes the nth parameter, a quoted number takes from the separate text list, and a
// pair of %% marks the ends of the repeated stretch. Row 9 with repeat count 2 shows this: H, 1
// and C5 fill 1 to 3, then Y, 00, P10 and G, 00, P10 fill 4 to 6 twice, and J, ShO and an empty
// value fill 7 to 9.
constexpr std::array<MacroTypeRow, kMacroTypeCount> kMacroTable = {{
    {u"Unknown macro", u"Nezname macro", 0,
     u"",
     u"(%,,",
     u"(%\"\","}, // 0
    {u"Direct command", u"Priamy prikaz", 0,
     u"",
     u"%,,",
     u"%\"\","}, // 1
    {u"Moving Text", u"Beziaci text", 0,
     u"%1,%2,B%3,F%4,%5,%6,\"%1\",%7,%8,%9,%10,",
     u"(%H,R,00,01,,,,,ShO,,",
     u"(%\"Lumiscroll\","}, // 2
    {u"Stay Text", u"Stojaci text", 0,
     u"%1,%2,B%3,F%4,%5,%6,%7,\"%1\",%8,),%9,%10,%11,%12,%13,",
     u"(%H,R,00,01,,CoC(,,,P20,ClrC,,,,",
     u"(%\"Hello World\","}, // 3
    {u"Normal Flash Text", u"Normalne blikajuci text", 0,
     u"%1,B%2,F%3,%4,CoS(,\"%1\",),%5,ClrS,%6,%7,",
     u"(%R,00,01,C03,P05,P05,J,",
     u"(%\"Flashing\","}, // 4
    {u"Invert Flash Text", u"Inverzne blikajuci text", 0,
     u"%1,B%2,F%3,%4,CoS(,\"%1\",),%5,CoS(,N,\"%2\",N,),%6,%7,",
     u"(%R,00,01,C03,P05,P05,J,",
     u"(%\"Flashing\",\"Flashing\","}, // 5
    {u"Time", u"Cas", 0,
     u"%1,%2,B%3,F%4,%5,\"%1\",%6,%7,%8,%9,%10,B%11,F%12,%13,T%14,%15,%16,%17,",
     u"(%H,R,00,01,,,,ShO,H,R,00,01,,50,,,ShO,",
     u"(%\"Current time is \","}, // 6
    {u"Date", u"Datum", 0,
     u"%1,%2,B%3,F%4,%5,\"%1\",%6,%7,%8,%9,%10,B%11,F%12,%13,%14,%15,Date,%16,%17,%18,%19,%20,%21,%22,",
     u"(%H,R,00,01,,,,ShO,H,R,00,01,,,,,,,ShO,,,,",
     u"(%\"Current date is \","}, // 7
    {u"Pause", u"Pauza", 1,
     u"%%1,P%%2,%3,",
     u"(%,20,,",
     u"(%\"2.0 sec\","}, // 8
    {u"Color Flash Text", u"Farebne blikajuci text", 2,
     u"%1,F%2,%3,%%4,B%5,CoS(,\"%1\",),%%6,%7,%8,%9,",
     u"(%H,1,C5,Y,00,P10,G,00,P10,J,ShO,,",
     u"(%\"Hello\",\"Hello\","}, // 9
    {u"Picture", u"Obrazok", 0,
     u"%1,%2,B%3,F%4,%5,\"%1\",%6,%7,%8,%9,%10,%11,Pic%12,%13,%14,%15,%16,%17,%18,",
     u"(%H,R,00,01,,,,ShO,H,,,1,,,,,,,",
     u"(%\"This is Picture \",\"Picture1\","}, // 10
    {u"Book Page", u"Knizna stranka", 3,
     u"%1,%2,%3,%4,%5,%6,F%%7,%8,B%9,%10,\"%1\",%%11,%12,%13,",
     u"(%H,CoS(,P50,ClrS,,P05,00,R,00,,,00,R,00,,,00,R,00,,,,,",
     u"(%\"Row number 1\",\"Row number 2\",\"Row number 3\","}, // 11
    {u"Diapositiv Page", u"Diapozitiv", 3,
     u"%1,%2,%3,%4,%5,%6,F%%7,%8,B%9,%10,\"%1\",%%11,%12,%13,",
     u"(%H,ShU(,P50,ShD,,P05,00,R,00,,,00,R,00,,,00,R,00,,,,,",
     u"(%\"Row number 1\",\"Row number 2\",\"Row number 3\","}, // 12
    {u"Jealousy Page", u"Zaluzie", 3,
     u"%1,%2,%3,%4,%5,%6,F%%7,%8,B%9,%10,\"%1\",%%11,%12,%13,",
     u"(%H,CoU(,P50,ClrU,,P05,00,R,00,,,00,R,00,,,00,R,00,,,,,",
     u"(%\"Row number 1\",\"Row number 2\",\"Row number 3\","}, // 13
    {u"Normal flash Page", u"Normalne blikajuca stranka", 3,
     u"%1,%2,%3,CoS(,F%%4,%5,B%6,%7,\"%1\",%%8,),%9,%10,J,",
     u"(%P05,P03,C05,00,R,00,,,00,R,00,,,00,R,00,,,,,",
     u"(%\"Row number 1\",\"Row number 2\",\"Row number 3\","}, // 14
    {u"Color flash Page", u"Farebne blikajuca stranka", 3,
     u"%1,%2,%3,B%4,%5,B%6,%7,B%8,%9,B%10,%11,B%12,%13,B%14,%15,B%16,%17,B%18,%19,B%20,%21,B%22,%23,B%24,%25,B%26,%27,B%28,%29,B%30,%31,B%32,%33,B%34,CoS(,F%%35,\"%1\",%%36,%37,%38,J,",
     u"(%P03,C05,R,00,G,00,Y,00,R,00,G,00,Y,00,R,00,G,00,Y,00,R,00,G,00,Y,00,R,00,G,00,Y,00,R,00,00,),00,),00,),,,",
     u"(%\"Row number 1\",\"Row number 2\",\"Row number 3\","}, // 15
    {u"Invert flash Page", u"Inverzne blikajuca stranka", 3,
     u"%1,%2,%3,CoS(,F%%4,%5,B%6,\"%%1\",),%7,%8,J,",
     u"(%P05,P03,C05,00,R,00,00,R,00,00,R,00,,,",
     u"(%\"Row number 1\",\"Row number 2\",\"Row number 3\","}, // 16
    {u"Rolling Page", u"Rolujuci text", 3,
     u"%1,%2,F%3,%4,B%5,%6,%7,\"%1\",%8,%9,%10,",
     u"(%H,ShU(,00,R,00,ShO,,,,,",
     u"(%\"Row number 1\",\"Row number 2\",\"Row number 3\","}, // 17
    {u"Date/Time Page", u"Stranka s Casom a Datumom", 3,
     u"%1,%2,%3,%4,%5,F%%6,%7,B%8,%9,%10,%11,\"%1\",%%12,%13,%14,",
     u"(%H,P80,ClrS,,P05,00,R,00,,,,,00,R,00,Date,,Date,,00,R,00,T,,T80,,,,",
     u"(%\"Row number 1\",\"Row number 2\",\"Row number 3\","}, // 18
    {u"Picture Page", u"Obrazok", 3,
     u"%1,%2,%3,%4,%5,%6,%%7,%8,%%9,%10,%11,",
     u"(%H,CoS(,P05,ClrS,,P03,,Pic1,,,Pic1,,,Pic1,,,,",
     u"(%\"\",\"\",\"\","}, // 19
    {u"Pause Page", u"Pauza", 3,
     u"%%1,P%%2,%3,%4,",
     u"(%,150,,,",
     u"(%\"\","}, // 20
    {u"Page Text submacro", u"Textove submakro stranky", 0,
     u"%1,%2,B%3,F%4,%5,%6,%7,\"%1\",%8,%9,%10,%11,%12,%13,%14,%15,%16,",
     u"(%H,R,00,01,,CoC(,,,),P20,,ClrC,,,,,",
     u"(%\"Hello World\","}, // 21
    {u"Page Command submacro", u"Prikazove submakro stranky", 0,
     u"%1,%2,B%3,F%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14,%15,%16,%17,%18,",
     u"(%H,R,00,01,,CoC(,,,Date,,),P20,,ClrC,,,,,",
     u"(%\"Hello World\","}, // 22
}};

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed. A rejected type gives nullptr, which callers have to test unless they checked the type
// themselves.
const MacroTypeRow* macroTypeRow(int type)
{
    // The test must come first: operator[] checks no range, and a negative int cast to size_t
    // becomes a huge index.
    return isMacroType(type) ? &kMacroTable[static_cast<std::size_t>(type)] : nullptr;
}

// Copies one row into QStrings. Only the name depends on the language; the template and the
// default lines are the same for both.
std::optional<MacroConst> lookupMacroType(int type, int language)
{
    const MacroTypeRow* row = macroTypeRow(type);
    if (!row)
        return std::nullopt;
    MacroConst result;
    // Language 1 selects Slovak and any other value falls back to English, so an unknown language
    // is not an error.
    result.name = QString::fromUtf16(language == 1 ? row->slovak : row->english);
    result.macroTemplate = QString::fromUtf16(row->macroTemplate);
    result.defaultParameterLine = QString::fromUtf16(row->defaultParameterLine);
    result.defaultTextLine = QString::fromUtf16(row->defaultTextLine);
    result.repeatCount = row->repeatCount;
    return result;
}

QString macroTypeName(int type, int language)
{
    const MacroTypeRow* row = macroTypeRow(type);
    return row ? QString::fromUtf16(language == 1 ? row->slovak : row->english) : QString();
}

QString defaultMacroHeader(int type, int language)
{
    const MacroTypeRow* row = macroTypeRow(type);
    if (!row)
        return QString();
    // The header must carry the row's own repeat count, because the default parameter line is laid
    // out for it: row 11 has count 3 and three groups of five values starting with 00,R,00.
    return formatMacroHeader(0, 0, type, row->repeatCount, macroTypeName(type, language));
}

QStringList defaultMacroBlockLines(int type, int language)
{
    // Types 0 and 1 have an empty template in the table, so they get no block, just like a type
    // outside it.
    if (type < 2 || !isMacroType(type))
        return {};
    // No null test is needed, since isMacroType has just accepted the type.
    const MacroTypeRow* row = macroTypeRow(type);
    return {defaultMacroHeader(type, language), QString::fromUtf16(row->defaultParameterLine),
            QString::fromUtf16(row->defaultTextLine), QString::fromLatin1(kBlockEnd)};
}

QStringList defaultPageLines(int type, int language)
{
    QStringList lines = defaultMacroBlockLines(type, language);
    // An empty block list is passed on as it is, so a type without a block does not leave a lone
    // page line.
    if (!lines.isEmpty()) {
        lines.append(QString());
        lines.append(QString::fromLatin1(kPageLine));
    }
    return lines;
}

} // namespace effectra

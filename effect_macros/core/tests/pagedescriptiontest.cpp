// The settings of a page in words, in both languages, and the export that
// reads a page and describes it.

#include "effectra/pagedescription.h"

#include "effectra/effectra_core.h"
#include "effectra/macroresult.h"
#include "effectra/paramcodes.h"
#include "testdata.h"

#include <gtest/gtest.h>

namespace effectra {
namespace {

using test::lines;
using test::s;

// The comma that ends a parameter line closes its last field and opens no new one, so "(%,5,,,"
// gives four fields: empty, "5", empty, empty.
QStringList fieldsOf(const char* parameterLine) { return splitParameterLine(s(parameterLine)); }

// One call of describePageParams and its result. The row count is given separately from the line
// because the line does not state it, and language is 0 for English and 1 for Slovak.
struct DescriptionCase {
    const char* what;
    int type;
    const char* parameterLine;
    int rows;
    int language;
    // One entry for each described value, in field order. A book page has 6 leading values and 5
    // for each row, so two rows give 16 entries, and the two empty fields that close its line get
    // none.
    QStringList expected;
};

class DescribePage : public testing::TestWithParam<DescriptionCase> {};

TEST_P(DescribePage, testShowsEveryFieldInWords)
{
    const DescriptionCase& c = GetParam();
    EXPECT_EQ(describePageParams(c.type, fieldsOf(c.parameterLine), c.rows, c.language), c.expected) << c.what;
}

// Times are stored in tenths of a second, so P10 reads as 1.0 sec. and a pause page's bare 9800 as
// 980.0 sec. An empty choice field becomes None, while a value outside the known codes becomes
// Error: font 13, a "P" without digits, or "T" where Time or Date is stored. Colour codes pass
// through as they are. The field after a clear effect and the second mode field of a date/time row
// (T80) give an empty entry, which keeps later entries at their positions.
INSTANTIATE_TEST_SUITE_P(
    PageTypes, DescribePage,
    testing::Values(
        DescriptionCase{"book page", 11, "(%H,CoS(,P10,ClrS,,P50,0,R,00,,,12,G,I3,N,N,,,", 2, 0,
                        lines({"High", "Copy Immediate", "1.0 sec.", "Clear Immediate", "", "5.0 sec.", "Normal", "R",
                               "00", "None", "None", "User font 3", "G", "I3", "Invert", "Invert"})},
        DescriptionCase{"book page in Slovak", 11, "(%H,CoS(,P10,ClrS,,P50,0,R,00,,,12,G,I3,N,N,,,", 2, 1,
                        lines({"Vysoka", "Zobraz okamzite", "1.0 sek.", "Zmaz okamzite", "", "5.0 sek.", "Normalne",
                               "R", "00", "Ziaden(a)", "Ziaden(a)", "Uzivatelske pismo 3", "G", "I3", "Negativ",
                               "Negativ"})},
        DescriptionCase{"book page whose clear is None", 11, "(%M,CoU(,P10,,,P20,3,R,00,,,,,", 1, 0,
                        lines({"Middle", "Copy Up", "1.0 sec.", "None", "", "2.0 sec.", "Azbuka bold", "R", "00",
                               "None", "None"})},
        DescriptionCase{"flash page", 14, "(%P05,P03,C5,00,R,00,,,,,", 1, 0,
                        lines({"0.5 sec.", "0.3 sec.", "05 times", "Normal", "R", "00", "None", "None"})},
        DescriptionCase{"flash page in Slovak", 14, "(%P05,P03,C12,09,R,00,N,N,,,", 1, 1,
                        lines({"0.5 sek.", "0.3 sek.", "12 krat", "Graficke znaky", "R", "00", "Negativ", "Negativ"})},
        DescriptionCase{"invert flash page", 16, "(%P10,P08,C5,00,R,00,,,", 1, 0,
                        lines({"1.0 sec.", "0.8 sec.", "05 times", "Normal", "R", "00", "", ""})},
        DescriptionCase{"rolling page", 17, "(%L,ShD(,4,Y,01,ShD(,N,N,", 3, 0,
                        lines({"Low", "Shift Down", "Big", "Y", "01", "Shift Down", "Invert", "Invert"})},
        DescriptionCase{"rolling page in Slovak, no shift out", 17, "(%H,ShU(,1,R,00,,,,", 3, 1,
                        lines({"Vysoka", "Nasun nahor", "Tucne", "R", "00", "Ziaden(a)", "Ziaden(a)", "Ziaden(a)"})},
        DescriptionCase{"date/time page: time, date, a lone T", 18,
                        "(%H,P80,ShO,,P05,00,R,00,Time,,T80,,1,G,00,Date,N,Date,N,2,Y,00,T,,,,,,", 3, 0,
                        lines({"High", "8.0 sec.", "Shift Out", "", "0.5 sec.", "Normal", "R", "00", "Time", "None",
                               "", "None", "Bold", "G", "00", "Date", "Invert", "", "Invert", "Azbuka", "Y", "00",
                               "Error", "None", "", "None"})},
        DescriptionCase{"date/time page in Slovak", 18, "(%H,P80,ShO,,P05,00,R,00,Time,,T80,,1,G,00,Date,N,Date,N,", 2,
                        1,
                        lines({"Vysoka", "8.0 sek.", "Bez von", "", "0.5 sek.", "Normalne", "R", "00", "Cas",
                               "Ziaden(a)", "", "Ziaden(a)", "Tucne", "G", "00", "Datum", "Negativ", "", "Negativ"})},
        DescriptionCase{"picture page", 19, "(%H,CoS(,P05,ClrS,,P03,,Pic1,,N,Pic3,N,,,", 2, 0,
                        lines({"High", "Copy Immediate", "0.5 sec.", "Clear Immediate", "", "0.3 sec.", "None",
                               "Picture 1", "None", "Invert", "Picture 3", "Invert"})},
        DescriptionCase{"pause page of 5 tenths", 20, "(%,5,,,", 3, 0, lines({"None", "0.5 sec."})},
        DescriptionCase{"pause page of 9800 tenths in Slovak", 20, "(%,9800,,,", 3, 1,
                        lines({"Ziaden(a)", "980.0 sek."})},
        DescriptionCase{"unknown values", 11, "(%X,Foo(,Q10,ClrX,,P,13,R,00,A,,", 1, 0,
                        lines({"Error", "Error", "Error", "Error", "", "Error", "Error", "R", "00", "Error", "None"})},
        DescriptionCase{"a language that is neither gives empty entries", 20, "(%,5,,,", 1, 2, lines({"", ""})},
        DescriptionCase{"a type outside the pages keeps its fields", 2, "(%H,R,00,01,,", 5, 0,
                        lines({"H", "R", "00", "01", ""})}));

TEST(PageDescriptionTest, testAShortBookPageShowsTheMissingRowsAsNone)
{
    // The line holds three rows and is described for five. Its 23 fields are 6 leading ones, 3 * 5
    // for the rows and 2 closing ones, so rows 4 and 5 run past its end.
    const QStringList shown = describePageParams(11, fieldsOf("(%H,CoS(,P10,ClrS,,P10,0,R,00,,,0,R,00,,,0,R,00,,,,,"),
                                                 5, 0);
    ASSERT_EQ(shown.size(), 6 + 5 * 5);
    // Entries 21 to 30 belong to rows 4 and 5. The first two fall on the closing empty fields and
    // the other eight on no field at all, yet both kinds read as None.
    EXPECT_EQ(shown.mid(6 + 3 * 5), lines({"None", "None", "None", "None", "None", "None", "None", "None", "None",
                                           "None"}));
    // The padded list is one entry longer than the larger of the row count and the text count:
    // three texts on five rows give 6 entries, six texts give 7. Texts beyond the row count are
    // kept, and a pause page's list is left alone.
    EXPECT_EQ(padPageTexts(11, lines({"a", "b", "c"}), 5), lines({"a", "b", "c", "", "", ""}));
    EXPECT_EQ(padPageTexts(11, lines({"a", "b", "c", "d", "e", "f"}), 5), lines({"a", "b", "c", "d", "e", "f", ""}));
    EXPECT_EQ(padPageTexts(20, lines({"", ""}), 5), lines({"", ""}));
}

TEST(PageDescriptionTest, testColorFlashShowsTheStepsInUse)
{
    QStringList fields = fieldsOf("(%P03,C05,R,00,G,00,Y,00,R,01,");
    const QStringList shown = describePageParams(15, fields, 1, 0);
    // The size is fixed whatever the line holds: 2 leading values, 16 steps of two values each,
    // and 2 closing ones.
    ASSERT_EQ(shown.size(), 2 + 32 + 2);
    EXPECT_EQ(shown.mid(0, 10), lines({"0.3 sec.", "05 times", "R", "00", "G", "00", "Y", "00", "R", "01"}));
    // Four steps fill entries 2 to 9, so the unused steps start at 2 + 4 * 2 = 10 and run up to
    // 33.
    for (qsizetype k = 10; k < 34; ++k)
        EXPECT_EQ(shown[k], s("None")) << k;
    EXPECT_EQ(shown.mid(34), lines({"None", ""}));
}

TEST(PageDescriptionTest, testAHugeRowCountIsBounded)
{
    // The row count comes from the caller and sets the length of the list. Without the bound, 5 *
    // 2^30 entries would be asked for, a number that does not even fit a 32-bit int.
    EXPECT_EQ(describePageParams(14, {}, 1 << 30, 0).size(), 3 + 5 * kMaxDescribedRows);
    // A negative row count acts like zero rows, which leaves just the one extra empty text.
    EXPECT_EQ(padPageTexts(14, {}, -5), QStringList{QString()});
}

TEST(PageDescriptionTest, testTheExportDescribesAStoredPage)
{
    // Two pages, and a last "[Page]" with nothing after it. The first page also has a row pass
    // block with its own text "one", which must not show up among the page's texts.
    const QString path = test::writeDataFile(
        lines({"[Data Array]", "[Page]", "(R00C00,014,02,Blink),", "(%P05,P03,C5,00,R,00,,,1,G,00,,,,,", "(%\"one\",",
               "(%\"two\",", "()", "", "(R01C00,021,00,Row1),", "(%H,R,00,0,C5,CoS(,,,),P5,SynO,ClrS,,P3,SynO,J,",
               "(%\"one\",", "()", "", "[Page]", "(R00C00,002,00,Moving),", "(%H,R,00,01,,,,,ShO,,", "(%\"m\",",
               "()", "", "[Page]"}));
    int32_t macroNo = 0;
    QString name;
    QStringList params;
    QStringList texts;
    // With the last two numbers set to 1 the fields come back in words and in Slovak. The name is
    // then the title of the page type, not "Blink" from the stored header.
    EXPECT_EQ(GetMLMacroUserParam(path, 1, macroNo, name, params, texts, 3, 0, 0, 1, 1, {}), 0);
    EXPECT_EQ(macroNo, 14);
    EXPECT_EQ(name, s("Normalne blikajuca stranka"));
    // The size follows the 3 rows passed in, not the 2 rows in the page's header.
    ASSERT_EQ(params.size(), 3 + 5 * 3);
    EXPECT_EQ(params.mid(0, 8), lines({"0.5 sek.", "0.3 sek.", "05 krat", "Normalne", "R", "00", "Ziaden(a)",
                                       "Ziaden(a)"}));
    // Two stored texts on three rows are padded to 3 + 1 entries.
    EXPECT_EQ(texts, lines({"one", "two", "", ""}));

    // With those two numbers at 0 the stored fields come back unchanged, and the single text gets
    // no padding.
    EXPECT_EQ(GetMLMacroUserParam(path, 2, macroNo, name, params, texts, 3, 0, 0, 0, 0, {}), 0);
    EXPECT_EQ(macroNo, 2);
    EXPECT_EQ(params, lines({"H", "R", "00", "01", "", "", "", "", "ShO", ""}));
    EXPECT_EQ(texts, lines({"m"}));

    test::ShownMessages shown;
    // The closing "[Page]" does not count as a third page, so page 3 is reported as missing. A
    // file that cannot be found has a result code of its own.
    EXPECT_EQ(GetMLMacroUserParam(path, 3, macroNo, name, params, texts, 3, 0, 0, 0, 0, {}),
              macro_result::kPageMissing);
    EXPECT_EQ(GetMLMacroUserParam(test::missingPath(), 1, macroNo, name, params, texts, 3, 0, 0, 0, 0, {}),
              macro_result::kPageFileMissing);
}

} // namespace
} // namespace effectra

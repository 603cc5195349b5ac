// The page dialogs' logic without a window: what a stored or new page
// reads into the controls, what OK writes (page block, row pass blocks,
// "[Page]"), the rows a panel shows, and the faults a page header must not
// carry.

#include "effectra/pageeffectform.h"

#include "effectra/macrotable.h"
#include "effectra/paramcodes.h"
#include "testdata.h"

#include "common/exportframe.h"

#include <gtest/gtest.h>

namespace effectra {
namespace {

using test::lines;
using test::s;

// Red/green panels write red as "R"; their back colour is always "00".
constexpr int kFixed = 0;
// This goes in the colour set argument, which follows the colour mode. Both are plain ints, so
// swapping them would still compile.
constexpr int kRedGreen = 1;

// The looked-up entry is dereferenced at once, so the type must be one the macro table knows.
QStringList tableDefaults(int type) { return splitParameterLine(lookupMacroType(type, 0)->defaultParameterLine); }

// The argument rows is the height of the panel, while repeatCount is the number of rows the stored
// page claims. They are separate so that a test can open a page on a panel of another height.
PageEffectForm opened(int type, int rows, const QStringList& params, int repeatCount, const QStringList& texts = {},
                      bool newPage = false, int language = 0, int colorMode = kFixed, int colorSet = kRedGreen)
{
    PageEffectForm form(type, rows, colorMode, colorSet, language);
    form.readPage(params, repeatCount, texts, newPage);
    return form;
}

// The page a form writes, read back as the page readers read it.
Page writtenPage(PageEffectForm& form)
{
    // The form's lines start at the page header and end with the "[Page]" that follows the page,
    // so the two opening markers are put in front before the reader gets them.
    QStringList all{s("[Data Array]"), s("[Page]")};
    all += form.acceptedPageLines();
    // The closing "[Page]" must not be read as a second page. If parsing fails, the expectation
    // records it and an empty Page is returned, so the caller's own checks still run.
    const std::optional<PageDataPart> part = PageDataPart::fromLines(all);
    EXPECT_TRUE(part && part->pages.size() == 1);
    return part && !part->pages.isEmpty() ? part->pages.first() : Page{};
}

// Control names depend on the type, row and role and not on the panel height, so a throwaway form
// of one row can name row 7 as well.
QString row(int type, int r, const char* role) { return PageEffectForm(type, 1, 0, 1, 0).rowControl(r, s(role)); }

TEST(PageEffectFormTest, testBookPageOfTwoRowsIsWrittenLineForLine)
{
    // The 18 fields are 6 leading ones, 5 for each of two rows and 2 closing ones.
    PageEffectForm form = opened(11, 2, lines({"H", "CoS(", "P10", "ClrS", "", "P10", "0", "R", "00", "", "", "0",
                                               "R", "00", "", "", "", ""}),
                                 2, lines({"A", "B"}));
    form.setText(form.nameEdit(), s("Book Page"));
    // The page block comes first, then one row pass block for each row. Row 1's block carries both
    // P10 pauses, each followed by SynO. Row 2's block has SynI in those places and no pause.
    EXPECT_EQ(form.acceptedPageLines(),
              lines({"(R00C00,011,02,Book Page),", "(%H,CoS(,P10,ClrS,,P10,0,R,00,,,0,R,00,,,,,", "(%\"A\",",
                     "(%\"B\",", "()", "", "(R01C00,021,00,Row1Pass1),",
                     "(%H,R,00,0,,CoS(,,,),P10,SynO,ClrS,,P10,SynO,,", "(%\"A\",", "()", "",
                     "(R02C00,021,00,Row2Pass1),", "(%H,R,00,0,,CoS(,,,),SynI,,ClrS,,SynI,,,", "(%\"B\",", "()",
                     "", "[Page]"}));
}

// Every type opened as a new page from the table's defaults, written, and
// opened again from what it wrote: the second write is the first.
class NewPage : public testing::TestWithParam<int> {};

TEST_P(NewPage, testWritesWhatItReadsBack)
{
    const int type = GetParam();
    // Values outside a box's range are corrected on this first read, so the table's defaults need
    // not come back unchanged. What must hold is that a second read and write changes nothing
    // more.
    PageEffectForm first = opened(type, 3, tableDefaults(type), 3, {}, true);
    first.setText(first.nameEdit(), s("Page"));
    const Page page = writtenPage(first);
    EXPECT_TRUE(isPageBlock(page.pageBlock));
    EXPECT_EQ(page.pageBlock.repeatCount, 3);
    EXPECT_FALSE(page.rowPassBlocks.isEmpty());
    for (const RowPassBlock& block : page.rowPassBlocks)
        EXPECT_TRUE(isRowPassBlock(block)) << block.lines().join(u'|').toStdString();

    // Opened as a stored page this time, with the fields, repeat count and texts that were just
    // written, so the texts must come from the block and not from the hint.
    PageEffectForm again = opened(type, 3, page.pageBlock.params, page.pageBlock.repeatCount,
                                  page.pageBlock.texts());
    again.setText(again.nameEdit(), s("Page"));
    EXPECT_EQ(again.acceptedPageLines(), first.acceptedPageLines());
}

// The end of the range is exclusive, so this runs types 11 to 20.
INSTANTIATE_TEST_SUITE_P(Types, NewPage, testing::Range(11, 21));

TEST(PageEffectFormTest, testNewPageShowsTheHintTextAndTheTableValues)
{
    const PageEffectForm english = opened(11, 3, tableDefaults(11), 3, lines({"x", "y", "z"}), true);
    // The texts x, y and z are passed in, but a new page ignores them and shows the hint in each
    // row.
    EXPECT_EQ(english.text(row(11, 1, "TextEdit")), s("Here enter your text"));
    EXPECT_EQ(english.value(s("F011EntryPauseSpinEdit")), 50);
    // "P05" lies below the box's range.
    EXPECT_EQ(english.value(s("F011ClearPauseSpinEdit")), 10);
    const PageEffectForm slovak = opened(14, 3, tableDefaults(14), 3, {}, true, 1);
    EXPECT_EQ(slovak.text(row(14, 3, "TextEdit")), s("Tu napiste text"));
    EXPECT_EQ(slovak.value(s("F014TimesSpinEdit")), 5);
    // The Rolling Page's memo takes the texts also for a new page.
    const PageEffectForm rolling = opened(17, 3, tableDefaults(17), 3, lines({"one", "two"}), true);
    EXPECT_EQ(rolling.memoLines(), lines({"one", "two"}));
    EXPECT_EQ(rolling.value(s("F017ShiftOutCheckBox")), 1);
    // Every step of the table's Color Flash Page holds a colour.
    EXPECT_EQ(opened(15, 3, tableDefaults(15), 3, {}, true).enabledSteps(), 16);
}

TEST(PageEffectFormTest, testRowsFollowThePanelNotTheStoredPage)
{
    // Stored for 3 rows, opened for 5: rows 4 and 5 get the defaults.
    PageEffectForm grown = opened(13, 5, tableDefaults(13), 3, lines({"a", "b", "c"}));
    // A row the stored page has keeps its text. Row 4 has none stored and falls back to the same
    // hint a new page shows.
    EXPECT_EQ(grown.text(row(13, 3, "TextEdit")), s("c"));
    EXPECT_EQ(grown.text(row(13, 4, "TextEdit")), s("Here enter your text"));
    EXPECT_TRUE(grown.isVisible(row(13, 5, "ColorBox")));
    EXPECT_FALSE(grown.isVisible(row(13, 6, "ColorBox")));
    const PageBlock five = writtenPage(grown).pageBlock;
    EXPECT_EQ(five.repeatCount, 5);
    // 6 leading fields, 5 for each of the panel's five rows and 2 closing ones make 33, so the
    // block grows with the panel.
    EXPECT_EQ(five.params.size(), 6 + 5 * 5 + 2);
    EXPECT_EQ(five.texts().size(), 5);

    // Stored for 5, opened for 3: three rows shown and written.
    PageEffectForm shrunk = opened(13, 3, five.params, 5, five.texts());
    // Rows 4 and 5 are hidden on the smaller panel, and accepting the page drops them from the
    // fields, the texts and the row pass blocks.
    EXPECT_FALSE(shrunk.isVisible(row(13, 4, "TextEdit")));
    const PageBlock three = writtenPage(shrunk).pageBlock;
    EXPECT_EQ(three.repeatCount, 3);
    EXPECT_EQ(three.texts(), lines({"a", "b", "c"}));
    EXPECT_EQ(writtenPage(shrunk).rowPassBlocks.size(), 3);
}

TEST(PageEffectFormTest, testRepeatCountAboveSevenReadsSevenRows)
{
    // A damaged header claiming 99 rows over a line with fields for nine.
    QStringList params = lines({"H", "CoS(", "P10", "ClrS", "", "P10"});
    // Five fields for each row: font, colour, back colour and two invert marks.
    for (int r = 1; r <= 9; ++r)
        params << s("1") << s("G") << s("00") << s("N") << s("N");
    params << QString() << QString();
    QStringList texts;
    for (int r = 1; r <= 9; ++r)
        texts << QStringLiteral("row %1").arg(r);
    PageEffectForm form = opened(11, 7, params, 99, texts);
    // Reading stops at row 7, whose fields start at 6 + 6 * 5 = 36. Following the claimed 99 rows
    // would run far past the 53 fields in the line.
    EXPECT_EQ(form.text(row(11, 7, "TextEdit")), s("row 7"));
    EXPECT_EQ(form.value(row(11, 7, "InvertCheckBox")), 1);
    EXPECT_EQ(writtenPage(form).pageBlock.texts().size(), 7);
}

TEST(PageEffectFormTest, testFixedColourPanelsShowBlackBackColours)
{
    const int rows = 2;
    // Colour set 0 here, so the forced black back colour does not depend on the red/green set.
    PageEffectForm fixed = opened(16, rows, tableDefaults(16), 3, {}, true, 0, kFixed, 0);
    const QString back = row(16, 1, "BackColorBox");
    EXPECT_TRUE(fixed.isBackColorBox(back));
    EXPECT_EQ(fixed.value(back), fixed.blackItem());
    EXPECT_FALSE(fixed.isEnabled(back));
    // Index 5 is the back colour of row 1: three leading fields, then font, colour and back
    // colour. It is written as "00" although the box is disabled.
    EXPECT_EQ(fixed.parameterValues().at(5), s("00"));

    // With colour levels the back colour is chosen and written as its code.
    PageEffectForm levels(16, rows, 1, 0, 0);
    // This type has only three fields for each row, so 3 + 2 * 3 + 2 gives the 11 fields passed
    // in.
    levels.readPage(lines({"P05", "P03", "C05", "0", "I05", "03", "0", "I05", "12", "", ""}), 2, {}, false);
    EXPECT_TRUE(levels.isEnabled(back));
    EXPECT_EQ(levels.parameterValues().mid(3, 6), lines({"0", "I05", "03", "0", "I05", "12"}));
}

TEST(PageEffectFormTest, testQuotesAreDoubledInTheFileAndSingleInTheEdit)
{
    PageEffectForm form = opened(13, 1, tableDefaults(13), 1, {});
    form.setText(row(13, 1, "TextEdit"), s("say \"hi\""));
    const QStringList written = form.acceptedPageLines();
    // Each quote inside the text is doubled so that it cannot be taken for the one that ends the
    // text. Reading the page undoes this in the page block and in the row pass block alike.
    EXPECT_TRUE(written.contains(s("(%\"say \"\"hi\"\"\",")));
    const Page page = writtenPage(form);
    EXPECT_EQ(page.pageBlock.texts(), lines({"say \"hi\""}));
    EXPECT_EQ(page.rowPassBlocks.first().texts(), lines({"say \"hi\""}));
}

TEST(PageEffectFormTest, testClearNoneKeepsTheClearPauseAndTheRows)
{
    PageEffectForm form = opened(11, 2, tableDefaults(11), 3, lines({"a", "b"}));
    // The value is a zero-based position in the type's own clear list, so None is 6 here but 9 on
    // the Date/Time Page.
    form.setValue(s("F011ClearEffectComboBox"), 6); // None
    form.setValue(s("F011ClearPauseSpinEdit"), 42);
    form.setValue(row(11, 2, "FontComboBox"), 4);
    const PageBlock block = writtenPage(form).pageBlock;
    // Without a clear effect both of its fields stay empty, but the pause is still written in the
    // third. The rows therefore still start at field 6, and row 2's font is found at 6 + 5 = 11.
    EXPECT_EQ(block.params.mid(3, 3), lines({"", "", "P42"}));
    const PageEffectForm again = opened(11, 2, block.params, 2, block.texts());
    EXPECT_EQ(again.value(s("F011ClearEffectComboBox")), 6);
    EXPECT_EQ(again.value(s("F011ClearPauseSpinEdit")), 42);
    EXPECT_EQ(again.value(row(11, 2, "FontComboBox")), 4);
}

TEST(PageEffectFormTest, testColorFlashStepsStayOneToN)
{
    PageEffectForm form(15, 2, kFixed, kRedGreen, 0);
    EXPECT_EQ(form.enabledSteps(), 1);
    EXPECT_TRUE(form.isEnabled(form.stepControl(s("ColorBox"), 1)));
    // Step 1 is on from the start and its check box is locked, so the page can never be left
    // without a colour.
    EXPECT_FALSE(form.isEnabled(form.stepControl(s("EnableCheckBox"), 1)));
    EXPECT_FALSE(form.isEnabled(form.stepControl(s("ColorBox"), 2)));
    // Switching on a later step also switches on those before it, here 2 and 3, because the steps
    // in use must run from 1 without a gap.
    form.clickStepEnable(4, true);
    EXPECT_EQ(form.enabledSteps(), 4);
    EXPECT_EQ(form.value(form.stepControl(s("EnableCheckBox"), 3)), 1);
    EXPECT_TRUE(form.isEnabled(form.stepControl(s("ColorBox"), 4)));
    // Switching off works the other way: step 3 takes step 4 with it and leaves 1 and 2.
    form.clickStepEnable(3, false);
    EXPECT_EQ(form.enabledSteps(), 2);
    EXPECT_EQ(form.value(form.stepControl(s("EnableCheckBox"), 3)), 0);
    EXPECT_EQ(form.value(form.stepControl(s("EnableCheckBox"), 4)), 0);
    EXPECT_FALSE(form.isEnabled(form.stepControl(s("ColorBox"), 3)));

    form.setValue(form.stepControl(s("ColorBox"), 2), 2); // yellow
    const PageBlock block = writtenPage(form).pageBlock;
    // Each step takes two fields, starting at index 2. Step 3 is off, so both of its fields are
    // empty.
    EXPECT_EQ(block.params.mid(2, 6), lines({"R", "00", "Y", "00", "", ""}));
    // Reading marks every step up to the last stored colour.
    QStringList params = block.params;
    // Index 10 is the colour of step 5, since 2 + 4 * 2 = 10. Steps 3 and 4 are still empty in
    // this line, yet reading turns them on too.
    params[10] = s("G");
    PageEffectForm again = opened(15, 2, params, 2, block.texts());
    EXPECT_EQ(again.enabledSteps(), 5);
    // One row pass block for each row and step: 2 rows * 5 steps = 10.
    EXPECT_EQ(writtenPage(again).rowPassBlocks.size(), 2 * 5);
}

TEST(PageEffectFormTest, testDateTimePageKeepsOnlyTheFirstTimeRow)
{
    PageEffectForm form = opened(18, 4, tableDefaults(18), 3, {});
    EXPECT_EQ(form.value(form.modeGroup(2)), 1); // Date
    EXPECT_EQ(form.value(form.modeGroup(3)), 2); // "T" is no mode: Text
    // The mode group lists Time, Date and Text as 0, 1 and 2, so rows 2 and 4 now both ask for
    // Time.
    form.setValue(form.modeGroup(2), 0);
    form.setValue(form.modeGroup(4), 0);
    form.setValue(s("F018ClearEffectComboBox"), 9); // None
    const Page page = writtenPage(form);
    // Accepting the page changes the form itself: the second Time row is set back to Text. This
    // check has to come after the write for that reason.
    EXPECT_EQ(form.value(form.modeGroup(4)), 2);
    const QStringList& p = page.pageBlock.params;
    EXPECT_EQ(p.mid(2, 2), lines({"", ""}));
    // Row r starts at field 7 * r - 2, after 5 leading fields. The mode is 3 further on, at 15 for
    // row 2, and the time code 5 further on, at 17.
    EXPECT_EQ(p.at(7 * 2 - 2 + 3), s("Time"));
    EXPECT_EQ(p.at(7 * 2 - 2 + 5), s("T80"));
    EXPECT_EQ(p.at(7 * 4 - 2 + 3), QString());
    int timeRows = 0;
    for (const RowPassBlock& block : page.rowPassBlocks) {
        // Field 8 of a row pass block starts with T when the row shows the time. Using value()
        // gives an empty string for a block with fewer fields instead of an assertion.
        timeRows += block.params.value(8).startsWith(u'T') ? 1 : 0;
        EXPECT_FALSE(block.params.contains(s("ClrS")));
    }
    EXPECT_EQ(timeRows, 1);
    EXPECT_EQ(opened(18, 4, p, 4).value(s("F018ClearEffectComboBox")), 9);
}

TEST(PageEffectFormTest, testStoredValuesAreBroughtIntoTheBoxRanges)
{
    PageEffectForm book = opened(19, 1, lines({"M", "ShD(", "P05", "ShO", "", "P250", "N", "Pic9", "N", "", ""}), 1);
    // The entry pause of 5 is raised to 10 and the clear pause of 250 is lowered to 99. Pic9 is
    // not in the list, so the first picture is chosen.
    EXPECT_EQ(book.value(s("F019EntryPauseSpinEdit")), 10);
    EXPECT_EQ(book.value(s("F019ClearPauseSpinEdit")), 99);
    EXPECT_EQ(book.value(row(19, 1, "RadioGroup")), 0);
    EXPECT_EQ(book.value(row(19, 1, "InvertCheckBox")), 1);
    // The corrected values are the ones written back, so opening and accepting such a page changes
    // its stored fields.
    EXPECT_EQ(book.parameterValues(), lines({"M", "ShD(", "P10", "ShO", "", "P99", "N", "Pic1", "N", "", ""}));

    PageEffectForm pause = opened(20, 2, lines({"", "2", "", ""}), 2);
    // A pause page has other limits: 2 is raised to 3, and 12000 is written as 9800.
    EXPECT_EQ(pause.value(s("F020EntryPauseSpinEdit")), 3);
    pause.setValue(s("F020EntryPauseSpinEdit"), 12000);
    EXPECT_EQ(pause.parameterValues(), lines({"", "9800", "", ""}));
    EXPECT_EQ(writtenPage(pause).rowPassBlocks.first().repeatCount, 99);
}

TEST(PageEffectFormTest, testUnreadableFieldsEndTheCall)
{
    // The repeat count is 0 in these calls, so no row is read and the exception comes from the
    // leading fields alone.
    EXPECT_THROW(opened(11, 2, lines({"H", "CoS(", "Pxx", "ClrS", "", "P10"}), 0), lumiscroll::SuiteError);
    EXPECT_THROW(opened(11, 2, {}, 0), lumiscroll::SuiteError);
    // "C1x" begins with a digit, but the whole rest of the field must be a number, so it is not
    // read as 1.
    EXPECT_THROW(opened(14, 2, lines({"P10", "P10", "C1x"}), 0), lumiscroll::SuiteError);
    EXPECT_THROW(opened(20, 2, lines({"", "lots"}), 0), lumiscroll::SuiteError);
    // Types start at 11, and the constructor already refuses 10 before anything is read.
    EXPECT_THROW(PageEffectForm(10, 2, 0, 1, 0), lumiscroll::SuiteError);
    // The Rolling Page reads what there is.
    const PageEffectForm rolling = opened(17, 2, lines({"L"}), 3, lines({"a"}));
    // The one field present is used, L being the third speed in the list. The missing fields raise
    // no exception here, unlike on the other pages.
    EXPECT_EQ(rolling.value(s("F017SpeedComboBox")), 2);
    EXPECT_EQ(rolling.memoLines(), lines({"a"}));
}

TEST(PageEffectFormTest, testRollingPageReadsShiftOutAndInvertAsStored)
{
    const PageEffectForm short7 = opened(17, 3, lines({"H", "ShD(", "3", "G", "00", "ShD(", "N"}), 3);
    EXPECT_EQ(short7.value(s("F017EntryEffectComboBox")), 1);
    EXPECT_EQ(short7.value(s("F017ShiftOutCheckBox")), 1);
    // This line ends after its first N and the invert box stays off. The full line below has both
    // and turns it on.
    EXPECT_EQ(short7.value(s("F017InvertCheckBox")), 0);
    EXPECT_EQ(short7.value(s("F017FontComboBox")), 3);
    PageEffectForm full = opened(17, 3, lines({"H", "ShU(", "0", "R", "00", "", "N", "N", "", ""}), 3,
                                 lines({"first", "second"}));
    EXPECT_EQ(full.value(s("F017InvertCheckBox")), 1);
    EXPECT_EQ(full.value(s("F017ShiftOutCheckBox")), 0);
    // Both line endings are accepted, and the newline at the end adds no empty fourth line. An
    // empty memo gives no lines at all, not one empty line.
    full.setMemoLines(PageEffectForm::linesOfMemo(s("one\r\ntwo\nthree\n")));
    const Page page = writtenPage(full);
    EXPECT_EQ(page.pageBlock.texts(), lines({"one", "two", "three"}));
    EXPECT_EQ(page.pageBlock.params, lines({"H", "ShU(", "0", "R", "00", "", "N", "N", "", ""}));
    EXPECT_EQ(PageEffectForm::linesOfMemo(QString()), QStringList());
}

TEST(PageEffectFormTest, testListsSpeakTheDialogsLanguage)
{
    const PageEffectForm slovak(18, 1, kFixed, kRedGreen, 1);
    const QStringList clears = slovak.items(s("F018ClearEffectComboBox"));
    // Ten entries put None last at position 9, the value the Date/Time Page test sets.
    ASSERT_EQ(clears.size(), 10);
    EXPECT_EQ(clears.mid(6), lines({"Odsun nahor", "Odsun nadol", "Bez von", "Nemazat"}));
    EXPECT_EQ(slovak.items(slovak.modeGroup(1)), lines({"Cas", "Datum", "Text"}));
    const PageEffectForm diapositiv(12, 1, kFixed, kRedGreen, 0);
    EXPECT_EQ(diapositiv.items(s("F012ClearEffectComboBox")),
              lines({"Clear Immediate", "Clear Center", "Shift Up", "Shift Down", "Clear to Right", "Clear to Left",
                     "None"}));
    EXPECT_EQ(diapositiv.items(s("F012EntryEffectComboBox")), lines({"Shift Up", "Shift Down"}));
    EXPECT_EQ(PageEffectForm(11, 1, 0, 1, 0).items(s("F011EntryEffectComboBox")).size(), 6);
    EXPECT_EQ(PageEffectForm(19, 1, 0, 1, 1).items(row(19, 1, "RadioGroup")).first(), s("Obrazok 1"));
}

// The sample page document is what the dialogs write: each page, opened
// as stored for the sample's three-row one-colour panel and accepted
// unchanged, gives back its lines exactly.
TEST(PageEffectFormTest, testTheSamplePagesAreWhatTheDialogsWrite)
{
    const lumiscroll::TextReadResult sample = lumiscroll::readTextLines(s(LUMISCROLL_SAMPLES_DIR "/pages.mls"));
    ASSERT_TRUE(sample.ok());
    const QStringList& all = sample.lines;
    const qsizetype data = findDataArray(all);
    ASSERT_GT(data, 0);
    // The search begins on the line after the data marker, so nothing in front of it can be taken
    // for a page.
    const QList<PageSpan> spans = locatePages(all, data + 1);
    ASSERT_EQ(spans.size(), 4);
    for (const PageSpan& span : spans) {
        // A span's end is inclusive, hence the + 1. The stored lines thus include the closing
        // "[Page]" that the form writes as well.
        const QStringList stored = all.mid(span.begin, span.end - span.begin + 1);
        // The page block ends at the first "()". The row pass blocks behind it are left out,
        // because the form has to build them again from the page block alone.
        const MacroBlock block = MacroBlock::fromLines(stored.mid(0, stored.indexOf(s("()")) + 1));
        ASSERT_TRUE(isPageBlock(block)) << stored.first().toStdString();
        PageEffectForm form = opened(block.type, 3, block.params, block.repeatCount, block.texts(), false, 0,
                                     kFixed, 0);
        form.setText(form.nameEdit(), block.name);
        EXPECT_EQ(form.acceptedPageLines(), stored) << "page " << block.name.toStdString();
    }
}

// A name that would end the header early or break its line: the header
// keeps one name, and the page stays one page.
struct NameCase {
    const char* name;
    const char* written;
};

class PageName : public testing::TestWithParam<NameCase> {};

TEST_P(PageName, testHeaderCarriesOneSafeName)
{
    PageEffectForm form = opened(20, 2, tableDefaults(20), 3);
    form.setText(form.nameEdit(), s(GetParam().name));
    const QStringList written = form.acceptedPageLines();
    // Only list entries equal to "[Page]" are counted. The same word inside a header line does no
    // harm, as the reader needs it on a line of its own.
    EXPECT_EQ(written.count(s("[Page]")), 1);
    EXPECT_EQ(decodeMacroHeader(written.first()).name, s(GetParam().written));
    EXPECT_EQ(writtenPage(form).pageBlock.name, s(GetParam().written));
}

// Closing brackets, commas and line breaks are removed, so "a),b" becomes "ab". If nothing is
// left, as with ")),,", the title of the page type is used. The last name has 34 characters and is
// cut to 31.
INSTANTIATE_TEST_SUITE_P(Names, PageName,
                         testing::Values(NameCase{"", "Pause Page"}, NameCase{"Noon", "Noon"},
                                         NameCase{"a),b", "ab"}, NameCase{")),,", "Pause Page"},
                                         NameCase{"x\r\n[Page]\r\ny", "x[Page]y"},
                                         NameCase{"0123456789012345678901234567890123", "0123456789012345678901234567890"}));

} // namespace
} // namespace effectra

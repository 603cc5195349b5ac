// The page effect dialogs driven through their exports by object name,
// offscreen: a new page of every type, editing, Cancel and the changed
// flag, the rows a panel shows, the controls' interplay, and a screenshot of
// each window.
#include "effectra/effectra.h"

#include "effectra/macroblock.h"
#include "effectra/macrotable.h"

#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"
#include "dialogcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

#include <gtest/gtest.h>

namespace effectra {
namespace {

using lumiscroll::test::click;
using lumiscroll::test::getChild;
using lumiscroll::test::saveScreenshot;
using lumiscroll::test::textOf;
using lumiscroll::test::typeText;
using lumiscroll::test::whenWindowShown;

// Opens the dialogs of types 11 to 20 through a Call object, works the controls inside the window
// callback and parses the returned block into a Page, so that most results are compared as values
// and not as raw lines. A Call starts as a new page of type 11, and a test sets the fields it
// needs before run(). Control states can be checked only inside the callback while the window
// exists; what OK wrote can be checked only after run() has returned.
constexpr int32_t kThreeRowRed = 1075028167;  // "DNS 0307 RH": 112 x 30, one colour
constexpr int32_t kFourRowColour = 4432137;   // "TNS 0409 C": red, green, yellow

using test::control;
using test::formName;

QString s(const char* text) { return QString::fromUtf8(text); }
// Puts the row, counted from 1, between type and role: type 11, row 3 and "Label" give
// F011Row3Label.
QString rowControl(int type, int row, const char* role)
{
    return control(type, s("Row") + QString::number(row) + s(role));
}

// A new page of a three-row red panel.
struct Call : test::DialogCall {
    // Sets only what differs from DialogCall: newFlag stays true, the language 0, and params and
    // block stay empty.
    Call()
    {
        type = 11;
        panelCode = kThreeRowRed;
        name = s("Page");
    }
};

// The page the dialog wrote, read as the page readers read it.
Page pageOf(const QStringList& block)
{
    // The returned lines lack the opening headings the parser is given for a data file, so both
    // are put in front. The block itself ends with another "[Page]", which must not count as a
    // second page.
    const std::optional<PageDataPart> part =
        PageDataPart::fromLines(QStringList{s("[Data Array]"), s("[Page]")} + block);
    EXPECT_TRUE(part && part->pages.size() == 1) << block.join(u'|').toStdString();
    return part && !part->pages.isEmpty() ? part->pages.first() : Page{};
}

// isVisible() is also false while a parent is hidden, so the answer means something only while the
// dialog is on screen.
bool shown(QWidget* w, const QString& name)
{
    auto* widget = getChild<QWidget>(w, name);
    return widget != nullptr && widget->isVisible();
}

class NewPageDialog : public testing::TestWithParam<int> {};

TEST_P(NewPageDialog, testOpensForThePanelsRowsAndOkWritesThePage)
{
    Call call;
    call.type = GetParam();
    // Types 17 and 20 are left out of the row label checks: the rolling page is edited in one memo
    // and the pause page by its pause value.
    const bool hasRows = call.type != 17 && call.type != 20;
    // Set by the callback, so that a window that did not open cannot pass as a window without
    // failures.
    bool checked = false;
    const int32_t result = call.run([&](QWidget* w) {
        EXPECT_TRUE(w->windowTitle().endsWith(s(") - Page"))) << w->windowTitle().toStdString();
        EXPECT_FALSE(getChild<QWidget>(w, control(call.type, s("CancelButton")))->isEnabled());
        EXPECT_FALSE(getChild<QWidget>(w, control(call.type, s("HelpButton")))->isEnabled());
        EXPECT_EQ(textOf(w, control(call.type, s("MacroNameEdit"))), s("Page"));
        if (hasRows) {
            EXPECT_TRUE(shown(w, rowControl(call.type, 3, "Label")));
            EXPECT_FALSE(shown(w, rowControl(call.type, 4, "Label")));
        }
        saveScreenshot(w, s("effectra_") + formName(call.type));
        checked = true;
        // Escape does not take a new page back.
        QMetaObject::invokeMethod(w, "reject");
        // reject() is called by name because w is known only as a QWidget. The window has to
        // survive it, or the OK click below would have no dialog to accept.
        EXPECT_TRUE(w->isVisible());
        click(w, control(call.type, s("OKButton")));
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(result, 1);
    ASSERT_FALSE(call.block.isEmpty());
    // The 03 is the repeat count, taken from the panel's three rows. The fixed 0 before the type
    // is enough because these types all have two digits: 11 gives 011.
    EXPECT_EQ(call.block.first(), QStringLiteral("(R00C00,0%1,03,Page),").arg(call.type));
    EXPECT_EQ(call.block.last(), s("[Page]"));
    const Page page = pageOf(call.block);
    EXPECT_TRUE(isPageBlock(page.pageBlock));
    for (const RowPassBlock& block : page.rowPassBlocks) {
        EXPECT_TRUE(isRowPassBlock(block));
        EXPECT_LE(block.row, 3);
    }
}

// Range leaves out its upper end, so 21 makes type 20 the last one tested.
INSTANTIATE_TEST_SUITE_P(Types, NewPageDialog, testing::Range(11, 21));

// As Folionaut inserts a page: the type's default page goes into the
// working data file, then EditMLMacro opens it as new through the real
// dispatcher, and OK replaces it with the page and its row passes.
TEST(PageEffectDialogTest, testEditMLMacroOpensTheDialogOfEveryPageType)
{
    for (int type = 11; type <= 20; ++type) {
        QStringList page;
        ASSERT_EQ(CreateDefaultMLMacroStrings(type, page, 0, {}), 0);
        const QString path = lumiscroll::test::freshFolder() + s("/Folionaut1.tmp");
        ASSERT_TRUE(lumiscroll::writeTextLines(path, QStringList{s("[Data Array]"), s("[Page]")} + page));
        QString title;
        whenWindowShown(formName(type), [&](QWidget* w) {
            title = w->windowTitle();
            click(w, control(type, s("OKButton")));
        });
        EXPECT_EQ(EditMLMacro(kThreeRowRed, path, 1, 0, 0, 1, 0, {}), 1) << "type " << type;
        EXPECT_TRUE(title.endsWith(QStringLiteral("(0%1) - ").arg(type) + lookupMacroType(type, 0)->name))
            << title.toStdString();
        const std::optional<PageDataPart> part = readPageDataPart(path);
        ASSERT_TRUE(part && part->pages.size() == 1);
        // The repeat count is the panel's three rows for every type in the loop, the rolling and
        // pause pages included.
        EXPECT_EQ(part->pages.first().pageBlock.repeatCount, 3);
        EXPECT_FALSE(part->pages.first().rowPassBlocks.isEmpty()) << "type " << type;
    }
}

// A Book Page stored for two rows, opened for a four-row colour panel.
Call storedBookPage()
{
    Call call;
    call.panelCode = kFourRowColour;
    call.newFlag = false;
    call.repeatCount = 2;
    // The first six values belong to the page: M shows as Normal, CoU( as Copy Up, ClrD as Clear
    // to Down and P30 as a clear pause of 30. The groups of rows 1 and 2 follow, each beginning
    // with the row number and the colour code, so "1", "G" is a green first row.
    call.params = QStringList{s("M"), s("CoU("), s("P20"), s("ClrD"), QString(), s("P30"), s("1"), s("G"),
                              s("00"), s("N"),  s("N"),    s("2"),   s("Y"),    s("00"),   QString(), QString(),
                              QString(), QString()};
    call.block = QStringList{s("Top"), s("Say \"hi\"")};
    return call;
}

TEST(PageEffectDialogTest, testStoredPageShowsItsValuesAndOkWithoutChangeAnswers0)
{
    Call call = storedBookPage();
    const int32_t result = call.run([&](QWidget* w) {
        EXPECT_EQ(textOf(w, s("F011SpeedComboBox")), s("Normal"));
        EXPECT_EQ(textOf(w, s("F011EntryEffectComboBox")), s("Copy Up"));
        EXPECT_EQ(textOf(w, s("F011ClearEffectComboBox")), s("Clear to Down"));
        EXPECT_EQ(getChild<QSpinBox>(w, s("F011ClearPauseSpinEdit"))->value(), 30);
        EXPECT_EQ(textOf(w, s("F011Row1ColorBox")), s("Green"));
        EXPECT_TRUE(getChild<QCheckBox>(w, s("F011Row1InvertCheckBox"))->isChecked());
        EXPECT_EQ(textOf(w, s("F011Row2TextEdit")), s("Say \"hi\""));
        // The page was stored with two rows, so row 3 has no text of its own and shows the
        // placeholder. Row 4 is visible for the same panel, while row 5 is beyond it.
        EXPECT_EQ(textOf(w, s("F011Row3TextEdit")), s("Here enter your text"));
        EXPECT_TRUE(shown(w, s("F011Row4TextEdit")));
        EXPECT_FALSE(shown(w, s("F011Row5TextEdit")));
        // A stored page can be cancelled, unlike a new one.
        EXPECT_TRUE(getChild<QWidget>(w, s("F011CancelButton"))->isEnabled());
        EXPECT_FALSE(getChild<QWidget>(w, s("F011Row1BackColorBox"))->isEnabled());
        saveScreenshot(w, s("effectra_TMacroForm011_stored"));
        click(w, s("F011OKButton"));
    });
    // The answer is 0 although the block is rewritten and its repeat count grows from 2 to 4: the
    // result tells whether something was changed in the dialog, not whether the lines differ.
    EXPECT_EQ(result, 0);
    const Page page = pageOf(call.block);
    EXPECT_EQ(page.pageBlock.repeatCount, 4);
    EXPECT_EQ(page.pageBlock.texts().mid(0, 2), (QStringList{s("Top"), s("Say \"hi\"")}));
    // A quote inside a text is doubled in the written line, and parsing the page makes it single
    // again, as the comparison above shows.
    EXPECT_TRUE(call.block.contains(s("(%\"Say \"\"hi\"\"\",")));
}

TEST(PageEffectDialogTest, testCancelKeepsTheBlockAndAChangeAnswers1)
{
    Call cancelled = storedBookPage();
    const QStringList before = cancelled.block;
    EXPECT_EQ(cancelled.run([](QWidget* w) {
        // A real change comes before Cancel, so the unchanged block proves that the edit was
        // dropped and not just that nothing was done.
        getChild<QComboBox>(w, s("F011EntryEffectComboBox"))->setCurrentIndex(0);
        click(w, s("F011CancelButton"));
    }),
              0);
    EXPECT_EQ(cancelled.block, before);

    Call changed = storedBookPage();
    EXPECT_EQ(changed.run([](QWidget* w) {
        getChild<QComboBox>(w, s("F011EntryEffectComboBox"))->setCurrentIndex(0);
        auto* text = getChild<QLineEdit>(w, s("F011Row1TextEdit"));
        // Emptied first and then typed into, because setText() would not go through the keyboard,
        // where the quote is refused.
        text->clear();
        typeText(text, s("a\"b"));
        click(w, s("F011OKButton"));
    }),
              1);
    const Page page = pageOf(changed.block);
    EXPECT_EQ(page.pageBlock.params.at(1), s("CoS("));
    // The quote key is refused.
    EXPECT_EQ(page.pageBlock.texts().first(), s("ab"));
}

TEST(PageEffectDialogTest, testSpinEditsMoveByTheirArrowsExceptThePausePage)
{
    Call book;
    book.run([](QWidget* w) {
        auto* spin = getChild<QSpinBox>(w, s("F011EntryPauseSpinEdit"));
        EXPECT_EQ(spin->minimum(), 10);
        EXPECT_EQ(spin->maximum(), 99);
        spin->setFocus();
        // The typed digit must leave the value alone; only the step below moves it.
        typeText(spin, s("5"));
        EXPECT_EQ(spin->value(), 50); // the table's "P50"
        spin->stepUp();
        EXPECT_EQ(spin->value(), 51);
        click(w, s("F011OKButton"));
    });
    // The entry pause is written with a leading P at index 2. The pause page below writes the bare
    // number instead, at index 1.
    EXPECT_EQ(pageOf(book.block).pageBlock.params.at(2), s("P51"));

    Call pause;
    pause.type = 20;
    pause.run([](QWidget* w) {
        auto* spin = getChild<QSpinBox>(w, s("F020EntryPauseSpinEdit"));
        EXPECT_EQ(spin->maximum(), 9800);
        // Selected first so that the typed digits replace the old value and are not added to it.
        spin->selectAll();
        typeText(spin, s("250"));
        EXPECT_EQ(spin->value(), 250);
        click(w, s("F020OKButton"));
    });
    EXPECT_EQ(pageOf(pause.block).pageBlock.params.at(1), s("250"));
    // The value counts tenths of a second, so 250 appears as 25.0 in the first row pass.
    EXPECT_EQ(pageOf(pause.block).rowPassBlocks.first().texts(), QStringList{s("25.0")});
}

TEST(PageEffectDialogTest, testColorFlashEnableBoxesKeepTheStepsInOrder)
{
    Call call;
    call.type = 15;
    call.panelCode = kFourRowColour;
    call.newFlag = false;
    call.repeatCount = 1;
    call.params = QStringList{s("P10"), s("C1"), s("R"), s("00")};
    // Steps 2 to 16 are stored as empty pairs, which leaves them switched off. With step 1 the
    // pairs take 32 values, index 2 to 33.
    for (int step = 2; step <= 16; ++step)
        call.params << QString() << QString();
    call.params << s("0") << s(")") << QString() << QString();
    call.block = QStringList{s("Flash")};
    const int32_t result = call.run([](QWidget* w) {
        EXPECT_TRUE(getChild<QWidget>(w, s("F015ColorBox1"))->isEnabled());
        // The first step cannot be switched off, so its box is locked.
        EXPECT_FALSE(getChild<QWidget>(w, s("F015EnableCheckBox1"))->isEnabled());
        EXPECT_FALSE(getChild<QWidget>(w, s("F015ColorBox2"))->isEnabled());
        // Enabling step 3 also enables step 2, so that the sequence has no gap.
        click(getChild<QCheckBox>(w, s("F015EnableCheckBox3")));
        EXPECT_TRUE(getChild<QCheckBox>(w, s("F015EnableCheckBox2"))->isChecked());
        EXPECT_TRUE(getChild<QWidget>(w, s("F015ColorBox3"))->isEnabled());
        EXPECT_FALSE(getChild<QWidget>(w, s("F015ColorBox4"))->isEnabled());
        // The second click takes back step 3 only. Step 2 stays on, which is why its colour can be
        // set next and is written below.
        click(getChild<QCheckBox>(w, s("F015EnableCheckBox3")));
        EXPECT_FALSE(getChild<QWidget>(w, s("F015ColorBox3"))->isEnabled());
        // Index 2 is the third colour of the panel's list, yellow, written as Y.
        getChild<QComboBox>(w, s("F015ColorBox2"))->setCurrentIndex(2);
        EXPECT_TRUE(shown(w, s("F015Row4TextEdit")));
        saveScreenshot(w, s("effectra_TMacroForm015_steps"));
        click(w, s("F015OKButton"));
    });
    EXPECT_EQ(result, 1);
    const Page page = pageOf(call.block);
    // Covers the pairs of three steps: red, yellow and the empty pair of step 3, which was
    // switched off again.
    EXPECT_EQ(page.pageBlock.params.mid(2, 6), (QStringList{s("R"), s("00"), s("Y"), s("00"), QString(), QString()}));
    // Four rows times two enabled steps make eight row passes.
    EXPECT_EQ(page.rowPassBlocks.size(), 4 * 2);
}

TEST(PageEffectDialogTest, testDateTimePageKeepsOneTimeRow)
{
    Call call;
    call.type = 18;
    call.panelCode = kFourRowColour;
    call.run([](QWidget* w) {
        click(getChild<QRadioButton>(w, s("F018ModRow2RadioGroupItem0")));
        click(getChild<QRadioButton>(w, s("F018ModRow4RadioGroupItem0")));
        saveScreenshot(w, s("effectra_TMacroForm018_four_rows"));
        click(w, s("F018OKButton"));
    });
    const Page page = pageOf(call.block);
    const QStringList& p = page.pageBlock.params;
    // The index moves on by seven for each row: 15 for row 2 and 29 for row 4. Item 0 was clicked
    // in both rows, yet only row 2 may come out as Time.
    EXPECT_EQ(p.at(7 * 2 + 1), s("Time"));
    EXPECT_EQ(p.at(7 * 4 + 1), QString());
    int timeRows = 0;
    // A time row is known by a ninth parameter starting with T. value(8) gives an empty string for
    // a shorter list, where at(8) would be out of range.
    for (const RowPassBlock& block : page.rowPassBlocks)
        timeRows += block.params.value(8).startsWith(u'T') ? 1 : 0;
    EXPECT_EQ(timeRows, 1);
}

TEST(PageEffectDialogTest, testRollingPageWritesOneTextPerMemoLine)
{
    Call call;
    call.type = 17;
    // The page is new, yet texts passed in the block still fill the memo, one line each.
    call.block = QStringList{s("Row number 1"), s("Row number 2"), s("Row number 3")};
    call.run([](QWidget* w) {
        auto* memo = getChild<QPlainTextEdit>(w, s("F017TextMemo"));
        EXPECT_EQ(memo->toPlainText(), s("Row number 1\nRow number 2\nRow number 3"));
        // The text ends with a line break, which must not produce a fifth, empty text.
        memo->setPlainText(s("one\ntwo\nthree\nfour\n"));
        click(w, s("F017OKButton"));
    });
    const Page page = pageOf(call.block);
    EXPECT_EQ(page.pageBlock.texts(), (QStringList{s("one"), s("two"), s("three"), s("four")}));
}

TEST(PageEffectDialogTest, testSlovakCaptionsAndLists)
{
    Call call;
    call.type = 14;
    call.language = 1;
    call.run([](QWidget* w) {
        EXPECT_EQ(textOf(w, s("F014EntryPauseSpinEditLabel")), s("Text zap.[x 0,1s]"));
        EXPECT_EQ(textOf(w, s("F014TimesSpinEditLabel")), s("Blikat [x]"));
        EXPECT_EQ(textOf(w, s("F014CancelButton")), s("Zrusit"));
        EXPECT_EQ(textOf(w, s("F014HelpButton")), s("Pomoc"));
        EXPECT_EQ(textOf(w, s("F014Row1TextEdit")), s("Tu napiste text"));
        EXPECT_EQ(textOf(w, s("F014Row1InvertCheckBox")), s("Zamenit farby"));
        // The caption prefix stays English in the Slovak dialog; only the controls and the
        // placeholder text are translated.
        EXPECT_TRUE(w->windowTitle().startsWith(s("Flash Page (014) - ")));
        saveScreenshot(w, s("effectra_TMacroForm014_slovak"));
        click(w, s("F014OKButton"));
    });
}

TEST(PageEffectDialogTest, testUnreadableStoredPageIsReportedThroughTheFrame)
{
    Call call;
    call.newFlag = false;
    // "Pabc" begins like a pause value but has no number after the P, so the stored page cannot be
    // read.
    call.params = QStringList{s("H"), s("CoS("), s("Pabc")};
    // Called without a window callback, because reading fails before a dialog is shown. The answer
    // 1 is also that of an accepted page, so the report is what identifies the failure.
    EXPECT_EQ(call.runWithoutWindow(), 1);
    ASSERT_EQ(call.reports.size(), 1);
    EXPECT_TRUE(call.reports.first().startsWith(s(" Exception: ")));
    EXPECT_TRUE(call.reports.first().endsWith(s("occured in Effectra.dll (FetchMacroForm011)")))
        << call.reports.first().toStdString();
}

} // namespace
} // namespace effectra

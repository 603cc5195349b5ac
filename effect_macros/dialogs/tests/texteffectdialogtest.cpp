// The text effect dialogs driven through their exports by object name,
// offscreen: what OK writes, what Cancel keeps, the changed flag, the
// controls' interplay and a screenshot of each window.
#include "effectra/effectra.h"

#include "effectra/modulestate.h"

#include "common/testsupport/guitesthelpers.h"
#include "dialogcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace effectra {
namespace {

using lumiscroll::test::click;
using lumiscroll::test::getChild;
using lumiscroll::test::saveScreenshot;
using lumiscroll::test::textOf;
using lumiscroll::test::typeText;
using lumiscroll::test::whenWindowShown;
using test::control;
using test::formName;
using test::setCheck;
using test::setCombo;
using test::setSpin;
using test::setText;

constexpr int32_t kOneColorPanel = 0x00032047; // "TMS 1120 R"
constexpr int32_t kRedGreenPanel = 0x00432047; // "TMS 1120 C"
// For this code the dialogs open no form. The call shows message 261 instead and returns that
// number.
constexpr int32_t kUnknownPanel = 0x7FFFFFFF;

// A text effect block of a red and green panel.
struct Call : test::DialogCall {
    // Gives each test a valid starting point, so it sets only what it is about before calling
    // run(). The name Block reappears as the last field of the expected header lines, as in
    // (R00C00,002,00,Block).
    Call()
    {
        panelCode = kRedGreenPanel;
        name = QStringLiteral("Block");
    }
};

TEST(TextEffectDialogTest, testNewMovingTextForOneColourPanelShowsRedAndBlack)
{
    Call call;
    call.panelCode = kOneColorPanel;
    call.name = QStringLiteral("Intro");
    // Set at the end of the callback and checked after run(). Expectations inside a callback that
    // never ran would otherwise pass unnoticed.
    bool checked = false;
    const int32_t result = call.run([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Moving Text (002) - Intro"));
        EXPECT_EQ(textOf(w, QStringLiteral("F002ColorBox")), QStringLiteral("Red"));
        EXPECT_EQ(textOf(w, QStringLiteral("F002BackColorBox")), QStringLiteral("Black"));
        // The back colour box offers just one choice on this panel, so it is shown but cannot be
        // changed.
        EXPECT_FALSE(getChild<QWidget>(w, QStringLiteral("F002BackColorBox"))->isEnabled());
        EXPECT_FALSE(getChild<QWidget>(w, QStringLiteral("F002HelpButton"))->isEnabled());
        EXPECT_EQ(textOf(w, QStringLiteral("F002MacroNameEdit")), QStringLiteral("Intro"));
        saveScreenshot(w, QStringLiteral("effectra_TMacroForm002"));
        checked = true;
        click(w, QStringLiteral("F002OKButton"));
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(result, 0); // nothing touched
    // OK writes the block even though the result is 0, so the result tells whether the user
    // changed something and not whether a block was written.
    EXPECT_EQ(call.block, (QStringList{"(R00C00,002,00,Intro),", "(%H,Y,00,1,,,,,ShO,,",
                                       "(%\"Here enter your text\",", "()"}));
    // The parameter list is checked apart from the block because the two differ: it keeps R and 01
    // where the written line has Y and 1.
    EXPECT_EQ(call.params, (QStringList{"H", "R", "00", "01", "", "", "", "", "ShO", ""}));
}

TEST(TextEffectDialogTest, testCancelKeepsBlockAfterChanges)
{
    Call call;
    // With the flag off the dialog opens on the stored values: L is shown as Low, and the block's
    // line becomes the text in the edit.
    call.newFlag = false;
    call.params = QStringList{"L", "G", "00", "2", "C3", "N", "N", "P9", "", "J"};
    call.block = QStringList{QStringLiteral("Old text")};
    const int32_t result = call.run([](QWidget* w) {
        EXPECT_EQ(textOf(w, QStringLiteral("F002TextEdit")), QStringLiteral("Old text"));
        EXPECT_EQ(textOf(w, QStringLiteral("F002SpeedComboBox")), QStringLiteral("Low"));
        // A real edit is made before Cancel, so the result 0 and the untouched block show that
        // changes are dropped and not merely absent.
        setText(w, QStringLiteral("F002TextEdit"), QStringLiteral("New"));
        click(w, QStringLiteral("F002CancelButton"));
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(call.block, QStringList{QStringLiteral("Old text")});
}

TEST(TextEffectDialogTest, testNameEditChangeCountsAndQuotesAreRefused)
{
    Call call;
    call.type = 3;
    const int32_t result = call.run([](QWidget* w) {
        auto* edit = getChild<QLineEdit>(w, QStringLiteral("F003TextEdit"));
        edit->clear();
        // The text is typed key by key because the quote is refused in the edit's key handler. The
        // middle key of a, quote, b is swallowed and ab remains.
        typeText(edit, QStringLiteral("a\"b"));
        EXPECT_EQ(edit->text(), QStringLiteral("ab"));
        setText(w, QStringLiteral("F003MacroNameEdit"), QStringLiteral("Renamed"));
        click(w, QStringLiteral("F003OKButton"));
    });
    // Both the text and the name were edited, and the result 1 reports them as changes. The new
    // name goes to the header line and the text to the third line.
    EXPECT_EQ(result, 1);
    // Stops the test on a short block, since at() must not be called with an index past the end.
    ASSERT_EQ(call.block.size(), 4);
    EXPECT_EQ(call.block.at(0), QStringLiteral("(R00C00,003,00,Renamed),"));
    EXPECT_EQ(call.block.at(2), QStringLiteral("(%\"ab\","));
}

TEST(TextEffectDialogTest, testNameHoldsThirtyOneCharactersAndSpinsMoveByArrows)
{
    Call call;
    const int32_t result = call.run([](QWidget* w) {
        auto* name = getChild<QLineEdit>(w, QStringLiteral("F002MacroNameEdit"));
        name->clear();
        // Forty keys are sent and the edit's length limit keeps the first 31, which is also the
        // name expected in the header below.
        typeText(name, QString(40, u'n'));
        EXPECT_EQ(name->text(), QString(31, u'n'));

        auto* cycle = getChild<QSpinBox>(w, QStringLiteral("F002CycleSpinEdit"));
        cycle->setFocus();
        // The cycle field is read-only for typing, so the 7 is ignored and the value stays 1. The
        // Up key still steps it to 2.
        typeText(cycle, QStringLiteral("7"));
        EXPECT_EQ(cycle->value(), 1);
        QTest::keyClick(cycle, Qt::Key_Up);
        EXPECT_EQ(cycle->value(), 2);
        EXPECT_EQ(cycle->maximum(), 99);
        click(w, QStringLiteral("F002OKButton"));
    });
    EXPECT_EQ(result, 1);
    // value() yields an empty string for a missing line, so a short block fails the comparison
    // without breaking the test run.
    EXPECT_EQ(call.block.value(0), QStringLiteral("(R00C00,002,00,") + QString(31, u'n') + QStringLiteral("),"));
    // A cycle of 2 writes C2 and also the J near the end. The untouched dialog in the first test
    // has a cycle of 1 and leaves both fields empty.
    EXPECT_EQ(call.block.value(1), QStringLiteral("(%H,R,00,1,C2,,,,ShO,J,"));

    // The pause's value is typed.
    Call pause;
    pause.type = 8;
    EXPECT_EQ(pause.run([](QWidget* w) {
        auto* spin = getChild<QSpinBox>(w, QStringLiteral("F008PauseSpinEdit"));
        // The selection makes the typed digits replace the old value. Without it they would be
        // added to the digits already there.
        spin->selectAll();
        typeText(spin, QStringLiteral("250"));
        EXPECT_EQ(spin->value(), 250);
        click(w, QStringLiteral("F008OKButton"));
    }),
              1);
    // The spin counts tenths of a second, so 250 is written as 25.0 sec.
    EXPECT_EQ(pause.block.value(2), QStringLiteral("(%\"25.0 sec\","));
}

// Each dialog filled by object name: the parameter and text lines OK writes.
TEST(TextEffectDialogTest, testEveryDialogWritesWhatItsControlsShow)
{
    // One dialog's run: fill works on the open window, and header, params and text are the first
    // three lines expected after OK. The closing line () is the same for all types and is added in
    // the loop.
    struct Case {
        int type;
        int32_t language;
        std::function<void(QWidget*)> fill;
        QString header;
        QString params;
        QString text;
    };
    const Case cases[] = {
        {2, 0,
         [](QWidget* w) {
             // Speed item 1 gives M, colour item 2 gives Y and font item 4 gives 4. Invert fills
             // two fields with N, the cycle of 3 gives C3 and J, and the unticked shift out leaves
             // its field empty.
             setCombo(w, 2, "SpeedComboBox", 1);
             setCombo(w, 2, "ColorBox", 2);
             setCombo(w, 2, "FontComboBox", 4);
             setCheck(w, 2, "InvertCheckBox", true);
             setSpin(w, 2, "PauseSpinEdit", 15);
             setSpin(w, 2, "CycleSpinEdit", 3);
             setCheck(w, 2, "ShOCheckBox", false);
             setText(w, control(2, "TextEdit"), QStringLiteral("Moving"));
         },
         "(R00C00,002,00,Block),", "(%M,Y,00,4,C3,N,N,P15,,J,", "(%\"Moving\","},
        {3, 1,
         [](QWidget* w) {
             // Entry item 6 becomes ShU(,, and clear item 7 becomes ShD(,). The pauses 30 and 4
             // follow their effects as P30 and P4.
             setCombo(w, 3, "EntryEffectComboBox", 6);
             setCombo(w, 3, "ClearEffectComboBox", 7);
             setSpin(w, 3, "PauseSpinEdit", 30);
             setSpin(w, 3, "ClearPauseSpinEdit", 4);
             setText(w, control(3, "TextEdit"), QStringLiteral("Stay"));
         },
         "(R00C00,003,00,Block),", "(%H,R,00,1,,ShU(,,,P30,ShD(,),P4,,", "(%\"Stay\","},
        {4, 0,
         [](QWidget* w) {
             // A single flash leaves the count field empty and drops the J, while the untouched
             // type 5 below writes C3 and J. The off time is not set here and keeps its P5.
             setSpin(w, 4, "TimesSpinEdit", 1);
             setSpin(w, 4, "TextOnSpinEdit", 10);
             setText(w, control(4, "TextEdit"), QStringLiteral("On"));
         },
         "(R00C00,004,00,Block),", "(%R,00,1,,P10,P5,,", "(%\"On\","},
        {5, 1, [](QWidget* w) { setText(w, control(5, "TextEdit"), QStringLiteral("Inv")); },
         "(R00C00,005,00,Block),", "(%R,00,1,C3,P5,P5,J,", "(%\"Inv\",\"Inv\","},
        {6, 0,
         [](QWidget* w) {
             // The line carries the prestring's fields first and the time's after them. Clearing
             // this box empties the first half's shift out, while the ShO at the end belongs to
             // the time.
             setCheck(w, 6, "PreShiftOutCheckBox", false);
             setSpin(w, 6, "ElapsedTimeSpinEdit", 20);
             setCombo(w, 6, "ColorBox", 1);
             setText(w, control(6, "PreTextEdit"), QStringLiteral("Now "));
         },
         "(R00C00,006,00,Block),", "(%H,R,00,1,,,,,H,G,00,1,,20,,,ShO,", "(%\"Now \","},
        {7, 1,
         [](QWidget* w) {
             // Item 1 is the stay date. The entry and clear effects chosen next appear in the
             // date's half as CoC(,,,) and ClrR.
             click(getChild<QRadioButton>(w, control(7, "DateRadioGroupItem1")));
             setSpin(w, 7, "CycleSpinEdit", 2);
             setCombo(w, 7, "EntryEffectComboBox", 1);
             setCombo(w, 7, "ClearEffectComboBox", 4);
             // The Slovak date dialog has its own wording for this clear effect, though its
             // position in the list is unchanged.
             EXPECT_EQ(textOf(w, control(7, "ClearEffectComboBox")), QStringLiteral("Zmaz zprava"));
         },
         "(R00C00,007,00,Block),", "(%H,R,00,1,,,,ShO,H,R,00,1,C2,CoC(,,,),,ClrR,,,J,",
         "(%\"Tu napiste text\","},
        {8, 0, [](QWidget* w) { setSpin(w, 8, "PauseSpinEdit", 100); }, "(R00C00,008,02,Block),", "(%,99,,1,,",
         "(%\"10.0 sec\","},
        {9, 0,
         [](QWidget* w) {
             // With step 3 enabled the header's count is 03, the line holds three groups of
             // colour, back colour and pause, and the text is repeated three times. Colour item 2
             // makes the last group start with Y.
             click(getChild<QCheckBox>(w, control(9, "EnableCheckBox3")));
             setCombo(w, 9, "ColorBox3", 2);
             setSpin(w, 9, "TimesSpinEdit", 1);
             setText(w, control(9, "TextEdit"), QStringLiteral("C"));
         },
         "(R00C00,009,03,Block),", "(%H,1,,Y,00,P10,G,00,P10,Y,00,P10,,ShO,,", "(%\"C\",\"C\",\"C\","},
        {10, 0,
         [](QWidget* w) {
             // Radio items count from 0, so item 1 is written as 2 and Picture2. The emptied
             // prestring still takes its place in the text line as a pair of quotes.
             click(getChild<QRadioButton>(w, control(10, "PictureRadioGroupItem1")));
             setCheck(w, 10, "ShiftOutCheckBox", true);
             setText(w, control(10, "PreTextEdit"), QString());
         },
         "(R00C00,010,00,Block),", "(%H,R,00,1,,,,ShO,H,,,2,,,ShO,,,,", "(%\"\",\"Picture2\","},
    };
    for (const Case& c : cases) {
        // The cases share one body, so a failure has to name the type it came from.
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        Call call;
        call.type = c.type;
        call.language = c.language;
        const int32_t result = call.run([&](QWidget* w) {
            c.fill(w);
            saveScreenshot(w, QStringLiteral("effectra_%1_%2").arg(formName(c.type), c.language == 1 ? "sk" : "en"));
            // Comes last because OK ends the dialog, and the screenshot needs the window still
            // open with its values filled in.
            click(w, control(c.type, "OKButton"));
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(call.block, (QStringList{c.header, c.params, c.text, QStringLiteral("()")}));
    }
}

TEST(TextEffectDialogTest, testSlovakCaptions)
{
    Call call;
    call.type = 4;
    call.language = 1;
    call.run([](QWidget* w) {
        // A caption's label is found by the name of its control followed by Label.
        EXPECT_EQ(textOf(w, QStringLiteral("F004TimesSpinEditLabel")), QStringLiteral("Blikat [x]"));
        EXPECT_EQ(textOf(w, QStringLiteral("F004TextOnSpinEditLabel")), QStringLiteral("Text zap.[x 0,1s]"));
        EXPECT_EQ(textOf(w, QStringLiteral("F004CancelButton")), QStringLiteral("Zrusit"));
        EXPECT_EQ(textOf(w, QStringLiteral("F004FontComboBox")), QStringLiteral("Tucne"));
        EXPECT_EQ(textOf(w, QStringLiteral("F004TextEdit")), QStringLiteral("Tu napiste text"));
        click(w, QStringLiteral("F004CancelButton"));
    });
}

TEST(TextEffectDialogTest, testStayAndMovingModesSwitchTheirControls)
{
    Call call;
    call.type = 10;
    call.run([](QWidget* w) {
        // Looks up a control of the picture dialog by suffix and reads its state afresh on each
        // call, so the same check works before and after the mode is switched.
        const auto enabled = [w](const char* suffix) { return getChild<QWidget>(w, control(10, suffix))->isEnabled(); };
        EXPECT_FALSE(enabled("EntryEffectComboBox"));
        EXPECT_FALSE(enabled("ClearPauseSpinEdit"));
        // The caption has to be greyed together with its control, so it is checked separately.
        EXPECT_FALSE(getChild<QWidget>(w, control(10, "CycleSpinEditLabel"))->isEnabled());
        EXPECT_TRUE(enabled("ShiftOutCheckBox"));
        // Item 1 is the stay picture. It turns on the entry effect and the cycle caption and turns
        // off shift out, which belongs to the moving mode.
        click(getChild<QRadioButton>(w, control(10, "PicModeRadioGroupItem1")));
        EXPECT_TRUE(enabled("EntryEffectComboBox"));
        EXPECT_TRUE(getChild<QWidget>(w, control(10, "CycleSpinEditLabel"))->isEnabled());
        EXPECT_FALSE(enabled("ShiftOutCheckBox"));
        click(w, control(10, "CancelButton"));
    });
}

TEST(TextEffectDialogTest, testColorFlashEnableBoxesKeepStepsContiguous)
{
    Call call;
    call.type = 9;
    call.newFlag = false;
    // Must match the number of colour, back colour and pause groups in the parameters below, here
    // Y, G and R.
    call.repeatCount = 3;
    call.params = QStringList{"H", "1", "C5", "Y", "00", "P10", "G", "00", "P10", "R", "00", "P10", "J", "ShO", ""};
    const int32_t result = call.run([](QWidget* w) {
        const auto box = [w](const char* base, int row) {
            return getChild<QWidget>(w, control(9, base) + QString::number(row));
        };
        const auto checked = [&](int row) { return qobject_cast<QCheckBox*>(box("EnableCheckBox", row))->isChecked(); };
        EXPECT_TRUE(checked(1) && checked(2) && checked(3));
        EXPECT_FALSE(checked(4));
        // The first step cannot be switched off, so at least one step remains.
        EXPECT_FALSE(box("EnableCheckBox", 1)->isEnabled());
        EXPECT_FALSE(box("BackColorBox", 1)->isEnabled()); // fixed colours
        // Unticking step 2 takes step 3 with it, because enabled steps may not have a gap. Only
        // step 1 is left.
        click(qobject_cast<QCheckBox*>(box("EnableCheckBox", 2)));
        EXPECT_FALSE(checked(2) || checked(3));
        EXPECT_FALSE(box("ColorBox", 2)->isEnabled());
        EXPECT_TRUE(box("ColorBox", 1)->isEnabled());
        click(w, control(9, "OKButton"));
    });
    EXPECT_EQ(result, 1);
    // The step count in the header falls from 03 to 01 and the line keeps a single group, while
    // C5, J and ShO survive from the loaded parameters.
    EXPECT_EQ(call.block.value(0), QStringLiteral("(R00C00,009,01,Block),"));
    EXPECT_EQ(call.block.value(1), QStringLiteral("(%H,1,C5,Y,00,P10,J,ShO,,"));
}

// Every effect dialog, text (2 to 10) and page (11 to 20).
TEST(EffectDialogTest, testUnknownPanelShowsMessage261AndNoFormOfAnyType)
{
    for (int type = 2; type <= 20; ++type) {
        SCOPED_TRACE(type);
        Call call;
        call.type = type;
        call.panelCode = kUnknownPanel;
        call.block = QStringList{QStringLiteral("kept")};
        bool shown = false;
        // Has to be registered before the call, because the message box opens and must be closed
        // while the call is still running.
        whenWindowShown(QStringLiteral("ErrorBox"), [&](QWidget* box) {
            shown = true;
            if (type == 2)
                saveScreenshot(box, QStringLiteral("effectra_unknown_panel"));
            click(box, QStringLiteral("OKButton"));
        });
        // The call returns the number of the message it showed, and the block keeps its old
        // content.
        EXPECT_EQ(call.runWithoutWindow(), 261);
        EXPECT_TRUE(shown);
        EXPECT_EQ(call.block, QStringList{QStringLiteral("kept")});
    }
}

// Loading the library makes the core's messages (readers, compiler) show
// through ErrorMessage.
TEST(TextEffectDialogTest, testCoreMessagesShowInTheErrorBox)
{
    QString shownText;
    // The handler is armed first, since errorMessage() shows the box itself. The text is copied
    // out because the box is gone by the time it is checked.
    whenWindowShown(QStringLiteral("ErrorBox"), [&](QWidget* box) {
        shownText = textOf(box, QStringLiteral("ErrorText"));
        click(box, QStringLiteral("OKButton"));
    });
    MacroMessage message;
    message.code = 305;
    message.text1 = QStringLiteral("/data/Noon.sht");
    ModuleState::instance().errorMessage(message);
    EXPECT_TRUE(shownText.contains(QStringLiteral("/data/Noon.sht"))) << shownText.toStdString();
}

TEST(TextEffectDialogTest, testBadFieldIsReportedThroughTheFrame)
{
    Call call;
    call.newFlag = false;
    // With the new flag off the dialog has to read its fields from the parameters, and an empty
    // list gives it none. The call returns 1 without a window, reports once and leaves the block
    // alone.
    call.params = QStringList{};
    call.block = QStringList{QStringLiteral("kept")};
    EXPECT_EQ(call.runWithoutWindow(), 1);
    ASSERT_EQ(call.reports.size(), 1);
    EXPECT_TRUE(call.reports.at(0).endsWith(QStringLiteral("occured in Effectra.dll (FetchMacroForm002)")))
        << call.reports.at(0).toStdString();
    EXPECT_EQ(call.block, QStringList{QStringLiteral("kept")});
}

} // namespace
} // namespace effectra

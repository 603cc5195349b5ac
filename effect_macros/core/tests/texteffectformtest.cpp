// The logic of the text effect dialogs: reading parameter fields into the
// controls and writing the block back.
#include "effectra/macrotable.h"
#include "effectra/paramcodes.h"
#include "effectra/texteffectform.h"

#include "common/exportframe.h"

#include <gtest/gtest.h>

namespace effectra {
namespace {

// Panel classes of the suite: one colour, red/green; and a sixteen-colour one.
constexpr int kFixed = 0;
// These are values for the colour set, the third constructor argument, and go with kFixed as the
// mode. The sixteen-colour cases further down pass mode 1 as a plain number.
constexpr int kOneColor = 0;
constexpr int kRedGreen = 1;

// Builds the form a new block opens with: the constructor's defaults, overlaid with the default
// parameter line and repeat count from the macro table. The two can differ; the elapsed time of
// type 6 starts at 1 in the constructor but is 50 after this read. The type must be in the table,
// as the lookup result is used without a check.
TextEffectForm newBlockForm(int type, int colorMode, int colorSet)
{
    TextEffectForm form(type, colorMode, colorSet, 0);
    const MacroConst row = *lookupMacroType(type, 0);
    form.readParams(splitParameterLine(row.defaultParameterLine), row.repeatCount);
    return form;
}

QString v(const char* text) { return QString::fromLatin1(text); }

TEST(TextEffectFormTest, testNewMovingTextOnOneColourPanelShowsRedAndBlackAndWritesBackColour00)
{
    TextEffectForm form = newBlockForm(2, kFixed, kOneColor);
    EXPECT_EQ(form.value(v("F002ColorBox")), 1); // "Red"
    EXPECT_EQ(form.value(v("F002BackColorBox")), form.blackItem());
    EXPECT_FALSE(form.isEnabled(v("F002BackColorBox")));
    form.setText(v("F002MacroNameEdit"), v("Intro"));
    form.setText(v("F002TextEdit"), v("Say \"hi\""));
    // The four empty fields after the font are the cycle, the two invert marks and the pause, all
    // at their neutral values. The one after "ShO" is the cycle end, empty because one cycle needs
    // none.
    EXPECT_EQ(form.blockLines(), (QStringList{v("(R00C00,002,00,Intro),"), v("(%H,Y,00,1,,,,,ShO,,"),
                                              v("(%\"Say \"\"hi\"\"\","), v("()")}));
}

// Every dialog's parameter line, read back into a fresh form, shows the
// same values: the reader's positions match the writer's.
TEST(TextEffectFormTest, testChangedValuesSurviveWriteAndReadForEveryType)
{
    // The names are suffixes without the "F" and type number, which controlName adds. The repeat
    // count is both the value expected from the writer and the one given to the reader, since the
    // parameter line does not carry it.
    struct Case {
        int type;
        int colorMode;
        int colorSet;
        std::vector<std::pair<const char*, int>> values;
        int repeatCount;
    };
    // Many values sit on a limit or on a special encoding. A times value of 1 is written as an
    // empty field, and clear item 9 has an empty code. A pause of 9800 needs (9800 - 1) / 99 + 1 =
    // 99 groups, while 198 is exactly two full ones and must not open a third.
    const std::vector<Case> cases = {
        {2, 0, 1, {{"SpeedComboBox", 2}, {"ColorBox", 2}, {"FontComboBox", 12}, {"InvertCheckBox", 1},
                   {"PauseSpinEdit", 7}, {"CycleSpinEdit", 4}, {"ShOCheckBox", 0}}, 0},
        {3, 1, 2, {{"SpeedComboBox", 1}, {"ColorBox", 13}, {"BackColorBox", 4}, {"CycleSpinEdit", 9},
                   {"EntryEffectComboBox", 7}, {"ClearEffectComboBox", 6}, {"InvertCheckBox", 1},
                   {"PauseSpinEdit", 15}, {"ClearPauseSpinEdit", 3}}, 0},
        {3, 0, 1, {{"ClearEffectComboBox", 9}, {"EntryEffectComboBox", 0}}, 0},
        {4, 0, 1, {{"ColorBox", 0}, {"FontComboBox", 3}, {"TimesSpinEdit", 1}, {"TextOnSpinEdit", 30},
                   {"TextOffSpinEdit", 1}}, 0},
        {5, 1, 1, {{"BackColorBox", 15}, {"TimesSpinEdit", 12}}, 0},
        {6, 1, 1, {{"PreSpeedComboBox", 2}, {"PreColorBox", 3}, {"PreBackColorBox", 7}, {"PreFontComboBox", 5},
                   {"PreInvertCheckBox", 1}, {"PreShiftOutCheckBox", 1}, {"SpeedComboBox", 1}, {"ColorBox", 9},
                   {"BackColorBox", 2}, {"FontComboBox", 8}, {"InvertCheckBox", 1}, {"ElapsedTimeSpinEdit", 42},
                   {"ShiftOutCheckBox", 0}}, 0},
        {7, 0, 1, {{"DateRadioGroup", 1}, {"CycleSpinEdit", 3}, {"EntryEffectComboBox", 4},
                   {"ClearEffectComboBox", 5}, {"PauseSpinEdit", 20}, {"ClearPauseSpinEdit", 2},
                   {"InvertCheckBox", 1}, {"PreShiftOutCheckBox", 0}}, 0},
        {7, 0, 1, {{"DateRadioGroup", 0}, {"ShiftOutCheckBox", 1}, {"InvertCheckBox", 1}}, 0},
        {8, 0, 0, {{"PauseSpinEdit", 9800}}, 99},
        {8, 0, 0, {{"PauseSpinEdit", 198}}, 2},
        {9, 0, 1, {{"SpeedComboBox", 2}, {"FontComboBox", 4}, {"TimesSpinEdit", 6}, {"TextOnSpinEdit", 0},
                   {"EnableCheckBox2", 1}, {"EnableCheckBox3", 1}, {"ColorBox1", 0}, {"ColorBox2", 2},
                   {"ColorBox3", 1}, {"ShiftOutCheckBox", 0}}, 3},
        {10, 0, 1, {{"PicModeRadioGroup", 1}, {"PictureRadioGroup", 2}, {"CycleSpinEdit", 5},
                    {"EntryEffectComboBox", 1}, {"ClearEffectComboBox", 7}, {"PauseSpinEdit", 11},
                    {"ClearPauseSpinEdit", 12}}, 0},
        {10, 0, 1, {{"PicModeRadioGroup", 0}, {"PictureRadioGroup", 1}, {"ShiftOutCheckBox", 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " mode " << c.colorMode << " set " << c.colorSet);
        TextEffectForm written(c.type, c.colorMode, c.colorSet, 0);
        for (const auto& [suffix, value] : c.values)
            written.setValue(written.controlName(v(suffix)), value);
        const QStringList params = written.parameterValues();
        EXPECT_EQ(written.headerRepeatCount(), c.repeatCount);

        // Reading goes into a fresh form, so a field the reader skips shows up as a default that
        // differs from the written value.
        TextEffectForm read(c.type, c.colorMode, c.colorSet, 0);
        read.readParams(params, c.repeatCount);
        // Disabled controls are left out because their values need not reach the line. Back colour
        // boxes are compared even when disabled: on panels with a fixed black background both
        // forms must hold the black item.
        for (const QString& control : written.valueControls()) {
            // A moving block stores no stay controls, and the reader sets
            // the clear list to Shift Out.
            if (!written.isEnabled(control) && !written.backColorBoxes().contains(control))
                continue;
            EXPECT_EQ(read.value(control), written.value(control)) << control.toStdString() << " in "
                                                                   << joinParameterLine(params).toStdString();
        }
    }
}

TEST(TextEffectFormTest, testRedGreenColourDecodingOfSixteenColourCodes)
{
    TextEffectForm form(3, kFixed, kRedGreen, 0);
    // Two fields are enough for type 3, because it insists on the first field and skips the rest
    // when they are missing. The same form is read twice, so the second colour must replace the
    // first.
    form.readParams({v("H"), v("I05")}, 0);
    EXPECT_EQ(form.value(v("F003ColorBox")), 0);
    form.readParams({v("H"), v("I14")}, 0);
    EXPECT_EQ(form.value(v("F003ColorBox")), 2);
}

TEST(TextEffectFormTest, testEmptyFieldsLeaveDesignDefaults)
{
    TextEffectForm form(4, 1, 1, 0);
    // The fields are colour, back colour, font, times, on time and off time. An empty one keeps
    // the constructor's value, so the off time stays 3 while "C04" and "P07" become 4 and 7.
    form.readParams({v(""), v(""), v(""), v("C04"), v("P07"), v("")}, 0);
    EXPECT_EQ(form.value(v("F004ColorBox")), 1);
    EXPECT_EQ(form.value(v("F004BackColorBox")), 1);
    EXPECT_EQ(form.value(v("F004TimesSpinEdit")), 4);
    EXPECT_EQ(form.value(v("F004TextOnSpinEdit")), 7);
    EXPECT_EQ(form.value(v("F004TextOffSpinEdit")), 3);
}

TEST(TextEffectFormTest, testBadNumbersAndMissingFirstFieldRaise)
{
    TextEffectForm moving(2, kFixed, kOneColor, 0);
    // Type 2 refuses an empty list outright. With fields present, the cycle at position 4 must
    // have a number after its letter, so "Cx" raises too.
    EXPECT_THROW(moving.readParams({}, 0), lumiscroll::SuiteError);
    EXPECT_THROW(moving.readParams({v("H"), v("R"), v("00"), v("1"), v("Cx")}, 0), lumiscroll::SuiteError);
    TextEffectForm time(6, kFixed, kOneColor, 0);
    // Thirteen empty fields put "5s" at position 13, the elapsed time. The empty ones before it
    // pass without an error, so the throw comes from this number alone.
    EXPECT_THROW(time.readParams(QStringList(13, QString()) << v("5s"), 0), lumiscroll::SuiteError);
    TextEffectForm pause(8, kFixed, kOneColor, 0);
    EXPECT_THROW(pause.readParams({v(""), v("ten")}, 1), lumiscroll::SuiteError);
    TextEffectForm flash(4, kFixed, kOneColor, 0);
    EXPECT_NO_THROW(flash.readParams({}, 0)); // its first field is read only when present
    EXPECT_EQ(flash.value(v("F004TimesSpinEdit")), 5);
    // An empty times field is what one time writes.
    flash.readParams({v("R"), v("00"), v("1"), v("")}, 0);
    EXPECT_EQ(flash.value(v("F004TimesSpinEdit")), 1);
}

TEST(TextEffectFormTest, testPauseGroupsAndText)
{
    struct Case {
        int tenths;
        const char* header;
        const char* params;
        const char* text;
    };
    // A total of 0 still writes one group, holding "0". A total of 99 fits a single group, 100 is
    // split into 99 and 1, and 250 into 99, 99 and 52. The text is padded to two digits before the
    // point goes in, so 5 reads "0.5".
    const Case cases[] = {
        {100, "(R00C00,008,02,P),", "(%,99,,1,,", "(%\"10.0 sec\","},
        {0, "(R00C00,008,01,P),", "(%,0,,", "(%\"0.0 sec\","},
        {5, "(R00C00,008,01,P),", "(%,5,,", "(%\"0.5 sec\","},
        {99, "(R00C00,008,01,P),", "(%,99,,", "(%\"9.9 sec\","},
        {250, "(R00C00,008,03,P),", "(%,99,,99,,52,,", "(%\"25.0 sec\","},
    };
    for (const Case& c : cases) {
        TextEffectForm form(8, kFixed, kOneColor, 0);
        form.setText(form.nameEdit(), v("P"));
        form.setValue(v("F008PauseSpinEdit"), c.tenths);
        EXPECT_EQ(form.blockLines(), (QStringList{v(c.header), v(c.params), v(c.text), v("()")})) << c.tenths;
    }
    // Reading adds the groups the repeat count names; empty ones count 0.
    TextEffectForm read(8, kFixed, kOneColor, 0);
    // Group n sits at position 2n - 1, so three groups are "99", empty and "7", which add up to
    // 106. The "50" at position 7 would be a fourth group and is left out because the count is 3.
    read.readParams({v(""), v("99"), v(""), v(""), v(""), v("7"), v(""), v("50")}, 3);
    EXPECT_EQ(read.value(v("F008PauseSpinEdit")), 106);
}

TEST(TextEffectFormTest, testColorFlashStepsStayContiguous)
{
    TextEffectForm form(9, kFixed, kRedGreen, 0);
    // After speed, font and times come three fields for each step, then the cycle end at 12 and
    // Shift Out at 3 * 3 + 4 = 13. The 3 passed below tells the reader where the steps stop.
    form.readParams(
        {v("H"), v("1"), v("C5"), v("Y"), v("00"), v("P10"), v("G"), v("00"), v("P10"), v("R"), v("00"), v("P10"),
         v("J"), v(""), v("")},
        3);
    EXPECT_EQ(form.colorFlashSteps(), 3);
    EXPECT_EQ(form.value(v("F009ShiftOutCheckBox")), 0); // position 13 is read, empty
    EXPECT_TRUE(form.isEnabled(v("F009ColorBox1")));   // steps 2 and 3 were checked by reading
    EXPECT_FALSE(form.isEnabled(v("F009BackColorBox1")));
    // Unchecking a step also unchecks those after it, and checking step 5 fills in 2 to 4.
    // Unchecking 4 further down therefore leaves three steps, the count in the expected header.
    form.clickStepEnable(2, false);
    EXPECT_EQ(form.colorFlashSteps(), 1);
    form.clickStepEnable(5, true);
    EXPECT_EQ(form.colorFlashSteps(), 5);
    EXPECT_FALSE(form.isEnabled(v("F009ColorBox6")));
    EXPECT_FALSE(form.isEnabled(v("F009EnableCheckBox1")));
    form.clickStepEnable(4, false);
    form.setText(form.nameEdit(), v("CF"));
    form.setText(form.mainTextEdit(), v("Hi"));
    // Colours Y, G and R come back although their rows were switched off in between: clicks change
    // the check boxes and leave the colour values alone. The text is repeated once for each step.
    EXPECT_EQ(form.blockLines(), (QStringList{v("(R00C00,009,03,CF),"),
                                              v("(%H,1,C5,Y,00,P10,G,00,P10,R,00,P10,J,,,"),
                                              v("(%\"Hi\",\"Hi\",\"Hi\","), v("()")}));
}

TEST(TextEffectFormTest, testColorFlashRowOneColourWaitsForAnotherRow)
{
    TextEffectForm form(9, kFixed, kRedGreen, 0);
    // With one step Shift Out moves to position 3 * 1 + 4 = 7. Reading step 1 changes no check
    // box, so the colour box of row 1 stays disabled until the click below, although its value has
    // been read.
    form.readParams({v("H"), v("1"), v(""), v("Y"), v("00"), v("P10"), v(""), v("ShO"), v("")}, 1);
    EXPECT_FALSE(form.isEnabled(v("F009ColorBox1")));
    EXPECT_EQ(form.value(v("F009ShiftOutCheckBox")), 1);
    EXPECT_EQ(form.value(v("F009ColorBox1")), 2);
    form.clickStepEnable(2, true);
    EXPECT_TRUE(form.isEnabled(v("F009ColorBox1")));
}

TEST(TextEffectFormTest, testMovingDateWritesEmptyField13AndReadsShiftOut)
{
    TextEffectForm form = newBlockForm(7, kFixed, kOneColor);
    EXPECT_FALSE(form.stayMode());
    // Neither value is a constructor default. Reading a moving block sets the clear list to item 8
    // and takes the Shift Out box from the field that holds the clear effect in stay mode.
    EXPECT_EQ(form.value(v("F007ClearEffectComboBox")), 8);
    EXPECT_EQ(form.value(v("F007ShiftOutCheckBox")), 1);
    EXPECT_TRUE(form.isEnabled(v("F007ShiftOutCheckBox")));
    EXPECT_FALSE(form.isEnabled(v("F007EntryEffectComboBox")));
    const QStringList params = form.parameterValues();
    // The size is 8 fields for the leading text, 4 for speed, colours and font, and 10 that depend
    // on the mode. Both modes must fill all 10, or the reader's fixed positions would shift.
    ASSERT_EQ(params.size(), 22);
    EXPECT_EQ(params.at(12), QString());
    EXPECT_EQ(params.at(18), v("ShO"));
    EXPECT_EQ(joinParameterLine(params), v("(%H,Y,00,1,,,,ShO,H,Y,00,1,,,,,,,ShO,,,,"));

    form.setValue(v("F007DateRadioGroup"), 1);
    EXPECT_TRUE(form.isEnabled(v("F007EntryEffectComboBox")));
    EXPECT_FALSE(form.isEnabled(v("F007ShiftOutCheckBox")));
    form.setValue(v("F007ClearEffectComboBox"), 6);
    // In stay mode position 13 holds "CoS(", which is what marks the mode when the line is read.
    // The bracket at 16 closes the entry effect and the one at 19 belongs to clear item 6, "ShU(".
    EXPECT_EQ(joinParameterLine(form.parameterValues()), v("(%H,Y,00,1,,,,ShO,H,Y,00,1,,CoS(,,,),,ShU(,),,,"));
}

TEST(TextEffectFormTest, testTimeAndPictureLines)
{
    TextEffectForm time = newBlockForm(6, kFixed, kRedGreen);
    EXPECT_EQ(time.value(v("F006ElapsedTimeSpinEdit")), 50);
    time.setValue(v("F006InvertCheckBox"), 1);
    // The elapsed time stands between the two invert marks, at positions 12, 13 and 14, so for
    // this type the marks are not neighbours.
    EXPECT_EQ(joinParameterLine(time.parameterValues()), v("(%H,R,00,1,,,,ShO,H,R,00,1,N,50,N,,ShO,"));

    TextEffectForm picture = newBlockForm(10, kFixed, kRedGreen);
    picture.setValue(v("F010PictureRadioGroup"), 2);
    picture.setText(picture.mainTextEdit(), v("Logo"));
    // After a text the picture name gets a leading space; with an empty text, as below, it has
    // none and the empty quotes stay.
    EXPECT_EQ(picture.textLine(), v("(%\"Logo\",\" Picture3\","));
    picture.setText(picture.mainTextEdit(), QString());
    EXPECT_EQ(picture.textLine(), v("(%\"\",\"Picture3\","));
    // The radio group counts from 0 and the field from 1, so button 2 is written as "3". The empty
    // entry field just before it marks a moving picture.
    EXPECT_EQ(joinParameterLine(picture.parameterValues()), v("(%H,R,00,1,,,,ShO,H,,,3,,,,,,,"));

    TextEffectForm invert(5, kFixed, kRedGreen, 0);
    invert.setText(invert.mainTextEdit(), v("Hi"));
    EXPECT_EQ(invert.textLine(), v("(%\"Hi\",\"Hi\","));
}

} // namespace
} // namespace effectra

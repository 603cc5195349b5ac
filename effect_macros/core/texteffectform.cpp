/*
 * Holds the state behind the text effect dialogs as a map from control name to number, plus the
 * texts, with no window involved. The constructor registers the controls of one macro type with
 * their defaults, readParams overlays the fields of a stored block, and blockLines turns the
 * current state back into lines. List boxes hold positions, not codes; the conversion happens at
 * reading and writing, using the colour mode and set fixed at construction. Field positions appear
 * twice, as indexes in readParams and as output order in parameterValues, so a change to one needs
 * the same change in the other.
 */
#include "effectra/texteffectform.h"

#include "effectra/colormodel.h"
#include "effectra/paramcodes.h"

#include "common/exportframe.h"

#include <algorithm>

namespace effectra {
namespace {

using lumiscroll::SuiteError;

// The invert mark. It is written into two fields, and both must hold it for the box to be read as
// checked.
const QString kN = QStringLiteral("N");
const QString kShO = QStringLiteral("ShO");

QString s(const char* text) { return QString::fromLatin1(text); }

// The difference between these two matters throughout reading. A field that is present but empty
// can carry a meaning, such as an unchecked box or one repeat, while a missing one leaves the
// control as it is.
bool present(const QStringList& p, int at) { return at >= 0 && at < p.size(); }
bool filled(const QStringList& p, int at) { return present(p, at) && !p.at(at).isEmpty(); }

// Pads but does not cut, so 5 gives "05" and 250 stays "250".
QString twoDigits(int number) { return QString::number(number).rightJustified(2, QLatin1Char('0')); }

// Tenths of a second as the pause text shows them: "0.5", "25.0".
QString secondsText(int tenths)
{
    // The padding guarantees a digit in front of the point: 5 becomes "05" and then "0.5", while
    // 250 becomes "25.0".
    QString digits = twoDigits(tenths);
    digits.insert(digits.size() - 1, QLatin1Char('.'));
    return digits;
}

// The largest pause one group can hold. The longest total the dialog allows, 9800, then takes 99
// groups, which still fits the two-digit count in the header.
constexpr int kPauseGroupTenths = 99;
constexpr int kMacroNameLength = 31;

} // namespace

// Registers every control the type has, including those disabled at first, so that reading and
// writing find a value for each. The order of the addValue calls becomes the order in which the
// controls are listed.
TextEffectForm::TextEffectForm(int type, int colorMode, int colorSet, int language)
    : m_type(type), m_colorMode(colorMode), m_colorSet(colorSet), m_language(language),
      m_codeList(colorCodes(colorMode, colorSet))
{
    if (!isTextEffectType(type))
        throw SuiteError(QStringLiteral("No text effect dialog for macro type %1").arg(type));
    // Where the panel has a fixed black background, back colour boxes start on the black item
    // instead of the default colour, matching what reading sets later.
    const int back = blackBackColor() ? blackItem() : kDefaultColorItem;
    // The flag is there because types 4 and 5 have no speed list.
    auto common = [&](bool speed) {
        if (speed)
            addValue(s("SpeedComboBox"), 0);
        addValue(s("ColorBox"), kDefaultColorItem);
        addValue(s("BackColorBox"), back);
        addValue(s("FontComboBox"), 0);
    };
    // Controls for both modes of types 7 and 10. All are registered whatever the mode, so
    // switching the radio group loses no values; isEnabled decides which apply.
    auto stayMoving = [&] {
        addValue(s("CycleSpinEdit"), 1, 1, 99);
        addValue(s("EntryEffectComboBox"), 0);
        addValue(s("ClearEffectComboBox"), 0);
        addValue(s("PauseSpinEdit"), 0, 0, 99);
        addValue(s("ClearPauseSpinEdit"), 0, 0, 99);
        addValue(s("ShiftOutCheckBox"), 0, 0, 1);
    };
    switch (type) {
    case 2:
        common(true);
        addValue(s("InvertCheckBox"), 0, 0, 1);
        addValue(s("PauseSpinEdit"), 0, 0, 99);
        addValue(s("CycleSpinEdit"), 1, 1, 99);
        addValue(s("ShOCheckBox"), 0, 0, 1);
        break;
    case 3:
        common(true);
        addValue(s("InvertCheckBox"), 0, 0, 1);
        addValue(s("CycleSpinEdit"), 1, 1, 99);
        addValue(s("EntryEffectComboBox"), 0);
        addValue(s("ClearEffectComboBox"), 0);
        addValue(s("PauseSpinEdit"), 0, 0, 99);
        addValue(s("ClearPauseSpinEdit"), 0, 0, 99);
        break;
    case 4:
    case 5:
        common(false);
        // The numbers are default, minimum and maximum. The default of 5 is why an empty times
        // field needs special care when read.
        addValue(s("TimesSpinEdit"), 5, 1, 99);
        addValue(s("TextOnSpinEdit"), 3, 1, 30);
        addValue(s("TextOffSpinEdit"), 3, 1, 30);
        break;
    case 6:
        addPrestring();
        common(true);
        addValue(s("InvertCheckBox"), 0, 0, 1);
        addValue(s("ElapsedTimeSpinEdit"), 1, 1, 99);
        addValue(s("ShiftOutCheckBox"), 0, 0, 1);
        break;
    case 7:
        addPrestring();
        common(true);
        addValue(s("InvertCheckBox"), 0, 0, 1);
        addValue(s("DateRadioGroup"), 0, 0, 1);
        stayMoving();
        break;
    case 8:
        addValue(s("PauseSpinEdit"), 0, 0, 9800);
        break;
    case 9:
        addValue(s("SpeedComboBox"), 0);
        addValue(s("FontComboBox"), 0);
        addValue(s("TimesSpinEdit"), 1, 1, 99);
        addValue(s("TextOnSpinEdit"), 0, 0, 99);
        // All rows get their colours now, not just the steps in use, so checking a step later
        // finds a valid value. Row 1 starts checked because a flash has at least one step.
        for (int row = 1; row <= kColorFlashRows; ++row) {
            addValue(rowName(s("ColorBox"), row), kDefaultColorItem);
            addValue(rowName(s("BackColorBox"), row), back);
            addValue(rowName(s("EnableCheckBox"), row), row == 1 ? 1 : 0, 0, 1);
        }
        addValue(s("ShiftOutCheckBox"), 1, 0, 1);
        break;
    case 10:
        addPrestring();
        addValue(s("SpeedComboBox"), 0);
        addValue(s("PictureRadioGroup"), 0, 0, 2);
        addValue(s("PicModeRadioGroup"), 0, 0, 1);
        stayMoving();
        break;
    default:
        break;
    }
    const QString initialText =
        language == 1 ? QStringLiteral("Tu napiste text") : QStringLiteral("Here enter your text");
    // Type 8 has no text edit, so it gets no initial text; its text is made from the pause.
    for (const QString& edit : textEdits())
        m_texts.insert(edit, initialText);
    m_texts.insert(nameEdit(), QString());
}

QString TextEffectForm::controlName(const QString& suffix) const
{
    // Type 9 with "ColorBox" gives "F009ColorBox"; for numbered rows the row is added afterwards
    // by rowName. These names are the keys of all the maps, so a suffix must be spelled the same
    // at registration, reading and writing.
    return QLatin1Char('F') + QString::number(m_type).rightJustified(3, QLatin1Char('0')) + suffix;
}

void TextEffectForm::addValue(const QString& suffix, int defaultValue, int minimum, int maximum)
{
    const QString name = controlName(suffix);
    // Registering a name twice replaces its value but keeps its first place in the order.
    if (!m_values.contains(name))
        m_order.append(name);
    // A range is stored when the maximum lies above the minimum. Controls without one are not
    // clamped, so a list position outside the list can be stored and is left to the encoders'
    // fallbacks.
    if (maximum > minimum || (minimum == 0 && maximum == 1))
        m_ranges.insert(name, {minimum, maximum});
    m_values.insert(name, defaultValue);
}

// The controls for the text shown before a date, time or picture. They match the eight fields that
// prestringValues writes and readPrestring reads.
void TextEffectForm::addPrestring()
{
    const int back = blackBackColor() ? blackItem() : kDefaultColorItem;
    addValue(s("PreSpeedComboBox"), 0);
    addValue(s("PreColorBox"), kDefaultColorItem);
    addValue(s("PreBackColorBox"), back);
    addValue(s("PreFontComboBox"), 0);
    addValue(s("PreInvertCheckBox"), 0, 0, 1);
    addValue(s("PreShiftOutCheckBox"), 0, 0, 1);
}

void TextEffectForm::setValue(const QString& control, int value)
{
    const auto range = m_ranges.constFind(control);
    // Values outside the range are pulled to the nearest limit without an error, also when they
    // come from a stored line: an elapsed time of 0 becomes 1.
    if (range != m_ranges.constEnd())
        value = std::clamp(value, range->first, range->second);
    m_values.insert(control, value);
}

// A control without a range answers 0 for both limits.
int TextEffectForm::minimum(const QString& control) const { return m_ranges.value(control).first; }
int TextEffectForm::maximum(const QString& control) const { return m_ranges.value(control).second; }

QStringList TextEffectForm::colorBoxes() const
{
    QStringList boxes;
    // The second test is needed because "BackColorBox" itself contains "ColorBox". Matching by
    // part of the name also catches the "Pre" boxes and the numbered rows.
    for (const QString& name : m_order)
        if (name.contains(QLatin1String("ColorBox")) && !name.contains(QLatin1String("BackColorBox")))
            boxes.append(name);
    return boxes;
}

QStringList TextEffectForm::backColorBoxes() const
{
    QStringList boxes;
    for (const QString& name : m_order)
        if (name.contains(QLatin1String("BackColorBox")))
            boxes.append(name);
    return boxes;
}

QString TextEffectForm::mainTextEdit() const
{
    // For types 6, 7 and 10 the text the user types is the part before the date, time or picture,
    // hence the "Pre" edit.
    switch (m_type) {
    case 6:
    case 7:
    case 10:
        return controlName(s("PreTextEdit"));
    case 8:
        return {};
    default:
        return controlName(s("TextEdit"));
    }
}

QStringList TextEffectForm::textEdits() const
{
    const QString edit = mainTextEdit();
    return edit.isEmpty() ? QStringList{} : QStringList{edit};
}

int TextEffectForm::maxLength(const QString& textEdit) const
{
    if (textEdit == nameEdit())
        return kMacroNameLength;
    // An edit the form does not have gets length 0. For type 8 that is any edit except the name.
    if (textEdit != mainTextEdit())
        return 0;
    switch (m_type) {
    case 2:
        return 220;
    case 6:
    case 7:
    case 10:
        return 100;
    default:
        return 40;
    }
}

bool TextEffectForm::acceptsTyping(const QString& spinEdit) const
{
    return m_type == 8 && spinEdit == controlName(s("PauseSpinEdit"));
}

// --- reading ---

void TextEffectForm::readParams(const QStringList& p, int repeatCount)
{
    const auto name = [this](const char* suffix) { return controlName(s(suffix)); };
    // An empty or missing field leaves the list where it was, so the result depends on the form's
    // earlier state and not on the fields alone.
    const auto combo = [&](int at, const char* control, int (*decoder)(const QString&)) {
        if (filled(p, at))
            setValue(name(control), decoder(p.at(at)));
    };
    const auto color = [&](int at, const QString& control) {
        if (filled(p, at))
            setValue(control, decodeColor(p.at(at), m_colorMode, m_colorSet));
    };
    const auto back = [&](int at, const QString& control) {
        // On a black-background panel the stored field is ignored, even when filled. Otherwise the
        // letter is put back before decoding: "05" is looked up as "I05".
        if (blackBackColor())
            setValue(control, blackItem());
        else if (filled(p, at))
            setValue(control, decodeColor(QLatin1Char('I') + p.at(at), m_colorMode, m_colorSet));
    };
    // A field "P"n or "C"n: the number after its first character.
    const auto prefixed = [&](int at, const char* control) { readPrefixed(p, at, name(control)); };
    // Unlike the lists, an empty field counts here, because that is how an unchecked box is
    // written. Only a missing field leaves the box alone.
    const auto check = [&](int at, const char* control, const QString& expected) {
        if (present(p, at))
            setValue(name(control), p.at(at) == expected ? 1 : 0);
    };
    const auto invert = [&](int first, int second, const char* control) {
        // Testing the second position is enough to make both reads valid, since the callers pass
        // the lower one first.
        if (present(p, second))
            setValue(name(control), p.at(first) == kN && p.at(second) == kN ? 1 : 0);
    };
    // The list readers skip missing fields silently, so the types that require a first field have
    // to ask for it explicitly.
    const auto firstAlways = [&] {
        if (p.isEmpty())
            throw SuiteError(QStringLiteral("List index out of bounds (0)"));
    };
    const auto common = [&](int first) {
        color(first, name("ColorBox"));
        back(first + 1, name("BackColorBox"));
        combo(first + 2, "FontComboBox", decodeFont);
    };

    switch (m_type) {
    case 2:
        firstAlways();
        combo(0, "SpeedComboBox", decodeSpeed);
        common(1);
        prefixed(4, "CycleSpinEdit");
        invert(5, 6, "InvertCheckBox");
        prefixed(7, "PauseSpinEdit");
        check(8, "ShOCheckBox", kShO);
        break;
    case 3:
        firstAlways();
        combo(0, "SpeedComboBox", decodeSpeed);
        common(1);
        prefixed(4, "CycleSpinEdit");
        combo(5, "EntryEffectComboBox", decodeEntryEffect);
        invert(6, 7, "InvertCheckBox");
        prefixed(8, "PauseSpinEdit");
        // The list reader is not used here because it would skip an empty field, and empty is the
        // code for "None", item 9. The effect takes positions 9 and 10, which puts its pause at
        // 11.
        if (present(p, 9))
            setValue(name("ClearEffectComboBox"), decodeClearEffect(p.at(9)));
        prefixed(11, "ClearPauseSpinEdit");
        break;
    case 4:
    case 5:
        common(0);
        // The writer leaves the field empty for one time only; reading that
        // as the design default 5 would change the block on the next OK.
        if (present(p, 3) && p.at(3).isEmpty())
            setValue(name("TimesSpinEdit"), 1);
        prefixed(3, "TimesSpinEdit");
        prefixed(4, "TextOnSpinEdit");
        prefixed(5, "TextOffSpinEdit");
        break;
    case 6:
        // The leading text takes positions 0 to 7, so this type's own fields start at 8.
        readPrestring(p);
        combo(8, "SpeedComboBox", decodeSpeed);
        common(9);
        invert(12, 14, "InvertCheckBox");
        // The elapsed time is a plain number without a letter in front, so it cannot go through
        // the prefixed reader.
        if (filled(p, 13))
            setValue(name("ElapsedTimeSpinEdit"), integerField(p.at(13)));
        check(16, "ShiftOutCheckBox", kShO);
        break;
    case 7:
        readPrestring(p);
        combo(8, "SpeedComboBox", decodeSpeed);
        common(9);
        prefixed(12, "CycleSpinEdit");
        combo(13, "EntryEffectComboBox", decodeEntryEffect);
        invert(14, 15, "InvertCheckBox");
        prefixed(17, "PauseSpinEdit");
        readStayMoving(p, 13, 18, name("DateRadioGroup"));
        prefixed(20, "ClearPauseSpinEdit");
        break;
    case 8: {
        int tenths = 0;
        // Group n is at 2n - 1, after an empty field. Empty groups add nothing, and reading stops
        // at the shorter of the repeat count and the list. With 99, empty and 7 the total is 106.
        for (int group = 1; group <= repeatCount && present(p, 2 * group - 1); ++group)
            if (filled(p, 2 * group - 1))
                tenths += integerField(p.at(2 * group - 1));
        setValue(name("PauseSpinEdit"), tenths);
        break;
    }
    case 9:
        firstAlways();
        readColorFlash(p, repeatCount);
        break;
    case 10: {
        readPrestring(p);
        combo(8, "SpeedComboBox", decodeSpeed);
        prefixed(9, "CycleSpinEdit");
        combo(10, "EntryEffectComboBox", decodeEntryEffect);
        // "2" and "3" select the second and third button. Anything else, a missing field included,
        // selects the first, so this control is reset where the others would keep their value.
        const QString picture = present(p, 11) ? p.at(11) : QString();
        setValue(name("PictureRadioGroup"),
                 picture == QLatin1String("2") ? 1 : picture == QLatin1String("3") ? 2 : 0);
        prefixed(13, "PauseSpinEdit");
        // The pictures store no invert marks, so the mode and clear fields sit at 10 and 14,
        // against 13 and 18 for type 7.
        readStayMoving(p, 10, 14, name("PicModeRadioGroup"));
        prefixed(16, "ClearPauseSpinEdit");
        break;
    }
    default:
        break;
    }
}

void TextEffectForm::readPrestring(const QStringList& p)
{
    const auto name = [this](const char* suffix) { return controlName(s(suffix)); };
    if (filled(p, 0))
        setValue(name("PreSpeedComboBox"), decodeSpeed(p.at(0)));
    if (filled(p, 1))
        setValue(name("PreColorBox"), decodeColor(p.at(1), m_colorMode, m_colorSet));
    if (blackBackColor())
        setValue(name("PreBackColorBox"), blackItem());
    else if (filled(p, 2))
        setValue(name("PreBackColorBox"), decodeColor(QLatin1Char('I') + p.at(2), m_colorMode, m_colorSet));
    if (filled(p, 3))
        setValue(name("PreFontComboBox"), decodeFont(p.at(3)));
    // Position 5 being there implies position 4 is too. Position 6 is written empty and is not
    // read.
    if (present(p, 5))
        setValue(name("PreInvertCheckBox"), p.at(4) == kN && p.at(5) == kN ? 1 : 0);
    if (present(p, 7))
        setValue(name("PreShiftOutCheckBox"), p.at(7) == kShO ? 1 : 0);
}

void TextEffectForm::readStayMoving(const QStringList& p, int modeAt, int clearAt, const QString& radio)
{
    // The entry effect's place holds a value only in stay mode; the clear
    // effect's place then holds the clear effect, else Shift Out.
    if (present(p, modeAt))
        setValue(radio, filled(p, modeAt) ? 1 : 0);
    // A line that ends before the clear field still sets the mode, and the controls for clearing
    // keep their values.
    if (!present(p, clearAt))
        return;
    if (filled(p, modeAt)) {
        setValue(controlName(s("ClearEffectComboBox")), decodeClearEffect(p.at(clearAt)));
    } else {
        // In a moving block this place holds the Shift Out mark instead of a clear effect. The
        // clear list is moved to item 8, Shift Out, so that switching to stay mode starts from
        // there.
        setValue(controlName(s("ShiftOutCheckBox")), p.at(clearAt) == kShO ? 1 : 0);
        setValue(controlName(s("ClearEffectComboBox")), 8);
    }
}

void TextEffectForm::readPrefixed(const QStringList& p, int at, const QString& control)
{
    if (!filled(p, at))
        return;
    setValue(control, prefixedNumberField(p.at(at)));
}

void TextEffectForm::readColorFlash(const QStringList& p, int repeatCount)
{
    const auto name = [this](const char* suffix) { return controlName(s(suffix)); };
    // Reading position 0 needs no test here, as readParams has already refused an empty list.
    setValue(name("SpeedComboBox"), decodeSpeed(p.at(0)));
    if (filled(p, 1))
        setValue(name("FontComboBox"), decodeFont(p.at(1)));
    readPrefixed(p, 2, name("TimesSpinEdit"));
    // Position 5 is the pause of step 1. The form has a single on time for all steps, so the
    // pauses of later steps are not read.
    readPrefixed(p, 5, name("TextOnSpinEdit"));
    bool allRead = true;
    for (int step = 1; step <= repeatCount; ++step) {
        // Step n uses positions 3n to 3n + 2, so step 2 is at 6, 7 and 8. Testing the last of the
        // three covers the other two, and a repeat count above the number of rows ends the loop as
        // well.
        if (step > kColorFlashRows || !present(p, 3 * step + 2)) {
            allRead = false;
            break;
        }
        if (!p.at(3 * step).isEmpty())
            setValue(rowName(name("ColorBox"), step), decodeColor(p.at(3 * step), m_colorMode, m_colorSet));
        const QString back = rowName(name("BackColorBox"), step);
        if (blackBackColor())
            setValue(back, blackItem());
        else if (!p.at(3 * step + 1).isEmpty())
            setValue(back, decodeColor(QLatin1Char('I') + p.at(3 * step + 1), m_colorMode, m_colorSet));
        setStep(step, true);
    }
    // The cycle end follows the last step and Shift Out comes next: three steps end at 11, so
    // Shift Out is at 13. The position depends on the repeat count, hence it is used only when all
    // the steps were read.
    const int shiftOut = 3 * repeatCount + 4;
    if (allRead && present(p, shiftOut))
        setValue(name("ShiftOutCheckBox"), p.at(shiftOut) == kShO ? 1 : 0);
}

// --- colour flash steps ---

void TextEffectForm::setStep(int row, bool on)
{
    const QString box = rowName(controlName(s("EnableCheckBox")), row);
    // A real change of another row's check box enables the colour box of row 1, and nothing here
    // disables it again. Row 1 itself has no switchable state and is left out.
    if (row > 1 && value(box) != (on ? 1 : 0))
        m_firstRowColorEnabled = true;
    if (row > 1)
        m_values.insert(box, on ? 1 : 0);
}

void TextEffectForm::clickStepEnable(int row, bool checked)
{
    if (m_type != 9 || row < 2 || row > kColorFlashRows)
        return;
    // Set on the click itself, even if no check box ends up changing.
    m_firstRowColorEnabled = true;
    // Keeps the checked rows an unbroken run from row 1. Checking 5 turns on 2 to 5 and clears the
    // rest; unchecking 4 clears 4 and above. The writer depends on this, because it takes the
    // number of steps and writes that many rows from the top.
    for (int other = 2; other <= kColorFlashRows; ++other) {
        if (checked)
            setStep(other, other <= row);
        else if (other >= row)
            setStep(other, false);
    }
}

int TextEffectForm::colorFlashSteps() const
{
    // Row 1 is counted without looking at its box; the others add their 0 or 1.
    int steps = 1;
    for (int row = 2; row <= kColorFlashRows; ++row)
        steps += value(rowName(controlName(s("EnableCheckBox")), row));
    return steps;
}

// --- enabled controls ---

bool TextEffectForm::stayMode() const
{
    // Has a meaning for types 7 and 10 alone. Type 3 has entry and clear effects too but no choice
    // of mode, so it answers false here and its controls must not be made to depend on this.
    if (m_type == 7)
        return value(controlName(s("DateRadioGroup"))) == 1;
    if (m_type == 10)
        return value(controlName(s("PicModeRadioGroup"))) == 1;
    return false;
}

bool TextEffectForm::isEnabled(const QString& control) const
{
    if (m_type == 2 && control == controlName(s("BackColorBox")))
        return false; // disabled by design
    if (m_type == 9) {
        const QString colorBase = controlName(s("ColorBox"));
        const QString backBase = controlName(s("BackColorBox"));
        const QString enableBase = controlName(s("EnableCheckBox"));
        // Row boxes carry a number, so they are compared row by row. The check box of row 1 stays
        // disabled because a flash cannot have fewer than one step.
        for (int row = 1; row <= kColorFlashRows; ++row) {
            const bool step = row <= colorFlashSteps();
            if (control == rowName(colorBase, row))
                return step && (row > 1 || m_firstRowColorEnabled);
            if (control == rowName(backBase, row))
                return step && !blackBackColor();
            if (control == rowName(enableBase, row))
                return row > 1;
        }
    }
    if (backColorBoxes().contains(control))
        return !blackBackColor();
    if (m_type == 7 || m_type == 10) {
        // These controls have fields in stay mode only; in moving mode their places are written
        // empty, apart from the first clear field, which Shift Out uses.
        for (const char* suffix :
             {"CycleSpinEdit", "EntryEffectComboBox", "ClearEffectComboBox", "PauseSpinEdit", "ClearPauseSpinEdit"})
            if (control == controlName(s(suffix)))
                return stayMode();
        if (control == controlName(s("ShiftOutCheckBox")))
            return !stayMode();
    }
    return true;
}

// --- writing ---

int TextEffectForm::headerRepeatCount() const
{
    // Rounds up to whole groups: 99 gives 1 and 100 gives 2. For 0 the division (0 - 1) / 99
    // truncates to 0, so there is still one group, which pauseFields needs in order to write the
    // "0".
    if (m_type == 8)
        return (value(controlName(s("PauseSpinEdit"))) - 1) / kPauseGroupTenths + 1;
    if (m_type == 9)
        return colorFlashSteps();
    return 0;
}

QStringList TextEffectForm::prestringValues() const
{
    const auto v = [this](const char* suffix) { return value(controlName(s(suffix))); };
    const bool invert = v("PreInvertCheckBox") != 0;
    // Eight fields in fixed order. The seventh stays empty but must be written, or Shift Out and
    // everything after it would move up by one.
    return {speedCode(v("PreSpeedComboBox")),
            colorCode(m_codeList, v("PreColorBox")),
            backColorCode(m_codeList, v("PreBackColorBox")),
            fontCode(v("PreFontComboBox")),
            invert ? kN : QString(),
            invert ? kN : QString(),
            QString(),
            v("PreShiftOutCheckBox") != 0 ? kShO : QString()};
}

QStringList TextEffectForm::parameterValues() const
{
    const auto v = [this](const char* suffix) { return value(controlName(s(suffix))); };
    // An unchecked box gives an empty field rather than none, which keeps the later positions in
    // place.
    const auto flag = [&](const char* suffix, const QString& text) { return v(suffix) != 0 ? text : QString(); };
    const auto common = [&] {
        return QStringList{colorCode(m_codeList, v("ColorBox")), backColorCode(m_codeList, v("BackColorBox")),
                           fontCode(v("FontComboBox"))};
    };
    const auto clear = [&] { return clearEffectFields(v("ClearEffectComboBox")); };
    QStringList out;
    switch (m_type) {
    case 2:
        // The cycle end goes last, around everything to be repeated, and is given the same count
        // as the cycle start so that the two stay paired.
        out << speedCode(v("SpeedComboBox")) << common() << cycleField(v("CycleSpinEdit"))
            << flag("InvertCheckBox", kN) << flag("InvertCheckBox", kN) << pauseField(v("PauseSpinEdit"))
            << flag("ShOCheckBox", kShO) << cycleEndField(v("CycleSpinEdit"));
        break;
    case 3:
        out << speedCode(v("SpeedComboBox")) << common() << cycleField(v("CycleSpinEdit"))
            << entryEffectCode(v("EntryEffectComboBox")) << flag("InvertCheckBox", kN)
            << flag("InvertCheckBox", kN) << pauseField(v("PauseSpinEdit")) << clear().first << clear().second
            << pauseField(v("ClearPauseSpinEdit")) << cycleEndField(v("CycleSpinEdit"));
        break;
    case 4:
    case 5:
        // The on and off times are written with their letter directly, while the times go through
        // cycleField, which leaves one repeat empty.
        out << common() << cycleField(v("TimesSpinEdit")) << QLatin1Char('P') + QString::number(v("TextOnSpinEdit"))
            << QLatin1Char('P') + QString::number(v("TextOffSpinEdit")) << cycleEndField(v("TimesSpinEdit"));
        break;
    case 6:
        out << prestringValues() << speedCode(v("SpeedComboBox")) << common() << flag("InvertCheckBox", kN)
            << QString::number(v("ElapsedTimeSpinEdit")) << flag("InvertCheckBox", kN) << QString()
            << flag("ShiftOutCheckBox", kShO);
        break;
    case 7:
        out << prestringValues() << speedCode(v("SpeedComboBox")) << common();
        // Both branches write ten fields. The entry effect's place is filled in one and empty in
        // the other, and reading recognises the mode by that.
        if (stayMode())
            out << cycleField(v("CycleSpinEdit")) << entryEffectCode(v("EntryEffectComboBox"))
                << flag("InvertCheckBox", kN) << flag("InvertCheckBox", kN) << QStringLiteral(")")
                << pauseField(v("PauseSpinEdit")) << clear().first << clear().second
                << pauseField(v("ClearPauseSpinEdit")) << cycleEndField(v("CycleSpinEdit"));
        else
            out << QString() << QString() << flag("InvertCheckBox", kN) << flag("InvertCheckBox", kN) << QString()
                << QString() << flag("ShiftOutCheckBox", kShO) << QString() << QString() << QString();
        break;
    case 8:
        pauseFields(out);
        break;
    case 9: {
        out << speedCode(v("SpeedComboBox")) << fontCode(v("FontComboBox")) << cycleField(v("TimesSpinEdit"));
        const int steps = colorFlashSteps();
        // Every step repeats the shared on time. It is built by hand because it may be 0, which
        // pauseField would write as an empty field instead of "P0".
        for (int row = 1; row <= steps; ++row)
            out << colorCode(m_codeList, value(rowName(controlName(s("ColorBox")), row)))
                << backColorCode(m_codeList, value(rowName(controlName(s("BackColorBox")), row)))
                << QLatin1Char('P') + QString::number(v("TextOnSpinEdit"));
        out << cycleEndField(v("TimesSpinEdit")) << flag("ShiftOutCheckBox", kShO) << QString();
        break;
    }
    case 10: {
        const QString picture = QString::number(v("PictureRadioGroup") + 1);
        out << prestringValues() << speedCode(v("SpeedComboBox"));
        // Nine fields in either branch, with the picture third in both, so it can be read from
        // position 11 before the mode is known.
        if (stayMode())
            out << cycleField(v("CycleSpinEdit")) << entryEffectCode(v("EntryEffectComboBox")) << picture
                << QStringLiteral(")") << pauseField(v("PauseSpinEdit")) << clear().first << clear().second
                << pauseField(v("ClearPauseSpinEdit")) << cycleEndField(v("CycleSpinEdit"));
        else
            out << QString() << QString() << picture << QString() << QString() << flag("ShiftOutCheckBox", kShO)
                << QString() << QString() << QString();
        break;
    }
    default:
        break;
    }
    return out;
}

void TextEffectForm::pauseFields(QStringList& out) const
{
    // Groups of at most 99 tenths, each after an empty field, then one
    // empty field.
    int rest = value(controlName(s("PauseSpinEdit")));
    const int groups = headerRepeatCount();
    for (int group = 1; group <= groups; ++group) {
        // The last group takes what is left: 250 gives 99, 99 and 52. The group count comes from
        // headerRepeatCount, so the header and the fields agree.
        const int tenths = group < groups ? kPauseGroupTenths : rest;
        out << QString() << QString::number(tenths);
        rest -= tenths;
    }
    out << QString();
}

QString TextEffectForm::textLine() const
{
    const QString text = this->text(mainTextEdit());
    QString line = QStringLiteral("(%");
    switch (m_type) {
    case 5:
        line += quotedTextField(text) + quotedTextField(text);
        break;
    case 8:
        line += quotedTextField(secondsText(value(controlName(s("PauseSpinEdit")))) + QStringLiteral(" sec"));
        break;
    case 9:
        // One copy of the text for each step, to match the step fields on the parameter line.
        for (int step = colorFlashSteps(); step > 0; --step)
            line += quotedTextField(text);
        break;
    case 10: {
        // The second text is only shown by the editor.
        const int number = value(controlName(s("PictureRadioGroup"))) + 1;
        const QString picture = QStringLiteral("Picture") + QString::number(number);
        // The space before the picture name is added only after a text. An empty text is still
        // written as a pair of quotes, so the picture stays in second place.
        line += text.isEmpty() ? QStringLiteral("\"\",") + quotedTextField(picture)
                               : quotedTextField(text) + quotedTextField(QLatin1Char(' ') + picture);
        break;
    }
    default:
        line += quotedTextField(text);
        break;
    }
    return line;
}

QStringList TextEffectForm::blockLines() const
{
    const QString header = QStringLiteral("(R00C00,") + QString::number(m_type).rightJustified(3, QLatin1Char('0')) +
                           QLatin1Char(',') + twoDigits(headerRepeatCount()) + QLatin1Char(',') + text(nameEdit()) +
                           QStringLiteral("),");
    // The order is fixed: header, parameters, text and the closing "()". The header carries the
    // repeat count that readParams needs to find pause groups and flash steps again.
    return {header, joinParameterLine(parameterValues()), textLine(), QStringLiteral("()")};
}

} // namespace effectra

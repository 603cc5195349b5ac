#include "effectra/pageeffectform.h"

#include "effectra/colormodel.h"
#include "effectra/macrotable.h"
#include "effectra/paramcodes.h"

#include "common/exportframe.h"

#include <algorithm>

namespace effectra {
namespace {

using lumiscroll::SuiteError;

const QString kN = QStringLiteral("N");
const QString kClose = QStringLiteral(")");

QString s(const char* text) { return QString::fromLatin1(text); }


// Row mode items of the Date/Time Page.
enum RowModeItem { kTimeItem = 0, kDateItem = 1, kTextItem = 2 };

bool present(const QStringList& p, int at) { return at >= 0 && at < p.size(); }

// A field the dialog always reads: a parameter list without it ends the
// call as the list's own index check would.
const QString& required(const QStringList& p, int at)
{
    if (!present(p, at))
        throw SuiteError(QStringLiteral("List index out of bounds (%1)").arg(at));
    return p.at(at);
}

QString prefixed(char prefix, int number) { return QLatin1Char(prefix) + QString::number(number); }
QString invertField(bool invert) { return invert ? kN : QString(); }

} // namespace

QString headerSafeMacroName(const QString& name, int type, int language)
{
    QString safe = name;
    safe.remove(QLatin1Char('\r'));
    safe.remove(QLatin1Char('\n'));
    // Removing one ")," may join its neighbours into another.
    while (safe.contains(QLatin1String("),")))
        safe.remove(QLatin1String("),"));
    safe.truncate(kMaxPageNameLength);
    return safe.isEmpty() ? macroTypeName(type, language) : safe;
}

PageEffectForm::PageEffectForm(int type, int moduleRows, int colorMode, int colorSet, int language)
    : m_type(type), m_moduleRows(std::clamp(moduleRows, 1, kMaxModuleRows)), m_colorMode(colorMode),
      m_colorSet(colorSet), m_language(language), m_codeList(colorCodes(colorMode, colorSet))
{
    if (!isPageEffectType(type))
        throw SuiteError(QStringLiteral("No page effect dialog for macro type %1").arg(type));
    switch (type) {
    case kBookPage:
    case kDiapositivPage:
    case kJealousyPage:
    case kPicturePage: {
        addList(s("SpeedComboBox"), List::Speed);
        const List entry = type == kBookPage ? List::CopyEntry : type == kDiapositivPage ? List::Shift : List::CopyOrShift;
        addList(s("EntryEffectComboBox"), entry);
        addSpin(s("EntryPauseSpinEdit"), 10, 10, 99);
        addSpin(s("ClearPauseSpinEdit"), 10, 10, 99);
        const List clear = type == kBookPage         ? List::BookClear
                           : type == kDiapositivPage ? List::DiapositivClear
                                                 : List::TenClear;
        addList(s("ClearEffectComboBox"), clear);
        break;
    }
    case kFlashPage:
        addSpin(s("EntryPauseSpinEdit"), 10, 2, 99);
        addSpin(s("ClearPauseSpinEdit"), 10, 2, 99);
        addSpin(s("TimesSpinEdit"), 10, 2, 99);
        break;
    case kColorFlashPage:
        addSpin(s("PauseSpinEdit"), 10, 2, 99);
        addSpin(s("TimesSpinEdit"), 5, 1, 99);
        addSteps();
        break;
    case kInvertFlashPage:
        addSpin(s("EntryPauseSpinEdit"), 10, 2, 99);
        addSpin(s("ClearPauseSpinEdit"), 8, 2, 99);
        addSpin(s("TimesSpinEdit"), 5, 2, 99);
        break;
    case kRollingPage:
        addList(s("SpeedComboBox"), List::Speed);
        addList(s("EntryEffectComboBox"), List::Shift);
        addSpin(s("ShiftOutCheckBox"), 0, 0, 1);
        addSpin(s("InvertCheckBox"), 0, 0, 1);
        addColorBox(controlName(s("ColorBox")), false);
        addColorBox(controlName(s("BackColorBox")), true);
        addList(s("FontComboBox"), List::Font);
        break;
    case kDateTimePage:
        addList(s("SpeedComboBox"), List::Speed);
        addSpin(s("EntryPauseSpinEdit"), 10, 10, 99);
        addSpin(s("ClearPauseSpinEdit"), 10, 10, 99);
        addList(s("ClearEffectComboBox"), List::TenClear);
        break;
    case kPausePage:
        addSpin(s("EntryPauseSpinEdit"), 10, 3, 9800);
        break;
    default:
        break;
    }
    addRows();
    const QString initialText = language == 1 ? s("Tu napiste text") : s("Here enter your text");
    for (const QString& edit : textEdits())
        m_texts.insert(edit, initialText);
    m_texts.insert(nameEdit(), QString());
}

// --- controls ---

QString PageEffectForm::controlName(const QString& suffix) const
{
    return QLatin1Char('F') + QString::number(m_type).rightJustified(3, QLatin1Char('0')) + suffix;
}

QString PageEffectForm::rowControl(int row, const QString& role) const
{
    return controlName(s("Row") + QString::number(row) + role);
}

QString PageEffectForm::stepControl(const QString& role, int step) const
{
    return controlName(role + QString::number(step));
}

QString PageEffectForm::modeGroup(int row) const
{
    return controlName(s("ModRow") + QString::number(row) + s("RadioGroup"));
}

void PageEffectForm::addValue(const QString& name, int defaultValue, int minimum, int maximum, List list)
{
    if (!m_values.contains(name))
        m_order.append(name);
    if (maximum > minimum)
        m_ranges.insert(name, {minimum, maximum});
    if (list != List::None)
        m_lists.insert(name, list);
    m_values.insert(name, defaultValue);
}

void PageEffectForm::addSpin(const QString& suffix, int defaultValue, int minimum, int maximum)
{
    addValue(controlName(suffix), defaultValue, minimum, maximum);
}

void PageEffectForm::addColorBox(const QString& name, bool back)
{
    if (back) {
        // A row added to a page on a panel with colour levels starts on
        // the list's first colour, its darkest.
        addValue(name, blackBackColor() ? blackItem() : 0);
        m_backColorBoxes.append(name);
    } else {
        addValue(name, decodeColor(s("R"), m_colorMode, m_colorSet));
        m_colorBoxes.append(name);
    }
}

void PageEffectForm::addRows()
{
    for (int row = 1; row <= kMaxModuleRows; ++row) {
        const auto rowValue = [&](const char* role, int defaultValue, int maximum, List list = List::None) {
            addValue(rowControl(row, s(role)), defaultValue, 0, maximum, list);
        };
        const auto look = [&](bool invert) {
            if (invert)
                rowValue("InvertCheckBox", 0, 1);
            addColorBox(rowControl(row, s("ColorBox")), false);
            addColorBox(rowControl(row, s("BackColorBox")), true);
            rowValue("FontComboBox", 0, 0, List::Font);
        };
        switch (m_type) {
        case kBookPage:
        case kDiapositivPage:
        case kJealousyPage:
        case kFlashPage:
            look(true);
            break;
        case kColorFlashPage:
            rowValue("FontComboBox", 0, 0, List::Font);
            break;
        case kInvertFlashPage:
            look(false);
            break;
        case kDateTimePage:
            addValue(modeGroup(row), kTextItem, 0, 0, List::RowMode);
            look(true);
            break;
        case kPicturePage:
            rowValue("RadioGroup", 0, 0, List::Picture);
            rowValue("InvertCheckBox", 0, 1);
            break;
        default:
            break;
        }
    }
}

void PageEffectForm::addSteps()
{
    for (int step = 1; step <= kColorFlashPageSteps; ++step) {
        addColorBox(stepControl(s("ColorBox"), step), false);
        addColorBox(stepControl(s("BackColorBox"), step), true);
        addValue(stepControl(s("EnableCheckBox"), step), step == 1 ? 1 : 0, 0, 1);
    }
}

void PageEffectForm::setValue(const QString& control, int value)
{
    const auto range = m_ranges.constFind(control);
    if (range != m_ranges.constEnd())
        value = std::clamp(value, range->first, range->second);
    else if (m_lists.contains(control))
        value = std::clamp(value, 0, static_cast<int>(listItems(m_lists.value(control)).size()) - 1);
    m_values.insert(control, value);
}

QList<PageListItem> PageEffectForm::listItems(List list) const
{
    QList<PageListItem> items;
    const auto entries = [&](std::initializer_list<int> indexes) {
        const QStringList names = entryEffectNames(m_language);
        for (const int i : indexes)
            items.append({names.at(i), entryEffectCode(i), QString()});
    };
    const auto clears = [&](std::initializer_list<int> indexes) {
        const QStringList names = clearEffectNames(m_language);
        for (const int i : indexes) {
            const auto [token, second] = clearEffectFields(i);
            items.append({names.at(i), token, second});
        }
    };
    const auto words = [&](std::initializer_list<std::pair<const char*, const char*>> names,
                           std::initializer_list<const char*> tokens) {
        auto token = tokens.begin();
        for (const auto& [english, slovak] : names)
            items.append({s(m_language == 1 ? slovak : english), s(*token++), QString()});
    };
    switch (list) {
    case List::Speed: {
        const QStringList names = speedNames(m_language);
        for (int i = 0; i < names.size(); ++i)
            items.append({names.at(i), speedCode(i), QString()});
        break;
    }
    case List::CopyEntry:
        entries({0, 1, 2, 3, 4, 5});
        break;
    case List::CopyOrShift:
        entries({0, 1, 2, 3, 4, 5, 6, 7});
        break;
    case List::Shift:
        entries({6, 7});
        break;
    case List::BookClear:
        clears({0, 1, 2, 3, 4, 5, 9});
        break;
    case List::DiapositivClear:
        clears({0, 1, 6, 7, 4, 5, 9});
        break;
    case List::TenClear:
        clears({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        break;
    case List::Font: {
        const QStringList names = fontNames(m_language);
        for (int i = 0; i < names.size(); ++i)
            items.append({names.at(i), fontCode(i), QString()});
        break;
    }
    case List::RowMode:
        words({{"Time", "Cas"}, {"Date", "Datum"}, {"Text", "Text"}}, {"Time", "Date", ""});
        break;
    case List::Picture:
        words({{"Picture 1", "Obrazok 1"}, {"Picture 2", "Obrazok 2"}, {"Picture 3", "Obrazok 3"}},
              {"Pic1", "Pic2", "Pic3"});
        break;
    case List::None:
        break;
    }
    return items;
}

QStringList PageEffectForm::items(const QString& control) const
{
    QStringList names;
    for (const PageListItem& item : listItems(m_lists.value(control, List::None)))
        names.append(item.name);
    return names;
}

PageListItem PageEffectForm::itemOf(const QString& control) const
{
    const QList<PageListItem> items = listItems(m_lists.value(control));
    return items.value(std::clamp(value(control), 0, static_cast<int>(items.size()) - 1));
}

int PageEffectForm::itemForToken(const QString& control, const QString& token) const
{
    const QList<PageListItem> items = listItems(m_lists.value(control));
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).token == token)
            return i;
    return 0;
}

QStringList PageEffectForm::textEdits() const
{
    QStringList edits;
    if (m_type == kRollingPage || m_type == kPicturePage || m_type == kPausePage)
        return edits;
    for (int row = 1; row <= kMaxModuleRows; ++row)
        edits.append(rowControl(row, s("TextEdit")));
    return edits;
}

QStringList PageEffectForm::linesOfMemo(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    if (plain.isEmpty())
        return {};
    if (plain.endsWith(QLatin1Char('\n')))
        plain.chop(1);
    return plain.split(QLatin1Char('\n'));
}

bool PageEffectForm::isVisible(const QString& control) const
{
    const QString rowPrefix = controlName(s("Row"));
    const QString modePrefix = controlName(s("ModRow"));
    for (const QString& prefix : {rowPrefix, modePrefix}) {
        if (control.startsWith(prefix)) {
            const int row = control.mid(prefix.size(), 1).toInt();
            return row >= 1 && row <= m_moduleRows;
        }
    }
    return true;
}

bool PageEffectForm::isEnabled(const QString& control) const
{
    if (m_type == kColorFlashPage) {
        for (int step = 1; step <= kColorFlashPageSteps; ++step) {
            if (control == stepControl(s("ColorBox"), step))
                return step <= m_steps;
            if (control == stepControl(s("BackColorBox"), step))
                return step <= m_steps && !blackBackColor();
            if (control == stepControl(s("EnableCheckBox"), step))
                return step > 1;
        }
    }
    if (isBackColorBox(control))
        return !blackBackColor();
    return true;
}

// --- reading ---

void PageEffectForm::readPause(const QStringList& p, int at, const QString& control)
{
    const QString& field = required(p, at);
    if (field.isEmpty())
        return;
    setValue(control, prefixedNumberField(field));
}

void PageEffectForm::readNumber(const QStringList& p, int at, const QString& control)
{
    const QString& field = required(p, at);
    if (!field.isEmpty())
        setValue(control, integerField(field));
}

void PageEffectForm::readColor(const QString& value, const QString& control)
{
    setValue(control, decodeColor(value, m_colorMode, m_colorSet));
}

void PageEffectForm::readBackColor(const QString& value, const QString& control)
{
    if (blackBackColor())
        setValue(control, blackItem());
    else
        setValue(control, decodeColor(QLatin1Char('I') + value, m_colorMode, m_colorSet));
}

void PageEffectForm::readPage(const QStringList& params, int repeatCount, const QStringList& texts, bool newPage)
{
    readGlobals(params);
    if (m_type == kRollingPage) {
        readRolling(params, texts);
        return;
    }
    if (m_type == kColorFlashPage)
        readSteps(params);
    // The header's two digits may claim more rows than a panel has.
    readRows(params, std::clamp(repeatCount, 0, kMaxModuleRows), texts, newPage);
}

void PageEffectForm::readGlobals(const QStringList& p)
{
    const auto name = [this](const char* suffix) { return controlName(s(suffix)); };
    const auto list = [&](int at, const char* suffix) {
        const QString control = name(suffix);
        setValue(control, itemForToken(control, required(p, at)));
    };
    switch (m_type) {
    case kBookPage:
    case kDiapositivPage:
    case kJealousyPage:
    case kPicturePage:
        list(0, "SpeedComboBox");
        list(1, "EntryEffectComboBox");
        readPause(p, 2, name("EntryPauseSpinEdit"));
        list(3, "ClearEffectComboBox");
        readPause(p, 5, name("ClearPauseSpinEdit"));
        break;
    case kFlashPage:
    case kInvertFlashPage:
        readPause(p, 0, name("EntryPauseSpinEdit"));
        readPause(p, 1, name("ClearPauseSpinEdit"));
        readPause(p, 2, name("TimesSpinEdit"));
        break;
    case kColorFlashPage:
        readPause(p, 0, name("PauseSpinEdit"));
        readPause(p, 1, name("TimesSpinEdit"));
        break;
    case kDateTimePage:
        list(0, "SpeedComboBox");
        readPause(p, 1, name("EntryPauseSpinEdit"));
        list(2, "ClearEffectComboBox");
        readPause(p, 4, name("ClearPauseSpinEdit"));
        break;
    case kPausePage:
        readNumber(p, 1, name("EntryPauseSpinEdit"));
        break;
    default:
        break;
    }
}

void PageEffectForm::readRows(const QStringList& p, int rows, const QStringList& texts, bool newPage)
{
    for (int r = 1; r <= rows; ++r) {
        const auto control = [&](const char* role) { return rowControl(r, s(role)); };
        const auto font = [&](int at) { setValue(control("FontComboBox"), decodeFont(p.at(at))); };
        const auto look = [&](int colorAt) {
            readColor(p.at(colorAt), control("ColorBox"));
            readBackColor(p.at(colorAt + 1), control("BackColorBox"));
        };
        const auto invert = [&](int first, int second) {
            setValue(control("InvertCheckBox"), p.at(first) == kN && p.at(second) == kN ? 1 : 0);
        };
        int last = 0;
        switch (m_type) {
        case kBookPage:
        case kDiapositivPage:
        case kJealousyPage:
            last = 5 * r + 5;
            if (!present(p, last))
                return;
            font(5 * r + 1);
            look(5 * r + 2);
            invert(5 * r + 4, 5 * r + 5);
            break;
        case kFlashPage:
            last = 5 * r + 2;
            if (!present(p, last))
                return;
            font(5 * r - 2);
            look(5 * r - 1);
            invert(5 * r + 1, 5 * r + 2);
            break;
        case kColorFlashPage:
            if (!present(p, 32 + 2 * r))
                return;
            font(32 + 2 * r);
            break;
        case kInvertFlashPage:
            if (!present(p, 3 * r + 2))
                return;
            font(3 * r);
            look(3 * r + 1);
            break;
        case kDateTimePage: {
            const int b = 7 * r - 2;
            if (!present(p, b + 6))
                return;
            font(b);
            look(b + 1);
            const QString& mode = p.at(b + 3);
            setValue(modeGroup(r), mode == QLatin1String("Time")   ? kTimeItem
                                   : mode == QLatin1String("Date") ? kDateItem
                                                                   : kTextItem);
            invert(b + 4, b + 6);
            break;
        }
        case kPicturePage:
            if (!present(p, 3 * r + 5))
                return;
            invert(3 * r + 3, 3 * r + 5);
            setValue(control("RadioGroup"), itemForToken(control("RadioGroup"), p.at(3 * r + 4)));
            break;
        default:
            return;
        }
        const QString edit = control("TextEdit");
        if (!newPage && r - 1 < texts.size() && m_texts.contains(edit))
            m_texts.insert(edit, texts.at(r - 1));
    }
}

void PageEffectForm::readSteps(const QStringList& p)
{
    for (int step = 1; step <= kColorFlashPageSteps; ++step) {
        if (!present(p, 2 * step) || p.at(2 * step).isEmpty())
            continue;
        readColor(p.at(2 * step), stepControl(s("ColorBox"), step));
        if (present(p, 2 * step + 1))
            readBackColor(p.at(2 * step + 1), stepControl(s("BackColorBox"), step));
        else if (blackBackColor())
            setValue(stepControl(s("BackColorBox"), step), blackItem());
        if (step > 1)
            clickStepEnable(step, true);
    }
}

void PageEffectForm::readRolling(const QStringList& p, const QStringList& texts)
{
    // The fields are read only as far as the list reaches.
    const auto name = [this](const char* suffix) { return controlName(s(suffix)); };
    if (present(p, 0))
        setValue(name("SpeedComboBox"), itemForToken(name("SpeedComboBox"), p.at(0)));
    if (present(p, 1))
        setValue(name("EntryEffectComboBox"), itemForToken(name("EntryEffectComboBox"), p.at(1)));
    if (present(p, 2))
        setValue(name("FontComboBox"), decodeFont(p.at(2)));
    if (present(p, 3))
        readColor(p.at(3), name("ColorBox"));
    if (present(p, 4))
        readBackColor(p.at(4), name("BackColorBox"));
    if (present(p, 5))
        setValue(name("ShiftOutCheckBox"), p.at(5).isEmpty() ? 0 : 1);
    if (p.size() > 7)
        setValue(name("InvertCheckBox"), p.at(6) == kN && p.at(7) == kN ? 1 : 0);
    m_memoLines = texts;
}

// --- the Color Flash Page's steps ---

void PageEffectForm::clickStepEnable(int step, bool checked)
{
    if (m_type != kColorFlashPage || step < 2 || step > kColorFlashPageSteps)
        return;
    m_steps = checked ? step : step - 1;
    for (int other = 2; other <= kColorFlashPageSteps; ++other)
        m_values.insert(stepControl(s("EnableCheckBox"), other), other <= m_steps ? 1 : 0);
}

// --- writing ---

void PageEffectForm::keepFirstTimeRow()
{
    if (m_type != kDateTimePage)
        return;
    bool timeRow = false;
    for (int row = 1; row <= m_moduleRows; ++row) {
        if (value(modeGroup(row)) != kTimeItem)
            continue;
        if (timeRow)
            setValue(modeGroup(row), kTextItem);
        timeRow = true;
    }
}

QString PageEffectForm::colorOf(const QString& control) const { return colorCode(m_codeList, value(control)); }

QString PageEffectForm::backColorOf(const QString& control) const
{
    return backColorCode(m_codeList, value(control));
}

QString PageEffectForm::pauseOf(const QString& suffix) const { return prefixed('P', value(controlName(suffix))); }

void PageEffectForm::writeRow(int row, QStringList& out) const
{
    const auto control = [&](const char* role) { return rowControl(row, s(role)); };
    const QString font = fontCode(value(control("FontComboBox")));
    const auto look = [&] {
        out << font << colorOf(control("ColorBox")) << backColorOf(control("BackColorBox"));
    };
    const QString invert = invertField(value(control("InvertCheckBox")) != 0);
    switch (m_type) {
    case kBookPage:
    case kDiapositivPage:
    case kJealousyPage:
    case kFlashPage:
        look();
        out << invert << invert;
        break;
    case kColorFlashPage:
        out << font << kClose;
        break;
    case kInvertFlashPage:
        look();
        break;
    case kDateTimePage: {
        look();
        const int mode = value(modeGroup(row));
        out << itemOf(modeGroup(row)).token << invert;
        out << (mode == kTimeItem   ? prefixed('T', value(controlName(s("EntryPauseSpinEdit"))))
                : mode == kDateItem ? s("Date")
                                    : QString());
        out << invert;
        break;
    }
    case kPicturePage:
        out << invert << itemOf(control("RadioGroup")).token << invert;
        break;
    default:
        break;
    }
}

QStringList PageEffectForm::parameterValues() const
{
    const auto name = [this](const char* suffix) { return controlName(s(suffix)); };
    const auto token = [&](const char* suffix) { return itemOf(name(suffix)).token; };
    const auto clear = [&](QStringList& out) {
        const PageListItem item = itemOf(name("ClearEffectComboBox"));
        out << item.token << item.second;
    };
    QStringList out;
    switch (m_type) {
    case kBookPage:
    case kDiapositivPage:
    case kJealousyPage:
    case kPicturePage:
        out << token("SpeedComboBox") << token("EntryEffectComboBox") << pauseOf(s("EntryPauseSpinEdit"));
        clear(out);
        out << pauseOf(s("ClearPauseSpinEdit"));
        break;
    case kFlashPage:
    case kInvertFlashPage:
        out << pauseOf(s("EntryPauseSpinEdit")) << pauseOf(s("ClearPauseSpinEdit"))
            << prefixed('C', value(name("TimesSpinEdit")));
        break;
    case kColorFlashPage:
        out << pauseOf(s("PauseSpinEdit")) << prefixed('C', value(name("TimesSpinEdit")));
        for (int step = 1; step <= kColorFlashPageSteps; ++step) {
            if (step <= m_steps)
                out << colorOf(stepControl(s("ColorBox"), step)) << backColorOf(stepControl(s("BackColorBox"), step));
            else
                out << QString() << QString();
        }
        break;
    case kRollingPage: {
        const QString direction = token("EntryEffectComboBox");
        const QString invert = invertField(value(name("InvertCheckBox")) != 0);
        out << token("SpeedComboBox") << direction << fontCode(value(name("FontComboBox")))
            << colorOf(name("ColorBox")) << backColorOf(name("BackColorBox"))
            << (value(name("ShiftOutCheckBox")) != 0 ? direction : QString()) << invert << invert;
        break;
    }
    case kDateTimePage:
        out << token("SpeedComboBox") << pauseOf(s("EntryPauseSpinEdit"));
        clear(out);
        out << pauseOf(s("ClearPauseSpinEdit"));
        break;
    case kPausePage:
        out << QString() << QString::number(value(name("EntryPauseSpinEdit")));
        break;
    default:
        break;
    }
    if (m_type != kRollingPage && m_type != kPausePage)
        for (int row = 1; row <= m_moduleRows; ++row)
            writeRow(row, out);
    out << QString() << QString();
    return out;
}

QStringList PageEffectForm::pageTexts() const
{
    if (m_type == kRollingPage)
        return m_memoLines;
    QStringList texts;
    for (int row = 1; row <= m_moduleRows; ++row)
        texts.append(m_type == kPicturePage || m_type == kPausePage ? QString() : text(rowControl(row, s("TextEdit"))));
    return texts;
}

PageBlock PageEffectForm::pageBlock() const
{
    PageBlock block;
    block.type = m_type;
    block.repeatCount = m_moduleRows;
    block.name = headerSafeMacroName(text(nameEdit()), m_type, m_language);
    block.params = parameterValues();
    for (const QString& text : pageTexts())
        block.textLines.append(QStringList{text});
    return block;
}

PageRow PageEffectForm::rowSettings(int row) const
{
    const auto control = [&](const char* role) { return rowControl(row, s(role)); };
    PageRow settings;
    settings.color = colorOf(control("ColorBox"));
    settings.backColor = backColorOf(control("BackColorBox"));
    settings.font = value(control("FontComboBox"));
    settings.invert = value(control("InvertCheckBox")) != 0;
    settings.text = text(control("TextEdit"));
    const int mode = value(modeGroup(row));
    settings.mode = m_type != kDateTimePage ? PageRow::Mode::Text
                    : mode == kTimeItem ? PageRow::Mode::Time
                    : mode == kDateItem ? PageRow::Mode::Date
                                        : PageRow::Mode::Text;
    settings.picture = value(control("RadioGroup")) + 1;
    return settings;
}

PageSettings PageEffectForm::settings() const
{
    const auto name = [this](const char* suffix) { return controlName(s(suffix)); };
    const auto valueOf = [&](const char* suffix) { return value(name(suffix)); };
    PageSettings page;
    page.type = m_type;
    page.moduleRows = m_moduleRows;
    if (hasValue(name("SpeedComboBox")))
        page.speed = itemOf(name("SpeedComboBox")).token;
    if (hasValue(name("EntryEffectComboBox")))
        page.entryToken = itemOf(name("EntryEffectComboBox")).token;
    if (hasValue(name("ClearEffectComboBox"))) {
        const PageListItem clear = itemOf(name("ClearEffectComboBox"));
        page.clear = {clear.token, clear.second};
    }
    page.entryPause = hasValue(name("PauseSpinEdit")) ? valueOf("PauseSpinEdit") : valueOf("EntryPauseSpinEdit");
    page.clearPause = valueOf("ClearPauseSpinEdit");
    if (hasValue(name("TimesSpinEdit")))
        page.cycles = valueOf("TimesSpinEdit");
    for (int step = 1; m_type == kColorFlashPage && step <= m_steps; ++step)
        page.steps.append({colorOf(stepControl(s("ColorBox"), step)), backColorOf(stepControl(s("BackColorBox"), step))});
    for (int row = 1; row <= m_moduleRows; ++row)
        page.rows.append(rowSettings(row));
    if (m_type == kRollingPage) {
        page.color = colorOf(name("ColorBox"));
        page.backColor = backColorOf(name("BackColorBox"));
        page.font = valueOf("FontComboBox");
        page.invert = valueOf("InvertCheckBox") != 0;
        page.shiftOut = valueOf("ShiftOutCheckBox") != 0;
        page.lines = m_memoLines;
    }
    return page;
}

QStringList PageEffectForm::acceptedPageLines()
{
    keepFirstTimeRow();
    return Page{pageBlock(), compileRowPasses(settings())}.lines();
}

} // namespace effectra

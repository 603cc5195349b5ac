/*
 * Compiles the macro blocks of a shot file into one command string each and writes them in code
 * page 1250. For each block, expandMacroTemplate copies the template's repeat group, turns the
 * placeholders into slots, fills in the parameters, removes empty fields, runs the Optimizer and
 * only then fills in the texts. That order matters: the Optimizer cuts the string at every comma,
 * so a text that holds a comma must not be there yet. The Optimizer carries state from field to
 * field, so each string gets a new one.
 */
#include "effectra/macrocompiler.h"

#include "effectra/macroblock.h"
#include "effectra/macroresult.h"
#include "effectra/macrotable.h"
#include "effectra/paramcodes.h"

#include "common/cp1250.h"
#include "common/exportframe.h"
#include "common/scratchfile.h"
#include "common/textfile.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <climits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace effectra {
namespace {

// The string being compiled, one unit per UTF-16 character, with the
// template's text placeholders as units of their own above the character
// range: nothing a parameter value or a text holds can be taken for one.
using Unit = char32_t;
using Units = std::u32string;
// The highest Unicode code point is 0x10FFFF, so both slot ranges lie above it. Each takes
// kSlotRange numbers, which ends the text slots at 0x11FFFF, right below the first parameter slot.
constexpr Unit kTextSlot = 0x110000;   // + the text number
constexpr Unit kParamSlot = 0x120000;  // + the parameter number
constexpr Unit kSlotRange = 0x10000;

bool isTextSlot(Unit u) { return u >= kTextSlot && u < kTextSlot + kSlotRange; }
bool isParamSlot(Unit u) { return u >= kParamSlot && u < kParamSlot + kSlotRange; }
constexpr Unit unit(char c) { return static_cast<Unit>(static_cast<unsigned char>(c)); }

void append(Units& out, QStringView text)
{
    for (const QChar c : text)
        out.push_back(c.unicode());
}

Units toUnits(QStringView text)
{
    Units out;
    append(out, text);
    return out;
}

// A slot that was not filled is written back as "%" and its number, as it stood in the template;
// the quotes around a text slot are units of their own.
QString toString(const Units& units)
{
    QString out;
    out.reserve(static_cast<qsizetype>(units.size()));
    for (const Unit u : units) {
        if (isTextSlot(u) || isParamSlot(u))
            out += QLatin1Char('%') + QString::number(static_cast<int>(u - (isTextSlot(u) ? kTextSlot : kParamSlot)));
        else
            out += QChar(static_cast<char16_t>(u));
    }
    return out;
}

// --- template placeholders ---

// A placeholder number: decimal digits as a number is written (no sign, no
// leading zero), small enough for a slot.
std::optional<int> numberAt(const QString& text, qsizetype at, qsizetype& end)
{
    // isDigit accepts the digits of other scripts too, so the code is also held below 128. Taking
    // at most five digits keeps toInt within range.
    end = at;
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128 && end - at < 5)
        ++end;
    if (end == at || (text.at(at) == QLatin1Char('0') && end - at > 1))
        return std::nullopt;
    // A sixth digit means that the number goes on, so "123456" is refused instead of being read as
    // 12345.
    if (end < text.size() && text.at(end).isDigit())
        return std::nullopt;
    const int value = QStringView(text).mid(at, end - at).toInt();
    return value < static_cast<int>(kSlotRange) ? std::optional<int>(value) : std::nullopt;
}

// The template with "%" b before a comma as parameter slots and a quote,
// "%" d, a quote and a comma as a text slot between its quotes.
Units parseTemplate(const QString& t)
{
    // The template "%1",%2, becomes a quote, text slot 1, a quote, a comma, parameter slot 2 and a
    // comma. What fits neither form, such as a "%" without a number, is copied as plain
    // characters.
    Units out;
    for (qsizetype i = 0; i < t.size();) {
        qsizetype end = 0;
        if (t.at(i) == QLatin1Char('"') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('%')) {
            const std::optional<int> d = numberAt(t, i + 2, end);
            if (d && end + 1 < t.size() && t.at(end) == QLatin1Char('"') && t.at(end + 1) == QLatin1Char(',')) {
                out.push_back(unit('"'));
                out.push_back(kTextSlot + static_cast<Unit>(*d));
                out.push_back(unit('"'));
                i = end + 1;
                continue;
            }
        }
        if (t.at(i) == QLatin1Char('%')) {
            const std::optional<int> b = numberAt(t, i + 1, end);
            if (b && end < t.size() && t.at(end) == QLatin1Char(',')) {
                out.push_back(kParamSlot + static_cast<Unit>(*b));
                i = end;
                continue;
            }
        }
        out.push_back(t.at(i).unicode());
        ++i;
    }
    return out;
}

// The leading decimal number at text[at...], if any.
std::optional<int> leadingNumber(const QString& text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && text.at(end) >= QLatin1Char('0') && text.at(end) <= QLatin1Char('9') && end - at < 5)
        ++end;
    if (end == at)
        return std::nullopt;
    return QStringView(text).mid(at, end - at).toInt();
}

// The repeat group of a template: its first and last parameter numbers and
// the group text that stands repeatCount times.
struct RepeatGroup {
    int first = 0;
    int last = 0;
    QString text;
};

// Copies the group repeatCount times in place; nothing when the template
// has no usable group mark.
std::optional<RepeatGroup> expandRepeatGroup(QString& t, int repeatCount)
{
    // With repeatCount 3, the template %1,%%2,%3,%%4,%5, has the group 2 to 4: both marks lose one
    // sign, and %2,%3,%4, then stands three times in front of %5,. The string is changed in place,
    // so it can have lost its doubled signs even when nothing is returned.
    if (repeatCount <= 0)
        return std::nullopt;
    const qsizetype firstMark = t.indexOf(QLatin1String("%%"));
    if (firstMark < 0)
        return std::nullopt;
    const std::optional<int> a = leadingNumber(t, firstMark + 2);
    if (!a)
        return std::nullopt;
    // Without a second mark the group is the single placeholder of the first one.
    int n = *a;
    const qsizetype secondMark = t.indexOf(QLatin1String("%%"), firstMark + 2);
    if (secondMark >= 0) {
        if (const std::optional<int> last = leadingNumber(t, secondMark + 2)) {
            n = *last;
            const qsizetype at = t.indexOf(QLatin1String("%%") + QString::number(n));
            if (at >= 0)
                t.remove(at, 1);
        }
    }
    const qsizetype at = t.indexOf(QLatin1String("%%") + QString::number(*a));
    if (at >= 0)
        t.remove(at, 1);

    const qsizetype start = t.indexOf(QLatin1Char('%') + QString::number(*a) + QLatin1Char(','));
    if (start < 0)
        return std::nullopt;
    const QString lastMark = QLatin1Char('%') + QString::number(n);
    const qsizetype lastAt = t.indexOf(lastMark, start);
    const qsizetype end = lastAt < 0 ? -1 : t.indexOf(QLatin1Char(','), lastAt + lastMark.size());
    if (end < 0)
        return std::nullopt;
    // The group text is taken before the insertion, so it holds one copy. That copy is already in
    // place, which is why the loop starts at 1.
    RepeatGroup group{*a, n, t.mid(start, end + 1 - start)};
    QString copies;
    for (int i = 1; i < repeatCount; ++i)
        copies += group.text;
    t.insert(start, copies);
    return group;
}

// The numbers of the first and the last text placeholder (a quote, "%" d and
// a quote, after a comma) of a piece of template.
std::optional<std::pair<int, int>> textPlaceholderRange(const QString& piece)
{
    // The pair holds the numbers of the first and last placeholder by position, not the smallest
    // and largest. One at the very start of the piece has no comma in front and is not counted.
    std::optional<std::pair<int, int>> range;
    for (qsizetype i = piece.indexOf(QLatin1String(",\"%")); i >= 0; i = piece.indexOf(QLatin1String(",\"%"), i + 1)) {
        qsizetype end = 0;
        const std::optional<int> d = numberAt(piece, i + 3, end);
        if (!d || end >= piece.size() || piece.at(end) != QLatin1Char('"'))
            continue;
        if (!range)
            range = std::pair<int, int>{*d, *d};
        else
            range->second = *d;
    }
    return range;
}

// Fills slots of one kind run by run: each value goes to the first
// slot of its number not yet filled. A run stops at a number without a free
// slot; everything stops when the values are used up.
class SlotFiller {
public:
    // The values are held by reference and the slots by position, so the values must outlive the
    // filler, and apply must get the same units as the constructor.
    template <class Eligible>
    SlotFiller(const Units& units, Unit base, const QStringList& values, Eligible&& eligible) : m_values(values)
    {
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (units[i] >= base && units[i] < base + kSlotRange && eligible(i)) {
                m_byNumber[static_cast<int>(units[i] - base)].slots.push_back(m_slots.size());
                m_slots.push_back({i, -1});
            }
        }
    }

    bool usedUp() const { return m_next >= m_values.size(); }

    // Fills number k; false ends the run.
    bool fill(int k)
    {
        if (usedUp())
            return false;
        // A number without a free slot uses up no value; the waiting value goes to the next run.
        const auto found = m_byNumber.find(k);
        if (found == m_byNumber.end())
            return false;
        Number& number = found->second;
        if (number.nextFree >= number.slots.size())
            return false;
        m_slots[number.slots[number.nextFree++]].value = static_cast<int>(m_next++);
        return true;
    }

    void run(int from, int to)
    {
        // The upper end may be INT_MAX: the loop ends at the first number without a free slot,
        // long before k could overflow.
        for (int k = from; k <= to; ++k)
            if (!fill(k))
                return;
    }

    // The group run: count times the numbers from to to.
    void repeatRun(int from, int to, int count)
    {
        // For the numbers 2 to 3, count 2 and the values a, b, c, d, the first copy gets a and b,
        // the second c and d. A failed fill ends all remaining passes, not just the current one.
        for (int i = 0; i < count; ++i)
            for (int k = from; k <= to; ++k)
                if (!fill(k))
                    return;
    }

    // Replaces every filled slot by its value (text, as transform makes it).
    template <class Transform>
    Units apply(const Units& units, Transform&& transform) const
    {
        Units out;
        std::size_t from = 0;
        // m_slots is in string order, so one forward pass can copy the stretch in front of each
        // filled slot. Slots without a value are copied along as they are.
        for (const Slot& slot : m_slots) {
            if (slot.value < 0)
                continue;
            out.append(units, from, slot.at - from);
            append(out, transform(m_values.at(slot.value)));
            from = slot.at + 1;
        }
        out.append(units, from, Units::npos);
        return out;
    }

private:
    struct Slot {
        std::size_t at;
        int value;
    };
    // The slots of one number in string order; those before nextFree are filled.
    struct Number {
        std::vector<std::size_t> slots;
        std::size_t nextFree = 0;
    };
    const QStringList& m_values;
    std::vector<Slot> m_slots;
    std::unordered_map<int, Number> m_byNumber;
    qsizetype m_next = 0;
};

// Only parameter slots become plain text here; text slots must stay units, since they are filled
// after the Optimizer.
Units literalParamSlots(const Units& in)
{
    Units out;
    out.reserve(in.size());
    for (const Unit u : in) {
        if (isParamSlot(u)) {
            out.push_back(unit('%'));
            append(out, QString::number(static_cast<int>(u - kParamSlot)));
        } else {
            out.push_back(u);
        }
    }
    return out;
}

// The Optimizer stops at an empty field, so an empty parameter value would cut off the rest of the
// command. H,,,R, becomes H,R, and ,H, becomes H,.
Units collapseEmptyFields(const Units& in)
{
    Units out;
    out.reserve(in.size());
    for (const Unit u : in)
        if (!(u == unit(',') && !out.empty() && out.back() == unit(',')))
            out.push_back(u);
    if (!out.empty() && out.front() == unit(','))
        out.erase(0, 1);
    return out;
}

// --- optimiser ---

enum class Effect : char { None, Set, Clr };
// The values index m_pending and the attribute columns of kOptimizerTable, so their order must
// match the table.
enum Attribute { kSpeed, kFont, kInvert, kColor, kBack, kAttributeCount };

// Tells what a field does to the Optimizer's state. In an attribute column, Clr marks a setting
// that a later one may still replace, and Set a field after which the next such setting has to
// stay. In the block column, Set opens a block and Clr closes it.
struct OptimizerRow {
    const char* key; // "\"" is the key of every quoted field
    bool droppedInBlock;
    Effect block;
    std::array<Effect, kAttributeCount> attributes;
};

constexpr Effect _ = Effect::None;
constexpr Effect S = Effect::Set;
constexpr Effect C = Effect::Clr;

// The size must equal the number of rows: a missing row would have a null key, which unitsEqual
// reads. C opens a repeat and J closes it, so both are Set for all five attributes, which keeps
// the settings on either side of them apart.
constexpr std::array<OptimizerRow, 37> kOptimizerTable = {{
    {"G", false, _, {_, _, _, C, _}},    {"R", false, _, {_, _, _, C, _}},    {"Y", false, _, {_, _, _, C, _}},
    {"P", true, _, {_, _, _, _, _}},     {"F", false, _, {_, C, _, _, _}},    {")", false, C, {_, _, _, _, _}},
    {"J", true, _, {S, S, S, S, S}},     {"S", true, _, {_, _, _, _, _}},     {"\"", false, _, {S, S, S, S, S}},
    {"N", false, _, {_, _, C, _, _}},    {"T", true, _, {_, S, S, S, S}},     {"H", true, _, {C, _, _, _, _}},
    {"L", true, _, {C, _, _, _, _}},     {"M", true, _, {C, _, _, _, _}},     {"C", true, _, {S, S, S, S, S}},
    {"I", false, _, {_, _, _, C, _}},    {"B", false, _, {_, _, _, _, C}},    {"Date", false, _, {S, S, S, S, S}},
    {"Sync", true, _, {S, _, _, _, _}},  {"Pic1", false, _, {S, _, S, _, _}}, {"Pic2", false, _, {S, _, S, _, _}},
    {"Pic3", false, _, {S, _, S, _, _}}, {"CoU(", true, S, {_, _, _, _, _}},  {"CoD(", true, S, {_, _, _, _, _}},
    {"CoR(", true, S, {_, _, _, _, _}},  {"CoL(", true, S, {_, _, _, _, _}},  {"CoC(", true, S, {_, _, _, _, _}},
    {"CoS(", true, S, {_, _, _, _, _}},  {"ShU(", true, S, {_, _, _, _, _}},  {"ShD(", true, S, {_, _, _, _, _}},
    {"ShO", true, _, {S, _, _, _, _}},   {"ClrU", true, _, {S, _, _, _, _}},  {"ClrD", true, _, {S, _, _, _, _}},
    {"ClrR", true, _, {S, _, _, _, _}},  {"ClrL", true, _, {S, _, _, _, _}},  {"ClrC", true, _, {S, _, _, _, _}},
    {"ClrS", true, _, {S, _, _, _, _}},
}};

bool unitsEqual(const Units& units, const char* text)
{
    std::size_t i = 0;
    for (; text[i] != '\0'; ++i)
        if (i >= units.size() || units[i] != unit(text[i]))
            return false;
    return i == units.size();
}

const OptimizerRow* optimizerRow(const Units& key)
{
    for (const OptimizerRow& row : kOptimizerTable)
        if (unitsEqual(key, row.key))
            return &row;
    return nullptr;
}

// Removes settings that are repeated or replaced before a field uses them, pairs of N, and the
// fields a block does not take. Removed output is only marked as deleted, so that the positions
// remembered in Pending stay valid. run does not reset the state, so one object serves one string.
class Optimizer {
public:
    Units run(const Units& in)
    {
        for (std::size_t pos = 0;;) {
            const std::size_t comma = in.find(unit(','), pos);
            // Text behind the last comma is dropped, and so is everything from an empty field on:
            // "H,R" gives "H,".
            if (comma == Units::npos || comma == pos)
                break; // no comma left, or an empty field
            take(in.substr(pos, comma - pos));
            pos = comma + 1;
        }
        Units out;
        for (const Field& f : m_output) {
            if (f.deleted)
                continue;
            out += f.text;
            out.push_back(unit(','));
        }
        return out;
    }

private:
    struct Field {
        Units text;
        bool deleted = false;
    };
    // A setting waiting to be compared with the next one of its kind.
    struct Pending {
        int position = -1;
        Units last;
    };

    // Also moves the remembered values: for B, F and I, pending.last becomes the value of the
    // previous field with that letter, and the current value is stored for the next one. It must
    // therefore be called exactly once for each field.
    Units keyOf(const Units& field)
    {
        const Unit first = field.front();
        if (first == unit('"'))
            return toUnits(u"\"");
        if (first == unit('B') || first == unit('F') || first == unit('I')) {
            Units& previous = first == unit('B') ? m_previousBack : first == unit('F') ? m_previousFont
                                                                                         : m_previousColorNumber;
            Pending& pending = first == unit('B') ? m_back : first == unit('F') ? m_font : m_colorNumber;
            pending.last = previous;
            previous = field.substr(1);
            return Units(1, first);
        }
        // CoU( and ClrU keep their whole text as key, while C3 is looked up as C.
        if (first == unit('C'))
            return field.size() >= 2 && (field[1] == unit('o') || field[1] == unit('l')) ? field : Units(1, first);
        // Four characters is the length of Pic1 to Pic3; P05 is looked up as P.
        if (first == unit('P'))
            return field.size() == 4 ? field : Units(1, first);
        if (first == unit('T'))
            return Units(1, first);
        return field;
    }

    int nextPosition() const { return static_cast<int>(m_output.size()); }

    void erase(int position)
    {
        if (position >= 0 && position < static_cast<int>(m_output.size()))
            m_output[static_cast<std::size_t>(position)].deleted = true;
    }

    // The rule of speed, font, colour and back colour settings; true when
    // the field is removed.
    bool setting(Attribute attribute, Pending& pending, const Units& value, bool remembersValue)
    {
        // In M,M, the second M is dropped, and in H,M, the H is erased and M becomes the one to
        // compare with. With a quoted field between H and M both stay, because that field has set
        // m_pending to false.
        if (!m_pending[attribute]) {
            pending.position = nextPosition();
            if (remembersValue)
                pending.last = value;
            return false;
        }
        if (value == pending.last)
            return true;
        if (pending.position >= 0) {
            erase(pending.position);
            pending.position = nextPosition();
            if (remembersValue)
                pending.last = value;
        }
        return false;
    }

    bool inversion()
    {
        // A second N before any use cancels the first: the earlier one is erased, the later one is
        // dropped, and a third starts again.
        if (!m_pending[kInvert]) {
            m_invertPosition = nextPosition();
            return false;
        }
        if (m_invertPosition >= 0) {
            erase(m_invertPosition);
            m_invertPosition = -1;
            m_pending[kInvert] = false;
            return true;
        }
        return false;
    }

    void take(const Units& field)
    {
        const Units key = keyOf(field);
        const OptimizerRow* row = optimizerRow(key);
        if (!row) {
            // A field that is not in the table is kept even inside a block and changes no state,
            // so a setting in front of it can still be replaced by one behind it.
            m_output.push_back({field});
            return;
        }
        // Dropped fields return before any state changes. CoU( and the other block openers are
        // among them, so a block cannot open inside another.
        if (m_inBlock && row->droppedInBlock)
            return;
        bool removed = false;
        const Unit k = key.size() == 1 ? key.front() : 0;
        if (k == unit('H') || k == unit('M') || k == unit('L'))
            removed = setting(kSpeed, m_speed, field, true);
        else if (k == unit('R') || k == unit('G') || k == unit('Y'))
            removed = setting(kColor, m_colorLetter, field, true);
        else if (k == unit('F'))
            removed = setting(kFont, m_font, field.substr(1), false);
        else if (k == unit('B'))
            removed = setting(kBack, m_back, field.substr(1), false);
        else if (k == unit('I'))
            removed = setting(kColor, m_colorNumber, field.substr(1), false);
        else if (k == unit('N'))
            removed = inversion();
        else if (k == unit(')'))
            removed = !m_inBlock;

        // A removed field must leave m_pending alone: inversion has just set its entry to false,
        // and this loop would turn it back to true.
        if (!removed)
            for (int a = 0; a < kAttributeCount; ++a)
                if (row->attributes[static_cast<std::size_t>(a)] != Effect::None)
                    m_pending[a] = row->attributes[static_cast<std::size_t>(a)] == Effect::Clr;
        if (row->block != Effect::None)
            m_inBlock = row->block == Effect::Set;
        if (!removed)
            m_output.push_back({field});
    }

    std::vector<Field> m_output;
    bool m_inBlock = false;
    std::array<bool, kAttributeCount> m_pending{};
    Pending m_speed, m_font, m_colorLetter, m_colorNumber, m_back;
    int m_invertPosition = -1;
    Units m_previousFont, m_previousColorNumber, m_previousBack;
};

QString commandText(const QString& text) { return doubleQuotes(text); }

} // namespace

// The template %1,%%2,"%1",%%3, with repeat count 2, the parameters H, R, P05, G, P10 and the
// texts A, B gives H,R,"A",P05,G,"B",P10,. Parameters and texts are numbered apart, so both can
// have a number 1.
QString expandMacroTemplate(const QString& macroTemplate, const QStringList& params, const QStringList& texts,
                            int repeatCount)
{
    const int n = qMin(repeatCount, kMaxRepeatCount);
    QString t = macroTemplate;
    const std::optional<RepeatGroup> group = expandRepeatGroup(t, n);

    std::optional<std::pair<int, int>> textGroup;
    // Read from a single copy of the group, so that the range holds the numbers one pass has to
    // fill.
    if (n > 0)
        textGroup = textPlaceholderRange(group ? group->text : t);

    const Units parsed = parseTemplate(t);
    SlotFiller parameters(parsed, kParamSlot, params, [](std::size_t) { return true; });
    if (group) {
        // Values are dealt in this order: the numbers in front of the group, the group once per
        // copy, then the numbers behind it.
        parameters.run(1, group->first - 1);
        parameters.repeatRun(group->first, group->last, n);
        parameters.run(group->last + 1, INT_MAX);
    } else {
        parameters.run(1, INT_MAX);
    }
    // Parameter placeholders left over stay in the string as they stood.
    Units units = literalParamSlots(parameters.apply(parsed, [](const QString& value) { return value; }));
    units = collapseEmptyFields(units);
    units = Optimizer().run(units);

    // A text slot is filled where it still stands as quote, slot, quote, comma.
    SlotFiller textFiller(units, kTextSlot, texts, [&units](std::size_t i) {
        // The test runs while the filler is built, so the filler has to be made after the
        // Optimizer, when the positions in units are final.
        return i > 0 && units[i - 1] == unit('"') && i + 2 < units.size() && units[i + 1] == unit('"') &&
               units[i + 2] == unit(',');
    });
    if (textGroup) {
        textFiller.run(1, textGroup->first - 1);
        textFiller.repeatRun(textGroup->first, textGroup->second, n);
        textFiller.run(textGroup->second + 1, INT_MAX);
    } else {
        textFiller.run(1, INT_MAX);
    }
    return toString(textFiller.apply(units, commandText));
}

// The command must have no empty fields: collapseEmptyFields is not run here, and the Optimizer
// ends at the first one.
QString optimizeCommandString(const QString& command) { return toString(Optimizer().run(toUnits(command))); }

// Gives one command string for each decoded block, in file order. Other results of seekMacroName,
// such as a direct command, add no string and do not raise the counter.
QStringList compileShotLines(const QStringList& lines, const ReaderContext& context)
{
    const qsizetype dataArray = findDataArray(lines);
    if (dataArray < 0)
        throw EFileIsDamaged(QStringLiteral("File is damaged."));
    TextFile file = TextFile::fromLines(lines, context.fileName);
    file.seek(dataArray + 1);
    QStringList commands;
    for (int counter = 1;;) {
        QString name;
        int type = 0;
        int repeatCount = 0;
        const int result = seekMacroName(file, name, type, repeatCount, counter, false, context);
        if (result == macro_result::kEndOfFile)
            break;
        if (result != macro_result::kHeaderDecoded)
            continue;
        const std::optional<MacroConst> row = lookupMacroType(type, context.language);
        QStringList params;
        QStringList texts;
        // When the parameters cannot be read, both lists are replaced by the table's default
        // lines, so that half-read values are not mixed with defaults.
        if (readMacroParam(file, true, params, texts) != macro_result::kDone) {
            params = splitParameterLine(row->defaultParameterLine);
            texts = textsOfTextLine(row->defaultTextLine);
        }
        commands.append(expandMacroTemplate(row->macroTemplate, params, texts, repeatCount));
        ++counter;
    }
    return commands;
}

// A missing source returns before dstFile is touched. Any failure after that removes dstFile and
// reaches the caller as an exception, a failed write included.
int preprocessShotFile(const QString& srcFile, const QString& dstFile, const ReaderContext& context)
{
    if (!QFileInfo(srcFile).isFile())
        return macro_result::kShotDataMissing;
    try {
        const QStringList commands = compileShotLines(TextFile::readLines(srcFile), context);
        const QByteArray bytes = lumiscroll::encodeCp1250(lumiscroll::joinLinesCrLf(commands));
        if (!lumiscroll::writeScratchFile(dstFile, bytes))
            throw lumiscroll::SuiteError(QStringLiteral("Cannot write ") + dstFile);
    } catch (...) {
        // A command file that is not complete must not look as if it were.
        QFile::remove(dstFile);
        // Rethrown unchanged, so the caller can still tell EFileIsDamaged from other errors.
        throw;
    }
    return macro_result::kDone;
}

} // namespace effectra

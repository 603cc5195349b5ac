/*
 * Translates between the item numbers of selection lists and the short text codes of parameter
 * lines, and supplies the item names in English or Slovak. An item number is an index into
 * parallel tables, so codes and names must keep the same order. Decoders of list codes answer an
 * unknown code with a default item, while integerField and prefixedNumberField throw and
 * decodeNumberField returns an empty optional. The last functions quote text and split or join a
 * whole parameter line, which opens with "(%" and has a comma after each field.
 */
#include "effectra/paramcodes.h"

#include "effectra/colormodel.h"

#include "common/exportframe.h"

#include <array>

namespace effectra {
namespace {

// Both arrays share the deduced size N, so tables of different declared lengths do not compile.
// Language 1 picks Slovak, any other value English.
template <std::size_t N>
QStringList namesOf(const std::array<const char16_t*, N>& english, const std::array<const char16_t*, N>& slovak,
                    int language)
{
    QStringList names;
    for (const char16_t* name : language == 1 ? slovak : english)
        names.append(QString::fromUtf16(name));
    return names;
}

constexpr std::array<const char16_t*, 3> kSpeedCodes = {u"H", u"M", u"L"};
constexpr std::array<const char16_t*, 3> kSpeedEnglish = {u"High", u"Normal", u"Low"};
constexpr std::array<const char16_t*, 3> kSpeedSlovak = {u"Rychlo", u"Normalne", u"Pomaly"};

constexpr std::array<const char16_t*, 13> kFontEnglish = {
    u"Normal", u"Bold",   u"Azbuka",  u"Azbuka Bold", u"Big",         u"Big Bold",   u"Small",
    u"Pretty", u"Double", u"Graphic", u"User font 1", u"User font 2", u"User font 3"};
constexpr std::array<const char16_t*, 13> kFontSlovak = {
    u"Normalne", u"Tucne",    u"Azbuka",         u"Azbuka tucna",       u"Velke",
    u"Velke tucne", u"Male",  u"Pekne",          u"Dvojite",            u"Graficke znaky",
    u"Uzivatelke pismo 1",    u"Uzivatelke pismo 2", u"Uzivatelke pismo 3"};
// Highest index of the font names above and the upper limit in decodeFont, so it has to grow with
// the tables.
constexpr int kLastFont = 12;

// The opening parenthesis belongs to the code: decodeEntryEffect compares whole strings, so "CoU"
// without it gives item 0.
constexpr std::array<const char16_t*, 8> kEntryCodes = {u"CoS(", u"CoC(", u"CoU(", u"CoD(",
                                                        u"CoR(", u"CoL(", u"ShU(", u"ShD("};
constexpr std::array<const char16_t*, 8> kEntryEnglish = {u"Copy Immediate", u"Copy Center", u"Copy Up",
                                                          u"Copy Down",      u"Copy Right",  u"Copy Left",
                                                          u"Shift Up",       u"Shift Down"};
constexpr std::array<const char16_t*, 8> kEntrySlovak = {u"Zobraz okamzite",   u"Nakopiruj zo stredu",
                                                         u"Nakopiruj nahor",   u"Nakopiruj nadol",
                                                         u"Nakopiruj doprava", u"Nakopiruj dolava",
                                                         u"Nasun nahor",       u"Nasun nadol"};

struct ClearFields {
    const char16_t* first;
    const char16_t* second;
};
// The first strings must stay distinct, because decodeClearEffect finds the item by them alone.
// Only the two shifts fill the second field, with the closing parenthesis.
constexpr std::array<ClearFields, 10> kClearCodes = {{{u"ClrS", u""},
                                                      {u"ClrC", u""},
                                                      {u"ClrU", u""},
                                                      {u"ClrD", u""},
                                                      {u"ClrR", u""},
                                                      {u"ClrL", u""},
                                                      {u"ShU(", u")"},
                                                      {u"ShD(", u")"},
                                                      {u"ShO", u""},
                                                      {u"", u""}}};
constexpr std::array<const char16_t*, 10> kClearEnglish = {
    u"Clear Immediate", u"Clear Center", u"Clear to Up", u"Clear to Down", u"Clear to Right",
    u"Clear to Left",   u"Shift Up",     u"Shift Down",  u"Shift Out",     u"None"};
constexpr std::array<const char16_t*, 10> kClearSlovak = {u"Zmaz okamzite", u"Zmaz do stredu", u"Zmaz nahor",
                                                          u"Zmaz nadol",    u"Zmaz doprava",   u"Zmaz dolava",
                                                          u"Odsun nahor",   u"Odsun nadol",    u"Bez von",
                                                          u"Nemazat"};

// Accepts ASCII digits only, so a sign, a space or an empty text fails. The callers then use toInt
// without an error flag.
bool allDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

QString speedCode(int item)
{
    return QString::fromUtf16(item >= 0 && item < 3 ? kSpeedCodes[static_cast<std::size_t>(item)] : kSpeedCodes[0]);
}

int decodeSpeed(const QString& value)
{
    if (value == QLatin1String("L"))
        return 2;
    if (value == QLatin1String("M"))
        return 1;
    return 0;
}

QStringList speedNames(int language) { return namesOf(kSpeedEnglish, kSpeedSlovak, language); }

QString fontCode(int item) { return QString::number(item); }

// Does not fail: "07" gives 7 and "12" gives 12, while "13", "007" and an empty field give 0.
int decodeFont(const QString& value)
{
    // One or two digits; a two-digit form only up to "09" besides "10" to "12".
    if (!allDigits(value) || value.size() > 2)
        return 0;
    const int number = value.toInt();
    return number <= kLastFont ? number : 0;
}

QStringList fontNames(int language) { return namesOf(kFontEnglish, kFontSlovak, language); }

QString colorCode(const QStringList& codeList, int itemIndex)
{
    return itemIndex >= 0 && itemIndex < codeList.size() ? codeList.at(itemIndex) : QString();
}

QString backColorCode(const QStringList& codeList, int itemIndex)
{
    if (codeList.isEmpty() || itemIndex < 0)
        return QStringLiteral("00");
    // An index past the end takes the last code. An empty list has to be caught above, as its last
    // index would be -1.
    const QString& code = codeList.at(qMin(itemIndex, static_cast<int>(codeList.size()) - 1));
    if (code.startsWith(QLatin1Char('I')) && code.size() >= 3)
        return code.mid(1);
    return QStringLiteral("00");
}

// An unknown code gives item 1 in each branch. Mode 0 with set 1 sorts codes into groups instead
// of looking up a position: "I04" gives 0 and "I13" gives 2.
int decodeColor(const QString& code, int colorMode, int colorSet)
{
    if (colorMode == 0 && colorSet == 0)
        return code == QLatin1String("G") ? 0 : 1;
    if (colorMode == 0 && colorSet == 1) {
        static const QStringList red = {QStringLiteral("R"),   QStringLiteral("I01"), QStringLiteral("I03"),
                                        QStringLiteral("I04"), QStringLiteral("I05"), QStringLiteral("I06")};
        static const QStringList yellow = {QStringLiteral("Y"),   QStringLiteral("I07"), QStringLiteral("I12"),
                                           QStringLiteral("I13"), QStringLiteral("I14"), QStringLiteral("I15")};
        if (red.contains(code))
            return 0;
        if (yellow.contains(code))
            return 2;
        return 1;
    }
    // The panels of the suite have none of the other classes: the position of
    // the code in the class's list, else the item a colour box selects first.
    const qsizetype index = colorCodes(colorMode, colorSet).indexOf(code);
    return index >= 0 ? static_cast<int>(index) : 1;
}

// An item out of range gives "CoC(", the code of item 1, whereas an unknown code decodes to item
// 0.
QString entryEffectCode(int item)
{
    return QString::fromUtf16(item >= 0 && item < 8 ? kEntryCodes[static_cast<std::size_t>(item)] : kEntryCodes[1]);
}

int decodeEntryEffect(const QString& value)
{
    for (std::size_t i = 1; i < kEntryCodes.size(); ++i)
        if (value == QString::fromUtf16(kEntryCodes[i]))
            return static_cast<int>(i);
    return 0;
}

QStringList entryEffectNames(int language) { return namesOf(kEntryEnglish, kEntrySlovak, language); }

std::pair<QString, QString> clearEffectFields(int item)
{
    if (item < 0 || item >= 10)
        return {QStringLiteral("ClrC"), QString()};
    const ClearFields& f = kClearCodes[static_cast<std::size_t>(item)];
    return {QString::fromUtf16(f.first), QString::fromUtf16(f.second)};
}

// The loop compares i before decrementing it, so the body runs from item 9 down to 1 and the
// unsigned index does not wrap.
int decodeClearEffect(const QString& firstField)
{
    // Item 9 ("None") writes an empty first field; item 0 is the fallback.
    for (std::size_t i = kClearCodes.size(); i-- > 1;)
        if (firstField == QString::fromUtf16(kClearCodes[i].first))
            return static_cast<int>(i);
    return 0;
}

QStringList clearEffectNames(int language) { return namesOf(kClearEnglish, kClearSlovak, language); }

QString pauseField(int tenths) { return tenths == 0 ? QString() : QLatin1Char('P') + QString::number(tenths); }

// One cycle leaves the field empty; 3 gives "C3". cycleEndField tests the same condition, so for
// one count both fields are filled or both are empty.
QString cycleField(int cycles) { return cycles == 1 ? QString() : QLatin1Char('C') + QString::number(cycles); }

QString cycleEndField(int cycles) { return cycles == 1 ? QString() : QStringLiteral("J"); }

// Drops the first character without checking it, so "P20" and "C20" both give 20. An empty field
// gives no value, so the caller has to supply the 0 or 1 that pauseField and cycleField write as
// empty. The limit of nine digits keeps the number within a 32-bit int.
std::optional<int> decodeNumberField(const QString& value)
{
    const QString rest = value.mid(1);
    if (!allDigits(rest) || rest.size() > 9)
        return std::nullopt;
    return rest.toInt();
}

namespace {

[[noreturn]] void notAnInteger(const QString& text)
{
    throw lumiscroll::SuiteError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

} // namespace

// Accepts a sign, unlike decodeNumberField. Text that is empty, not a number or too large for an
// int throws.
int integerField(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok)
        notAnInteger(text);
    return number;
}

int prefixedNumberField(const QString& field)
{
    const std::optional<int> number = decodeNumberField(field);
    if (!number)
        notAnInteger(field.mid(1));
    return *number;
}

QString doubleQuotes(const QString& text)
{
    QString result = text;
    result.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return result;
}

// Turns each pair of quotes into one by skipping the second, and keeps a single quote. Three in a
// row become two.
QString undoubleQuotes(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result.append(text.at(i));
        if (text.at(i) == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
            ++i;
    }
    return result;
}

QString quotedTextField(const QString& text)
{
    return QLatin1Char('"') + doubleQuotes(text) + QLatin1String("\",");
}

// Skips two characters for "(%" without checking them and ends a field at each comma, even one
// inside quotes. "(%,20,," gives an empty field, "20" and another empty field; text after the last
// comma is dropped.
QStringList splitParameterLine(const QString& line)
{
    QStringList fields;
    qsizetype start = 2;
    for (;;) {
        const qsizetype comma = line.indexOf(QLatin1Char(','), start);
        if (comma < 0)
            break;
        fields.append(line.mid(start, comma - start));
        start = comma + 1;
    }
    return fields;
}

// The comma after the last value is needed too, since splitParameterLine would otherwise drop that
// value. An empty list gives just "(%".
QString joinParameterLine(const QStringList& values)
{
    QString line = QStringLiteral("(%");
    for (const QString& value : values) {
        line += value;
        line += QLatin1Char(',');
    }
    return line;
}

} // namespace effectra

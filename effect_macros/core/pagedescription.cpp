#include "effectra/pagedescription.h"

#include "effectra/macrotable.h"

#include <algorithm>
#include <array>
#include <functional>

namespace effectra {

namespace {

// An English and a Slovak text; any other language shows nothing.
struct Words {
    const char16_t* english;
    const char16_t* slovak;
    QString in(int language) const
    {
        if (language == 0)
            return QString::fromUtf16(english);
        if (language == 1)
            return QString::fromUtf16(slovak);
        return QString();
    }
};

constexpr Words kError{u"Error", u"Chyba"};

struct WordRow {
    const char* token;
    Words words;
};

constexpr std::array<WordRow, 23> kWordTable{{
    {"", {u"None", u"Ziaden(a)"}},
    {"H", {u"High", u"Vysoka"}},
    {"M", {u"Middle", u"Stredna"}},
    {"L", {u"Low", u"Nizka"}},
    {"N", {u"Invert", u"Negativ"}},
    {"CoS(", {u"Copy Immediate", u"Zobraz okamzite"}},
    {"CoC(", {u"Copy Center", u"Nakopiruj zo stredu"}},
    {"CoU(", {u"Copy Up", u"Nakopiruj nahor"}},
    {"CoD(", {u"Copy Down", u"Nakopiruj nadol"}},
    {"CoR(", {u"Copy Right", u"Nakopiruj doprava"}},
    {"CoL(", {u"Copy Left", u"Nakopiruj dolava"}},
    {"ShU(", {u"Shift Up", u"Nasun nahor"}},
    {"ShD(", {u"Shift Down", u"Nasun nadol"}},
    {"ClrS", {u"Clear Immediate", u"Zmaz okamzite"}},
    {"ClrC", {u"Clear Center", u"Zmaz do stredu"}},
    {"ClrU", {u"Clear Up", u"Zmaz nahor"}},
    {"ClrD", {u"Clear Down", u"Zmaz nadol"}},
    {"ClrR", {u"Clear Right", u"Zmaz doprava"}},
    {"ClrL", {u"Clear Left", u"Zmaz dolava"}},
    {"ShO", {u"Shift Out", u"Bez von"}},
    {"Pic1", {u"Picture 1", u"Obrazok 1"}},
    {"Pic2", {u"Picture 2", u"Obrazok 2"}},
    {"Pic3", {u"Picture 3", u"Obrazok 3"}},
}};

constexpr std::array<Words, 13> kFontWords{{
    {u"Normal", u"Normalne"},
    {u"Bold", u"Tucne"},
    {u"Azbuka", u"Azbuka"},
    {u"Azbuka bold", u"Azbuka tucna"},
    {u"Big", u"Velke"},
    {u"Big bold", u"Velke tucne"},
    {u"Small", u"Male"},
    {u"Pretty", u"Pekne"},
    {u"Double", u"Dvojite"},
    {u"Graphic", u"Graficke znaky"},
    {u"User font 1", u"Uzivatelske pismo 1"},
    {u"User font 2", u"Uzivatelske pismo 2"},
    {u"User font 3", u"Uzivatelske pismo 3"},
}};

QString word(const QString& value, int language)
{
    for (const WordRow& row : kWordTable)
        if (value == QLatin1String(row.token))
            return row.words.in(language);
    return kError.in(language);
}

// The digits after a one-letter prefix, padded with a leading "0" to two.
QString paddedRest(const QString& value) { return value.mid(1).rightJustified(2, QLatin1Char('0')); }

QString pause(const QString& value, int language)
{
    if (value.isEmpty())
        return Words{u"None", u"Ziadna"}.in(language);
    if (value.size() < 2 || !value.startsWith(QLatin1Char('P')))
        return kError.in(language);
    QString digits = paddedRest(value);
    digits.insert(1, QLatin1Char('.'));
    return language == 0 || language == 1 ? digits + Words{u" sec.", u" sek."}.in(language) : QString();
}

QString cycles(const QString& value, int language)
{
    if (value.isEmpty())
        return Words{u"None", u"Ziaden"}.in(language);
    if (value.size() < 2 || !value.startsWith(QLatin1Char('C')))
        return kError.in(language);
    return language == 0 || language == 1 ? paddedRest(value) + Words{u" times", u" krat"}.in(language)
                                          : QString();
}

QString seconds(const QString& value, int language)
{
    if (value.isEmpty())
        return Words{u"None", u"Ziadna"}.in(language);
    QString digits = value.rightJustified(2, QLatin1Char('0'));
    digits.insert(digits.size() - 1, QLatin1Char('.'));
    return language == 0 || language == 1 ? digits + Words{u" sec.", u" sek."}.in(language) : QString();
}

QString font(const QString& value, int language)
{
    if (value.isEmpty())
        return Words{u"None", u"Ziadne"}.in(language);
    const bool digits = (value.size() == 1 || value.size() == 2) &&
                        std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
    const int number = digits ? value.toInt() : -1;
    // "0" to "12", and "00" to "09" as older pages wrote the small numbers.
    const bool known = digits && number <= 12 && (value.size() == 1 || value.at(0) != QLatin1Char('0') || number <= 9);
    return known ? kFontWords.at(static_cast<std::size_t>(number)).in(language) : kError.in(language);
}

QString asIs(const QString& value, int language)
{
    if (value.isEmpty())
        return Words{u"None", u"Ziadna"}.in(language);
    return language == 0 || language == 1 ? value : QString();
}

QString mode(const QString& value, int language)
{
    if (value.isEmpty())
        return Words{u"Text", u"Text"}.in(language);
    if (value == QLatin1String("Date"))
        return Words{u"Date", u"Datum"}.in(language);
    if (value.size() >= 2 && value.startsWith(QLatin1Char('T')))
        return Words{u"Time", u"Cas"}.in(language);
    return kError.in(language);
}

using Converter = QString (*)(const QString&, int);

// Builds the display list from the padded fields.
class Display {
public:
    Display(const QStringList& fields, int language) : m_fields(fields), m_language(language) {}
    void add(Converter convert, qsizetype field) { m_out.append(convert(m_fields.at(field), m_language)); }
    void addEmpty() { m_out.append(QString()); }
    QStringList take() { return std::move(m_out); }

private:
    const QStringList& m_fields;
    int m_language;
    QStringList m_out;
};

// The fields each layout reads, so that a short stored line reads as empty fields.
qsizetype minimumFields(int type, int rows)
{
    switch (type) {
    case 11:
    case 12:
    case 13:
        return 5 * rows + 9;
    case 14:
        return 5 * rows + 6;
    case 15:
        return 2 * rows + 37;
    case 16:
        return 3 * rows + 6;
    case 17:
        return 9;
    case 18:
        return 7 * rows + 8;
    case 19:
        return 3 * rows + 9;
    default:
        return 5;
    }
}

int boundedRows(int rows) { return std::clamp(rows, 0, kMaxDescribedRows); }

// Appends empty entries, at least one, until the list holds at least count.
void padTo(QStringList& list, qsizetype count)
{
    do
        list.append(QString());
    while (list.size() < count);
}

} // namespace

QStringList describePageParams(int type, const QStringList& params, int rows, int language)
{
    if (type < kFirstPageType || type > kLastPageType)
        return params;
    rows = boundedRows(rows);
    QStringList fields = params;
    padTo(fields, minimumFields(type, rows));
    Display d(fields, language);
    switch (type) {
    case 11:
    case 12:
    case 13:
    case 19:
        d.add(word, 0);
        d.add(word, 1);
        d.add(pause, 2);
        d.add(word, 3);
        d.addEmpty();
        d.add(pause, 5);
        for (int r = 1; r <= rows; ++r) {
            if (type == 19) {
                d.add(word, 3 * r + 3);
                d.add(word, 3 * r + 4);
                d.add(word, 3 * r + 5);
                continue;
            }
            d.add(font, 5 * r + 1);
            d.add(asIs, 5 * r + 2);
            d.add(asIs, 5 * r + 3);
            d.add(word, 5 * r + 4);
            d.add(word, 5 * r + 5);
        }
        break;
    case 14:
        d.add(pause, 0);
        d.add(pause, 1);
        d.add(cycles, 2);
        for (int r = 1; r <= rows; ++r) {
            d.add(font, 5 * r - 2);
            d.add(asIs, 5 * r - 1);
            d.add(asIs, 5 * r);
            d.add(word, 5 * r + 1);
            d.add(word, 5 * r + 2);
        }
        break;
    case 15:
        d.add(pause, 0);
        d.add(cycles, 1);
        for (int j = 1; j <= 16; ++j) {
            d.add(asIs, 2 * j);
            d.add(asIs, 2 * j + 1);
        }
        for (int r = 1; r <= rows; ++r) {
            d.add(font, 32 + 2 * r);
            d.addEmpty();
        }
        break;
    case 16:
        d.add(pause, 0);
        d.add(pause, 1);
        d.add(cycles, 2);
        for (int r = 1; r <= rows; ++r) {
            d.add(font, 3 * r);
            d.add(asIs, 3 * r + 1);
            d.add(asIs, 3 * r + 2);
            d.addEmpty();
            d.addEmpty();
        }
        break;
    case 17:
        d.add(word, 0);
        d.add(word, 1);
        d.add(font, 2);
        d.add(asIs, 3);
        d.add(asIs, 4);
        d.add(word, 5);
        d.add(word, 6);
        d.add(word, 7);
        break;
    case 18:
        d.add(word, 0);
        d.add(pause, 1);
        d.add(word, 2);
        d.addEmpty();
        d.add(pause, 4);
        for (int r = 1; r <= rows; ++r) {
            const int b = 7 * r - 2;
            d.add(font, b);
            d.add(asIs, b + 1);
            d.add(asIs, b + 2);
            d.add(mode, b + 3);
            d.add(word, b + 4);
            d.addEmpty();
            d.add(word, b + 6);
        }
        break;
    default: // 20
        d.add(word, 0);
        d.add(seconds, 1);
        break;
    }
    return d.take();
}

QStringList padPageTexts(int type, const QStringList& texts, int rows)
{
    QStringList padded = texts;
    if (type >= kFirstPageType && type < kLastPageType)
        padTo(padded, static_cast<qsizetype>(boundedRows(rows)) + 1);
    return padded;
}

} // namespace effectra

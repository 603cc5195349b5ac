#include "shared_dialogs/core/timedateentry.h"

#include <algorithm>
#include <array>

namespace sendwise::core {
namespace {

QChar firstSeparator(const QString& format, QChar fallback)
{
    for (const QChar c : format) {
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    }
    // A format whose fields are parted by blanks only.
    for (const QChar c : format) {
        if (c.isSpace())
            return c;
    }
    return fallback;
}

QString joined(const QString& first, const QString& second, const QString& third, QChar separator, bool blanks)
{
    const QString gap = blanks ? QStringLiteral(" ") : QString();
    return first + separator + gap + second + separator + gap + third;
}

// Reads a field of digits and blanks ("_" is the mask's blank); blanks
// read as nothing, so "_5" is 5 and "__" is 0.
int maskedNumber(const QString& field)
{
    int value = 0;
    for (const QChar c : field) {
        if (c.isDigit())
            value = value * 10 + c.digitValue();
    }
    return value;
}

std::optional<int> plainNumber(const QString& field)
{
    const QString trimmed = field.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 6)
        return std::nullopt;
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return trimmed.toInt();
}

const QDate kDayZero(1899, 12, 30);

QString two(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

DateConventions dateConventions(const QLocale& locale)
{
    DateConventions conventions;
    conventions.shortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    conventions.dateSeparator = firstSeparator(conventions.shortDateFormat, QLatin1Char('/'));
    conventions.timeSeparator = firstSeparator(locale.timeFormat(QLocale::LongFormat), QLatin1Char(':'));
    return conventions;
}

QStringList monthNames()
{
    return {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
            QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
            QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
            QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
}

int dayLimit(int month, int year)
{
    switch (month) {
    case 2:
        return QDate::isLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

int clampDay(int day, int month, int year)
{
    return std::min(day, dayLimit(month, year));
}

std::optional<DateOrder> dateOrder(const DateConventions& conventions)
{
    const QChar s = conventions.dateSeparator;
    const QString& format = conventions.shortDateFormat;
    for (const bool blanks : {false, true}) {
        for (const char* year : {"yy", "yyyy"}) {
            if (format == joined(QStringLiteral("d"), QStringLiteral("M"), QLatin1String(year), s, blanks))
                return DateOrder::DayMonthYear;
            if (format == joined(QLatin1String(year), QStringLiteral("MM"), QStringLiteral("dd"), s, blanks))
                return DateOrder::YearMonthDay;
        }
        if (format == joined(QStringLiteral("M"), QStringLiteral("d"), QStringLiteral("y"), s, blanks))
            return DateOrder::MonthDayYear;
    }
    return std::nullopt;
}

QString dateText(int day, int month, int year, const DateConventions& conventions)
{
    const std::optional<DateOrder> order = dateOrder(conventions);
    if (!order)
        return {};
    const QString d = QString::number(day);
    const QString m = QString::number(month);
    const QString y = QString::number(year);
    switch (*order) {
    case DateOrder::DayMonthYear:
        return joined(d, m, y, conventions.dateSeparator, false);
    case DateOrder::YearMonthDay:
        return joined(y, m, d, conventions.dateSeparator, false);
    case DateOrder::MonthDayYear:
        return joined(m, d, y, conventions.dateSeparator, false);
    }
    return {};
}

QString timeText(const QString& maskedText, const DateConventions& conventions)
{
    // The mask keeps its separators at characters 2 and 5.
    const QString padded = maskedText.leftJustified(8, QLatin1Char('_'));
    const int hours = std::min(maskedNumber(padded.mid(0, 2)), 23);
    const int minutes = std::min(maskedNumber(padded.mid(3, 2)), 59);
    const int seconds = std::min(maskedNumber(padded.mid(6, 2)), 59);
    return two(hours) + conventions.timeSeparator + two(minutes) + conventions.timeSeparator + two(seconds);
}

std::optional<QDateTime> convertDateTime(const QString& text, const DateConventions& conventions)
{
    const std::optional<DateOrder> order = dateOrder(conventions);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (!order || blank < 0)
        return std::nullopt;
    const QStringList dateParts = text.left(blank).split(conventions.dateSeparator);
    const QStringList timeParts = text.mid(blank + 1).split(conventions.timeSeparator);
    if (dateParts.size() != 3 || timeParts.size() != 3)
        return std::nullopt;
    std::array<int, 3> date{};
    std::array<int, 3> time{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> datePart = plainNumber(dateParts[i]);
        const std::optional<int> timePart = plainNumber(timeParts[i]);
        if (!datePart || !timePart)
            return std::nullopt;
        date[static_cast<std::size_t>(i)] = *datePart;
        time[static_cast<std::size_t>(i)] = *timePart;
    }
    int day = 0;
    int month = 0;
    int year = 0;
    switch (*order) {
    case DateOrder::DayMonthYear:
        day = date[0], month = date[1], year = date[2];
        break;
    case DateOrder::YearMonthDay:
        year = date[0], month = date[1], day = date[2];
        break;
    case DateOrder::MonthDayYear:
        month = date[0], day = date[1], year = date[2];
        break;
    }
    const QDate parsedDate(year, month, day);
    const QTime parsedTime(time[0], time[1], time[2]);
    if (!parsedDate.isValid() || !parsedTime.isValid())
        return std::nullopt;
    return QDateTime(parsedDate, parsedTime);
}

QString conversionErrorText(const QString& text)
{
    return QStringLiteral("'%1' is not a valid date and time").arg(text);
}

double daysFromDateTime(const QDateTime& dateTime)
{
    const double days = static_cast<double>(kDayZero.daysTo(dateTime.date()));
    const double fraction = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    return days + fraction;
}

QString clockText(const QTime& time, const DateConventions& conventions)
{
    const QChar s = conventions.timeSeparator;
    return two(time.hour()) + s + two(time.minute()) + s + two(time.second());
}

} // namespace sendwise::core

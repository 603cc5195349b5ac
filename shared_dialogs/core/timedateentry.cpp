/*
 * Turns the numbers and masked text of a manual date and time entry into a checked QDateTime, and
 * that into a day count with a fraction. The time text goes through one parser for both the value
 * and the error message, so the two agree on what was typed. Times are lowered into range, while
 * an impossible date is refused. The functions keep no state, and the separators from
 * dateConventions() are handed back in by the caller of clockText().
 */
#include "shared_dialogs/core/timedateentry.h"

#include <algorithm>

namespace sendwise::core {
namespace {

QChar firstSeparator(const QString& format, QChar fallback)
{
    // Blanks are passed over at first because they may follow the real separator: "d. M. yyyy"
    // must give the dot. Letters and quotes belong to fields or quoted text.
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

// Reads a field of digits and blanks ("_" is the mask's blank); blanks
// read as nothing, so "_5" is 5 and "__" is 0.
int maskedNumber(const QString& field)
{
    // Callers pass at most two characters, so the value cannot exceed 99.
    int value = 0;
    for (const QChar c : field) {
        if (c.isDigit())
            value = value * 10 + c.digitValue();
    }
    return value;
}

const QDate kDayZero(1899, 12, 30);

QString two(int value)
{
    // Pads to at least two digits: 5 becomes "05".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

DateConventions dateConventions(const QLocale& locale)
{
    DateConventions conventions;
    conventions.shortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    // Works on the format stored one line above, so that assignment has to come first.
    conventions.dateSeparator = firstSeparator(conventions.shortDateFormat, QLatin1Char('/'));
    conventions.timeSeparator = firstSeparator(locale.timeFormat(QLocale::LongFormat), QLatin1Char(':'));
    return conventions;
}

QStringList monthNames()
{
    // Fixed English names whatever the locale, in calendar order, because the error text looks
    // them up at month - 1.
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
    // Also takes a month outside 1 to 12, which gets 31 rather than an error.
    default:
        return 31;
    }
}

int clampDay(int day, int month, int year)
{
    // Only lowers: 31 in April becomes 30, but a day below 1 is returned as it is.
    return std::min(day, dayLimit(month, year));
}

QTime enteredTime(const QString& maskedText)
{
    // The mask keeps its separators at characters 2 and 5.
    const QString padded = maskedText.leftJustified(8, QLatin1Char('_'));
    // Characters 2 and 5 are never looked at, so any separator works. The upper limits keep the
    // QTime valid, which 25 hours or 61 minutes would not.
    const int hours = std::min(maskedNumber(padded.mid(0, 2)), 23);
    const int minutes = std::min(maskedNumber(padded.mid(3, 2)), 59);
    const int seconds = std::min(maskedNumber(padded.mid(6, 2)), 59);
    return QTime(hours, minutes, seconds);
}

std::optional<QDateTime> enteredDateTime(int day, int month, int year, const QString& maskedTime)
{
    const QDate date(year, month, day);
    // The day is not clamped here, so 31 April is refused instead of becoming 30 April.
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, enteredTime(maskedTime));
}

QString conversionErrorText(int day, int month, int year, const QString& maskedTime)
{
    // The range test guards at(), which needs a valid index; any other month is shown as its
    // number.
    const QString monthName = month >= 1 && month <= 12 ? monthNames().at(month - 1) : QString::number(month);
    const QString text = QStringLiteral("%1 %2 %3 ").arg(day).arg(monthName).arg(year) +
                         enteredTime(maskedTime).toString(QStringLiteral("HH:mm:ss"));
    return QStringLiteral("'%1' is not a valid date and time").arg(text);
}

double daysFromDateTime(const QDateTime& dateTime)
{
    const double days = static_cast<double>(kDayZero.daysTo(dateTime.date()));
    // Milliseconds since midnight over those of a 24-hour day: 18:00 is 64,800,000 / 86,400,000 =
    // 0.75. Taking date and time apart, instead of subtracting two instants, keeps a clock change
    // from shifting the fraction.
    const double fraction = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    return days + fraction;
}

QString clockText(const QTime& time, const DateConventions& conventions)
{
    const QChar s = conventions.timeSeparator;
    return two(time.hour()) + s + two(time.minute()) + s + two(time.second());
}

} // namespace sendwise::core

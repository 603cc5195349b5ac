#pragma once
// What the manual time and date window decides: the day limit of a month,
// the date text in the order of the system's short date format, the time
// text from the masked edit, their conversion and the day value the panel
// link takes (days since 30 December 1899 plus the fraction of the day).

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace sendwise::core {

// The system's date and time conventions the window works with.
struct DateConventions {
    QString shortDateFormat; // in Qt's letters: d, M, y
    QChar dateSeparator = QLatin1Char('/');
    QChar timeSeparator = QLatin1Char(':');
};

// From a locale: its short date format, and the first character between
// the fields of its short date and long time formats.
DateConventions dateConventions(const QLocale& locale);

// "January" to "December".
QStringList monthNames();

// Days of month (1 to 12) in year; February follows the Gregorian rule, so
// that the window never offers 29 February of 2100 or 2200.
int dayLimit(int month, int year);
// The day lowered to the limit.
int clampDay(int day, int month, int year);

enum class DateOrder { DayMonthYear, YearMonthDay, MonthDayYear };

// The order the short date format gives, when it is one of the forms the
// window knows (each also with one blank before its second and third part):
// "d" S "M" S "yy"/"yyyy", "yy"/"yyyy" S "MM" S "dd", "M" S "d" S "y".
std::optional<DateOrder> dateOrder(const DateConventions& conventions);

// d, m and y in decimal without leading zeros in that order, joined by the
// date separator; empty when the format is none of the known forms.
QString dateText(int day, int month, int year, const DateConventions& conventions);

// The masked edit's text ("hh:mm:ss" with "_" for blanks, separators kept):
// hours above 23 read 23, minutes and seconds of 60 or more read 59, blanks
// read 0; two digits each, joined by the time separator.
QString timeText(const QString& maskedText, const DateConventions& conventions);

// The system's conversion of date text + " " + time text by the same
// conventions; nothing when the text is no valid date and time.
std::optional<QDateTime> convertDateTime(const QString& text, const DateConventions& conventions);

// The message of a text that does not convert.
QString conversionErrorText(const QString& text);

// Days since 30 December 1899 00:00 plus the fraction of the day, of the
// local wall-clock time (the panel shows the wall clock).
double daysFromDateTime(const QDateTime& dateTime);

// The time as the window shows it: "hh:mm:ss" with the time separator.
QString clockText(const QTime& time, const DateConventions& conventions);

} // namespace sendwise::core

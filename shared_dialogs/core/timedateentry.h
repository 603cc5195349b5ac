#pragma once
// What the manual time and date window decides: the day limit of a month,
// the date and time its fields give and the day value the panel link takes
// (days since 30 December 1899 plus the fraction of the day).

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace sendwise::core {

// The system's date and time conventions the window shows with.
struct DateConventions {
    QString shortDateFormat; // in Qt's letters: d, M, y (today's date after "By Setting")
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

// The masked edit's time ("hh:mm:ss" with "_" for blanks, separators kept):
// hours above 23 read 23, minutes and seconds of 60 or more read 59, blanks
// read 0.
QTime enteredTime(const QString& maskedText);

// The date and time the window's fields give, built from their numbers so
// that no locale's date format is involved; nothing for a day the month
// does not have (the day edit can be typed into).
std::optional<QDateTime> enteredDateTime(int day, int month, int year, const QString& maskedTime);

// The message of fields that give no date: "'<day> <month> <year> <time>'
// is not a valid date and time".
QString conversionErrorText(int day, int month, int year, const QString& maskedTime);

// Days since 30 December 1899 00:00 plus the fraction of the day, of the
// local wall-clock time (the panel shows the wall clock).
double daysFromDateTime(const QDateTime& dateTime);

// The time as the window shows it: "hh:mm:ss" with the time separator.
QString clockText(const QTime& time, const DateConventions& conventions);

} // namespace sendwise::core

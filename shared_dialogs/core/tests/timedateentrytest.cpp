// The manual time and date entry without its window: day limits, the date
// and time of the fields and the day value the panel link takes.

#include "shared_dialogs/core/timedateentry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sendwise::core {
namespace {

// Builds conventions by hand, so the clock text can be tested with separators that do not depend
// on a locale.
DateConventions conventions(const char* format, char dateSeparator, char timeSeparator = ':')
{
    return {QString::fromLatin1(format), QLatin1Char(dateSeparator), QLatin1Char(timeSeparator)};
}

struct DayLimitCase {
    int month;
    int year;
    int limit;
};

// 2000 is a leap year because 400 divides it; 2100 and 2200 are not. Day 31 must drop to the limit
// of each month, 28 for February 2023, while day 1 must pass unchanged.
TEST(DayLimitTest, testEveryMonthAndTheLeapYears)
{
    const DayLimitCase cases[] = {
        {1, 2023, 31},  {2, 2023, 28}, {2, 2024, 29}, {3, 2023, 31},  {4, 2023, 30},
        {5, 2023, 31},  {6, 2023, 30}, {7, 2023, 31}, {8, 2023, 31},  {9, 2023, 30},
        {10, 2023, 31}, {11, 2023, 30}, {12, 2023, 31}, {2, 2000, 29}, {2, 2100, 28},
        {2, 2200, 28},
    };
    for (const DayLimitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
        EXPECT_EQ(dayLimit(c.month, c.year), c.limit);
        EXPECT_EQ(clampDay(31, c.month, c.year), c.limit);
        EXPECT_EQ(clampDay(1, c.month, c.year), 1);
    }
}

// The locales are named outright, so the result does not depend on the settings of the machine
// that runs the test.
TEST(DateConventionsTest, testSeparatorsComeFromTheLocale)
{
    const DateConventions slovak = dateConventions(QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_EQ(slovak.dateSeparator, QLatin1Char('.'));
    EXPECT_EQ(slovak.timeSeparator, QLatin1Char(':'));
    const DateConventions american = dateConventions(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(american.dateSeparator, QLatin1Char('/'));
}

struct TimeCase {
    const char* masked;
    QTime time;
};

// Numbers that are too large are lowered, each field on its own: "25:61:99" becomes 23:59:59. A
// lone "7" counts as the hour, and "12.34.56" reads like "12:34:56" because fields are found by
// position, not by separator.
TEST(EnteredTimeTest, testLimitsAndBlanks)
{
    const TimeCase cases[] = {
        {"12:34:56", QTime(12, 34, 56)}, {"25:61:99", QTime(23, 59, 59)}, {"23:59:59", QTime(23, 59, 59)},
        {"24:60:60", QTime(23, 59, 59)}, {"_5:07:09", QTime(5, 7, 9)},    {"__:__:__", QTime(0, 0, 0)},
        {"00:00:00", QTime(0, 0, 0)},    {"7", QTime(7, 0, 0)},           {"12.34.56", QTime(12, 34, 56)},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.masked);
        EXPECT_EQ(enteredTime(QString::fromLatin1(c.masked)), c.time);
    }
}

struct EnteredCase {
    int day;
    int month;
    int year;
    const char* time;
    std::optional<QDateTime> expected;
};

// Time and date are treated differently: an excessive time is lowered and accepted, but a day the
// month lacks, such as 29 February 2023, gives no value at all.
TEST(EnteredDateTimeTest, testTheFieldsGiveTheDateAndTime)
{
    const EnteredCase cases[] = {
        {29, 2, 2024, "12:00:00", QDateTime(QDate(2024, 2, 29), QTime(12, 0))},
        {7, 3, 2031, "25:61:99", QDateTime(QDate(2031, 3, 7), QTime(23, 59, 59))},
        {1, 1, 2000, "__:__:__", QDateTime(QDate(2000, 1, 1), QTime(0, 0))},
        {29, 2, 2023, "12:00:00", std::nullopt},
        {29, 2, 2100, "12:00:00", std::nullopt},
        {31, 4, 2030, "00:00:00", std::nullopt},
    };
    for (const EnteredCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year);
        EXPECT_EQ(enteredDateTime(c.day, c.month, c.year, QString::fromLatin1(c.time)), c.expected);
    }
    // A digit followed by a blank is read as a single digit, so "7_" is 7 and not 70, and the
    // message shows the time as it was read.
    EXPECT_EQ(conversionErrorText(31, 4, 2030, QStringLiteral("7_:5_:__")),
              QStringLiteral("'31 April 2030 07:05:00' is not a valid date and time"));
}

// Whole days and day fraction add up: 6:00 on the day after day zero is 1 + 6/24 = 1.25, and 18:00
// ends in .75.
TEST(DaysFromDateTimeTest, testTheEightByteDayValue)
{
    EXPECT_DOUBLE_EQ(daysFromDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    EXPECT_DOUBLE_EQ(daysFromDateTime(QDateTime(QDate(1899, 12, 31), QTime(6, 0))), 1.25);
    EXPECT_DOUBLE_EQ(daysFromDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0))), 36526.0);
    EXPECT_DOUBLE_EQ(daysFromDateTime(QDateTime(QDate(2024, 2, 29), QTime(18, 0))), 45351.75);
    const double endOfDay = daysFromDateTime(QDateTime(QDate(2200, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(std::floor(endOfDay), 109939.0);
    // Taking off 109939 leaves only the digits a double of that size can hold, about 1.5e-11
    // apart, so the fraction is compared with a tolerance.
    EXPECT_NEAR(endOfDay - std::floor(endOfDay), 86399.0 / 86400.0, 1e-9);
}

// The separator comes from the conventions alone; the date format passed along has no effect on
// the text.
TEST(ClockTextTest, testTwoDigitsAndTheSeparator)
{
    EXPECT_EQ(clockText(QTime(7, 5, 3), conventions("d.M.yyyy", '.', ':')), QStringLiteral("07:05:03"));
    EXPECT_EQ(clockText(QTime(23, 59, 0), conventions("d.M.yyyy", '.', '.')), QStringLiteral("23.59.00"));
}

} // namespace
} // namespace sendwise::core

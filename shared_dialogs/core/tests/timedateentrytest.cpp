// The manual time and date entry without its window: day limits, the date
// text by short date format, the time text from the masked edit, the
// conversion and the day value the panel link takes.

#include "shared_dialogs/core/timedateentry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sendwise::core {
namespace {

DateConventions conventions(const char* format, char dateSeparator, char timeSeparator = ':')
{
    return {QString::fromLatin1(format), QLatin1Char(dateSeparator), QLatin1Char(timeSeparator)};
}

struct DayLimitCase {
    int month;
    int year;
    int limit;
};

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

struct OrderCase {
    const char* format;
    char separator;
    std::optional<DateOrder> order;
    const char* text; // of 7 March 2031
};

TEST(DateOrderTest, testTheTenKnownFormsAndOthers)
{
    const OrderCase cases[] = {
        {"d.M.yy", '.', DateOrder::DayMonthYear, "7.3.2031"},
        {"d.M.yyyy", '.', DateOrder::DayMonthYear, "7.3.2031"},
        {"d. M. yy", '.', DateOrder::DayMonthYear, "7.3.2031"},
        {"d. M. yyyy", '.', DateOrder::DayMonthYear, "7.3.2031"},
        {"yy-MM-dd", '-', DateOrder::YearMonthDay, "2031-3-7"},
        {"yyyy/MM/dd", '/', DateOrder::YearMonthDay, "2031/3/7"},
        {"yy/ MM/ dd", '/', DateOrder::YearMonthDay, "2031/3/7"},
        {"yyyy. MM. dd", '.', DateOrder::YearMonthDay, "2031.3.7"},
        {"M/d/y", '/', DateOrder::MonthDayYear, "3/7/2031"},
        {"M/ d/ y", '/', DateOrder::MonthDayYear, "3/7/2031"},
        // Not among the known forms.
        {"dd.MM.yyyy", '.', std::nullopt, ""},
        {"M/d/yy", '/', std::nullopt, ""},
        {"d MMM yyyy", ' ', std::nullopt, ""},
        {"d.M.yyyy", '/', std::nullopt, ""},
        {"yyyy. MM. dd.", '.', std::nullopt, ""},
        {"", '/', std::nullopt, ""},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.format);
        const DateConventions conv = conventions(c.format, c.separator);
        EXPECT_EQ(dateOrder(conv), c.order);
        EXPECT_EQ(dateText(7, 3, 2031, conv), QString::fromLatin1(c.text));
    }
}

TEST(DateConventionsTest, testSeparatorsComeFromTheLocale)
{
    const DateConventions slovak = dateConventions(QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_EQ(slovak.dateSeparator, QLatin1Char('.'));
    EXPECT_EQ(slovak.timeSeparator, QLatin1Char(':'));
    EXPECT_EQ(dateOrder(slovak), DateOrder::DayMonthYear);
    const DateConventions american = dateConventions(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(american.dateSeparator, QLatin1Char('/'));
}

struct TimeCase {
    const char* masked;
    const char* text;
};

TEST(TimeTextTest, testLimitsBlanksAndSeparator)
{
    const TimeCase cases[] = {
        {"12:34:56", "12.34.56"}, {"25:61:99", "23.59.59"}, {"23:59:59", "23.59.59"}, {"24:60:60", "23.59.59"},
        {"_5:07:09", "05.07.09"}, {"__:__:__", "00.00.00"}, {"00:00:00", "00.00.00"}, {"7", "07.00.00"},
    };
    const DateConventions conv = conventions("d.M.yyyy", '.', '.');
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.masked);
        EXPECT_EQ(timeText(QString::fromLatin1(c.masked), conv), QString::fromLatin1(c.text));
    }
}

struct ConvertCase {
    const char* format;
    char separator;
    const char* text;
    bool valid;
};

TEST(ConvertDateTimeTest, testValidAndInvalidTexts)
{
    const ConvertCase cases[] = {
        {"d.M.yyyy", '.', "29.2.2024 12:00:00", true},
        {"d.M.yyyy", '.', "29.2.2023 12:00:00", false},
        {"d.M.yyyy", '.', "29.2.2100 12:00:00", false},
        {"d.M.yyyy", '.', "31.4.2030 00:00:00", false},
        {"d.M.yyyy", '.', "1.1.2000 23:59:59", true},
        {"d.M.yyyy", '.', "1.1.2000 24:00:00", false},
        {"d.M.yyyy", '.', " 12:00:00", false},
        {"yyyy/MM/dd", '/', "2031/3/7 01:02:03", true},
        {"M/d/y", '/', "3/7/2031 01:02:03", true},
        {"M/d/y", '/', "13/7/2031 01:02:03", false},
        {"dd.MM.yyyy", '.', "7.3.2031 01:02:03", false},
        {"d.M.yyyy", '.', "7.x.2031 01:02:03", false},
    };
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(convertDateTime(QString::fromLatin1(c.text), conventions(c.format, c.separator)).has_value(),
                  c.valid);
    }
    const auto converted = convertDateTime(QStringLiteral("2031/3/7 01:02:03"), conventions("yyyy/MM/dd", '/'));
    ASSERT_TRUE(converted);
    EXPECT_EQ(*converted, QDateTime(QDate(2031, 3, 7), QTime(1, 2, 3)));
}

TEST(DaysFromDateTimeTest, testTheEightByteDayValue)
{
    EXPECT_DOUBLE_EQ(daysFromDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    EXPECT_DOUBLE_EQ(daysFromDateTime(QDateTime(QDate(1899, 12, 31), QTime(6, 0))), 1.25);
    EXPECT_DOUBLE_EQ(daysFromDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0))), 36526.0);
    EXPECT_DOUBLE_EQ(daysFromDateTime(QDateTime(QDate(2024, 2, 29), QTime(18, 0))), 45351.75);
    const double endOfDay = daysFromDateTime(QDateTime(QDate(2200, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(std::floor(endOfDay), 109939.0);
    EXPECT_NEAR(endOfDay - std::floor(endOfDay), 86399.0 / 86400.0, 1e-9);
}

TEST(ClockTextTest, testTwoDigitsAndTheSeparator)
{
    EXPECT_EQ(clockText(QTime(7, 5, 3), conventions("d.M.yyyy", '.', ':')), QStringLiteral("07:05:03"));
    EXPECT_EQ(clockText(QTime(23, 59, 0), conventions("d.M.yyyy", '.', '.')), QStringLiteral("23.59.00"));
    EXPECT_EQ(conversionErrorText(QStringLiteral(" 12:00:00")),
              QStringLiteral("' 12:00:00' is not a valid date and time"));
}

} // namespace
} // namespace sendwise::core

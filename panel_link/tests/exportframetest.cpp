/*
 * Checks the frame around the library's exported functions. framedInt runs a body and returns its
 * result; a SuiteError or a std::bad_alloc becomes the result 4, with a text for the handler if
 * there is one.
 */
#include "panel_link/frame.h"

#include <gtest/gtest.h>

namespace wirelink {
namespace {

TEST(ExportFrameTest, testReportNamesLibraryAndExport)
{
    QString seen;
    const int32_t result = detail::framedInt("SendShot", [&](const QString& t) { seen = t; },
                                             []() -> int32_t { throw lumiscroll::SuiteError(QStringLiteral("boom")); });
    EXPECT_EQ(result, 4);
    EXPECT_EQ(seen, QStringLiteral(" Exception: boom occured in Wirelink.dll (SendShot)"));
}

TEST(ExportFrameTest, testLongReportIsCutTo127Characters)
{
    QString seen;
    const QString message(200, QLatin1Char('x'));
    detail::framedInt("CheckShot", [&](const QString& t) { seen = t; },
                      [&]() -> int32_t { throw lumiscroll::SuiteError(message); });
    // The prefix " Exception: " takes 12 characters, so 115 of the message remain and the ending
    // with the export's name is cut off.
    ASSERT_EQ(seen.size(), 127);
    EXPECT_TRUE(seen.startsWith(QStringLiteral(" Exception: xxx")));
}

TEST(ExportFrameTest, testRunTimeExceptionsAreCaughtAndNullHandlerIsSilent)
{
    EXPECT_EQ(detail::framedInt("CheckFont", {}, []() -> int32_t { throw std::bad_alloc(); }), 4);
    EXPECT_EQ(detail::framedInt("CheckFont", {}, []() -> int32_t { return 17; }), 17);
}

TEST(ExportFrameTest, testOtherExceptionsPassThrough)
{
    // A thrown int is not turned into a result and reaches the caller unchanged.
    EXPECT_THROW(detail::framedInt("CheckFont", {}, []() -> int32_t { throw 42; }), int);
}

} // namespace
} // namespace wirelink

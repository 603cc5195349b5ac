#include "tools/measure/processcpu.h"
#include "tools/measure/windowprograms.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace measure {
namespace {

TEST(ProcessCpu, UserAndSystemTicksFollowTheLastBracket)
{
    // A command name may hold spaces and brackets of its own.
    const QByteArray line = "4242 (a (b) c) S 1 4242 4242 0 -1 4194560 1 0 0 0 250 50 0 0 20 0 5 0 100 0 0";
    const std::optional<double> seconds = cpuSecondsFromStat(line, 100);
    ASSERT_TRUE(seconds.has_value());
    EXPECT_DOUBLE_EQ(*seconds, 3.0);
    EXPECT_FALSE(cpuSecondsFromStat("4242 no brackets S 1", 100).has_value());
    EXPECT_FALSE(cpuSecondsFromStat("4242 (short) S 1 2 3", 100).has_value());
    // This very process is running and has spent some time.
    EXPECT_TRUE(processCpuSeconds(::getpid()).has_value());
}

TEST(ProcessCpu, MedianOfOddEvenAndNone)
{
    EXPECT_DOUBLE_EQ(median({3, 1, 2}), 2);
    EXPECT_DOUBLE_EQ(median({4, 1, 2, 3}), 2.5);
    EXPECT_DOUBLE_EQ(median({}), 0);
}

TEST(WindowPrograms, ThoseThatNeedTheWidgetLibraryThemselves)
{
    EXPECT_TRUE(linksWidgets(" 0x0000000000000001 (NEEDED)             Shared library: [libQt6Widgets.so.6]\n"));
    EXPECT_FALSE(linksWidgets(" 0x0000000000000001 (NEEDED)             Shared library: [libQt6Core.so.6]\n"));
    EXPECT_FALSE(linksWidgets(" 0x000000000000000e (SONAME)             Library soname: [libQt6Widgets.so.6]\n"));
}

#ifdef LUMISCROLL_EMPTY_MAIN_WINDOW
// What readelf prints for a real program of the build, read through the
// same search start_time makes.
TEST(WindowPrograms, FindTheWidgetProgramsOfTheBuildTree)
{
    const QFileInfo yardstick(QStringLiteral(LUMISCROLL_EMPTY_MAIN_WINDOW));
    const QStringList found = windowPrograms(yardstick.path(), {});
    EXPECT_TRUE(found.contains(yardstick.fileName())) << found.join(u' ').toStdString();
}
#endif

} // namespace
} // namespace measure

#include "common/settingskeys.h"

#include "common/testsupport/qtprinters.h"

#include <gtest/gtest.h>

namespace lumiscroll {
namespace {

// The keys as the stored settings of earlier installs name them.
TEST(SettingsKeysTest, testProgramKeysLieBelowTheSuiteSettingsKey)
{
    EXPECT_EQ(kSuiteSettingsKey, QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25"));
    EXPECT_EQ(programSettingsKey(QStringLiteral("Tickerpad")),
              QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Tickerpad\\3.25"));
    EXPECT_EQ(programSettingsKey(QStringLiteral("Splicer"), QStringLiteral("1.25")),
              QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Splicer\\1.25"));
}

} // namespace
} // namespace lumiscroll

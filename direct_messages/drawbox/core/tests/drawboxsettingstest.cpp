// Drawbox's settings key: what is written at close comes back at start,
// and a missing key or value leaves the start values.

#include "direct_messages/drawbox/core/drawboxsettings.h"

#include <gtest/gtest.h>

namespace directmessages::drawbox {
namespace {

namespace reg = lumiscroll::registry;

TEST(DrawboxSettingsTest, testTheValuesWrittenAtCloseComeBackAndMissingOnesKeepTheStart)
{
    DirectTool tool(QString::fromUtf16(kProgramName));
    const reg::Key root = reg::Store::standard().rootKey(reg::Root::CurrentUser);
    (void)root.deleteSubkey(tool.settingsKey());

    DrawboxSettings read;
    readDrawboxSettings(tool, read);
    EXPECT_EQ(read, DrawboxSettings{});

    DrawboxSettings written{5, 50, 2, 0, 30, LotsMode::Manual, 12, 2, 3, 4, false};
    tool.setLanguage(1);
    ASSERT_TRUE(writeDrawboxSettings(tool, written));
    DirectTool again(QString::fromUtf16(kProgramName));
    readDrawboxSettings(again, read);
    EXPECT_EQ(read, written);
    EXPECT_EQ(again.language(), Language::Slovak);

    const auto key = root.openSubkey(tool.settingsKey());
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->deleteValue(QStringLiteral("LotsTime")));
    DrawboxSettings partly;
    readDrawboxSettings(again, partly);
    EXPECT_EQ(partly.lotsTime, 15);
    EXPECT_EQ(partly.maxValue, 50);
    (void)root.deleteSubkey(tool.settingsKey());
}

} // namespace
} // namespace directmessages::drawbox

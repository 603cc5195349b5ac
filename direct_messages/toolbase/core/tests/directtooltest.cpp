// The state both direct message tools keep: the panel type with its
// fallback, the panel the sends go to at start and after the settings
// dialog, and the values of the settings key.

#include "direct_messages/toolbase/core/directtool.h"

#include "common/suitefolder.h"
#include "shared_dialogs/core/panelregistry.h"

#include "common/testsupport/qtprinters.h"

#include <gtest/gtest.h>

namespace directmessages {
namespace {

namespace reg = lumiscroll::registry;
using sendwise::core::PanelRegistry;
using sendwise::core::RegisteredPanel;

// The fixture's cleanup and the test bodies reach the registry through this same root, so clear()
// deletes from where the tests write.
reg::Key root()
{
    return reg::Store::standard().rootKey(reg::Root::CurrentUser);
}

// The tests work on the standard registry store, not on a fake, so whatever one writes would still
// be there for the next. Clearing before each test also covers a run that broke off before its
// TearDown.
class DirectToolTest : public testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    // The results are dropped on purpose: a key that no test has created yet may be missing, and
    // that is no failure.
    static void clear()
    {
        (void)root().deleteSubkey(sendwise::core::standardPanelRegistryRef().PanelRegistryKey);
        (void)root().deleteSubkey(toolSettingsKey(QStringLiteral("Testtool")));
    }
    // A failed ASSERT leaves only this helper, not the calling test. The row addresses are fixed
    // at 30 and 31, which the start test relies on.
    static void registerPanel(int index, const QString& name, const QString& port, int address)
    {
        PanelRegistry panels(root(), sendwise::core::standardPanelRegistryRef());
        ASSERT_TRUE(panels.write(index, RegisteredPanel{name, port, address,
                                                        {QStringLiteral("30"), QStringLiteral("31")}}));
    }
};

TEST_F(DirectToolTest, testAKnownCodeGivesItsModelAndAnUnknownOneTheDefault)
{
    const PanelKind known = panelKindOf(4399175);
    EXPECT_EQ(known.model, QStringLiteral("TMS 1120 C"));
    EXPECT_EQ(known.colorMode, 0);
    EXPECT_EQ(known.colorSet, 1);
    // An unknown code and zero both compare equal to a default-constructed PanelKind, so the
    // fallback is defined by that type's initial values.
    EXPECT_EQ(panelKindOf(12345), PanelKind{});
    EXPECT_EQ(panelKindOf(0), PanelKind{});
}

// The panel stored at close is where the sends go at the next start, when
// it is still registered and the options choose panels by name.
TEST_F(DirectToolTest, testTheStoredPanelIsInUseAtStartWhenRegistered)
{
    registerPanel(0, QStringLiteral("Hall"), QStringLiteral("ttyACM0"), 33);
    // The key stays open for the whole test, because the second half overwrites PanelName through
    // it.
    const auto key = root().openSubkey(toolSettingsKey(QStringLiteral("Testtool")), reg::OpenMode::Create);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->writeString(QStringLiteral("PanelName"), QStringLiteral("Hall")));

    DirectTool tool(QStringLiteral("Testtool"));
    // The settings are read before startSending(), which turns the stored name into a target.
    tool.readCommonSettings();
    tool.startSending();
    EXPECT_TRUE(tool.options().DfltPortRequestMode);
    EXPECT_EQ(tool.target().currentPanelName, QStringLiteral("Hall"));
    EXPECT_EQ(tool.target().port, QStringLiteral("ttyACM0"));
    EXPECT_EQ(tool.target().address, 33);
    // Rows count from zero: index 1 is the second address that registerPanel() stored, "31".
    EXPECT_EQ(tool.target().rowAddresses.value(1), QStringLiteral("31"));

    // "Gone" was never registered, so the same tool must drop the Hall target and fall back to all
    // panels on the default port.
    ASSERT_TRUE(key->writeString(QStringLiteral("PanelName"), QStringLiteral("Gone")));
    tool.readCommonSettings();
    tool.startSending();
    EXPECT_EQ(tool.target().currentPanelName, QStringLiteral("All panels"));
    EXPECT_EQ(tool.target().port, tool.options().DefaultPort);
}

TEST_F(DirectToolTest, testTheCommonValuesGoBackAndForthAndALanguageOfTwoIsEnglish)
{
    DirectTool tool(QStringLiteral("Testtool"));
    // The path is spelled out in full, so a change to how the key is built shows up here.
    EXPECT_EQ(tool.settingsKey(), QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Testtool\\3.25"));
    EXPECT_EQ(tool.communicateKey(), tool.settingsKey() + QStringLiteral("\\Communicate"));
    tool.readCommonSettings();
    // Nothing is stored yet, so this is the start name for an empty key.
    EXPECT_EQ(tool.startPanelName(), QStringLiteral("All panels"));

    tool.setLanguage(1);
    tool.setPanelCode(1075028167);
    const auto key = root().openSubkey(tool.settingsKey(), reg::OpenMode::Create);
    ASSERT_TRUE(key);
    ASSERT_TRUE(tool.writeCommonSettings(*key));
    ASSERT_TRUE(key->writeString(QStringLiteral("PanelName"), QStringLiteral("Hall")));

    // A second tool reads the values back, which proves that they came from the registry and not
    // from the first tool's memory.
    DirectTool again(QStringLiteral("Testtool"));
    again.readCommonSettings();
    EXPECT_EQ(again.language(), Language::Slovak);
    EXPECT_EQ(again.panel().code, 1075028167);
    EXPECT_EQ(again.startPanelName(), QStringLiteral("Hall"));

    // 2 lies outside the two languages, 0 and 1. The tool held Slovak just before, so English here
    // is a real fallback and not a leftover.
    ASSERT_TRUE(key->writeInt32(QStringLiteral("Language"), 2));
    again.readCommonSettings();
    EXPECT_EQ(again.language(), Language::English);
}

TEST_F(DirectToolTest, testTheLogFileLivesInTheSuiteFolder)
{
    const DirectTool tool(QStringLiteral("Testtool"));
    EXPECT_EQ(tool.logFileName(), lumiscroll::suiteFile(QStringLiteral("LogFile.log")));
    EXPECT_TRUE(tool.logFileName().startsWith(lumiscroll::suiteFolder()));
}

} // namespace
} // namespace directmessages

// Where a bitmap editor's next send goes, how it follows the communication
// options, and the send-all parameters of its window and batch sends.

#include "bitmap_editing/core/bitmapsend.h"

#include "shared_dialogs/core/panelregistry.h"

#include "platform/registry/registry.h"

#include <gtest/gtest.h>

namespace bitmapedit {
namespace {

using sendwise::core::RegisteredPanel;

class SendTargetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const lumiscroll::registry::Key root = lumiscroll::registry::Store::standard().rootKey(ref.RegRoot);
        (void)root.deleteSubkey(ref.PanelRegistryKey);
        const sendwise::core::PanelRegistry panels(root, ref);
        ASSERT_TRUE(panels.write(0, {QStringLiteral("Hall"), QStringLiteral("ttyUSB3"), 21,
                                     {"30", "31", "32", "33", "34", "35", "36"}})
                        .ok());
        options.DefaultPort = QStringLiteral("ttyS1");
        options.DefaultAddress = 17;
        options.DefaultPanelName = QStringLiteral("All panels");
    }

    const sendwise::core::PanelRegistryRef ref = sendwise::core::standardPanelRegistryRef();
    CommunicateOptions options;
    const QStringList hallRows{"30", "31", "32", "33", "34", "35", "36"};
};

TEST_F(SendTargetTest, testLoadTakesTheDefaultsOrTheRegisteredDefaultPanel)
{
    options.DfltPortRequestMode = false;
    options.DefaultPanelName = QStringLiteral("Hall");
    EXPECT_EQ(loadSendTarget(options),
              (SendTarget{QStringLiteral("ttyS1"), 17, QStringLiteral("Hall"), defaultSendAddresses()}));
    options.DfltPortRequestMode = true;
    EXPECT_EQ(loadSendTarget(options), (SendTarget{QStringLiteral("ttyUSB3"), 21, QStringLiteral("Hall"), hallRows}));
    options.DefaultPanelName = QStringLiteral("Gate");
    EXPECT_EQ(loadSendTarget(options),
              (SendTarget{QStringLiteral("ttyS1"), 17, QStringLiteral("Gate"), defaultSendAddresses()}));
}

struct FollowCase {
    const char* name;
    bool byName;
    const char* previousName;
    const char* newName;
    bool modified;
    SendTarget expected;
};

void PrintTo(const FollowCase& c, std::ostream* os)
{
    *os << c.name;
}

const SendTarget kBefore{QStringLiteral("ttyACM0"), 40, QStringLiteral("Old"), {"1", "2", "3", "4", "5", "6", "7"}};

class FollowTest : public SendTargetTest, public ::testing::WithParamInterface<FollowCase> { };

TEST_P(FollowTest, testFollowUpOfTheCommunicationDialog)
{
    const FollowCase& c = GetParam();
    options.DfltPortRequestMode = c.byName;
    options.DefaultPanelName = QString::fromLatin1(c.newName);
    SendTarget target = kBefore;
    EXPECT_EQ(followCommunicateOptions(target, QString::fromLatin1(c.previousName), options), c.modified);
    EXPECT_EQ(target, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FollowTest,
    ::testing::Values(
        FollowCase{"byPortTakesTheDefaults", false, "Hall", "Gate", false,
                   {QStringLiteral("ttyS1"), 17, QStringLiteral("Gate"), kBefore.sendAddresses}},
        FollowCase{"byNameChangedToARegisteredPanel", true, "Old", "Hall", true,
                   {QStringLiteral("ttyUSB3"), 21, QStringLiteral("Hall"), {"30", "31", "32", "33", "34", "35", "36"}}},
        FollowCase{"byNameChangedToAnUnknownPanel", true, "Old", "Gate", true, kBefore},
        FollowCase{"byNameUnchanged", true, "Hall", "Hall", false, kBefore}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(BitmapSendParamsTest, testWindowSendGoesToTheTargetWithTheProgramsValues)
{
    CommunicateOptions o;
    o.AutoSynchro = false;
    o.TimeDateSending = true;
    o.SendTDMode = 1;
    o.PortRequest = true;
    o.DfltPortRequestMode = true;
    o.CheckConnect = false;
    o.ShowIcons = false;
    o.ReportErrorMode = true;
    o.ErrorShowTime = 1500;
    o.LogFileName = QStringLiteral("/logs/send.log");
    o.CreateLogFile = false;
    const SendTarget target{QStringLiteral("/dev/pts/4"), 33, QStringLiteral("Hall"), defaultSendAddresses()};
    const sendwise::core::SendAllParams p =
        windowSendParams(o, target, {QStringLiteral("/home/u/.local/share/lumiscroll"), QStringLiteral("FSendFile.sen"),
                                     1075028167, 1});
    EXPECT_EQ(p.BaseDir, QStringLiteral("/home/u/.local/share/lumiscroll"));
    EXPECT_EQ(std::tuple(p.SyntaxFlag1, p.SyntaxValue1, p.SyntaxFlag2, p.SyntaxValue2), std::tuple(true, 1, true, 2));
    EXPECT_TRUE(p.LogFileName.isEmpty()) << "no log without CreateLogFile";
    EXPECT_FALSE(p.WriteSendFile);
    EXPECT_EQ(p.SendFileName, QStringLiteral("/home/u/.local/share/lumiscroll/FSendFile.sen"));
    EXPECT_TRUE(p.CheckSyntax && p.Send);
    EXPECT_FALSE(p.SynchroAfter);
    EXPECT_TRUE(p.TimeDateSending && p.SendTDMode);
    EXPECT_EQ(std::tuple(p.InterDelay, p.EndChars), std::tuple(400, 1));
    EXPECT_EQ(std::tuple(p.Port, p.Address, p.DefaultPanelName), std::tuple(target.port, 33, QStringLiteral("Hall")));
    EXPECT_TRUE(p.CommParam.isEmpty());
    EXPECT_EQ(p.PanelCode, 1075028167);
    EXPECT_EQ(std::tuple(p.ShowIcons, p.PortRequest, p.DfltPortRequestMode, p.CheckConnect),
              std::tuple(false, true, true, false));
    EXPECT_EQ(std::tuple(p.ReportErrorMode, p.ErrorShowTime), std::tuple(true, 1500));
    EXPECT_EQ(p.PanelRegistry.PanelRegistryKey, QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry"));
    EXPECT_EQ(std::tuple(p.PanelRegistry.PanelKeyPrefix, p.PanelRegistry.PanelValuePrefix, p.PanelRegistry.MaxPanels),
              std::tuple(QStringLiteral("LxPanel"), QStringLiteral("LxPan"), 100));
    EXPECT_EQ(p.Language, 1);

    o.CreateLogFile = true;
    EXPECT_EQ(windowSendParams(o, target, {}).LogFileName, QStringLiteral("/logs/send.log"));
}

TEST(BitmapSendParamsTest, testBatchSendTakesTheDefaultsAndTheProfile)
{
    CommunicateOptions o;
    o.DefaultPort = QStringLiteral("ttyUSB0");
    o.DefaultAddress = 20;
    o.DefaultPanelName = QStringLiteral("Gate");
    batchsend::BatchSendRequest request;
    request.panelCode = 4399175;
    request.profile = {false, true, false, 250, 2};
    const sendwise::core::SendAllParams p =
        batchSendParams(o, request, {QStringLiteral("/h"), batchsend::kBatchSendFileName, 0, 0});
    EXPECT_EQ(std::tuple(p.Port, p.Address, p.DefaultPanelName), std::tuple(QStringLiteral("ttyUSB0"), 20, QStringLiteral("Gate")));
    EXPECT_EQ(std::tuple(p.CheckSyntax, p.Send, p.InterDelay, p.EndChars), std::tuple(false, true, 250, 2));
    EXPECT_EQ(p.CommParam, QStringLiteral("ComParam"));
    EXPECT_EQ(p.SendFileName, QStringLiteral("/h/SendFile.sen"));
    EXPECT_EQ(std::tuple(p.PanelCode, p.Language), std::tuple(4399175, 1));
}

} // namespace
} // namespace bitmapedit

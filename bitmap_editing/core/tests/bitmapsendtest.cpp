// The send-all parameters of a bitmap editor's window and batch sends.

#include "bitmap_editing/core/bitmapsend.h"

#include <gtest/gtest.h>

#include <tuple>

namespace bitmapedit {
namespace {

// The log path is filled in while CreateLogFile stays false, so an empty LogFileName in the result
// can be put down to the flag alone. Port, address 33 and the panel name "Hall" are the values the
// window test expects to find unchanged in the parameters.
CommunicationState hallState()
{
    CommunicationState state;
    state.options.LogFileName = QStringLiteral("/logs/send.log");
    state.options.CreateLogFile = false;
    state.options.AutoSynchro = false;
    state.port = QStringLiteral("/dev/pts/4");
    state.address = 33;
    state.currentPanelName = QStringLiteral("Hall");
    return state;
}

TEST(BitmapSendParamsTest, testWindowSendGoesToTheStatesTargetWithTheProgramsSendFile)
{
    const CommunicationState state = hallState();
    // The braces give the folder, the send file name, the panel code and the language. The checks
    // below find them again as BaseDir, as the joined SendFileName, as PanelCode 1075028167 and as
    // Language 1.
    const sendwise::core::SendAllParams p = windowSendParams(
        state, {QStringLiteral("/home/u/.local/share/lumiscroll"), QStringLiteral("FSendFile.sen"), 1075028167, 1});
    EXPECT_EQ(p.BaseDir, QStringLiteral("/home/u/.local/share/lumiscroll"));
    EXPECT_EQ(p.SendFileName, QStringLiteral("/home/u/.local/share/lumiscroll/FSendFile.sen"));
    EXPECT_FALSE(p.WriteSendFile);
    EXPECT_EQ(std::tuple(p.SyntaxFlag1, p.SyntaxValue1, p.SyntaxFlag2, p.SyntaxValue2), std::tuple(true, 1, true, 2));
    EXPECT_TRUE(p.CheckSyntax && p.Send);
    EXPECT_EQ(std::tuple(p.InterDelay, p.EndChars), std::tuple(400, 1));
    EXPECT_EQ(std::tuple(p.Port, p.Address, p.DefaultPanelName), std::tuple(state.port, 33, QStringLiteral("Hall")));
    EXPECT_TRUE(p.CommParam.isEmpty()) << "no port parameters";
    EXPECT_TRUE(p.LogFileName.isEmpty()) << "no log without CreateLogFile";
    EXPECT_EQ(std::tuple(p.PanelCode, p.Language), std::tuple(1075028167, 1));
    // A copy with nothing but the flag turned on isolates its effect. The second argument can be
    // empty because the log name comes from the options in the state.
    CommunicationState logging = state;
    logging.options.CreateLogFile = true;
    EXPECT_EQ(windowSendParams(logging, {}).LogFileName, QStringLiteral("/logs/send.log"));
}

TEST(BitmapSendParamsTest, testBatchSendTakesTheDefaultsAndTheProfile)
{
    CommunicateOptions o;
    o.DefaultPort = QStringLiteral("ttyUSB0");
    o.DefaultAddress = 20;
    o.DefaultPanelName = QStringLiteral("Gate");
    o.LogFileName = QStringLiteral("/logs/send.log");
    batchsend::BatchSendRequest request;
    request.panelCode = 4399175;
    request.profile = {false, true, false, 250, 2};
    // The zeros given here for panel code and language must not reach the result: the code is the
    // request's 4399175 and the language is 1.
    const sendwise::core::SendAllParams p =
        batchSendParams(o, request, {QStringLiteral("/h"), batchsend::kBatchSendFileName, 0, 0});
    EXPECT_EQ(std::tuple(p.Port, p.Address, p.DefaultPanelName),
              std::tuple(QStringLiteral("ttyUSB0"), 20, QStringLiteral("Gate")));
    EXPECT_EQ(std::tuple(p.CheckSyntax, p.Send, p.InterDelay, p.EndChars), std::tuple(false, true, 250, 2));
    // A window send leaves CommParam empty, whereas a batch send carries this text.
    EXPECT_EQ(p.CommParam, QStringLiteral("ComParam"));
    EXPECT_EQ(p.SendFileName, QStringLiteral("/h/SendFile.sen"));
    EXPECT_EQ(std::tuple(p.PanelCode, p.Language), std::tuple(4399175, 1));
    EXPECT_TRUE(p.LogFileName.isEmpty()) << "no log without CreateLogFile";
    o.CreateLogFile = true;
    EXPECT_EQ(batchSendParams(o, request, {}).LogFileName, QStringLiteral("/logs/send.log"));
}

} // namespace
} // namespace bitmapedit

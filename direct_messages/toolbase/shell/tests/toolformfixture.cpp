/*
 * Prepares the registry and a panel emulator so that a tool window opened in a test sends to the
 * emulator instead of to real hardware. SetUp starts the emulator first, because the port list and
 * the stored default port both need its path, and then writes the options under the tool's own
 * settings key. Tests may adjust those options, open the window and collect what arrived through
 * received(). TearDown deletes the settings key again.
 */
#include "direct_messages/toolbase/shell/tests/toolformfixture.h"

#include <chrono>

namespace directmessages::test {

namespace {
constexpr auto kWait = std::chrono::seconds(5);
using sendwise::core::CommunicateGroup;
}

lumiscroll::registry::Key currentUserRoot()
{
    return lumiscroll::registry::Store::standard().rootKey(lumiscroll::registry::Root::CurrentUser);
}

void ToolFormFixture::SetUp()
{
    (void)currentUserRoot().deleteSubkey(settingsKey());
    QString error;
    ASSERT_TRUE(panel.start(&error)) << error.toStdString();
    m_ports.emplace([this](std::int32_t) { return QStringList{panel.portPath()}; });
    // The options the window reads at start: the emulator at address 21,
    // errors in the timed report.
    const sendwise::core::CommunicateRegistry o = options();
    // Both groups are brought up before the single values below are written into them.
    for (CommunicateGroup g : {CommunicateGroup::General, CommunicateGroup::Details})
        ASSERT_TRUE(o.ensureCurrent(g).ok());
    ASSERT_TRUE(o.writeText(CommunicateGroup::General, QStringLiteral("DefaultPort"), panel.portPath()).ok());
    ASSERT_TRUE(o.writeNumber(CommunicateGroup::General, QStringLiteral("DefaultAddress"), 21).ok());
    ASSERT_TRUE(o.writeNumber(CommunicateGroup::General, QStringLiteral("ReportErrorMode"), 1).ok());
    ASSERT_TRUE(o.writeNumber(CommunicateGroup::General, QStringLiteral("ErrorShowTime"), 300).ok());
}

void ToolFormFixture::TearDown()
{
    (void)currentUserRoot().deleteSubkey(settingsKey());
}

sendwise::core::CommunicateRegistry ToolFormFixture::options() const
{
    return sendwise::core::CommunicateRegistry(currentUserRoot(), settingsKey() + QStringLiteral("\\Communicate"));
}

// Call this before the window is opened, since the options are read at its start.
void ToolFormFixture::quickSends() const
{
    const sendwise::core::CommunicateRegistry o = options();
    ASSERT_TRUE(o.writeNumber(CommunicateGroup::General, QStringLiteral("CheckConnect"), 0).ok());
    ASSERT_TRUE(o.writeNumber(CommunicateGroup::General, QStringLiteral("SynchroManualy"), 1).ok());
    ASSERT_TRUE(o.writeNumber(CommunicateGroup::General, QStringLiteral("TimeDateSending"), 0).ok());
}

std::vector<DecodedMessage> ToolFormFixture::received(std::size_t count)
{
    // The wait counts messages of every kind, so the requests seen so far are added: with 2
    // requests and a count of 3 it waits for 5 messages.
    const auto requests = static_cast<std::size_t>(panel.connectionRequests());
    // EXPECT lets a timeout fail the test and still return what did arrive.
    EXPECT_TRUE(panel.waitForMessages(requests + count, kWait)) << panel.messageCount();
    std::vector<DecodedMessage> messages;
    for (const DecodedMessage& message : panel.messages())
        if (message.kind != MessageKind::ConnectionRequest)
            messages.push_back(message);
    return messages;
}

} // namespace directmessages::test

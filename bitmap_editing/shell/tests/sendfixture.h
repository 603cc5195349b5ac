#pragma once
// For the editors' send tests: a panel emulator on a pseudo-terminal, the
// port layer's fixed waits on a manual clock, the program's communication
// options written as the communication dialog writes them, and a watch on
// the progress window.

#include "bitmap_editing/core/editorsettings.h"

#include "common/clock.h"
#include "common/testsupport/guitesthelpers.h"
#include "panel_link/serial/portenvironment.h"
#include "platform/serial/termiosport.h"
#include "shared_dialogs/core/communicateoptions.h"
#include "shared_dialogs/dialogs/tests/windowwatch.h"
#include "tools/panel_emulator/panelemulator.h"

#include <gtest/gtest.h>

namespace bitmapedit::test {

class EditorSendTest : public ::testing::Test {
protected:
    using Group = sendwise::core::CommunicateGroup;

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(emulator.start(&error)) << error.toStdString();
    }

    // The program's options start from nothing: the port and address given,
    // every other option the factory value.
    void storeOptions(const EditorIdentity& id, const QString& port, int address)
    {
        const lumiscroll::registry::Key root = lumiscroll::registry::Store::standard().rootKey(
            lumiscroll::registry::Root::CurrentUser);
        (void)root.deleteSubkey(id.settingsKey);
        const sendwise::core::CommunicateRegistry options = communicate(id);
        for (const Group group : {Group::General, Group::Details, Group::Diagnostic, Group::Tabs})
            ASSERT_TRUE(options.ensureCurrent(group).ok());
        ASSERT_TRUE(options.writeText(Group::General, QStringLiteral("DefaultPort"), port).ok());
        ASSERT_TRUE(options.writeNumber(Group::General, QStringLiteral("DefaultAddress"), address).ok());
    }
    sendwise::core::CommunicateRegistry communicate(const EditorIdentity& id) const
    {
        return {lumiscroll::registry::Store::standard().rootKey(lumiscroll::registry::Root::CurrentUser),
                communicateKey(id)};
    }

    std::optional<panel_emulator::DecodedMessage> received(panel_emulator::MessageKind kind, int address, int slot)
    {
        emulator.waitForMessages(1, std::chrono::milliseconds(3000));
        return emulator.slotContent(kind, address, slot);
    }

    panel_emulator::PanelEmulator emulator{panel_emulator::PanelEmulator::Options{.expectedEndChars = 1}};
    lumiscroll::ManualClock clock;
    wirelink::ScopedPortEnvironment environment{lumiscroll::serial::termiosBackend(), clock};
};

// The watch on the progress window: its captions, pictures and the event
// loop's turns while it is shown.
using sendwise::test::WindowWatch;

} // namespace bitmapedit::test

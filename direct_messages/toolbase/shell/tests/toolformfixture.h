#pragma once
// The test fixture of the direct message tools' windows: a panel emulator
// that the tool's communication options point at, the port lists showing
// it, and the window under test opened offscreen.

#include "direct_messages/toolbase/core/directtool.h"
#include "shared_dialogs/core/communicateoptions.h"
#include "shared_dialogs/core/panelchoice.h"
#include "tools/panel_emulator/panelemulator.h"

#include "common/testsupport/guitesthelpers.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace directmessages::test {

using panel_emulator::DecodedMessage;
using panel_emulator::MessageKind;
using panel_emulator::PanelEmulator;

lumiscroll::registry::Key currentUserRoot();

class ToolFormFixture : public testing::Test {
protected:
    explicit ToolFormFixture(QString program) : m_program(std::move(program)) { }

    void SetUp() override;
    void TearDown() override;

    QString settingsKey() const { return toolSettingsKey(m_program); }
    sendwise::core::CommunicateRegistry options() const;
    // Sends go straight to the emulator: no connection check, no mark and
    // no time and date after them.
    void quickSends() const;

    // What the panel received besides connection requests, once count such
    // messages are there.
    std::vector<DecodedMessage> received(std::size_t count);

    PanelEmulator panel;

private:
    QString m_program;
    std::optional<sendwise::core::ScopedPortLister> m_ports;
};

// Opens a window of type Form offscreen and waits until it shows.
template <class Form>
std::unique_ptr<Form> openForm()
{
    auto form = std::make_unique<Form>();
    form->show();
    EXPECT_NE(lumiscroll::test::waitForWindow(QStringLiteral("TMainForm")), nullptr);
    return form;
}

} // namespace directmessages::test

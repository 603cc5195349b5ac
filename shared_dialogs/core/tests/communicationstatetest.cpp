// Where a send goes: the communication state after loading and after the
// communication settings dialog, and the send parameters filled from it.

#include "shared_dialogs/core/communicationstate.h"

#include "platform/registry/tests/registrytestsupport.h"

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

namespace core = sendwise::core;

// The fixture writes its options under this path and the tests load from it, so both sides must
// keep using the same constant; otherwise the loads would find only defaults. Registered panels
// are kept under a separate key.
const QString kKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Splicer\\1.25\\Communicate");

// The tests write raw option values and panels into the store that the base class provides as
// hkcu, then load a state from it. A loaded state is a plain value, so a later set() reaches it
// only through followCommunicationDialog.
class CommunicationStateTest : public lumiscroll::registry::test::StoreTest {
protected:
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
    // test body carries on and its own checks then fail as well.
    void set(CommunicateOption option, std::int32_t value)
    {
        const core::OptionSpec& spec = core::optionSpec(option);
        ASSERT_TRUE(options().writeNumber(spec.group, QString::fromUtf16(spec.valueName), value).ok());
    }
    // Overload for text options. A literal 0 or 1 still picks the numeric overload, because int
    // matches it exactly while QString would need a conversion.
    void set(CommunicateOption option, const QString& value)
    {
        const core::OptionSpec& spec = core::optionSpec(option);
        ASSERT_TRUE(options().writeText(spec.group, QString::fromUtf16(spec.valueName), value).ok());
    }
    core::CommunicateRegistry options() const { return {hkcu, kKey}; }
    // Writes to the standard panel registry, not below kKey. The load functions are given no
    // registry reference, so they find these panels only because they look in that same standard
    // place. The index is the slot, and setUp fills 0 and 1 without a gap.
    void registerPanel(int index, const core::RegisteredPanel& panel)
    {
        ASSERT_TRUE(core::PanelRegistry(hkcu, core::standardPanelRegistryRef()).write(index, panel).ok());
    }
    // Port ttyS3, address 21, panel Hall, and the panel Gate registered at
    // index 1 on ttyUSB0, address 40, rows 40 to 46.
    void setUp(bool byName)
    {
        set(CommunicateOption::DefaultPort, QStringLiteral("ttyS3"));
        set(CommunicateOption::DefaultAddress, 21);
        set(CommunicateOption::DefaultPanelName, QStringLiteral("Hall"));
        set(CommunicateOption::DfltPortRequestMode, byName ? 1 : 0);
        // Hall is registered with ttyS4 and 17 while the options say ttyS3 and 21. The difference
        // is deliberate test data: it shows whether a port came from the panel's record or from
        // the options.
        registerPanel(0, {QStringLiteral("Hall"), QStringLiteral("ttyS4"), 17, core::defaultRowAddresses()});
        registerPanel(1, {QStringLiteral("Gate"), QStringLiteral("ttyUSB0"), 40, gateRows});
    }

    const QStringList gateRows{QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("42"), QStringLiteral("43"),
                               QStringLiteral("44"), QStringLiteral("45"), QStringLiteral("46")};
};

TEST_F(CommunicationStateTest, testWithoutSettingsTheReadersDefaultsAreUsed)
{
    // Nothing has been written and the document names no panel, so every value here is a default.
    // The options read must equal a default-constructed CommunicateOptions, which ties the
    // reader's defaults to the struct's.
    const CommunicationState state = loadCommunicationState(hkcu, kKey, QString());
    EXPECT_EQ(state.options, core::CommunicateOptions{});
    EXPECT_EQ(state.port, core::factoryPort());
    EXPECT_EQ(state.address, 0);
    EXPECT_EQ(state.currentPanelName, QStringLiteral("All panels"));
    EXPECT_EQ(state.rowAddresses, core::defaultRowAddresses());
}

TEST_F(CommunicationStateTest, testARegisteredDocumentPanelIsUsedOnlyWhenSelectingByName)
{
    setUp(true);
    // Selecting by name with a registered panel takes port, address and rows together from the
    // record, so none of the stored ttyS3 and 21 may show through.
    const CommunicationState byName = loadCommunicationState(hkcu, kKey, QStringLiteral("Gate"));
    EXPECT_EQ(byName.currentPanelName, QStringLiteral("Gate"));
    EXPECT_EQ(byName.port, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(byName.address, 40);
    EXPECT_EQ(byName.rowAddresses, gateRows);

    // Yard is not registered, so the default name Hall is used. Port and address then come from
    // the options (ttyS3, 21) and not from Hall's own record (ttyS4, 17).
    const CommunicationState unregistered = loadCommunicationState(hkcu, kKey, QStringLiteral("Yard"));
    EXPECT_EQ(unregistered.currentPanelName, QStringLiteral("Hall"));
    EXPECT_EQ(unregistered.port, QStringLiteral("ttyS3"));
    EXPECT_EQ(unregistered.address, 21);

    // Writes the same values over the existing ones; only the request mode goes from 1 to 0. Gate
    // is still registered but is now ignored.
    setUp(false);
    const CommunicationState byPort = loadCommunicationState(hkcu, kKey, QStringLiteral("Gate"));
    EXPECT_EQ(byPort.currentPanelName, QStringLiteral("Hall"));
    EXPECT_EQ(byPort.port, QStringLiteral("ttyS3"));
    EXPECT_EQ(byPort.rowAddresses, core::defaultRowAddresses());
}

// The four steps build on each other, since each call updates the same state and the store keeps
// earlier writes. The result is true in the two steps where the default panel name changed,
// whether or not that name is registered.
TEST_F(CommunicationStateTest, testTheDialogsNewPanelNameIsFollowedWhenRegistered)
{
    setUp(true);
    CommunicationState state = loadCommunicationState(hkcu, kKey, QString());

    // Only the port changed: the send keeps going where it went.
    set(CommunicateOption::DefaultPort, QStringLiteral("ttyS5"));
    // The options are read again even when the target stays: afterwards options.DefaultPort is
    // ttyS5 while the port used for sending is still ttyS3.
    EXPECT_FALSE(followCommunicationDialog(state, hkcu, kKey));
    EXPECT_EQ(state.port, QStringLiteral("ttyS3"));
    EXPECT_EQ(state.options.DefaultPort, QStringLiteral("ttyS5"));

    set(CommunicateOption::DefaultPanelName, QStringLiteral("Yard"));
    // The changed name is reported although Yard is unregistered, and the old target is kept
    // whole: Hall on ttyS3, not the ttyS5 already stored in the options.
    EXPECT_TRUE(followCommunicationDialog(state, hkcu, kKey));
    EXPECT_EQ(state.currentPanelName, QStringLiteral("Hall"));
    EXPECT_EQ(state.port, QStringLiteral("ttyS3"));

    set(CommunicateOption::DefaultPanelName, QStringLiteral("Gate"));
    // Gate is registered, so name, port, address and rows all move to its record in one step.
    EXPECT_TRUE(followCommunicationDialog(state, hkcu, kKey));
    EXPECT_EQ(state.currentPanelName, QStringLiteral("Gate"));
    EXPECT_EQ(state.port, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(state.address, 40);
    EXPECT_EQ(state.rowAddresses, gateRows);

    // Selection by port: the defaults as they stand.
    set(CommunicateOption::DfltPortRequestMode, 0);
    // The panel name stays Gate, but port and address leave its record for the stored defaults:
    // ttyS5 from the first step and 21 from setUp.
    EXPECT_FALSE(followCommunicationDialog(state, hkcu, kKey));
    EXPECT_EQ(state.currentPanelName, QStringLiteral("Gate"));
    EXPECT_EQ(state.port, QStringLiteral("ttyS5"));
    EXPECT_EQ(state.address, 21);
}

TEST_F(CommunicationStateTest, testSendParametersComeFromTheStateAndTheOptions)
{
    setUp(true);
    set(CommunicateOption::ReportErrorMode, 1);
    set(CommunicateOption::ErrorShowTime, 2500);
    set(CommunicateOption::SendTDMode, 1);
    set(CommunicateOption::LogFileName, QStringLiteral("/var/tmp/panel.log"));
    // Gate overrides the stored Hall, so the parameters below can show which values follow the
    // state (ttyUSB0, 40, Gate) and which follow the options (log file, error time).
    const CommunicationState state = loadCommunicationState(hkcu, kKey, QStringLiteral("Gate"));

    const core::SendAllParams p = sendParamsOf(state, QStringLiteral("/home/u/suite/"), 4399175, 1);
    EXPECT_EQ(p.Bricks.ShotPath1, QStringLiteral("None"));
    EXPECT_EQ(p.BaseDir, QStringLiteral("/home/u/suite/"));
    EXPECT_TRUE(p.SyntaxFlag1 && p.SyntaxFlag2);
    EXPECT_EQ(p.SyntaxValue1, 1);
    EXPECT_EQ(p.SyntaxValue2, 2);
    EXPECT_EQ(p.StreamLimit, 15000);
    EXPECT_FALSE(p.SendSubfiles);
    EXPECT_EQ(p.LogFileName, QStringLiteral("/var/tmp/panel.log"));
    EXPECT_FALSE(p.WriteSendFile);
    // The file name is appended directly to the base directory, which therefore has to arrive with
    // its trailing slash.
    EXPECT_EQ(p.SendFileName, QStringLiteral("/home/u/suite/SendFile.sen"));
    EXPECT_TRUE(p.ReportErrorMode);
    EXPECT_EQ(p.ErrorShowTime, 2500);
    EXPECT_TRUE(p.CheckSyntax && p.Send);
    // This option and the others compared with state.options are not set by the test; the check is
    // that they are passed on unchanged, whatever their default is.
    EXPECT_EQ(p.SynchroAfter, state.options.AutoSynchro);
    EXPECT_EQ(p.TimeDateSending, state.options.TimeDateSending);
    EXPECT_TRUE(p.SendTDMode);
    EXPECT_EQ(p.InterDelay, 400);
    EXPECT_EQ(p.Port, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(p.Address, 40);
    EXPECT_EQ(p.CommParam, QStringLiteral("CommParam"));
    EXPECT_EQ(p.PanelCode, 4399175);
    EXPECT_EQ(p.EndChars, 1);
    EXPECT_EQ(p.ShowIcons, state.options.ShowIcons);
    EXPECT_EQ(p.PortRequest, state.options.PortRequest);
    EXPECT_TRUE(p.DfltPortRequestMode);
    EXPECT_EQ(p.CheckConnect, state.options.CheckConnect);
    // The panel registry lies beside the options key, not under it, so it does not depend on the
    // lower parts of kKey.
    EXPECT_EQ(p.PanelRegistry.PanelRegistryKey, QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry"));
    EXPECT_EQ(p.PanelRegistry.PanelKeyPrefix, QStringLiteral("LxPanel"));
    EXPECT_EQ(p.PanelRegistry.PanelValuePrefix, QStringLiteral("LxPan"));
    EXPECT_TRUE(p.PanelRegistry.StopAtGap);
    // The name sent is that of the panel in use, not the stored default, which is still Hall here.
    EXPECT_EQ(p.DefaultPanelName, QStringLiteral("Gate"));
    EXPECT_EQ(p.Language, 1);
}

} // namespace
} // namespace sendwise::core

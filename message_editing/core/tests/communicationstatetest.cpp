// The communication state: what is loaded after New and open, what the
// communication dialog changes, and the parameters of every send and panel
// command.

#include "message_editing/core/batchrun.h"
#include "message_editing/core/communicationstate.h"
#include "message_editing/core/panelcommands.h"

#include "communicationfixture.h"
#include "recordinglibraries.h"

#include <gtest/gtest.h>

namespace messageediting {
namespace {

using sendwise::core::CommunicateOption;
using Option = CommunicateOption;

// Only Hall is registered with its own row addresses, which shows whether the rows are taken along
// with port and address.
const QStringList kHallRows{QStringLiteral("30"), QStringLiteral("31"), QStringLiteral("32"), QStringLiteral("33"),
                            QStringLiteral("34"), QStringLiteral("35"), QStringLiteral("36")};

// Lobby exists twice on purpose: as default name with ttyUSB0 and 20, and as registered panel with
// ttyS1 and 17. The port and address in a result therefore tell which source was used.
class CommunicationStateTest : public test::CommunicationFixture {
protected:
    void SetUp() override
    {
        setOption(Option::DefaultPort, QStringLiteral("ttyUSB0"));
        setOption(Option::DefaultAddress, 20);
        setOption(Option::DefaultPanelName, QStringLiteral("Lobby"));
        registerPanel(0, QStringLiteral("Lobby"), QStringLiteral("ttyS1"), 17);
        registerPanel(1, QStringLiteral("Hall"), QStringLiteral("ttyACM0"), 40, kHallRows);
    }
    static void expectTarget(const CommunicationState& state, const char* name, const char* port, std::int32_t address)
    {
        EXPECT_EQ(state.currentPanelName, QString::fromUtf8(name));
        EXPECT_EQ(state.port, QString::fromUtf8(port));
        EXPECT_EQ(state.address, address);
    }
    // Options are read at this moment, so later setOption calls do not reach a state already
    // returned.
    CommunicationState loaded(const QString& documentPanelName)
    {
        CommunicationState state;
        loadCommunicationState(state, hkcu, test::kTickerpadCommunicate, documentPanelName);
        return state;
    }
};

TEST_F(CommunicationStateTest, testRegisteredDocumentPanelIsUsedWhenChosenByName)
{
    choosePanelBy(1);
    const CommunicationState state = loaded(QStringLiteral("Hall"));
    expectTarget(state, "Hall", "ttyACM0", 40);
    EXPECT_EQ(state.rowAddresses, kHallRows);

    // A name that is not registered leaves the options' defaults.
    const CommunicationState unknown = loaded(QStringLiteral("Attic"));
    // The name falls back too, not just the port: the state says Lobby, yet with ttyUSB0 and 20
    // from the options and not the registered panel's values.
    expectTarget(unknown, "Lobby", "ttyUSB0", 20);
    EXPECT_EQ(unknown.rowAddresses, sendwise::core::defaultRowAddresses());
}

TEST_F(CommunicationStateTest, testChoiceByPortUsesTheDefaultsWhateverTheDocumentNames)
{
    choosePanelBy(0);
    // Hall is registered, so only the choice by port can explain that its ttyACM0 and 40 are not
    // used.
    expectTarget(loaded(QStringLiteral("Hall")), "Lobby", "ttyUSB0", 20);
}

// What follows the dialog, for the dialog's changes: the shot editor takes
// a changed registered name (and marks the document), keeps its port when
// only the port changed, and takes the defaults under the choice by port;
// the page editor takes any registered default name.
struct FollowUpCase {
    const char* what;
    CommunicationFollowUp followUp;
    int mode;                 // the choice after the dialog
    const char* newName;      // the default panel name after the dialog
    const char* newPort;      // the default port after the dialog
    // The expected return value, telling the caller whether to mark the document modified.
    bool modified;
    const char* panelName;
    const char* port;
    std::int32_t address;
};

// Inherits the registered panels and adds the case parameter, so the cases start from the same two
// panels as the tests above.
class CommunicationFollowUpTest : public CommunicationStateTest,
                                  public ::testing::WithParamInterface<FollowUpCase> {};

TEST_P(CommunicationFollowUpTest, testStateAfterTheDialog)
{
    const FollowUpCase& c = GetParam();
    choosePanelBy(1);
    CommunicationState state = loaded(QStringLiteral("Lobby"));
    // The cases that expect ttyS1 prove that the port was kept only if the state began with it, so
    // the test stops here otherwise.
    ASSERT_EQ(state.port, QStringLiteral("ttyS1"));
    // From here on the registry is changed as the dialog would leave it, while the state still
    // holds the old values; the follow-up call must bring them together.
    choosePanelBy(c.mode);
    setOption(Option::DefaultPanelName, QString::fromUtf8(c.newName));
    setOption(Option::DefaultPort, QString::fromUtf8(c.newPort));
    EXPECT_EQ(followCommunicationDialog(state, hkcu, test::kTickerpadCommunicate, c.followUp), c.modified);
    expectTarget(state, c.panelName, c.port, c.address);
}

constexpr auto kShot = CommunicationFollowUp::ChangedName;
constexpr auto kPage = CommunicationFollowUp::RegisteredName;

// With an unchanged name the new default ttyS9 is ignored and ttyS1 stays. An unregistered name
// still counts as modified for the shot editor, though the panel stays Lobby, but not for the page
// editor. By port, ttyS9 comes with address 20, the option default. The page editor takes the
// registered Lobby even in mode 0 and reports a change although the name is the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommunicationFollowUpTest,
    ::testing::Values(FollowUpCase{"shot_name_unchanged_port_changed", kShot, 1, "Lobby", "ttyS9", false, "Lobby",
                                   "ttyS1", 17},
                      FollowUpCase{"shot_registered_name", kShot, 1, "Hall", "ttyS9", true, "Hall", "ttyACM0", 40},
                      FollowUpCase{"shot_unregistered_name", kShot, 1, "Attic", "ttyS9", true, "Lobby", "ttyS1", 17},
                      FollowUpCase{"shot_choice_by_port", kShot, 0, "Hall", "ttyS9", false, "Hall", "ttyS9", 20},
                      FollowUpCase{"page_registered_name", kPage, 0, "Lobby", "ttyS9", true, "Lobby", "ttyS1", 17},
                      FollowUpCase{"page_unregistered_name", kPage, 1, "Attic", "ttyS9", false, "Lobby", "ttyS1", 17}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(CommunicationStateTest, testDocumentSendParametersKeepTheSuitesValues)
{
    choosePanelBy(1);
    setOption(Option::ReportErrorMode, 1);
    setOption(Option::ErrorShowTime, 2500);
    // The value is turned round on its way: 1 here must come out as SynchroAfter false below.
    setOption(Option::AutoSynchro, 1); // stored as SynchroManualy
    setOption(Option::SendTDMode, 1);
    setOption(Option::LogFileName, QStringLiteral("/tmp/send.log"));
    const CommunicationState state = loaded(QStringLiteral("Hall"));
    // The panel code, base folder and language are passed by the caller; port, address, name and
    // options come from the state.
    const SendAllParams p = documentSendParams(state, 4399175, QStringLiteral("/home/u/.lumiscroll/"), 1, {});
    EXPECT_EQ(p.BaseDir, QStringLiteral("/home/u/.lumiscroll/"));
    EXPECT_TRUE(p.SyntaxFlag1);
    EXPECT_EQ(p.SyntaxValue1, 1);
    EXPECT_TRUE(p.SyntaxFlag2);
    EXPECT_EQ(p.SyntaxValue2, 2);
    EXPECT_EQ(p.StreamLimit, 15000);
    EXPECT_FALSE(p.SendSubfiles);
    EXPECT_FALSE(p.WriteSendFile);
    // Built by joining the base folder and the file name directly, so the folder must end with its
    // separator.
    EXPECT_EQ(p.SendFileName, QStringLiteral("/home/u/.lumiscroll/SendFile.sen"));
    EXPECT_TRUE(p.ReportErrorMode);
    EXPECT_EQ(p.ErrorShowTime, 2500);
    EXPECT_TRUE(p.CheckSyntax);
    EXPECT_TRUE(p.Send);
    EXPECT_FALSE(p.SynchroAfter);
    EXPECT_TRUE(p.SendTDMode);
    EXPECT_EQ(p.InterDelay, 400);
    // Port and address are those registered for Hall, not the option defaults ttyUSB0 and 20.
    EXPECT_EQ(p.Port, QStringLiteral("ttyACM0"));
    EXPECT_EQ(p.Address, 40);
    // Document sends use this spelling with a double m, while batch sends and panel commands
    // expect "ComParam". The texts are compared exactly, so the two must not be unified by
    // accident.
    EXPECT_EQ(p.CommParam, QStringLiteral("CommParam"));
    EXPECT_EQ(p.PanelCode, 4399175);
    EXPECT_EQ(p.EndChars, 1);
    EXPECT_TRUE(p.DfltPortRequestMode);
    EXPECT_EQ(p.PanelRegistry.PanelRegistryKey, QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry"));
    EXPECT_EQ(p.PanelRegistry.PanelKeyPrefix, QStringLiteral("LxPanel"));
    EXPECT_EQ(p.PanelRegistry.PanelValuePrefix, QStringLiteral("LxPan"));
    EXPECT_EQ(p.PanelRegistry.MaxPanels, 100);
    EXPECT_TRUE(p.PanelRegistry.StopAtGap);
    EXPECT_EQ(p.DefaultPanelName, QStringLiteral("Hall"));
    EXPECT_EQ(p.Language, 1);
    // An unset brick slot holds the word "None", not an empty text.
    EXPECT_EQ(p.Bricks.ShotPath1, QStringLiteral("None"));
    // "Create Log file" off: no log, whatever name is stored.
    EXPECT_EQ(p.LogFileName, QString());
    setOption(Option::CreateLogFile, 1);
    // The state is loaded again because the first one was read before the log option was switched
    // on. The stored name then appears unchanged.
    EXPECT_EQ(documentSendParams(loaded(QString()), 4399175, QString(), 0, {}).LogFileName,
              QStringLiteral("/tmp/send.log"));
}

// Although the choice is by name and Lobby is registered with ttyS1 and 17, a batch send expects
// the options' own ttyUSB0 and 20.
TEST_F(CommunicationStateTest, testBatchSendUsesTheOptionsDefaultsAndTheProfile)
{
    choosePanelBy(1);
    BatchSendRequest request;
    request.document = QStringLiteral("/data/a.sht");
    request.slot = 3;
    request.panelCode = 1075028167;
    // The delay of 250 and end value of 3 replace the 400 and 1 seen in a document send, so the
    // test can tell the profile's values from the fixed ones.
    request.profile = BatchProfile{false, true, false, 250, 3};
    request.communicateKey = test::kTickerpadCommunicate;
    // A batch send has no communication state: the options are read straight from the key named in
    // the request.
    const CommunicateOptions options = sendwise::core::CommunicateRegistry(hkcu, request.communicateKey).read();
    const SendAllParams p = batchSendParams(request, options, QStringLiteral("/p/"), {});
    EXPECT_EQ(p.Port, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(p.Address, 20);
    EXPECT_EQ(p.DefaultPanelName, QStringLiteral("Lobby"));
    EXPECT_FALSE(p.CheckSyntax);
    EXPECT_TRUE(p.Send);
    EXPECT_FALSE(p.SendSubfiles);
    EXPECT_EQ(p.InterDelay, 250);
    EXPECT_EQ(p.EndChars, 3);
    EXPECT_EQ(p.CommParam, QStringLiteral("ComParam"));
    EXPECT_EQ(p.PanelCode, 1075028167);
    EXPECT_EQ(p.Language, 1);
    EXPECT_EQ(p.StreamLimit, 15000);
    EXPECT_EQ(p.LogFileName, QString());
}

class PanelCommandsTest : public CommunicationStateTest {
protected:
    // The clock is passed in as a function and fixed at noon on 15 March 2023, so the time sent
    // can be compared with an exact number.
    PanelCommands commands{library,
                           {hkcu, test::kTickerpadCommunicate, QStringLiteral("/p/"), 0, CommunicationFollowUp::ChangedName},
                           [] { return QDateTime(QDate(2023, 3, 15), QTime(12, 0)); }};
    // Stands in for the panel library and keeps the request of each call for inspection, along
    // with a trace of the calls in order.
    test::RecordingPanelLibrary library;
    std::int32_t errorCode = 0;
};

TEST_F(PanelCommandsTest, testSynchroAndClearPanelCallWithTheState)
{
    choosePanelBy(1);
    setOption(Option::PortRequest, 1);
    const CommunicationState state = loaded(QStringLiteral("Hall"));
    commands.synchro(state, 4399175, 0, errorCode);
    // An assertion rather than an expectation, because the request is dereferenced next and may be
    // empty if the call was not made.
    ASSERT_TRUE(library.synchro);
    EXPECT_EQ(library.synchro->caption, QStringLiteral("Select port for Synchro"));
    const PanelTarget& s = library.synchro->target;
    EXPECT_EQ(s.port, QStringLiteral("ttyACM0"));
    EXPECT_EQ(s.commParam, QStringLiteral("ComParam"));
    EXPECT_EQ(s.address, 40);
    EXPECT_EQ(s.panelCode, 4399175);
    // Comes from the PortRequest option set above, while the following flag reflects the choice by
    // name.
    EXPECT_TRUE(s.portRequest);
    EXPECT_TRUE(s.dfltPortRequestMode);
    EXPECT_EQ(s.panelRegistry.PanelKeyPrefix, QStringLiteral("LxPanel"));
    EXPECT_EQ(s.defaultPanelName, QStringLiteral("Hall"));

    commands.clearPanel(state, 4399175, 1, errorCode);
    ASSERT_TRUE(library.stringSend);
    const StringSendRequest& c = *library.stringSend;
    // Clearing has no library call of its own: it is a string send with this fixed text and with
    // the entry dialog switched off.
    EXPECT_EQ(c.text, QStringLiteral("CoS(,)"));
    EXPECT_FALSE(c.entryDialog);
    EXPECT_EQ(c.kind, 1);
    EXPECT_EQ(c.entryCaption, QStringLiteral("Entry string for sending"));
    EXPECT_EQ(c.selectCaption, QStringLiteral("Select panel for sending"));
    EXPECT_EQ(c.language, 1);
    EXPECT_TRUE(c.checkSyntax);
    EXPECT_TRUE(c.send);
    // AutoSynchro is not set in this test, and synchronizing afterwards is then on, the opposite
    // of the document send test that stores 1.
    EXPECT_TRUE(c.synchroAfter);
    EXPECT_EQ(c.interDelay, 400);
    EXPECT_EQ(c.endChars, 1);
    EXPECT_EQ(c.target.commParam, QStringLiteral("ComParam"));
    EXPECT_EQ(c.target.port, QStringLiteral("ttyACM0"));
    EXPECT_EQ(c.target.defaultPanelName, QStringLiteral("Hall"));
    // The trace also proves that each command made exactly one library call, in the order given.
    EXPECT_EQ(library.trace, (QStringList{QStringLiteral("SendSynchroAll"), QStringLiteral("SendStringAll CoS(,)")}));
}

TEST_F(PanelCommandsTest, testTimeDateSendsThePresentTimeOrOpensTheEntry)
{
    choosePanelBy(0);
    commands.sendTimeDate(loaded(QString()), 4399175, 0);
    ASSERT_TRUE(library.timeDate);
    EXPECT_FALSE(library.timeDate->manualEntry);
    EXPECT_FALSE(library.timeDate->useGivenTime);
    // Days since 30 December 1899 with the time as a fraction: 15 March 2023 is day 45000 and noon
    // adds 0.5.
    EXPECT_DOUBLE_EQ(library.timeDate->dateTime, 45000.5);
    EXPECT_EQ(library.timeDate->port, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(library.timeDate->commParam, QStringLiteral("ComParam"));

    setOption(Option::SendTDMode, 1);
    // The state is loaded anew to pick up the changed option. The recorded request is that of the
    // second call from here on, which is why the first was checked before.
    commands.sendTimeDate(loaded(QString()), 4399175, 1);
    EXPECT_TRUE(library.timeDate->manualEntry);
    EXPECT_EQ(library.timeDate->caption, QStringLiteral("Manualy entry date and time"));
    EXPECT_EQ(library.trace, (QStringList{QStringLiteral("SendTimeDate"), QStringLiteral("LxEntryTimeDate")}));
}

TEST_F(PanelCommandsTest, testCommunicationDialogIsFollowedFromTheRegistry)
{
    choosePanelBy(1);
    setOption(Option::LogFileName, QStringLiteral("/var/log/panel.log"));
    CommunicationState state = loaded(QStringLiteral("Lobby"));
    // The hook runs while the dialog is open and writes to the registry just as a user's change
    // would, so the command must read the registry again after the dialog returns.
    library.onCommunicationDialog = [this] { setOption(Option::DefaultPanelName, QStringLiteral("Hall")); };
    // True because the default name went from Lobby to the registered Hall under the shot editor's
    // follow-up rule.
    EXPECT_TRUE(commands.communicationSettings(state, 4399175, 1, errorCode));
    ASSERT_TRUE(library.communication);
    const CommunicationDialogRequest& r = *library.communication;
    EXPECT_EQ(r.communicateKey, test::kTickerpadCommunicate);
    EXPECT_EQ(r.communPath, QStringLiteral("/p/Commun"));
    EXPECT_EQ(r.nameOnlyMode, 0);
    // The dialog gets the stored log name even though no log is switched on, unlike a send, whose
    // log name is then empty.
    EXPECT_EQ(r.defaultLogFileName, QStringLiteral("/var/log/panel.log"));
    EXPECT_EQ(r.language, 1);
    EXPECT_EQ(state.port, QStringLiteral("ttyACM0"));

    commands.panelRegistry(state, 4399175, 0, errorCode);
    ASSERT_TRUE(library.panelRegistry);
    // The name comes from the state that the communication dialog has just updated, not from the
    // document name it was loaded with.
    EXPECT_EQ(library.panelRegistry->currentName, QStringLiteral("Hall"));
    EXPECT_EQ(library.panelRegistry->reserved, 0);
    // The registry dialog changes nothing of the state.
    EXPECT_EQ(state.currentPanelName, QStringLiteral("Hall"));
}

} // namespace
} // namespace messageediting

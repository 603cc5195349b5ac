// What the document editors make of the communication state: the page
// editor's follow-up of the communication dialog, the log file of a send,
// the batch run's send, and the panel commands with their records.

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

// Seven row addresses given to Hall and not to Lobby, so the two registrations differ in rows as
// well as in port and address.
const QStringList kHallRows{QStringLiteral("30"), QStringLiteral("31"), QStringLiteral("32"), QStringLiteral("33"),
                            QStringLiteral("34"), QStringLiteral("35"), QStringLiteral("36")};

// Registry setup with three targets that share no port or address: the defaults (ttyUSB0, 20),
// Lobby (ttyS1, 17) and Hall (ttyACM0, 40). An expected port therefore shows by itself which
// source a value was taken from; keep the values distinct when adding a panel.
class EditorCommunicationTest : public test::CommunicationFixture {
protected:
    void SetUp() override
    {
        setOption(Option::DefaultPort, QStringLiteral("ttyUSB0"));
        setOption(Option::DefaultAddress, 20);
        setOption(Option::DefaultPanelName, QStringLiteral("Lobby"));
        registerPanel(0, QStringLiteral("Lobby"), QStringLiteral("ttyS1"), 17);
        registerPanel(1, QStringLiteral("Hall"), QStringLiteral("ttyACM0"), 40, kHallRows);
    }
    // Non-fatal checks, so a failing case reports name, port and address together.
    static void expectTarget(const CommunicationState& state, const char* name, const char* port, std::int32_t address)
    {
        EXPECT_EQ(state.currentPanelName, QString::fromUtf8(name));
        EXPECT_EQ(state.port, QString::fromUtf8(port));
        EXPECT_EQ(state.address, address);
    }
    // Reads the registry when called. Options set afterwards show only in a state loaded again or
    // one passed through the follow-up.
    CommunicationState loaded(const QString& documentPanelName)
    {
        return loadCommunicationState(hkcu, test::kTickerpadCommunicate, documentPanelName);
    }
};

// The page editor takes any registered default panel name after the
// dialog, whichever way the panel is chosen.
struct FollowUpCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* what;
    CommunicationFollowUp followUp;
    int mode;                 // the choice after the dialog
    const char* newName;      // the default panel name after the dialog
    const char* newPort;      // the default port after the dialog
    // The expected answer of followCommunicationDialog, which is not the same as a changed target:
    // two of the cases below expect true while Lobby's values stay as they were.
    bool modified;
    const char* panelName;
    const char* port;
    std::int32_t address;
};

class CommunicationFollowUpTest : public EditorCommunicationTest,
                                  public ::testing::WithParamInterface<FollowUpCase> {};

TEST_P(CommunicationFollowUpTest, testStateAfterTheDialog)
{
    const FollowUpCase& c = GetParam();
    // The state starts from Lobby's registered entry in each case; the case's own mode is applied
    // only after the load.
    choosePanelBy(1);
    CommunicationState state = loaded(QStringLiteral("Lobby"));
    // If the start were already the default port, the cases that expect ttyS1 afterwards would
    // prove nothing.
    ASSERT_EQ(state.port, QStringLiteral("ttyS1"));
    // These three writes play the part of the dialog: the registry moves on while the state still
    // holds the old values.
    choosePanelBy(c.mode);
    setOption(Option::DefaultPanelName, QString::fromUtf8(c.newName));
    setOption(Option::DefaultPort, QString::fromUtf8(c.newPort));
    EXPECT_EQ(followCommunicationDialog(state, hkcu, test::kTickerpadCommunicate, c.followUp), c.modified);
    expectTarget(state, c.panelName, c.port, c.address);
}

constexpr auto kShot = CommunicationFollowUp::ChangedName;
constexpr auto kPage = CommunicationFollowUp::RegisteredName;

// No panel is registered with ttyS9, and no case expects it, so a follow-up that copied the new
// default port into the state would fail everywhere. The two Attic rows differ only in the
// follow-up kind: both keep Lobby at ttyS1 and 17, but RegisteredName answers false and
// ChangedName true.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommunicationFollowUpTest,
    ::testing::Values(FollowUpCase{"page_registered_name", kPage, 0, "Hall", "ttyS9", true, "Hall", "ttyACM0", 40},
                      FollowUpCase{"page_registered_unchanged", kPage, 1, "Lobby", "ttyS9", true, "Lobby", "ttyS1", 17},
                      FollowUpCase{"page_unregistered_name", kPage, 1, "Attic", "ttyS9", false, "Lobby", "ttyS1", 17},
                      FollowUpCase{"shot_unregistered_name", kShot, 1, "Attic", "ttyS9", true, "Lobby", "ttyS1", 17}),
    [](const auto& param) { return std::string(param.param.what); });

// "Create Log file" off: an editor's send writes no log, whatever name is
// stored.
TEST_F(EditorCommunicationTest, testEditorSendsWriteALogOnlyWhenAskedTo)
{
    // The name is stored before CreateLogFile is set, so the empty name expected below comes from
    // the switch and not from a missing value.
    setOption(Option::LogFileName, QStringLiteral("/tmp/send.log"));
    bool called = false;
    const SendAllParams off = editorSendParams(loaded(QString()), QStringLiteral("/p/"), 4399175, 0,
                                               [&called](const QString&) { called = true; });
    EXPECT_EQ(off.LogFileName, QString());
    // Stops here when no handler was passed on, before the next line would call an empty one.
    ASSERT_TRUE(off.OnError);
    off.OnError(QStringLiteral("x"));
    EXPECT_TRUE(called);
    // With no document panel name the port is the default one, not a panel's.
    EXPECT_EQ(off.Port, QStringLiteral("ttyUSB0"));
    setOption(Option::CreateLogFile, 1);
    // The state is loaded and the parameters are built again, because the earlier ones were filled
    // while the switch was unset.
    EXPECT_EQ(editorSendParams(loaded(QString()), QStringLiteral("/p/"), 4399175, 0, {}).LogFileName,
              QStringLiteral("/tmp/send.log"));
}

// A batch send takes port and address from the options themselves. Although the panel is chosen by
// name and Lobby is registered with ttyS1 and 17, the result is ttyUSB0 and 20; the name Lobby
// only travels along as DefaultPanelName.
TEST_F(EditorCommunicationTest, testBatchSendUsesTheOptionsDefaultsAndTheProfile)
{
    choosePanelBy(1);
    BatchSendRequest request;
    request.document = QStringLiteral("/data/a.sht");
    request.slot = 3;
    request.panelCode = 1075028167;
    // The checks below show where these land: syntax check and subfiles off, Send on, 250 as
    // InterDelay and 3 as EndChars.
    request.profile = BatchProfile{false, true, false, 250, 3};
    request.communicateKey = test::kTickerpadCommunicate;
    // The options are read here and handed in, so the parameters are built from this one reading.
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
    // Neither the request nor this test sets CommParam, Language or StreamLimit; their values are
    // pinned here so that a change of them is noticed.
    EXPECT_EQ(p.CommParam, QStringLiteral("ComParam"));
    EXPECT_EQ(p.PanelCode, 1075028167);
    EXPECT_EQ(p.Language, 1);
    EXPECT_EQ(p.StreamLimit, 15000);
    EXPECT_EQ(p.LogFileName, QString());
}

class PanelCommandsTest : public EditorCommunicationTest {
protected:
    // The last argument replaces the clock with noon on 15 March 2023, so the time test can
    // compare an exact number.
    PanelCommands commands{library,
                           {hkcu, test::kTickerpadCommunicate, QStringLiteral("/p/"), 0, CommunicationFollowUp::ChangedName},
                           [] { return QDateTime(QDate(2023, 3, 15), QTime(12, 0)); }};
    test::RecordingPanelLibrary library;
    std::int32_t errorCode = 0;
};

TEST_F(PanelCommandsTest, testSynchroAndClearPanelCallWithTheState)
{
    choosePanelBy(1);
    setOption(Option::PortRequest, 1);
    // The document's panel wins over the stored default: Hall is loaded while DefaultPanelName
    // still says Lobby.
    const CommunicationState state = loaded(QStringLiteral("Hall"));
    commands.synchro(state, 4399175, 0, errorCode);
    // The record is empty until the library is called, so this must hold before it is
    // dereferenced.
    ASSERT_TRUE(library.synchro);
    EXPECT_EQ(library.synchro->caption, QStringLiteral("Select port for Synchro"));
    const PanelTarget& s = library.synchro->target;
    EXPECT_EQ(s.port, QStringLiteral("ttyACM0"));
    EXPECT_EQ(s.commParam, QStringLiteral("ComParam"));
    EXPECT_EQ(s.address, 40);
    EXPECT_EQ(s.panelCode, 4399175);
    EXPECT_TRUE(s.portRequest);
    EXPECT_TRUE(s.dfltPortRequestMode);
    EXPECT_EQ(s.panelRegistry.PanelKeyPrefix, QStringLiteral("LxPanel"));
    // The name handed on is the state's current panel, not the registry's default, which is Lobby
    // at this point.
    EXPECT_EQ(s.defaultPanelName, QStringLiteral("Hall"));

    commands.clearPanel(state, 4399175, 1, errorCode);
    ASSERT_TRUE(library.stringSend);
    const StringSendRequest& c = *library.stringSend;
    // Clearing has no library call of its own: it is a string send with this fixed text and the
    // entry dialog turned off. The captions are filled in all the same.
    EXPECT_EQ(c.text, QStringLiteral("CoS(,)"));
    EXPECT_FALSE(c.entryDialog);
    EXPECT_EQ(c.kind, 1);
    EXPECT_EQ(c.entryCaption, QStringLiteral("Entry string for sending"));
    EXPECT_EQ(c.selectCaption, QStringLiteral("Select panel for sending"));
    EXPECT_EQ(c.language, 1);
    EXPECT_TRUE(c.checkSyntax);
    EXPECT_TRUE(c.send);
    // Only a flag in the request. The trace below holds a single SendSynchroAll, the one from the
    // synchro command above.
    EXPECT_TRUE(c.synchroAfter);
    EXPECT_EQ(c.interDelay, 400);
    EXPECT_EQ(c.endChars, 1);
    EXPECT_EQ(c.target.commParam, QStringLiteral("ComParam"));
    EXPECT_EQ(c.target.port, QStringLiteral("ttyACM0"));
    EXPECT_EQ(c.target.defaultPanelName, QStringLiteral("Hall"));
    // Comparing the whole trace also proves that neither command made a further library call.
    EXPECT_EQ(library.trace, (QStringList{QStringLiteral("SendSynchroAll"), QStringLiteral("SendStringAll CoS(,)")}));
}

TEST_F(PanelCommandsTest, testTimeDateSendsThePresentTimeOrOpensTheEntry)
{
    choosePanelBy(0);
    commands.sendTimeDate(loaded(QString()), 4399175, 0);
    ASSERT_TRUE(library.timeDate);
    EXPECT_FALSE(library.timeDate->manualEntry);
    // The present time is filled in even though the request does not ask for it to be used.
    EXPECT_FALSE(library.timeDate->useGivenTime);
    // Days counted from 30 December 1899: 15 March 2023 is day 45000, and noon adds half a day.
    EXPECT_DOUBLE_EQ(library.timeDate->dateTime, 45000.5);
    EXPECT_EQ(library.timeDate->port, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(library.timeDate->commParam, QStringLiteral("ComParam"));

    setOption(Option::SendTDMode, 1);
    // Loaded again so that the new SendTDMode reaches the state; the second request then replaces
    // the first in the record.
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
    // Runs inside the recorded dialog call, so the registry has already changed when the command
    // follows it. Lobby at ttyS1 then becomes Hall at ttyACM0.
    library.onCommunicationDialog = [this] { setOption(Option::DefaultPanelName, QStringLiteral("Hall")); };
    EXPECT_TRUE(commands.communicationSettings(state, 4399175, 1, errorCode));
    ASSERT_TRUE(library.communication);
    const CommunicationDialogRequest& r = *library.communication;
    EXPECT_EQ(r.communicateKey, test::kTickerpadCommunicate);
    EXPECT_EQ(r.communPath, QStringLiteral("/p/Commun"));
    EXPECT_EQ(r.nameOnlyMode, 0);
    // The dialog is offered the stored log name although CreateLogFile was not set here; for a
    // send the same options give an empty name.
    EXPECT_EQ(r.defaultLogFileName, QStringLiteral("/var/log/panel.log"));
    EXPECT_EQ(r.language, 1);
    EXPECT_EQ(state.port, QStringLiteral("ttyACM0"));

    // Passes the same state on, so the name expected next is the one the dialog left, not the
    // Lobby it was loaded with.
    commands.panelRegistry(state, 4399175, 0, errorCode);
    ASSERT_TRUE(library.panelRegistry);
    EXPECT_EQ(library.panelRegistry->currentName, QStringLiteral("Hall"));
    EXPECT_EQ(library.panelRegistry->reserved, 0);
    // The registry dialog changes nothing of the state.
    EXPECT_EQ(state.currentPanelName, QStringLiteral("Hall"));
}

} // namespace
} // namespace messageediting

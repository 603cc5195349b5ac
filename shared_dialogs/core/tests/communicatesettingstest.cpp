// The communication settings window without its window: loading, the
// dependent controls, name-only mode, tabs, "Set default", and what a
// control writes when it loses the focus.

#include "shared_dialogs/core/communicatesettings.h"

#include "shared_dialogs/core/tests/registryfixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

using O = CommunicateOption;
using G = CommunicateGroup;

// Checks the state behind the settings window without showing it. load() fills missing groups in
// the registry and takes over the values, setValue changes only the state, and commit writes one
// option, as when a control loses the focus. List options hold the position of an item, and boxes
// hold 0 or 1. Most tests prepare the registry and the setup, call loaded(), and then compare the
// state with what a separate reader finds in the registry.
const QString kKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Quicknote\\3.25\\Communicate");

QString current(const QString& group)
{
    return kKey + u'\\' + group + QStringLiteral("\\Current");
}

class CommunicateSettingsTest : public test::RegistryFixture {
protected:
    // Two ports, two panel names, name-only mode off and no default log file. A test that needs
    // something else changes this before it calls loaded().
    CommunicateSetup setup{{QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")},
                           {QStringLiteral("Hall"), QStringLiteral("Gate")},
                           false,
                           QString()};

    // Uses EXPECT because ASSERT is allowed only in functions that return void; after a failed
    // load the test goes on with the returned object.
    CommunicateSettings loaded()
    {
        CommunicateSettings settings(CommunicateRegistry(root, kKey), setup);
        EXPECT_TRUE(settings.load().ok());
        return settings;
    }
    // Reads the registry anew, so it shows what was really written and not what the settings
    // object holds.
    CommunicateOptions stored() const { return CommunicateRegistry(root, kKey).read(); }
};

TEST_F(CommunicateSettingsTest, testFirstOpeningStoresTheFactoryValues)
{
    const CommunicateSettings s = loaded();
    for (const QString group : {"General", "Details", "Diagnostic", "Tabs"}) {
        EXPECT_TRUE(exists(current(group))) << group.toStdString();
        EXPECT_TRUE(exists(kKey + u'\\' + group + QStringLiteral("\\Default")));
    }
    EXPECT_FALSE(stored().DfltPortRequestMode);
    // The value is a position in the list, so the name has to be looked up in the items.
    EXPECT_EQ(s.items(O::DefaultPort).at(s.value(O::DefaultPort)), QStringLiteral("ttyS0"));
    EXPECT_EQ(s.value(O::DefaultAddress), 0);
    EXPECT_EQ(s.value(O::ShowIcons), 1);
    EXPECT_EQ(s.value(O::CheckConnect), 1);
    EXPECT_EQ(s.value(O::DfltPortRequestMode), 0);
    EXPECT_EQ(s.value(O::ErrorShowTime), 5000);
    EXPECT_EQ(s.errorShowTimeMinimum(), 500);
    EXPECT_EQ(s.errorShowTimeMaximum(), 10000);
    EXPECT_EQ(s.tabs().activePage, CommunicatePage::General);
    // The three places stand for General, Details and Diagnostic, in this order.
    EXPECT_EQ(s.tabs().tabVisible, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(s.tabs().enabled, (std::array<bool, 3>{true, false, false}));
}

TEST_F(CommunicateSettingsTest, testMissingValuesInCurrentShowTheDialogsOwnDefaults)
{
    // The Current keys are made empty. Because they exist, load() does not copy the factory
    // values, and each value counts as missing.
    key(current(QStringLiteral("General")));
    key(current(QStringLiteral("Details")));
    key(current(QStringLiteral("Diagnostic")));
    const CommunicateSettings s = loaded();
    EXPECT_EQ(s.value(O::CheckConnect), 0) << "a missing CheckConnect is not ticked, unlike the factory value";
    EXPECT_EQ(s.value(O::ShowIcons), 1);
    EXPECT_EQ(s.value(O::TDafterShot), 1);
    EXPECT_EQ(s.value(O::SynchroAfterPicture), 0);
    // No panel name is stored, so the list stands on its first item.
    EXPECT_EQ(s.items(O::DefaultPanelName).at(s.value(O::DefaultPanelName)), QStringLiteral("Hall"));
    EXPECT_FALSE(exists(kKey + QStringLiteral("\\General\\Default"))) << "Current existed";
}

TEST_F(CommunicateSettingsTest, testListsSelectTheStoredItemOrTheFirst)
{
    put(current(QStringLiteral("General")), QStringLiteral("DefaultPort"), "ttyUSB0");
    put(current(QStringLiteral("General")), QStringLiteral("DefaultAddress"), 33);
    put(current(QStringLiteral("General")), QStringLiteral("DefaultPanelName"), "Gate");
    CommunicateSettings s = loaded();
    // "ttyUSB0" is the second port of the setup, at position 1; for the address the position is
    // the address itself.
    EXPECT_EQ(s.value(O::DefaultPort), 1);
    EXPECT_EQ(s.value(O::DefaultAddress), 33);
    EXPECT_EQ(s.value(O::DefaultPanelName), 1);

    // A port that does not open now stays as it is, also when the list is
    // left; an address the list lacks gives way to its first item.
    put(current(QStringLiteral("General")), QStringLiteral("DefaultPort"), "ttyACM9");
    put(current(QStringLiteral("General")), QStringLiteral("DefaultAddress"), 99);
    s = loaded();
    // value() gives an empty string for a position outside the list, where at() would stop the
    // program in a debug build.
    EXPECT_EQ(s.items(O::DefaultPort).value(s.value(O::DefaultPort)), QStringLiteral("ttyACM9"));
    // The list ends at address 63, so 99 has no item.
    EXPECT_EQ(s.value(O::DefaultAddress), 0);
    ASSERT_TRUE(s.commit(O::DefaultPort).ok());
    EXPECT_EQ(stored().DefaultPort, QStringLiteral("ttyACM9"));

    // A typed port joins the list and is what the list writes.
    s.takeTypedPort(O::DefaultPort, QStringLiteral("/dev/pts/4"));
    ASSERT_TRUE(s.commit(O::DefaultPort).ok());
    EXPECT_EQ(stored().DefaultPort, QStringLiteral("/dev/pts/4"));
    // The typed port is added to the list and does not push out the stored one that was kept
    // earlier.
    EXPECT_TRUE(s.items(O::DefaultPort).contains(QStringLiteral("ttyACM9")));
}

TEST_F(CommunicateSettingsTest, testWithoutPortsOrPanelsTheStoredValuesAreTheOnlyItems)
{
    setup.ports.clear();
    setup.panelNames.clear();
    put(current(QStringLiteral("General")), QStringLiteral("DefaultPort"), "ttyACM9");
    const CommunicateSettings s = loaded();
    EXPECT_EQ(s.items(O::DefaultPort), QStringList{QStringLiteral("ttyACM9")});
    // No name was stored for this one, so the only item is the reader's own default.
    EXPECT_EQ(s.items(O::DefaultPanelName), QStringList{QStringLiteral("All panels")});
}

// One box and one control that depends on it. "enabled" is what is expected while the box is as
// "ticked" says; the opposite is expected after the box is turned over.
struct RuleCase {
    const char* name;
    O box;            // ticked or not
    bool ticked;
    O dependent;
    bool enabled;
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds the parameter to the existing fixture. TestWithParam would not do here, since it brings a
// second Test base class.
class CommunicateRuleTest : public CommunicateSettingsTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(CommunicateRuleTest, testDependentControlFollowsTheBox)
{
    const RuleCase& c = GetParam();
    CommunicateSettings s = loaded();
    s.setValue(c.box, c.ticked ? 1 : 0);
    EXPECT_EQ(s.enabled(c.dependent), c.enabled);
    // The other state is checked too, so a control that is simply stuck in one state cannot pass.
    s.setValue(c.box, c.ticked ? 0 : 1);
    EXPECT_EQ(s.enabled(c.dependent), !c.enabled);
}

// AutoSynchro goes the other way from the rest: its box means sending by hand, so a tick disables
// the synchro choices.
INSTANTIATE_TEST_SUITE_P(
    Rules, CommunicateRuleTest,
    ::testing::Values(RuleCase{"RequestModeNeedsPortRequest", O::PortRequest, true, O::DfltPortRequestMode, true},
                      RuleCase{"PanelNameNeedsPortRequest", O::PortRequest, true, O::DefaultPanelName, true},
                      RuleCase{"ShowTimeNeedsNoWait", O::ReportErrorMode, true, O::ErrorShowTime, true},
                      RuleCase{"TimeAfterNeedsTimeSending", O::TimeDateSending, true, O::TDafterFont, true},
                      RuleCase{"TimeModeNeedsTimeSending", O::TimeDateSending, true, O::SendTDMode, true},
                      RuleCase{"SynchroAfterNeedsAutomatic", O::AutoSynchro, true, O::SynchroAfterShot, false},
                      RuleCase{"LogNameNeedsLogFile", O::CreateLogFile, true, O::LogFileName, true}),
    [](const ::testing::TestParamInfo<RuleCase>& p) { return std::string(p.param.name); });

TEST_F(CommunicateSettingsTest, testNameOnlyModeForcesAndNeverWritesItsChoices)
{
    setup.nameOnly = true;
    // Stored as on, so that the forced 0 in the window can be told apart from the stored value.
    put(current(QStringLiteral("Details")), QStringLiteral("TDafterShot"), 1);
    put(current(QStringLiteral("General")), QStringLiteral("PortRequest"), 0);
    CommunicateSettings s = loaded();
    EXPECT_EQ(s.value(O::DfltPortRequestMode), 1);
    EXPECT_EQ(s.value(O::TDafterShot), 0);
    EXPECT_FALSE(s.enabled(O::DefaultPort));
    EXPECT_FALSE(s.enabled(O::DefaultAddress));
    EXPECT_FALSE(s.afterGroupsEnabled());
    EXPECT_TRUE(s.enabled(O::DefaultPanelName)) << "also without Port Request";
    // These two boxes would normally enable the controls checked next; name-only mode must win
    // over them.
    s.setValue(O::PortRequest, 1);
    s.setValue(O::TimeDateSending, 1);
    EXPECT_FALSE(s.enabled(O::DfltPortRequestMode));
    EXPECT_FALSE(s.enabled(O::TDafterShot));
    // The commit reports success although it writes nothing. The checks below prove it: one value
    // is still missing, and the other is still the stored 1 and not the forced 0.
    ASSERT_TRUE(s.commit(O::DfltPortRequestMode).ok());
    ASSERT_TRUE(s.commit(O::TDafterShot).ok());
    EXPECT_EQ(number(current(QStringLiteral("General")), QStringLiteral("DfltPortRequestMode")), std::nullopt);
    EXPECT_EQ(number(current(QStringLiteral("Details")), QStringLiteral("TDafterShot")), 1);
}

TEST_F(CommunicateSettingsTest, testEveryControlWritesItsValueWhenLeft)
{
    CommunicateSettings s = loaded();
    s.setValue(O::DefaultPort, 1);
    s.setValue(O::DefaultAddress, 20);
    s.setValue(O::DefaultPanelName, 1);
    s.setValue(O::AutoSynchro, 1); // the box "Send Synchro manualy"
    s.setValue(O::DfltPortRequestMode, 1);
    s.setValue(O::ErrorShowTime, 800);
    s.setValue(O::SendTDMode, 1);
    s.setValue(O::CheckConnect, 0);
    // Every option is committed, also those not touched, so writing back an unchanged value must
    // not alter it.
    for (const OptionSpec& spec : optionSpecs())
        ASSERT_TRUE(s.commit(spec.option).ok());
    CommunicateOptions expected;
    expected.DefaultPort = QStringLiteral("ttyUSB0");
    expected.DefaultAddress = 20;
    expected.DefaultPanelName = QStringLiteral("Gate");
    expected.AutoSynchro = false;
    // Already the reader's default, but the first load stored the factory's false, so the 1 set
    // above had to be written to get here.
    expected.DfltPortRequestMode = true;
    expected.ErrorShowTime = 800;
    expected.SendTDMode = 1;
    expected.CheckConnect = false;
    EXPECT_EQ(stored(), expected);
    // The box value is stored as it is; the turning round happens on reading, where it gives
    // AutoSynchro false.
    EXPECT_EQ(number(current(QStringLiteral("General")), QStringLiteral("SynchroManualy")), 1);
}

TEST_F(CommunicateSettingsTest, testShowTimeStaysInItsRange)
{
    put(QStringLiteral("%1\\General\\Default").arg(kKey), QStringLiteral("ErrorShowTimeMax"), 3000);
    put(current(QStringLiteral("General")), QStringLiteral("ErrorShowTime"), 20000);
    put(current(QStringLiteral("General")), QStringLiteral("ErrorShowTimeMax"), 3000);
    CommunicateSettings s = loaded();
    // The stored 20000 is brought down to the stored maximum of 3000, not to the usual 10000.
    EXPECT_EQ(s.value(O::ErrorShowTime), 3000);
    s.setValue(O::ErrorShowTime, 10);
    // No minimum was stored in this test, so 500 is the fallback, and 10 is raised to it.
    EXPECT_EQ(s.value(O::ErrorShowTime), 500);
}

TEST_F(CommunicateSettingsTest, testSetDefaultOnDetailsKeepsTheOtherPages)
{
    CommunicateSettings s = loaded();
    s.setValue(O::TDafterPicture, 1);
    s.setValue(O::SendTDMode, 1);
    s.setValue(O::ShowIcons, 0);
    // The folder has to exist, because a name in a missing folder would be replaced at the commit.
    s.setLogFileName(QDir::tempPath() + QStringLiteral("/send.log"));
    // All four must be in the registry first; otherwise the checks after setDefault could pass
    // without anything having been restored or kept.
    for (const O o : {O::TDafterPicture, O::SendTDMode, O::ShowIcons, O::LogFileName})
        ASSERT_TRUE(s.commit(o).ok());
    ASSERT_TRUE(s.setDefault(G::Details).ok());
    EXPECT_EQ(s.value(O::TDafterPicture), 0);
    EXPECT_EQ(s.value(O::SendTDMode), 0);
    // ShowIcons is on the General page and keeps its changed value, both in the window and in the
    // registry.
    EXPECT_EQ(s.value(O::ShowIcons), 0);
    const CommunicateOptions read = stored();
    EXPECT_FALSE(read.TDafterPicture);
    EXPECT_EQ(read.SendTDMode, 0);
    EXPECT_FALSE(read.ShowIcons);
    EXPECT_EQ(read.LogFileName, QDir::tempPath() + QStringLiteral("/send.log"));
}

TEST_F(CommunicateSettingsTest, testLogFileInAMissingFolderFallsBack)
{
    const QString folder = lumiscroll::test::freshFolder();
    // The typed name is kept if its folder exists, otherwise the default name is written. A bare
    // "a.log" names no folder and counts as missing. An empty name is a valid choice and stays
    // empty, even with a default at hand.
    const struct {
        const char* name;
        QString typed;
        QString defaultName;
        QString written;
    } cases[] = {
        {"existing folder", folder + "/a.log", folder + "/d.log", folder + "/a.log"},
        {"missing folder", folder + "/none/a.log", folder + "/d.log", folder + "/d.log"},
        {"no folder at all", "a.log", folder + "/d.log", folder + "/d.log"},
        {"empty stays empty", "", folder + "/d.log", ""},
        {"default missing too", folder + "/none/a.log", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before loaded(), which hands the setup to the settings object.
        setup.defaultLogFileName = c.defaultName;
        CommunicateSettings s = loaded();
        s.setLogFileName(c.typed);
        ASSERT_TRUE(s.commit(O::LogFileName).ok());
        EXPECT_EQ(s.logFileName(), c.written);
        EXPECT_EQ(stored().LogFileName, c.written);
    }
    // The root folder counts as a folder, so a name directly below it is accepted.
    EXPECT_TRUE(logFolderExists(QStringLiteral("/x.log")));
    EXPECT_FALSE(logFolderExists(QString()));
}

TEST_F(CommunicateSettingsTest, testTabsChooseTheFirstVisiblePage)
{
    // The first visible page in tab order becomes active; with none visible the choice falls on
    // General.
    const struct {
        int general, details, diagnostic;
        CommunicatePage active;
    } cases[] = {
        {1, 1, 1, CommunicatePage::General},
        {0, 1, 1, CommunicatePage::Details},
        {0, 0, 1, CommunicatePage::Diagnostic},
        {0, 0, 0, CommunicatePage::General},
    };
    for (const auto& c : cases) {
        put(current(QStringLiteral("Tabs")), QStringLiteral("GeneralTabVisible"), c.general);
        put(current(QStringLiteral("Tabs")), QStringLiteral("DetailsTabVisible"), c.details);
        put(current(QStringLiteral("Tabs")), QStringLiteral("DiagnosticTabVisible"), c.diagnostic);
        // Only the Details page gets an "enabled" value, so the Diagnostic page shows what a
        // missing one means.
        put(current(QStringLiteral("Tabs")), QStringLiteral("DetailsEnabled"), 1);
        const CommunicateSettings s = loaded();
        EXPECT_EQ(s.tabs().activePage, c.active);
        EXPECT_TRUE(s.tabs().enabled[1]);
        EXPECT_FALSE(s.tabs().enabled[2]) << "a missing Tabs value counts as its factory value";
    }
}

TEST_F(CommunicateSettingsTest, testAWriteThatFailsIsReported)
{
    // The result is not needed; loading writes the factory values, which makes the database file
    // that is removed below.
    loaded(); // the database exists
    // The database replaced by a folder: nothing can be written any more.
    const QString database = store.databasePath(registry::Root::CurrentUser);
    ASSERT_TRUE(QFile::remove(database));
    // The side files of SQLite's write-ahead log. They may not exist, so the result of removing
    // them is not checked.
    QFile::remove(database + QStringLiteral("-wal"));
    QFile::remove(database + QStringLiteral("-shm"));
    // A folder under the name of the database cannot be opened as a file, and unlike a mere
    // removal it also prevents a new one from being made.
    ASSERT_TRUE(QDir().mkpath(database));
    // A new Store has to open the path again; the fixture's own store already worked with it while
    // it was still a file.
    registry::Store broken(store.folder());
    CommunicateSettings b(CommunicateRegistry(broken.rootKey(registry::Root::CurrentUser), kKey), setup);
    EXPECT_FALSE(b.load().ok());
    // The failure has to come back from the commit as well, not only from loading.
    EXPECT_FALSE(b.commit(O::ShowIcons).ok());
    EXPECT_EQ(b.value(O::ShowIcons), 1) << "the dialog still shows its defaults";
}

} // namespace
} // namespace sendwise::core

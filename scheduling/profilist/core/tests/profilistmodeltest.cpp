// Profilist's window state and commands, driven without the window.

#include "scheduling/profilist/core/profilistmodel.h"

#include "common/suiteprograms.h"
#include "common/testsupport/tempsuitehome.h"
#include "shared_dialogs/core/tests/registryfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace profilist {
namespace {

// Positions in the tab table, so they have to change along with its rows.
constexpr int kShotTab = 1;
constexpr int kMultiLineTab = 4;
const QString kShotKey = profileKey(profilistTab(kShotTab));

// Drives the model through the calls the window makes and checks the registry beside it, since a
// change in the model is often stored only by a later call.
class ProfilistModelTest : public sendwise::test::RegistryFixture {
protected:
    // The program's key is a parameter because the same key numbers occur under every program;
    // without it the shot profiles are meant.
    QString profilePath(int key, const QString& program = kShotKey) const
    {
        return program + QStringLiteral("\\LxBatProfile%1").arg(key);
    }
    // Shot profiles A, B, C under keys 0 to 2, each with its own options
    // and its own test folder; the model started on the shot tab.
    void startWithThreeShotProfiles()
    {
        const QStringList names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        for (int key = 0; key < names.size(); ++key) {
            put(profilePath(key), QStringLiteral("NameOfProfile"), names[key]);
            // The folder carries the profile's name, so a test can tell from which profile it was
            // taken.
            put(profilePath(key), QStringLiteral("LastSendTestDir"), QStringLiteral("/srv/") + names[key] + u'/');
            put(profilePath(key) + QStringLiteral("\\Communicate\\General\\Current"), QStringLiteral("Mark"),
                names[key]);
        }
        // Has to be written before start, which opens the tab named here.
        put(kSettingsKey, QStringLiteral("DefaultTabIndex"), kShotTab);
        model.start();
    }
    std::optional<QString> nameAt(int key) const { return text(profilePath(key), QStringLiteral("NameOfProfile")); }
    std::optional<QString> optionsMark(int key) const
    {
        return text(profilePath(key) + QStringLiteral("\\Communicate\\General\\Current"), QStringLiteral("Mark"));
    }

    // Built before the test's body runs. Values that a test puts into the registry count all the
    // same, because start reads them.
    ProfilistModel model{root};
};

// The order changes from A B C to A C B and then C A B, and the selection goes along with C from
// position 2 to 0.
TEST_F(ProfilistModelTest, testLastProfileMovedToTheTopIsStoredFirstOnATabChange)
{
    startWithThreeShotProfiles();
    model.selectEntry(2);
    model.moveUp();
    model.moveUp();
    EXPECT_EQ(model.names(), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(model.selected(), 0);
    EXPECT_EQ(nameAt(0), QStringLiteral("A")); // not stored before the save

    // Leaving a tab is what stores its order. Each profile's options have to follow its name.
    ASSERT_TRUE(model.changeTab(kMultiLineTab));
    for (int key = 0; key < 3; ++key) {
        EXPECT_EQ(nameAt(key), (QStringList{"C", "A", "B"})[key]);
        EXPECT_EQ(optionsMark(key), nameAt(key));
    }
    // The position C has after the moves is stored, not the 2 it was chosen at.
    EXPECT_EQ(number(kShotKey, QStringLiteral("DefaultProfile")), 0);

    // Coming back shows the stored order again and selects the stored default, which is C at
    // position 0.
    ASSERT_TRUE(model.changeTab(kShotTab));
    EXPECT_EQ(model.names(), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(model.selected(), 0);
    EXPECT_EQ(model.controls().NameOfProfile, QStringLiteral("C"));
}

TEST_F(ProfilistModelTest, testSaveAndTestStoresTheOrderAndStartsTheProgramWithTheProfile)
{
    startWithThreeShotProfiles();
    model.selectEntry(2);
    model.moveUp();
    model.moveUp();

    // Stores the moved order before a file is even chosen, so C is already under key 0 when the
    // checks below read it.
    const std::optional<ProfilistModel::TestChoice> choice = model.prepareTest();
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->stored);
    EXPECT_EQ(choice->filter, QStringLiteral("Shot File type [*.sht]|*.sht"));
    // Comes from C's own LastSendTestDir, which moved to key 0 along with the name.
    EXPECT_EQ(choice->initialFolder, QStringLiteral("/srv/C/"));
    EXPECT_EQ(model.controls().NameOfProfile, QStringLiteral("C"));
    EXPECT_EQ(nameAt(0), QStringLiteral("C"));
    // Nothing is left to be stored after the save, so the command goes off.
    EXPECT_FALSE(model.modifyEnabled());

    const QString folder = lumiscroll::test::freshFolder();
    // The space in the file name matters: the path has to arrive as one argument without quotes,
    // while the caption quotes each part and leaves out the folder.
    const TestLaunch launch = model.startTest(folder + QStringLiteral("/a b.sht"), QStringLiteral("/work"));
    EXPECT_EQ(launch.program, lumiscroll::programBesideThis(lumiscroll::SuiteProgram::Tickerpad));
    EXPECT_EQ(launch.arguments, (QStringList{folder + QStringLiteral("/a b.sht"), QStringLiteral("/s:C")}));
    EXPECT_EQ(launch.workingFolder, QStringLiteral("/work"));
    EXPECT_EQ(model.caption(), QStringLiteral("Batch testing... tickerpad \"a b.sht\" \"/s:C\""));
    // The folder of the chosen file becomes the profile's next starting folder, with the slash at
    // its end. It is written under key 0, where C is stored by now.
    EXPECT_EQ(text(profilePath(0), QStringLiteral("LastSendTestDir")), folder + u'/');

    // Focus on a control ends the test caption.
    model.focusEntered();
    EXPECT_EQ(model.caption(), QStringLiteral("Profilist"));
}

// The same link value is tried twice, before and after the file becomes executable, so only the
// permission decides between the two results.
TEST_F(ProfilistModelTest, testTheLinkValueNamesTheProgramWhenItIsOne)
{
    const QString program = lumiscroll::test::freshFolder() + QStringLiteral("/Editor");
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An empty file will do: the link check looks at the kind of file and its permission, not at
    // its content.
    file.close();
    put(kVersionKey, QStringLiteral("TickerpadLink"), program);
    put(kSettingsKey, QStringLiteral("DefaultTabIndex"), kShotTab);
    model.start();
    // Not executable: the program beside Profilist.
    EXPECT_EQ(model.linkPath(), QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tickerpad")));

    ASSERT_TRUE(file.setPermissions(file.permissions() | QFile::ExeOwner));
    ASSERT_TRUE(model.changeTab(kShotTab));
    EXPECT_EQ(model.linkPath(), program);
    // Tab 3 has a link value of its own, GlyphorLink, which is not set here; the one for Tickerpad
    // must not be used for it.
    ASSERT_TRUE(model.changeTab(3));
    EXPECT_EQ(model.linkPath(), lumiscroll::programBesideThis(lumiscroll::SuiteProgram::Glyphor));
}

TEST_F(ProfilistModelTest, testEraseClosesTheGapAndSelectsTheFirstProfile)
{
    startWithThreeShotProfiles();
    EXPECT_TRUE(model.eraseEnabled());
    model.selectEntry(1);
    // B goes from key 1 and C moves down into its place with its options.
    ASSERT_TRUE(model.erase());
    EXPECT_EQ(model.names(), (QStringList{"A", "C"}));
    EXPECT_EQ(nameAt(1), QStringLiteral("C"));
    EXPECT_EQ(optionsMark(1), QStringLiteral("C"));
    EXPECT_FALSE(exists(profilePath(2)));
    EXPECT_EQ(number(kShotKey, QStringLiteral("DefaultProfile")), 0);
    EXPECT_EQ(model.selected(), 0);

    // Position 0 is selected after the first erase, so this one removes A.
    ASSERT_TRUE(model.erase());
    EXPECT_EQ(model.names(), QStringList{"C"});
    // The last profile stays.
    EXPECT_FALSE(model.eraseEnabled());
    // Called although the command is off: the model itself keeps the last profile and still
    // reports success, so the window shows no warning.
    ASSERT_TRUE(model.erase());
    EXPECT_EQ(model.names(), QStringList{"C"});
}

TEST_F(ProfilistModelTest, testAddOfANewNameCopiesTheFirstProfileAndOfATakenNameChangesNothing)
{
    startWithThreeShotProfiles();
    // The last argument marks an edit as the user's; without it the commands would stay off.
    model.editName(QStringLiteral("B"), true);
    EXPECT_TRUE(model.addEnabled());
    EXPECT_EQ(model.add(), ProfileList::AddResult::NameTaken);
    // A taken name switches the command off again, so the same name is not simply tried once more.
    EXPECT_FALSE(model.addEnabled());
    EXPECT_EQ(model.names(), (QStringList{"A", "B", "C"}));

    model.editName(QStringLiteral("Night"), true);
    model.editInterDelay(900, true);
    // The values come from the controls, hence the delay of 900, while the options come from the
    // profile under key 0, hence the mark A.
    EXPECT_EQ(model.add(), ProfileList::AddResult::Added);
    EXPECT_EQ(model.names(), (QStringList{"A", "B", "C", "Night"}));
    EXPECT_EQ(model.selected(), 3);
    EXPECT_FALSE(model.addEnabled());
    EXPECT_FALSE(model.modifyEnabled());
    EXPECT_EQ(nameAt(3), QStringLiteral("Night"));
    EXPECT_EQ(number(profilePath(3), QStringLiteral("InterDelay")), 900);
    EXPECT_EQ(optionsMark(3), QStringLiteral("A"));
}

// Modify looks for its target by the name in the controls. A name that a profile has leads to that
// profile, whichever entry was chosen before; a new name renames the chosen one.
TEST_F(ProfilistModelTest, testModifyWithAnotherProfilesNameOverwritesThatProfile)
{
    startWithThreeShotProfiles();
    model.selectEntry(0);
    model.editName(QStringLiteral("C"), true);
    model.editSwitch(ProfilistModel::Switch::SendSubfiles, false, true);
    ASSERT_TRUE(model.modify());
    EXPECT_EQ(model.selected(), 2);
    EXPECT_EQ(number(profilePath(2), QStringLiteral("SendSubfiles")), 0);
    // The controls were loaded from A, and the test folder goes along with them into C's key.
    EXPECT_EQ(text(profilePath(2), QStringLiteral("LastSendTestDir")), QStringLiteral("/srv/A/"));
    // No value was ever stored here, so finding none shows that A's key was left alone.
    EXPECT_FALSE(number(profilePath(0), QStringLiteral("SendSubfiles")));
    EXPECT_EQ(model.names(), (QStringList{"A", "B", "C"}));

    model.selectEntry(1);
    model.editName(QStringLiteral("Day"), true);
    ASSERT_TRUE(model.modify());
    EXPECT_EQ(model.names(), (QStringList{"A", "Day", "C"}));
    EXPECT_EQ(nameAt(1), QStringLiteral("Day"));
}

// Filling the controls from the program must not look like an edit, or merely showing a profile
// would switch the commands on.
TEST_F(ProfilistModelTest, testOnlyTheUsersEditsEnableTheCommands)
{
    startWithThreeShotProfiles();
    model.editSwitch(ProfilistModel::Switch::CheckFiles, false, false);
    model.editEndChars(3, false);
    model.editName(QStringLiteral("X"), false);
    EXPECT_FALSE(model.modifyEnabled());
    EXPECT_FALSE(model.addEnabled());
    // The same number as before: it is the flag that counts and not whether the value changed. A
    // number alone enables Modify but not Add.
    model.editEndChars(3, true);
    EXPECT_TRUE(model.modifyEnabled());
    EXPECT_FALSE(model.addEnabled());
}

TEST_F(ProfilistModelTest, testNumbersAreKeptWithinTheFieldsRanges)
{
    put(profilePath(0), QStringLiteral("NameOfProfile"), "Odd");
    // Both stored numbers lie outside their fields: 90000 is brought down to the highest delay,
    // and 0 up to the lowest number of end characters.
    put(profilePath(0), QStringLiteral("InterDelay"), 90000);
    put(profilePath(0), QStringLiteral("EndChars"), 0);
    put(kSettingsKey, QStringLiteral("DefaultTabIndex"), kShotTab);
    model.start();
    EXPECT_EQ(model.controls().InterDelay, kMaxInterDelay);
    EXPECT_EQ(model.controls().EndChars, kMinEndChars);
    // Missing values: the defaults the window shows.
    ASSERT_TRUE(root.deleteSubkey(profilePath(0)).ok());
    // Creates the key again with an unrelated value, so the profile exists while none of its own
    // values do.
    put(profilePath(0), QStringLiteral("Spare"), 1);
    // Choosing the entry already shown reads the registry again; otherwise the name would still be
    // Odd.
    model.selectEntry(0);
    EXPECT_EQ(model.controls().NameOfProfile, QStringLiteral("Fisrt profile"));
}

// Tab and language are written by close, and a second model on the same registry then plays the
// next start.
TEST_F(ProfilistModelTest, testCloseStoresTheTabAndTheLanguageForTheNextStart)
{
    model.start();
    EXPECT_EQ(model.tab(), 0);
    EXPECT_EQ(model.language(), 0);
    ASSERT_TRUE(model.changeTab(3));
    model.setLanguage(1);
    ASSERT_TRUE(model.close());
    EXPECT_EQ(number(kSettingsKey, QStringLiteral("DefaultTabIndex")), 3);
    EXPECT_EQ(number(kSettingsKey, QStringLiteral("Language")), 1);

    ProfilistModel next(root);
    next.start();
    EXPECT_EQ(next.tab(), 3);
    EXPECT_EQ(next.language(), 1);

    // Out of the range 0 to 4. Unlike a default profile beyond its list, which becomes the last
    // one, such a tab becomes the first.
    put(kSettingsKey, QStringLiteral("DefaultTabIndex"), 9);
    ProfilistModel outside(root);
    outside.start();
    EXPECT_EQ(outside.tab(), 0);
}

TEST_F(ProfilistModelTest, testCommunicationSettingsOfTheProfileShownByItsKey)
{
    const QString pageKey = profileKey(profilistTab(kMultiLineTab));
    put(profilePath(0, pageKey), QStringLiteral("NameOfProfile"), "P");
    put(profilePath(1, pageKey), QStringLiteral("NameOfProfile"), "Q");
    put(kSettingsKey, QStringLiteral("DefaultTabIndex"), kMultiLineTab);
    model.start();
    model.selectEntry(0);
    // P is now shown at position 1, but the order is not stored and P is still under key 0.
    model.moveDown();
    const std::optional<CommunicateRequest> request = model.communicateRequest();
    ASSERT_TRUE(request);
    // The request has to use the key and not the position; LxBatProfile1 would open the settings
    // of Q.
    EXPECT_EQ(request->communicateKey,
              QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\Batch Profile\\Folionaut\\LxBatProfile0\\Communicate"));
    EXPECT_EQ(request->panelCode, kMultiRowPanelCode);
    EXPECT_EQ(request->nameOnlyMode, 1);

    // Both requests need a profile to work on, so on an empty tab they come back empty.
    ASSERT_TRUE(model.changeTab(kShotTab));
    EXPECT_FALSE(model.communicateRequest()); // no shot profiles
    EXPECT_FALSE(model.prepareTest());
}

} // namespace
} // namespace profilist

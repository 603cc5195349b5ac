/*
 * Drives Setup through its real windows, pressing buttons by object name, while test doubles
 * answer the prompts and record the programs started. A test first prepares the media, the store
 * or the answers, then calls setup(), which builds the application at its first use; start()
 * brings up the wizard, and waitForTheEnd() delivers events while the install runs. The checks
 * look at what a user would meet: window texts, messages, files and the log. The background
 * window, the folder browser and findMediaFolder() are also tested without the fixture.
 */
#include "installation/setup/forms/setupapplication.h"

#include "installation/core/installnames.h"
#include "installation/presence/windowbeacon.h"
#include "installation/setup/core/setuptexts.h"
#include "installation/setup/core/tests/setuptestsupport.h"
#include "installation/setup/forms/browseform.h"
#include "installation/setup/forms/installform.h"
#include "installation/setup/forms/setupbackground.h"

#include "common/testsupport/guitesthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <unistd.h>

namespace lumiscroll::installation {
namespace {

using lumiscroll::test::click;
using lumiscroll::test::getChild;
using lumiscroll::test::saveScreenshot;
using lumiscroll::test::textOf;
using test::exists;

// Check boxes and radio buttons stretch across their frames, and a mouse
// click in the middle may miss their text; press them as the keyboard does.
void press(const QObject* window, const QString& path)
{
    auto* button = getChild<QAbstractButton>(window, path);
    ASSERT_TRUE(button);
    // click() would work on a hidden button and do nothing on a disabled one, so both are checked
    // to keep the tests to what a user could press.
    EXPECT_TRUE(button->isVisible() && button->isEnabled()) << path.toStdString();
    button->click();
}

// Reports the uninstaller's window as gone at every look, so the removal of an old version has no
// window to wait for.
class NoWindow final : public WindowPresence {
public:
    bool isPresent() override { return false; }
};

// Setup on install media of its own, with the user's folders, the store
// and the instance name in a fresh folder, and the messages answered.
class SetupApplicationTest : public ::testing::Test {
protected:
    SetupApplicationTest()
    {
        test::writeMedia(media);
        test::makeFolder(shell.programs);
        test::makeFolder(shell.desktop);
    }

    // Builds Setup at the first call, so a test can rewrite the media, fill the store or occupy
    // the instance name beforehand. After m_setup.reset() the next call builds a new one in the
    // same surroundings.
    SetupApplication& setup()
    {
        if (!m_setup) {
            // The instance name lies in the fresh folder, so a Setup running elsewhere does not
            // answer to it. The last value shortens the timer interval from its default of 250 ms
            // to 1 ms.
            SetupEnvironment environment{media,  top + QStringLiteral("/home"), top + QStringLiteral("/media/setup"),
                                         top + QStringLiteral("/tmp"), kUser, store.get(), shell,
                                         top + QStringLiteral("/instance"), 1};
            // browsed is read when the browser is asked for, so a test may set it after start();
            // left empty, it means Cancel.
            m_setup = std::make_unique<SetupApplication>(
                environment, SetupServices{prompt, runner, volumes, rights, uninstallWindow, clock,
                                           [this](QWidget*, const QString&) { return browsed; }});
        }
        return *m_setup;
    }
    QWidget* options() { return setup().options(); }
    QString page() { return getChild<QStackedWidget>(options(), QStringLiteral("PageControl"))->currentWidget()->objectName(); }
    void next() { click(options(), QStringLiteral("NextButton")); }
    void toTheSummary()
    {
        // Four presses lead from the first page to the summary even with the component page on the
        // way; a shorter way stops the loop sooner. The limit keeps a wizard that does not advance
        // from looping forever.
        for (int i = 0; i < 4 && page() != QLatin1String("OKPage"); ++i)
            next();
        ASSERT_EQ(page(), QStringLiteral("OKPage"));
    }
    void waitForTheEnd()
    {
        const QDeadlineTimer deadline(30000);
        // The run is started by a paint event, which the test has to deliver itself. hasEnded()
        // turns true within endSetup(), before the ended() signal that is queued there.
        while (!setup().hasEnded() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        ASSERT_TRUE(setup().hasEnded());
    }

    const QString top = test::freshFolder();
    const QString media = top + QStringLiteral("/media");
    const QString install = top + QStringLiteral("/home/.local/opt/lumiscroll");
    const ShellFolders shell{top + QStringLiteral("/menu"), top + QStringLiteral("/menu"), top + QStringLiteral("/desk")};
    std::unique_ptr<registry::Store> store = test::freshStore();
    test::RecordingPrompt prompt;
    test::RecordingRunner runner;
    test::FixedVolumes volumes;
    // A user other than root, whose install goes below his home.
    static constexpr unsigned kUser = 1000;
    test::ChosenRights rights{kUser};
    NoWindow uninstallWindow;
    ManualClock clock;
    std::optional<QString> browsed;
    // Declared last and so destroyed first, since it holds references and a pointer to members
    // above.
    std::unique_ptr<SetupApplication> m_setup;
};

// Walks forward with the install type that opens the component page, then one page back. Later
// pages depend on earlier choices, so the order of the presses matters.
TEST_F(SetupApplicationTest, testWindowsKeepTheirNamesAndTheWizardItsPages)
{
    ASSERT_TRUE(setup().start());
    EXPECT_EQ(setup().background()->objectName(), QStringLiteral("TMainForm"));
    EXPECT_EQ(setup().background()->windowTitle(), QStringLiteral("Lumiscroll Setup"));
    EXPECT_TRUE(setup().background()->isVisible());
    ASSERT_TRUE(options());
    EXPECT_EQ(options()->objectName(), QStringLiteral("TOptionsForm"));
    EXPECT_EQ(options()->windowTitle(), QStringLiteral("Lumiscroll Setup Options"));
    EXPECT_TRUE(options()->isVisible());
    EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.shown.join(u'\n').toStdString();

    EXPECT_EQ(page(), QStringLiteral("IntroductionPage"));
    EXPECT_EQ(textOf(options(), QStringLiteral("InstallDirectoryEdit")), install);
    EXPECT_FALSE(getChild<QPushButton>(options(), QStringLiteral("BackButton"))->isEnabled());
    EXPECT_EQ(textOf(options(), QStringLiteral("ExitSetupButton")), QStringLiteral("&ExitSetup"));
    saveScreenshot(options(), QStringLiteral("setup-introduction"));

    next();
    EXPECT_EQ(page(), QStringLiteral("InstallTypePage"));
    EXPECT_EQ(textOf(options(), QStringLiteral("FreeSpaceLabel")), QStringLiteral("5,12 GB"));
    EXPECT_TRUE(getChild<QRadioButton>(options(), QStringLiteral("InstallType0RadioButton"))->isChecked());
    saveScreenshot(options(), QStringLiteral("setup-install-type"));

    press(options(), QStringLiteral("InstallType2RadioButton"));
    next();
    EXPECT_EQ(page(), QStringLiteral("SelectComponentPage"));
    EXPECT_EQ(textOf(options(), QStringLiteral("RequiredSpaceLabel")), QStringLiteral("5,85 kB"));
    // Unticking component 4 is what disables its shortcut box on the next page; component 5 is
    // left alone, and its box stays usable.
    press(options(), QStringLiteral("Component4CheckBox"));
    EXPECT_FALSE(getChild<QCheckBox>(options(), QStringLiteral("Component4CheckBox"))->isChecked());
    saveScreenshot(options(), QStringLiteral("setup-components"));

    next();
    EXPECT_EQ(page(), QStringLiteral("SelectShortcutPage"));
    EXPECT_FALSE(getChild<QCheckBox>(options(), QStringLiteral("Component4ShortcutCheckBox"))->isEnabled());
    EXPECT_TRUE(getChild<QCheckBox>(options(), QStringLiteral("Component5ShortcutCheckBox"))->isEnabled());
    EXPECT_FALSE(getChild<QCheckBox>(options(), QStringLiteral("Component6ShortCutCheckBox"))->isVisibleTo(options()));
    // Ticking these two boxes gives the summary its first two shortcut lines, Skupina and B.
    press(options(), QStringLiteral("GroupShortcutCheckBox"));
    press(options(), QStringLiteral("Component2ShortcutCheckBox"));
    saveScreenshot(options(), QStringLiteral("setup-shortcuts"));

    next();
    EXPECT_EQ(page(), QStringLiteral("OKPage"));
    EXPECT_EQ(textOf(options(), QStringLiteral("NextButton")), QStringLiteral("&Install"));
    EXPECT_EQ(textOf(options(), QStringLiteral("OKInstallTypeLabel")), QStringLiteral("Voliteľná"));
    EXPECT_EQ(textOf(options(), QStringLiteral("OKComponent4Label")), QStringLiteral("Simulator"));
    EXPECT_EQ(textOf(options(), QStringLiteral("OKShortCut1Label")), QStringLiteral("Skupina"));
    EXPECT_EQ(textOf(options(), QStringLiteral("OKShortCut2Label")), QStringLiteral("B"));
    saveScreenshot(options(), QStringLiteral("setup-summary"));

    click(options(), QStringLiteral("BackButton"));
    EXPECT_EQ(page(), QStringLiteral("SelectShortcutPage"));
    EXPECT_EQ(textOf(options(), QStringLiteral("NextButton")), QStringLiteral("&Next >"));
}

TEST_F(SetupApplicationTest, testFolderBoxRefusesKeysAndTakesTheBrowsersChoice)
{
    ASSERT_TRUE(setup().start());
    auto* folder = getChild<QLineEdit>(options(), QStringLiteral("InstallDirectoryEdit"));
    folder->clear();
    // The keys ?, * and | are refused as they are typed, so of these twelve characters nine
    // arrive.
    lumiscroll::test::typeText(folder, QStringLiteral("/opt/a?b*c|d"));
    EXPECT_EQ(folder->text(), QStringLiteral("/opt/abcd"));
    browsed = top + QStringLiteral("/chosen");
    click(options(), QStringLiteral("BrowseButton"));
    EXPECT_EQ(folder->text(), *browsed);
    next();
    next();
    next();
    // Only the last seven characters are compared, the length of "/chosen", so the check does not
    // depend on how the label shows the long front of the path.
    EXPECT_EQ(textOf(options(), QStringLiteral("OKInstallDirectoryLabel")).right(7), QStringLiteral("/chosen"));
}

TEST_F(SetupApplicationTest, testInstallThroughTheWindows)
{
    ASSERT_TRUE(setup().start());
    toTheSummary();
    // The button is &Install here. The click brings the folder question, closes the wizard and
    // makes the progress window; the run itself waits for that window's first paint.
    next();
    // The missing folder was asked for and made; the wizard is gone.
    EXPECT_EQ(prompt.questions(), QStringList{setuptexts::folderMissing(install)});
    EXPECT_FALSE(options()->isVisible());
    ASSERT_TRUE(setup().progress());
    EXPECT_EQ(setup().progress()->windowTitle(), QStringLiteral("Lumiscroll Install"));
    waitForTheEnd();
    EXPECT_EQ(prompt.shown.last(), QStringLiteral("information: Inštalácia prebehla úspešne."));
    EXPECT_EQ(test::readBytes(install + QStringLiteral("/bin/glyphor")), QByteArray("glyphor"));
    EXPECT_TRUE(exists(shell.programs + QStringLiteral("/Lumiscroll/Glyphor.desktop")));
    // The progress window is hidden at the end but not destroyed, so its texts can still be read.
    EXPECT_EQ(textOf(setup().progress(), QStringLiteral("CompleteLabel")), QStringLiteral("100% Complete"));
    EXPECT_FALSE(getChild<QPushButton>(setup().progress(), QStringLiteral("ExitButton"))->isEnabled());
    EXPECT_FALSE(setup().background()->isVisible());
    // The log ties the parents the wizard made to the install.
    const QStringList log = UninstallLog::load(install + QStringLiteral("/UnInstall.dat")).log.lines();
    // The heading is followed by the install folder itself, then its parents from the outermost
    // inwards, each with a closing slash.
    EXPECT_EQ(log.mid(0, 5), (QStringList{"<RemoveDirectory<", install + "/", top + "/home/", top + "/home/.local/",
                                          top + "/home/.local/opt/"}));
}

TEST_F(SetupApplicationTest, testProgressWindowWhileADiskIsAwaited)
{
    // Replaces the media written by the constructor, before setup() is first called, so that the
    // run has to ask for disk 2.
    test::writeMedia(media, 2);
    ASSERT_TRUE(setup().start());
    toTheSummary();
    next();
    ASSERT_TRUE(setup().progress());
    // The disk prompt: the window as it stands, then Cancel and Yes.
    prompt.onQuestion = [this](const QString& text) {
        if (text.startsWith(QStringLiteral("Vložte")))
            saveScreenshot(setup().progress(), QStringLiteral("setup-progress"));
    };
    // Set after the wizard's folder question has been answered, so the two go to what follows:
    // Cancel for the disk, which leads to the quit question, and Yes for that.
    prompt.answers = {false, true};
    waitForTheEnd();
    EXPECT_EQ(prompt.questions(), (QStringList{setuptexts::folderMissing(install),
                                               setuptexts::insertDisk(media, 2), setuptexts::confirmQuit()}));
    EXPECT_EQ(setup().run()->ending(), InstallRun::Ending::RolledBack);
    // The rollback reaches up to the parents the wizard made, as the home folder did not exist
    // before.
    EXPECT_FALSE(exists(top + QStringLiteral("/home")));
    EXPECT_EQ(textOf(setup().progress(), QStringLiteral("InstallLabel")), QStringLiteral("Install Progress"));
}

TEST_F(SetupApplicationTest, testExitSetupAsksFirst)
{
    ASSERT_TRUE(setup().start());
    // One answer for each press of ExitSetup. The two questions counted at the end show that the
    // wizard's own close, tried in between, asked nothing.
    prompt.answers = {false, true};
    click(options(), QStringLiteral("ExitSetupButton"));
    EXPECT_FALSE(setup().hasEnded());
    EXPECT_TRUE(options()->isVisible());
    // The wizard's own close box does nothing.
    options()->close();
    EXPECT_TRUE(options()->isVisible());
    click(options(), QStringLiteral("ExitSetupButton"));
    // True without any waiting: the click closes the background, whose closeEvent() has the
    // question asked and, on Yes, endSetup() run before the close returns.
    EXPECT_TRUE(setup().hasEnded());
    EXPECT_EQ(prompt.questions(), QStringList(2, setuptexts::confirmQuit()));
}

TEST_F(SetupApplicationTest, testStartsThatEndAtOnce)
{
    {
        // Plays the copy already running. It lives only in this block, so the name is free again
        // for the second start.
        WindowBeacon running(top + QStringLiteral("/instance"));
        ASSERT_TRUE(running.listen());
        EXPECT_FALSE(setup().start());
        EXPECT_EQ(prompt.shown, QStringList{QStringLiteral("information: ") + setuptexts::secondInstance()});
    }
    // Without this, setup() would go on handing out the application that has already ended.
    m_setup.reset();
    prompt.shown.clear();
    QFile::remove(media + QStringLiteral("/Install/standart.dat"));
    EXPECT_FALSE(setup().start());
    EXPECT_EQ(prompt.warnings(), QStringList{QStringLiteral("Can`t find file \"Standart.dat\"\rSetup will closed.")});
}

TEST_F(SetupApplicationTest, testInstalledVersionIsRemovedWithItsOwnUnInstall)
{
    const QString old = top + QStringLiteral("/old/");
    test::writeFile(old + QStringLiteral("UnInstall.dat"));
    test::writeFile(old + QStringLiteral("UnInstall"));
    const registry::Key key =
        store->rootKey(registry::Root::CurrentUser).openSubkey(installationKey(), registry::OpenMode::Create).value();
    ASSERT_TRUE(key.writeString(uninstallLogValue(), old + QStringLiteral("UnInstall.dat")).ok());
    ASSERT_TRUE(key.writeString(uninstallProgramValue(), old + QStringLiteral("UnInstall")).ok());
    ASSERT_TRUE(setup().start());
    EXPECT_EQ(prompt.questions(), QStringList{QStringLiteral("Táto verzia Lumiscroll Software je už \rnainštalovaná. Odinštalovat ju?")});
    // The store named the log and the program; what was started is that program, with the log as
    // its one argument.
    EXPECT_EQ(runner.waitedFor, (QList<ProgramStart>{{old + "UnInstall", {old + "UnInstall.dat"}, QString()}}));
    EXPECT_TRUE(options()->isVisible());
}

TEST_F(SetupApplicationTest, testNewerVersionWithoutInformationAsksToInstallAnyway)
{
    // The product's key alone is enough for a newer version to be found, but it does not tell how
    // to uninstall it.
    ASSERT_TRUE(store->rootKey(registry::Root::CurrentUser).openSubkey(productKey(), registry::OpenMode::Create).ok());
    // OK to the removal, then No to installing without it, so Setup ends with no program started.
    prompt.answers = {true, false};
    EXPECT_FALSE(setup().start());
    EXPECT_EQ(prompt.questions(), (QStringList{setuptexts::removeInstalledVersion(QStringLiteral("Novšia")),
                                               setuptexts::noUninstallInformation()}));
    EXPECT_TRUE(runner.waitedFor.isEmpty());
    EXPECT_TRUE(setup().hasEnded());
}

TEST(SetupWindowsTest, testBackgroundAndBrowserScreenshots)
{
    SetupBackground background(QStringLiteral("Lumiscroll"));
    background.resize(800, 500);
    background.show();
    saveScreenshot(&background, QStringLiteral("setup-background"));
    const QString folder = test::freshFolder();
    test::makeFolder(folder + QStringLiteral("/lumiscroll"));
    // The folder not-yet does not exist, so the browser selects the parent that does.
    BrowseForm browser(folder + QStringLiteral("/lumiscroll/not-yet"));
    EXPECT_EQ(browser.windowTitle(), QStringLiteral("Browse"));
    browser.show();
    EXPECT_EQ(browser.selectedFolder(), folder + QStringLiteral("/lumiscroll"));
    saveScreenshot(&browser, QStringLiteral("setup-browse"));
}

TEST(MediaFolderTest, testCurrentFolderThenTheProgramsOwn)
{
    const QString media = test::freshFolder();
    const QString elsewhere = test::freshFolder();
    test::writeFile(media + QStringLiteral("/Install/standart.dat"));
    // The three cases are the script in the current folder, in the program's folder, and in
    // neither, where the current folder is still the answer.
    EXPECT_EQ(findMediaFolder(media, elsewhere), media);
    EXPECT_EQ(findMediaFolder(elsewhere, media), media);
    EXPECT_EQ(findMediaFolder(elsewhere, elsewhere), elsewhere);
}

} // namespace
} // namespace lumiscroll::installation

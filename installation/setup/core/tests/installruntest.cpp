/*
 * Drives a whole install run from the media to its ending, with the windows, prompts and program
 * starts replaced by recorders. The run works through the event loop: it reports status, asks for
 * disks, and at its end closes the background window, which calls back into the run before Setup
 * is told to end. Hooks in the recorded windows let a test step in at a chosen moment, such as a
 * status text or a disk prompt. The endings covered are a finished install, a roll back and a quit
 * before the copy.
 */
#include "installation/setup/core/installrun.h"

#include "installation/core/commandlines.h"
#include "installation/core/installnames.h"
#include "installation/core/uninstalllog.h"
#include "installation/setup/core/setuptexts.h"
#include "installation/setup/core/tests/setuptestsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace lumiscroll::installation {
namespace {

using test::exists;

// The windows of the run: what they were shown and asked, and the closing
// of the background window handed back to the run as the window does.
class RecordingWindows final : public RunHost {
public:
    void showStatus(const QString& text) override
    {
        // Recorded before the hook runs, so a hook that changes the files does so at exactly this
        // point of the run.
        statuses.append(text);
        if (onStatus)
            onStatus(text);
    }
    void showProgress(int position, int maximum, const QString& percent) override
    {
        lastProgress = QStringLiteral("%1/%2 %3").arg(position).arg(maximum).arg(percent);
    }
    void setCancelEnabled(bool enabled) override { cancelStates.append(enabled); }
    bool askForDisk(const QString& text) override
    {
        diskPrompts.append(text);
        // The hook gets the number of this prompt, counted from 1. Without a hook the answer is
        // Cancel, which a test can use to bring up the question about quitting.
        return onDisk ? onDisk(static_cast<int>(diskPrompts.size())) : false;
    }
    void closeBackground() override
    {
        ++closes;
        // Calls back into the run while the run is still inside closeBackground(), so the run has
        // to bear that.
        if (run)
            run->closeRequested();
    }
    void endSetup() override { ended = true; }

    // Not owned. makeRun() sets it, and it must be cleared if the run may go while the windows
    // could still call it.
    InstallRun* run = nullptr;
    QStringList statuses;
    QString lastProgress;
    QList<bool> cancelStates;
    QStringList diskPrompts;
    std::function<bool(int)> onDisk;
    std::function<void(const QString&)> onStatus;
    int closes = 0;
    bool ended = false;
};

class InstallRunTest : public ::testing::Test {
protected:
    InstallRunTest()
    {
        test::makeFolder(shell.programs);
        test::makeFolder(shell.desktop);
        choice.sourceFolder = media;
        choice.installFolder = install;
        choice.components = ComponentMask::fromText(QStringLiteral("111111"));
        // The folders the wizard made, outermost first. A run that is quit or rolled back has to
        // take them away again.
        choice.createdFolders = {top + QStringLiteral("/home"), top + QStringLiteral("/home/lumiscroll")};
        test::makeFolder(install);
    }

    // The media with one or two disks, and the head Setup read from it.
    void writeScript(int diskCount, const QStringList& extraCopies = {})
    {
        test::writeMedia(media, diskCount, extraCopies);
        // Read from the media just written, so this has to come before makeRun(), which hands the
        // head to the run.
        head = ScriptHead::read(InstallScript::load(media + QStringLiteral("Install/standart.dat")).script);
    }

    std::unique_ptr<InstallRun> makeRun()
    {
        // The run is given the fixture's store, windows, prompt and runner. The tests keep it in a
        // local variable, so it is gone before those are.
        auto run = std::make_unique<InstallRun>(head, choice,
                                                RunEnvironment{store.get(), shell, top + QStringLiteral("/setup"),
                                                               top + QStringLiteral("/tmp"), ::geteuid(), 1},
                                                windows, prompt, runner);
        windows.run = run.get();
        return run;
    }
    // Runs the event loop until Setup ends.
    void runToTheEnd(InstallRun& run)
    {
        run.start();
        // The limit is checked between rounds of events, so a run that never reports its end fails
        // the assertion below.
        const QDeadlineTimer deadline(30000);
        while (!windows.ended && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        ASSERT_TRUE(windows.ended);
    }
    QStringList log() const { return UninstallLog::load(install + QStringLiteral("UnInstall.dat")).log.lines(); }

    // The media, install and shell folders are built from this one, so it has to be declared
    // before them.
    const QString top = test::freshFolder();
    const QString media = top + QStringLiteral("/media/");
    const QString install = top + QStringLiteral("/home/lumiscroll/");
    const ShellFolders shell{top + QStringLiteral("/menu"), top + QStringLiteral("/menu"), top + QStringLiteral("/desk")};
    InstallChoice choice;
    ScriptHead head;
    std::unique_ptr<registry::Store> store = test::freshStore();
    RecordingWindows windows;
    test::RecordingPrompt prompt;
    test::RecordingRunner runner;
};

TEST_F(InstallRunTest, testRunCopiesWritesTheRegistryAndShortcutsAndFinishes)
{
    writeScript(1);
    std::unique_ptr<InstallRun> run = makeRun();
    runToTheEnd(*run);
    EXPECT_EQ(run->ending(), InstallRun::Ending::Finished);
    EXPECT_EQ(prompt.shown, QStringList{QStringLiteral("information: Inštalácia prebehla úspešne.")});
    EXPECT_EQ(test::readBytes(install + QStringLiteral("bin/glyphor")), QByteArray("glyphor"));
    EXPECT_TRUE(exists(shell.programs + QStringLiteral("/Lumiscroll/Glyphor.desktop")));
    EXPECT_TRUE(UninstallLog(log()).isComplete());
    // Cancel is enabled once and disabled once; it is not offered again for the registry and
    // shortcut work.
    EXPECT_EQ(windows.cancelStates, (QList<bool>{true, false}));
    EXPECT_EQ(windows.statuses.first(), QStringLiteral("Compute size ..."));
    EXPECT_EQ(windows.statuses.last(), QStringLiteral("End of create group."));
    EXPECT_EQ(windows.lastProgress, QStringLiteral("20/20 100% Complete"));
    const registry::Key key = store->rootKey(registry::Root::CurrentUser).openSubkey(installationKey()).value();
    EXPECT_EQ(key.readString(uninstallLogValue()), install + QStringLiteral("UnInstall.dat"));
    EXPECT_EQ(key.readString(QStringLiteral("GlyphorLink")), install + QStringLiteral("bin/glyphor"));
    // A finished install has nothing to undo, so no program is left running behind it.
    EXPECT_TRUE(runner.detached.isEmpty());
}

// The closing message lists what could not be installed.
TEST_F(InstallRunTest, testFailedCopiesAreCountedAndListed)
{
    // An extra copy line whose target lies in the folder "missing" below the install folder; this
    // is the one copy that fails.
    writeScript(1, {"Eraser>missing\\Eraser/6|x"});
    std::unique_ptr<InstallRun> run = makeRun();
    runToTheEnd(*run);
    // A failed copy does not stop the run: it still finishes, with the warning in place of the
    // message of success.
    EXPECT_EQ(run->ending(), InstallRun::Ending::Finished);
    EXPECT_EQ(prompt.warnings(), QStringList{setuptexts::installIncomplete({install + "missing/Eraser"})});
    EXPECT_TRUE(prompt.warnings().first().contains(QStringLiteral(" 1 súborov")));
    // The target that failed is in the log all the same.
    EXPECT_TRUE(log().contains(install + QStringLiteral("missing/Eraser")));
}

// A log that cannot take the registry's and shortcuts' lines stops the
// install instead of ending it as a success.
TEST_F(InstallRunTest, testLogLostAfterTheCopyStopsTheInstall)
{
    writeScript(1);
    windows.onStatus = [this](const QString& text) {
        // Has to match the run's text letter for letter, or the hook never fires. This status
        // falls between the copy and the registry work, and a folder in the log's place makes
        // opening it fail whatever the user's rights.
        if (text == QLatin1String("End of copyring files.")) {
            QFile::remove(choice.logPath());
            test::makeFolder(choice.logPath());
        }
    };
    std::unique_ptr<InstallRun> run = makeRun();
    runToTheEnd(*run);
    EXPECT_EQ(run->ending(), InstallRun::Ending::RolledBack);
    EXPECT_EQ(prompt.warnings(), QStringList{setuptexts::logNotWritten(choice.logPath())});
    EXPECT_FALSE(prompt.shown.join(u'\n').contains(setuptexts::installSucceeded()));
    // The log failed before the uninstall information was due, so the registry does not name an
    // installation that was rolled back.
    EXPECT_FALSE(store->rootKey(registry::Root::CurrentUser).subkeyExists(installationKey()));
}

TEST_F(InstallRunTest, testDiskPromptCancelAndNoAsksForTheSameDiskAgain)
{
    writeScript(2);
    // The second disk's file is there from the start; what is lacking is Disk2.id, and that is
    // what makes the run ask.
    test::writeFile(media + QStringLiteral("disk2.txt"), "two");
    // No to the question about quitting.
    prompt.answers = {false};
    // The first prompt is cancelled. After the No the same prompt comes again, and this time the
    // disk's mark is put in place before it is confirmed.
    windows.onDisk = [this](int prompts) {
        if (prompts == 1)
            return false;
        test::writeFile(media + QStringLiteral("Disk2.id"));
        return true;
    };
    std::unique_ptr<InstallRun> run = makeRun();
    runToTheEnd(*run);
    EXPECT_EQ(windows.diskPrompts, QStringList(2, setuptexts::insertDisk(top + QStringLiteral("/media"), 2)));
    EXPECT_EQ(prompt.questions(), QStringList{setuptexts::confirmQuit()});
    EXPECT_EQ(run->ending(), InstallRun::Ending::Finished);
    EXPECT_EQ(test::readBytes(install + QStringLiteral("share/disk2.txt")), QByteArray("two"));
}

// Before UnInstall is in the install folder, Setup's own engine undoes the
// copy: nothing the run made is left.
TEST_F(InstallRunTest, testCancelMidCopyLeavesNothingBehind)
{
    QDir(install).removeRecursively();
    QDir(top + QStringLiteral("/home")).removeRecursively();
    // Made before the snapshot, as Eraser's private copy goes here and the folder itself would
    // otherwise show up as a difference.
    test::makeFolder(top + QStringLiteral("/tmp"));
    writeScript(2);
    // Taken once the media is written and before the install folder exists, so it is the state the
    // roll back has to restore.
    const QMap<QString, QByteArray> before = test::treeOf(top);
    test::makeFolder(install); // as the wizard makes it
    std::unique_ptr<InstallRun> run = makeRun();
    // The progress window's Cancel while disk 2 is awaited, then Yes.
    windows.onDisk = [&run](int) {
        // Cancel is pressed while the prompt is still open, and the prompt is then confirmed. The
        // cancel has to win over the disk that was just accepted.
        run->cancelPressed();
        return true;
    };
    runToTheEnd(*run);
    EXPECT_EQ(run->ending(), InstallRun::Ending::RolledBack);
    EXPECT_EQ(prompt.questions(), QStringList{setuptexts::confirmQuit()});
    // Eraser was copied: it is started to clean up after the engine.
    ASSERT_EQ(runner.detached.size(), 1);
    EXPECT_EQ(runner.detached.first().arguments.first(), install + QStringLiteral("UnInstall"));
    EXPECT_FALSE(exists(install));
    QMap<QString, QByteArray> after = test::treeOf(top);
    // Eraser's private copy, which Eraser itself removes once it has run.
    for (auto it = after.begin(); it != after.end();)
        it = it.key().startsWith(QLatin1String("tmp/lumiscroll-eraser-")) ? after.erase(it) : std::next(it);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(store->rootKey(registry::Root::CurrentUser).subkeyExists(installationKey()));
}

TEST_F(InstallRunTest, testRollBackStartsTheUnInstallTheCopyPutInPlace)
{
    test::writeFile(media + QStringLiteral("UnInstall"), "uninstall");
    QFile::setPermissions(media + QStringLiteral("UnInstall"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Puts UnInstall itself among the files to copy, so it is in the install folder by the time
    // disk 2 is asked for.
    writeScript(2, {"UnInstall>UnInstall/9|x"});
    // Yes to quitting. No disk hook is set, so the prompt for disk 2 is cancelled and leads to
    // that question.
    prompt.answers = {true};
    std::unique_ptr<InstallRun> run = makeRun();
    runToTheEnd(*run);
    EXPECT_EQ(run->ending(), InstallRun::Ending::RolledBack);
    // With UnInstall in place the run starts it detached and leaves the work to it. The runner
    // just records the start, which is why the copied files are still there below.
    EXPECT_EQ(runner.detached, QList<ProgramStart>{uninstallCommandLine(install)});
    // UnInstall does the removing.
    EXPECT_TRUE(exists(install + QStringLiteral("bin/glyphor")));
    // The log stops where the copy was broken off, so it lacks its end.
    EXPECT_FALSE(UninstallLog(log()).isComplete());
}

TEST_F(InstallRunTest, testQuitBeforeTheCopyBeganTakesAwayTheWizardsFolders)
{
    writeScript(1);
    std::unique_ptr<InstallRun> run = makeRun();
    // Called without start(), so no event loop is needed: the run ends inside this call.
    run->closeRequested();
    EXPECT_TRUE(windows.ended);
    EXPECT_EQ(run->ending(), InstallRun::Ending::Quit);
    EXPECT_FALSE(exists(top + QStringLiteral("/home")));
    EXPECT_FALSE(run->copyBegan());
}

TEST_F(InstallRunTest, testRunEndedWhileTheCopyWaitsDoesNotHang)
{
    // With two disks the copy comes to a point where it waits for an answer, which is the state
    // this test needs.
    writeScript(2);
    windows.onDisk = [](int) { return false; };
    prompt.answers = {false};
    {
        std::unique_ptr<InstallRun> run = makeRun();
        // closeBackground() now just counts, so the run never gets its closeRequested() and stays
        // waiting.
        windows.run = nullptr; // the background window does not ask
        run->start();
        const QDeadlineTimer deadline(30000);
        while (windows.closes == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        // The closing brace after this destroys the run in the middle of its wait. The destructor
        // has to end the waiting copy and return; if it did not, the test would hang there.
        ASSERT_EQ(windows.closes, 1);
    }
    // Being destroyed is not an ending: the windows are not told that Setup is over.
    EXPECT_FALSE(windows.ended);
}

} // namespace
} // namespace lumiscroll::installation

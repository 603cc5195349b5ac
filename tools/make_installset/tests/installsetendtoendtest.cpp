// The suite's own install set, installed by Setup through its windows into
// a user's folders made for the test, its programs started from the install
// folder, and removed again by the installed UnInstall and Eraser: after the
// removal, the user's folders and settings are as they were before.
#include "installation/core/installnames.h"
#include "installation/core/uninstalllog.h"
#include "installation/core/windowpresence.h"
#include "installation/presence/windowbeacon.h"
#include "installation/setup/core/filecopy.h"
#include "installation/setup/core/setuptexts.h"
#include "installation/setup/core/tests/setuptestsupport.h"
#include "installation/setup/forms/installform.h"
#include "installation/setup/forms/setupapplication.h"

#include "common/suitefolder.h"
#include "common/testsupport/guitesthelpers.h"
#include "common/textfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <unistd.h>

namespace lumiscroll::installation {
namespace {

using lumiscroll::test::click;
using lumiscroll::test::getChild;
using test::exists;

constexpr int kProcessWaitMs = 120000;

// Every value of the store with its key, one line each. Keys without values
// are left out: the store makes the ancestors of every key it writes.
void dumpKey(const registry::Key& key, QStringList& lines)
{
    for (const QString& value : key.valueNames()) {
        const QString data = key.readString(value).value_or(
            key.readInt32(value) ? QString::number(*key.readInt32(value)) : QString::fromLatin1(key.readBinary(value).value_or(QByteArray()).toHex()));
        lines.append(registry::rootName(key.root()) + u'\\' + key.path() + u':' + value + u'=' + data);
    }
    for (const QString& name : key.subkeyNames())
        dumpKey(key.openSubkey(name).value(), lines);
}

QStringList dumpStore(registry::Store& store)
{
    QStringList lines;
    for (registry::Root root : {registry::Root::CurrentUser, registry::Root::LocalMachine, registry::Root::ClassesRoot})
        dumpKey(store.rootKey(root), lines);
    return lines;
}

// Runs the event loop until the condition holds.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = kProcessWaitMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

class InstallSetEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installSet = qEnvironmentVariable("LUMISCROLL_TEST_INSTALLSET");
        if (installSet.isEmpty() || !QFileInfo(installSet + QStringLiteral("/setup")).isExecutable())
            GTEST_SKIP() << "no install set (the ctest fixture installset_written makes it)";
        // A new user's folders: everything Setup, UnInstall and Eraser find
        // through the environment lies in the test's own folder.
        for (const char* folder : {"home/Desktop", "home/.local/share", "home/.config", "usr/share", "tmp", "run"})
            test::makeFolder(world + u'/' + QLatin1String(folder));
        QFile::setPermissions(world + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", QFile::encodeName(world + QStringLiteral("/home")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(world + QStringLiteral("/home/.local/share")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(world + QStringLiteral("/home/.config")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(world + QStringLiteral("/usr/share")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(world + QStringLiteral("/run")));
        qputenv("TMPDIR", QFile::encodeName(world + QStringLiteral("/tmp")));
        // Settings of the test's own, which UnInstall reads as well.
        qputenv("LUMISCROLL_HOME", QFile::encodeName(test::freshFolder()));
        store = std::make_unique<registry::Store>(registryFolder());
        shell = ShellFolders::standard();
        test::makeFolder(shell.programs);
    }

    // The world's folders and files, the sockets of running windows aside.
    QMap<QString, QByteArray> worldTree() const
    {
        QMap<QString, QByteArray> tree = test::treeOf(world);
        for (auto it = tree.begin(); it != tree.end();)
            it = it.key().startsWith(QLatin1String("run/")) ? tree.erase(it) : std::next(it);
        return tree;
    }

    std::unique_ptr<SetupApplication> makeSetup(const QString& media)
    {
        const SetupEnvironment environment{media,
                                           world + QStringLiteral("/home"),
                                           media + QStringLiteral("/setup"),
                                           world + QStringLiteral("/tmp"),
                                           ::geteuid(),
                                           store.get(),
                                           shell,
                                           world + QStringLiteral("/run/setup"),
                                           250};
        return std::make_unique<SetupApplication>(
            environment, SetupServices{prompt, runner, volumes, rights, uninstallWindow, clock, {}});
    }

    // Through the wizard to Install, into the folder.
    void install(SetupApplication& setup, bool desktopShortcuts)
    {
        ASSERT_TRUE(setup.start()) << prompt.shown.join(u'\n').toStdString();
        QWidget* options = setup.options();
        auto* folder = getChild<QLineEdit>(options, QStringLiteral("InstallDirectoryEdit"));
        folder->setText(installFolder);
        Q_EMIT folder->textEdited(installFolder);
        const auto page = [options] {
            return getChild<QStackedWidget>(options, QStringLiteral("PageControl"))->currentWidget()->objectName();
        };
        for (int i = 0; i < 4 && page() != QLatin1String("OKPage"); ++i) {
            if (page() == QLatin1String("SelectShortcutPage") && desktopShortcuts) {
                getChild<QAbstractButton>(options, QStringLiteral("GroupShortcutCheckBox"))->click();
                getChild<QAbstractButton>(options, QStringLiteral("Component5ShortcutCheckBox"))->click();
            }
            click(options, QStringLiteral("NextButton"));
        }
        ASSERT_EQ(page(), QStringLiteral("OKPage"));
        click(options, QStringLiteral("NextButton"));
    }

    // The programs of the set: its files below bin/ with a menu entry.
    QStringList windowPrograms() const
    {
        QStringList programs;
        for (const QString& entry : QDir(installSet + QStringLiteral("/share/applications")).entryList({"*.desktop"})) {
            QSettings desktop(installSet + QStringLiteral("/share/applications/") + entry, QSettings::IniFormat);
            programs.append(desktop.value(QStringLiteral("Desktop Entry/Exec")).toString());
        }
        return programs;
    }

    // Setup's own files on the media, which are not installed.
    static bool isMediaOnly(const QString& relative)
    {
        return relative == QLatin1String("setup") || relative == QLatin1String("Disk1.id") || relative.startsWith(QLatin1String("Install/"));
    }

    // What the user has when Setup is about to make the install folder,
    // after its rights probe.
    void takeTheSnapshotBeforeTheInstall()
    {
        prompt.onQuestion = [this](const QString& text) {
            if (text == setuptexts::folderMissing(installFolder)) {
                before = worldTree();
                registryBefore = dumpStore(*store);
            }
        };
    }

    // Waits until UnInstall's Eraser has removed the install folder and itself.
    void waitForTheRemoval()
    {
        const QString temp = world + QStringLiteral("/tmp");
        EXPECT_TRUE(waitFor([&] {
            return !exists(installFolder)
                && QDir(temp).entryList({"lumiscroll-eraser-*"}, QDir::AllEntries | QDir::Hidden).isEmpty();
        })) << "the install folder or Eraser's copy stays";
    }

    QString installSet;
    QMap<QString, QByteArray> before;
    QStringList registryBefore;
    const QString world = test::freshFolder();
    const QString installFolder = world + QStringLiteral("/home/apps/lumiscroll");
    ShellFolders shell;
    std::unique_ptr<registry::Store> store;
    test::RecordingPrompt prompt;
    SystemProcessRunner runner;
    SystemVolumeProbe volumes;
    SystemFolderRights rights;
    LocalServerPresence uninstallWindow{windowServerName(uninstallWindowClass(), uninstallWindowTitle())};
    SystemClock clock;
};

TEST_F(InstallSetEndToEndTest, testSuiteInstallsRunsAndGoesWithoutATrace)
{
    std::unique_ptr<SetupApplication> setup = makeSetup(installSet);
    takeTheSnapshotBeforeTheInstall();
    install(*setup, true);
    ASSERT_TRUE(waitFor([&] { return setup->hasEnded(); }));
    EXPECT_EQ(prompt.shown.last(), QStringLiteral("information: ") + setuptexts::installSucceeded())
        << prompt.shown.join(u'\n').toStdString();

    // Every file of the set is in the install folder.
    QDirIterator files(installSet, QDir::Files, QDirIterator::Subdirectories);
    int installed = 0;
    while (files.hasNext()) {
        const QString relative = QDir(installSet).relativeFilePath(files.next());
        if (isMediaOnly(relative))
            continue;
        EXPECT_EQ(QFileInfo(installFolder + u'/' + relative).size(), QFileInfo(installSet + u'/' + relative).size()) << relative.toStdString();
        ++installed;
    }
    EXPECT_GT(installed, 10);
    // The help pages the build wrote, each where the programs look for it.
    const QStringList helpPages = QDir(QStringLiteral(LUMISCROLL_BUILT_HELP)).entryList({QStringLiteral("*.html")}, QDir::Files);
    EXPECT_GT(helpPages.size(), 100);
    for (const QString& page : helpPages)
        EXPECT_TRUE(QFileInfo(installFolder + QStringLiteral("/share/lumiscroll/help/") + page).isFile()) << page.toStdString();
    const QStringList programs = windowPrograms();
    EXPECT_TRUE(programs.contains(QStringLiteral("glyphor")));
    EXPECT_TRUE(programs.contains(QStringLiteral("mirage")));
    // With a menu entry each, and the desktop ones chosen.
    for (const QString& program : programs) {
        QSettings entry(installSet + QStringLiteral("/share/applications/lumiscroll-") + program + QStringLiteral(".desktop"), QSettings::IniFormat);
        const QString name = entry.value(QStringLiteral("Desktop Entry/Name")).toString();
        const QString shortcut = shell.programs + QStringLiteral("/Lumiscroll/") + name + QStringLiteral(".desktop");
        EXPECT_TRUE(QString::fromUtf8(test::readBytes(shortcut)).contains(QStringLiteral("Exec=\"") + installFolder + QStringLiteral("/bin/") + program + u'"'))
            << shortcut.toStdString();
    }
    EXPECT_TRUE(exists(shell.programs + QStringLiteral("/Lumiscroll/UnInstall.desktop")));
    EXPECT_TRUE(exists(shell.desktop + QStringLiteral("/Lumiscroll/Mirage.desktop")));
    EXPECT_TRUE(exists(shell.desktop + QStringLiteral("/Mirage.desktop")));
    const registry::Key settings = store->rootKey(registry::Root::CurrentUser).openSubkey(installationKey()).value();
    EXPECT_EQ(settings.readString(QStringLiteral("GlyphorLink")), installFolder + QStringLiteral("/bin/glyphor"));
    EXPECT_EQ(settings.readString(uninstallLogValue()), installFolder + QStringLiteral("/UnInstall.dat"));
    EXPECT_TRUE(UninstallLog::load(installFolder + QStringLiteral("/UnInstall.dat")).log.isComplete());

    // The installed programs load their libraries from the install folder
    // and start; their own settings go elsewhere.
    const QString elsewhere = test::freshFolder();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMISCROLL_HOME"), elsewhere);
    environment.insert(QStringLiteral("HOME"), elsewhere);
    environment.insert(QStringLiteral("TMPDIR"), elsewhere);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), world + QStringLiteral("/run"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("LUMISCROLL_DATA_DIR"));
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    for (const QString& program : programs) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(installFolder + QStringLiteral("/bin"));
        process.start(installFolder + QStringLiteral("/bin/") + program, {});
        ASSERT_TRUE(process.waitForStarted()) << program.toStdString();
        // A program that cannot load its libraries ends at once.
        EXPECT_FALSE(process.waitForFinished(3000))
            << program.toStdString() << " ended: " << process.readAll().toStdString();
        process.kill();
        process.waitForFinished();
    }
    QProcess ldd;
    QStringList elves;
    for (const QString& folder : {QStringLiteral("bin"), QStringLiteral("lib")}) {
        for (const QString& file : QDir(installFolder + u'/' + folder).entryList(QDir::Files))
            elves.append(installFolder + u'/' + folder + u'/' + file);
    }
    ldd.start(QStringLiteral("ldd"), elves);
    if (ldd.waitForFinished()) {
        const QString linked = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        EXPECT_FALSE(linked.contains(QStringLiteral("not found"))) << linked.toStdString();
        EXPECT_FALSE(linked.contains(QFileInfo(installSet).absolutePath())) << "a library from the build tree:\n"
                                                                              << linked.toStdString();
    }

    // The installed UnInstall, as the menu entry starts it with its log.
    QProcess uninstall;
    uninstall.setProcessChannelMode(QProcess::ForwardedChannels);
    uninstall.start(settings.readString(uninstallProgramValue()).value_or(QString()),
                    {settings.readString(uninstallLogValue()).value_or(QString())});
    ASSERT_TRUE(uninstall.waitForStarted());
    ASSERT_TRUE(uninstall.waitForFinished(kProcessWaitMs));
    EXPECT_EQ(uninstall.exitCode(), 0);
    waitForTheRemoval();
    EXPECT_EQ(worldTree().keys(), before.keys());
    EXPECT_EQ(worldTree(), before);
    EXPECT_EQ(dumpStore(*store), registryBefore);
}

// Cancel at a disk prompt after disk 1: the UnInstall the copy brought
// undoes it, and nothing stays.
TEST_F(InstallSetEndToEndTest, testCancelMidCopyLeavesNothingBehind)
{
    // The set as two disks, the second never inserted.
    const QString media = world + QStringLiteral("/media");
    QDirIterator files(installSet, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = media + u'/' + QDir(installSet).relativeFilePath(source);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
        ASSERT_TRUE(copyFileReplacing(source, target)) << target.toStdString();
    }
    QStringList script = readTextLines(media + QStringLiteral("/Install/standart.dat")).lines;
    const qsizetype disks = script.indexOf(QStringLiteral("<Disks_Parameters<"));
    ASSERT_GE(disks, 0);
    script[disks + 1] = QStringLiteral("2");
    script[disks + 2] = QStringLiteral("<Disk2<");
    script.insert(script.indexOf(QStringLiteral("<End_CopyFiles<")), QStringLiteral("<Disk2<"));
    script.insert(script.indexOf(QStringLiteral("<End_CopyFiles<")), QStringLiteral("Disk1.id>Disk2.txt/10|"));
    ASSERT_TRUE(writeTextLines(media + QStringLiteral("/Install/standart.dat"), script));

    std::unique_ptr<SetupApplication> setup = makeSetup(media);
    takeTheSnapshotBeforeTheInstall();
    // Create the folder: yes; the disk: Cancel; end the install: yes.
    prompt.answers = {true, false, true};
    install(*setup, false);
    ASSERT_TRUE(waitFor([&] { return setup->hasEnded(); }));
    ASSERT_TRUE(setup->run());
    EXPECT_EQ(setup->run()->ending(), InstallRun::Ending::RolledBack);
    EXPECT_EQ(prompt.questions(), (QStringList{setuptexts::folderMissing(installFolder), setuptexts::insertDisk(media, 2),
                                               setuptexts::confirmQuit()}));
    waitForTheRemoval();
    EXPECT_EQ(worldTree().keys(), before.keys());
    EXPECT_EQ(worldTree(), before);
    EXPECT_EQ(dumpStore(*store), registryBefore);
}

} // namespace
} // namespace lumiscroll::installation

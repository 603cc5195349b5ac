/*
 * Runs the uninstaller on a made-up machine in a temporary folder, with its own registry store,
 * and checks what is removed, kept and reported. A fixture test creates files and keys, writes a
 * log of named sections into the install folder, and calls run, which builds a fresh Uninstaller
 * and returns its report. The report is then compared with the disk, the store and, in some tests,
 * an observer that recorded the progress calls. A run that succeeds also deletes the log, so a
 * test that runs again has to write it anew. The last two tests call the key ownership rule and
 * the start-up plan directly, without any log.
 */
#include "installation/core/uninstaller.h"

#include "installation/core/installnames.h"
#include "installation/core/tests/installtestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace lumiscroll::installation {
namespace {

using registry::OpenMode;
using registry::Root;
using test::exists;

// Counts what UnInstall's window would show.
class RecordingObserver final : public UninstallObserver {
public:
    void progressMaximum(int value) override { maximum = value; }
    void progressStep() override { ++steps; }
    void sectionMissing(const QString& section) override { missing.append(section); }

    // Starts at -1 so that a maximum that was never set differs from a maximum of 0.
    int maximum = -1;
    int steps = 0;
    QStringList missing;
};

// A user's machine in a temporary folder: the install folder, the shell
// folders, a temporary folder and a registry of its own.
class UninstallerTest : public ::testing::Test {
protected:
    // Only the folders exist at the start. Each test adds the files and the log it needs, so an
    // empty install folder is the common starting point.
    UninstallerTest()
    {
        for (const QString& folder : {install, desktop, applications, temp, outside})
            test::makeFolder(folder);
    }

    // No slash is added here because install already ends with one; the two helpers below add
    // theirs.
    QString in(const QString& relative) const { return install + relative; }
    QString onDesktop(const QString& relative) const { return desktop + u'/' + relative; }
    QString inMenu(const QString& relative) const { return applications + u'/' + relative; }

    // Each call builds a new Uninstaller over the same folders and store, so nothing but the disk
    // and the registry carries over between runs. An empty log argument means the usual log in the
    // install folder.
    UninstallReport run(RecordingObserver* observer = nullptr, const QString& log = QString())
    {
        // The first two shell folders are the same folder here. The path of UnInstall's own
        // program is passed in, which lets the uninstaller recognise its own line in the log.
        Uninstaller uninstaller(UninstallEnvironment{store.get(), ShellFolders{applications, applications, desktop},
                                                     in(QStringLiteral("UnInstall")), temp});
        return uninstaller.run(log.isEmpty() ? logPath : log, observer);
    }

    // The missing parents of the path are created along with the key. Without a value name the key
    // is left without values. The function returns void because the ASSERT macros need that; a
    // failure ends this helper and not the test that called it.
    void createKey(Root root, const QString& path, const QString& valueName = QString())
    {
        const registry::Result<registry::Key> key = store->rootKey(root).openSubkey(path, OpenMode::Create);
        ASSERT_TRUE(key.ok()) << path.toStdString();
        if (!valueName.isEmpty()) {
            ASSERT_TRUE(key->writeString(valueName, QStringLiteral("value")).ok());
        }
    }
    bool keyExists(Root root, const QString& path) const { return store->rootKey(root).subkeyExists(path); }

    // A complete install as Setup leaves it, and its log.
    void installEverything();

    // The order of these members matters, since each path is built from one above it and the
    // constructor body uses them all.
    const QString top = test::freshFolder();
    // Ends with a slash, as the install folder does in the first line of the RemoveDirectory
    // section.
    const QString install = top + QStringLiteral("/opt/lumiscroll/");
    const QString desktop = top + QStringLiteral("/home/Desktop");
    const QString applications = top + QStringLiteral("/home/.local/share/applications");
    const QString temp = top + QStringLiteral("/tmp");
    const QString outside = top + QStringLiteral("/home/Documents");
    const QString logPath = install + QStringLiteral("UnInstall.dat");
    std::unique_ptr<registry::Store> store = test::freshStore();
};

// Builds the files, shortcuts and keys first and the log last. The log and the machine differ on
// purpose in a few places, so that the test can tell listed things from existing ones.
void UninstallerTest::installEverything()
{
    for (const char* file : {"Editor", "UnInstall", "Fonts/Big.fbm", "Samples/Shots/a.sht"})
        test::writeFile(in(QString::fromUtf8(file)));
    // The text is known so that the copy made in the temporary folder can be compared with it
    // after this file is gone.
    test::writeFile(in(QStringLiteral("Eraser")), "the eraser program");
    test::writeFile(inMenu(QStringLiteral("Lumiscroll/Editor.desktop")));
    test::writeFile(onDesktop(QStringLiteral("LumiGroup/Editor.desktop")));
    test::writeFile(onDesktop(QStringLiteral("Editor.desktop")));
    // An empty group folder, which can only go through its own line in the log.
    test::makeFolder(onDesktop(QStringLiteral("Lumiscroll")));

    createKey(Root::CurrentUser, QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Editor"), QStringLiteral("Left"));
    // This key is not in the log. As a subkey it must keep the 3.25 key alive, although 3.25 is
    // listed.
    createKey(Root::CurrentUser, QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Glyphor"));
    // The log lists this path, but under HKEY_USERS. It must survive here, in the current user's
    // root.
    createKey(Root::CurrentUser, QStringLiteral("SOFTWARE\\Other"));
    // The log does not mention this key. The uninstaller has to remove it by itself.
    createKey(Root::CurrentUser, programListEntryKey(), QStringLiteral("DisplayName"));
    createKey(Root::LocalMachine, QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\Paths"), QStringLiteral("Data"));
    createKey(Root::ClassesRoot, QStringLiteral(".sht"), QString());
    // The log names the outermost and the innermost key of this path. The ones between are
    // unlisted, so they stay and keep the outermost one.
    createKey(Root::ClassesRoot, QStringLiteral("Lumiscroll.Shot\\shell\\open\\command"), QStringLiteral("Cmd"));

    // The lines mix slashes and backslashes. SendFile.sen is listed but was never created, and
    // LumiGroup is listed twice; neither may count as a refused line, since something already gone
    // is no error.
    test::writeLines(logPath, {
        "<RemoveDirectory<", install, in("Fonts"), in("Samples"), in("Samples\\Shots"), "<End_RemoveDirectory<",
        "<RemoveFiles<", in("SendFile.sen"), in("Editor"), in("Eraser"), in("UnInstall"), in("Fonts\\Big.fbm"),
        in("Samples\\Shots\\a.sht"), "<End_RemoveFiles<",
        "<Remove_HKEY_LOCAL_MACHINE_RegistryKey<", "SOFTWARE\\Blenstad\\Lumiscroll\\Paths\\",
        "<End_Remove_HKEY_LOCAL_MACHINE_RegistryKey<",
        "<Remove_HKEY_CURRENT_USER_RegistryKey<", "SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Editor\\",
        "SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\", "<End_Remove_HKEY_CURRENT_USER_RegistryKey<",
        "<Remove_HKEY_USERS_RegistryKey<", "SOFTWARE\\Other\\", "<End_Remove_HKEY_USERS_RegistryKey<",
        "<Remove_HKEY_CURRENT_CONFIG_RegistryKey<", "<End_Remove_HKEY_CURRENT_CONFIG_RegistryKey<",
        "<Remove_HKEY_CLASSES_ROOT_RegistryKey<", ".sht\\", "Lumiscroll.Shot\\", "Lumiscroll.Shot\\shell\\open\\command\\",
        "<End_Remove_HKEY_CLASSES_ROOT_RegistryKey<",
        "<Remove_HKEY_DYN_DATA_RegistryKey<", "<End_Remove_HKEY_DYN_DATA_RegistryKey<",
        "<RemoveGroupDirectory<", inMenu("Lumiscroll"), onDesktop("Lumiscroll"), "<End_RemoveGroupDirectory<",
        "<RemoveGroupItem<", inMenu("Lumiscroll\\Editor.desktop"), "<End_RemoveGroupItem<",
        "<RemoveDesktopGroup<", onDesktop("LumiGroup"), onDesktop("LumiGroup"), "<End_RemoveDesktopGroup<",
        "<RemoveDesktopItem<", onDesktop("LumiGroup\\Editor.desktop"), onDesktop("Editor.desktop"),
        "<End_RemoveDesktopItem<",
        "<End<", "<End<",
    });
}

TEST_F(UninstallerTest, testRemovesWhatACompleteInstallLogged)
{
    installEverything();
    RecordingObserver observer;
    const UninstallReport report = run(&observer);

    EXPECT_EQ(report.outcome, UninstallOutcome::Removed);
    EXPECT_EQ(report.installFolder, install);
    EXPECT_TRUE(report.missingSections.isEmpty()) << report.missingSections.join(u' ').toStdString();
    EXPECT_TRUE(report.refusedLines.isEmpty()) << report.refusedLines.join(u' ').toStdString();
    EXPECT_TRUE(observer.missing.isEmpty());

    // The install's files and folders; UnInstall itself is left to Eraser.
    for (const char* gone : {"Editor", "Eraser", "Fonts", "Samples", "UnInstall.dat"})
        EXPECT_FALSE(exists(in(QString::fromUtf8(gone)))) << gone;
    // Because this file remains, the install folder itself cannot be removed in this run.
    EXPECT_TRUE(exists(in(QStringLiteral("UnInstall"))));
    // Shortcuts and groups; the shell folders themselves stay.
    EXPECT_FALSE(exists(inMenu(QStringLiteral("Lumiscroll"))));
    // Groups are removed after their items: LumiGroup was not empty until its shortcut had gone.
    EXPECT_FALSE(exists(onDesktop(QStringLiteral("Lumiscroll"))));
    EXPECT_FALSE(exists(onDesktop(QStringLiteral("LumiGroup"))));
    EXPECT_FALSE(exists(onDesktop(QStringLiteral("Editor.desktop"))));
    EXPECT_TRUE(exists(desktop));
    EXPECT_TRUE(exists(applications));

    // Keys without subkeys go with their values; a key that still has
    // subkeys stays, and so do the blocks of roots UnInstall does not touch.
    EXPECT_FALSE(keyExists(Root::LocalMachine, QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\Paths")));
    EXPECT_FALSE(keyExists(Root::CurrentUser, QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Editor")));
    EXPECT_TRUE(keyExists(Root::CurrentUser, QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Glyphor")));
    EXPECT_TRUE(keyExists(Root::CurrentUser, QStringLiteral("SOFTWARE\\Other")));
    EXPECT_FALSE(keyExists(Root::ClassesRoot, QStringLiteral(".sht")));
    EXPECT_TRUE(keyExists(Root::ClassesRoot, QStringLiteral("Lumiscroll.Shot\\shell\\open")));
    EXPECT_FALSE(keyExists(Root::ClassesRoot, QStringLiteral("Lumiscroll.Shot\\shell\\open\\command")));
    // Removed although no section of the log lists it.
    EXPECT_FALSE(keyExists(Root::CurrentUser, programListEntryKey()));

    // Eraser runs from a private copy and deletes UnInstall afterwards.
    ASSERT_TRUE(report.eraser);
    // The path is the copy, in a folder of its own directly below temp. The original in the
    // install folder has already been deleted at this point.
    const QFileInfo copy(report.eraser->program);
    EXPECT_EQ(copy.fileName(), QStringLiteral("Eraser"));
    EXPECT_TRUE(copy.dir().dirName().startsWith(QStringLiteral("lumiscroll-eraser-")));
    // Going up from the copy's folder must give temp. Both sides are resolved, as the temporary
    // folder may itself be reached through a link.
    EXPECT_EQ(QFileInfo(copy.absolutePath()).canonicalPath(), QFileInfo(temp).canonicalFilePath());
    // The bytes match the original, which shows that the copy was made before the install folder
    // was cleared.
    EXPECT_EQ(test::readBytes(copy.filePath()), QByteArray("the eraser program"));
    EXPECT_TRUE(copy.permissions().testFlag(QFile::ExeOwner));
    // Other users may neither read nor write in the folder of the copy, and the group may not
    // write there, so they cannot exchange the program before it starts.
    EXPECT_FALSE(QFileInfo(copy.absolutePath()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::WriteGroup));
    // UnInstall is the only argument, since this log lists no parent folders that Setup created.
    EXPECT_EQ(report.eraser->arguments, QStringList{top + QStringLiteral("/opt/lumiscroll/UnInstall")});
    EXPECT_EQ(report.eraser->workingFolder, temp);

    // Every item line counts; the bar steps for files and folders, but not
    // for UnInstall's own line or for the registry keys.
    EXPECT_EQ(observer.maximum, 24);
    // 24 less UnInstall's own line and the 7 keys leaves 16 steps. SendFile.sen and the second
    // LumiGroup line are among them, so a step does not mean that something was deleted.
    EXPECT_EQ(observer.steps, 24 - 1 - 7);
}

TEST_F(UninstallerTest, testRollBackLogEndingInsideRemoveFilesRemovesWhatItListsSoFar)
{
    test::writeFile(in(QStringLiteral("Fonts/Big.fbm")));
    test::writeFile(in(QStringLiteral("Editor")));
    // The log breaks off after the second file, without the end mark of RemoveFiles. The files
    // listed up to there must still be removed.
    test::writeLines(logPath, {"<RemoveDirectory<", install, in("Fonts"), "<End_RemoveDirectory<", "<RemoveFiles<",
                               in("Editor"), in("Fonts\\Big.fbm")});
    RecordingObserver observer;
    const UninstallReport report = run(&observer);

    EXPECT_EQ(report.outcome, UninstallOutcome::Removed);
    // No UnInstall program was created in this test, so once the files, Fonts and the log are gone
    // the folder is empty and can go too.
    EXPECT_FALSE(exists(install));
    // Never above the install folder, though its parent is empty now.
    EXPECT_TRUE(exists(top + QStringLiteral("/opt")));
    // The sections the cancelled install never wrote are passed over; only
    // the window, started without arguments, would name them.
    const QStringList expected{"<RemoveDesktopItem<", "<RemoveGroupItem<", "<End_RemoveDesktopGroup<",
                               "<End_RemoveGroupDirectory<", "<Remove_HKEY_CURRENT_USER_RegistryKey<",
                               "<Remove_HKEY_LOCAL_MACHINE_RegistryKey<", "<Remove_HKEY_CLASSES_ROOT_RegistryKey<"};
    // The order is part of the check: shortcuts come first, then groups, then registry keys. The
    // two group sections are named by their end marks. The observer must hear the same names in
    // the same order.
    EXPECT_EQ(report.missingSections, expected);
    EXPECT_EQ(observer.missing, expected);
    EXPECT_FALSE(report.eraser); // no Eraser in this install folder
}

// Setup logs the folders it made above the install folder right after it;
// they go, and nothing above them, once the install folder has gone.
TEST_F(UninstallerTest, testCreatedParentsGoOnlyOnceTheInstallFolderHasGone)
{
    // Holds nothing but the install folder, so it is empty as soon as that has gone.
    const QString opt = top + QStringLiteral("/opt");
    test::writeFile(in(QStringLiteral("Editor")));
    // The opt line is a true parent of the install folder and may go. The outside line stands in
    // the same place but is no parent, so it has to be refused even though it is an empty folder.
    test::writeLines(logPath, {"<RemoveDirectory<", install, opt + u'/', outside, "<End_RemoveDirectory<",
                               "<RemoveFiles<", in("Editor"), "<End_RemoveFiles<"});
    const UninstallReport report = run();
    EXPECT_EQ(report.outcome, UninstallOutcome::Removed);
    EXPECT_FALSE(exists(install));
    EXPECT_FALSE(exists(opt));
    EXPECT_TRUE(exists(top)); // never listed as created
    // A folder beside the install folder is no parent of it.
    EXPECT_EQ(report.refusedLines, QStringList{outside});
    EXPECT_TRUE(exists(outside));
}

TEST_F(UninstallerTest, testCreatedParentsWaitForEraserWhileUnInstallKeepsTheFolder)
{
    const QString opt = top + QStringLiteral("/opt");
    // This file stays until Eraser runs, so neither the install folder nor opt can be empty when
    // UnInstall ends.
    test::writeFile(in(QStringLiteral("UnInstall")));
    test::writeFile(in(QStringLiteral("Eraser")), "the eraser program");
    test::writeLines(logPath, {"<RemoveDirectory<", install, opt + u'/', "<End_RemoveDirectory<", "<RemoveFiles<",
                               in("Eraser"), in("UnInstall"), "<End_RemoveFiles<"});
    const UninstallReport report = run();
    ASSERT_TRUE(report.eraser);
    EXPECT_TRUE(exists(in(QStringLiteral("UnInstall"))));
    EXPECT_TRUE(exists(opt));
    // The folders still to be removed follow the program file, so Eraser can delete them after it.
    // The parent was logged with a trailing slash and is passed on without one.
    EXPECT_EQ(report.eraser->arguments, (QStringList{in("UnInstall"), opt}));
}

TEST_F(UninstallerTest, testFolderHoldingTheUsersFileStaysWithItsParents)
{
    // A file that the log does not list, three levels down. It must keep Shots, Samples and the
    // install folder, all of which are listed.
    test::writeFile(in(QStringLiteral("Samples/Shots/mine.sht")));
    test::writeLines(logPath, {"<RemoveDirectory<", install, in("Samples"), in("Samples\\Shots"),
                               "<End_RemoveDirectory<", "<RemoveFiles<", "<End_RemoveFiles<"});
    // Folders left behind do not change the outcome, and the log is deleted all the same.
    EXPECT_EQ(run().outcome, UninstallOutcome::Removed);
    EXPECT_TRUE(exists(in(QStringLiteral("Samples/Shots/mine.sht"))));
    EXPECT_FALSE(exists(logPath));
}

TEST_F(UninstallerTest, testUnusableLogsRemoveNothing)
{
    // The file that must survive every case. Most of the logs name it, so it would be lost if a
    // faulty log were carried out in part.
    test::writeFile(in(QStringLiteral("Editor")));
    // The folder really exists, so the log that names it is refused because it is the wrong folder
    // and not because it is missing.
    test::makeFolder(top + QStringLiteral("/other"));
    test::writeFile(in(QStringLiteral("Eraser")));
    const struct {
        const char* name;
        QStringList log; // empty: no log file at all
        UninstallOutcome outcome;
    } cases[] = {
        {"missing", {}, UninstallOutcome::LogMissing},
        {"no RemoveFiles", {"<RemoveDirectory<", install, "<End_RemoveDirectory<"}, UninstallOutcome::LogDamaged},
        {"no install folder", {"<RemoveFiles<", in("Editor")}, UninstallOutcome::LogDamaged},
        {"empty", {""}, UninstallOutcome::LogDamaged},
        {"relative install folder", {"<RemoveDirectory<", "opt/lumiscroll/", "<RemoveFiles<", in("Editor")},
         UninstallOutcome::LogDamaged},
        {"install folder of a Windows machine",
         {"<RemoveDirectory<", "C:\\Lumiscroll\\", "<RemoveFiles<", in("Editor")}, UninstallOutcome::LogDamaged},
        // A log that names a folder other than its own does not belong here.
        {"another folder", {"<RemoveDirectory<", top + "/other/", "<RemoveFiles<", in("Editor")},
         UninstallOutcome::LogDamaged},
        {"a parent folder", {"<RemoveDirectory<", top + "/opt/", "<RemoveFiles<", in("Editor")},
         UninstallOutcome::LogDamaged},
    };
    // The cases share one machine. That works only because a refused log changes nothing, and the
    // log left by the case before is removed first.
    for (const auto& c : cases) {
        QFile::remove(logPath);
        if (!c.log.isEmpty())
            test::writeLines(logPath, c.log);
        const UninstallReport report = run();
        EXPECT_EQ(report.outcome, c.outcome) << c.name;
        // With a log that cannot be used there is nothing to clean up afterwards, so no Eraser is
        // offered although one lies in the install folder.
        EXPECT_FALSE(report.eraser) << c.name;
        EXPECT_TRUE(exists(in(QStringLiteral("Editor")))) << c.name;
        // A damaged log is left in place; only a run that was carried out deletes it.
        EXPECT_EQ(exists(logPath), !c.log.isEmpty()) << c.name;
        // An Eraser copy is made only after the log has been accepted.
        EXPECT_TRUE(QDir(temp).isEmpty()) << c.name << ": Eraser copied for nothing";
    }
    // The default log still exists from the last case and would give LogDamaged. LogMissing shows
    // that the path passed in is the one used.
    EXPECT_EQ(run(nullptr, in(QStringLiteral("Fonts"))).outcome, UninstallOutcome::LogMissing);
}

TEST_F(UninstallerTest, testLogOfAFolderReachedThroughALinkIsItsOwn)
{
    // The log sits in the real folder but names it through the alias. The two must be compared as
    // resolved folders, since their texts differ.
    ASSERT_TRUE(QFile::link(top + QStringLiteral("/opt"), top + QStringLiteral("/alias")));
    test::writeFile(in(QStringLiteral("Editor")));
    const QString aliasInstall = top + QStringLiteral("/alias/lumiscroll/");
    // Neither section has an end mark here, and the run still removes what they list.
    test::writeLines(logPath, {"<RemoveDirectory<", aliasInstall, "<RemoveFiles<", aliasInstall + "Editor"});
    EXPECT_EQ(run().outcome, UninstallOutcome::Removed);
    EXPECT_FALSE(exists(in(QStringLiteral("Editor"))));
}

// Lines a damaged or planted log may hold: none may touch anything outside
// the install folder and the shortcuts below the shell folders.
TEST_F(UninstallerTest, testSafetyRuleKeepsEveryPathInsideWhatTheInstallMade)
{
    test::writeFile(outside + QStringLiteral("/precious.txt"));
    // Has the ending of a shortcut, so that its place is the only reason left to refuse it. The
    // notes file on the desktop is the opposite: the right place with the wrong ending.
    test::writeFile(outside + QStringLiteral("/precious.desktop"));
    // Empty, so that it would really be removed if a line reached it. A folder with content would
    // survive even without the rule.
    test::makeFolder(outside + QStringLiteral("/EmptyFolder"));
    test::writeFile(onDesktop(QStringLiteral("notes.txt")));
    test::writeFile(in(QStringLiteral("Editor")));
    test::writeFile(in(QStringLiteral("UnInstall")));
    test::writeFile(inMenu(QStringLiteral("Other/Other.desktop")));
    // Many rows go through this link and need it in place. The row that deletes the link itself
    // therefore comes after them in the table.
    ASSERT_TRUE(QFile::link(outside, in(QStringLiteral("docs"))));
    ASSERT_TRUE(QFile::link(outside, onDesktop(QStringLiteral("docs"))));

    const struct {
        const char* section;
        QString line;
        // What must still exist after the run. For a line that goes through dots or a link, this
        // is the real target and not the path as written.
        QString survivor;
        // Whether the line must appear among the refused ones. It is false for lines that are
        // handled properly but still leave the survivor alone.
        bool reported;
    } cases[] = {
        {"<RemoveFiles<", outside + "/precious.txt", outside + "/precious.txt", true},
        {"<RemoveFiles<", install + "../../home/Documents/precious.txt", outside + "/precious.txt", true},
        {"<RemoveFiles<", install + "docs/precious.txt", outside + "/precious.txt", true},
        {"<RemoveFiles<", install + "docs\\precious.txt", outside + "/precious.txt", true},
        {"<RemoveFiles<", "home/Documents/precious.txt", outside + "/precious.txt", true},
        {"<RemoveFiles<", install, install, true},
        {"<RemoveFiles<", onDesktop("notes.txt"), onDesktop("notes.txt"), true},
        {"<RemoveDesktopItem<", outside + "/precious.desktop", outside + "/precious.desktop", true},
        {"<RemoveDesktopItem<", onDesktop("notes.txt"), onDesktop("notes.txt"), true},
        {"<RemoveDesktopItem<", onDesktop("docs/precious.desktop"), outside + "/precious.desktop", true},
        {"<RemoveGroupItem<", in("Editor"), in("Editor"), true},
        {"<RemoveGroupItem<", applications + "/../../../Documents/precious.desktop", outside + "/precious.desktop", true},
        {"<RemoveDirectory<", outside + "/EmptyFolder", outside + "/EmptyFolder", true},
        {"<RemoveDirectory<", install + "docs/EmptyFolder", outside + "/EmptyFolder", true},
        {"<RemoveGroupDirectory<", desktop, desktop, true},
        {"<RemoveGroupDirectory<", outside + "/EmptyFolder", outside + "/EmptyFolder", true},
        {"<RemoveGroupDirectory<", onDesktop("docs/EmptyFolder"), outside + "/EmptyFolder", true},
        {"<RemoveDesktopGroup<", applications + "/", applications, true},
        // A link the install folder holds is its own and goes, never what it
        // points to.
        {"<RemoveFiles<", in("docs"), outside + "/precious.txt", false},
        // UnInstall's own program file is left for Eraser.
        {"<RemoveFiles<", in("UnInstall"), in("UnInstall"), false},
    };
    // A new log is written for every row, because each successful run deletes it. Each log carries
    // one line under test, so a failure points to that line.
    for (const auto& c : cases) {
        const QString section = QString::fromUtf8(c.section);
        // The install folder must be the first entry, or the log would count as damaged and the
        // row would prove nothing.
        QStringList log{"<RemoveDirectory<", install};
        if (section == logsection::kRemoveDirectory)
            log.append(c.line);
        log << "<End_RemoveDirectory<" << "<RemoveFiles<";
        if (section == logsection::kRemoveFiles)
            log.append(c.line);
        log << "<End_RemoveFiles<";
        // The two sections that every log holds take the line in place. Any other section is added
        // behind them with its own start and end marks.
        if (section != logsection::kRemoveDirectory && section != logsection::kRemoveFiles)
            log << section << c.line << sectionEndLine(section);
        test::writeLines(logPath, log);

        const UninstallReport report = run();
        // One refused line does not stop the run or change its outcome; it is skipped and
        // reported.
        EXPECT_EQ(report.outcome, UninstallOutcome::Removed) << c.section << " " << c.line.toStdString();
        EXPECT_TRUE(exists(c.survivor)) << c.section << " " << c.line.toStdString();
        EXPECT_EQ(report.refusedLines.contains(c.line), c.reported) << c.section << " " << c.line.toStdString();
        // The install folder stays for the next case: it holds UnInstall.
        ASSERT_TRUE(exists(in(QStringLiteral("UnInstall"))));
    }
    // A shortcut below a shell folder that no log named. Being of the right kind in the right
    // place is not enough to lose it.
    EXPECT_TRUE(exists(inMenu(QStringLiteral("Other/Other.desktop"))));
}

TEST_F(UninstallerTest, testRegistryRootIsNeverRemoved)
{
    // Lies directly under the root, so it would be lost if one of the lines of bare backslashes
    // were taken as the root.
    createKey(Root::CurrentUser, QStringLiteral("Lonely"));
    test::writeFile(in(QStringLiteral("UnInstall")));
    // The first two key lines hold nothing but separators and so name the root. The third is a
    // proper key of the suite that does not exist.
    test::writeLines(logPath, {"<RemoveDirectory<", install, "<RemoveFiles<", "<End_RemoveFiles<",
                               "<Remove_HKEY_CURRENT_USER_RegistryKey<", "\\", "\\\\", "SOFTWARE\\Blenstad\\Lumiscroll\\Gone\\",
                               "<End_Remove_HKEY_CURRENT_USER_RegistryKey<"});
    const UninstallReport report = run();
    EXPECT_EQ(report.outcome, UninstallOutcome::Removed);
    EXPECT_TRUE(keyExists(Root::CurrentUser, QStringLiteral("Lonely")));
    // Only the root lines are refused. The absent key is passed over without a report.
    EXPECT_EQ(report.refusedLines, (QStringList{"\\", "\\\\"}));
}

// A crafted log cannot make UnInstall delete keys that are not the suite's.
TEST_F(UninstallerTest, testOnlyTheSuitesOwnKeysAreRemoved)
{
    // Keys without subkeys are the ones the uninstaller may delete, so only the ownership rule
    // protects these three foreign ones. The suite's own key below is the control: it must go in
    // the same run.
    createKey(Root::CurrentUser, QStringLiteral("SOFTWARE\\Other\\Leaf"), QStringLiteral("Data"));
    createKey(Root::LocalMachine, QStringLiteral("SOFTWARE\\Other\\Leaf"), QStringLiteral("Data"));
    createKey(Root::ClassesRoot, QStringLiteral(".txt"), QString());
    createKey(Root::CurrentUser, QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Editor"), QStringLiteral("Left"));
    test::writeFile(in(QStringLiteral("UnInstall")));
    test::writeLines(logPath, {"<RemoveDirectory<", install, "<RemoveFiles<", "<End_RemoveFiles<",
                               "<Remove_HKEY_LOCAL_MACHINE_RegistryKey<", "SOFTWARE\\Other\\Leaf\\",
                               "<End_Remove_HKEY_LOCAL_MACHINE_RegistryKey<",
                               "<Remove_HKEY_CURRENT_USER_RegistryKey<", "SOFTWARE\\Other\\Leaf\\",
                               // ".." is a key name in the store, not a way up.
                               "SOFTWARE\\Blenstad\\Lumiscroll\\..\\..\\Other\\Leaf\\",
                               "SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Editor\\",
                               "<End_Remove_HKEY_CURRENT_USER_RegistryKey<",
                               "<Remove_HKEY_CLASSES_ROOT_RegistryKey<", ".txt\\", "<End_Remove_HKEY_CLASSES_ROOT_RegistryKey<"});
    const UninstallReport report = run();
    EXPECT_EQ(report.outcome, UninstallOutcome::Removed);
    EXPECT_TRUE(keyExists(Root::CurrentUser, QStringLiteral("SOFTWARE\\Other\\Leaf")));
    EXPECT_TRUE(keyExists(Root::LocalMachine, QStringLiteral("SOFTWARE\\Other\\Leaf")));
    EXPECT_TRUE(keyExists(Root::ClassesRoot, QStringLiteral(".txt")));
    EXPECT_FALSE(keyExists(Root::CurrentUser, QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Editor")));
    // The same text appears twice because it was refused under two roots. The line with ".." is
    // not in the list: it begins with the suite's own key, so it passes the rule, but no key of
    // that name exists and nothing is removed.
    EXPECT_EQ(report.refusedLines,
              (QStringList{"SOFTWARE\\Other\\Leaf\\", "SOFTWARE\\Other\\Leaf\\", ".txt\\"}));
}

TEST(SuiteOwnedKeyTest, testTheSuitesKeysUnderEachRoot)
{
    // Names are compared without regard to case and by whole parts, so Lumiscroll owns what lies
    // below it but not LumiscrollX. The root counts as well: the entry in the program list is
    // owned only under the current user, and ".sht" only under the classes root. A class name
    // needs something after "Lumiscroll.".
    const struct {
        Root root;
        const char* path;
        bool owned;
    } cases[] = {
        {Root::LocalMachine, "SOFTWARE\\Blenstad\\Lumiscroll", true},
        {Root::LocalMachine, "software\\blenstad\\lumiscroll\\Paths", true},
        {Root::LocalMachine, "SOFTWARE\\Blenstad\\LumiscrollX", false},
        {Root::LocalMachine, "SOFTWARE\\Blenstad", false},
        {Root::CurrentUser, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lumiscroll", true},
        {Root::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lumiscroll", false},
        {Root::CurrentUser, "SOFTWARE\\Other\\Leaf", false},
        {Root::ClassesRoot, ".sht", true},
        {Root::ClassesRoot, ".BLD", true},
        {Root::ClassesRoot, "Lumiscroll.Shot\\shell\\open\\command", true},
        {Root::ClassesRoot, "Lumiscroll.", false},
        {Root::ClassesRoot, ".txt", false},
        {Root::CurrentUser, ".sht", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSuiteOwnedKey(c.root, QString::fromLatin1(c.path)), c.owned) << c.path;
}

TEST(PlanUninstallTest, testArgumentOrRegisteredInstallation)
{
    registry::Store store(test::freshFolder());
    const registry::Key user = store.rootKey(Root::CurrentUser);
    // Reads the store anew at each call, so every value written below can change the next answer.
    // The first argument is the name of the program.
    const auto plan = [&user](const QStringList& arguments) { return planUninstall(UninstallArguments::parse(arguments), user); };

    // An argument decides by itself. Nothing is registered yet and no such log exists, so neither
    // is looked at for this plan.
    EXPECT_EQ(plan({"UnInstall", "/opt/ls/UnInstall.dat"}).kind, UninstallPlan::Kind::FromArgument);
    EXPECT_EQ(plan({"UnInstall", "/opt/ls/UnInstall.dat"}).logPath, QStringLiteral("/opt/ls/UnInstall.dat"));
    EXPECT_EQ(plan({"UnInstall"}).kind, UninstallPlan::Kind::NoInformation);

    const registry::Key key = user.openSubkey(installationKey(), OpenMode::Create).value();
    // The installation counts as registered only with both values, a log path and a program path.
    // The next steps try the program value missing, empty and as a number before giving it a
    // proper path.
    ASSERT_TRUE(key.writeString(uninstallLogValue(), QStringLiteral("/opt/ls/UnInstall.dat")).ok());
    EXPECT_EQ(plan({"UnInstall"}).kind, UninstallPlan::Kind::NoInformation); // the program value is missing
    ASSERT_TRUE(key.writeString(uninstallProgramValue(), QString()).ok());
    EXPECT_EQ(plan({"UnInstall"}).kind, UninstallPlan::Kind::NoInformation); // and empty
    ASSERT_TRUE(key.writeInt32(uninstallProgramValue(), 5).ok());
    EXPECT_EQ(plan({"UnInstall"}).kind, UninstallPlan::Kind::NoInformation); // of another type
    ASSERT_TRUE(key.writeString(uninstallProgramValue(), QStringLiteral("/opt/ls/UnInstall")).ok());
    const UninstallPlan ask = plan({"UnInstall"});
    // A registered installation leads to a question and not to an immediate removal, while a log
    // given as an argument has its own kind.
    EXPECT_EQ(ask.kind, UninstallPlan::Kind::Ask);
    EXPECT_EQ(ask.logPath, QStringLiteral("/opt/ls/UnInstall.dat"));
}

} // namespace
} // namespace lumiscroll::installation

/*
 * Runs the copy worker against a small media folder and an install folder on the real file system,
 * then compares the files, the uninstall log, the outcome and the recorded progress rows. The
 * fixture builds the media and a standard script; a test changes the script, the choice, the flags
 * or the host first and then calls run(). The worker's run() is called directly, so everything
 * happens on the test's own thread and the results can be read as soon as it returns.
 */
#include "installation/setup/core/copyworker.h"

#include "installation/core/uninstalllog.h"
#include "installation/setup/core/tests/setuptestsupport.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace lumiscroll::installation {
namespace {

using test::exists;

// The owner, group and other bits (Qt's user bits repeat the owner's).
constexpr QFile::Permissions kModeBits(0x7077);

// What the progress window would show, row by row.
class RecordingHost final : public CopyHost {
public:
    // Statuses, bar steps and disk questions share one list, so their order relative to each other
    // is kept.
    void showStatus(const QString& text) override { trace.append(QStringLiteral("status ") + text); }
    void showProgress(int position, const QString& percent) override
    {
        trace.append(QStringLiteral("bar %1 %2").arg(position).arg(percent));
    }
    bool askForDisk(int disk) override
    {
        trace.append(QStringLiteral("ask disk %1").arg(disk));
        // Without a handler the question is answered with false, as if the user had refused the
        // disk.
        return onDisk ? onDisk(disk) : false;
    }
    QStringList statuses() const
    {
        QStringList result;
        for (const QString& row : trace) {
            // 7 is the length of "status ", the prefix that showStatus() puts in front.
            if (row.startsWith(QLatin1String("status ")))
                result.append(row.mid(7));
        }
        return result;
    }
    QStringList trace;
    std::function<bool(int)> onDisk;
};

class CopyWorkerTest : public ::testing::Test {
protected:
    // The members' initializers have run by now, so media, install and choice are ready to use
    // here.
    CopyWorkerTest()
    {
        test::writeFile(media + QStringLiteral("Disk1.id"));
        test::writeFile(media + QStringLiteral("bin/glyphor"), QByteArray(150, 'g'));
        // Executable for the owner only, so the tests can tell the mode an installed program gets
        // from the mode its source has.
        QFile::setPermissions(media + QStringLiteral("bin/glyphor"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        test::writeFile(media + QStringLiteral("bin/mirage"), QByteArray(50, 'm'));
        QFile::setPermissions(media + QStringLiteral("bin/mirage"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Matched by no expected target: the "bin\*" entry must leave hidden files behind.
        test::writeFile(media + QStringLiteral("bin/.hidden"));
        test::writeFile(media + QStringLiteral("lib/libwirelink.so"), QByteArray(50, 'w'));
        test::writeFile(media + QStringLiteral("Fonts/a.fbm"), "font a");
        test::writeFile(media + QStringLiteral("Fonts/b.fbm"), "font b");
        test::writeFile(media + QStringLiteral("Fonts/c.txt"), "not a font");
        test::writeFile(media + QStringLiteral("Types.ktl"), "types");
        // body() asks for this folder too. As it is already there, the expected log does not name
        // it, so uninstalling would not remove a folder that Setup did not make.
        test::makeFolder(install + QStringLiteral("existing"));
        choice.sourceFolder = media;
        choice.installFolder = install;
        // Selects component 2, the one body() has sections for. They stay out of the install until
        // a test sets installType to 2.
        choice.components = ComponentMask::fromText(QStringLiteral("010000"));
        // Outermost folder first; the log lists them the other way round, so that the inner folder
        // is removed before its parent.
        choice.createdFolders = {top + QStringLiteral("/home"), top + QStringLiteral("/home/lumiscroll")};
    }

    // The script shared by the tests. A copy entry reads source, ">", target, "/", size and then
    // "|x"; a target ending in a backslash is a folder that keeps the source names. The sizes
    // match the files written by the constructor: 200 for the two programs, 50 for the library, 12
    // for the two fonts and 5 for the types.
    QStringList body() const
    {
        return {
            "<CreateDirectory<", "bin", "lib", "share\\lumiscroll", "existing", "",
            "<CreateDirectory_Component2<", "Fonts",
            "<Temporary_Files<", "SendFile.sen",
            "<CopyFiles<", "<Disk1<", "bin\\*>bin\\/200|x", "lib\\libwirelink.so>lib\\libwirelink.so/50|x",
            "<End_CopyFiles<",
            "<CopyFiles_Component2<", "<Disk1<", "Fonts\\*.fbm>Fonts\\/12|x", "<End_CopyFiles_Component2<",
            "<Slovak-Slovak<", "<Disk1<", "Types.ktl>share\\lumiscroll\\Types.ktl/5|x", "<End_Slovak-Slovak<",
        };
    }

    // Flags, choice and host handler must be set before this call, since the whole copy runs
    // inside it. The bar's maximum comes from the same size pass that Setup's figures rest on, so
    // changed sizes in the lines change the bar as well.
    void run(const QStringList& lines, int diskCount = 1)
    {
        QStringList headLines = test::setupHeadLines(diskCount);
        head = ScriptHead::read(InstallScript(headLines));
        script = InstallScript(lines);
        const int maximum = progressMaximum(sizeOfInstall(script, head, choice), head.fileSizeDivider);
        CopyWorker worker(script, head, choice, flags, host, maximum);
        worker.run();
        outcome = worker.outcome();
    }
    QStringList log() const { return UninstallLog::load(install + QStringLiteral("UnInstall.dat")).log.lines(); }

    // Declared before media and install because members are initialized in order of declaration
    // and both are built from it.
    const QString top = test::freshFolder();
    const QString media = top + QStringLiteral("/media/");
    const QString install = top + QStringLiteral("/home/lumiscroll/");
    InstallChoice choice;
    ScriptHead head;
    InstallScript script;
    RunFlags flags;
    RecordingHost host;
    CopyOutcome outcome;
};

TEST_F(CopyWorkerTest, testTypicalInstallCopiesTheBaseAndLanguageAndLogsEachItemBeforeIt)
{
    run(body());
    // SendFile.sen is logged although no such file is on the media: the script names it as a
    // temporary file to be removed. Files matched by a mask are logged one by one under their full
    // target paths, with the script's backslashes turned into slashes.
    EXPECT_EQ(log(), (QStringList{
                         "<RemoveDirectory<", install, top + "/home/",
                         install + "bin", install + "lib", install + "share/lumiscroll",
                         "<End_RemoveDirectory<",
                         "<RemoveFiles<", install + "SendFile.sen",
                         install + "bin/glyphor", install + "bin/mirage", install + "lib/libwirelink.so",
                         install + "share/lumiscroll/Types.ktl",
                         "<End_RemoveFiles<",
                     }));
    EXPECT_EQ(test::readBytes(install + QStringLiteral("bin/glyphor")), QByteArray(150, 'g'));
    EXPECT_TRUE(QFileInfo(install + QStringLiteral("bin/glyphor")).isExecutable());
    // The library's source is not executable, so its target must not be either.
    EXPECT_FALSE(QFileInfo(install + QStringLiteral("lib/libwirelink.so")).isExecutable());
    EXPECT_FALSE(exists(install + QStringLiteral("bin/.hidden")));
    EXPECT_FALSE(exists(install + QStringLiteral("Fonts")));
    EXPECT_EQ(outcome.copiedBytes, 150 + 50 + 50 + 5);
    EXPECT_TRUE(outcome.failedTargets.isEmpty());
    EXPECT_TRUE(outcome.refusedLines.isEmpty());
    EXPECT_EQ(host.statuses().first(), QStringLiteral("Create directories ..."));
    EXPECT_TRUE(host.statuses().contains(QStringLiteral("Copy ") + install + QStringLiteral("bin/glyphor")));
    EXPECT_EQ(host.statuses().last(), QStringLiteral("End of copyring files."));
    EXPECT_FALSE(host.trace.join(u'\n').contains(QStringLiteral("ask disk")));
    // 255 bytes of the 255 the script gives: full.
    EXPECT_TRUE(host.trace.contains(QStringLiteral("bar 256 100% Complete")));
}

TEST_F(CopyWorkerTest, testCustomInstallAddsTheSelectedComponentsSections)
{
    choice.installType = 2;
    run(body());
    EXPECT_EQ(test::readBytes(install + QStringLiteral("Fonts/a.fbm")), QByteArray("font a"));
    EXPECT_TRUE(exists(install + QStringLiteral("Fonts/b.fbm")));
    EXPECT_FALSE(exists(install + QStringLiteral("Fonts/c.txt")));
    EXPECT_TRUE(log().contains(install + QStringLiteral("Fonts")));
    // The two matches of "*.fbm" stand side by side in the log, in name order.
    EXPECT_EQ(log().indexOf(install + QStringLiteral("Fonts/a.fbm")) + 1, log().indexOf(install + QStringLiteral("Fonts/b.fbm")));
}

TEST_F(CopyWorkerTest, testSizePassAndProgressBar)
{
    script = InstallScript(body());
    head = ScriptHead::read(InstallScript(test::setupHeadLines()));
    // 200 + 50 + 5: the base section and the Slovak one.
    EXPECT_EQ(sizeOfInstall(script, head, choice), 255);
    choice.installType = 2; // the script's user install type counts the components
    // Adds the 12 bytes of the component's fonts to the 255.
    EXPECT_EQ(sizeOfInstall(script, head, choice), 267);
    choice.language = 1; // English-Slovak has no files here
    // 267 less the 5 bytes of the Slovak section, which no longer applies.
    EXPECT_EQ(sizeOfInstall(script, head, choice), 262);
    // One more than the size divided by the divider: 262 / 1 + 1 here, and 262 / 100 + 1 = 3
    // below.
    EXPECT_EQ(progressMaximum(262, 1), 263);
    EXPECT_EQ(progressMaximum(262, 100), 3);
    // A divider of 0 or less counts as 1.
    EXPECT_EQ(progressMaximum(262, 0), 263);
    EXPECT_EQ(progressMaximum(262, -5), 263);
}

TEST_F(CopyWorkerTest, testUnderstatedSizesKeepTheBarFull)
{
    QStringList lines = body();
    // The slash and bar around the number limit the change to the "bin\*" entry. The script now
    // adds up to 2 + 50 + 5 = 57 bytes while 255 are copied, so the count passes the maximum
    // during the first files.
    lines.replaceInStrings(QStringLiteral("/200|"), QStringLiteral("/2|"));
    run(lines);
    int full = 0;
    for (const QString& row : host.trace) {
        if (row.startsWith(QLatin1String("bar ")) && row.endsWith(QLatin1String("100% Complete")))
            ++full;
    }
    // The bar must stay at 100% for the later files instead of running past the end.
    EXPECT_GE(full, 3);
}

TEST_F(CopyWorkerTest, testLaterDiskIsAskedForUntilItIsThere)
{
    QStringList lines = body();
    lines << "<CopyFiles<" << "x";
    // Each insert goes right before the end line, so the disk line comes first and its entry
    // follows it.
    lines.insert(lines.indexOf("<End_CopyFiles<"), "<Disk2<");
    lines.insert(lines.indexOf("<End_CopyFiles<"), "Fonts\\a.fbm>second.fbm/6|x");
    int asked = 0;
    // The first answer is true although Disk2.id is still missing. The worker must look for the
    // file itself and ask again; only the second question brings it.
    host.onDisk = [this, &asked](int) {
        if (++asked == 2)
            test::writeFile(media + QStringLiteral("Disk2.id"));
        return true;
    };
    run(lines, 2);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(host.trace.filter(QStringLiteral("ask disk")), (QStringList{"ask disk 2", "ask disk 2"}));
    EXPECT_TRUE(exists(install + QStringLiteral("second.fbm")));
    const QStringList logged = log();
    // The last file logged is the one from disk 2, although the Slovak section stands later in the
    // script: disk 1 is finished for all sections before disk 2 is begun.
    EXPECT_EQ(logged.at(logged.size() - 2), install + QStringLiteral("second.fbm"));
    EXPECT_EQ(logged.last(), QStringLiteral("<End_RemoveFiles<"));
}

TEST_F(CopyWorkerTest, testCancelledCopySkipsEveryFolderAndEntryButLeavesAWholeLog)
{
    test::makeFolder(install);
    // With the disk's mark gone, a worker that still looked for its disk would have to ask, and
    // the trace would show it.
    QFile::remove(media + QStringLiteral("Disk1.id"));
    flags.cancelCopy();
    run(body());
    // Both sections are opened and closed even now, so the uninstaller can read the log and remove
    // the folders made before the copy.
    EXPECT_EQ(log(), (QStringList{"<RemoveDirectory<", install, top + "/home/", "<End_RemoveDirectory<",
                                  "<RemoveFiles<", install + "SendFile.sen", "<End_RemoveFiles<"}));
    EXPECT_FALSE(host.trace.join(u'\n').contains(QStringLiteral("ask disk")));
    EXPECT_FALSE(exists(install + QStringLiteral("bin")));
}

TEST_F(CopyWorkerTest, testFailedCopyIsLoggedAndListed)
{
    QStringList lines = body();
    // No folder line creates "nowhere", so this copy has no folder to go to.
    lines.insert(lines.indexOf("<End_CopyFiles<"), "Types.ktl>nowhere\\Types.ktl/5|x");
    lines.insert(lines.indexOf("<End_CopyFiles<"), "missing.bin>bin\\missing.bin/5|x");
    run(lines);
    EXPECT_EQ(outcome.failedTargets, QStringList{install + "nowhere/Types.ktl"});
    // A failed target stays in the log as well as in the list of failures.
    EXPECT_TRUE(log().contains(install + QStringLiteral("nowhere/Types.ktl")));
    // A mask that matches nothing copies nothing.
    EXPECT_FALSE(log().contains(install + QStringLiteral("bin/missing.bin")));
}

TEST_F(CopyWorkerTest, testPathsThatLeaveTheirBaseAreRefused)
{
    test::writeFile(top + QStringLiteral("/secret"));
    QStringList lines = body();
    // One entry leaves the media on the source side; the next two leave the install folder,
    // through ".." and through a leading backslash, which counts as an absolute path.
    lines.insert(lines.indexOf("<End_CopyFiles<"), "..\\secret>bin\\secret/1|x");
    lines.insert(lines.indexOf("<End_CopyFiles<"), "Types.ktl>..\\..\\planted/1|x");
    lines.insert(lines.indexOf("<End_CopyFiles<"), "Types.ktl>\\tmp\\planted/1|x");
    // The first empty line closes the base folder list, so this becomes its last folder.
    lines.insert(lines.indexOf(""), "..\\..\\made-outside");
    run(lines);
    // Lines are reported just as the script has them, folders before files because the folders are
    // made first.
    EXPECT_EQ(outcome.refusedLines, (QStringList{"..\\..\\made-outside", "..\\secret>bin\\secret/1|x",
                                                 "Types.ktl>..\\..\\planted/1|x", "Types.ktl>\\tmp\\planted/1|x"}));
    EXPECT_FALSE(exists(top + QStringLiteral("/made-outside")));
    EXPECT_FALSE(exists(top + QStringLiteral("/planted")));
    EXPECT_FALSE(exists(install + QStringLiteral("bin/secret")));
}

TEST_F(CopyWorkerTest, testExistingTargetIsReplacedWithNormalAttributes)
{
    test::writeFile(install + QStringLiteral("bin/glyphor"), "old");
    // A read-only target must not stop the replacement.
    QFile::setPermissions(install + QStringLiteral("bin/glyphor"), QFile::ReadOwner);
    test::writeFile(install + QStringLiteral("lib/libwirelink.so"), "old");
    // Write access for others is set so that the test notices if old bits carry over to the new
    // file.
    QFile::setPermissions(install + QStringLiteral("lib/libwirelink.so"), QFile::ReadOwner | QFile::WriteOther);
    run(body());
    EXPECT_EQ(test::readBytes(install + QStringLiteral("bin/glyphor")), QByteArray(150, 'g'));
    // 755 for a program and 644 for the library below: neither the source's owner-only mode nor
    // the old target's mode is kept.
    EXPECT_EQ(QFileInfo(install + QStringLiteral("bin/glyphor")).permissions() & kModeBits,
              QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                 | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    EXPECT_EQ(QFileInfo(install + QStringLiteral("lib/libwirelink.so")).permissions() & kModeBits,
              QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(outcome.failedTargets.isEmpty());
    // No temporary file is left beside a target.
    EXPECT_EQ(QDir(install + QStringLiteral("bin")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"glyphor", "mirage"}));
}

TEST_F(CopyWorkerTest, testLogThatCannotBeWrittenStopsTheCopy)
{
    // The folder is not created by anyone, so the log has nowhere to go.
    choice.installFolder = top + QStringLiteral("/not-made/");
    run(body());
    EXPECT_FALSE(outcome.logWritten);
    // The worker sets the shared flag itself, which is how the rest of the run learns that it must
    // not go on. Without a log the copied files could not be uninstalled.
    EXPECT_TRUE(flags.copyCancelled());
    EXPECT_FALSE(exists(choice.installFolder));
    EXPECT_EQ(outcome.copiedBytes, 0);
}

} // namespace
} // namespace lumiscroll::installation

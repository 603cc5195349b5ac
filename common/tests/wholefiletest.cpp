/*
 * Exercises saving and reading on real folders, judging by the bytes, modes and entries left
 * behind as well as by the returned status. A failed replacement must leave the old document and
 * no temporary beside it; a successful one also clears temporaries of processes that have ended.
 * The FIFO tests run under a watchdog that frees a blocked call, so a hang becomes a failed
 * expectation. Calls under test must come before finish(), whose result tells whether the watchdog
 * had to step in.
 */
#include "common/wholefile.h"

#include "common/scratchfile.h"
#include "common/textfile.h"
#include "common/testsupport/filefaults.h"
#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumiscroll {
namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// Hidden and system entries are included, so that a leftover temporary shows whatever its name or
// type.
QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QStringList documentLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("line %1 of a document that no longer fits").arg(i);
    return lines;
}

// Turns the injected write fault off again whatever the test does.
struct WriteFaultScope {
    explicit WriteFaultScope(qint64 bytesBeforeFailure) { setWriteFault(WriteFault{bytesBeforeFailure, 0}); }
    ~WriteFaultScope() { setWriteFault(std::nullopt); }
};

TEST(WholeFileTest, testSaveOnAFullFileSystemKeepsTheOldFileAndNoTemporary)
{
    test::SmallTmpfs disk;
    // Mounting needs rights that many test environments lack, so the test is skipped there and not
    // failed.
    if (!disk.mounted())
        GTEST_SKIP() << disk.failure().toStdString();
    const QString path = disk.path() + QStringLiteral("/font.fbm");
    ASSERT_TRUE(writeTextLines(path, {QStringLiteral("old")}));
    // The old document has to be saved before this, while there is still room for it.
    ASSERT_TRUE(disk.fillUp());

    // Small and large saves: the small one fails only when it is flushed.
    for (int lines : {1, 40, 4000}) {
        EXPECT_FALSE(writeTextLines(path, documentLines(lines))) << lines;
        EXPECT_EQ(fileBytes(path), QByteArray("old\r\n")) << lines;
        // The filler is the test's own file; a third entry would be a temporary left by the failed
        // save.
        EXPECT_EQ(disk.entries(), (QStringList{QStringLiteral("filler"), QStringLiteral("font.fbm")})) << lines;
    }
}

// The parameter is the number of bytes that can be written before the injected fault strikes.
class InjectedWriteFaultTest : public ::testing::TestWithParam<qint64> { };

TEST_P(InjectedWriteFaultTest, testFailedWriteKeepsTheOldFileAndNoTemporary)
{
    const QString folder = test::freshFolder();
    const QString path = folder + QStringLiteral("/shot.sht");
    ASSERT_TRUE(writeTextLines(path, {QStringLiteral("old")}));
    {
        // The inner block ends the fault before the results are checked. The old document is saved
        // ahead of it, as that write must succeed.
        WriteFaultScope fault(GetParam());
        EXPECT_FALSE(writeTextLines(path, documentLines(200)));
        // Here the target does not exist yet, so the failure must not leave a new file either.
        EXPECT_FALSE(replaceFile(folder + QStringLiteral("/new.pct"), QByteArray(5000, 'x')));
    }
    EXPECT_EQ(fileBytes(path), QByteArray("old\r\n"));
    EXPECT_EQ(folderEntries(folder), QStringList{QStringLiteral("shot.sht")});
}

// From failing at once to failing one byte short of the 5000-byte file. All the values lie below
// the sizes of both saves.
INSTANTIATE_TEST_SUITE_P(WholeFile, InjectedWriteFaultTest, ::testing::Values(0, 1, 4095, 4999));

TEST(WholeFileTest, testReplaceKeepsTheModeAndWritesThroughALink)
{
    const QString folder = test::freshFolder();
    const QString path = folder + QStringLiteral("/doc.mls");
    ASSERT_TRUE(replaceFile(path, "one"));
    // An explicit mode, so the expectation does not depend on the umask the test runs under.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(path, folder + QStringLiteral("/link.mls")));
    ASSERT_TRUE(replaceFile(folder + QStringLiteral("/link.mls"), "two"));
    EXPECT_EQ(fileBytes(path), QByteArray("two"));
    // Replacing by rename would put a plain file in the link's place if the link were not followed
    // first.
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/link.mls")).isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(WholeFileTest, testNextSaveRemovesTemporariesOfSavesThatWereKilled)
{
    const QString folder = test::freshFolder();
    const QString path = folder + QStringLiteral("/font.fbm");
    // A pid that is gone: the process's end has been waited for.
    QProcess ended;
    ended.start(QStringLiteral("sleep"), {QStringLiteral("0")});
    ASSERT_TRUE(ended.waitForStarted());
    // Has to be read before waitForFinished, since QProcess no longer gives the pid of a process
    // that has finished.
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const QString stale = folder + u'/' + replacementPrefix(QStringLiteral("font.fbm")) + QString::number(gone) + QStringLiteral("-ab");
    // The parent of the test process stands for another running program: its pid is in use but is
    // not this process's own.
    const QString live = folder + u'/' + replacementPrefix(QStringLiteral("font.fbm"))
                         + QString::number(::getppid()) + QStringLiteral("-cd");
    // Carries the dead pid too, so the document's name alone is what must spare it.
    const QString other = folder + u'/' + replacementPrefix(QStringLiteral("other.fbm")) + QString::number(gone) + QStringLiteral("-ef");
    for (const QString& name : {stale, live, other})
        ASSERT_TRUE(replaceFile(name, "half a font"));

    // The save under test: it has to tell the three leftovers apart by document name and by pid.
    ASSERT_TRUE(replaceFile(path, "font"));
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(live));  // a save that may still be running
    EXPECT_TRUE(QFile::exists(other)); // another document's
    EXPECT_EQ(fileBytes(path), QByteArray("font"));
}

TEST(WholeFileTest, testOnlyRegularFilesAreRead)
{
    const QString folder = test::freshFolder();
    const QString fifo = folder + QStringLiteral("/pipe.fbm");
    ASSERT_TRUE(test::makeFifo(fifo));
    // A plain open of a FIFO for reading waits for a writer, and there is none. The watchdog must
    // exist before the reads start.
    test::FifoWatchdog watchdog(fifo);
    const FileReadResult read = readRegularFile(fifo, 1024);
    const TextReadResult text = readTextLines(fifo);
    EXPECT_FALSE(watchdog.finish()) << "the read waited for a writer";
    EXPECT_EQ(read.status, FileReadStatus::NotRegular);
    // The text reader reports a file of the wrong kind as not found, where the byte reader says
    // NotRegular.
    EXPECT_EQ(text.status, TextReadStatus::NotFound);
    EXPECT_FALSE(isRegularFile(fifo));
    EXPECT_EQ(readRegularFile(QStringLiteral("/dev/null"), 1024).status, FileReadStatus::NotRegular);
    EXPECT_EQ(readRegularFile(folder, 1024).status, FileReadStatus::NotRegular);
    EXPECT_EQ(readRegularFile(folder + QStringLiteral("/none"), 1024).status, FileReadStatus::NotFound);

    ASSERT_TRUE(replaceFile(folder + QStringLiteral("/doc"), "12345"));
    EXPECT_EQ(readRegularFile(folder + QStringLiteral("/doc"), 5).bytes, QByteArray("12345"));
    // The limit is inclusive: five bytes pass a limit of 5 and are too large for 4.
    EXPECT_EQ(readRegularFile(folder + QStringLiteral("/doc"), 4).status, FileReadStatus::TooLarge);
    EXPECT_TRUE(isRegularFile(folder + QStringLiteral("/doc")));
}

// Writing in place takes a regular file or makes a missing one, and leaves
// anything else alone without waiting on it.
TEST(WholeFileTest, testOnlyRegularFilesAreWrittenInPlace)
{
    const QString folder = test::freshFolder();
    const QString fifo = folder + QStringLiteral("/pipe.log");
    ASSERT_TRUE(test::makeFifo(fifo));
    test::FifoWatchdog watchdog(fifo);
    // The results are kept and checked after finish(), so the watchdog covers all three calls.
    const bool appended = appendToRegularFile(fifo, "line");
    const bool emptied = emptyRegularFile(fifo);
    const bool lines = appendTextLines(fifo, {QStringLiteral("line")});
    EXPECT_FALSE(watchdog.finish()) << "the write waited for a reader";
    EXPECT_FALSE(appended || emptied || lines);
    EXPECT_FALSE(appendToRegularFile(folder, "line"));
    // The device would accept an open for writing, so the refusal has to come from its file type.
    EXPECT_FALSE(emptyRegularFile(QStringLiteral("/dev/null")));

    const QString log = folder + QStringLiteral("/send.log");
    // The file does not exist yet, so this call creates it; further down the same call empties it.
    ASSERT_TRUE(emptyRegularFile(log));
    EXPECT_TRUE(isRegularFile(log));
    ASSERT_TRUE(appendToRegularFile(log, "ab"));
    ASSERT_TRUE(appendToRegularFile(log, "c"));
    EXPECT_EQ(fileBytes(log), QByteArray("abc"));
    ASSERT_TRUE(emptyRegularFile(log));
    EXPECT_EQ(fileBytes(log), QByteArray());
}

TEST(WholeFileTest, testScratchAndAppendedFilesReportAFullDisk)
{
    const QString folder = test::freshFolder();
    // Two bytes get through before the fault. The appended line needs five with its line end and
    // the scratch file three, so both writes must report failure.
    WriteFaultScope fault(2);
    EXPECT_FALSE(appendTextLines(folder + QStringLiteral("/log.txt"), {QStringLiteral("abc")}));
    EXPECT_FALSE(writeScratchFile(folder + QStringLiteral("/SendFile.sen"), "abc"));
}

} // namespace
} // namespace lumiscroll

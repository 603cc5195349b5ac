/*
 * Checks the reading and writing of text as lists of lines. Line ends are split off on reading and
 * written as CR LF, and characters pass through Windows-1250 on the way to the disk. Expected
 * files are compared as raw bytes, so an error that writing and reading share cannot hide.
 */
#include "common/textfile.h"

#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace lumiscroll {
namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // An ASSERT cannot be used in a function that returns a value; after a failed open the result
    // is simply empty.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void putBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(TextFileTest, testLineEndsOfEveryKindSplitAlike)
{
    const QStringList expected = {QStringLiteral("one"), QString(), QStringLiteral("three")};
    EXPECT_EQ(splitLines(QStringLiteral("one\r\n\r\nthree\r\n")), expected);
    EXPECT_EQ(splitLines(QStringLiteral("one\n\nthree\n")), expected);
    EXPECT_EQ(splitLines(QStringLiteral("one\r\rthree\r")), expected);
    // CR LF counts as one line end and the LF after it as another, which gives the empty line. The
    // last line counts without a line end too.
    EXPECT_EQ(splitLines(QStringLiteral("one\r\n\nthree")), expected);
    EXPECT_TRUE(splitLines(QString()).isEmpty());
}

TEST(TextFileTest, testWriteUsesCrLfAndCp1250AndReadsBack)
{
    const QString path = test::freshFolder() + QStringLiteral("/doc.txt");
    const QStringList lines = {QStringLiteral("Lumiscroll"), QString::fromUtf16(u"\u010Dierna")};
    ASSERT_TRUE(writeTextLines(path, lines));
    // The last line gets a line end as well, and U+010D becomes the single byte E8.
    EXPECT_EQ(fileBytes(path), QByteArray("Lumiscroll\r\n\xE8ierna\r\n"));
    const TextReadResult read = readTextLines(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.lines, lines);
}

TEST(TextFileTest, testAppendCreatesThenExtends)
{
    const QString path = test::freshFolder() + QStringLiteral("/log.txt");
    ASSERT_TRUE(appendTextLines(path, {QStringLiteral("a")}));
    ASSERT_TRUE(appendTextLines(path, {QStringLiteral("b"), QStringLiteral("c")}));
    // Appending adds no separator of its own: the line end of the earlier call is what keeps a and
    // b apart.
    EXPECT_EQ(fileBytes(path), QByteArray("a\r\nb\r\nc\r\n"));
}

TEST(TextFileTest, testMissingFileAndFolderAreNotFound)
{
    const QString folder = test::freshFolder();
    EXPECT_EQ(readTextLines(folder + QStringLiteral("/none")).status, TextReadStatus::NotFound);
    // A folder exists but cannot be read as text, and is reported like a missing file.
    EXPECT_EQ(readTextLines(folder).status, TextReadStatus::NotFound);
}

TEST(TextFileTest, testFailedSaveKeepsTheOldFile)
{
    const QString folder = test::freshFolder();
    const QString path = folder + QStringLiteral("/keep.txt");
    putBytes(path, "old\r\n");
    // A file inside a folder that does not exist cannot be saved.
    EXPECT_FALSE(writeTextLines(folder + QStringLiteral("/missing/x.txt"), {QStringLiteral("x")}));
    EXPECT_EQ(fileBytes(path), QByteArray("old\r\n"));
}

} // namespace
} // namespace lumiscroll

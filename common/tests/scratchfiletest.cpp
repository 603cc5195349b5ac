/*
 * Checks that scratch files are readable by their owner alone, can be extended, and are never
 * written through a symbolic link.
 */
#include "common/scratchfile.h"

#include "common/testsupport/tempsuitehome.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace lumiscroll {
namespace {

TEST(ScratchFileTest, testCreatedPrivateAndAppendable)
{
    const QString path = test::freshFolder() + QStringLiteral("/SendFile.sen");
    ASSERT_TRUE(writeScratchFile(path, "ab"));
    // Append must keep the first two bytes; the call above uses the default mode.
    ASSERT_TRUE(writeScratchFile(path, "cd", ScratchMode::Append));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("abcd"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(ScratchFileTest, testRefusesASymbolicLink)
{
    const QString folder = test::freshFolder();
    const QString target = folder + QStringLiteral("/target");
    const QString link = folder + QStringLiteral("/link");
    ASSERT_TRUE(writeScratchFile(target, "keep"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_FALSE(writeScratchFile(link, "overwrite"));
    // The refusal alone does not show that nothing was written, so the link's target is read back.
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep"));
}

} // namespace
} // namespace lumiscroll

/*
 * Checks when the send file is emptied, what a shot check writes into it and where it lies. A
 * check begins with startSendFile, which may recreate the file, and a shot check ends with
 * finishShotSendFile, which adds the compiled body. The fixture gives each test a path in a fresh
 * folder and plain access to the bytes on disk.
 */
#include "panel_link/stream/sendfile.h"

#include "common/suitefolder.h"
#include "common/testsupport/tempsuitehome.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace wirelink {
namespace {

class SendFileTest : public ::testing::Test {
protected:
    void SetUp() override { m_path = lumiscroll::test::freshFolder() + QStringLiteral("/SendFile.sen"); }

    void put(const QByteArray& bytes) const
    {
        QFile f(m_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray contents() const
    {
        QFile f(m_path);
        // The marker text keeps a file that can't be opened apart from one that is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QString m_path;
};

TEST_F(SendFileTest, testWhichChecksRecreateTheFile)
{
    // Shot and TimePlan empty the file whatever writeSendFile says; Picture and Font do so only
    // when it is true. The old content is put back before each case, so that a file left alone can
    // be told from one that was emptied.
    const struct {
        SendFileCheck check;
        bool writeSendFile;
        bool emptied;
    } cases[] = {
        {SendFileCheck::Shot, false, true},     {SendFileCheck::Shot, true, true},
        {SendFileCheck::TimePlan, false, true}, {SendFileCheck::TimePlan, true, true},
        {SendFileCheck::Picture, false, false}, {SendFileCheck::Picture, true, true},
        {SendFileCheck::Font, false, false},    {SendFileCheck::Font, true, true},
    };
    for (const auto& c : cases) {
        put("old");
        EXPECT_TRUE(startSendFile(c.check, m_path, c.writeSendFile));
        EXPECT_EQ(contents(), c.emptied ? QByteArray() : QByteArray("old"))
            << int(c.check) << " " << c.writeSendFile;
    }
}

TEST_F(SendFileTest, testShotCheckWritesBodyAndOneEndByte)
{
    ASSERT_TRUE(startSendFile(SendFileCheck::Shot, m_path, true));
    ASSERT_TRUE(finishShotSendFile(m_path, true, QByteArray("\xF5\xC6", 2)));
    EXPECT_EQ(contents(), QByteArray("\xF5\xC6\xEE", 3));
    EXPECT_EQ(QFileInfo(m_path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0)
        << "created private";

    // Without WriteSendFile the shot check leaves it empty.
    ASSERT_TRUE(startSendFile(SendFileCheck::Shot, m_path, false));
    // Writing nothing still counts as success, and the file stays as startSendFile left it.
    ASSERT_TRUE(finishShotSendFile(m_path, false, QByteArray("\xF5\xC6", 2)));
    EXPECT_EQ(contents(), QByteArray());
}

TEST_F(SendFileTest, testNeverWritesThroughASymbolicLink)
{
    const QString target = lumiscroll::test::freshFolder() + QStringLiteral("/victim");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    ASSERT_TRUE(QFile::link(target, m_path));
    // Each call has to refuse the link by itself: the first would otherwise empty the target, and
    // the second would write the body into it.
    EXPECT_FALSE(startSendFile(SendFileCheck::Shot, m_path, true));
    EXPECT_FALSE(finishShotSendFile(m_path, true, QByteArray("x")));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("precious"));
}

TEST_F(SendFileTest, testDefaultPathsLieInTheSuiteFolder)
{
    EXPECT_EQ(suiteSendFilePath(), lumiscroll::suiteFolder() + QStringLiteral("/SendFile.sen"));
    // Fonts and pictures have file names of their own in the same folder, so they don't overwrite
    // the shot's file.
    EXPECT_TRUE(suiteSendFilePath(kFontSendFileName).endsWith(QStringLiteral("/FSendFile.sen")));
    EXPECT_TRUE(suiteSendFilePath(kPictureSendFileName).endsWith(QStringLiteral("/PSendFile.sen")));
}

} // namespace
} // namespace wirelink

/*
 * Runs Eraser on real files below a fresh temporary folder, with a scripted window and a manual
 * clock in place of the real ones. The fixture sets up an install folder that holds nothing but
 * UnInstall, and each test adds files or arguments and calls erase(). The window counts how often
 * it was asked and the clock shows how long Eraser waited, so both the waiting and the deletions
 * can be checked exactly.
 */
#include "installation/eraser/eraser.h"

#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace lumiscroll::installation {
namespace {

// UnInstall's window, there for a given number of looks.
class ScriptedWindow final : public WindowPresence {
public:
    explicit ScriptedWindow(int looksPresent) : m_looksPresent(looksPresent) { }
    bool isPresent() override
    {
        ++looks;
        if (onLook)
            onLook();
        // The look is counted before it is answered: with 3, looks 1 to 3 find the window and look
        // 4 does not; with 0 it is gone from the start.
        return m_looksPresent < 0 || looks <= m_looksPresent;
    }

    int looks = 0;
    std::function<void()> onLook;

private:
    int m_looksPresent; // < 0: never goes
};

void writeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

bool exists(const QString& path)
{
    // QFileInfo::exists() follows links and reports a dangling one as missing, so links are asked
    // for separately.
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

class EraserTest : public ::testing::Test {
protected:
    EraserTest()
    {
        QDir().mkpath(temp);
        writeFile(uninstall);
    }

    int erase(ScriptedWindow& window, const QStringList& arguments, const QString& ownProgram = QString())
    {
        Eraser eraser(window, clock, ownProgram, temp, timing);
        return eraser.execute(arguments);
    }

    // Members are initialised in this order and each path builds on those above it, so top has to
    // stay first. The constructor body relies on temp and uninstall being ready.
    const QString top = lumiscroll::test::freshFolder();
    const QString install = top + QStringLiteral("/opt/lumiscroll");
    const QString uninstall = install + QStringLiteral("/UnInstall");
    const QString temp = top + QStringLiteral("/tmp");
    const EraserTiming timing{250, 10000, 2000};
    ManualClock clock;
};

TEST_F(EraserTest, testDeletesNothingUntilUnInstallsWindowIsGone)
{
    ScriptedWindow window(3);
    window.onLook = [this] { EXPECT_TRUE(exists(uninstall)); };
    EXPECT_EQ(erase(window, {"Eraser", uninstall}), 0);
    // Looks 1 to 3 are each followed by one sleep of 250 ms and look 4 ends the wait, which leaves
    // the clock at 750 ms.
    EXPECT_EQ(window.looks, 4);
    EXPECT_EQ(clock.nowMs(), 3 * timing.pollMs);
    EXPECT_FALSE(exists(uninstall));
    // The install folder held nothing else; its parent is not Eraser's.
    EXPECT_FALSE(exists(install));
    EXPECT_TRUE(exists(top + QStringLiteral("/opt")));
}

TEST_F(EraserTest, testMissingFileStillTriesTheFolder)
{
    QFile::remove(uninstall);
    ScriptedWindow window(0);
    EXPECT_EQ(erase(window, {"Eraser", uninstall}), 0);
    EXPECT_FALSE(exists(install));
}

TEST_F(EraserTest, testCreatedParentsGoAfterTheInstallFolder)
{
    const QString opt = top + QStringLiteral("/opt");
    ScriptedWindow window(0);
    // Only folders above UnInstall's folder count; the others are dropped.
    EXPECT_EQ(erase(window, {"Eraser", uninstall, opt, top + QStringLiteral("/elsewhere"), QStringLiteral("rel")}), 0);
    // The order counts here: opt becomes empty, and so removable, only after the install folder
    // inside it has gone.
    EXPECT_FALSE(exists(install));
    EXPECT_FALSE(exists(opt));
    EXPECT_TRUE(exists(top));
}

TEST_F(EraserTest, testCreatedParentThatHoldsMoreStays)
{
    const QString opt = top + QStringLiteral("/opt");
    writeFile(opt + QStringLiteral("/other/file"));
    ScriptedWindow window(0);
    EXPECT_EQ(erase(window, {"Eraser", uninstall, opt}), 0);
    EXPECT_FALSE(exists(install));
    EXPECT_TRUE(exists(opt + QStringLiteral("/other/file")));
}

TEST_F(EraserTest, testFolderWithTheUsersFilesIsKept)
{
    writeFile(install + QStringLiteral("/Shots/mine.sht"));
    ScriptedWindow window(0);
    EXPECT_EQ(erase(window, {"Eraser", uninstall}), 0);
    EXPECT_FALSE(exists(uninstall));
    EXPECT_TRUE(exists(install + QStringLiteral("/Shots/mine.sht")));
}

TEST_F(EraserTest, testWithoutAFileToDeleteEraserDoesNothing)
{
    // No target, an empty one and a relative one all make execute() return before it waits, which
    // the zero looks below confirm.
    for (const QStringList& arguments :
         {QStringList{}, QStringList{"Eraser"}, QStringList{"Eraser", ""}, QStringList{"Eraser", "UnInstall"}}) {
        ScriptedWindow window(0);
        EXPECT_EQ(erase(window, arguments), 0);
        EXPECT_EQ(window.looks, 0);
        EXPECT_TRUE(exists(uninstall));
    }
}

TEST_F(EraserTest, testWindowThatNeverGoesLeavesEverything)
{
    ScriptedWindow window(-1);
    EXPECT_EQ(erase(window, {"Eraser", uninstall}), 0);
    // 10000 / 250 + 1 = 41 looks, at 0, 250 and so on up to 10000 ms. The deadline is checked
    // after a look, so the last look falls right on it.
    EXPECT_EQ(window.looks, timing.windowWaitMs / timing.pollMs + 1);
    EXPECT_TRUE(exists(uninstall));
}

TEST_F(EraserTest, testFolderIsNeverDeletedAsTheFile)
{
    // Eraser skips the file step for a real folder, then tries the folder above it, which stays
    // because it is not empty.
    writeFile(install + QStringLiteral("/Fonts/Big.fbm"));
    ScriptedWindow window(0);
    EXPECT_EQ(erase(window, {"Eraser", install + QStringLiteral("/Fonts")}), 0);
    EXPECT_TRUE(exists(install + QStringLiteral("/Fonts/Big.fbm")));
}

TEST_F(EraserTest, testFileThatNeverOpensIsLeftInPlace)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root opens any file";
    // Unlinking depends on the folder's permissions, not the file's, so it would still work here.
    // What keeps the file is that it cannot be opened for reading.
    ASSERT_TRUE(QFile::setPermissions(uninstall, QFileDevice::Permissions()));
    ScriptedWindow window(0);
    EXPECT_EQ(erase(window, {"Eraser", uninstall}), 0);
    EXPECT_TRUE(exists(uninstall));
    EXPECT_GE(clock.nowMs(), timing.openRetryMs);
}

TEST_F(EraserTest, testRemovesOnlyItsOwnPrivateCopy)
{
    // The first has both the folder prefix and the place below temp that removeOwnCopy() asks for.
    // The second has neither, and the third lies below temp but lacks the prefix.
    const QString copy = temp + QStringLiteral("/lumiscroll-eraser-Ab12Cd/Eraser");
    const QString elsewhere = install + QStringLiteral("/Eraser");
    const QString foreign = temp + QStringLiteral("/other/Eraser");
    for (const QString& own : {copy, elsewhere, foreign})
        writeFile(own);

    ScriptedWindow first(0);
    erase(first, {"Eraser", uninstall}, elsewhere);
    EXPECT_TRUE(exists(elsewhere));
    ScriptedWindow second(0);
    erase(second, {"Eraser", uninstall}, foreign);
    EXPECT_TRUE(exists(foreign));
    ScriptedWindow third(0);
    // UnInstall went in the first run. A missing target skips just the deletion, so execute()
    // still gets as far as removeOwnCopy().
    erase(third, {"Eraser", uninstall}, copy);
    EXPECT_FALSE(exists(QFileInfo(copy).absolutePath()));
}

} // namespace
} // namespace lumiscroll::installation

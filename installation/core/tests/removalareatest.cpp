/*
 * Checks how a path from an uninstall log becomes an absolute path with slashes, and how deletions
 * are kept inside one opened folder. The path conversion is tested on text alone. The other tests
 * share a fixture that makes two sibling folders, "area" and "outside", in a fresh temporary
 * folder. The deletion tests lay out files and links, open the area, pass it paths relative to the
 * area, and then look at the disk as well as the result, because a refusal must also leave the
 * files in place.
 */
#include "installation/core/removalarea.h"

#include "installation/core/tests/installtestsupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace lumiscroll::installation {
namespace {

using test::exists;

// The conversion does not confine a path: "/opt/ls/../../etc/passwd" is accepted and becomes
// "/etc/passwd". Keeping paths inside a folder is the work of RemovalArea::relativePath.
TEST(NativeLogPathTest, testBackslashesBecomeSlashesAndDotsAreResolved)
{
    const struct {
        const char* line;
        // Empty for a line that is not rooted. "C:\Lumiscroll\Editor.exe" has no leading slash
        // even after its backslashes are turned, so it counts as relative.
        std::optional<QString> path;
    } cases[] = {
        {"/opt/ls/Fonts\\Big.fbm", QStringLiteral("/opt/ls/Fonts/Big.fbm")},
        {"/opt/ls/", QStringLiteral("/opt/ls")},
        {"/opt/ls//Fonts/./x", QStringLiteral("/opt/ls/Fonts/x")},
        {"/opt/ls/../../etc/passwd", QStringLiteral("/etc/passwd")},
        {"\\opt\\ls", QStringLiteral("/opt/ls")},
        {"opt/ls", std::nullopt},
        {"C:\\Lumiscroll\\Editor.exe", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nativeLogPath(QString::fromUtf8(c.line)), c.path) << c.line;
    // A null character inside the path must refuse the line. This case cannot stand in the table,
    // because fromUtf8 on a C string stops at the first null.
    EXPECT_EQ(nativeLogPath(QStringLiteral("/opt/a") + QChar(u'\0') + QStringLiteral("b")), std::nullopt);
}

class RemovalAreaTest : public ::testing::Test {
protected:
    RemovalAreaTest()
    {
        test::makeFolder(area);
        test::makeFolder(outside);
    }
    // Called after a test has laid out its files. The area is returned by value, so a test may
    // open it more than once.
    RemovalArea open() const
    {
        std::optional<RemovalArea> opened = RemovalArea::open(area);
        EXPECT_TRUE(opened);
        return *opened;
    }

    // The order of these members matters: area and outside are built from top, and all three are
    // ready before the constructor body makes the folders.
    const QString top = test::freshFolder();
    const QString area = top + QStringLiteral("/area");
    const QString outside = top + QStringLiteral("/outside");
};

TEST_F(RemovalAreaTest, testOnlyPathsBelowTheAreaHaveARelativePart)
{
    const RemovalArea removal = open();
    // The area itself gives an empty relative path, which differs from no value at all: it is
    // inside, but nothing is left of the path.
    EXPECT_EQ(removal.relativePath(area), QString());
    EXPECT_EQ(removal.relativePath(area + QStringLiteral("/a/b")), QStringLiteral("a/b"));
    EXPECT_EQ(removal.relativePath(area + QStringLiteral("/a/../b")), QStringLiteral("b"));
    // Dots are resolved before the comparison, so this is top/outside/x and no longer starts with
    // the area.
    EXPECT_EQ(removal.relativePath(area + QStringLiteral("/../outside/x")), std::nullopt);
    EXPECT_EQ(removal.relativePath(area + QStringLiteral("x/y")), std::nullopt); // a sibling with a longer name
    EXPECT_EQ(removal.relativePath(top), std::nullopt);
    EXPECT_FALSE(RemovalArea::open(top + QStringLiteral("/none")));
    EXPECT_FALSE(RemovalArea::open(QStringLiteral("relative")));
}

TEST_F(RemovalAreaTest, testAreaReachedThroughALinkKeepsBothSpellings)
{
    ASSERT_TRUE(QFile::link(area, top + QStringLiteral("/alias")));
    const std::optional<RemovalArea> viaLink = RemovalArea::open(top + QStringLiteral("/alias"));
    ASSERT_TRUE(viaLink);
    EXPECT_EQ(viaLink->relativePath(top + QStringLiteral("/alias/x")), QStringLiteral("x"));
    // The area opened through the alias also accepts the resolved folder, so a log may use either
    // spelling.
    EXPECT_EQ(viaLink->relativePath(open().realFolder() + QStringLiteral("/x")), QStringLiteral("x"));
}

TEST_F(RemovalAreaTest, testLinksOnTheWayAreRefusedAndNeverFollowed)
{
    test::writeFile(outside + QStringLiteral("/precious"));
    ASSERT_TRUE(QFile::link(outside, area + QStringLiteral("/link")));
    test::writeFile(area + QStringLiteral("/plain"));
    const RemovalArea removal = open();

    // The target exists, but "link" is an inner part of the path and a link, so the answer is
    // Refused and not Found.
    EXPECT_EQ(removal.locate(QStringLiteral("link/precious")).lookup, RemovalArea::Lookup::Refused);
    EXPECT_FALSE(removal.removeFile(QStringLiteral("link/precious")));
    EXPECT_TRUE(exists(outside + QStringLiteral("/precious")));

    // A plain file in the middle of a path is refused, while a part that does not exist gives
    // Missing.
    EXPECT_EQ(removal.locate(QStringLiteral("plain/x")).lookup, RemovalArea::Lookup::Refused);
    EXPECT_EQ(removal.locate(QStringLiteral("gone/x")).lookup, RemovalArea::Lookup::Missing);
    EXPECT_EQ(removal.locate(QStringLiteral("gone")).lookup, RemovalArea::Lookup::Missing);

    // The link itself is the area's to delete; what it points to stays.
    EXPECT_EQ(removal.locate(QStringLiteral("link")).lookup, RemovalArea::Lookup::Found);
    EXPECT_TRUE(removal.removeFile(QStringLiteral("link")));
    EXPECT_FALSE(exists(area + QStringLiteral("/link")));
    EXPECT_TRUE(exists(outside + QStringLiteral("/precious")));
}

TEST_F(RemovalAreaTest, testRemoveFileLeavesFolders)
{
    test::makeFolder(area + QStringLiteral("/folder"));
    const RemovalArea removal = open();
    // The folder is empty, so only its being a folder keeps it from removeFile.
    EXPECT_FALSE(removal.removeFile(QStringLiteral("folder")));
    EXPECT_FALSE(removal.removeFile(QStringLiteral("missing")));
    EXPECT_TRUE(exists(area + QStringLiteral("/folder")));
}

TEST_F(RemovalAreaTest, testFolderChainClimbsThroughEmptyFoldersUpToTheArea)
{
    test::makeFolder(area + QStringLiteral("/a/b/c"));
    const RemovalArea removal = open();
    // The second argument tells whether the area itself may go. With false, c, b and a are removed
    // and the climb ends below the area.
    EXPECT_TRUE(removal.removeFolderChain(QStringLiteral("a/b/c"), false));
    EXPECT_FALSE(exists(area + QStringLiteral("/a")));
    EXPECT_TRUE(exists(area));

    test::makeFolder(area + QStringLiteral("/a/b"));
    // With true the area goes as well, since the first chain left nothing else in it.
    EXPECT_TRUE(removal.removeFolderChain(QStringLiteral("a/b"), true));
    EXPECT_FALSE(exists(area));
    // Never above the area, even when its parent is empty now too.
    EXPECT_TRUE(exists(top));
}

TEST_F(RemovalAreaTest, testFolderChainStopsAtTheFirstFolderThatHoldsAnything)
{
    test::makeFolder(area + QStringLiteral("/a/b/c"));
    test::writeFile(area + QStringLiteral("/a/.hidden"));
    const RemovalArea removal = open();
    // True means that the named folder was removed, not that the climb reached the area: c and b
    // go, then the hidden file keeps a. Hidden files count as content.
    EXPECT_TRUE(removal.removeFolderChain(QStringLiteral("a/b/c"), true));
    EXPECT_FALSE(exists(area + QStringLiteral("/a/b")));
    EXPECT_TRUE(exists(area + QStringLiteral("/a/.hidden")));

    // A folder that holds a file stays, and so do its parents.
    test::writeFile(area + QStringLiteral("/u/v/mine.sht"));
    EXPECT_FALSE(removal.removeFolderChain(QStringLiteral("u/v"), true));
    EXPECT_TRUE(exists(area + QStringLiteral("/u/v/mine.sht")));
    // A missing folder does not start a chain, though its parent is empty.
    test::makeFolder(area + QStringLiteral("/w"));
    EXPECT_FALSE(removal.removeFolderChain(QStringLiteral("w/gone"), true));
    EXPECT_TRUE(exists(area + QStringLiteral("/w")));
}

TEST_F(RemovalAreaTest, testFolderChainNeverRemovesThroughALink)
{
    // This folder is empty on purpose. If the link were followed, nothing but the refusal would
    // keep the folder from being removed.
    test::makeFolder(outside + QStringLiteral("/empty"));
    ASSERT_TRUE(QFile::link(outside, area + QStringLiteral("/link")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/empty"), area + QStringLiteral("/emptylink")));
    const RemovalArea removal = open();
    EXPECT_FALSE(removal.removeFolderChain(QStringLiteral("link/empty"), true));
    EXPECT_FALSE(removal.removeFolderChain(QStringLiteral("emptylink"), true));
    EXPECT_TRUE(exists(outside + QStringLiteral("/empty")));
    // The link itself stays too. removeFile deletes a link given as the last part of the path, but
    // removeFolderChain does not.
    EXPECT_TRUE(exists(area + QStringLiteral("/emptylink")));
}

} // namespace
} // namespace lumiscroll::installation

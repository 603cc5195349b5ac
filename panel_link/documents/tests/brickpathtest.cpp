/*
 * Pins down how a brick path stored in a document becomes a full path. The table sends each stored
 * form through documentBase and then resolveBrickPath, with Windows and Linux documents side by
 * side. The single tests cover the pieces: the folder and drive a base yields, the turning of
 * backslashes, and GetOpenBrickPath, which knows no document and so applies the base folder rule
 * alone.
 */
#include "panel_link/documents/brickpath.h"
#include "wirelink/wirelink.h"

#include <gtest/gtest.h>

namespace wirelink::documents {
namespace {

// One row of the table: the document that holds the stored path, the path as stored, the base
// folder, and the exact string expected, mixed separators included.
struct ResolveCase {
    const char* document;
    const char* stored;
    const char* baseDir;
    const char* resolved;
};

class BrickPathResolveTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(BrickPathResolveTest, testStoredFormResolves)
{
    const ResolveCase& c = GetParam();
    const PathBase base = documentBase(QString::fromUtf8(c.document));
    EXPECT_EQ(resolveBrickPath(QString::fromUtf8(c.stored), base, QString::fromUtf8(c.baseDir)),
              QString::fromUtf8(c.resolved));
}

// One leading backslash means the document's folder: "\pics\a.pct" beside D:\docs\s.sht gives
// D:\docs\pics\a.pct. Two mean the root of its drive: "\\lib\a.pct" gives D:\lib\a.pct, and
// without a drive \lib\a.pct. A leading dot means the base folder, with one separator between,
// whether or not the folder ends in one. Two backslashes with nothing after them fall under the
// folder rule, hence "/home/u/docs/\".
INSTANTIATE_TEST_SUITE_P(
    Rules, BrickPathResolveTest,
    ::testing::Values(
        // Documents written on Windows.
        ResolveCase{R"(D:\docs\s.sht)", R"(\pics\a.pct)", R"(C:\work)", R"(D:\docs\pics\a.pct)"},
        ResolveCase{R"(D:\docs\s.sht)", R"(\\lib\a.pct)", R"(C:\work)", R"(D:\lib\a.pct)"},
        ResolveCase{R"(D:\docs\s.sht)", R"(.\a.pct)", R"(C:\work)", R"(C:\work\a.pct)"},
        ResolveCase{R"(D:\docs\s.sht)", R"(.\a.pct)", R"(C:\work\)", R"(C:\work\a.pct)"},
        ResolveCase{R"(D:\docs\s.sht)", R"(.Pictures\p.pct)", R"(C:\work)", R"(C:\work\Pictures\p.pct)"},
        ResolveCase{R"(D:\docs\s.sht)", R"(.Pictures\p.pct)", R"(C:\work\)", R"(C:\work\Pictures\p.pct)"},
        ResolveCase{R"(D:\docs\s.sht)", "None", R"(C:\work)", "None"},
        ResolveCase{R"(D:\docs\s.sht)", "MultiRow", R"(C:\work)", "MultiRow"},
        ResolveCase{R"(D:\docs\s.sht)", R"(E:\other\f.fbm)", R"(C:\work)", R"(E:\other\f.fbm)"},
        // The same forms beside a Linux document: no drive, the root instead.
        ResolveCase{"/home/u/docs/s.sht", R"(\pics\a.pct)", "/home/u/suite", R"(/home/u/docs/pics\a.pct)"},
        ResolveCase{"/home/u/docs/s.sht", R"(\\lib\a.pct)", "/home/u/suite", R"(\lib\a.pct)"},
        ResolveCase{"/home/u/docs/s.sht", R"(.Pictures\p.pct)", "/home/u/suite", R"(/home/u/suite\Pictures\p.pct)"},
        ResolveCase{"/home/u/docs/s.sht", R"(.Pictures\p.pct)", "/home/u/suite/", "/home/u/suite/Pictures\\p.pct"},
        ResolveCase{"/home/u/docs/s.sht", "/srv/bricks/a.pct", "/home/u/suite", "/srv/bricks/a.pct"},
        // Short forms the rules leave alone, and a document without folder.
        ResolveCase{"/home/u/docs/s.sht", "\\", "/b", "\\"},
        ResolveCase{"/home/u/docs/s.sht", "\\\\", "/b", "/home/u/docs/\\"},
        ResolveCase{"s.sht", R"(\a.pct)", "", "a.pct"},
        ResolveCase{"s.sht", ".x.fbm", "", "x.fbm"},
        ResolveCase{"s.sht", "", "/b", ""}));

TEST(BrickPathTest, testBaseFolderWithoutSeparatorNamesItself)
{
    EXPECT_EQ(folderBase(QStringLiteral(R"(C:\work)")).folder, QStringLiteral(R"(C:\work\)"));
    EXPECT_EQ(folderBase(QStringLiteral(R"(C:\work)")).drive, QStringLiteral("C:"));
    EXPECT_EQ(folderBase(QStringLiteral("/home/u/suite")).folder, QStringLiteral("/home/u/suite\\"));
    EXPECT_EQ(folderBase(QStringLiteral("/home/u/suite/")).folder, QStringLiteral("/home/u/suite/"));
    // An empty base stays empty; an added separator would turn a relative name into one at the
    // root.
    EXPECT_EQ(folderBase(QString()).folder, QString());
    EXPECT_EQ(documentBase(QStringLiteral(R"(C:\work\plan.bld)")).folder, QStringLiteral(R"(C:\work\)"));
}

// Resolved Linux paths can mix both separators, as the table above shows, so every backslash has
// to be turned, not just the first.
TEST(BrickPathTest, testNativePathTurnsEveryBackslash)
{
    EXPECT_EQ(nativePath(QStringLiteral(R"(/home/u/docs/pics\sub\a.pct)")),
              QStringLiteral("/home/u/docs/pics/sub/a.pct"));
}

TEST(GetOpenBrickPathTest, testAppliesOnlyTheBaseFolderRule)
{
    const struct {
        const char* path;
        const char* baseDir;
        const char* result;
    } cases[] = {
        {".x.fbm", "", "x.fbm"},
        {R"(.Fonts\x.fbm)", R"(C:\Prog)", R"(C:\Prog\Fonts\x.fbm)"},
        {R"(\rel\x.fbm)", R"(C:\Prog)", R"(\rel\x.fbm)"},
        {"None", R"(C:\Prog)", "None"},
    };
    for (const auto& c : cases) {
        // The old content makes a call that leaves the result untouched fail, above all for
        // "None", which comes back unchanged.
        QString result = QStringLiteral("stale");
        GetOpenBrickPath(result, QString::fromUtf8(c.path), QString::fromUtf8(c.baseDir), {});
        EXPECT_EQ(result, QString::fromUtf8(c.result)) << c.path;
    }
}

// Result and path are the same string here, so the function must not clear or overwrite the result
// before it has finished reading the path.
TEST(GetOpenBrickPathTest, testResultMayBeThePathItself)
{
    QString path = QStringLiteral(".a.pct");
    GetOpenBrickPath(path, path, QStringLiteral("/base"), {});
    EXPECT_EQ(path, QStringLiteral("/base\\a.pct"));
}

} // namespace
} // namespace wirelink::documents

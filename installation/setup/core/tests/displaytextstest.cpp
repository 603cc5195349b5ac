#include "installation/setup/core/shortenpath.h"
#include "installation/setup/core/sizetext.h"
#include "installation/setup/core/tests/setuptestsupport.h"

#include <gtest/gtest.h>

namespace lumiscroll::installation {
namespace {

struct SizeCase {
    qint64 bytes;
    const char* shown;
};

class FreeSpaceTextTest : public ::testing::TestWithParam<SizeCase> { };

TEST_P(FreeSpaceTextTest, testShowsThreeDigitsAndItsUnit)
{
    EXPECT_EQ(freeSpaceText(GetParam().bytes), QString::fromUtf8(GetParam().shown)) << GetParam().bytes;
}

INSTANTIATE_TEST_SUITE_P(Sizes, FreeSpaceTextTest,
                         ::testing::Values(SizeCase{0, "0 Bytes"},                  //
                                           SizeCase{999, "999 Bytes"},              //
                                           SizeCase{1000, "1,00 kB"},               //
                                           SizeCase{51200, "50,1 kB"},              //
                                           SizeCase{734003200, "700 MB"},           // 700 MiB
                                           SizeCase{qint64(5) << 30, "5,12 GB"},    // 5 GiB
                                           SizeCase{qint64(80) << 30, "80,3 GB"},   //
                                           SizeCase{qint64(1536) << 30, "1,53 TB"}, // beyond the GB figure
                                           SizeCase{-5, "0 Bytes"}));

struct ShortenCase {
    const char* text;
    int width;
    bool pathMode;
    const char* shortened;
};

class ShortenPathTest : public ::testing::TestWithParam<ShortenCase> { };

TEST_P(ShortenPathTest, testFitsTheWidth)
{
    const ShortenCase& c = GetParam();
    const QString shortened = shortenPath(QString::fromUtf8(c.text), c.width, c.pathMode);
    EXPECT_EQ(shortened, QString::fromUtf8(c.shortened)) << c.text;
    EXPECT_LE(shortened.size(), c.width) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ShortenPathTest,
    ::testing::Values(
        // Short enough: as it is.
        ShortenCase{"/opt/lumiscroll", 35, true, "/opt/lumiscroll"},
        // Plain text keeps its start.
        ShortenCase{"Copy files into the install folder now", 20, false, "Copy files into t..."},
        // The longest folder gives enough when cut.
        ShortenCase{"/opt/averyveryverylongfoldername/x", 30, true, "/opt/averyveryverylongfol.../x"},
        // The longest folder becomes "...", then its neighbours before it go.
        ShortenCase{"/home/user/Documents/lumiscroll/bin/glyphor", 35, true, "/home/user/.../bin/glyphor"},
        ShortenCase{"/home/user/Documents/lumiscroll/bin/glyphor", 22, true, "/home/.../bin/glyphor"},
        ShortenCase{"/home/user/Documents/lumiscroll/bin/glyphor", 20, true, "/.../bin/glyphor"},
        // Then those after it.
        ShortenCase{"/lumiscrolls/a/b/c/program", 16, true, "/.../b/c/program"},
        // A file name longer than any folder is cut at its end.
        ShortenCase{"/opt/ls/averyveryverylongfilename.sht", 30, true, "/opt/ls/averyveryverylongfi..."},
        // Nothing left to take away: cut as plain text.
        ShortenCase{"/abcdefghij/abcdefghijklmn", 12, true, "/abcdefgh..."}));

} // namespace
} // namespace lumiscroll::installation

// The assembled shot line by line: one head, the blocks of the joined
// shots, an empty line after each part; and the head's relative bricks.

#include "scheduling/splicer/core/assembledshot.h"

#include <gtest/gtest.h>

#include <string>

namespace splicer {
namespace {

QStringList shot(const QString& tag, const QStringList& blocks)
{
    QStringList lines{QStringLiteral("Lumiscroll Tickerpad V2.00"), QStringLiteral("4399175\tAll panels\tAutonomy"),
                      tag + QStringLiteral(" author"), tag + QStringLiteral(" comment")};
    // The six brick lines fill indexes 4 to 9; the rebase tests overwrite index 4 or 6 by number,
    // so moving these lines breaks them.
    for (int brick = 0; brick < 6; ++brick)
        lines.append(QStringLiteral("None"));
    lines.append(QStringLiteral("[Data Array]"));
    return lines + blocks;
}

// Empty lines inside the blocks are deliberate: one stands in the middle here, and kBlocksC begins
// and ends with one. They must come through unchanged, beside the separator that the assembly
// adds.
const QStringList kBlocksA{"(R00C00,002,00,A1),", "(%M,Y,00,0,,,,,ShO,,", "(%\"a\",", "()", "", "(R00C00,008,01,A2),"};
const QStringList kBlocksB{"(R00C00,004,00,B1),", "()"};
const QStringList kBlocksC{"", "(R00C00,003,00,C1),", "()", ""};
const QStringList kNoMark{"just", "lines"};

struct AssemblyCase {
    const char* name;
    QStringList first;
    bool firstTicked;
    QList<QStringList> further;
    QStringList expected;
};

// GoogleTest finds this overload by the argument's type and prints the case name in a failure
// instead of the struct's raw bytes.
void PrintTo(const AssemblyCase& c, std::ostream* os)
{
    *os << c.name;
}

class AssemblyTest : public ::testing::TestWithParam<AssemblyCase> { };

TEST_P(AssemblyTest, testTheAssembledLines)
{
    const AssemblyCase& c = GetParam();
    EXPECT_EQ(assembledShotLines(c.first, c.firstTicked, c.further), c.expected);
}

// The mark line belongs to the head, so a head without blocks still ends in "[Data Array]".
const QStringList kHeadA = shot(QStringLiteral("A"), {});
const QString kEmpty;

// A separator follows each part whose blocks are asked for, even when it has none; an unticked
// first shot gives neither blocks nor separator. ThreeInOrder comes to 26 lines: 11 of head, 6 + 1
// from A, 2 + 1 from B and 4 + 1 from C, whose own last empty line stays before the added one.
INSTANTIATE_TEST_SUITE_P(
    Parts, AssemblyTest,
    ::testing::Values(
        AssemblyCase{"FirstOnly", shot("A", kBlocksA), true, {}, kHeadA + kBlocksA + QStringList{kEmpty}},
        AssemblyCase{"FirstHeadOnly", shot("A", kBlocksA), false, {}, kHeadA},
        AssemblyCase{"HeadOfTheFirstBlocksOfTheSecond", shot("A", kBlocksA), false, {shot("B", kBlocksB)},
                     kHeadA + kBlocksB + QStringList{kEmpty}},
        AssemblyCase{"ThreeInOrder", shot("A", kBlocksA), true, {shot("B", kBlocksB), shot("C", kBlocksC)},
                     kHeadA + kBlocksA + QStringList{kEmpty} + kBlocksB + QStringList{kEmpty} + kBlocksC +
                         QStringList{kEmpty}},
        AssemblyCase{"FirstWithoutMarkIsAllHead", kNoMark, true, {shot("B", kBlocksB)},
                     kNoMark + QStringList{kEmpty} + kBlocksB + QStringList{kEmpty}},
        AssemblyCase{"FurtherWithoutMarkAddsTheSeparatorOnly", shot("A", {}), false, {kNoMark},
                     kHeadA + QStringList{kEmpty}},
        AssemblyCase{"OnlyTheFirstMarkSplits", shot("A", {"[Data Array]", "x"}), true, {},
                     kHeadA + QStringList{"[Data Array]", "x", kEmpty}},
        AssemblyCase{"EmptyFirst", {}, true, {shot("B", kBlocksB)}, QStringList{kEmpty} + kBlocksB + QStringList{kEmpty}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct RebaseCase {
    const char* name;
    const char* stored;
    const char* expected;
};

void PrintTo(const RebaseCase& c, std::ostream* os)
{
    *os << c.name;
}

class RebaseTest : public ::testing::TestWithParam<RebaseCase> { };

TEST_P(RebaseTest, testEachBrickLineFromTheAssembledShotsPlace)
{
    QStringList head = shot(QStringLiteral("A"), {});
    head[6] = QString::fromUtf8(GetParam().stored);
    const QStringList rebased =
        rebasedHead(head, QStringLiteral("/home/u/shows/a.sht"), QStringLiteral("/home/u/.suite/Lx~Splicer.sht"),
                    QStringLiteral("/home/u/.suite/"));
    // Only the changed brick differs from the input, so the comparison also proves that the other
    // head lines are untouched.
    QStringList expected = head;
    expected[6] = QString::fromUtf8(GetParam().expected);
    EXPECT_EQ(rebased, expected);
}

// Only a single leading backslash means "beside the shot": it is resolved against /home/u/shows
// and its backslashes become slashes. The other four forms do not depend on the shot's folder and
// come back as stored.
INSTANTIATE_TEST_SUITE_P(
    Forms, RebaseTest,
    ::testing::Values(RebaseCase{"BesideTheShot", "\\pictures\\arrow.pct", "/home/u/shows/pictures/arrow.pct"},
                      RebaseCase{"ProgramFolderForm", ".Pictures\\p.pct", ".Pictures\\p.pct"},
                      RebaseCase{"RootOfTheDrive", "\\\\data\\p.pct", "\\\\data\\p.pct"},
                      RebaseCase{"Absolute", "/srv/p.pct", "/srv/p.pct"},
                      RebaseCase{"Empty", "None", "None"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(RebaseHeadTest, testAShotInTheProgramFolderKeepsItsForm)
{
    QStringList head = shot(QStringLiteral("A"), {});
    head[4] = QStringLiteral("\\pictures\\arrow.pct");
    // Source and target share the folder /s/, so the relative form still leads to the same picture
    // and needs no rewriting.
    EXPECT_EQ(rebasedHead(head, QStringLiteral("/s/a.sht"), QStringLiteral("/s/Lx~Splicer.sht"), QStringLiteral("/s/")),
              head);
}

TEST(RebaseHeadTest, testOtherHeadsAreLeftAlone)
{
    QStringList head = shot(QStringLiteral("A"), {});
    head[4] = QStringLiteral("\\pictures\\arrow.pct");
    head[0] = QStringLiteral("Lumiscroll Schedra V2.00");
    EXPECT_EQ(rebasedHead(head, QStringLiteral("/a/a.sht"), QStringLiteral("/s/x.sht"), QStringLiteral("/s/")), head);
    // With three lines there are no brick lines at indexes 4 to 9, so the head must come back
    // whole without those indexes being touched.
    const QStringList shortHead{QStringLiteral("Lumiscroll Tickerpad V2.00"), QStringLiteral("\\p.pct"),
                                QStringLiteral("[Data Array]")};
    EXPECT_EQ(rebasedHead(shortHead, QStringLiteral("/a/a.sht"), QStringLiteral("/s/x.sht"), QStringLiteral("/s/")),
              shortHead);
}

} // namespace
} // namespace splicer

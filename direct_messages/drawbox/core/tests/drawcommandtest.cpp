// Drawbox's command strings against the command language check, and the
// number draw over its range.

#include "direct_messages/drawbox/core/drawcommand.h"

#include "direct_messages/drawbox/core/backgroundlist.h"
#include "wirelink/wirelink.h"

#include "common/testsupport/qtprinters.h"

#include <gtest/gtest.h>

#include <set>

namespace directmessages::drawbox {
namespace {

// Returns the check's result for one string, where 0 means it passed. The error code and text go
// to locals and are dropped, so a failing test prints the string itself instead.
int32_t syntaxOf(const QString& text)
{
    int32_t errorCode = 0;
    QString errorText;
    return wirelink::CheckStringSyntax(text, 1, 4399175, errorCode, errorText, {});
}

// Answers the values it was given, in turn, and records the bounds asked.
class ScriptedSource final : public NumberSource {
public:
    // At least one value is needed, because below() takes a remainder by the size of the list.
    explicit ScriptedSource(std::vector<std::uint32_t> values) : m_values(std::move(values)) { }
    std::uint32_t below(std::uint32_t bound) override
    {
        bounds.push_back(bound);
        // The values are used in a circle and then reduced to lie below the bound, so a script
        // value may exceed it: 7 with bound 1 gives 0.
        return m_values.at(m_next++ % m_values.size()) % bound;
    }
    // Public so that a test can tell a draw that asked for nothing from one that asked with the
    // wrong bound.
    std::vector<std::uint32_t> bounds;

private:
    std::vector<std::uint32_t> m_values;
    std::size_t m_next = 0;
};

TEST(DrawCommandTest, testTheExamplesOfTheBackgroundTheResultAndTheClear)
{
    EXPECT_EQ(buildBackgroundString(0, QStringLiteral("R"), {QStringLiteral("012345678"), QStringLiteral("123456789")}),
              QStringLiteral("F0,R,CoS(,\"012345678\",),CoS(,\"123456789\",),"));
    // A flashing result is the number, the on period, a single blank and the off period, so
    // Flashing{10, 15} gives P10 after the number and P15 after the blank.
    EXPECT_EQ(buildResultString(3, QStringLiteral("Y"), 42, Flashing{10, 15}),
              QStringLiteral("F3,Y,CoS(,\"42\",),P10,CoS(,\" \",),P15,"));
    EXPECT_EQ(buildResultString(3, QStringLiteral("Y"), 42, std::nullopt), QStringLiteral("F3,Y,CoS(,\"42\",),"));
    EXPECT_EQ(syntaxOf(QString::fromUtf16(kClearString)), 0);
}

TEST(DrawCommandTest, testAQuoteInABackgroundItemIsDoubled)
{
    const QString sent = buildBackgroundString(1, QStringLiteral("G"), {QStringLiteral("a\"b"), QStringLiteral("\"")});
    // The second item is one quote, which becomes four: the two that delimit the text and the
    // doubled one between them.
    EXPECT_EQ(sent, QStringLiteral("F1,G,CoS(,\"a\"\"b\",),CoS(,\"\"\"\",),"));
    EXPECT_EQ(syntaxOf(sent), 0);
}

// Every font, colour and period the window offers, with the defaults and
// with items that hold the characters the language treats apart.
TEST(DrawCommandTest, testEveryStringTheWindowBuildsPassesTheCheck)
{
    // The second entry mixes quotes alone with text that looks like the end of one CoS and the
    // start of another; the third has literal backslashes and characters outside Latin-1.
    const QList<QStringList> backgrounds{defaultBackgroundItems(),
                                         {QStringLiteral("\"\"\"\"\"\"\"\"\"\"\""), QStringLiteral(",) CoS(")},
                                         {QStringLiteral("\\r\\n\u0164\u20AC")}};
    for (const QString& colour : {QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("Y")}) {
        // Backgrounds use fonts 0 to 8; results below go to 12, because the window's result list
        // has four more entries.
        for (int font = 0; font <= 8; ++font)
            for (const QStringList& items : backgrounds) {
                const QString background = buildBackgroundString(font, colour, items);
                // ASSERT ends the test at the first bad string and prints it.
                ASSERT_EQ(syntaxOf(background), 0) << background.toStdString();
            }
        for (int font = 0; font <= 12; ++font)
            for (int period : {1, 10, 255}) {
                for (std::int64_t n : {0LL, 42LL, 999999999LL}) {
                    const QString flashing = buildResultString(font, colour, n, Flashing{period, period});
                    ASSERT_EQ(syntaxOf(flashing), 0) << flashing.toStdString();
                    ASSERT_EQ(syntaxOf(buildResultString(font, colour, n, std::nullopt)), 0);
                }
            }
    }
}

struct DrawCase {
    std::int64_t from;
    std::int64_t to;
    std::uint32_t value;
    std::int64_t drawn;
    std::uint32_t bound; // 0: no randomness asked
};

class DrawNumberTest : public testing::TestWithParam<DrawCase> { };

TEST_P(DrawNumberTest, testTheDrawLiesFromFromToBelowTo)
{
    const DrawCase& c = GetParam();
    ScriptedSource source({c.value});
    // The expected value is From plus what the source returns. For 1 to 99999 the bound is 99998,
    // and the answer 99997 gives 99998, the highest number drawn, since To itself is left out.
    EXPECT_EQ(drawNumber(c.from, c.to, source), c.drawn);
    // With From equal to To the bound would be 0, for which the scripted source would divide by
    // zero, so the draw must not ask at all.
    if (c.bound == 0)
        EXPECT_TRUE(source.bounds.empty());
    else
        EXPECT_EQ(source.bounds, std::vector<std::uint32_t>{c.bound});
}

INSTANTIATE_TEST_SUITE_P(Ranges, DrawNumberTest,
                         testing::Values(DrawCase{5, 5, 3, 5, 0},          // From = To draws From
                                         DrawCase{1, 2, 7, 1, 1},          // one value only
                                         DrawCase{1, 99999, 0, 1, 99998},  // lowest
                                         DrawCase{1, 99999, 99997, 99998, 99998},
                                         DrawCase{0, 999999999, 999999998, 999999998, 999999999}));

TEST(DrawCommandTest, testTheEntropySeededSourceGivesDifferentDrawsAtOnce)
{
    // Two generators made in the same instant do not repeat each other.
    auto first = entropySeededSource();
    auto second = entropySeededSource();
    std::set<std::int64_t> seen;
    // Counts the rounds in which both generators agree. One chance match in twenty is tolerated,
    // while equally seeded generators would match in all of them.
    int same = 0;
    for (int i = 0; i < 20; ++i) {
        const std::int64_t a = drawNumber(0, 999999999, *first);
        const std::int64_t b = drawNumber(0, 999999999, *second);
        same += a == b ? 1 : 0;
        seen.insert(a);
        ASSERT_GE(a, 0);
        ASSERT_LT(a, 999999999);
    }
    EXPECT_LT(same, 2);
    // The first generator must also vary on its own; a few repeats among its twenty numbers are
    // allowed.
    EXPECT_GT(seen.size(), 15u);
}

} // namespace
} // namespace directmessages::drawbox

/*
 * Checks how a program's raw command line is split between the toolkit and the suite, and which
 * byte strings are refused as text. The toolkit is shown the program name alone, while the suite
 * keeps the full list. A refusal is a ready message that names the offending bytes, and an empty
 * one means that everything was accepted.
 */
#include "common/programarguments.h"

#include "common/suitefolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumiscroll {
namespace {

// Builds argc and argv from byte strings, as main receives them.
struct Argv {
    // The pointers lead into the byte arrays held here, so bytes must stay unchanged for as long
    // as argv is in use.
    explicit Argv(std::vector<QByteArray> arguments) : bytes(std::move(arguments))
    {
        for (QByteArray& a : bytes)
            pointers.push_back(a.data());
        // The language promises main a null pointer at argv[argc], and the toolkit test looks for
        // the same.
        pointers.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(bytes.size()); }
    char** argv() { return pointers.data(); }
    std::vector<QByteArray> bytes;
    std::vector<char*> pointers;
};

TEST(ProgramArgumentsTest, testToolkitGetsTheProgramAloneAndTheSuiteEveryArgument)
{
    // Qt takes -platform and -style for itself when it sees them, so these would show a leak to
    // the toolkit.
    Argv given({"/opt/lumiscroll/bin/glyphor", "-platform", "foo", "-style", "doc.fbm"});
    ProgramArguments arguments(given.argc(), given.argv());
    EXPECT_EQ(arguments.toolkitArgc(), 1);
    EXPECT_STREQ(arguments.toolkitArgv()[0], "/opt/lumiscroll/bin/glyphor");
    EXPECT_EQ(arguments.toolkitArgv()[1], nullptr);
    EXPECT_EQ(arguments.arguments(),
              (QStringList{QStringLiteral("/opt/lumiscroll/bin/glyphor"), QStringLiteral("-platform"),
                           QStringLiteral("foo"), QStringLiteral("-style"), QStringLiteral("doc.fbm")}));
    EXPECT_TRUE(arguments.refusal().isEmpty());
    EXPECT_FALSE(arguments.reportRefusal());
}

TEST(ProgramArgumentsTest, testNamesThatAreNotTextAreRefusedByName)
{
    struct Case {
        QByteArray argument;
        QString shown; // empty: accepted
    };
    // C3 A9 is a complete UTF-8 sequence. E9 lacks its following bytes, FF and FE never occur in
    // UTF-8, and the last C3 is cut off by the end. Refused bytes are shown as \xHH.
    const Case cases[] = {
        {"caf\xC3\xA9.fbm", QString()},
        {"caf\xE9.fbm", QStringLiteral("caf\\xE9.fbm")},
        {"\xFF\xFE", QStringLiteral("\\xFF\\xFE")},
        {"half\xC3", QStringLiteral("half\\xC3")},
    };
    for (const Case& c : cases) {
        Argv given({"mirage", c.argument, "/z:2"});
        ProgramArguments arguments(given.argc(), given.argv());
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(arguments.refusal().isEmpty()) << arguments.refusal().toStdString();
            EXPECT_EQ(arguments.arguments().at(1), QString::fromUtf8(c.argument));
        } else {
            EXPECT_EQ(arguments.refusal(),
                      QStringLiteral("Cannot use the name \"") + c.shown + QStringLiteral("\": it is not valid UTF-8 text."));
        }
    }
}

TEST(ProgramArgumentsTest, testSuiteFolderThatIsNotTextIsRefused)
{
    const QByteArray saved = qgetenv("LUMISCROLL_HOME");
    qputenv("LUMISCROLL_HOME", QByteArray("/tmp/caf\xE9"));
    Argv given({"presetter"});
    ProgramArguments arguments(given.argc(), given.argv());
    // Has to be asked while the variable still holds the bad folder. The refusal can be read after
    // the restore because it was settled when arguments was built.
    const QString problem = suiteHomeProblem();
    qputenv("LUMISCROLL_HOME", saved);
    EXPECT_EQ(arguments.refusal(),
              QStringLiteral("Cannot use the suite folder LUMISCROLL_HOME=\"/tmp/caf\\xE9\": it is not valid UTF-8 text."));
    EXPECT_EQ(problem, arguments.refusal());
    EXPECT_TRUE(suiteHomeProblem().isEmpty());
}

} // namespace
} // namespace lumiscroll

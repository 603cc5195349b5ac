/*
 * Tests the presetter in two ways: in process against a test store, with its messages caught in a
 * string, and as a separate program whose home folder is set through LUMISCROLL_HOME. Both check
 * the exit code, the printed text and what the registry holds afterwards. The program tests look
 * at the home folder after the process has ended, so they see what it really left there.
 */
#include "direct_messages/presetter/presetter.h"

#include "common/testsupport/rawprocess.h"
#include "common/testsupport/tempsuitehome.h"
#include "direct_messages/core/defaultmessages.h"
#include "direct_messages/core/storedmessagelist.h"
#include "platform/registry/tests/registrytestsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace directmessages {
namespace {

using lumiscroll::registry::Key;
using lumiscroll::registry::Root;
using lumiscroll::registry::Store;
using lumiscroll::registry::test::StoreTest;

const QString kProgram = QStringLiteral("presetter");

// Name and text carry the index, so an entry that lands in the wrong place does not compare equal:
// mine(15) is "Moja 15" with "text 15".
StoredMessage mine(int index)
{
    return {QStringLiteral("Moja %1").arg(index), QStringLiteral("F2,G,M,\"\","), QStringLiteral("text %1").arg(index),
            index};
}

void expectDefaultsAt0To11(const Key& root)
{
    for (const StoredMessage& m : defaultStoredMessages())
        EXPECT_EQ(readStoredMessage(root, m.index), m) << m.index;
}

class PresetterTest : public StoreTest {
protected:
    // The stream appends to errorText, so a test that wants the text of one run among several
    // clears the string in between.
    int run(const QStringList& arguments)
    {
        QTextStream errors(&errorText);
        return Presetter(hkcu, errors).execute(arguments);
    }

    bool listExists() const { return hkcu.subkeyExists(QString::fromUtf16(kMessagesListKey)); }

    QString errorText;
};

TEST_F(PresetterTest, testWritesTheTwelveDefaultsSilently)
{
    EXPECT_EQ(run({kProgram}), Presetter::kExitOk);
    EXPECT_EQ(errorText, QString());
    expectDefaultsAt0To11(hkcu);
    // 36 is twelve entries with three values each; an equal minimum and maximum show that all
    // values have the same type.
    EXPECT_EQ(rawQuery(QStringLiteral("SELECT count(*), min(type), max(type) FROM vals")),
              QStringList({QStringLiteral("36|1|1")}));
    // The pattern asks for a name below the list key, so the list key itself is not counted.
    EXPECT_EQ(rawQuery(QStringLiteral("SELECT count(*) FROM keys WHERE path LIKE '%\\Messages List\\LxQuicknote%'")),
              QStringList({QStringLiteral("12")}));

    // A second run changes nothing.
    const QStringList rows = rawQuery(QStringLiteral("SELECT * FROM vals ORDER BY path, name"));
    EXPECT_EQ(run({kProgram}), Presetter::kExitOk);
    EXPECT_EQ(rawQuery(QStringLiteral("SELECT * FROM vals ORDER BY path, name")), rows);
}

TEST_F(PresetterTest, testOverwritesEntries0To11AndKeepsTheRest)
{
    // Twenty entries leave eight, 12 to 19, beyond the range the defaults overwrite.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(writeStoredMessage(hkcu, mine(i)));
    // Damaged entries among the first twelve are mended, among the rest kept.
    const QString list = QString::fromUtf16(kMessagesListKey) + QLatin1Char('\\');
    // Each entry is damaged in its own way: 4 gets a number for its name, 7 loses its key and 15
    // gets bytes for its command.
    ASSERT_TRUE(create(list + entryKeyName(4)).writeInt32(QStringLiteral("LxQuicknoteName"), 4));
    ASSERT_TRUE(hkcu.deleteSubkey(list + entryKeyName(7)));
    ASSERT_TRUE(create(list + entryKeyName(15)).writeBinary(QStringLiteral("LxQuicknoteCmd"), QByteArray("x")));

    EXPECT_EQ(run({kProgram}), Presetter::kExitOk);
    expectDefaultsAt0To11(hkcu);
    for (int i = 12; i < 20; ++i) {
        // The bytes in entry 15 read as the missing command, while its name and text are still
        // those of mine(15). A default command here would mean the presetter had touched the
        // entry.
        StoredMessage kept = mine(i);
        if (i == 15)
            kept.cmd = QString::fromUtf16(kMissingCmd);
        EXPECT_EQ(readStoredMessage(hkcu, i), kept) << i;
    }
    // Index 20 is the first one past the entries written above, so a key there would mean that a
    // default had been appended.
    EXPECT_FALSE(create(list).subkeyExists(entryKeyName(20)));
}

TEST_F(PresetterTest, testArgumentsAreRefusedWithTheUsageAndNothingIsWritten)
{
    // The empty string counts as an argument too: the list then has two elements, and its size
    // decides, not its content.
    const QStringList cases[] = {
        {kProgram, QStringLiteral("--help")},
        {kProgram, QStringLiteral("-h")},
        {kProgram, QStringLiteral("/?")},
        {kProgram, QString()},
        {kProgram, QStringLiteral("a"), QStringLiteral("b")},
    };
    for (const QStringList& arguments : cases) {
        errorText.clear();
        EXPECT_EQ(run(arguments), Presetter::kExitUsage) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(errorText.contains(QStringLiteral("Usage: presetter"))) << errorText.toStdString();
        // The first argument after the program name is the one quoted back, so "a" "b" is answered
        // with "a".
        EXPECT_TRUE(errorText.contains(QLatin1Char('"') + arguments.at(1) + QLatin1Char('"')));
        EXPECT_FALSE(listExists());
    }
}

TEST_F(PresetterTest, testAnEmptyArgumentListCountsAsNoArguments)
{
    // A list without even the program name has size 0, which is not above 1, so the defaults are
    // written.
    EXPECT_EQ(run({}), Presetter::kExitOk);
    expectDefaultsAt0To11(hkcu);
}

TEST(PresetterFailureTest, testARegistryThatCannotBeWrittenIsReportedPerEntry)
{
    const QString folder = lumiscroll::test::freshFolder() + QStringLiteral("/registry");
    {
        // A plain file takes the place of the store's folder, which makes the writes fail. The
        // inner block closes it before the store is opened.
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    Store store(folder);
    QString errorText;
    QTextStream errors(&errorText);
    EXPECT_EQ(Presetter(store.rootKey(Root::CurrentUser), errors).execute({kProgram}), Presetter::kExitNotAllWritten);

    const QStringList lines = errorText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A failed entry does not end the loop, so twelve failures give twelve lines.
    ASSERT_EQ(lines.size(), 12) << errorText.toStdString();
    // Taking the index as the line number relies on the defaults coming in index order. The
    // closing parenthesis keeps a key from matching a longer one that begins with it.
    for (const StoredMessage& m : defaultStoredMessages())
        EXPECT_TRUE(lines.at(m.index).contains(entryKeyName(m.index) + QLatin1Char(')'))) << lines.at(m.index).toStdString();
}

// The program itself, as an administrator starts it.
class PresetterProgramTest : public ::testing::Test {
protected:
    struct Outcome {
        bool normalExit = false;
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;
    };

    Outcome start(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The variable is set for the child process alone; the environment of the test process
        // stays as it is.
        environment.insert(QStringLiteral("LUMISCROLL_HOME"), home);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LUMISCROLL_PRESETTER), arguments);
        // The limit is 60 seconds. A timeout fails the test but does not leave the function, so
        // the outcome is still filled from the process as it stands.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit, process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    const QString home = lumiscroll::test::freshFolder();
};

TEST_F(PresetterProgramTest, testTheProgramWritesTheDefaultsAndPrintsNothing)
{
    const Outcome outcome = start({});
    EXPECT_TRUE(outcome.normalExit);
    EXPECT_EQ(outcome.exitCode, Presetter::kExitOk);
    EXPECT_EQ(outcome.output, QByteArray());
    EXPECT_EQ(outcome.errors, QByteArray());

    Store store(home + QStringLiteral("/registry"));
    expectDefaultsAt0To11(store.rootKey(Root::CurrentUser));
}

TEST_F(PresetterProgramTest, testTheProgramRefusesArguments)
{
    const Outcome outcome = start({QStringLiteral("--help")});
    EXPECT_TRUE(outcome.normalExit);
    EXPECT_EQ(outcome.exitCode, Presetter::kExitUsage);
    EXPECT_TRUE(outcome.errors.contains("Usage: presetter"));
    Store store(home + QStringLiteral("/registry"));
    EXPECT_FALSE(store.rootKey(Root::CurrentUser).subkeyExists(QString::fromUtf16(kMessagesListKey)));
}

// A suite folder given in bytes that are not text is refused by name, and
// no other folder is made or written in its place.
TEST_F(PresetterProgramTest, testASuiteFolderThatIsNotTextIsRefused)
{
    // In UTF-8 the byte E9 opens a sequence of three bytes; here nothing follows it, so the path
    // is not valid text.
    const QByteArray badHome = QFile::encodeName(home) + "/caf\xE9";
    // start() passes the environment as QString, which cannot carry this byte unchanged, so the
    // variable is handed over as raw bytes.
    lumiscroll::test::RawProcess presetter(QStringLiteral(LUMISCROLL_PRESETTER), {},
                                           {"LUMISCROLL_HOME=" + badHome});
    ASSERT_TRUE(presetter.started());
    ASSERT_TRUE(presetter.waitForExit());
    EXPECT_FALSE(presetter.crashed());
    EXPECT_EQ(presetter.exitCode(), Presetter::kExitUsage);
    // The bad byte is shown as the four characters \xE9, which keeps the message itself readable.
    EXPECT_TRUE(presetter.errorOutput().contains("LUMISCROLL_HOME=\"" + QFile::encodeName(home) + "/caf\\xE9\""))
        << presetter.errorOutput().toStdString();
    // Hidden entries count as well, so even a dot file left in the folder fails the test.
    EXPECT_TRUE(QDir(home).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

} // namespace
} // namespace directmessages

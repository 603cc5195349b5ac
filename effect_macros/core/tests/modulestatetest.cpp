/*
 * Checks the one ModuleState instance that the readers share: its Detail number, its message
 * handler and its panel model name. Readers report damaged or unknown blocks through that handler
 * and still return their own results. The state outlives each test, so the tests set what they
 * depend on and take away handlers that refer to local variables.
 */
#include "effectra/effectra_core.h"
#include "effectra/modulestate.h"

#include "testdata.h"

#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace effectra {
namespace {

TEST(ModuleStateTest, testListingWritesTheTypeOfEachBlockToDetail)
{
    // Type 9 is followed by a block whose type cannot be read, then by type 4. Detail therefore
    // goes from 0 to 9, is still 9 when message 304 is raised, and ends at 4.
    const QString path = test::writeDataFile(
        {QStringLiteral("[Data Array]"), QStringLiteral("(R00C00,009,02,A),"), QStringLiteral("(%,,"),
         QStringLiteral("()"), QStringLiteral("(R00C00,0x0,00,Bad),"), QStringLiteral("(%,,"), QStringLiteral("()"),
         QStringLiteral("(R00C00,004,00,B),"), QStringLiteral("(%,,"), QStringLiteral("()")});
    test::ShownMessages shown;
    // An earlier test may have left another number in the shared state.
    ModuleState::instance().setDetail(0);
    QStringList macros, texts;
    ASSERT_EQ(OpenShotUserData(path, macros, texts, 1, 1, 3000, 0, 1, {}), 0);
    // The message of the damaged block carries the Detail of the block before.
    ASSERT_EQ(shown.shown.size(), 1);
    EXPECT_EQ(shown.shown.first(),
              (test::ShownMessage{304, 9, {QStringLiteral("Bad"), QStringLiteral("2"),
                                           QStringLiteral("(R00C00,0x0,00,Bad),"), path}}));
    EXPECT_EQ(ModuleState::instance().detail(), 4);
}

TEST(ModuleStateTest, testWithoutADisplayMessagesAreDropped)
{
    int shown = 0;
    ModuleState::instance().setErrorMessageHandler(
        [&](int, int, const QString&, const QString&, const QString&, const QString&, bool, int, int) { ++shown; });
    ModuleState::instance().errorMessage({304, {}, {}, {}, {}, false, 0, 0});
    EXPECT_EQ(shown, 1);

    // Once the display is taken away, nothing reaches the one before; a
    // reader that reports still gives its result.
    ModuleState::instance().setErrorMessageHandler({});
    // The handler refers to a local variable and must be gone before the test ends. With none set,
    // the call has to return quietly.
    ModuleState::instance().errorMessage({304, {}, {}, {}, {}, false, 0, 0});
    const QString path = test::writeDataFile(
        {QStringLiteral("[Data Array]"), QStringLiteral("(R00C00,023,00,Unknown),"), QStringLiteral("(%,,"),
         QStringLiteral("()")});
    TextFile file(path);
    file.reset();
    // Steps over "[Data Array]", so that the search starts at the block header.
    file.readLine();
    QString name;
    int32_t type = 0, repeat = 0;
    // The unknown type still gives code 305 although its message goes nowhere, and the counter
    // stays at 1.
    EXPECT_EQ(SeekMacroName(file, name, type, repeat, 1, path, 0, 0, 0, 0, {}), 305);
    EXPECT_EQ(shown, 1);
}

// The send worker lists and reads while the GUI thread does the same and
// changes the scratch values: every reader still gets its own results.
TEST(ModuleStateTest, testReadersRunOnTwoThreadsAtOnce)
{
    const QString path = test::writeDataFile(
        {QStringLiteral("[Data Array]"), QStringLiteral("(R00C00,023,00,Unknown),"), QStringLiteral("(%,,"),
         QStringLiteral("()"), QStringLiteral("(R00C00,002,00,A),"), QStringLiteral("(%H,R,"),
         QStringLiteral("(%\"t\","), QStringLiteral("()")});
    // The handler runs on both threads, so a plain int would be a data race.
    std::atomic<int> messages{0};
    ModuleState::instance().setErrorMessageHandler(
        [&](int, int, const QString&, const QString&, const QString&, const QString&, bool, int, int) { ++messages; });
    constexpr int kRounds = 200;
    // Each thread fills its own vector and uses new lists in every round, so only the module state
    // is shared.
    auto work = [&](std::vector<QStringList>& results) {
        for (int i = 0; i < kRounds; ++i) {
            QStringList macros, texts;
            OpenShotUserData(path, macros, texts, 1, 0, 0, 0, 0, {});
            ModuleState::instance().setPanelModelName(QStringLiteral("TMS 1120 C"));
            results.push_back(macros);
        }
    };
    std::vector<QStringList> first, second;
    QThread* worker = QThread::create([&] { work(first); });
    worker->start();
    work(second);
    // The worker must have finished before its results are read, the thread object is deleted and
    // the handler is removed.
    worker->wait();
    delete worker;
    ModuleState::instance().setErrorMessageHandler({});
    // The unknown type stays in the listing under the name of type 0; only its message tells it
    // apart.
    const QStringList expected{QStringLiteral("Unknown macro"), QStringLiteral("A")};
    for (const auto* results : {&first, &second}) {
        ASSERT_EQ(results->size(), static_cast<std::size_t>(kRounds));
        for (const QStringList& macros : *results)
            EXPECT_EQ(macros, expected);
    }
    // Each listing reports the one unknown block once: 2 times 200 gives 400 messages, none lost
    // or doubled.
    EXPECT_EQ(messages.load(), 2 * kRounds);
    EXPECT_EQ(ModuleState::instance().panelModelName(), QStringLiteral("TMS 1120 C"));
}

} // namespace
} // namespace effectra

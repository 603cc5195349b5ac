/*
 * Checks that WaitCursor and withWaitCursor show the wait cursor while they are active and remove
 * it afterwards, also when nested or left by an exception. The state they share is the
 * application's stack of override cursors. Each test therefore ends by checking that it is empty,
 * as a leftover cursor would upset the tests after it.
 */
#include "sendwise/sendwise.h"

#include <QApplication>

#include <stdexcept>

#include <gtest/gtest.h>

namespace sendwise {
namespace {

bool hourglassShown()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

TEST(WaitCursorTest, testHourglassForTheGuardsLifetimeAndNested)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        WaitCursor outer;
        EXPECT_TRUE(hourglassShown());
        {
            WaitCursor inner;
            EXPECT_TRUE(hourglassShown());
        }
        // Leaving the inner scope takes off one entry, so the outer guard's cursor must still
        // show.
        EXPECT_TRUE(hourglassShown());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(WaitCursorTest, testCursorComesBackWhenTheCallThrows)
{
    bool shownDuringCall = false;
    EXPECT_THROW(withWaitCursor([&] {
                     shownDuringCall = hourglassShown();
                     throw std::runtime_error("port vanished");
                 }),
                 std::runtime_error);
    EXPECT_TRUE(shownDuringCall);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(WaitCursorTest, testResultOfTheCallIsHandedBack)
{
    EXPECT_EQ(withWaitCursor([] { return 48; }), 48);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(WaitCursorTest, testGuardOffTheGuiThreadLeavesTheCursorAlone)
{
    std::unique_ptr<QThread> worker(QThread::create([] { WaitCursor guard; }));
    worker->start();
    // Once this returns, the guard has been both created and destroyed on the worker.
    worker->wait();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace sendwise

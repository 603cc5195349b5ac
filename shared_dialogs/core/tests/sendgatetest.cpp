// One send at a time: the gate refuses the thread that holds it and lets
// any other thread wait for it.
#include "shared_dialogs/core/sendgate.h"

#include <QThread>

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

TEST(SendGateTest, testTheHolderIsRefusedAndAnotherThreadWaits)
{
    SendGate gate;
    ASSERT_TRUE(gate.tryEnter());
    EXPECT_TRUE(gate.heldByThisThread());
    EXPECT_FALSE(gate.tryEnter());
    EXPECT_FALSE(gate.enter()) << "waiting for itself would never end";
    EXPECT_FALSE(gate.waitUntilFree());

    std::atomic<bool> entered{false};
    std::atomic<bool> heldThere{false};
    std::unique_ptr<QThread> other(QThread::create([&] {
        entered = gate.enter();
        heldThere = gate.heldByThisThread();
        gate.leave();
    }));
    other->start();
    EXPECT_FALSE(other->wait(50)) << "the other thread waits while the gate is held";
    EXPECT_FALSE(entered);
    gate.leave();
    ASSERT_TRUE(other->wait(5000));
    EXPECT_TRUE(entered);
    EXPECT_TRUE(heldThere);
    EXPECT_FALSE(gate.heldByThisThread());
    EXPECT_TRUE(gate.waitUntilFree());
}

} // namespace
} // namespace sendwise::core

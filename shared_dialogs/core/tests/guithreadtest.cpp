#include "shared_dialogs/core/guithread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace sendwise {
namespace {

QThread* guiThread()
{
    return QCoreApplication::instance()->thread();
}

std::unique_ptr<QThread> startWorker(std::function<void()> body)
{
    std::unique_ptr<QThread> worker(QThread::create(std::move(body)));
    worker->start();
    return worker;
}

// Runs an event loop, as a modal window does, until the worker has
// finished; a generous deadline turns a deadlock into a failure.
bool runLoopUntilFinished(QThread& worker)
{
    constexpr int kDeadlockMs = 30000;
    const QDeadlineTimer deadline(kDeadlockMs);
    QEventLoop loop;
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(kDeadlockMs);
    if (!worker.isFinished())
        loop.exec();
    // finished is emitted just before the thread ends.
    return worker.wait(deadline);
}

TEST(GuiThreadTest, testOnTheGuiThreadWorkRunsAtOnce)
{
    ASSERT_TRUE(isGuiThread());
    QThread* ranOn = nullptr;
    runOnGuiThread([&] { ranOn = QThread::currentThread(); });
    EXPECT_EQ(ranOn, guiThread());
    EXPECT_EQ(callOnGuiThread([] { return 42; }), 42);
}

TEST(GuiThreadTest, testWorkerRequestRunsOnTheGuiThreadAndWaitsForIt)
{
    QThread* ranOn = nullptr;
    std::atomic<bool> workerSawResult{false};
    std::atomic<bool> workerOnGui{true};
    std::vector<int> order;
    auto worker = startWorker([&] {
        workerOnGui = isGuiThread();
        const int answer = callOnGuiThread([&] {
            ranOn = QThread::currentThread();
            order.push_back(1);
            return 7;
        });
        order.push_back(2);  // the GUI thread is done with order by now
        workerSawResult = answer == 7;
    });
    ASSERT_TRUE(runLoopUntilFinished(*worker));
    EXPECT_FALSE(workerOnGui);
    EXPECT_EQ(ranOn, guiThread());
    EXPECT_TRUE(workerSawResult);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(GuiThreadTest, testExceptionOfTheWorkReachesTheWorker)
{
    std::atomic<bool> caught{false};
    auto worker = startWorker([&] {
        try {
            runOnGuiThread([] { throw std::runtime_error("no window"); });
        } catch (const std::runtime_error& e) {
            caught = std::string(e.what()) == "no window";
        }
    });
    ASSERT_TRUE(runLoopUntilFinished(*worker));
    EXPECT_TRUE(caught);
}

TEST(GuiThreadTest, testRequestIsServedInsideANestedLoopOfTheGuiThread)
{
    // The GUI thread is inside a modal window's loop (the outer loop here),
    // which starts the worker, and each request runs a loop of its own, as
    // an error box does.
    int served = 0;
    bool finished = false;
    std::unique_ptr<QThread> worker;
    QEventLoop modal;
    QTimer::singleShot(0, &modal, [&] {
        worker = startWorker([&] {
            for (int i = 0; i < 3; ++i) {
                runOnGuiThread([&] {
                    QEventLoop box;
                    QTimer::singleShot(0, &box, &QEventLoop::quit);
                    box.exec();
                    ++served;
                });
            }
        });
        finished = runLoopUntilFinished(*worker);
        modal.quit();
    });
    modal.exec();
    EXPECT_TRUE(finished);
    EXPECT_EQ(served, 3);
}

TEST(GuiThreadTest, testWaitForWorkerServesItsRequests)
{
    // Without serving, the GUI thread would wait for the worker while the
    // worker waits for the GUI thread.
    int served = 0;
    auto worker = startWorker([&] {
        for (int i = 0; i < 5; ++i)
            runOnGuiThread([&] { ++served; });
    });
    waitForWorker(*worker);
    EXPECT_TRUE(worker->isFinished());
    EXPECT_EQ(served, 5);
}

TEST(GuiThreadTest, testRequestsOfSeveralWorkersAreAllServed)
{
    std::atomic<int> served{0};
    std::vector<std::unique_ptr<QThread>> workers;
    for (int w = 0; w < 4; ++w)
        workers.push_back(startWorker([&] {
            for (int i = 0; i < 10; ++i)
                runOnGuiThread([&] { ++served; });
        }));
    for (auto& worker : workers)
        waitForWorker(*worker);
    EXPECT_EQ(served, 40);
}

TEST(GuiThreadTest, testPostedWorkDoesNotHoldTheWorker)
{
    bool ran = false;
    QThread* ranOn = nullptr;
    auto worker = startWorker([&] {
        postToGuiThread([&] {
            ran = true;
            ranOn = QThread::currentThread();
        });
    });
    worker->wait();  // would never return if posting blocked
    EXPECT_FALSE(ran);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, guiThread());
}

TEST(GuiThreadTest, testPostedWorkThatThrowsDoesNotCrossTheEventLoop)
{
    postToGuiThread([] { throw std::runtime_error("lost"); });
    bool after = false;
    postToGuiThread([&] { after = true; });
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(after);
}

} // namespace
} // namespace sendwise

#include "shared_dialogs/core/guithread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <deque>
#include <exception>
#include <memory>

namespace sendwise {
namespace {

struct Request {
    std::function<void()> work;
    std::exception_ptr error;
    bool done = false;
};

// One queue for the process: the GUI thread is one.
struct RequestQueue {
    QMutex mutex;
    QWaitCondition changed;  // a request arrived or one was done
    std::deque<std::shared_ptr<Request>> pending;
};

RequestQueue& queue()
{
    static RequestQueue q;
    return q;
}

std::shared_ptr<Request> takeNext()
{
    RequestQueue& q = queue();
    QMutexLocker lock(&q.mutex);
    if (q.pending.empty())
        return nullptr;
    std::shared_ptr<Request> next = q.pending.front();
    q.pending.pop_front();
    return next;
}

void finish(Request& request)
{
    RequestQueue& q = queue();
    QMutexLocker lock(&q.mutex);
    request.done = true;
    q.changed.wakeAll();
}

} // namespace

bool isGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

void serveGuiRequests()
{
    if (!isGuiThread())
        return;
    while (std::shared_ptr<Request> request = takeNext()) {
        try {
            request->work();
        } catch (...) {
            request->error = std::current_exception();
        }
        finish(*request);
    }
}

void runOnGuiThread(const std::function<void()>& work)
{
    if (isGuiThread()) {
        work();
        return;
    }
    auto request = std::make_shared<Request>();
    request->work = work;
    RequestQueue& q = queue();
    {
        QMutexLocker lock(&q.mutex);
        q.pending.push_back(request);
        q.changed.wakeAll();
    }
    // The event loop serves the queue; a waitForWorker in progress is woken
    // by the condition above.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { serveGuiRequests(); }, Qt::QueuedConnection);
    {
        QMutexLocker lock(&q.mutex);
        while (!request->done)
            q.changed.wait(&q.mutex);
    }
    if (request->error)
        std::rethrow_exception(request->error);
}

void postToGuiThread(std::function<void()> work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        work();
        return;
    }
    // Nobody waits to receive an exception here, and none may cross the
    // event loop.
    QMetaObject::invokeMethod(
        app,
        [work = std::move(work)] {
            try {
                work();
            } catch (const std::exception& e) {
                qWarning("Display request failed: %s", e.what());
            } catch (...) {
                qWarning("Display request failed");
            }
        },
        Qt::QueuedConnection);
}

void waitForWorker(QThread& worker)
{
    if (!isGuiThread()) {
        worker.wait();
        return;
    }
    // The condition wakes for every request; the bounded wait notices the
    // end of the worker, which does not signal it.
    constexpr unsigned long kFinishCheckMs = 10;
    RequestQueue& q = queue();
    while (!worker.isFinished()) {
        serveGuiRequests();
        QMutexLocker lock(&q.mutex);
        if (q.pending.empty() && !worker.isFinished())
            q.changed.wait(&q.mutex, kFinishCheckMs);
    }
    worker.wait();
    serveGuiRequests();
}

} // namespace sendwise

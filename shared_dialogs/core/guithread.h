#pragma once
// Calls from a worker thread onto the GUI thread (the application object's
// thread), for everything a worker must show: windows are created on the GUI
// thread only.
//
// runOnGuiThread blocks the worker until the GUI thread has run the work and
// hands back its exception, if any. The request is served by the GUI
// thread's event loop, also by the nested loop of a modal window that is
// running meanwhile, so a worker can report while a progress window is up.
// A GUI thread that must wait for a worker has to use waitForWorker, which
// serves the worker's requests while it waits; a plain QThread::wait would
// never serve them and both threads would wait for each other.
//
// On the GUI thread itself, and where no application object exists, the
// work runs at once. Requests are served in the order they were made.

#include <QThread>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace sendwise {

bool isGuiThread();

void runOnGuiThread(const std::function<void()>& work);

// The same with a result.
template <class Work>
auto callOnGuiThread(Work&& work) -> std::invoke_result_t<Work&>
{
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
        runOnGuiThread(std::function<void()>(std::forward<Work>(work)));
    } else {
        std::optional<Result> result;
        runOnGuiThread([&] { result.emplace(work()); });
        return std::move(*result);
    }
}

// Queues work for the GUI thread and returns at once (for displays nobody
// waits for). On the GUI thread it still runs later, from the event loop.
void postToGuiThread(std::function<void()> work);

// Runs the pending requests of workers; called by the GUI thread's event
// loop and by waitForWorker. Does nothing on any other thread.
void serveGuiRequests();

// On the GUI thread: waits until worker has finished, serving its requests
// meanwhile. On any other thread: QThread::wait.
void waitForWorker(QThread& worker);

} // namespace sendwise

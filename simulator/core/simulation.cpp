/*
 * Runs one thread per module row and ends them together. start() first goes through stop(), so the
 * old threads are joined before the panel and the stop flag they share are reset. Each thread
 * reads its own Play file and interprets it until the stream ends or a stop is seen. A
 * process-wide list under a mutex records the started simulations for the exit handler.
 */
#include "simulator/core/simulation.h"

#include "common/textfile.h"
#include "common/wholefile.h"

#include <cstdlib>
#include <mutex>

namespace mirage {

namespace {

struct RunningSimulations {
    std::mutex mutex;
    std::vector<Simulation*> list;
};

// Never destroyed: the exit handler needs it after the statics have begun
// to go.
RunningSimulations& runningSimulations()
{
    static auto* running = new RunningSimulations;
    return *running;
}

void stopRunningSimulations()
{
    // The list is copied because stop() calls noteRunning(), which takes the same mutex and erases
    // from the list; calling it under the lock would deadlock.
    std::vector<Simulation*> running;
    {
        std::lock_guard lock(runningSimulations().mutex);
        running = runningSimulations().list;
    }
    for (Simulation* simulation : running)
        simulation->stop();
}

void noteRunning(Simulation* simulation, bool running)
{
    RunningSimulations& all = runningSimulations();
    std::lock_guard lock(all.mutex);
    // Erasing first keeps a simulation from being listed twice and makes removing an unlisted one
    // harmless.
    std::erase(all.list, simulation);
    if (running)
        all.list.push_back(simulation);
}

// Handlers run in the reverse order of registration, interleaved with the
// statics' destructors: registered after the clock was made, this one runs
// before the clock goes.
void stopRunningSimulationsAtExit()
{
    // The static's initialiser runs once, so later starts add no second handler.
    [[maybe_unused]] static const bool registered = std::atexit(stopRunningSimulations) == 0;
}

} // namespace

void Simulation::start(const SimulatorDocument& document, const QString& programFolder,
                       std::function<void(const QString&)> missingPlayFile)
{
    stop();
    stopRunningSimulationsAtExit();
    m_stop = false;
    m_panel.reset(panelGeometry(document.panelCode));
    const int m = m_panel.geometry.moduleRows;
    for (int i = 0; i < m; ++i) {
        // With three module rows, i = 0 plays document row 3 from rows[2], and i = 2 plays row 1
        // from rows[0].
        const int documentRow = m - i; // row 1 of the document is the top row
        const QString path = scratchPath(programFolder, QStringLiteral("Play"), documentRow);
        // The thread keeps this pointer, so the document must outlive the run, until stop() has
        // returned.
        const RowStore* store = &document.rows[static_cast<std::size_t>(documentRow - 1)];
        // Set before the thread exists, so it cannot overwrite the false a quickly ending row
        // stores.
        m_panel.rows[static_cast<std::size_t>(i)].active = true;
        m_threads.emplace_back([this, i, path, store, missingPlayFile] {
            lumiscroll::FileReadResult play = lumiscroll::readRegularFile(path, lumiscroll::kMaxTextFileBytes);
            // Any failed read ends the row here. The callback must not call stop(), which would
            // join the very thread it runs on.
            if (!play.ok()) {
                m_panel.rows[static_cast<std::size_t>(i)].active = false;
                if (missingPlayFile)
                    missingPlayFile(path);
                return;
            }
            RowSetup setup;
            setup.rowIndex = i;
            setup.stream = std::move(play.bytes);
            setup.store = store;
            LiveDriver driver(m_panel, i, m_clock, m_stop);
            RowInterpreter interpreter(m_panel, driver, std::move(setup));
            interpreter.run();
            m_panel.rows[static_cast<std::size_t>(i)].active = false;
        });
    }
    noteRunning(this, true);
}

void Simulation::stop()
{
    // The flag is raised before the wake-up, so a woken row finds it set.
    m_stop = true;
    m_panel.setSynchronisation(false); // wakes every row to see the stop
    for (std::thread& thread : m_threads)
        thread.join();
    // Only joined threads may be destroyed; clearing the list also makes running() false, which
    // rows ending by themselves do not.
    m_threads.clear();
    for (RowRecord& row : m_panel.rows)
        row.active = false;
    noteRunning(this, false);
}

QString missingPlayFileMessage(const QString& path, int language)
{
    return text(language, "Play file not found:", "Subor Play nebol najdeny:") + u'\n' + path;
}

} // namespace mirage

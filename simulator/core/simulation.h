#pragma once
// A running simulation: one thread per module row playing its Play file,
// sharing the panel with the draw side (the window's frame loop). Stop asks
// every row to end, wakes it from whatever it waits for and joins the
// threads.
//
// A process may end by exit() while rows play: the window toolkit calls it
// when the display goes away. exit() destroys the statics (the system clock
// among them) but not the window that owns the simulation, so its rows
// would go on using a clock that is gone. Every simulation still running at
// exit is therefore stopped before the statics go: the first start
// registers the handler, after the simulation's clock exists.

#include "simulator/core/interpreter.h"

#include <QString>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace mirage {

class Simulation {
public:
    explicit Simulation(lumiscroll::Clock& clock = lumiscroll::systemClock()) : m_clock(clock) {}
    ~Simulation() { stop(); }
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Starts the rows of the document; a missing Play file is reported
    // through missingPlayFile (called on the row's thread) and that row
    // stays dark.
    void start(const SimulatorDocument& document, const QString& programFolder,
               std::function<void(const QString&)> missingPlayFile = {});
    void stop();
    bool running() const { return !m_threads.empty(); }
    SharedPanel& panel() { return m_panel; }

private:
    lumiscroll::Clock& m_clock;
    SharedPanel m_panel;
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

// The text of the box for a missing Play file.
QString missingPlayFileMessage(const QString& path, int language);

} // namespace mirage

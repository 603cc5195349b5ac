#pragma once
// The panel emulator program: starts an emulator, prints the terminal the
// suite should open, then one line per message it receives.
//
//   panel_emulator [--answer ready|silent|wrong] [--end-chars N] [--count N] [--line-rate]
//
// It runs until interrupted, or until --count messages have arrived.

#include <QStringList>
#include <QTextStream>

#include <atomic>
#include <functional>

namespace panel_emulator {

class EmulatorCommandLine {
public:
    EmulatorCommandLine(QTextStream& out, QTextStream& err) : m_out(out), m_err(err) {}

    // Called once the emulator runs, with its terminal path.
    void setStartedHandler(std::function<void(const QString&)> handler) { m_started = std::move(handler); }
    // Set from a signal handler or another thread to end the run.
    std::atomic<bool>& stopRequest() { return m_stop; }

    // The arguments without the program name; returns the exit code (0 done,
    // 1 no pseudo-terminal, 2 wrong command line).
    int execute(const QStringList& arguments);

private:
    QTextStream& m_out;
    QTextStream& m_err;
    std::function<void(const QString&)> m_started;
    std::atomic<bool> m_stop{false};
};

} // namespace panel_emulator

#pragma once
// The suite's main job on a machine without a panel: it lists the panel
// models the suite knows, then sends the sample time plan with its shots,
// pictures and fonts through the real check and send passes to a panel
// emulator on a pseudo-terminal (or to a real panel with --port) and prints
// what the panel received, message by message.

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdint>
#include <functional>

namespace demo {

class DemoJob {
public:
    explicit DemoJob(QTextStream& out, QTextStream& err) : m_out(out), m_err(err) {}
    // Returns the exit code: 0 when both passes succeeded, 1 when one failed
    // (its code and text are printed), 2 for a wrong command line.
    int execute(const QStringList& arguments);

private:
    void printPanelModels();
    QString prepareSamples();
    int runPasses(const QString& folder, const QString& port);
    int runPass(const QString& logFile, const QString& folder, const std::function<std::int32_t()>& pass);
    void printFailure(std::int32_t code, const QString& file, const QString& line, const QString& source);

    QTextStream& m_out;
    QTextStream& m_err;
};

} // namespace demo

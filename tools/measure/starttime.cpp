// start_time: how long each window program of the suite takes from its start
// to its first painted window, against an empty main window of the toolkit
// measured in the same run. The window programs are the executables beside
// this tool that link the widget toolkit, so a program that joins the suite
// is measured as it lands. Each program runs in its own private home with
// the start probe preloaded, which notes the clock and the CPU time at the
// first paint and ends the program; one warm-up start of each is left out,
// and the runs of all programs take turns, so a busy moment of the machine
// falls on all of them alike.
//
//   start_time [--platform offscreen|xcb] [--runs N]
//
// The goal is at most 1.5 times the empty window, in wall time.

#include "tools/measure/isolatedhome.h"
#include "tools/measure/measureoptions.h"
#include "tools/measure/processcpu.h"
#include "tools/measure/windowprograms.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString kYardstick = QStringLiteral("empty_main_window");
// The same window with one label: the floor of any window that shows text.
const QString kTextFloor = QStringLiteral("(... with a label)");
constexpr double kGoal = 1.5;
constexpr int kStartTimeoutMs = 30000;

std::int64_t monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct StartFigures {
    double wallMs = 0;        // from the start to the first painted window
    double cpuMs = 0;         // the program's CPU time by then
    double loadMs = 0;        // the start and the loading of its libraries
    double applicationMs = 0; // then the program up to its application object
    double windowMs = 0;      // then up to its first window shown
    double paintMs = 0;       // then its first paint
};

// The median of one figure over a program's measured starts.
double medianOf(const std::vector<StartFigures>& starts, double StartFigures::*figure)
{
    std::vector<double> values;
    values.reserve(starts.size());
    for (const StartFigures& start : starts)
        values.push_back(start.*figure);
    return measure::median(std::move(values));
}

class ProgramUnderTest {
public:
    ProgramUnderTest(QString name, QString path, QStringList arguments = {})
        : m_name(std::move(name)), m_path(std::move(path)), m_arguments(std::move(arguments)) {}
    const QString& name() const { return m_name; }

    // One start to the first painted window; nothing, with the reason in
    // why, when no window was painted or there is no home to start it in.
    std::optional<StartFigures> start(const QString& probe, const QString& platform, QString& why)
    {
        if (!m_home.isValid()) {
            why = QStringLiteral("no temporary folder");
            return std::nullopt;
        }
        const QString report = QDir(m_home.path()).filePath(QStringLiteral("first-paint"));
        QFile::remove(report);
        QProcessEnvironment env = m_home.environment();
        env.insert(QStringLiteral("LD_PRELOAD"), probe);
        env.insert(QStringLiteral("LUMISCROLL_START_PROBE"), report);
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(m_home.path());
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        const std::int64_t started = monotonicNs();
        program.start(m_path, m_arguments);
        if (!program.waitForFinished(kStartTimeoutMs)) {
            program.kill();
            program.waitForFinished();
            why = QStringLiteral("no window within %1 s").arg(kStartTimeoutMs / 1000);
            return std::nullopt;
        }
        QFile file(report);
        if (!file.open(QIODevice::ReadOnly)) {
            why = QStringLiteral("ended without painting a window (exit code %1)").arg(program.exitCode());
            return std::nullopt;
        }
        const QList<QByteArray> fields = file.readAll().simplified().split(' ');
        if (fields.size() != 5) {
            why = QStringLiteral("a damaged probe report");
            return std::nullopt;
        }
        const auto ms = [&](qsizetype i, std::int64_t from) {
            return static_cast<double>(fields[i].toLongLong() - from) / 1e6;
        };
        const std::int64_t loaded = fields[0].toLongLong(), application = fields[1].toLongLong(),
                           shown = fields[2].toLongLong();
        return StartFigures{ms(3, started), ms(4, 0),           ms(0, started),
                            ms(1, loaded),  ms(2, application), ms(3, shown)};
    }

private:
    QString m_name;
    QString m_path;
    QStringList m_arguments;
    measure::IsolatedHome m_home; // one per program: its settings persist from run to run, as a user's do
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Start time of every window program to its first painted window"));
    parser.addHelpOption();
    const QCommandLineOption platform = measure::platformOption();
    const QCommandLineOption runs = measure::runsOption(QStringLiteral("Measured starts per program."), 7);
    parser.addOptions({platform, runs});
    parser.process(app);
    const int runCount = std::max(1, parser.value(runs).toInt());

    QTextStream out(stdout);
    const QString bin = QCoreApplication::applicationDirPath();
    const QString probe = QDir(bin).filePath(QStringLiteral("../lib/libstart_probe.so"));
    if (!QFile::exists(probe) || !QFile::exists(QDir(bin).filePath(kYardstick))) {
        out << "the start probe or the empty window is missing beside " << bin << '\n';
        return 1;
    }
    const QStringList names = measure::windowPrograms(bin, {kYardstick});
    if (names.isEmpty()) {
        out << "no window programs found in " << bin << " (is readelf installed?)\n";
        return 1;
    }

    std::vector<std::unique_ptr<ProgramUnderTest>> programs;
    programs.push_back(std::make_unique<ProgramUnderTest>(kYardstick, QDir(bin).filePath(kYardstick)));
    programs.push_back(std::make_unique<ProgramUnderTest>(kTextFloor, QDir(bin).filePath(kYardstick),
                                                          QStringList{QStringLiteral("--label")}));
    for (const QString& name : names)
        programs.push_back(std::make_unique<ProgramUnderTest>(name, QDir(bin).filePath(name)));

    std::map<QString, std::vector<StartFigures>> starts;
    std::map<QString, QString> failures;
    for (int run = 0; run <= runCount; ++run) { // run 0 warms up
        for (const auto& program : programs) {
            if (failures.count(program->name()))
                continue;
            QString why;
            const std::optional<StartFigures> figures = program->start(probe, parser.value(platform), why);
            if (!figures) {
                failures[program->name()] = why;
                continue;
            }
            if (run > 0)
                starts[program->name()].push_back(*figures);
        }
    }
    if (failures.count(kYardstick)) {
        out << "the empty main window did not start: " << failures[kYardstick] << '\n';
        return 1;
    }

    const double yardstickWall = medianOf(starts[kYardstick], &StartFigures::wallMs);
    const double yardstickCpu = medianOf(starts[kYardstick], &StartFigures::cpuMs);
    out << "start to the first painted window on " << parser.value(platform) << ", median of " << runCount
        << " starts after a warm-up\n";
    out << "(wall: to the first painted window, made of load: the start and its libraries, app: up to its\n"
           " application object, window: up to its first window shown, paint: its first paint;\n"
           " CPU: the program's CPU time by the first paint)\n";
    out << QStringLiteral("  %1 %2 %3 %4 %5 %6 %7 %8 %9\n")
               .arg(QStringLiteral("program"), -20)
               .arg(QStringLiteral("wall ms"), 9)
               .arg(QStringLiteral("x empty"), 8)
               .arg(QStringLiteral("load"), 7)
               .arg(QStringLiteral("app"), 7)
               .arg(QStringLiteral("window"), 7)
               .arg(QStringLiteral("paint"), 7)
               .arg(QStringLiteral("CPU ms"), 9)
               .arg(QStringLiteral("x empty"), 8);
    int missed = 0;
    for (const auto& program : programs) {
        const QString& name = program->name();
        if (failures.count(name)) {
            out << QStringLiteral("  %1 %2\n").arg(name, -20).arg(failures[name]);
            ++missed;
            continue;
        }
        const std::vector<StartFigures>& measured = starts[name];
        const double w = medianOf(measured, &StartFigures::wallMs), c = medianOf(measured, &StartFigures::cpuMs);
        const double ratio = w / yardstickWall;
        out << QStringLiteral("  %1 %2 %3 %4 %5 %6 %7 %8 %9")
                   .arg(name == kYardstick ? QStringLiteral("(empty main window)") : name, -20)
                   .arg(w, 9, 'f', 1)
                   .arg(ratio, 8, 'f', 2)
                   .arg(medianOf(measured, &StartFigures::loadMs), 7, 'f', 1)
                   .arg(medianOf(measured, &StartFigures::applicationMs), 7, 'f', 1)
                   .arg(medianOf(measured, &StartFigures::windowMs), 7, 'f', 1)
                   .arg(medianOf(measured, &StartFigures::paintMs), 7, 'f', 1)
                   .arg(c, 9, 'f', 1)
                   .arg(c / yardstickCpu, 8, 'f', 2)
            << (ratio <= kGoal || name == kTextFloor ? QString() : QStringLiteral("  over %1x").arg(kGoal)) << '\n';
        missed += name != kTextFloor && ratio > kGoal;
    }
    return missed == 0 ? 0 : 2;
}

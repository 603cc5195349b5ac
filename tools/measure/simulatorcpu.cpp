// simulator_cpu: what a playing simulator costs, in CPU seconds per
// simulated second, on the largest panel (a four-row page on the 144 x 40
// colour panel) and on a one-row panel (the welcome shot). Each figure is the
// median of several runs of the real program, each in its own home, read
// from the process's CPU time after a warm-up.
//
//   simulator_cpu [--platform offscreen|xcb] [--seconds N] [--runs N] [--zoom N]
//
// The window platform is the program's (QT_QPA_PLATFORM); under Xvfb run the
// tool with DISPLAY set and --platform xcb.

#include "tools/measure/isolatedhome.h"
#include "tools/measure/measureoptions.h"
#include "tools/measure/processcpu.h"

#include "common/textfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

constexpr int kLargestPanelCode = 0x0043A109; // TNS 0409 C: 9 module columns, 4 rows of 10 LEDs, colour
constexpr int kLargestPanelRows = 4;
constexpr int kWarmUpMs = 2500; // start, the draw side's 200 + 500 ms, the first frames

QString samplesFolder()
{
    return QStringLiteral(LUMISCROLL_SOURCE_SAMPLES);
}

// The welcome shot's blocks on every row of a page for the largest panel,
// so that every row plays moving, standing and flashing text.
std::optional<QStringList> largestPanelPage()
{
    const lumiscroll::TextReadResult shot = lumiscroll::readTextLines(QDir(samplesFolder()).filePath(QStringLiteral("welcome.sht")));
    if (!shot.ok())
        return std::nullopt;
    const qsizetype data = shot.lines.indexOf(QStringLiteral("[Data Array]"));
    if (data < 0)
        return std::nullopt;
    QStringList page{
        QStringLiteral("Lumiscroll Folionaut V1.00"),
        QStringLiteral("%1\tPanel\tAutonomy").arg(kLargestPanelCode),
        QStringLiteral("Lumiscroll measurements"),
        QStringLiteral("The welcome shot on every row."),
        QStringLiteral("[Bricks Array]"),
        QStringLiteral("%1\t1").arg(kLargestPanelRows),
    };
    for (int i = 0; i < 6 * kLargestPanelRows; ++i)
        page << QStringLiteral("None");
    page << QStringLiteral("[Data Array]") << QStringLiteral("[Page]");
    for (int row = 1; row <= kLargestPanelRows; ++row) {
        for (qsizetype i = data + 1; i < shot.lines.size(); ++i) {
            QString line = shot.lines.at(i);
            if (line.startsWith(QStringLiteral("(R00C")))
                line = QStringLiteral("(R%1C").arg(row, 2, 10, QLatin1Char('0')) + line.mid(5);
            page << line;
        }
    }
    return page;
}

struct Case {
    QString name;
    QString document; // a file name in the samples folder, or the page written for the run
    int rows;
};

struct RunOptions {
    QString mirage;
    QString platform;
    int seconds = 10;
    int zoom = 2;
};

// One run: CPU seconds per second of the simulation, or nothing with the
// reason in why.
std::optional<double> measureOnce(const Case& c, const RunOptions& options, QString& why)
{
    measure::IsolatedHome home;
    if (!home.isValid()) {
        why = QStringLiteral("no temporary folder");
        return std::nullopt;
    }
    QString document = QDir(samplesFolder()).filePath(c.document);
    if (c.document.endsWith(QStringLiteral(".mls"))) {
        const std::optional<QStringList> page = largestPanelPage();
        document = QDir(home.path()).filePath(c.document);
        if (!page || !lumiscroll::writeTextLines(document, *page)) {
            why = QStringLiteral("cannot write the page document");
            return std::nullopt;
        }
    }
    QProcessEnvironment env = home.environment();
    if (!options.platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), options.platform);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(options.mirage, {document, QStringLiteral("/z:%1").arg(options.zoom)});
    if (!program.waitForStarted()) {
        why = QStringLiteral("cannot start ") + options.mirage;
        return std::nullopt;
    }
    auto stop = [&] {
        program.kill();
        program.waitForFinished();
    };
    if (program.waitForFinished(kWarmUpMs)) {
        why = QStringLiteral("the simulator ended during its start");
        return std::nullopt;
    }
    // Every row plays its Play file once the document is open.
    const QDir suite(env.value(QStringLiteral("LUMISCROLL_HOME")));
    for (int row = 1; row <= c.rows; ++row) {
        if (!suite.exists(QStringLiteral("Play%1.tmp").arg(row))) {
            stop();
            why = QStringLiteral("the document did not open (no Play%1.tmp)").arg(row);
            return std::nullopt;
        }
    }
    const std::optional<double> before = measure::processCpuSeconds(program.processId());
    QElapsedTimer wall;
    wall.start();
    program.waitForFinished(options.seconds * 1000);
    const std::optional<double> after = measure::processCpuSeconds(program.processId());
    const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    stop();
    if (!before || !after) {
        why = QStringLiteral("the simulator ended while it was measured");
        return std::nullopt;
    }
    return (*after - *before) / elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("CPU seconds per simulated second of the panel simulator"));
    parser.addHelpOption();
    const QCommandLineOption platform = measure::platformOption();
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Seconds measured per run."),
                                     QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption runs = measure::runsOption(QStringLiteral("Runs per panel."), 3);
    const QCommandLineOption zoom(QStringLiteral("zoom"), QStringLiteral("The simulator's zoom, 1 to 3."),
                                  QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption mirage(QStringLiteral("mirage"), QStringLiteral("The simulator program."),
                                    QStringLiteral("path"),
                                    QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("mirage")));
    parser.addOptions({platform, seconds, runs, zoom, mirage});
    parser.process(app);

    RunOptions options;
    options.mirage = parser.value(mirage);
    options.platform = parser.value(platform);
    options.seconds = std::max(1, parser.value(seconds).toInt());
    options.zoom = std::clamp(parser.value(zoom).toInt(), 1, 3);
    const int runCount = std::max(1, parser.value(runs).toInt());
    const double goal = options.platform == QStringLiteral("offscreen") ? 0.05 : 0.15;

    QTextStream out(stdout);
    const Case cases[] = {
        {QStringLiteral("144 x 40 colour, four-row page"), QStringLiteral("page.mls"), kLargestPanelRows},
        {QStringLiteral("112 x 10 colour, one-row shot"), QStringLiteral("welcome.sht"), 1},
    };
    out << "simulator CPU on " << options.platform << ", zoom " << options.zoom << ", " << options.seconds
        << " s per run, median of " << runCount << " runs\n";
    int failures = 0;
    for (const Case& c : cases) {
        std::vector<double> figures;
        for (int i = 0; i < runCount; ++i) {
            QString why;
            if (const std::optional<double> figure = measureOnce(c, options, why))
                figures.push_back(*figure);
            else
                out << "  " << c.name << ": " << why << '\n';
        }
        if (figures.empty()) {
            ++failures;
            continue;
        }
        const double m = measure::median(figures);
        out << QStringLiteral("  %1  %2 CPU-s per simulated s").arg(c.name, -32).arg(m, 0, 'f', 3);
        if (c.rows == kLargestPanelRows)
            out << (m <= goal ? "  (goal " : "  (MISSES the goal ") << goal << ')';
        out << '\n';
        out.flush();
    }
    return failures == 0 ? 0 : 1;
}

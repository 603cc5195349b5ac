// How closely a send keeps its timeline on a real line: a 14,000-byte shot
// goes through a pseudo-terminal to the panel emulator, and the wall time is
// compared with the shot sender's own timeline (its fixed waits plus one
// 1 ms slot per byte). A ratio of 1.00 is a perfect pace.

#include "common/textfile.h"
#include "tools/panel_emulator/panelemulator.h"
#include "wirelink/wirelink.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kBodyBytes = 14000;
constexpr int kEndChars = 2;
// 100 + 800 before the open, the open's 800, 800 after it; the end sequence's
// 50 ms and its slots; 10 ms after the close.
constexpr double kFixedWaitsMs = 100 + 800 + 800 + 800 + 50 + kEndChars + 10;

// A command file of texts only: every character is one glyph byte.
QStringList shotLines()
{
    QStringList lines;
    int bytes = 0;
    while (bytes < kBodyBytes) {
        const int text = std::min(60, kBodyBytes - bytes);
        lines << QLatin1Char('"') + QString(text, QLatin1Char('A')) + QStringLiteral("\",");
        bytes += text;
    }
    return lines;
}

void BM_ShotPacingOnAPseudoTerminal(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString shot = folder.path() + QStringLiteral("/pacing.sht");
    lumiscroll::writeTextLines(shot, shotLines());
    panel_emulator::PanelEmulator panel(panel_emulator::PanelEmulator::Options{kEndChars});
    if (!panel.start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    double ratio = 0;
    for (auto _ : state) {
        std::int32_t limit = 15000;
        std::int32_t errorCode = 0;
        QString errorText;
        const auto start = std::chrono::steady_clock::now();
        const std::int32_t result =
            wirelink::SendShot(shot, QString(), 4399175, limit, false, QString(), false, 0, panel.portPath(), {}, 16,
                               kEndChars, 1, errorCode, errorText, false, 0, 0, {});
        const double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (result != 0) {
            state.SkipWithError("the send failed");
            return;
        }
        const double timelineMs = kFixedWaitsMs + 3 + (limit - 1);
        ratio = wallMs / timelineMs;
        state.SetIterationTime(wallMs / 1000.0);
    }
    state.counters["bytes"] = kBodyBytes;
    state.counters["ratio"] = ratio;
}

BENCHMARK(BM_ShotPacingOnAPseudoTerminal)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

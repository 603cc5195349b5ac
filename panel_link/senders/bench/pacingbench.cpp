// How closely a send keeps its timeline: a 14,000-byte shot goes through a
// pseudo-terminal to the panel emulator, and the wall time until the panel
// has the whole message (or the send has returned, when that is later) is
// compared with the shot sender's fixed waits plus, for the bytes of the
// message, the larger of its 1 ms slots and the time the line takes for
// them. The emulator takes the bytes as fast as they come (a pseudo-terminal
// has no baud rate: this measures the timers) or at the rate of the panel's
// 9600 baud 8N2 line (1.146 ms a byte, so the line sets the pace). A ratio of
// 1.00 is a perfect pace; a send that fails (a write stalled into 40, say)
// is reported as an error.

#include "common/textfile.h"
#include "tools/panel_emulator/panelemulator.h"
#include "wirelink/wirelink.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int kBodyBytes = 14000;
constexpr int kEndChars = 2;
// 100 + 800 before the open, the open's 800, 800 after it; the end
// sequence's 50 ms; 10 ms after the close.
constexpr double kFixedWaitsMs = 100 + 800 + 800 + 800 + 50 + 10;
constexpr double kSlotMs = 1;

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

// range(0): 0 as fast as the bytes come, 1 at the panel line's rate.
void BM_ShotPacing(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString shot = folder.path() + QStringLiteral("/pacing.sht");
    lumiscroll::writeTextLines(shot, shotLines());
    panel_emulator::PanelEmulator::Options options;
    options.expectedEndChars = kEndChars;
    if (state.range(0) != 0)
        options.byteTime = panel_emulator::PanelEmulator::kPanelLineByteTime;
    const double byteMs = std::chrono::duration<double, std::milli>(options.byteTime).count();
    panel_emulator::PanelEmulator panel(options);
    if (!panel.start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    double ratio = 0;
    double lineBytes = 0;
    for (auto _ : state) {
        panel.clearMessages();
        std::int32_t limit = 15000;
        std::int32_t errorCode = 0;
        QString errorText;
        const std::int64_t start = panel.clockNs();
        const std::int32_t result =
            wirelink::SendShot(shot, QString(), 4399175, limit, false, QString(), false, 0, panel.portPath(), {}, 16,
                               kEndChars, 1, errorCode, errorText, false, 0, 0, {});
        const std::int64_t returned = panel.clockNs();
        if (result != 0) {
            state.SkipWithError(("the send failed with " + std::to_string(result)).c_str());
            return;
        }
        if (!panel.waitForMessages(1, std::chrono::seconds(60)) || panel.messages().front().arrivalNs.empty()) {
            state.SkipWithError("the panel did not get the shot");
            return;
        }
        const panel_emulator::DecodedMessage shotMessage = panel.messages().front();
        const std::int64_t received = shotMessage.arrivalNs.back();
        const double wallMs = static_cast<double>(std::max(returned, received) - start) / 1e6;
        lineBytes = static_cast<double>(shotMessage.arrivalNs.size());
        const double timelineMs = kFixedWaitsMs + lineBytes * std::max(kSlotMs, byteMs);
        ratio = wallMs / timelineMs;
        state.SetIterationTime(wallMs / 1000.0);
    }
    state.counters["bytes"] = lineBytes;
    state.counters["ms_per_byte_on_line"] = std::max(kSlotMs, byteMs);
    state.counters["ratio"] = ratio;
}

BENCHMARK(BM_ShotPacing)->ArgName("line_rate")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

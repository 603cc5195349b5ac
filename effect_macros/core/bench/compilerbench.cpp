// Compile speed of a long shot: a shot of 1,000 blocks of every shot effect
// in turn, compiled to its command lines in memory and through the command
// file. Reports blocks per second.
#include "effectra/macrocompiler.h"
#include "effectra/macrotable.h"

#include "common/textfile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kBlocks = 1000;

QStringList longShot()
{
    static const int types[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22};
    QStringList lines{QStringLiteral("Lumiscroll Tickerpad V2.00"), QStringLiteral("[Data Array]")};
    for (int i = 0; i < kBlocks; ++i) {
        if (i > 0)
            lines.append(QString());
        lines += effectra::defaultMacroBlockLines(types[i % std::size(types)], 0);
    }
    return lines;
}

void compileInMemory(benchmark::State& state)
{
    const QStringList shot = longShot();
    for (auto _ : state)
        benchmark::DoNotOptimize(effectra::compileShotLines(shot, {}));
    state.SetItemsProcessed(state.iterations() * kBlocks);
    state.counters["blocks/s"] = benchmark::Counter(static_cast<double>(kBlocks), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(compileInMemory)->Unit(benchmark::kMillisecond);

void compileShotFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString shot = folder.filePath(QStringLiteral("long.sht"));
    lumiscroll::writeTextLines(shot, longShot());
    for (auto _ : state)
        benchmark::DoNotOptimize(effectra::preprocessShotFile(shot, shot + QLatin1Char('~'), {}));
    state.counters["blocks/s"] = benchmark::Counter(static_cast<double>(kBlocks), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(compileShotFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

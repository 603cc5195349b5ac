/*
 * Plays rows on real threads against a shared panel and checks how they wait, wake, draw and stop.
 * Some tests drive single rows through a LiveDriver and a RowInterpreter, others a whole
 * Simulation fed by Play files, and one composes frames without any row thread. The live rows need
 * a draw side, which DrawLoop supplies by composing and finishing frames in a loop. A row is ended
 * by setting its stop flag, then waking the panel's rows, then joining its thread. The last test
 * checks that rows are stopped before the process destroys its statics.
 */
#include "simulator/core/simulation.h"

#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <unistd.h>

namespace mirage {
namespace {

// The draw side on its own thread, as the window runs it.
class DrawLoop {
public:
    // The thread uses the panel by reference until it is joined, so the panel must be declared
    // before the loop and outlive it.
    explicit DrawLoop(SharedPanel& panel) : m_thread([this, &panel] {
        PanelFrame frame;
        panel.reportDrawReady();
        while (!m_stop) {
            frame.compose(panel, 1);
            finishFrame(panel);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }) {}
    ~DrawLoop()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    // Declared before m_thread because members are initialised in this order: the thread reads the
    // flag as soon as it starts.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Looks through all buffers of the row, not just the one shown, and through their full width. A
// glyph thus counts before it is flipped into view or has entered the panel.
bool lit(RowRecord& row)
{
    std::lock_guard lock(row.buffersMutex);
    for (const RowBuffer& buffer : row.buffers) {
        for (const auto& ledRow : buffer) {
            for (std::uint8_t cell : ledRow) {
                if (cell != kDark)
                    return true;
            }
        }
    }
    return false;
}

// Polls until condition holds or a few seconds pass.
bool eventually(const std::function<bool()>& condition)
{
    for (int i = 0; i < 5000 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asked once more, so that a change during the last sleep still counts.
    return condition();
}

RowStore barStore()
{
    RowStore store{};
    loadBuiltinFonts(store, 3);
    return store;
}

TEST(LiveRows, AWaitingRowGoesOnOnceAnotherRowRaisedAndLoweredTheFlag)
{
    SharedPanel panel;
    panel.reset(panelGeometry(1075028167));
    lumiscroll::SystemClock clock;
    std::atomic<bool> stop{false};
    // The interpreters get only a pointer to this store, so it has to live until both threads are
    // joined.
    const RowStore store = barStore();
    DrawLoop draw(panel);

    std::atomic<bool> waiterDone{false};
    std::thread waiter([&] {
        LiveDriver driver(panel, 0, clock, stop);
        RowSetup setup;
        setup.rowIndex = 0;
        setup.stream = QByteArray("\xD7" "I", 2); // 215, then a glyph
        setup.store = &store;
        RowInterpreter(panel, driver, std::move(setup)).run();
        waiterDone = true;
    });
    // Without the other row the waiting one stays put.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(waiterDone);
    EXPECT_FALSE(lit(panel.rows[0]));

    std::thread raiser([&] {
        LiveDriver driver(panel, 1, clock, stop);
        RowSetup setup;
        setup.rowIndex = 1;
        setup.stream = QByteArray("\xD6", 1); // 214
        setup.store = &store;
        RowInterpreter(panel, driver, std::move(setup)).run();
    });
    const bool finished = eventually([&] { return waiterDone.load(); });
    // The flag is set before the wake-up, so a row that wakes finds it. This also lets both joins
    // return when the waiting row never finished, and the test then fails instead of hanging.
    stop = true;
    panel.wakeRows();
    waiter.join();
    raiser.join();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(lit(panel.rows[0]));
}

TEST(LiveRows, AStopWakesARowFromItsLongestPause)
{
    SharedPanel panel;
    panel.reset(panelGeometry(4399175));
    lumiscroll::SystemClock clock;
    std::atomic<bool> stop{false};
    // Starts as true, so the final check passes only if sleepMs itself reported the interrupted
    // pause with false.
    std::atomic<bool> slept{true};
    std::atomic<bool> done{false};
    std::thread row([&] {
        LiveDriver driver(panel, 0, clock, stop);
        // Ten minutes is far beyond the seconds that eventually polls, so the row cannot finish in
        // time by sleeping through.
        slept = driver.sleepMs(10 * 60 * 1000);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(done);
    stop = true;
    panel.wakeRows();
    EXPECT_TRUE(eventually([&] { return done.load(); }));
    row.join();
    EXPECT_FALSE(slept);
}

TEST(PanelFrame, ComposesOnlyTheRowsWhoseVisibleLedsChanged)
{
    SharedPanel panel;
    panel.reset(panelGeometry(1075028167)); // three rows of 112 LEDs
    PanelFrame frame;
    auto shown = [&](int row) -> RowBuffer& {
        RowRecord& r = panel.rows[static_cast<std::size_t>(row)];
        return r.buffers[static_cast<std::size_t>(r.shown.load())];
    };
    auto at = [&](int x, int y) { return frame.frame()[static_cast<std::size_t>(y) * kFrameColumns + x]; };

    // Bit n of the result stands for panel row n: 0b111 is all three rows, and 0b010 below is row
    // 1 alone.
    EXPECT_EQ(frame.compose(panel, 1), 0b111u); // the first frame takes every row
    EXPECT_EQ(frame.compose(panel, 1), 0u);     // a standing panel
    shown(1)[0][5] = kGreen;
    EXPECT_EQ(frame.compose(panel, 1), 0b010u);
    // At zoom 1 neighbouring LEDs lie two frame cells apart: LED column 5 is at x = 10, and the
    // first LED row of panel row 1 at y = 20.
    EXPECT_EQ(at(2 * 5, 2 * 10), kGreen);
    // The visible columns run from 0 to 111, so column 112 is the first one outside.
    shown(2)[3][112] = kRed; // the entry columns are not on the panel
    EXPECT_EQ(frame.compose(panel, 1), 0u);
    // A flip shows the other buffer.
    panel.rows[0].buffers[1][0][0] = kRed;
    panel.rows[0].flipRequest = true;
    finishFrame(panel);
    EXPECT_EQ(frame.compose(panel, 1), 0b001u);
    EXPECT_EQ(at(0, 0), kRed);
    EXPECT_EQ(frame.compose(panel, 2), 0b111u); // another zoom
    frame.invalidate();
    EXPECT_EQ(frame.compose(panel, 2), 0b111u);
}

TEST(Simulation, DocumentRowOnePlaysOnTheTopRowAndStopEndsEveryRow)
{
    const QString folder = lumiscroll::test::freshFolder();
    SimulatorDocument document;
    document.panelCode = 1075028167; // three rows
    for (RowStore& row : document.rows)
        loadBuiltinFonts(row, 3);
    auto write = [&](int row, const QByteArray& bytes) {
        QFile file(scratchPath(folder, QStringLiteral("Play"), row));
        // A failed ASSERT leaves only this lambda; the test goes on after it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(1, QByteArray("HHHH\xC0"));      // text, then restart
    write(2, QByteArray("\xC4\x64\xC0")); // a long pause, again and again
    // Row 3's Play file is missing: that row reports it and stays dark.
    QStringList missing;
    std::mutex missingMutex;

    Simulation simulation;
    simulation.start(document, folder, [&](const QString& path) {
        std::lock_guard lock(missingMutex);
        missing << path;
    });
    ASSERT_TRUE(simulation.running());
    {
        DrawLoop draw(simulation.panel());
        // Document rows count from the top and panel rows from the bottom: with three rows,
        // document row 1 is rows[2] and document row 3 is rows[0].
        EXPECT_TRUE(eventually([&] { return lit(simulation.panel().rows[2]); }));
        // Called while the draw loop still runs; the loop is joined only at the end of this block.
        simulation.stop();
    }
    EXPECT_FALSE(simulation.running());
    // Document row 2 holds just a pause and a restart, so it never draws.
    EXPECT_FALSE(lit(simulation.panel().rows[1]));
    EXPECT_FALSE(lit(simulation.panel().rows[0]));
    for (const RowRecord& row : simulation.panel().rows)
        EXPECT_FALSE(row.active);
    std::lock_guard lock(missingMutex);
    EXPECT_EQ(missing, QStringList{scratchPath(folder, QStringLiteral("Play"), 3)});
}

// The system clock as exit() leaves it to rows that still play: destroyed
// with the other statics. Its destructor tells whether rows still ran.
class ClockThatEndsWithTheStatics final : public lumiscroll::Clock {
public:
    ~ClockThatEndsWithTheStatics() override
    {
        if (watched && watched->running()) {
            std::fputs("the rows still played as the statics were destroyed\n", stderr);
            ::_exit(3);
        }
    }
    std::int64_t nowMs() override { return m_clock.nowMs(); }
    void sleepUntilMs(std::int64_t deadlineMs) override { m_clock.sleepUntilMs(deadlineMs); }
    // Set before the rows start. The simulation is never deleted, so the pointer still holds when
    // the destructor reads it.
    static inline const Simulation* watched = nullptr;

private:
    lumiscroll::SystemClock m_clock;
};

// As the simulator's window does when its display goes away: the window
// (and its simulation) stays, exit() runs.
[[noreturn]] void exitWhileRowsPlay(const QString& folder)
{
    // exit() runs handlers and static destructors in reverse order of their registration. The
    // clock is complete before the simulation is made, so a handler registered later runs before
    // the clock is destroyed.
    static ClockThatEndsWithTheStatics clock;
    SimulatorDocument document;
    document.panelCode = 1075028167; // three rows
    for (int row = 1; row <= 3; ++row) {
        QFile file(scratchPath(folder, QStringLiteral("Play"), row));
        // Code 2 marks a failed setup, apart from the 3 of rows that still played.
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray("H\xC4\x01\xC0")) != 4)
            ::_exit(2);
    }
    // Never deleted, so no destructor of the simulation can stop the rows.
    auto* simulation = new Simulation(clock);
    ClockThatEndsWithTheStatics::watched = simulation;
    simulation->start(document, folder);
    simulation->panel().reportDrawReady();
    std::exit(0);
}

TEST(SimulationDeathTest, AProcessEndingWhileRowsPlayStopsThemBeforeItsStaticsGo)
{
    // In this style the child process runs the test again from its start instead of going on from
    // a fork, so it makes a folder of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString folder = lumiscroll::test::freshFolder();
    EXPECT_EXIT(exitWhileRowsPlay(folder), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace mirage

#pragma once
// A frame driver for tests and fuzzers: plays a row on the caller's own
// thread. Every frame the row asks for is drawn at once and the row's shown
// buffer recorded, until a frame budget runs out; pauses only count their
// milliseconds, up to a budget of their own (a row that shows nothing
// sleeps 1 ms now and then, so the budget bounds it too).

#include "simulator/core/interpreter.h"

#include <vector>

namespace mirage::test {

class InlineDriver final : public FrameDriver {
public:
    InlineDriver(SharedPanel& panel, int maxFrames, int sleepBudgetMs = 2000)
        : m_sleepBudgetMs(sleepBudgetMs), m_panel(panel), m_maxFrames(maxFrames) {}
    bool waitDrawReady() override { return true; }
    bool waitFrameShown(int rowIndex) override
    {
        finishFrame(m_panel);
        const RowRecord& row = m_panel.rows[static_cast<std::size_t>(rowIndex)];
        frames.push_back(row.buffers[static_cast<std::size_t>(row.shown.load())]);
        return static_cast<int>(frames.size()) < m_maxFrames;
    }
    bool waitFlipDone(int) override { return true; }
    bool sleepMs(int ms) override
    {
        sleptMs += ms;
        return sleptMs < m_sleepBudgetMs;
    }
    bool waitUntil(const std::function<bool()>& condition) override { return condition(); }
    bool stopRequested() const override
    {
        ++stopChecks;
        return static_cast<int>(frames.size()) >= m_maxFrames || sleptMs >= m_sleepBudgetMs;
    }
    std::vector<RowBuffer> frames;
    int sleptMs = 0;
    mutable int stopChecks = 0; // about one per byte run

private:
    const int m_sleepBudgetMs;
    SharedPanel& m_panel;
    int m_maxFrames;
};

} // namespace mirage::test

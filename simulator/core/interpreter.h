#pragma once
// The row interpreters: one per module row, each plays its row's byte
// stream as the panel's controller would, drawing into the row's pair of
// frame buffers; and the draw cycle that shows them frame by frame.
//
// The rows and the draw side meet in the SharedPanel. Each flag has one
// setter (the row) and one clearer (the draw side), as on the panel; the
// buffers themselves are guarded by a per-row mutex because a row draws
// straight into its shown buffer during clearing animations and effects.
// Waiting goes through a FrameDriver, so tests play a stream frame by frame
// on one thread, with no sleeping. A live row sleeps until whoever changed
// what it waits for wakes it (or its deadline comes): a waiting panel costs
// no CPU.

#include "simulator/core/display.h"
#include "simulator/core/documents.h"

#include "common/clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace mirage {

struct RowRecord {
    std::atomic<bool> active{false};
    std::atomic<bool> drawRequest{false};
    std::atomic<int> shown{0};
    std::atomic<bool> flipRequest{false};
    std::mutex buffersMutex;
    std::array<RowBuffer, 2> buffers{};
    // The row's thread sleeps on wake until a flag it waits for changes.
    std::mutex wakeMutex;
    std::condition_variable wake;
    // After changing what the row waits for: no wake-up is lost, since the
    // waiter tests its condition under wakeMutex.
    void wakeUp();
    void reset();
};

struct SharedPanel {
    PanelGeometry geometry;
    std::array<RowRecord, kMaxRows> rows; // index 0 the bottom row
    std::atomic<bool> drawReady{false};
    std::atomic<bool> synchronisation{false};
    std::atomic<int> speedTicks{1};
    // Clears the frame, the flags and every buffer (a Start).
    void reset(const PanelGeometry& panel);
    // The panel-wide flags, set so that the rows waiting for them wake.
    void reportDrawReady();
    void setSynchronisation(bool raised);
    void wakeRows();
};

// The draw side's frame, composed again only where a row's visible LEDs
// changed since the frame before, so that a standing panel costs one
// comparison a frame.
class PanelFrame {
public:
    // Takes the rows' shown buffers and composes the rows that changed;
    // returns them as bits (bit i: panel row i), 0 when the frame stands.
    unsigned compose(SharedPanel& panel, int zoom);
    // The next compose takes every row (a new start, another zoom).
    void invalidate() { m_valid = false; }
    const IndexFrame& frame() const { return m_frame; }

private:
    std::array<RowBuffer, kMaxRows> m_shown{};
    IndexFrame m_frame;
    int m_zoom = 0;
    bool m_valid = false;
};

// The end of a frame on the draw side: carry out the requested flips, clear
// the draw requests and wake the rows that waited for them.
void finishFrame(SharedPanel& panel);

class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // Each returns false when the row is asked to stop.
    virtual bool waitDrawReady() = 0;
    virtual bool waitFrameShown(int rowIndex) = 0; // the draw request was cleared
    virtual bool waitFlipDone(int rowIndex) = 0;   // the flip request was cleared
    virtual bool sleepMs(int ms) = 0;
    // Until the predicate holds, polling.
    virtual bool waitUntil(const std::function<bool()>& condition) = 0;
    virtual bool stopRequested() const = 0;
};

// The live driver of one row: its thread sleeps until it is woken (by the
// draw side, another row or a stop) or its deadline on the clock passes.
// Whoever sets the stop flag wakes the rows (SharedPanel::wakeRows).
class LiveDriver final : public FrameDriver {
public:
    LiveDriver(SharedPanel& panel, int rowIndex, lumiscroll::Clock& clock, const std::atomic<bool>& stop);
    bool waitDrawReady() override;
    bool waitFrameShown(int rowIndex) override;
    bool waitFlipDone(int rowIndex) override;
    bool sleepMs(int ms) override;
    bool waitUntil(const std::function<bool()>& condition) override;
    bool stopRequested() const override { return m_stop; }

private:
    // Until condition holds (true) or the deadline passes (true without a
    // condition), false on a stop.
    bool wait(const std::function<bool()>& condition, std::optional<std::int64_t> deadlineMs);

    SharedPanel& m_panel;
    RowRecord& m_record;
    lumiscroll::Clock& m_clock;
    const std::atomic<bool>& m_stop;
};

struct RowSetup {
    int rowIndex = 0;          // 0 the bottom row; plays the document row m - rowIndex
    QByteArray stream;         // the row's Play file
    const RowStore* store = nullptr;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
};

class RowInterpreter {
public:
    RowInterpreter(SharedPanel& panel, FrameDriver& driver, RowSetup setup);
    // Plays until the driver reports a stop or the stream ends without a
    // restart byte.
    void run();
    // Executes one byte (and the bytes it consumes); false at the end.
    bool step();

private:
    struct Source {
        const QByteArray* bytes = nullptr;
        qsizetype position = 0;
    };
    bool next(int& byte);
    bool execute(int byte);
    bool glyph(const std::uint8_t* record, bool picturePlane);
    bool drawGlyph(int code);
    bool picture(int number);
    bool scrollStep();
    bool scrollSteps(int width);
    bool showFrames(int frames);       // draw requests without a flip
    bool flipAndShow();                // flip, frames-per-step frames, copy back
    bool reveal();
    bool runEffect(int effect);
    bool skipToReveal();
    bool pauseRows();
    bool pauseColumns();
    bool layText(const QString& text, bool staticText);
    void clearEntry();
    RowBuffer& hidden();
    RowBuffer& shown();
    void copyShownToHidden();

    SharedPanel& m_panel;
    RowRecord& m_record;
    FrameDriver& m_driver;
    RowSetup m_setup;
    const PanelGeometry m_geometry;
    QByteArray m_repeat;
    Source m_play;
    Source m_cycle;

    int m_framesPerStep = 1;
    std::uint8_t m_colour = kRed;
    int m_font = 0;
    bool m_invert = false;
    bool m_static = false;
    int m_budget = 0;
    int m_pendingEffect = 0;
    bool m_hold = false;
    int m_heldByte = 0;
    int m_repeatCount = 1;
    bool m_inRepeat = false;
    bool m_timeMode = false;
    bool m_dateMode = false;
    bool m_pictureMode = false;
    int m_pictureNumber = 0;
    // Work done since the row last waited for anything (a byte counts 1, a
    // static shift kStaticStepWork): a stream that shows nothing (only the
    // restart byte, or static text laid again and again) must still let the
    // machine breathe: the row sleeps 1 ms every kWorkBeforeBreath, and its
    // driver's sleeps measure it.
    static constexpr int kWorkBeforeBreath = 4096;
    static constexpr int kStaticStepWork = 16;
    int m_workSinceWait = 0;
};

} // namespace mirage

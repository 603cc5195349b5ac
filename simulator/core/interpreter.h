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
// on one thread, with no sleeping.

#include "simulator/core/display.h"
#include "simulator/core/documents.h"

#include "common/clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>

namespace mirage {

struct RowRecord {
    std::atomic<bool> active{false};
    std::atomic<bool> drawRequest{false};
    std::atomic<int> shown{0};
    std::atomic<bool> flipRequest{false};
    std::mutex buffersMutex;
    std::array<RowBuffer, 2> buffers{};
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
};

// The draw side of one frame: compose the shown buffers into the frame,
// then carry out the requested flips and clear the draw requests.
void composePanel(SharedPanel& panel, int zoom, IndexFrame& frame);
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

// The live driver: 1 ms polls on a clock, leaving on a stop request.
class PollingDriver final : public FrameDriver {
public:
    PollingDriver(SharedPanel& panel, lumiscroll::Clock& clock, const std::atomic<bool>& stop)
        : m_panel(panel), m_clock(clock), m_stop(stop) {}
    bool waitDrawReady() override;
    bool waitFrameShown(int rowIndex) override;
    bool waitFlipDone(int rowIndex) override;
    bool sleepMs(int ms) override;
    bool waitUntil(const std::function<bool()>& condition) override;
    bool stopRequested() const override { return m_stop; }

private:
    SharedPanel& m_panel;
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

/*
 * Plays a row's byte stream: bytes below 192 draw glyphs, higher ones are commands for colour,
 * font, timing, pictures and effects. Each row has two buffers; RowInterpreter prepares the hidden
 * one, raises flipRequest and drawRequest, and waits through its FrameDriver until finishFrame has
 * served them. On the display side PanelFrame::compose turns the shown buffers into the panel's
 * picture, and finishFrame does the flips and wakes the rows. The buffers are guarded by the row's
 * buffersMutex, which has to be free during a wait. Rows start drawing only after reportDrawReady,
 * and a false passed up from a step ends the run, on a stop or at the end of the stream.
 */
#include "simulator/core/interpreter.h"

#include <algorithm>
#include <cstring>

namespace mirage {

namespace {

using Lock = std::lock_guard<std::mutex>;

void clearBuffer(RowBuffer& buffer)
{
    for (auto& row : buffer)
        row.fill(kDark);
}

} // namespace

void RowRecord::wakeUp()
{
    {
        // Taken and released with nothing inside: a waiter that has just found its condition false
        // still holds this mutex until it sleeps, so the notification cannot fall into that gap.
        // The flag a row waits for must therefore be changed before wakeUp is called.
        std::lock_guard lock(wakeMutex);
    }
    wake.notify_all();
}

void RowRecord::reset()
{
    active = false;
    drawRequest = false;
    shown = 0;
    flipRequest = false;
    Lock lock(buffersMutex);
    for (RowBuffer& buffer : buffers)
        clearBuffer(buffer);
}

void SharedPanel::reset(const PanelGeometry& panel)
{
    geometry = panel;
    for (RowRecord& row : rows)
        row.reset();
    // With the flag down, rows that are run after a reset wait in waitDrawReady until the display
    // reports again.
    drawReady = false;
    synchronisation = false;
}

void SharedPanel::reportDrawReady()
{
    drawReady = true;
    wakeRows();
}

void SharedPanel::setSynchronisation(bool raised)
{
    synchronisation = raised;
    wakeRows();
}

void SharedPanel::wakeRows()
{
    for (RowRecord& row : rows)
        row.wakeUp();
}

// Returns a bit mask of the module rows whose visible LEDs differ from the last call, bit i for
// row i; 5 means rows 0 and 2. A new zoom drops the cached frame, so every module row counts as
// changed.
unsigned PanelFrame::compose(SharedPanel& panel, int zoom)
{
    const PanelGeometry& g = panel.geometry;
    if (zoom != m_zoom) {
        m_zoom = zoom;
        m_valid = false;
    }
    if (!m_valid)
        m_frame.assign(static_cast<std::size_t>(kFrameRows) * kFrameColumns, 0);
    unsigned changed = 0;
    std::array<const RowBuffer*, kMaxRows> shown{};
    const auto visible = static_cast<std::size_t>(std::clamp(g.width, 0, kBufferColumns));
    for (int i = 0; i < g.moduleRows; ++i) {
        RowRecord& row = panel.rows[static_cast<std::size_t>(i)];
        RowBuffer& last = m_shown[static_cast<std::size_t>(i)];
        // Points at the private copy and not at the live buffer, because composeFrameRows reads it
        // after the row's lock has been released.
        shown[static_cast<std::size_t>(i)] = &last;
        // Under the row's lock, so a row caught mid-animation still shows a
        // whole frame; only the visible LEDs count as a change.
        Lock lock(row.buffersMutex);
        const RowBuffer& now = row.buffers[static_cast<std::size_t>(row.shown.load() & 1)];
        bool same = m_valid;
        for (int t = 0; same && t < g.ledRows; ++t)
            same = std::memcmp(now[static_cast<std::size_t>(t)].data(), last[static_cast<std::size_t>(t)].data(),
                               visible) == 0;
        if (!same) {
            last = now;
            changed |= 1u << i;
        }
    }
    if (changed)
        composeFrameRows(g, zoom, shown, changed, m_frame);
    m_valid = true;
    return changed;
}

// Serves the requests of one frame: the flip comes before the draw request is cleared, and a row
// is woken only if one of the two was raised. Both flags are cleared before wakeUp, as the waiting
// row tests them.
void finishFrame(SharedPanel& panel)
{
    for (RowRecord& row : panel.rows) {
        bool waited = false;
        if (row.flipRequest) {
            Lock lock(row.buffersMutex);
            row.shown = row.shown.load() ^ 1;
            row.flipRequest = false;
            waited = true;
        }
        if (row.drawRequest.exchange(false))
            waited = true;
        if (waited)
            row.wakeUp();
    }
}

LiveDriver::LiveDriver(SharedPanel& panel, int rowIndex, lumiscroll::Clock& clock, const std::atomic<bool>& stop)
    : m_panel(panel)
    , m_record(panel.rows[static_cast<std::size_t>(std::clamp(rowIndex, 0, kMaxRows - 1))])
    , m_clock(clock)
    , m_stop(stop)
{
}

// Returns false only on a stop; a met condition and a passed deadline both give true. The loop
// tests everything again after each wake, so a wake meant for something else does no harm. Without
// a deadline, a stop is noticed only when the row is woken.
bool LiveDriver::wait(const std::function<bool()>& condition, std::optional<std::int64_t> deadlineMs)
{
    std::unique_lock lock(m_record.wakeMutex);
    for (;;) {
        if (m_stop)
            return false;
        if (condition && condition())
            return true;
        if (!deadlineMs) {
            m_record.wake.wait(lock);
            continue;
        }
        const std::int64_t left = *deadlineMs - m_clock.nowMs();
        if (left <= 0)
            return true;
        if (m_record.wake.wait_for(lock, std::chrono::milliseconds(left)) == std::cv_status::timeout) {
            // The clock decides when the deadline is reached: a clock of
            // its own (a test's) is moved there.
            lock.unlock();
            m_clock.sleepUntilMs(*deadlineMs);
            lock.lock();
        }
    }
}

bool LiveDriver::waitUntil(const std::function<bool()>& condition)
{
    return wait(condition, std::nullopt);
}

bool LiveDriver::waitDrawReady()
{
    return waitUntil([this] { return m_panel.drawReady.load(); });
}

// The wait sleeps on this driver's own record, and finishFrame wakes just the rows it served, so
// rowIndex should be the row the driver was built for.
bool LiveDriver::waitFrameShown(int rowIndex)
{
    const RowRecord& row = m_panel.rows[static_cast<std::size_t>(rowIndex)];
    return waitUntil([&row] { return !row.drawRequest; });
}

bool LiveDriver::waitFlipDone(int rowIndex)
{
    const RowRecord& row = m_panel.rows[static_cast<std::size_t>(rowIndex)];
    return waitUntil([&row] { return !row.flipRequest; });
}

bool LiveDriver::sleepMs(int ms)
{
    return wait({}, m_clock.nowMs() + ms);
}

RowInterpreter::RowInterpreter(SharedPanel& panel, FrameDriver& driver, RowSetup setup)
    : m_panel(panel)
    , m_record(panel.rows[static_cast<std::size_t>(std::clamp(setup.rowIndex, 0, kMaxRows - 1))])
    , m_driver(driver)
    , m_setup(std::move(setup))
    , m_geometry(panel.geometry)
{
    // Set after the move, so that the source points at the member's stream and not at the emptied
    // argument. Both sources point into this object, so a copy of it would still read from the
    // original.
    m_play.bytes = &m_setup.stream;
    m_cycle.bytes = &m_repeat;
}

RowBuffer& RowInterpreter::hidden()
{
    return m_record.buffers[static_cast<std::size_t>((m_record.shown.load() ^ 1) & 1)];
}

RowBuffer& RowInterpreter::shown()
{
    return m_record.buffers[static_cast<std::size_t>(m_record.shown.load() & 1)];
}

void RowInterpreter::copyShownToHidden()
{
    Lock lock(m_record.buffersMutex);
    // After a flip the hidden buffer is one step behind the display. Copying makes the next shift
    // start from what is on show; without it, two alternating pictures would scroll.
    hidden() = shown();
}

void RowInterpreter::run()
{
    m_record.active = true;
    if (!m_driver.waitDrawReady())
        return;
    while (!m_driver.stopRequested() && step()) {
        // Counts steps that never waited for a frame. A stream of nothing but colour changes and a
        // restart would otherwise spin without a pause; the short sleep also notices a stop.
        if (++m_workSinceWait >= kWorkBeforeBreath) {
            m_workSinceWait = 0;
            if (!m_driver.sleepMs(1))
                return;
        }
    }
}

// Reads from the repeat block while one is running, else from the stream. Returns false only when
// the stream itself is used up.
bool RowInterpreter::next(int& byte)
{
    Source& source = m_inRepeat ? m_cycle : m_play;
    if (source.position >= source.bytes->size()) {
        if (!m_inRepeat)
            return false;
        // A repeat block cut off by the end of the stream: back to the stream.
        m_inRepeat = false;
        return next(byte);
    }
    byte = static_cast<std::uint8_t>(source.bytes->at(source.position++));
    return true;
}

bool RowInterpreter::step()
{
    int byte = 0;
    if (m_hold) {
        // skipToReveal has already consumed the 198 from the stream, so it is run from here.
        // reveal drops the hold, after which reading goes on normally.
        byte = m_heldByte;
    } else if (!next(byte)) {
        return false;
    }
    return execute(byte);
}

// Darkens the columns right of the visible width, where the next glyph is drawn. A glyph narrower
// than its bitmap leaves columns there that would otherwise mix with the following one.
void RowInterpreter::clearEntry()
{
    Lock lock(m_record.buffersMutex);
    for (RowBuffer& buffer : m_record.buffers) {
        for (auto& row : buffer)
            std::fill(row.begin() + m_geometry.width, row.begin() + m_geometry.width + kEntryColumns, kDark);
    }
}

bool RowInterpreter::showFrames(int frames)
{
    m_workSinceWait = 0;
    for (int i = 0; i < frames; ++i) {
        m_record.drawRequest = true;
        if (!m_driver.waitFrameShown(m_setup.rowIndex))
            return false;
    }
    return true;
}

bool RowInterpreter::flipAndShow()
{
    m_record.flipRequest = true;
    // The draw request alone is not proof of the flip: finishFrame may look at flipRequest just
    // before it is raised and still clear the drawRequest raised after it. The second wait covers
    // that case.
    if (!showFrames(m_framesPerStep) || !m_driver.waitFlipDone(m_setup.rowIndex))
        return false;
    copyShownToHidden();
    return true;
}

bool RowInterpreter::scrollStep()
{
    {
        // The lock ends with this block, because flipAndShow takes the same mutex again in
        // copyShownToHidden, and finishFrame needs it to flip.
        Lock lock(m_record.buffersMutex);
        // Columns 0 .. W + 15 take their right neighbours; the last entry
        // column, which no glyph reaches, stays and feeds dark columns in.
        const int span = m_geometry.width + kEntryColumns;
        for (auto& row : hidden())
            std::copy(row.begin() + 1, row.begin() + span, row.begin());
    }
    // Static text is prepared unseen: the shift uses up one column of the budget, the free columns
    // left in the row, and shows no frame.
    if (m_static) {
        if (m_budget > 0)
            --m_budget;
        // A stream that lays static text again and again never shows a
        // frame; its shifts count towards the next breath.
        m_workSinceWait += kStaticStepWork;
        return true;
    }
    return flipAndShow();
}

// Shifts by the glyph's width, and by one column even for width 0. In static mode the last shift
// is left out once the budget is used up.
bool RowInterpreter::scrollSteps(int width)
{
    if (width <= 1)
        return scrollStep();
    for (int i = 0; i < width - 1; ++i) {
        if (!scrollStep())
            return false;
    }
    if (!m_static || m_budget > 0)
        return scrollStep();
    return true;
}

bool RowInterpreter::glyph(const std::uint8_t* record, bool picturePlane)
{
    const int halves = std::clamp<int>(record[1], 0, 2);
    const int r = m_geometry.ledRows;
    Lock lock(m_record.buffersMutex);
    RowBuffer& buffer = hidden();
    for (int k = halves; k >= 1; --k) {
        for (int t = 0; t < r; ++t) {
            const std::uint8_t bits = record[2 + (k - 1) * r + t];
            for (int b = 0; b < 8; ++b) {
                const bool set = (bits & (0x80 >> b)) != 0;
                // Normally the set bits are painted; inverted, the clear ones. Cells that are not
                // painted keep their content, which is why clearEntry runs before a new glyph.
                if (set == m_invert)
                    continue;
                std::uint8_t& cell = buffer[static_cast<std::size_t>(t)]
                                           [static_cast<std::size_t>(m_geometry.width + 8 * (k - 1) + b)];
                if (!picturePlane)
                    cell = m_colour;
                else
                    cell = static_cast<std::uint8_t>(cell | (m_geometry.colour ? kGreen : kDimRed));
            }
        }
    }
    return true;
}

// Discards the stream up to the next 198, but still applies colour, inversion and font changes so
// that text after the reveal looks as the stream asks. The 198 is held for step() and not run
// here, since this is called from inside drawGlyph. False means the stream ended before a reveal.
bool RowInterpreter::skipToReveal()
{
    int byte = 0;
    while (next(byte)) {
        switch (byte) {
        case 193: case 194: case 195: case 203: execute(byte); break;
        case 197: {
            int font = 0;
            if (next(font) && font < kFonts)
                m_font = font;
            break;
        }
        case 198:
            m_hold = true;
            m_heldByte = 198;
            return true;
        default: break;
        }
    }
    return false;
}

bool RowInterpreter::drawGlyph(int code)
{
    clearEntry();
    const std::uint8_t* record = m_setup.store->fonts[static_cast<std::size_t>(m_font)][static_cast<std::size_t>(code)].data();
    const int width = record[0];
    // A glyph fits if its width is at most the budget: with 10 columns left, width 10 passes (9 <
    // 10) and width 11 is cut.
    if (m_static && width - 1 >= m_budget) {
        // The prepared text is full: everything up to the reveal is cut.
        if (m_timeMode || m_dateMode)
            return true;
        return skipToReveal();
    }
    glyph(record, false);
    return scrollSteps(width);
}

bool RowInterpreter::picture(int number)
{
    m_pictureMode = true;
    m_pictureNumber = number;
    const Picture& picture = m_setup.store->pictures[static_cast<std::size_t>(number - 1)];
    // Each group is 8 columns wide and uses two blocks, one per colour plane. A width of 80 plays
    // 10 groups, which is blocks 0 to 19; the 36 slots allow 18 groups at most.
    const int groups = std::min(m_geometry.width / 8, kPictureBlockSlots / 2);
    for (int g = 0; g < groups && m_pictureMode; ++g) {
        clearEntry();
        const std::uint8_t colour = m_colour;
        // The first plane overwrites its cells in red and the second is ORed on top, so the order
        // matters: an LED set in both planes ends up with both colours combined. The text colour
        // is put back in between, as the second plane does not use it.
        m_colour = kRed;
        glyph(picture[static_cast<std::size_t>(2 * g)].data(), false);
        m_colour = colour;
        glyph(picture[static_cast<std::size_t>(2 * g + 1)].data(), true);
        if (!scrollSteps(picture[static_cast<std::size_t>(2 * g)][0]))
            return false;
    }
    m_pictureMode = false;
    return true;
}

bool RowInterpreter::pauseRows()
{
    // Integer division shortens the pause on panels with more module rows: 1 row gives 4 steps, 2
    // or 3 rows give 2, and 4 or more give 1. moduleRows must not be 0.
    return showFrames((3 / m_geometry.moduleRows + 1) * m_framesPerStep);
}

bool RowInterpreter::pauseColumns()
{
    return showFrames((1 / m_geometry.moduleRows + 1) * m_framesPerStep);
}

// Brings the prepared hidden buffer onto the display. All effects but the default one write
// straight into the shown buffer and ask for frames without a flip, taking the lock for one line
// or column at a time so that the display can compose in between.
bool RowInterpreter::runEffect(int effect)
{
    const int r = m_geometry.ledRows;
    const int w = m_geometry.width;
    auto copyRow = [&](int t) {
        Lock lock(m_record.buffersMutex);
        shown()[static_cast<std::size_t>(t)] = hidden()[static_cast<std::size_t>(t)];
    };
    auto xorColumn = [&](int c) {
        Lock lock(m_record.buffersMutex);
        // XOR lays the new column over the old picture: on a dark column it gives the new text,
        // while equal cells cancel to zero. The hidden buffer keeps the new text alone.
        for (int t = 0; t < r; ++t)
            shown()[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)] ^=
                hidden()[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
    };
    switch (effect) {
    case 240:
        for (int t = 0; t < r; ++t) {
            copyRow(t);
            if (!pauseRows())
                return false;
        }
        return true;
    case 241:
        for (int t = r - 1; t >= 0; --t) {
            copyRow(t);
            if (!pauseRows())
                return false;
        }
        return true;
    case 242:
        for (int c = 0; c < w; ++c) {
            xorColumn(c);
            if (!pauseColumns())
                return false;
        }
        return true;
    case 243:
        for (int c = w - 1; c >= 0; --c) {
            xorColumn(c);
            if (!pauseColumns())
                return false;
        }
        return true;
    case 244:
        for (int i = 0; i < (w + 1) / 2; ++i) {
            // From the middle outwards: at width 80 the first step takes columns 39 and 40, the
            // last 0 and 79.
            xorColumn(w / 2 - 1 - i >= 0 ? w / 2 - 1 - i : 0);
            if (w / 2 + i < w)
                xorColumn(w / 2 + i);
            if (!pauseColumns())
                return false;
        }
        return true;
    case 246:
    case 247:
        for (int s = 0; s < r; ++s) {
            {
                Lock lock(m_record.buffersMutex);
                RowBuffer& view = shown();
                if (effect == 246) {
                    // Runs from the bottom up so that each line is read before it is overwritten.
                    // The new picture enters at the top with its lowest line first, so after r
                    // steps every line is in its place.
                    for (int t = r - 1; t >= 1; --t)
                        view[static_cast<std::size_t>(t)] = view[static_cast<std::size_t>(t - 1)];
                    view[0] = hidden()[static_cast<std::size_t>(r - 1 - s)];
                } else {
                    for (int t = 0; t < r - 1; ++t)
                        view[static_cast<std::size_t>(t)] = view[static_cast<std::size_t>(t + 1)];
                    view[static_cast<std::size_t>(r - 1)] = hidden()[static_cast<std::size_t>(s)];
                }
            }
            if (!pauseRows())
                return false;
        }
        return true;
    default: // 245 and anything unknown: at once
        return flipAndShow();
    }
}

bool RowInterpreter::reveal()
{
    // Laid text ends at the right edge, and the budget is the free space on its left; shifting by
    // half of it centres the text. At width 80, a 50-column text leaves 30, and 15 shifts move it
    // from columns 30-79 to 15-64. The value is taken first because scrollStep lowers the budget.
    const int centring = m_budget / 2;
    for (int i = 0; i < centring; ++i)
        scrollStep(); // static: shifts only
    const bool running = runEffect(m_pendingEffect ? m_pendingEffect : 245);
    m_static = false;
    m_hold = false;
    m_pendingEffect = 0;
    return running && showFrames(m_framesPerStep);
}

bool RowInterpreter::layText(const QString& text, bool staticText)
{
    for (QChar c : text) {
        const int code = c.unicode();
        // A font has 192 glyphs, so higher codes have no record to draw and are passed over.
        if (code >= 192)
            continue;
        if (!drawGlyph(code))
            return false;
        if (staticText && m_hold)
            m_hold = false;
    }
    return true;
}

// Runs one byte, reading any argument through next(), so arguments may come from a repeat block
// too. False comes from a wait that was stopped or from a stream that ended, and ends run().
bool RowInterpreter::execute(int byte)
{
    const int r = m_geometry.ledRows;
    const int w = m_geometry.width;
    auto argument = [&](int& n) { return next(n); };
    if (byte < 192)
        return drawGlyph(byte);
    int n = 0;
    switch (byte) {
    case 192: m_play.position = 0; m_inRepeat = false; return true;
    case 193: m_colour = m_geometry.colour ? kGreen : kDimRed; return true;
    case 194: m_colour = kRed; return true;
    case 195: m_colour = m_geometry.colour ? kYellow : kRed; return true;
    case 196: return argument(n) ? m_driver.sleepMs(n * 100) : false;
    case 197:
        if (!argument(n))
            return false;
        if (n < kFonts)
            m_font = n;
        return true;
    case 198: return reveal();
    case 199:
        if (!m_inRepeat)
            return true;
        // The count is the total number of passes: with 3, the first two 199s start the block
        // again and the third finds 1 and leaves it. A count of 0 does not equal 1 either, so the
        // block starts over.
        if (m_repeatCount-- != 1)
            m_cycle.position = 0;
        else
            m_inRepeat = false;
        return true;
    case 203: m_invert = !m_invert; return true;
    case 204: {
        if (!argument(n))
            return false;
        for (int i = 0; i < n; ++i) {
            // Read anew for each of the n displays, so every one shows the current time. Each pass
            // lays the text as static and reveals it with 245, without needing a 198 in the
            // stream.
            const QTime now = m_setup.now().time();
            m_timeMode = true;
            m_static = true;
            m_budget = w - 1;
            {
                Lock lock(m_record.buffersMutex);
                clearBuffer(hidden());
            }
            const bool ok = layText(now.toString(QStringLiteral("hh:mm:ss")), true);
            m_timeMode = false;
            m_pendingEffect = 245;
            if (!ok || !reveal())
                return false;
        }
        return true;
    }
    // 205, 206 and 207 set one, three and two times speedTicks as frames per step. The value is
    // taken now; a later change of speedTicks takes effect at the next speed command.
    case 205: m_framesPerStep = m_panel.speedTicks; return true;
    case 206: m_framesPerStep = 3 * m_panel.speedTicks; return true;
    case 207: m_framesPerStep = 2 * m_panel.speedTicks; return true;
    case 208: {
        if (!argument(n))
            return false;
        m_repeatCount = n;
        // Emptied before recording: if this 208 was itself read from a repeat block, next() finds
        // that block used up and goes on reading from the stream. The closing 199 is stored as
        // well, since it is what drives the passes.
        m_repeat.clear();
        int b = 0;
        while (next(b)) {
            m_repeat.append(static_cast<char>(b));
            if (b == 199)
                break;
        }
        m_cycle.position = 0;
        m_inRepeat = true;
        return true;
    }
    case 210:
        if (!argument(n))
            return false;
        // Only bits 1 and 2 choose the colour, so 7 acts like 6 and selects 195. Going through
        // execute keeps the substitutes for panels without colour in one place.
        switch (n & 6) {
        case 0: m_colour = kDark; break;
        case 2: return execute(193);
        case 4: return execute(194);
        default: return execute(195);
        }
        return true;
    // The argument has no effect but must be consumed, or it would be taken for a glyph or a
    // command.
    case 211: return argument(n);
    case 212: {
        m_dateMode = true;
        const bool ok = layText(m_setup.now().date().toString(QStringLiteral("dd-MM-yyyy")), false);
        m_dateMode = false;
        return ok;
    }
    case 214:
        m_panel.setSynchronisation(true);
        // The signal is held up for a while because waiting rows only see the flag when they wake;
        // one lowered at once could be missed.
        if (!m_driver.sleepMs(200))
            return false;
        m_panel.setSynchronisation(false);
        return true;
    case 215:
        // Waits for the signal to rise and then to fall, so the rows go on together at its end. A
        // row that arrives after the fall waits for the next signal.
        return m_driver.waitUntil([this] { return m_panel.synchronisation.load(); })
               && m_driver.waitUntil([this] { return !m_panel.synchronisation.load(); });
    case 224: case 225: case 226: return picture(byte - 223);
    case 227: m_pictureMode = false; return true;
    case 240: case 241: case 242: case 243: case 244: case 245: case 246: case 247:
        {
            Lock lock(m_record.buffersMutex);
            clearBuffer(hidden());
        }
        m_static = true;
        // The whole width is free at the start; following glyphs are laid into the cleared hidden
        // buffer until 198 reveals them with this effect.
        m_budget = w;
        m_pendingEffect = byte;
        return true;
    case 249:
        copyShownToHidden();
        for (int i = 0; i < w + 1; ++i) {
            if (!scrollStep())
                return false;
        }
        return true;
    case 250: case 251:
        for (int i = 0; i < r; ++i) {
            const int t = byte == 250 ? i : r - 1 - i;
            {
                Lock lock(m_record.buffersMutex);
                shown()[static_cast<std::size_t>(t)].fill(kDark);
            }
            if (!pauseRows())
                return false;
        }
        // The lines were darkened on the shown buffer only. Without the copy, the next scroll
        // would bring the old picture back from the hidden one.
        copyShownToHidden();
        return true;
    case 252: case 253: case 254: {
        auto clearColumn = [&](int c) {
            Lock lock(m_record.buffersMutex);
            for (int t = 0; t < r; ++t)
                shown()[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)] = kDark;
        };
        // 254 closes in from both edges: at width 80 the step i = 39 darkens columns 39 and 40,
        // and the 41st step only repeats them.
        const int steps = byte == 254 ? w / 2 + 1 : w;
        for (int i = 0; i < steps; ++i) {
            if (byte == 252) {
                clearColumn(i);
            } else if (byte == 253) {
                clearColumn(w - 1 - i);
            } else {
                clearColumn(std::min(i, w - 1));
                clearColumn(std::max(w - 1 - i, 0));
            }
            if (!pauseColumns())
                return false;
        }
        copyShownToHidden();
        return true;
    }
    case 255:
        {
            Lock lock(m_record.buffersMutex);
            clearBuffer(hidden());
        }
        return flipAndShow();
    default: return true; // no action
    }
}

} // namespace mirage

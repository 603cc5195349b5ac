/*
 * Turns the settings of one page into macro blocks, each for one module row and, in moving
 * effects, for one pass. compileRowPasses picks a compile function by page type; except for the
 * pause page, that function fills numbered Fields and passBlock wraps them with row, type, name
 * and text. Wait slots keep the rows in step: one master row pauses and sends SynO while the
 * others hold SynI, so each slot needs exactly one master. Nothing is kept between calls.
 */
#include "effectra/pagecompiler.h"

#include "effectra/macrotable.h"

#include <algorithm>

namespace effectra {

namespace {

const QString kSynO = QStringLiteral("SynO");
const QString kSynI = QStringLiteral("SynI");
const QString kShortPause = QStringLiteral("P01");
const QString kRollPause = QStringLiteral("P02");
const QString kClose = QStringLiteral(")");
// The tokens ending in a bracket open a group, so a block that puts one in field 6 must also put
// kClose behind the content: field 9 in a text block, field 11 in a command block.
const QString kCopyImmediate = QStringLiteral("CoS(");
const QString kCopyUp = QStringLiteral("CoU(");
const QString kCopyDown = QStringLiteral("CoD(");
const QString kClearUp = QStringLiteral("ClrU");
const QString kClearDown = QStringLiteral("ClrD");
const QString kShiftUp = QStringLiteral("ShU(");
const QString kShiftDown = QStringLiteral("ShD(");


// The parameter fields of one block, numbered from 1 as the templates number them.
class Fields {
public:
    // Fields start empty, and an unset one stays in the list as an empty value, so the fields
    // after it keep their numbers.
    explicit Fields(int count) : m_values(count) {}
    // The field must lie between 1 and the count given to the constructor, as the index is not
    // checked here.
    void set(int field, const QString& value) { m_values[field - 1] = value; }
    // The colour, back colour and font fields 2 to 4.
    void setLook(const QString& color, const QString& backColor, int font)
    {
        set(2, color);
        set(3, backColor);
        set(4, QString::number(font));
    }
    // A pause-or-wait slot: the master pauses and signals, the others wait.
    void setWait(int field, bool master, const QString& masterPause)
    {
        set(field, master ? masterPause : kSynI);
        set(field + 1, master ? kSynO : QString());
    }
    // Takes two neighbouring fields, so a clear set at 12 also fills 13 and the next wait slot
    // starts at 14.
    void setClear(int field, const std::pair<QString, QString>& clear)
    {
        set(field, clear.first);
        set(field + 1, clear.second);
    }
    const QStringList& values() const { return m_values; }

private:
    QStringList m_values;
};

// The number is in tenths of a second: 20 gives P20, two seconds.
QString pause(int tenths) { return QLatin1Char('P') + QString::number(tenths); }
// The mark goes on both sides of the content, so callers set it twice: fields 7 and 8 around a
// text, 7 and 10 around a picture or date.
QString invertField(bool invert) { return invert ? QStringLiteral("N") : QString(); }

QString rowName(int row) { return QStringLiteral("Row") + QString::number(row); }
QString passName(int row, int pass) { return rowName(row) + QStringLiteral("Pass") + QString::number(pass); }

RowPassBlock passBlock(int row, int type, int repeatCount, const QString& name, const Fields& fields,
                       const QString& text)
{
    RowPassBlock block;
    block.row = row;
    block.type = type;
    block.repeatCount = repeatCount;
    block.name = name;
    block.params = fields.values();
    block.textLines = {QStringList{text}};
    return block;
}

// Rows a page writes: its panel's module rows, at most 7 (the two-digit row field of the header).
int moduleRowsOf(const PageSettings& page) { return std::clamp(page.moduleRows, 0, kMaxModuleRows); }

// Row i from 1; a row the dialog did not fill is an empty row.
PageRow rowAt(const PageSettings& page, int row)
{
    return row >= 1 && row <= page.rows.size() ? page.rows.at(row - 1) : PageRow{};
}

// Book Page and Picture Page: an entry counter and a clear counter count down
// the rows of a moving effect, one row per pass.
void compileCountdown(const PageSettings& page, bool picture, QList<RowPassBlock>& out)
{
    const int rows = moduleRowsOf(page);
    const QString& entry = page.entryToken;
    const QString& clear = page.clear.first;
    const bool entryMoving = entry == kCopyUp || entry == kCopyDown;
    const bool clearMoving = clear == kClearUp || clear == kClearDown;
    // A moving effect takes one pass per row, any other takes one. The last entry pass is also the
    // first clear pass, so e + c - 1 passes result: two rows with CoD( and ClrD give three.
    int e = entryMoving ? rows : 1;
    int c = clearMoving ? rows : 1;
    // Twice the row count is only an upper limit; output stops once both counters are used up.
    for (int p = 1; p <= 2 * rows; ++p) {
        if (e > 0 || c > 0) {
            // The counter falls, so a downward effect needs the mirrored index: with 3 rows, e =
            // 3, 2, 1 picks rows 1, 2, 3. Otherwise e is used directly, so CoU( runs from row 3 to
            // row 1, and an entry that does not move gets row 1 as its master.
            const int activeEntry = entry == kCopyDown ? rows - e + 1 : e;
            const int activeClear = clear == kClearDown ? rows - c + 1 : c;
            // The page's own pause is used at the last step only; the steps before it wait just
            // P01.
            const QString entryPause = e == 1 ? pause(page.entryPause) : kShortPause;
            const QString clearPause = c == 1 ? pause(page.clearPause) : kShortPause;
            for (int i = 1; i <= rows; ++i) {
                const PageRow row = rowAt(page, i);
                const bool shows = i == activeEntry || !entryMoving;
                const bool clears = i == activeClear || !clearMoving;
                Fields f(picture ? kPageCommandFieldCount : kPageTextFieldCount);
                f.set(1, page.speed);
                QString text;
                if (!picture) {
                    f.setLook(row.color, row.backColor, row.font);
                    if (e >= 1) {
                        if (shows) {
                            f.set(6, entry);
                            f.set(9, kClose);
                            text = row.text;
                        }
                        f.set(7, invertField(row.invert));
                        f.set(8, invertField(row.invert));
                        f.setWait(10, i == activeEntry, entryPause);
                    }
                    // e = 1 passes this test and the one above, so the block that completes the
                    // entry also holds the first clear step.
                    if (e <= 1) {
                        if (clears)
                            f.setClear(12, page.clear);
                        f.setWait(14, i == activeClear, clearPause);
                    }
                } else {
                    f.setLook(QString(), QStringLiteral("00"), 0);
                    if (e >= 1) {
                        if (shows) {
                            f.set(6, entry);
                            // A picture number outside 1 to 3 is pulled to the nearest end: 0
                            // gives Pic1 and 9 gives Pic3.
                            f.set(9, QStringLiteral("Pic") + QString::number(std::clamp(row.picture, 1, 3)));
                            f.set(11, kClose);
                        }
                        f.set(7, invertField(row.invert));
                        f.set(10, invertField(row.invert));
                        f.setWait(12, i == activeEntry, entryPause);
                    }
                    if (e <= 1) {
                        if (clears)
                            f.setClear(14, page.clear);
                        f.setWait(16, i == activeClear, clearPause);
                    }
                }
                out.append(passBlock(i, picture ? kPageCommandSubmacroType : kPageTextSubmacroType, 0,
                                     passName(i, p), f, text));
            }
        }
        if (e != 0)
            --e;
        // c already falls in the pass where e reaches 0, because that pass has done the first
        // clear step; starting one pass later would repeat it.
        if (e == 0)
            --c;
    }
}

// Diapositiv Page: the page slides in row by row and, for a shift clear, out again.
void compileDiapositiv(const PageSettings& page, QList<RowPassBlock>& out)
{
    const int rows = moduleRowsOf(page);
    // Any entry token other than ShD( counts as a shift up.
    const bool up = page.entryToken != kShiftDown;
    const QString& clearToken = page.clear.first;
    const bool shiftClear = clearToken == kShiftUp || clearToken == kShiftDown;
    const bool clearUp = clearToken == kShiftUp;
    int e = rows;
    int c = shiftClear ? rows : 1;
    for (int p = 1; p <= 2 * rows; ++p) {
        if (e >= 1 || c > 0) {
            for (int i = 1; i <= rows; ++i) {
                Fields f(kPageTextFieldCount);
                f.set(1, page.speed);
                int source = 0;
                bool shown = false;
                if (e >= 1) {
                    // Finds which page row module row i shows. Moving up with 3 rows, e = 3 puts
                    // page row 1 in module row 3, e = 2 puts 1 and 2 in rows 2 and 3, and e = 1
                    // fills the panel. Moving down, e = 3 starts with page row 3 in module row 1.
                    source = up ? i - e + 1 : i + e - 1;
                    shown = up ? source >= 1 : source <= rows;
                    // The master is the row that the front of the slide has just reached: 3, 2, 1
                    // going up and 1, 2, 3 going down.
                    const int master = up ? e : rows - e + 1;
                    f.setWait(10, i == master, e == 1 ? pause(page.entryPause) : kRollPause);
                    if (shown) {
                        f.set(6, up ? kShiftUp : kShiftDown);
                        f.set(9, kClose);
                    }
                    // A clear that does not shift has no passes of its own, so it joins the last
                    // entry pass.
                    if (e == 1 && !shiftClear) {
                        f.setClear(12, page.clear);
                        f.setWait(14, i == 1, pause(page.clearPause));
                    }
                } else {
                    // The first clear pass already moves the page by one. Going up with 3 rows, c
                    // = 3 leaves page rows 2 and 3 in module rows 1 and 2, c = 2 leaves page row 3
                    // in row 1, and c = 1 leaves the panel empty.
                    source = clearUp ? i + rows - c + 1 : i + c - rows - 1;
                    shown = clearUp ? i <= c - 1 : source >= 1;
                    const int master = clearUp ? 1 : rows;
                    f.setWait(10, i == master, c == 1 ? pause(page.clearPause) : kRollPause);
                    // Every row shifts while clearing, including rows with nothing to show: their
                    // empty text pushes out the old one.
                    f.set(6, clearToken);
                    f.set(9, kClose);
                }
                const PageRow row = shown ? rowAt(page, source) : PageRow{};
                if (shown) {
                    f.setLook(row.color, row.backColor, row.font);
                    f.set(7, invertField(row.invert));
                    f.set(8, invertField(row.invert));
                } else {
                    f.setLook(QString(), QStringLiteral("00"), 0);
                }
                out.append(passBlock(i, kPageTextSubmacroType, 0, passName(i, p), f, shown ? row.text : QString()));
            }
        }
        --e;
        // Without a shift clear, c drops to 0 together with e and no further pass is written. With
        // one, the pass for c = rows still lies ahead when e reaches 0, so c falls only after e
        // has gone negative, which gives 2 * rows passes.
        if (e == 0 && !shiftClear)
            --c;
        if (e < 0)
            --c;
    }
}

// Jealousy Page: all rows enter together and clear together, row 1 pacing both.
void compileJealousy(const PageSettings& page, QList<RowPassBlock>& out)
{
    for (int i = 1; i <= moduleRowsOf(page); ++i) {
        const PageRow row = rowAt(page, i);
        Fields f(kPageTextFieldCount);
        f.set(1, page.speed);
        f.setLook(row.color, row.backColor, row.font);
        f.set(6, page.entryToken);
        f.set(7, invertField(row.invert));
        f.set(8, invertField(row.invert));
        f.set(9, kClose);
        f.setWait(10, i == 1, pause(page.entryPause));
        f.setClear(12, page.clear);
        f.setWait(14, i == 1, pause(page.clearPause));
        // One block holds the row's entry, clear and both waits, so its name needs no pass number.
        out.append(passBlock(i, kPageTextSubmacroType, 0, rowName(i), f, row.text));
    }
}

// Flash Page: every row shows and clears its text in a C ... J cycle.
void compileFlash(const PageSettings& page, QList<RowPassBlock>& out)
{
    for (int i = 1; i <= moduleRowsOf(page); ++i) {
        const PageRow row = rowAt(page, i);
        Fields f(kPageTextFieldCount);
        f.set(1, QStringLiteral("H"));
        f.setLook(row.color, row.backColor, row.font);
        // C with the cycle count here and J in field 16 enclose the whole block, so the clear and
        // both waits repeat with the text.
        f.set(5, QLatin1Char('C') + QString::number(page.cycles));
        f.set(6, kCopyImmediate);
        f.set(7, invertField(row.invert));
        f.set(8, invertField(row.invert));
        f.set(9, kClose);
        f.setWait(10, i == 1, pause(page.entryPause));
        f.set(12, QStringLiteral("ClrS"));
        f.setWait(14, i == 1, pause(page.clearPause));
        f.set(16, QStringLiteral("J"));
        out.append(passBlock(i, kPageTextSubmacroType, 0, rowName(i), f, row.text));
    }
}

// Color Flash Page: every row runs through the colours of the enabled steps.
void compileColorFlash(const PageSettings& page, QList<RowPassBlock>& out)
{
    // An empty step list still gives one pass, built from a default ColorStep.
    const qsizetype steps = qMax<qsizetype>(page.steps.size(), 1);
    // A single run needs no loop, so C and J are left out together.
    const bool cycling = page.cycles != 1;
    for (int i = 1; i <= moduleRowsOf(page); ++i) {
        const PageRow row = rowAt(page, i);
        for (int l = 1; l <= steps; ++l) {
            const ColorStep step = l <= page.steps.size() ? page.steps.at(l - 1) : ColorStep{};
            Fields f(kPageTextFieldCount);
            f.set(1, QStringLiteral("H"));
            f.setLook(step.color, step.backColor, row.font);
            // C opens the row's first block and J closes its last, so the loop spans all steps;
            // with 3 steps the middle block has neither.
            if (l == 1 && cycling)
                f.set(5, QLatin1Char('C') + QString::number(page.cycles));
            f.set(6, kCopyImmediate);
            f.set(9, kClose);
            // Each step has its own wait with row 1 as master, so the rows change colour together.
            // Fields 10 to 13 stay empty because nothing is cleared between steps.
            f.setWait(14, i == 1, pause(page.entryPause));
            if (l == steps && cycling)
                f.set(16, QStringLiteral("J"));
            out.append(passBlock(i, kPageTextSubmacroType, 0, passName(i, l), f, row.text));
        }
    }
}

// Invert Flash Page: every row alternates between its text and the text inverted.
void compileInvertFlash(const PageSettings& page, QList<RowPassBlock>& out)
{
    for (int i = 1; i <= moduleRowsOf(page); ++i) {
        const PageRow row = rowAt(page, i);
        // The order matters: the plain block opens the loop with C and the inverted one closes it
        // with J. The row's own invert setting is not used here.
        for (const bool inverted : {false, true}) {
            Fields f(kPageTextFieldCount);
            f.set(1, QStringLiteral("H"));
            f.setLook(row.color, row.backColor, row.font);
            if (!inverted)
                f.set(5, QLatin1Char('C') + QString::number(page.cycles));
            f.set(6, kCopyImmediate);
            f.set(7, invertField(inverted));
            f.set(8, invertField(inverted));
            f.set(9, kClose);
            // The plain text is held for the entry pause and the inverted text for the clear
            // pause.
            f.setWait(10, i == 1, pause(inverted ? page.clearPause : page.entryPause));
            if (inverted)
                f.set(16, QStringLiteral("J"));
            out.append(passBlock(i, kPageTextSubmacroType, 0, rowName(i), f, row.text));
        }
    }
}

// Rolling Page: the memo lines roll through the rows, one row per pass.
void compileRolling(const PageSettings& page, QList<RowPassBlock>& out)
{
    const int rows = moduleRowsOf(page);
    const int lineCount = static_cast<int>(page.lines.size());
    const bool up = page.entryToken != kShiftDown;
    const QString& token = up ? kShiftUp : kShiftDown;
    int e = rows;
    int c = page.shiftOut ? rows : 1;
    int m = lineCount;
    for (int p = 1; p <= lineCount + 2 * rows && (e > 0 || c > 0); ++p) {
        for (int i = 1; i <= rows; ++i) {
            Fields f(kPageTextFieldCount);
            f.set(1, page.speed);
            f.setLook(page.color, page.backColor, page.font);
            f.set(7, invertField(page.invert));
            f.set(8, invertField(page.invert));
            bool holds = false;
            int line = 0;
            int master = 1;
            if (e >= 1) {
                if (up) {
                    holds = i >= e;
                    line = e > 1 ? i - e + 1 : lineCount - m + i - rows + 1;
                    master = e;
                } else {
                    holds = i <= rows + 1 - e;
                    // Moving down, the memo is read from its end: in the first pass m equals the
                    // line count, so the last line enters at row 1.
                    line = i + m - 1;
                    master = rows + 1 - e;
                }
            } else {
                if (up) {
                    holds = i < c;
                    line = lineCount + i - c + 1;
                    master = 1;
                } else {
                    holds = i >= rows + 2 - c;
                    line = i + c - rows - 1;
                    master = rows;
                }
            }
            // During entry only the rows reached so far shift; during exit all of them do, so that
            // blanks push the remaining lines out.
            if (holds || e < 1) {
                f.set(6, token);
                f.set(9, kClose);
            }
            f.setWait(10, i == master, kRollPause);
            // Protects the list access below: a short or empty memo yields line numbers outside
            // the list, and those rows get an empty text.
            const bool inMemo = line >= 1 && line <= lineCount;
            out.append(passBlock(i, kPageTextSubmacroType, 0, passName(i, p), f,
                                 holds && inMemo ? page.lines.at(line - 1) : QString()));
        }
        --m;
        if (e >= 1) {
            --e;
            // Holding e at 1 while lines remain keeps the full panel rolling, one line per pass.
            if (m > 0 && e == 0)
                e = 1;
            if (m < 0)
                e = 0;
        } else {
            --e;
        }
        // Without a shift-out c is 1, so the end of the entry uses it up and stops the loop. With
        // it, c falls once per exit pass, after e has gone negative.
        if (e == 0 && !page.shiftOut)
            --c;
        if (e < 0)
            --c;
    }
}

// Date/Time Page: text rows copy their text in, a date row shows the date,
// the one time row shows the time and then paces the entry of every row.
void compileDateTime(const PageSettings& page, QList<RowPassBlock>& out)
{
    const int rows = moduleRowsOf(page);
    // The modes are settled in a copy before any block is written, because a row above the time
    // row must already know that it does not pace the entry.
    QList<PageRow> pageRows;
    bool timeRow = false;
    for (int i = 1; i <= rows; ++i) {
        PageRow row = rowAt(page, i);
        // Only the first time row keeps its mode: the rows share one time pause.
        if (row.mode == PageRow::Mode::Time) {
            if (timeRow)
                row.mode = PageRow::Mode::Text;
            timeRow = true;
        }
        pageRows.append(row);
    }
    const QString entryPause = pause(page.entryPause);
    const QString clearPause = pause(page.clearPause);
    for (int i = 1; i <= rows; ++i) {
        const PageRow& row = pageRows.at(i - 1);
        const QString invert = invertField(row.invert);
        if (row.mode == PageRow::Mode::Text) {
            Fields f(kPageTextFieldCount);
            f.set(1, page.speed);
            f.setLook(row.color, row.backColor, row.font);
            f.set(6, kCopyImmediate);
            f.set(7, invert);
            f.set(8, invert);
            f.set(9, kClose);
            // With a time row on the page no text or date row is master here; all of them wait for
            // the signal the time row sends. Without one, row 1 paces the entry.
            f.setWait(10, !timeRow && i == 1, entryPause);
            f.setClear(12, page.clear);
            f.setWait(14, i == 1, clearPause);
            out.append(passBlock(i, kPageTextSubmacroType, 0, rowName(i), f, row.text));
            continue;
        }
        Fields f(kPageCommandFieldCount);
        f.set(1, page.speed);
        f.setLook(row.color, row.backColor, row.font);
        f.set(7, invert);
        f.set(10, invert);
        if (row.mode == PageRow::Mode::Date) {
            f.set(6, kCopyImmediate);
            f.set(9, QStringLiteral("Date"));
            f.set(11, kClose);
            f.setWait(12, !timeRow && i == 1, entryPause);
        } else {
            // The time row holds the entry pause inside its own token, so 50 gives T50, and then
            // needs only P01 before its signal releases the other rows.
            f.set(9, QLatin1Char('T') + QString::number(page.entryPause));
            f.setWait(12, true, kShortPause);
        }
        f.setClear(14, page.clear);
        // The clear is paced by row 1 whichever row shows the time.
        f.setWait(16, i == 1, clearPause);
        out.append(passBlock(i, kPageCommandSubmacroType, 0, rowName(i), f, row.text));
    }
}

// The most a Pause Page holds: 99 groups of 99 tenths at most, as the
// header's two-digit repeat count can carry.
constexpr int kMaxPagePause = 9800;
// The longest pause in one repeated group, in tenths; a longer wait is split into several groups.
constexpr int kPauseGroup = 99;

// Pause Page: row 1 waits the pause in groups and signals; the others wait for it.
void compilePause(const PageSettings& page, QList<RowPassBlock>& out)
{
    const int tenths = std::clamp(page.entryPause, 0, kMaxPagePause);
    // Rounds up to whole groups: 99 tenths fit in one, 150 need two, and the upper limit of 9800
    // needs 99. A zero pause still gets one group.
    const int groups = tenths <= 0 ? 1 : (tenths - 1) / kPauseGroup + 1;
    const QString text = pauseSecondsText(tenths);
    for (int i = 1; i <= moduleRowsOf(page); ++i) {
        QStringList fields;
        if (i == 1) {
            for (int g = 1; g <= groups; ++g) {
                fields.append(QString());
                // Each group but the last takes 99 and the last takes the rest, so 150 becomes 99
                // and 51, never a trailing zero group.
                fields.append(QString::number(g < groups ? kPauseGroup : tenths - kPauseGroup * (groups - 1)));
            }
            fields.append(kSynO);
        } else {
            // A waiting row has one group with a pause of 0 and relies on SynI alone, so its
            // length follows row 1.
            fields = {QString(), QStringLiteral("0"), kSynI};
        }
        RowPassBlock block;
        block.row = i;
        block.type = kPauseType;
        // Must equal the number of field pairs appended above, since the template repeats its
        // pause group that many times.
        block.repeatCount = i == 1 ? groups : 1;
        block.name = rowName(i);
        block.params = fields;
        block.textLines = {QStringList{text}};
        out.append(block);
    }
}

} // namespace

// Moving pages list their blocks pass by pass with the rows inside each pass, while flash pages
// list all blocks of one row before the next. A type not named here, or a page without module
// rows, gives an empty list.
QList<RowPassBlock> compileRowPasses(const PageSettings& page)
{
    QList<RowPassBlock> out;
    switch (page.type) {
    case kBookPage:
        compileCountdown(page, false, out);
        break;
    case kPicturePage:
        compileCountdown(page, true, out);
        break;
    case kDiapositivPage:
        compileDiapositiv(page, out);
        break;
    case kJealousyPage:
        compileJealousy(page, out);
        break;
    case kFlashPage:
        compileFlash(page, out);
        break;
    case kColorFlashPage:
        compileColorFlash(page, out);
        break;
    case kInvertFlashPage:
        compileInvertFlash(page, out);
        break;
    case kRollingPage:
        compileRolling(page, out);
        break;
    case kDateTimePage:
        compileDateTime(page, out);
        break;
    case kPausePage:
        compilePause(page, out);
        break;
    default:
        break;
    }
    return out;
}

// Expects a value that is not negative, as compilePause ensures by clamping.
QString pauseSecondsText(int tenths)
{
    // Two digits at least leave one in front of the point: 5 becomes 05 and then 0.5, and 150
    // becomes 15.0.
    QString digits = QString::number(tenths).rightJustified(2, QLatin1Char('0'));
    digits.insert(digits.size() - 1, QLatin1Char('.'));
    return digits;
}

} // namespace effectra

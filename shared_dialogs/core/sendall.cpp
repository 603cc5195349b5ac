/*
 * Carries out a whole send: it checks the files and the port, then runs an optional syntax pass
 * and the sending pass. SendAllRun steers the order and reaches the transfer library through
 * SendLink and the screen through SendAllWindows. The steps share one SendState: run fills it,
 * runSyntaxPass leaves its result there, and that result decides whether sending follows. Around
 * this stand helpers that work out the byte total of a pass, turn a progress report into what the
 * window shows, and derive the window's measures.
 */
#include "shared_dialogs/core/sendall.h"

#include "shared_dialogs/core/choiceitems.h"

#include "wirelink/wirelink.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <utility>

namespace sendwise::core {
namespace {

// The three lengths belong together: 7 characters of the head, three dots and 36 of the tail make
// 46, so a shortened name just fits the limit. Change one and the others must follow.
constexpr qsizetype kShortNameLimit = 46;
constexpr qsizetype kShortNameHead = 7;
constexpr qsizetype kShortNameTail = 36;
constexpr int kIconCut = kBarLeft - 8;
constexpr std::int32_t kConnectTimeoutMs = 5000;

// The size of a document or brick as stored (".rest" below BaseDir,
// backslashes for separators); 0 when it cannot be read.
std::int64_t storedFileSize(const QString& path, const QString& baseDir)
{
    QString open;
    wirelink::GetOpenBrickPath(open, path, baseDir, nullptr);
    open.replace(u'\\', u'/');
    const QFileInfo info(open);
    return info.isFile() ? info.size() : 0;
}

struct NamedBrick {
    QString path;
    bool present = false;
};

// A head read for its brick lines; the other fields are read and dropped.
struct HeadBricks {
    std::array<NamedBrick, 3> shots;
    std::array<NamedBrick, 3> pictures;
    std::array<NamedBrick, 3> fonts;
    std::int32_t headOk = 0, panelCode = 0, lineBase = 0, spare1 = 0, spare2 = 0, spare3 = 0;
    QString panelName, autonomy, author, memo;
};

// The result of the head reader is not looked at. A brick whose flag the reader does not set stays
// absent and adds nothing to the size.
HeadBricks timePlanBricks(const QString& file, const QString& baseDir, const lumiscroll::ErrorProc& onError)
{
    HeadBricks h;
    wirelink::GetTimePlanHead(file, baseDir, h.headOk, h.panelCode, h.panelName, h.autonomy, h.author, h.memo, h.shots[0].path,
                              h.shots[0].present, h.shots[1].path, h.shots[1].present, h.shots[2].path,
                              h.shots[2].present, h.pictures[0].path, h.pictures[0].present, h.pictures[1].path,
                              h.pictures[1].present, h.pictures[2].path, h.pictures[2].present, h.fonts[0].path,
                              h.fonts[0].present, h.fonts[1].path, h.fonts[1].present, h.fonts[2].path,
                              h.fonts[2].present, h.lineBase, h.spare1, h.spare2, h.spare3, onError);
    return h;
}

// A shot's head names no further shots, so the shots array stays at its defaults, with all flags
// false.
HeadBricks shotBricks(const QString& file, const QString& baseDir, const lumiscroll::ErrorProc& onError)
{
    HeadBricks h;
    wirelink::GetShotHead(file, baseDir, h.headOk, h.panelCode, h.panelName, h.autonomy, h.author, h.memo, h.pictures[0].path,
                          h.pictures[0].present, h.pictures[1].path, h.pictures[1].present, h.pictures[2].path,
                          h.pictures[2].present, h.fonts[0].path, h.fonts[0].present, h.fonts[1].path,
                          h.fonts[1].present, h.fonts[2].path, h.fonts[2].present, h.lineBase, h.spare1, h.spare2, h.spare3, onError);
    return h;
}

// Adds up the bricks marked present. The names None and, on request, MultiRow are markers and not
// files, so they are passed over. The sum is kept in 64 bits; transferSize cuts it to 32 at the
// end.
std::int64_t presentSize(const std::array<NamedBrick, 3>& bricks, const QString& baseDir, bool skipMultiRow)
{
    std::int64_t sum = 0;
    for (const NamedBrick& brick : bricks) {
        if (!brick.present || isNoBrick(brick.path) || (skipMultiRow && isMultiRowBrick(brick.path)))
            continue;
        sum += storedFileSize(brick.path, baseDir);
    }
    return sum;
}

ProgressReport readProgress()
{
    ProgressReport r;
    r.status = wirelink::GetProgressCnt(r.position, r.currentFile, r.kind, r.details[0], r.details[1], r.details[2],
                                        r.details[3]);
    return r;
}

} // namespace

// The comparison is exact and case counts: "none" or an empty path is taken for a brick.
bool isNoBrick(const QString& path)
{
    return path == QStringLiteral("None");
}

bool isMultiRowBrick(const QString& path)
{
    return path == QStringLiteral("MultiRow");
}

// The one state of the process, made at the first call and kept until the program ends. All
// callers get the same object.
SendState& sendState()
{
    static SendState state;
    return state;
}

// Runs the check with the parameters of the state and stores the result in SyntaxResult, where
// SendAllRun::run looks for it once the window's pass is over.
void runSyntaxPass(SendState& state, const lumiscroll::ErrorProc& onError)
{
    const SendAllParams& p = state.params;
    const BrickSlots& b = p.Bricks;
    (void)readProgress();
    // The call gets a copy, so whatever it does with the limit, the parameters keep the caller's
    // value for the sending pass.
    std::int32_t streamLimit = p.StreamLimit;
    std::int32_t errorCode = 0;
    QString errorText;
    state.SyntaxResult = wirelink::CheckAllExe(
        b.TimePlanPath, b.ShotPath1, b.ShotPath2, b.ShotPath3, b.PicturePath1, b.PicturePath2, b.PicturePath3,
        b.FontPath1, b.FontPath2, b.FontPath3, p.BaseDir, p.SyntaxFlag1, p.SyntaxValue1, p.SyntaxFlag2,
        p.SyntaxValue2, streamLimit, p.PanelCode, p.SendSubfiles, p.LogFileName, p.WriteSendFile, p.SendFileName,
        p.Address, p.EndChars, errorCode, errorText, p.ReportErrorMode, p.ErrorShowTime, p.Language, state.RowMode,
        onError);
}

// The time and date flag is taken from the state and not from the parameters, since
// SendAllRun::sendPass may have cleared it for this pass.
void runSendPass(SendState& state, const lumiscroll::ErrorProc& onError)
{
    const SendAllParams& p = state.params;
    const BrickSlots& b = p.Bricks;
    (void)readProgress();
    std::int32_t streamLimit = p.StreamLimit;
    std::int32_t errorCode = 0;
    QString errorText;
    // The result is not used: the pass leaves its outcome in the progress
    // record, which the window's timer shows.
    (void)wirelink::SendAllExe(b.TimePlanPath, b.ShotPath1, b.ShotPath2, b.ShotPath3, b.PicturePath1,
                               b.PicturePath2, b.PicturePath3, b.FontPath1, b.FontPath2, b.FontPath3, p.BaseDir,
                               p.PanelCode, streamLimit, p.SendSubfiles, p.LogFileName, p.SynchroAfter,
                               state.SendTimeDate, p.InterDelay, p.Port, p.CommParam, p.Address, p.EndChars,
                               errorCode, errorText, p.ReportErrorMode, p.ErrorShowTime, p.Language, onError);
}

// The byte total against which progress is measured. Take a time plan of 1000 bytes, a shot of 500
// and a font of 200, without subfiles: the sending pass counts 1700, a syntax pass that writes no
// send file only 1500. The total must follow what the pass handles, or the bar would end early or
// late.
std::int32_t transferSize(const SendAllParams& params, bool sendPass, const lumiscroll::ErrorProc& onError)
{
    const BrickSlots& b = params.Bricks;
    const QString& baseDir = params.BaseDir;
    // The pictures and fonts travel in the send pass, and the syntax pass
    // handles them only when it writes the compiled data.
    const bool bricksMove = sendPass || params.WriteSendFile;
    std::int64_t sum = 0;
    if (!isNoBrick(b.TimePlanPath)) {
        sum += storedFileSize(b.TimePlanPath, baseDir);
        // Only the bricks named in the plan's own head are added; the heads of its shots are not
        // opened. The shots count in both passes, pictures and fonts only when they move.
        if (params.SendSubfiles) {
            const HeadBricks h = timePlanBricks(b.TimePlanPath, baseDir, onError);
            sum += presentSize(h.shots, baseDir, false);
            if (bricksMove)
                sum += presentSize(h.pictures, baseDir, false) + presentSize(h.fonts, baseDir, false);
        }
    }
    for (const QString* shot : {&b.ShotPath1, &b.ShotPath2, &b.ShotPath3}) {
        if (isNoBrick(*shot))
            continue;
        sum += storedFileSize(*shot, baseDir);
        if (params.SendSubfiles && bricksMove) {
            const HeadBricks h = shotBricks(*shot, baseDir, onError);
            // Pictures are asked to skip the MultiRow marker here, as in the picture slots below;
            // it names no file to measure.
            sum += presentSize(h.pictures, baseDir, true) + presentSize(h.fonts, baseDir, false);
        }
    }
    if (bricksMove) {
        for (const QString* font : {&b.FontPath1, &b.FontPath2, &b.FontPath3}) {
            if (!isNoBrick(*font))
                sum += storedFileSize(*font, baseDir);
        }
        for (const QString* picture : {&b.PicturePath1, &b.PicturePath2, &b.PicturePath3}) {
            if (!isNoBrick(*picture) && !isMultiRowBrick(*picture))
                sum += storedFileSize(*picture, baseDir);
        }
    }
    // Totals beyond 2147483647 bytes are held at that value instead of wrapping round to a
    // negative one.
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

// A name of 46 characters stays whole. One of 50 keeps its first 7 and last 36 characters, which
// saves the file extension at the end.
QString shortFileName(const QString& name)
{
    if (name.size() <= kShortNameLimit)
        return name;
    return name.left(kShortNameHead) + QStringLiteral("...") + name.right(kShortNameTail);
}

QString kindCaption(std::int32_t kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("Picture");
    case 2:
        return QStringLiteral("Font");
    case 3:
        return QStringLiteral("Shot");
    case 4:
        return QStringLiteral("Time plan");
    default:
        return {};
    }
}

// Whole percent, cut and not rounded: 2 of 3 gives 66. An empty pass divides by 1 instead of 0.
// The product is formed in 64 bits because a position of 30000000 times 100 no longer fits into
// 32.
QString percentText(std::int32_t position, std::int32_t total)
{
    const std::int64_t divisor = total == 0 ? 1 : total;
    const std::int64_t percent = static_cast<std::int64_t>(position) * 100 / divisor;
    return QString::number(percent) + QStringLiteral("% ") + QStringLiteral("Complete");
}

// Turns one poll into a step for the window. On Done and Failed the function returns at once, so
// the bar, the texts and the kind keep their defaults and must not be drawn from such an outcome.
PollOutcome interpretPoll(const ProgressReport& report, std::int32_t passTotal)
{
    PollOutcome outcome;
    // The two codes for a finished pass are picked out first; any other status but 0 counts as a
    // failure below.
    if (report.status == kSyntaxPassDone || report.status == kSendPassDone) {
        outcome.step = PollOutcome::Step::Done;
        return outcome;
    }
    if (report.status != 0) {
        outcome.step = PollOutcome::Step::Failed;
        return outcome;
    }
    // The bar never goes past its end, even if the pass reports more bytes than transferSize had
    // counted.
    outcome.barPosition = std::min(report.position, passTotal);
    outcome.percent = percentText(report.position, passTotal);
    outcome.fileName = shortFileName(report.currentFile);
    // An unknown kind becomes 0, and kindCaption gives it an empty caption.
    outcome.kind = report.kind >= 0 && report.kind <= 4 ? report.kind : 0;
    outcome.caption = kindCaption(report.kind);
    return outcome;
}

// The window's measures between passes. Without icons the strip moves left and the window and its
// lower part shrink, all by the same amount, so they stay aligned.
ProgressGeometry restGeometry(bool showIcons)
{
    ProgressGeometry g;
    if (!showIcons) {
        g.clientWidth -= kIconCut;
        g.stripX -= kIconCut;
        g.lowerWidth -= kIconCut;
    }
    return g;
}

// Derives the smaller window of a running pass from a copy of the rest measures. Both passes start
// from the same rest geometry, so the cuts do not add up from one pass to the next.
ProgressGeometry passGeometry(const ProgressGeometry& rest, bool showIcons)
{
    ProgressGeometry g = rest;
    g.clientHeight = kStripHeight;
    g.stripWidth -= kButtonWidth + 16;
    g.clientWidth = showIcons ? g.stripWidth : g.lowerWidth - kButtonWidth;
    return g;
}

// --- TargetChoice ---

namespace {

// Stands in for the registry when the caller gave no panel directory.
class NoPanels final : public PanelDirectory {
public:
    // No panels at all is a valid answer, which spares the code in TargetChoice a test for a
    // missing directory.
    QList<RegisteredPanel> panels() const override { return {}; }
    std::optional<RegisteredPanel> panel(int) const override { return std::nullopt; }
};

} // namespace

// A null directory is replaced by NoPanels, so m_panels can be dereferenced everywhere without a
// test. The choice starts out by port and address.
TargetChoice::TargetChoice(QStringList ports, std::shared_ptr<const PanelDirectory> panels, const QString& port,
                           std::int32_t address, const QString& defaultPanelName)
    : m_ports(std::move(ports)), m_panels(panels ? std::move(panels) : std::make_shared<NoPanels>()),
      m_choice(port, address, defaultPanelName)
{
    m_choice.fill(PanelChoice::Mode::PortAndAddress, m_ports, *m_panels);
}

// Fills the choice anew for the mode; any value other than ByName means port and address.
void TargetChoice::setMode(int mode)
{
    m_choice.fill(mode == ByName ? PanelChoice::Mode::Name : PanelChoice::Mode::PortAndAddress, m_ports, *m_panels);
}

// --- the steps ---

ErrorDisplay errorDisplay(std::int32_t code, const ProgressReport& report, bool reportErrorMode,
                          std::int32_t errorShowTime, std::int32_t language)
{
    ErrorDisplay error;
    // The code comes apart from the report because callers may show another one than
    // report.status: checkPortShown passes the port check's own code.
    error.code = code;
    error.texts = report.details;
    error.reportErrorMode = reportErrorMode;
    error.errorShowTime = errorShowTime;
    error.language = language;
    return error;
}

SendAllRun::SendAllRun(SendState& state, SendLink& link, SendAllWindows& windows)
    : m_state(state), m_link(link), m_windows(windows)
{
}

// Only a failed file or port check gives a result other than 0. Once the window exists the answer
// is 0, even if the syntax check failed or the user gave up; how the check went stays in the
// state.
std::int32_t SendAllRun::run(const SendAllParams& params)
{
    // Wipes what an earlier run left. params must not be the state's own record, as it would be
    // emptied here before it is copied.
    m_state = SendState{};
    m_state.params = params;
    m_state.SendTimeDate = params.TimeDateSending;
    const SendAllParams& p = m_state.params;

    (void)m_link.progress();
    if (const std::int32_t code = m_link.checkFiles(m_state); code != 0)
        return showFailedFileCheck(m_link, m_windows, p, code);
    // The port is checked up front only when it is already settled. With PortRequest the user has
    // yet to choose it in sendPass.
    if (p.Send && !p.PortRequest) {
        if (const std::int32_t code = checkPortShown(m_link, m_windows, m_state); code != 0)
            return code;
    }

    m_rest = restGeometry(p.ShowIcons);
    m_windows.createWindow(m_rest);
    bool send = p.Send;
    if (p.CheckSyntax) {
        // Total and flags are set before runPass, so they already hold when the pass starts.
        m_state.PassTotal = m_link.transferSize(m_state, false);
        m_state.PassRunning = true;
        m_state.SyntaxPass = true;
        m_windows.runPass(QStringLiteral("Syntax check"), passGeometry(m_rest, p.ShowIcons));
        // Read after runPass has come back. A failed check cancels the sending but not the orderly
        // end below.
        if (m_state.SyntaxResult != 0)
            send = false;
    }
    if (send)
        sendPass();
    // sendPass returns early when the user cancels or the connection fails, and the window is
    // still taken down here.
    m_windows.destroyWindow();
    return 0;
}

// Prepares and runs the sending pass: choose the target, test the connection, send. The order
// matters, because the connection test works on the port and address that the choice has put into
// the state.
void SendAllRun::sendPass()
{
    SendAllParams& p = m_state.params;
    // In this mode time and date are left out of the pass and entered after it. With SendTDMode
    // and TimeDateSending both true, the pass runs with SendTimeDate false and entryTimeDate
    // follows. The parameter itself stays unchanged, since the test at the end still needs it.
    if (p.SendTDMode)
        m_state.SendTimeDate = false;
    m_state.SyntaxPass = false;
    m_state.PassTotal = m_link.transferSize(m_state, true);
    // No pass is running while the target and connection steps are on; the flag is raised again
    // just before runPass.
    m_state.PassRunning = false;

    if (p.PortRequest && !chooseTarget(m_state, m_windows, m_rest).ok)
        return;
    if (p.CheckConnect && m_windows.checkConnect(m_state) != 0)
        return;

    m_state.PassRunning = true;
    m_windows.runPass(QStringLiteral("Sending"), passGeometry(m_rest, p.ShowIcons));
    if (p.SendTDMode && p.TimeDateSending)
        m_windows.entryTimeDate(m_state);
}

std::int32_t showFailedFileCheck(SendLink& link, SendAllWindows& windows, const SendAllParams& params,
                                 std::int32_t code)
{
    // The check leaves its code in the progress record; should it not, its
    // own code stands, so that a failed check never reads as 0.
    const ProgressReport report = link.progress();
    // With status 0 in the record and 5 from the check, 5 is shown and returned.
    const std::int32_t shown = report.status != 0 ? report.status : code;
    windows.showError(errorDisplay(shown, report, params.ReportErrorMode, params.ErrorShowTime, params.Language));
    return shown;
}

// Shows the code of the check itself and takes only the texts from the progress record. On 0
// nothing is shown.
std::int32_t checkPortShown(SendLink& link, SendAllWindows& windows, const SendState& state)
{
    const std::int32_t code = link.checkPort(state);
    if (code != 0) {
        const SendAllParams& p = state.params;
        const ProgressReport report = link.progress();
        windows.showError(errorDisplay(code, report, p.ReportErrorMode, p.ErrorShowTime, p.Language));
    }
    return code;
}

ChosenTarget chooseTarget(SendState& state, SendAllWindows& windows, const ProgressGeometry& rest)
{
    SendAllParams& p = state.params;
    TargetChoice choice = windows.makeChoice(state);
    choice.setMode(p.DfltPortRequestMode ? TargetChoice::ByName : TargetChoice::ByPort);
    ChosenTarget chosen;
    chosen.ok = windows.choose(choice, rest);
    // Port and address are taken over whether or not the user confirmed, so callers must look at
    // ok before they go on.
    p.Port = choice.port();
    p.Address = choice.address();
    chosen.rowAddresses = choice.rowAddresses();
    return chosen;
}

std::int32_t connectTimeoutMs()
{
    return kConnectTimeoutMs;
}

// --- Wirelink ---

ProgressReport WirelinkSendLink::progress()
{
    return readProgress();
}

std::int32_t WirelinkSendLink::checkFiles(const SendState& state)
{
    const SendAllParams& p = state.params;
    const BrickSlots& b = p.Bricks;
    return wirelink::CheckOfFiles(b.TimePlanPath, b.ShotPath1, b.ShotPath2, b.ShotPath3, b.PicturePath1,
                                  b.PicturePath2, b.PicturePath3, b.FontPath1, b.FontPath2, b.FontPath3, p.BaseDir,
                                  p.PanelCode, p.SendSubfiles, p.LogFileName, state.RowMode, m_onError);
}

std::int32_t WirelinkSendLink::checkPort(const SendState& state)
{
    constexpr std::int32_t kExclusive = 0;
    constexpr std::int32_t kNormalFile = 128;
    std::int32_t errorCode = 0;
    QString errorText;
    return wirelink::CheckPort(state.params.Port, state.params.CommParam, state.params.PanelCode, kExclusive,
                               nullptr, kNormalFile, true, errorCode, errorText, m_onError);
}

std::int32_t WirelinkSendLink::transferSize(const SendState& state, bool sendPass)
{
    return core::transferSize(state.params, sendPass, m_onError);
}

// Slots count from 1: Font with slot 2 sets FontPath2. A slot outside 1 to 3 changes nothing.
void putInSlot(BrickSlots& bricks, SlotKind kind, const QString& file, std::int32_t slot)
{
    std::array<QString*, 3> target{};
    switch (kind) {
    case SlotKind::Shot:
        target = {&bricks.ShotPath1, &bricks.ShotPath2, &bricks.ShotPath3};
        break;
    case SlotKind::Picture:
        target = {&bricks.PicturePath1, &bricks.PicturePath2, &bricks.PicturePath3};
        break;
    case SlotKind::Font:
        target = {&bricks.FontPath1, &bricks.FontPath2, &bricks.FontPath3};
        break;
    }
    if (slot >= 1 && slot <= 3)
        *target[static_cast<std::size_t>(slot - 1)] = file;
}

} // namespace sendwise::core

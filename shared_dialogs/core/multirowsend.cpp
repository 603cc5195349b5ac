/*
 * Sends a multi-row page as a series of one-row sends that share one SendState. run() resets that
 * state and cuts the page into row files; runRows() reads the page head and checks addresses,
 * files and port before the window opens, then runs the syntax and send passes. Each check or pass
 * works on the row last loaded by setRowSlots(), so that call has to come first. The choice of a
 * panel belongs to the first row, while the time entry and the mark wait until the last row is
 * done.
 */
#include "shared_dialogs/core/multirowsend.h"

#include "common/panelcode.h"
#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/heads.h"
#include "panel_link/serial/portenvironment.h"
#include "wirelink/wirelink.h"

#include <algorithm>

namespace sendwise::core {
namespace {

constexpr int kMaxRows = 7;
constexpr int kBricksPerRow = 6;
constexpr std::int32_t kHighestAddress = 63;
constexpr std::int32_t kSynchroFlag = 6;

QString none() { return QStringLiteral("None"); }

} // namespace

// Rows count from 1 and list entries from 0, so row 2 reads entry 1. Blanks around the number are
// dropped: " 16 " gives 16, while "64", "-1" and "abc" give nothing.
std::optional<std::int32_t> rowAddress(const QStringList& rowAddresses, int row)
{
    if (row < 1 || row > rowAddresses.size())
        return std::nullopt;
    bool ok = false;
    const int address = rowAddresses.at(row - 1).trimmed().toInt(&ok, 10);
    if (!ok || address < 0 || address > kHighestAddress)
        return std::nullopt;
    return address;
}

MultiRowSendRun::MultiRowSendRun(SendState& state, MultiRowLink& link, SendAllWindows& windows)
    : m_state(state), m_link(link), m_windows(windows)
{
}

std::int32_t MultiRowSendRun::run(const MLSendAllParams& p)
{
    // The state belongs to the caller and may hold an earlier run's results, so it starts afresh.
    m_state = SendState{};
    SendAllParams& s = m_state.params;
    // The copy comes before the overrides below, which it would otherwise undo. The caller's own
    // SynchroAfter is read from p again after the last row.
    s.options() = p.options();
    s.SendSubfiles = false;
    s.SynchroAfter = false; // the mark follows the last row, not every row
    m_state.RowMode = true;
    m_state.SendTimeDate = p.TimeDateSending;
    m_pagePath = p.MLShotPath;
    m_sendPictures = p.SendPictures;
    m_sendFonts = p.SendFonts;

    // Without SendRows the split stays empty, and setRowSlots() then gives each row "None" as its
    // shot file.
    RowSplit split;
    if (p.SendRows) {
        split = m_link.splitRows(p.MLShotPath);
        if (split.code != 0) {
            // A split that fails may already have written some row files, and this return skips
            // the removal at the end.
            m_link.removeFiles(split.written);
            return split.code;
        }
    }
    m_rowFiles = split.rowFiles;
    const std::int32_t result = runRows(p);
    // The row files are the send's own: none outlives it.
    m_link.removeFiles(split.written);
    return result;
}

std::int32_t MultiRowSendRun::runRows(const MLSendAllParams& p)
{
    SendAllParams& s = m_state.params;
    (void)m_link.progress();
    const PageHeadRead head = m_link.pageHead(p.MLShotPath, p.BaseDir);
    if (head.code != 0)
        return head.code;
    // The clamp bounds every row loop: a head that says 9 rows gives 7, and a negative count gives
    // 0, so that the loops do nothing.
    m_rows = std::clamp(static_cast<int>(head.rows), 0, kMaxRows);
    m_bricks = head.bricks;
    // From here on the state holds the code for a single row, derived from the page's panel code.
    // File checks, transfer sizes and the mark all work with it.
    s.PanelCode = static_cast<std::int32_t>(lumiscroll::rowCode(static_cast<lumiscroll::PanelCode>(head.panelCode)));

    // When the user is still to choose the panel, the addresses can change, so sendPasses() checks
    // them after the choice instead.
    if (s.Send && !s.PortRequest) {
        if (const std::int32_t code = checkRowAddresses(p.RowAddresses); code != 0)
            return code;
    }
    if (const std::int32_t code = checkRowFiles(); code != 0)
        return code;
    if (s.Send && !s.PortRequest) {
        // The port opens for the panel the caller names, not for its rows.
        SendState portCheck = m_state;
        // Changed in a copy, so that m_state keeps the row code for the passes.
        portCheck.params.PanelCode = p.PanelCode;
        if (const std::int32_t code = checkPortShown(m_link, m_windows, portCheck); code != 0)
            return code;
    }

    m_rest = restGeometry(s.ShowIcons);
    m_windows.createWindow(m_rest);
    // A failed syntax check only switches the sending off; the result is then 0, as when no send
    // was asked for.
    bool send = s.Send;
    if (s.CheckSyntax && !syntaxPasses())
        send = false;
    const std::int32_t result = send ? sendPasses(p) : 0;
    m_windows.destroyWindow();
    return result;
}

// Loads one row's shot file and bricks into the state. The page's brick list holds six entries per
// row, so slot 3 of row 2, its first font, is entry 6 * 1 + 3 = 9. An entry that is empty or past
// the end of the list becomes "None".
void MultiRowSendRun::setRowSlots(int row)
{
    const auto brick = [&](int slot) {
        const qsizetype index = static_cast<qsizetype>(kBricksPerRow) * (row - 1) + slot;
        const QString path = index < m_bricks.size() ? m_bricks.at(index) : QString();
        return path.isEmpty() ? none() : path;
    };
    BrickSlots& b = m_state.params.Bricks;
    // Cleared first, so that no brick of the previous row stays behind when pictures or fonts are
    // not sent.
    b = BrickSlots{};
    b.ShotPath1 = row <= m_rowFiles.size() ? m_rowFiles.at(row - 1) : none();
    if (m_sendPictures) {
        b.PicturePath1 = brick(0);
        b.PicturePath2 = brick(1);
        b.PicturePath3 = brick(2);
    }
    if (m_sendFonts) {
        b.FontPath1 = brick(3);
        b.FontPath2 = brick(4);
        b.FontPath3 = brick(5);
    }
}

// Stops at the first row that fails, so one error is shown at most. The state is left with the
// slots of the last row looked at.
std::int32_t MultiRowSendRun::checkRowFiles()
{
    for (int row = 1; row <= m_rows; ++row) {
        setRowSlots(row);
        if (const std::int32_t code = m_link.checkFiles(m_state); code != 0)
            return showFailedFileCheck(m_link, m_windows, m_state.params, code);
    }
    return 0;
}

std::int32_t MultiRowSendRun::checkRowAddresses(const QStringList& rowAddresses)
{
    const SendAllParams& s = m_state.params;
    for (int row = 1; row <= m_rows; ++row) {
        // A usable address needs no more work; the first one that is not ends the check with an
        // error naming the page and the row.
        if (rowAddress(rowAddresses, row))
            continue;
        ErrorDisplay error;
        error.code = wirelink::documents::MLShotFileResult::kBadRowAddress;
        error.texts = {m_pagePath,
                       (s.Language == 1 ? QStringLiteral("Riadok ") : QStringLiteral("Row ")) + QString::number(row),
                       QString(), QString()};
        error.reportErrorMode = s.ReportErrorMode;
        error.errorShowTime = s.ErrorShowTime;
        error.language = s.Language;
        m_windows.showError(error);
        return error.code;
    }
    return 0;
}

bool MultiRowSendRun::syntaxPasses()
{
    bool allPassed = true;
    for (int row = 1; row <= m_rows; ++row) {
        setRowSlots(row);
        // Reset for each row, because the verdict is read from the state after the pass and an
        // earlier row's error would otherwise count again.
        m_state.SyntaxResult = 0;
        m_state.SyntaxPass = true;
        m_state.PassTotal = m_link.transferSize(m_state, false);
        m_state.PassRunning = true;
        m_windows.runPass(QStringLiteral("Syntax check Row ") + QString::number(row),
                          passGeometry(m_rest, m_state.params.ShowIcons));
        // Every row is checked, so that each shows its errors.
        if (m_state.SyntaxResult != 0)
            allPassed = false;
    }
    return allPassed;
}

std::int32_t MultiRowSendRun::sendPasses(const MLSendAllParams& p)
{
    SendAllParams& s = m_state.params;
    // In this mode the time and date are entered once after the last row, so the row passes leave
    // them out.
    if (s.SendTDMode)
        m_state.SendTimeDate = false;
    QStringList rowAddresses = p.RowAddresses;
    std::int32_t markAddress = p.Address;
    for (int row = 1; row <= m_rows; ++row) {
        // Set again for each row, so that a change made to the state during one row does not carry
        // over to the next.
        s.StreamLimit = p.StreamLimit;
        // The 0 only stands in while a panel is still to be chosen; row 1 gets its real address
        // after the choice, and later rows use the checked list.
        s.Address = rowAddress(rowAddresses, row).value_or(0);
        setRowSlots(row);
        m_state.SyntaxPass = false;
        m_state.PassTotal = m_link.transferSize(m_state, true);
        // Off during the choice and the connection check below, and on again just before the pass
        // runs.
        m_state.PassRunning = false;
        if (row == 1) {
            // Whatever ends the choice or the connection check without a
            // panel ends the whole page: its rows go together or not at all.
            if (s.PortRequest) {
                const ChosenTarget chosen = chooseTarget(m_state, m_windows, m_rest);
                if (!chosen.ok)
                    return 0;
                // A panel with its own row addresses replaces the whole list, and the mark then
                // goes to that panel's address. Otherwise the chosen address replaces only row
                // 1's: with "16", "17" and a choice of 5 the rows go to 5 and 17, and the mark
                // stays with the caller's address.
                if (!chosen.rowAddresses.isEmpty()) {
                    rowAddresses = chosen.rowAddresses;
                    markAddress = s.Address;
                } else if (rowAddresses.isEmpty()) {
                    rowAddresses.append(QString::number(s.Address));
                } else {
                    rowAddresses[0] = QString::number(s.Address);
                }
                if (const std::int32_t code = checkRowAddresses(rowAddresses); code != 0)
                    return code;
                // The check above has just accepted row 1, so the address is there to dereference.
                s.Address = *rowAddress(rowAddresses, 1);
            }
            if (s.CheckConnect && m_windows.checkConnect(m_state) != 0)
                return 0;
        }
        m_state.PassRunning = true;
        m_windows.runPass(QStringLiteral("Sending Row ") + QString::number(row), passGeometry(m_rest, s.ShowIcons));
        m_link.pause(kRowPauseMs);
    }

    // The state still holds the last row's address, which is not where the time entry and the mark
    // belong.
    s.Address = markAddress;
    if (s.SendTDMode && p.TimeDateSending)
        m_windows.entryTimeDate(m_state);
    // Read from p, since run() has cleared the flag in the state.
    if (p.SynchroAfter) {
        if (const std::int32_t code = m_link.sendSynchro(m_state); code != 0) {
            m_windows.showError(errorDisplay(code, ProgressReport{}, s.ReportErrorMode, s.ErrorShowTime, s.Language));
            return code;
        }
    }
    return 0;
}

// --- Wirelink ---

RowSplit WirelinkMultiRowLink::splitRows(const QString& pagePath)
{
    return splitRowShotFiles(pagePath, m_onError);
}

PageHeadRead WirelinkMultiRowLink::pageHead(const QString& pagePath, const QString& baseDir)
{
    // Only the code, the panel code, the row count and the bricks are kept; the other variables
    // are there because the call fills them.
    PageHeadRead read;
    wirelink::documents::PageHead h;
    std::int32_t lineBase = 0, spare1 = 0, spare2 = 0, spare3 = 0;
    read.code = wirelink::GetMLShotHead(pagePath, baseDir, h.headOk, read.panelCode, h.panelName, h.autonomy,
                                        h.authorName, h.projectMemo, read.rows, h.brickSets, read.bricks, lineBase,
                                        spare1, spare2, spare3, m_onError);
    return read;
}

std::int32_t WirelinkMultiRowLink::sendSynchro(const SendState& state)
{
    const SendAllParams& p = state.params;
    // The call's return value is what counts here; these two only receive its further outputs.
    std::int32_t errorCode = 0;
    QString errorText;
    return wirelink::SendVarFlag(p.PanelCode, 0, 1, kSynchroFlag, true, p.Port, p.CommParam, p.Address, errorCode,
                                 errorText, m_onError);
}

void WirelinkMultiRowLink::removeFiles(const QStringList& paths)
{
    removeRowShotFiles(paths);
}

void WirelinkMultiRowLink::pause(std::int32_t ms)
{
    lumiscroll::Clock& clock = wirelink::portEnvironment().clock;
    clock.sleepUntilMs(clock.nowMs() + ms);
}

} // namespace sendwise::core

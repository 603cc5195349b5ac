#pragma once
// The multi-row send of a page document (MLSendAll): the page is cut into
// one row shot file per panel row, each row is checked with its bricks, and
// the syntax pass and the send pass of the send-all window run once per row,
// row k going as a one-row shot to the k-th row address; after the last row
// come the optional manual time entry and one synchronisation mark. The
// windows and the panel link are behind SendAllWindows and MultiRowLink, so
// that the steps run and are tested without a display.

#include "shared_dialogs/core/rowshotfiles.h"
#include "shared_dialogs/core/sendall.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace sendwise::core {

inline constexpr std::int32_t kRowPauseMs = 1000;

// The 38 parameters of MLSendAll: the page and its rows beside the options
// SendAll shares. Of those, SynchroAfter asks for one mark after the last
// row, Address is where the time and date entry and the mark go, and
// PanelCode is the panel as the caller knows it, read only by the port
// check.
struct MLSendAllParams : SendOptions {
    QString MLShotPath;
    bool SendRows = true;
    bool SendPictures = false;
    bool SendFonts = false;
    QStringList RowAddresses; // row k goes to entry k - 1
};

// What the send reads of the page's head.
struct PageHeadRead {
    std::int32_t code = 0;
    std::int32_t panelCode = 0;
    std::int32_t rows = 0;
    QStringList bricks; // six per row: pictures 1-3, user fonts 1-3
};

// Wirelink and the row files as the multi-row steps see them.
class MultiRowLink : public SendLink {
public:
    virtual RowSplit splitRows(const QString& pagePath) = 0;
    virtual PageHeadRead pageHead(const QString& pagePath, const QString& baseDir) = 0;
    // The synchronisation mark to the send state's port and address.
    virtual std::int32_t sendSynchro(const SendState& state) = 0;
    virtual void removeFiles(const QStringList& paths) = 0;
    virtual void pause(std::int32_t ms) = 0;
};

// The real one: Wirelink's exports with onError as their error procedure,
// the row files beside the page and the port layer's clock.
class WirelinkMultiRowLink final : public MultiRowLink {
public:
    explicit WirelinkMultiRowLink(lumiscroll::ErrorProc onError) : m_onError(onError), m_send(std::move(onError)) {}
    ProgressReport progress() override { return m_send.progress(); }
    std::int32_t checkFiles(const SendState& state) override { return m_send.checkFiles(state); }
    std::int32_t checkPort(const SendState& state) override { return m_send.checkPort(state); }
    std::int32_t transferSize(const SendState& state, bool sendPass) override
    {
        return m_send.transferSize(state, sendPass);
    }
    RowSplit splitRows(const QString& pagePath) override;
    PageHeadRead pageHead(const QString& pagePath, const QString& baseDir) override;
    std::int32_t sendSynchro(const SendState& state) override;
    void removeFiles(const QStringList& paths) override;
    void pause(std::int32_t ms) override;

private:
    lumiscroll::ErrorProc m_onError;
    WirelinkSendLink m_send;
};

// The address of row k (from 1), when the list gives it as a decimal panel
// address 0 to 63.
std::optional<std::int32_t> rowAddress(const QStringList& rowAddresses, int row);

class MultiRowSendRun {
public:
    MultiRowSendRun(SendState& state, MultiRowLink& link, SendAllWindows& windows);
    // 0 once the rows were sent (also after errors shown in the passes), or
    // a code: of the row split or the page head (not shown), of a row's file
    // check, the port check, a row address or the mark (shown).
    std::int32_t run(const MLSendAllParams& params);

private:
    std::int32_t runRows(const MLSendAllParams& params);
    void setRowSlots(int row);
    std::int32_t checkRowFiles();
    // 0, or the code of the first row whose address is missing or no panel
    // address (shown).
    std::int32_t checkRowAddresses(const QStringList& rowAddresses);
    bool syntaxPasses();
    std::int32_t sendPasses(const MLSendAllParams& params);

    SendState& m_state;
    MultiRowLink& m_link;
    SendAllWindows& m_windows;
    ProgressGeometry m_rest;
    QString m_pagePath;
    int m_rows = 0;
    QStringList m_rowFiles;
    QStringList m_bricks;
    bool m_sendPictures = false;
    bool m_sendFonts = false;
};

} // namespace sendwise::core

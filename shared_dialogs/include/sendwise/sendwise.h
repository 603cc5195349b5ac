#pragma once
// Sendwise, the shared dialogs library: the windows that every program of
// the suite shares, and the helpers those programs build their own windows
// with. Exports take their parameters in the documented order and names.
//
// Threads: windows exist on the GUI thread only. The exports that show
// something may be called from a worker thread; they then hand the display
// to the GUI thread and wait until it is over (see runOnGuiThread). A GUI
// thread that waits for such a worker must do so with waitForWorker.

#include "common/errorproc.h"
#include "shared_dialogs/core/guithread.h"
#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

class QWidget;

namespace sendwise {

using lumiscroll::ErrorProc;
using std::int32_t;

// --- error handling conventions of the libraries ---
//
// ErrorProc: the caller's error procedure; a library calls it only with the
// text of an exception it caught.
//
// ErrorTail: the trailing parameters most exports of Wirelink and Sendwise
// take, in this order where present:
//   int32_t& ErrorCode     a detail number the library may leave
//   QString& ErrorText     a further message line the library may leave
//   ErrorReserved          read by no function (only on some exports)
//   int32_t Language       0 English, 1 Slovak (earlier on some exports)
//   const ErrorProc& OnError
// Sendwise never calls the caller's OnError and never writes the caller's
// ErrorCode or ErrorText itself; toward Wirelink it passes error procedures
// of its own.
using ErrorReserved = void*;

// --- error display ---

// Explains a result code: asks the error text service for its lines in
// Language (Text1 and Text2 go in as its first and third line), beeps and
// shows the lines, then Text3 and Text4, either in the error box with OK and
// Help (the Help button opens the code's help topic) or, when
// ReportErrorMode is set, in the "Error Report" window for ErrorShowTime
// milliseconds (0 or less: until OK). Detail is handed to the service and
// dropped. Returns 0 once the display is over.
int32_t ErrorMessage(int32_t Code, int32_t Detail, const QString& Text1, const QString& Text2, const QString& Text3,
                     const QString& Text4, bool ReportErrorMode, int32_t ErrorShowTime, int32_t Language);

// The "Error Report" window with five rows. ShowTime 0 (or less): modal with
// its OK button; otherwise shown without a button for ShowTime milliseconds,
// after which it closes by itself and the call returns; it cannot be closed
// earlier. Caption and Reserved are not used (the caption is always "Error
// Report"). Returns 0.
int32_t ShowReport(const QString& Caption, int32_t ShowTime, const QString& Row1, const QString& Row2,
                   const QString& Row3, const QString& Row4, const QString& Row5, const void* Reserved);

// --- helpers for the suite's windows (GUI thread) ---

// Opens the page of a help topic in the desktop's browser, from the help
// folder of the install's data folder (the contents page when the topic has
// none). When no help is installed or no browser opens it, says so in a
// message box in language over parent. Returns whether a page was opened.
bool showHelpTopic(int32_t topic, int32_t language, QWidget* parent = nullptr);

// The hourglass for the lifetime of the guard, around calls that take time;
// the previous cursor comes back also when the call throws. Guards nest. Off
// the GUI thread, or without a widget application, it does nothing.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_active = false;
};

template <class Work>
decltype(auto) withWaitCursor(Work&& work)
{
    WaitCursor hourglass;
    return std::forward<Work>(work)();
}

// --- short sends: stored message, synchronisation mark, connection check ---
//
// All three run on the calling GUI thread and block it while they talk to
// the panel. The panel registry (RegRoot, PanelRegistryKey, PanelKeyPrefix,
// PanelValuePrefix, MaxPanels, StopAtGap) is read only for the choice by
// name, which scans panels 0 to 99 up to the first missing one whatever
// MaxPanels and StopAtGap say. Port names are those of Wirelink.

// Checks and sends one panel command string, optionally after the entry
// window (the user edits a copy of Text; the caller's variable keeps its
// text) and the choice of port and address or registered panel. Returns 0
// when the text was sent or the user cancelled, else the code it showed
// (syntax, connection check or send). ErrorCode and ErrorText are handed to
// Wirelink; OnError is not used.
int32_t SendStringAll(const QString& Text, bool EntryDialog, int32_t Kind, const QString& EntryCaption,
                      const QString& SelectCaption, bool ReportErrorMode, int32_t ErrorShowTime, int32_t Language,
                      bool CheckSyntax, bool Send, bool SynchroAfter, int32_t InterDelay, const QString& Port,
                      const QString& CommParam, int32_t Address, int32_t PanelCode, int32_t EndChars,
                      bool PortRequest, bool DfltPortRequestMode, bool CheckConnect,
                      lumiscroll::registry::Root RegRoot, const QString& PanelRegistryKey,
                      const QString& PanelKeyPrefix, const QString& PanelValuePrefix, int32_t& MaxPanels,
                      bool StopAtGap, const QString& DefaultPanelName, int32_t& ErrorCode, QString& ErrorText,
                      const ErrorProc& OnError);

// Sends the synchronisation mark (variable flag 6 set), optionally after
// the choice window (Caption). Returns 0 when it was sent, the user
// cancelled or the connection check failed (that failure is shown), else
// the send's code, which is shown too.
int32_t SendSynchroAll(const QString& Caption, bool ReportErrorMode, int32_t ErrorShowTime, const QString& Port,
                       const QString& CommParam, int32_t Address, int32_t PanelCode, bool PortRequest,
                       bool DfltPortRequestMode, bool CheckConnect, lumiscroll::registry::Root RegRoot,
                       const QString& PanelRegistryKey, const QString& PanelKeyPrefix,
                       const QString& PanelValuePrefix, int32_t& MaxPanels, bool StopAtGap,
                       const QString& DefaultPanelName, int32_t& ErrorCode, QString& ErrorText, int32_t Language,
                       const ErrorProc& OnError);

// Asks the panel whether it answers (Wirelink CheckConnection) under the
// "Connection checking ..." notice, for up to Timeout ms, and shows the
// error when it does not. Returns CheckConnection's code.
int32_t CheckConnect(int32_t PanelCode, int32_t Timeout, bool ReportErrorMode, int32_t ErrorShowTime,
                     const QString& Port, const QString& CommParam, int32_t Address, int32_t EndChars,
                     const QString& LogFileName, int32_t& ErrorCode, QString& ErrorText, int32_t Language,
                     const ErrorProc& OnError);

// --- time and date entry ---

// The manual time and date window (Caption), then Wirelink SendTimeDate:
// the window's date and time after "By Setting", the system time after "By
// System" or when the window is closed otherwise. The send's result is
// neither shown nor returned (Wirelink may log it). Returns 0.
int32_t LxEntryTimeDate(const QString& Caption, int32_t Reserved, int32_t PanelCode, const QString& LogFileName,
                        const QString& Port, const QString& CommParam, int32_t Address, int32_t& ErrorCode,
                        QString& ErrorText, int32_t Language, const ErrorProc& OnError);

// --- brick slot editors ---
//
// A slot holds a path, "None" or (page documents) "MultiRow". Each chosen
// file is checked against PanelCode before it is taken. The caller's
// variables change only when the dialog ends with OK. RegRoot, RegistryKey,
// ErrorCode, ErrorText, ErrorReserved and OnError are not used.

// The nine slots of a single-row document; the shot slots only when
// ShotsVisible. Returns 0.
int32_t LxEditBricks(QString& ShotPath1, QString& ShotPath2, QString& ShotPath3, QString& PicturePath1,
                     QString& PicturePath2, QString& PicturePath3, QString& FontPath1, QString& FontPath2,
                     QString& FontPath3, int32_t PanelCode, int32_t Reserved, bool ShotsVisible,
                     lumiscroll::registry::Root RegRoot, const QString& RegistryKey, bool& Modified,
                     int32_t Language, int32_t& ErrorCode, QString& ErrorText, ErrorReserved Reserved2,
                     const ErrorProc& OnError);

// The six slots of each row of a page document (Bricks: six entries per
// row, Picture 1-3 then Font 1-3; RowCount 1 to 7; CurrentRow 1-based);
// the font slots only when FontsToo. On OK Bricks is refilled with
// RowCount x 6 entries. BrickSets is not used. Returns 0.
int32_t MLEditBricks(QStringList& Bricks, int32_t RowCount, int32_t BrickSets, int32_t CurrentRow, int32_t Reserved,
                     int32_t PanelCode, int32_t Reserved2, bool FontsToo, lumiscroll::registry::Root RegRoot,
                     const QString& RegistryKey, bool& Modified, int32_t Language, int32_t& ErrorCode,
                     QString& ErrorText, ErrorReserved Reserved3, const ErrorProc& OnError);

} // namespace sendwise

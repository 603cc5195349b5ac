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
#include "platform/registry/registry.h"
#include "shared_dialogs/core/guithread.h"

#include <QString>

#include <cstdint>
#include <utility>

class QWidget;

namespace sendwise {

using lumiscroll::ErrorProc;
using lumiscroll::registry::Root;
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

// --- panel model catalogue ---

// The panel model dialog over the catalogue "Types.ktl" (448-byte records,
// see shared_dialogs/core/paneltypes.h). The catalogue is the first file of:
// the CatalogFileName stored under PanelModelsKey, ProgDir + that file's
// name, and, without a stored name, ProgDir + "Types.ktl"; last of all the
// install's data folder's "Types.ktl". ProgDir is the folder the caller
// keeps its install data in, ending in "/" (or "\").
//
// Nothing shows when no catalogue is found or PanelCode is 0. CatalogOnly
// false (select mode): the filters and the model of the last call come back
// from PanelModelsKey (a key of RegRoot, a program's settings key +
// "\PanelModels"); OK takes the shown model's panel code into PanelCode
// (not when the list was empty); closing in any way writes "YPointIndex",
// "ColorIndex", "XPointIndex", "ModelListIndex" (-1 for none) and
// "CatalogFileName" there, creating the key. CatalogOnly true (browse
// mode): only Close, the model data always shown, nothing written and
// PanelCode left as it is. Language 0 English, 1 Slovak. Reserved and the
// last four are not used. Returns 0.
int32_t SelectPanelModel(int32_t& PanelCode, int32_t Reserved, bool CatalogOnly, Root RegRoot,
                         const QString& PanelModelsKey, const QString& ProgDir, int32_t Language,
                         int32_t& ErrorCode, QString& ErrorText, ErrorReserved ErrorReserved,
                         const ErrorProc& OnError);

// --- about and comment boxes ---

// The program's about box with the window caption Caption and the program
// icon IconIndex (0 to 8: OBJ0 to OBJ8; Pixelsmith 1, Glyphor 2, Tickerpad
// 3, Schedra 4, Drawbox 5, Profilist 6, Quicknote 7, Folionaut 8; any other
// index shows no icon), with Company, Product, Note, Version and Notice
// painted top to bottom. Returns 0 once OK closed it. Reserved is not used.
int32_t LxAboutShow(const QString& Caption, const QString& Company, const QString& Product, const QString& Note,
                    const QString& Version, const QString& Notice, int32_t IconIndex, int32_t Reserved);

// Shows a document's author and comment under the window caption Caption.
// Comment is in the documents' one-line form, each line break written as
// three backslashes; the box shows real line breaks. ReadOnly: both fields
// read-only, only "&Close". Otherwise both editable with OK and Cancel;
// after OK, Author and Comment (in the one-line form again) are written
// back, else they stay. Language 0 English, 1 Slovak. Reserved is not
// used. Returns 0.
int32_t LxCommentShow(const QString& Caption, bool ReadOnly, QString& Author, QString& Comment, int32_t Language,
                      int32_t Reserved);

// --- helpers for the suite's windows (GUI thread) ---

// An ErrorProc for the programs: text in the error box with OK, from any
// thread.
void showErrorText(const QString& text);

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

} // namespace sendwise

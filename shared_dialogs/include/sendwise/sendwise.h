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
#include "common/language.h"
#include "shared_dialogs/core/communicateoptions.h"
#include "shared_dialogs/core/guithread.h"
#include "shared_dialogs/core/multirowsend.h"
#include "shared_dialogs/core/panelregistry.h"
#include "shared_dialogs/core/sendall.h"

#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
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

// --- settings in the registry ---
//
// Every function takes the registry root and the key path the caller's
// settings live under ("\SOFTWARE\Blenstad\Lumiscroll\..." of the current
// user), and names of entries below it only as the caller's prefix followed
// by a number; a prefix holding "\" names nothing (its entries are
// missing). Results: the panel and profile readers and writers answer 1, the
// list functions 0, and both 48 when the key they need does not exist. A
// missing value reads as the caller's default. OnError, ErrorCode,
// ErrorText and ErrorReserved are not used. These functions show nothing
// and exist without the GUI too (libsendwise_core); the two that show a
// dialog need the GUI library.

using RegistryRoot = lumiscroll::registry::Root;
using core::CommunicateOptions;
using core::PanelRegistryRef;
using ProfileSpare = const void*; // the nine trailing profile values nobody reads

// The 22 communication options of CommunicateKey (a program's settings key
// or a batch profile's, followed by "\Communicate"): the reader's defaults,
// overwritten by every value present in the "Current" of the groups
// "General", "Details" and "Diagnostic". AutoSynchro is the stored
// SynchroManualy inverted; DfltPortRequestMode is true when the stored
// mode is not 0 (and when it is missing). Returns 0.
int32_t GetCommunicateOptionFromRegistry(
    RegistryRoot RegRoot, const QString& CommunicateKey, QString& DefaultPort, int32_t& DefaultAddress,
    QString& DefaultPanelName, bool& ShowIcons, bool& PortRequest, bool& TimeDateSending, bool& AutoSynchro,
    bool& ReportErrorMode, bool& DfltPortRequestMode, int32_t& ErrorShowTime, bool& TDafterPicture,
    bool& TDafterFont, bool& TDafterShot, bool& TDafterTimePlan, bool& SynchroAfterPicture, bool& SynchroAfterFont,
    bool& SynchroAfterShot, bool& SynchroAfterTimePlan, int32_t& SendTDMode, bool& CreateLogFile,
    QString& LogFileName, bool& CheckConnect, int32_t& ErrorCode, QString& ErrorText, ErrorReserved ErrorReserved,
    const ErrorProc& OnError);

// The same options as one value.
CommunicateOptions readCommunicateOptions(RegistryRoot RegRoot, const QString& CommunicateKey);

// Panel Index of the panel registry (PanelRegistryKey\PanelKeyPrefix +
// Index). Name and Port bring in the value prefixes of the name and of the
// port (the address and the row addresses use Name's) and receive the
// panel's name and port; RowAddresses receives as many row addresses as
// DefRowAddresses holds, in decimal. Missing values take the defaults.
// Returns 1, or 48 when the panel's subkey does not exist (outputs
// unchanged).
int32_t GetPanParameterFromReg(RegistryRoot RegRoot, const QString& PanelRegistryKey, const QString& PanelKeyPrefix,
                               int32_t Index, QString& Name, const QString& DefName, QString& Port,
                               const QString& DefPort, int32_t& Address, int32_t DefAddress,
                               QStringList& RowAddresses, const QStringList& DefRowAddresses,
                               const ErrorProc& OnError);

// Whether a panel called Name (exact comparison) is registered among
// indexes 0 to 99 (up to the first missing one), and its index in Index (0
// when not found). With an empty PanelKeyPrefix the flat form: the values
// PanelValuePrefix + i of PanelRegistryKey itself.
bool ExistsPanelNameInRegistry(const QString& Name, int32_t& Index, RegistryRoot RegRoot,
                               const QString& PanelRegistryKey, const QString& PanelKeyPrefix,
                               const QString& PanelValuePrefix, const ErrorProc& OnError);

// Batch profile Index (ProfileKey\ProfileKeyPrefix + Index). Missing values:
// Name DefName, Dir DefDir, the flags true, InterDelay 400, EndChars 1.
// Returns 1, or 48 when the profile's subkey does not exist (outputs
// unchanged).
int32_t GetProfilParameterFromReg(RegistryRoot RegRoot, const QString& ProfileKey, const QString& ProfileKeyPrefix,
                                  int32_t Index, QString& Name, const QString& DefName, QString& Dir,
                                  const QString& DefDir, bool& CheckSyntax, bool& Send, bool& SendSubfiles,
                                  int32_t& InterDelay, int32_t& EndChars, ProfileSpare Spare1, ProfileSpare Spare2,
                                  ProfileSpare Spare3, ProfileSpare Spare4, ProfileSpare Spare5, ProfileSpare Spare6,
                                  ProfileSpare Spare7, ProfileSpare Spare8, ProfileSpare Spare9,
                                  const ErrorProc& OnError);

// Writes batch profile Index, creating its subkey when missing. Returns 1;
// 48 when ProfileKey does not exist, or when the profile could not be
// written (the registry refused), so that a failure never reads as success.
int32_t PutProfilParameterToReg(RegistryRoot RegRoot, const QString& ProfileKey, const QString& ProfileKeyPrefix,
                                int32_t Index, const QString& Name, const QString& Dir, bool CheckSyntax, bool Send,
                                bool SendSubfiles, int32_t InterDelay, int32_t EndChars, ProfileSpare Spare1,
                                ProfileSpare Spare2, ProfileSpare Spare3, ProfileSpare Spare4, ProfileSpare Spare5,
                                ProfileSpare Spare6, ProfileSpare Spare7, ProfileSpare Spare8, ProfileSpare Spare9,
                                const ErrorProc& OnError);

// Looks Name up (exact comparison) among the ValueName strings of the
// profiles 0 to 99 read as FillStringsFromReg does (Count in is replaced by
// 100; out, the number of names read). Found and Index (the position in
// the names read) when present; Index is left alone otherwise. Returns
// FillStringsFromReg's result.
int32_t GetProfilIndexFromName(RegistryRoot RegRoot, const QString& ProfileKey, const QString& ProfileKeyPrefix,
                               const QString& ValueName, int32_t& Count, bool StopAtGap, const QString& Name,
                               int32_t& Index, bool& Found, const ErrorProc& OnError);

// Fills List with the ValueName strings of the entries 0 to Count - 1 of
// Key: subkeys SubkeyPrefix + i, or with an empty SubkeyPrefix the values
// ValueName + i of Key itself. StopAtGap ends the read at the first missing
// entry (else missing ones are passed over; a subkey without the value adds
// nothing). Count receives the number of strings read. Returns 0, or 48
// when Key does not exist (List and Count unchanged).
int32_t FillStringsFromReg(RegistryRoot RegRoot, const QString& Key, const QString& SubkeyPrefix,
                           const QString& ValueName, int32_t& Count, bool StopAtGap, QStringList& List,
                           const ErrorProc& OnError);

// Whether an entry of the list (as FillStringsFromReg reads it, entries 0 to
// MaxCount - 1) holds Text exactly; Index receives the lowest such entry's
// number, else 0.
bool ExistsQuicknoteNameInRegistry(RegistryRoot RegRoot, const QString& Key, const QString& SubkeyPrefix,
                                   const QString& ValueName, const QString& Text, int32_t& Index, bool StopAtGap,
                                   int32_t MaxCount, const ErrorProc& OnError);

// --- settings dialogs (GUI library; GUI thread or worker) ---

// The "Communicate options" dialog on CommunicateKey, modal. Each control
// writes its value to the registry when it loses the focus (and the one
// holding the focus when the dialog closes); missing groups are made from
// their factory values first. The port list holds the serial devices that
// open now (PanelCode is handed to the probe), the panel name list the
// panels of the panel registry. NameOnlyMode not 0 (a multi-row panel): the
// panel is chosen by name only. A DefaultLogFileName whose folder does not
// exist is dropped; it replaces a typed log file name whose folder does not
// exist. CommunPath is not used. Returns 0.
int32_t SetCommunicateOption(RegistryRoot RegRoot, const QString& CommunicateKey, const QString& CommunPath,
                             int32_t PanelCode, int32_t NameOnlyMode, RegistryRoot PanelRegRoot,
                             const QString& PanelRegistryKey, const QString& PanelKeyPrefix,
                             const QString& PanelValuePrefix, const QString& DefaultLogFileName,
                             int32_t& ErrorCode, QString& ErrorText, ErrorReserved ErrorReserved, int32_t Language,
                             const ErrorProc& OnError);

// The "Panel Registry" dialog, modal: registers, changes, erases and
// reorders the named panels (indexes 0 to 99 are shown, whatever
// MaxPanels holds). Add, Modify and Erase change the registry at once; the
// order is written when the dialog closes. CurrentName is selected when
// registered. The row address grid shows for a multi-row PanelCode.
// Reserved, ErrorCode, ErrorText, ErrorReserved and OnError are not used.
// Returns 0.
int32_t EditPanelRegistry(RegistryRoot RegRoot, const QString& PanelRegistryKey, const QString& PanelKeyPrefix,
                          const QString& PanelValuePrefix, int32_t& MaxPanels, bool StopAtGap, int32_t PanelCode,
                          int32_t Reserved, const QString& CurrentName, int32_t& ErrorCode, QString& ErrorText,
                          ErrorReserved ErrorReserved, int32_t Language, const ErrorProc& OnError);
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

// --- sending documents (GUI library; GUI thread) ---
//
// The one road of every send: the file check, the port check, the syntax
// pass and the send pass under the modal progress window (TSDMainForm),
// optionally the choice of the port and address or a registered panel, the
// connection check and the manual time entry. Errors of the passes are shown
// and not returned. One send at a time per process: a send asked for from a
// worker thread while another runs waits for it to end; one asked for on the
// thread where a send is running (from inside its progress window's loop) is
// refused with 34, shown.

using core::BrickSlots;
using core::SendAllParams;

// Returns 0 when the send ran (also after errors shown during the passes,
// a cancelled choice or a failed connection check), the code of a failed
// file check or port check, or 34 when another send was still running.
int32_t SendAll(const SendAllParams& Params);

// One document in one slot (Slot 1 to 3; any other value leaves every slot
// of the kind "None"), every other slot "None"; Rest brings parameters 11 to
// 48 (its Bricks are not read). The picture and font sends fix StreamLimit
// at 15000 and SendSubfiles at false. Return SendAll's result.
int32_t SendShotAll(const QString& File, int32_t Slot, const SendAllParams& Rest);
int32_t SendPictureAll(const QString& File, int32_t Slot, const SendAllParams& Rest);
int32_t SendFontAll(const QString& File, int32_t Slot, const SendAllParams& Rest);

using core::MLSendAllParams;

// The multi-row send of a page document (MLShotPath): with SendRows, the
// page is cut into one row shot file per row beside it; row k's shot and,
// with SendPictures and SendFonts, its pictures and fonts from the page's
// brick list are checked, then each row runs the syntax pass ("Syntax check
// Row k") and the send pass ("Sending Row k") in the progress window, as a
// one-row panel (the page's row code) to the k-th row address, one second
// apart. The choice of the target comes before row 1: by port, its address
// replaces row 1's; by name, the panel's row addresses replace all of them
// and its address serves the time and the mark. After the last row: the
// manual time entry (SendTDMode and TimeDateSending) and one
// synchronisation mark (SynchroAfter) to Address. The row files are removed
// when the send ends. Returns 0 when the send ran (also after errors shown
// during the passes, a cancelled choice or a failed connection check, which
// end the whole page); unshown, a code of the row split (352, 361, the page
// head's) or of the page head; shown, the code of a row's file check, of the
// port check, 362 for a row without a valid row address, or of a failed
// mark; 34 when another send was still running (one send at a time, shared
// with SendAll).
int32_t MLSendAll(const MLSendAllParams& Params);

// --- helpers for the suite's windows (GUI thread) ---

// One text of a window in both languages, for the objects of that name
// below the window: actions, buttons, check boxes and labels get the
// caption as their text, menus and group boxes as their title (no caption:
// the text stays); a hint becomes the tool tip (of an action also its
// status tip).
struct Caption {
    const char* objectName;
    const char* english;
    const char* slovak;
    const char* hintEnglish = nullptr;
    const char* hintSlovak = nullptr;
};
// Sets the captions of form for language (1 Slovak, else English).
void applyCaptions(QWidget* form, std::span<const Caption> captions, lumiscroll::Language language);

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

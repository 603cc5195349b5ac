#pragma once
// Wirelink, the panel link library: the exported functions that the suite's
// programs and the other libraries call. Every export takes its parameters
// in the documented order; outputs are references that the library writes.
// Each export but GetProgressCnt catches every exception inside it, reports
// it to OnError (when given) and returns its fixed failure result (4 for the
// int exports). Calls may come from any thread, one at a time; the check and
// send passes run on the caller's worker thread while another thread polls
// GetProgressCnt.

#include "common/errorproc.h"
#include "common/panelcode.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace wirelink {

using lumiscroll::ErrorProc;
using std::int32_t;

// --- panel code ---

// True when PanelCode is a known model; every output is then set. False for
// an unknown code: the outputs keep the caller's values, but the four spares
// read 0.
bool GetPanelProperties(int32_t PanelCode, QString& PanelModel, int32_t& ColorMode, int32_t& ColorSet,
                        int32_t& Brightness, int32_t& PanelModul, int32_t& SeriesDigit, int32_t& ModuleRows,
                        int32_t& ModuleColumns, int32_t& SpareInt, bool& SeriesFamilyFlg, bool& ThreeShotFlg,
                        bool& MultiLineFlg, bool& SpareBool1, bool& SpareBool2, bool& SpareBool3,
                        const ErrorProc& OnError);

// --- ports ---
//
// A port name is the name of a device under /dev ("ttyS0", "ttyUSB0") or an
// absolute path to one ("/dev/serial/by-id/..."); only a terminal device
// opens (any other name gives 18), nothing is ever created. The panel line:
// 9600 baud, 8 data bits, no parity, 2 stop bits, raw, no flow control.
// Results: 0, or the port codes (17 cannot open, 18 no such port, 19 in use
// or not permitted, 20 to 24 the check's differences, 26 to 39 failed
// configure steps, 448 to 481 read-back differences), 4 after an exception.
// Failures go to the progress record with the port name (GetProgressCnt).
// Every call blocks its thread: an open waits 800 ms, a check holds its
// port 1000 ms, a device list 1000 ms per port that opens.
//
// The parameters that came from the Windows serial interface keep their
// places and mean:
// - ShareMode: 0 exclusive use (a lock that holds against every process,
//   plus the terminal's exclusive mode); any other value shares the port
//   with other sharing opens.
// - SecurityAttributes: no counterpart; ignored (pass null). The descriptor
//   is never inherited by programs the caller starts.
// - FlagsAndAttributes: no counterpart; ignored (the suite passes 0x80).
//   Reads and writes are bounded however the port was opened.
// - DesiredAccess: the bits kPortAccessRead and kPortAccessWrite (or
//   kPortAccessAll); no bit opens for reading only.
// - PortHandle: the open file descriptor of the port, which the caller
//   owns and closes with close(2); blocking, in raw mode with a read
//   returning what has arrived or waiting at most 0.1 s. kNoPortHandle when
//   the port did not open. After a failed configure step the port is open
//   all the same and the caller closes it.

inline constexpr int32_t kPortAccessRead = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t kPortAccessWrite = 0x40000000;
inline constexpr int32_t kPortAccessAll = 0x10000000;
inline constexpr int32_t kPortAttributesNormal = 0x80;
inline constexpr int32_t kNoPortHandle = -1;

// Opens the port for reading and writing, tries the panel's speed and
// framing, holds the port 1000 ms and closes it: 0 or 17 to 24 (26 or 27
// when the line state cannot be read or written at all). ReportErrors puts
// a failure in the progress record (Detail2: the expected setting, or for
// 20 the name of the field that differs). CommParam, PanelCode, ErrorCode
// and ErrorText are not used.
int32_t CheckPort(const QString& Port, const QString& CommParam, int32_t PanelCode, int32_t ShareMode,
                  const void* SecurityAttributes, int32_t FlagsAndAttributes, bool ReportErrors, int32_t& ErrorCode,
                  QString& ErrorText, const ErrorProc& OnError);

// Each list holds port names, each followed by Separator (a Windows-1250
// character code); each output receives, in the same form and order, the
// names of its list whose CheckPort (exclusive, no reporting) returns 0. A
// last name without its separator is probed too. Returns 0. PanelCode,
// Spare, ErrorCode and ErrorText are not used.
int32_t GetCommDeviceList(const QString& PortList1, const QString& PortList2, const QString& PortList3,
                          int32_t PanelCode, char Separator, QString& Available1, QString& Available2,
                          QString& Available3, int32_t Spare, int32_t& ErrorCode, QString& ErrorText,
                          const ErrorProc& OnError);

// Opens the port, puts it on the panel line and reads the line back; the
// open port goes to PortHandle. Returns 0, 17 to 19, 26 to 31, 38, 39 or 448
// to 481. CommParam, PanelCode, ErrorCode and ErrorText are not used.
int32_t OpenPort(int32_t& PortHandle, const QString& Port, const QString& CommParam, int32_t PanelCode,
                 int32_t DesiredAccess, int32_t ShareMode, const void* SecurityAttributes, int32_t FlagsAndAttributes,
                 int32_t& ErrorCode, QString& ErrorText, const ErrorProc& OnError);

// --- shots, time plans, syntax checks and passes ---
//
// A shot's macro blocks are first translated into its command file (the
// shot's path followed by "~"), which is compiled into memory against
// StreamLimit; StreamLimit then receives the shot's stream counter. A shot
// that does not compile puts nothing on the line. With SendSubfiles a shot
// is followed by its pictures 1 to 3 and user fonts 3 to 1; a time plan
// sends its shots, pictures and user fonts in that order. The passes run
// on the caller's worker while another thread polls GetProgressCnt: the
// check pass ends with status 32, the send pass with 33 only when every
// step, the synchronisation mark included, succeeded; a failing step leaves
// its code; an exception leaves 4.

int32_t SendShot(const QString& FileName, const QString& BaseDir, int32_t PanelCode, int32_t& StreamLimit,
                 bool SendSubfiles, const QString& LogFileName, bool SynchroAfter, int32_t InterDelay,
                 const QString& Port, const QString& CommParam, int32_t Address, int32_t EndChars, int32_t Slot,
                 int32_t& ErrorCode, QString& ErrorText, bool ReportErrorMode, int32_t ErrorShowTime, int32_t Language,
                 const ErrorProc& OnError);
int32_t SendTimePlan(const QString& FileName, const QString& BaseDir, int32_t PanelCode, int32_t& StreamLimit,
                     bool SendSubfiles, const QString& LogFileName, bool SynchroAfter, int32_t InterDelay,
                     const QString& Port, const QString& CommParam, int32_t Address, int32_t EndChars,
                     int32_t& ErrorCode, QString& ErrorText, bool ReportErrorMode, int32_t ErrorShowTime,
                     int32_t Language, const ErrorProc& OnError);

// The check steps of one file; Address and EndChars are not used. With
// WriteSendFile a shot's compiled bytes and one 0xEE go to SendFileName.
int32_t CheckPicSyntax(const QString& FileName, const QString& BaseDir, int32_t PanelCode, const QString& LogFileName,
                       bool WriteSendFile, const QString& SendFileName, int32_t Address, int32_t EndChars,
                       int32_t Slot, int32_t& ErrorCode, QString& ErrorText, const ErrorProc& OnError);
int32_t CheckFntSyntax(const QString& FileName, const QString& BaseDir, int32_t PanelCode, const QString& LogFileName,
                       bool WriteSendFile, const QString& SendFileName, int32_t Address, int32_t EndChars,
                       int32_t Slot, int32_t& ErrorCode, QString& ErrorText, const ErrorProc& OnError);
int32_t CheckShotSyntax(const QString& FileName, const QString& BaseDir, int32_t PanelCode, bool SendSubfiles,
                        const QString& LogFileName, bool WriteSendFile, const QString& SendFileName, int32_t Address,
                        int32_t EndChars, int32_t Slot, bool SyntaxFlag, int32_t SyntaxValue, int32_t& StreamLimit,
                        int32_t& ErrorCode, QString& ErrorText, bool ReportErrorMode, int32_t ErrorShowTime,
                        int32_t Language, const ErrorProc& OnError);
int32_t CheckTimePlanSyntax(const QString& FileName, const QString& BaseDir, int32_t PanelCode, bool SendSubfiles,
                            const QString& LogFileName, bool WriteSendFile, const QString& SendFileName,
                            int32_t Address, int32_t EndChars, bool SyntaxFlag, int32_t SyntaxValue,
                            int32_t& StreamLimit, int32_t& ErrorCode, QString& ErrorText, bool ReportErrorMode,
                            int32_t ErrorShowTime, int32_t Language, const ErrorProc& OnError);

int32_t CheckAllExe(const QString& TimePlanPath, const QString& ShotPath1, const QString& ShotPath2,
                    const QString& ShotPath3, const QString& PicturePath1, const QString& PicturePath2,
                    const QString& PicturePath3, const QString& FontPath1, const QString& FontPath2,
                    const QString& FontPath3, const QString& BaseDir, bool SyntaxFlag1, int32_t SyntaxValue1,
                    bool SyntaxFlag2, int32_t SyntaxValue2, int32_t& StreamLimit, int32_t PanelCode,
                    bool SendSubfiles, const QString& LogFileName, bool WriteSendFile, const QString& SendFileName,
                    int32_t Address, int32_t EndChars, int32_t& ErrorCode, QString& ErrorText, bool ReportErrorMode,
                    int32_t ErrorShowTime, int32_t Language, bool RowMode, const ErrorProc& OnError);
int32_t SendAllExe(const QString& TimePlanPath, const QString& ShotPath1, const QString& ShotPath2,
                   const QString& ShotPath3, const QString& PicturePath1, const QString& PicturePath2,
                   const QString& PicturePath3, const QString& FontPath1, const QString& FontPath2,
                   const QString& FontPath3, const QString& BaseDir, int32_t PanelCode, int32_t& StreamLimit,
                   bool SendSubfiles, const QString& LogFileName, bool SynchroAfter, bool TimeDateSending,
                   int32_t InterDelay, const QString& Port, const QString& CommParam, int32_t Address,
                   int32_t EndChars, int32_t& ErrorCode, QString& ErrorText, bool ReportErrorMode,
                   int32_t ErrorShowTime, int32_t Language, const ErrorProc& OnError);

// --- senders of pictures and fonts ---
//
// The file is checked against PanelCode and read whole before the port
// opens: a file that does not fit, or whose data is damaged (129, 193), puts
// nothing on the line. A picture goes band by band to Address, Address + 1,
// ..., with EndChars end bytes and InterDelay ms between bands; a font as one
// message. Failures are reported through the error text service (ErrorCode,
// ErrorText, the log) and recorded with the file's path. With SynchroAfter,
// and only after a success, the synchronisation mark follows. CommParam is
// not used.

int32_t SendPicture(const QString& FileName, int32_t PanelCode, const QString& LogFileName, bool SynchroAfter,
                    int32_t InterDelay, const QString& Port, const QString& CommParam, int32_t Address,
                    int32_t EndChars, int32_t Slot, int32_t& ErrorCode, QString& ErrorText, int32_t Language,
                    const ErrorProc& OnError);
int32_t SendFont(const QString& FileName, int32_t PanelCode, const QString& LogFileName, bool SynchroAfter,
                 int32_t InterDelay, const QString& Port, const QString& CommParam, int32_t Address, int32_t EndChars,
                 int32_t Slot, int32_t& ErrorCode, QString& ErrorText, int32_t Language, const ErrorProc& OnError);

// --- senders of messages without a document ---
//
// Each opens the port (waiting 800 ms), writes its message one byte at a
// time with 1 ms after each byte, closes the port and returns 0, a port
// code, a syntax result (SendString) or 40 when the line failed while
// sending (the send stops at once). The bytes are those of docs/protocol.md.
// CommParam and PanelCode are not used.

// A stored message (Kind 1 for the suite's stored messages). A text that
// does not compile puts nothing on the line and returns its syntax result.
// With SynchroAfter the synchronisation mark follows after InterDelay ms.
int32_t SendString(const QString& Text, int32_t Kind, int32_t PanelCode, bool SynchroAfter, int32_t InterDelay,
                   const QString& Port, const QString& CommParam, int32_t Address, int32_t EndChars,
                   int32_t& ErrorCode, QString& ErrorText, const ErrorProc& OnError);

// The time and date: DateTime (days since 30 December 1899 plus the
// fraction of the day) when UseGivenTime, else the current local time. A
// failure is reported through the error text service (ErrorCode, ErrorText,
// the log) and recorded with Detail2 "SendTimeDate".
int32_t SendTimeDate(int32_t PanelCode, const QString& LogFileName, bool UseGivenTime, double DateTime,
                     const QString& Port, const QString& CommParam, int32_t Address, int32_t& ErrorCode,
                     QString& ErrorText, int32_t Language, const ErrorProc& OnError);

// The synchronisation mark (variable flag 6 set); failures as SendTimeDate's,
// with Detail2 "SendSynchro".
int32_t SendSynchro(int32_t PanelCode, const QString& LogFileName, const QString& Port, const QString& CommParam,
                    int32_t Address, int32_t& ErrorCode, QString& ErrorText, int32_t Language,
                    const ErrorProc& OnError);

int32_t SendVarFlag(int32_t PanelCode, int32_t Spare1, int32_t Spare2, int32_t FlagNumber, bool FlagValue,
                    const QString& Port, const QString& CommParam, int32_t Address, int32_t& ErrorCode,
                    QString& ErrorText, const ErrorProc& OnError);

int32_t SendVarByte(int32_t PanelCode, int32_t Spare1, int32_t Spare2, int32_t Spare3, const QString& Port,
                    const QString& CommParam, int32_t Address, int32_t& ErrorCode, QString& ErrorText,
                    const ErrorProc& OnError);

// Sends the connection request and waits up to Timeout ms for the panel's
// answer: 0 when its first byte is "R", 41 for no answer or a wrong one.
// Input that was waiting before the request is thrown away first.
int32_t CheckConnection(int32_t PanelCode, int32_t Timeout, const QString& Port, const QString& CommParam,
                        int32_t Address, int32_t EndChars, const QString& LogFileName, int32_t& ErrorCode,
                        QString& ErrorText, int32_t Language, const ErrorProc& OnError);
// --- documents: brick paths, heads, file checks and user data ---
//
// File names and brick paths are in the form documents store them
// ("\\rest" on the document's drive, "\rest" beside the document, ".rest"
// below BaseDir, anything else as it stands); backslashes become slashes only
// when a file is opened. The head readers return 0 or a code of the file's
// family and, on failure, leave their outputs as read up to the failure on
// top of their presets. The checks and the user data readers also record a
// failing code in the progress record, with the file as Detail1.

// 7 bands x 72 block slots x 22 bytes: block k of band b at (b * 72 + k) * 22.
using PictureUserData = std::array<std::uint8_t, 11088>;
// 192 glyph records of 22 bytes, glyph code 0 first.
using FontUserData = std::array<std::uint8_t, 4224>;

// Result := Path with a leading "." replaced by BaseDir and one separator.
// After an exception Result := Path.
void GetOpenBrickPath(QString& Result, const QString& Path, const QString& BaseDir, const ErrorProc& OnError);

int32_t GetPictureHead(const QString& FileName, int32_t& PanelCode, QString& PanelName, int32_t& HeadOk,
                       int32_t& HeadError, QString& UnknownLine, QString& AuthorName, QString& ProjectMemo,
                       QString& SpareString, bool& MultiLineFlg, int32_t& PanelModul, int32_t& PictureHeight,
                       int32_t& PictureWidth, int32_t& SpareInt1, int32_t& SpareInt2, int32_t& Line7Field1,
                       int32_t& BlocksPerBand, int32_t& ColorModeField, int32_t& ColorField, int32_t& ColorCount,
                       int32_t& SpareInt3, int32_t& SpareInt4, int32_t& SpareInt5, int32_t& BytesPerBand,
                       int32_t& TotalBytes, int32_t& SpareInt6, int32_t& SpareInt7, int32_t& SpareInt8,
                       int32_t& SpareInt9, int32_t& SpareInt10, bool& SpareBool1, bool& SpareBool2, bool& SpareBool3,
                       const ErrorProc& OnError);

int32_t GetFontHead(const QString& FileName, int32_t& PanelCode, QString& PanelName, int32_t& HeadOk,
                    int32_t& HeadError, QString& UnknownLine, QString& AuthorName, QString& ProjectMemo,
                    QString& SpareString, int32_t& FontHeight, int32_t& SpareInt1, int32_t& SpareInt2,
                    int32_t& SpareInt3, int32_t& SpareInt4, int32_t& AverageWidth, int32_t& MaximumWidth,
                    int32_t& SpareInt5, int32_t& SpareInt6, int32_t& SpareInt7, int32_t& SpareInt8, int32_t& FirstChar,
                    int32_t& LastChar, int32_t& CharIndex, int32_t& Line7Field5, int32_t& SpareInt9,
                    int32_t& SpareInt10, int32_t& SpareInt11, bool& MultiLineFlg, int32_t& PanelModul,
                    int32_t& CellWidth, int32_t& CharCount, int32_t& SpareInt12, int32_t& SpareInt13,
                    int32_t& DataBytes1, int32_t& DataBytes2, int32_t& SpareInt14, int32_t& SpareInt15,
                    int32_t& SpareInt16, int32_t& SpareInt17, int32_t& SpareInt18, bool& SpareBool1,
                    bool& SpareBool2, bool& SpareBool3, const ErrorProc& OnError);

int32_t GetShotHead(const QString& FileName, const QString& BaseDir, int32_t& HeadOk, int32_t& PanelCode,
                    QString& PanelName, QString& Autonomy, QString& AuthorName, QString& ProjectMemo,
                    QString& Picture1Path, bool& Picture1Present, QString& Picture2Path, bool& Picture2Present,
                    QString& Picture3Path, bool& Picture3Present, QString& UserFont1Path, bool& UserFont1Present,
                    QString& UserFont2Path, bool& UserFont2Present, QString& UserFont3Path, bool& UserFont3Present,
                    int32_t& HeadLineBase, int32_t& SpareInt1, int32_t& SpareInt2, int32_t& SpareInt3,
                    const ErrorProc& OnError);

// A brick line "None" leaves that path output as the caller passed it.
int32_t GetTimePlanHead(const QString& FileName, const QString& BaseDir, int32_t& HeadOk, int32_t& PanelCode,
                        QString& PanelName, QString& Autonomy, QString& AuthorName, QString& ProjectMemo,
                        QString& Shot1Path, bool& Shot1Present, QString& Shot2Path, bool& Shot2Present,
                        QString& Shot3Path, bool& Shot3Present, QString& Picture1Path, bool& Picture1Present,
                        QString& Picture2Path, bool& Picture2Present, QString& Picture3Path, bool& Picture3Present,
                        QString& UserFont1Path, bool& UserFont1Present, QString& UserFont2Path,
                        bool& UserFont2Present, QString& UserFont3Path, bool& UserFont3Present,
                        int32_t& HeadLineBase, int32_t& SpareInt1, int32_t& SpareInt2, int32_t& SpareInt3,
                        const ErrorProc& OnError);

// Bricks receives every field between the brick count line and
// "[Data Array]". A head number that is no number ends the call with 4.
int32_t GetMLShotHead(const QString& FileName, const QString& BaseDir, int32_t& HeadOk, int32_t& PanelCode,
                      QString& PanelName, QString& Autonomy, QString& AuthorName, QString& ProjectMemo,
                      int32_t& Rows, int32_t& BrickSets, QStringList& Bricks, int32_t& HeadLineBase,
                      int32_t& SpareInt1, int32_t& SpareInt2, int32_t& SpareInt3, const ErrorProc& OnError);

int32_t OpenPictureUserData(const QString& FileName, int32_t Spare, PictureUserData& Buffer,
                            const ErrorProc& OnError);
int32_t OpenFontUserData(const QString& FileName, FontUserData& Buffer, const ErrorProc& OnError);

int32_t CheckPicture(const QString& FileName, int32_t PanelCode, bool RowMode, const ErrorProc& OnError);
int32_t CheckFont(const QString& FileName, int32_t PanelCode, const ErrorProc& OnError);
int32_t CheckShot(const QString& FileName, int32_t PanelCode, const ErrorProc& OnError);
int32_t CheckTimePlan(const QString& FileName, int32_t PanelCode, const ErrorProc& OnError);

// An empty LogFileName writes no log.
int32_t CheckShotFiles(const QString& ShotPath, const QString& BaseDir, int32_t PanelCode, bool SendSubfiles,
                       const QString& LogFileName, const ErrorProc& OnError);
int32_t CheckTimePlanFiles(const QString& TimePlanPath, const QString& BaseDir, int32_t PanelCode,
                           bool SendSubfiles, const QString& LogFileName, const ErrorProc& OnError);
int32_t CheckOfFiles(const QString& TimePlanPath, const QString& ShotPath1, const QString& ShotPath2,
                     const QString& ShotPath3, const QString& PicturePath1, const QString& PicturePath2,
                     const QString& PicturePath3, const QString& FontPath1, const QString& FontPath2,
                     const QString& FontPath3, const QString& BaseDir, int32_t PanelCode, bool SendSubfiles,
                     const QString& LogFileName, bool RowMode, const ErrorProc& OnError);

// --- progress ---

// Copies the progress record to the outputs, returns its status and clears
// the status. No exception frame and no OnError.
int32_t GetProgressCnt(int32_t& Position, QString& CurrentFile, int32_t& Kind, QString& Detail1, QString& Detail2,
                       QString& Detail3, QString& Detail4);

// --- command language and code set ---

// Checks one panel command string (a stored message, the clear-panel
// command): 0 or its syntax result (270 to 281). Only Text is used; nothing
// is written, logged or reported besides the result.
int32_t CheckStringSyntax(const QString& Text, int32_t Kind, int32_t PanelCode, int32_t& ErrorCode,
                          QString& ErrorText, const ErrorProc& OnError);

// Convert 0 copies Text into Result; any other value converts it to the
// panel code set (characters the panel code page lacks are dropped). After
// a caught exception Result keeps what had been written.
void ChangeCodeSet(QString& Result, const QString& Text, int32_t Convert, const ErrorProc& OnError);

} // namespace wirelink

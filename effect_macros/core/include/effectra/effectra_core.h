#pragma once
// Effectra, the effect macro library: the exported functions that do not
// show a window. Every export takes its parameters in the documented order,
// writes its outputs through the references it is given and takes the
// caller's ErrorProc last. Each one runs its work inside the library's
// frame: an exception is reported to OnError (when given) as
// " Exception: <message> occured in Effectra.dll (<export>)", cut to 127
// characters, and the export returns 1.
//
// Byte parameters are flags: 0 is false, anything else true. Language 1 is
// Slovak, anything else English. Messages the readers show go through the
// display installed in the module state (effectra/modulestate.h).
//
// Threads: any export may run on any thread; the module state they share is
// locked. Only ShotFilePreProcessing is called from the send worker.

#include "effectra/macroresult.h"
#include "effectra/textfile.h"

#include "common/errorproc.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace effectra {

using lumiscroll::ErrorProc;
using std::int32_t;
using std::uint8_t;

// --- macro table and default blocks ---

// Types 0 to 22: the row's name, template, default parameter line, the
// default text line as the one entry of DefaultTexts, and repeat count;
// result 0. Any other type: 305 and nothing touched.
int32_t GetMacroConst(int32_t MacroNo, QString& Name, QString& Template, QString& DefaultParams,
                      QStringList& DefaultTexts, int32_t& RepeatCount, int32_t Language, const ErrorProc& OnError);

// Clears List and fills it with the four lines of the type's default block
// (types 2 to 22; empty for 0 and 1). 305 for a type outside the table.
int32_t CreateDefaultMacroStrings(int32_t MacroNo, QStringList& List, int32_t Language, const ErrorProc& OnError);

// As CreateDefaultMacroStrings, followed by an empty line and "[Page]".
int32_t CreateDefaultMLMacroStrings(int32_t MacroNo, QStringList& List, int32_t Language, const ErrorProc& OnError);

// --- block readers ---

// The header search from File's current line. Results 300 decoded,
// 301 direct command (MacroNo 1), 302 end of file, 303 damaged, 304 type or
// repeat count not a number, 305 type not in the table (304 and 305 are
// shown). With ReplaceName the name is the type's table name.
int32_t SeekMacroName(TextFile& File, QString& Name, int32_t& MacroNo, int32_t& RepeatCount, int32_t Index,
                      const QString& FileName, uint8_t ReportErrorMode, int32_t ErrorShowTime, uint8_t ReplaceName,
                      int32_t Language, const ErrorProc& OnError);

// Appends the display entries of the current block's text lines (one per
// line). 302 with Texts cleared when the file ends before the block.
int32_t GetMacroTextUserParam(TextFile& File, uint8_t KeepEmpty, QStringList& Texts, const ErrorProc& OnError);

// The header search followed by the display reader: the header's 300 or
// 301, 302 when the file ends before the block, or the search's failure.
int32_t GetMacroUserParam(TextFile& File, uint8_t KeepEmpty, int32_t& MacroNo, QString& Name, QStringList& Texts,
                          int32_t Index, const QString& FileName, uint8_t ReportErrorMode, int32_t ErrorShowTime,
                          uint8_t ReplaceName, int32_t Language, const ErrorProc& OnError);

// The parameter values and texts (one entry per text) of the block whose
// header was just read: 0, 302 (texts cleared) or 310. Shows nothing.
int32_t GetMacroParam(TextFile& File, uint8_t KeepEmpty, QStringList& Params, QStringList& Texts, int32_t Index,
                      const QString& FileName, uint8_t ReportErrorMode, int32_t ErrorShowTime, int32_t Language,
                      const ErrorProc& OnError);

// Lists a shot data file: per block its name in MacroList (padded with "->"
// rows) and one display entry per text line in TextList. Every block gets a
// row, a damaged one under the name of type 0, so the row's number (see
// GetMacroIndex) is the block's number for every other function.
// 0, or 256 when the file does not exist; no "[Data Array]" raises
// "File is damaged." (result 1, lists untouched).
int32_t OpenShotUserData(const QString& FileName, QStringList& MacroList, QStringList& TextList, uint8_t KeepEmpty,
                         uint8_t ReportErrorMode, int32_t ErrorShowTime, uint8_t Unused, int32_t Language,
                         const ErrorProc& OnError);

// MacroNo := the entries among rows 0 to Row that are not "->". 306 when
// that is 0 (also for a negative Row), else 0; a Row beyond the list gives 1.
int32_t GetMacroIndex(const QStringList& Items, int32_t Row, int32_t& MacroNo, const ErrorProc& OnError);

// Lists the pages of a page data file, one name per page. 0, or 352 when the
// file does not exist; no "[Data Array]" raises
// "File is damaged (DataIDString)." (result 1).
int32_t OpenMLShotUserData(const QString& FileName, QStringList& PageList, uint8_t ReportErrorMode,
                           int32_t ErrorShowTime, uint8_t Unused, int32_t Language, const ErrorProc& OnError);

// The block of page PageNo (from 1): type, name, parameter values and texts.
// Results 0, 302, 303, 304, 305, 310, 352 (no file, not shown) and 358 (no
// such page, shown).
int32_t GetMLMacroParam(const QString& FileName, int32_t PageNo, int32_t& MacroNo, QString& Name,
                        QStringList& Params, QStringList& Texts, uint8_t ReportErrorMode, int32_t ErrorShowTime,
                        uint8_t ReplaceName, int32_t Language, const ErrorProc& OnError);

// --- macro compiler ---

// Expands Template with the parameter values, texts and repeat count into a
// panel command string; result 0.
int32_t CreateInterString(const QString& Template, const QStringList& Params, const QStringList& Texts,
                          int32_t RepeatCount, QString& Result, const ErrorProc& OnError);

// Removes the redundant fields of Cmd; result 0.
int32_t OptimizeCmdString(QString& Cmd, const ErrorProc& OnError);

// Writes the command file DstFile (the shot's path followed by "~", as a
// rule): one panel command line per block of the shot SrcFile whose header
// decodes, in block order. 0; 308 when SrcFile does not exist; 1 after an
// exception, which leaves no DstFile behind.
int32_t ShotFilePreProcessing(const QString& SrcFile, const QString& DstFile, uint8_t ReportErrorMode,
                              int32_t ErrorShowTime, int32_t Language, const ErrorProc& OnError);

// --- inserting, cutting and editing blocks and pages ---

// Puts Strings in front of block MacroIndex of the shot data file FileName
// (one more than the number of blocks appends) and hands back the lines of
// the block that stood there: with CutFlag they leave the file (cut,
// replace), else they stay after the inserted lines (insert, copy, paste).
// TextFile is rebound to FileName, rewritten in place and left open over the
// new lines. Result 0; 1 after an exception (the file is then unchanged).
int32_t InsertMacroStringsToFile(QStringList& Strings, TextFile& TextFile, const QString& FileName, uint8_t CutFlag,
                                 int32_t MacroIndex, uint8_t ReportErrorMode, int32_t ErrorShowTime,
                                 int32_t Language, const ErrorProc& OnError);

// The same for page PageNo of a page data file; the page's lines run up to
// and including its closing "[Page]".
int32_t InsertMLMacroStringsToFile(QStringList& Strings, TextFile& TextFile, const QString& FileName,
                                   uint8_t CutFlag, int32_t PageNo, uint8_t ReportErrorMode, int32_t ErrorShowTime,
                                   int32_t Language, const ErrorProc& OnError);

// --- page parameter descriptions ---

// Reads page PageNo as GetMLMacroParam does; on 0 and a page type 11 to 20,
// Params becomes the page's settings in words for a view of Rows rows and
// Texts is padded to more than Rows entries (not for the Pause Page).
int32_t GetMLMacroUserParam(const QString& FileName, int32_t PageNo, int32_t& MacroNo, QString& Name,
                            QStringList& Params, QStringList& Texts, int32_t Rows, uint8_t ReportErrorMode,
                            int32_t ErrorShowTime, uint8_t ReplaceName, int32_t Language, const ErrorProc& OnError);

} // namespace effectra

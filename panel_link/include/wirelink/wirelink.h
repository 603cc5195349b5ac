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

} // namespace wirelink

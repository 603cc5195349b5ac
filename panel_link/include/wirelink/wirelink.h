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

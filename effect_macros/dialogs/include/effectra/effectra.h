#pragma once
// Effectra, the effect macro library: the exports that show windows (the
// colour boxes, the edit functions with their dialog dispatcher, the text
// effect dialogs and the page effect dialogs). The exports without a window
// are in effectra/effectra_core.h. Each export runs inside the library's
// frame: an exception is reported to OnError (when given) as
// " Exception: <message> occured in Effectra.dll (<export>)", cut to 127
// characters, and the export returns 1.
//
// Loading this library binds the core's message display to Sendwise's
// ErrorMessage. Windows run on the GUI thread only.

#include "effectra/effectra_core.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QComboBox;

namespace effectra {

// --- colour boxes ---

// Clears ColorBox and CodeList and fills them with the colour list of the
// panel class (names in Language, each item showing its colour), then
// selects item 1. Result 0; a ColorMode other than 0 and 1 or a ColorSet
// other than 0 to 2 leaves both empty.
int32_t FillColorBox(QComboBox& ColorBox, QStringList& CodeList, int32_t ColorMode, int32_t ColorSet,
                     int32_t Language, const ErrorProc& OnError);

// --- editing blocks and pages through their dialogs ---
//
// The dispatcher runs the dialog of the block's type: the text effect
// dialogs for the types 2 to 10, the page effect dialogs for 11 to 20.

// Shows the dialog of block MacroIndex of the shot data file FileName and
// writes its lines in place of the block: 1 replaced (or an exception
// caught), 0 cancelled, unchanged or refused (a direct command shows its
// notice, a type without a dialog 305), 302, 303, 308 and 310 shown
// failures. NewFlag: the block was just inserted from its defaults (its name
// read as the type's table name, the dialog starting from the defaults).
int32_t EditMacro(int32_t PanelCode, const QString& FileName, int32_t MacroIndex, uint8_t ReportErrorMode,
                  int32_t ErrorShowTime, uint8_t NewFlag, int32_t Language, const ErrorProc& OnError);

// The same for page PageNo of a page data file, 359 for a missing file.
int32_t EditMLMacro(int32_t PanelCode, const QString& FileName, int32_t PageNo, uint8_t ReportErrorMode,
                    int32_t ErrorShowTime, uint8_t NewFlag, int32_t Language, const ErrorProc& OnError);

// The dialog dispatcher: type 1 shows "Direct command not editable in this
// version." and gives 0, types 2 to 20 the dialog's result, any other type
// shows 305 and gives 305. Params: the block's fields; Block: its texts on
// entry and, after OK, its new lines.
int32_t FetchMacroForm(int32_t PanelCode, int32_t MacroNo, int32_t RepeatCount, const QString& Name,
                       uint8_t NewFlag, QStringList& Params, QStringList& Block, uint8_t ReportErrorMode,
                       int32_t ErrorShowTime, int32_t Language, const ErrorProc& OnError);

// The direct command's "dialog": shows the same notice and gives 0.
int32_t FetchMacroForm001(int32_t PanelCode, int32_t RepeatCount, const QString& Name, uint8_t NewFlag,
                          QStringList& Params, QStringList& Block, uint8_t ReportErrorMode, int32_t ErrorShowTime,
                          int32_t Language, const ErrorProc& OnError);

// --- text effect dialogs (macro types 2 to 10) ---
//
// Each shows its dialog modally over the block's parameter fields Params
// (refilled from the type's defaults when NewFlag is set) and its texts
// (Block, in). On OK Block holds the block's four new lines. Result 1 when
// OK was pressed and a control was changed, 0 for Cancel (Block unchanged)
// or OK without a change, 261 for an unknown panel code (shown with
// ErrorMessage; no window), 1 after an exception.

#define EFFECTRA_TEXT_EFFECT_DIALOG(NAME)                                                                      \
    int32_t NAME(int32_t PanelCode, int32_t RepeatCount, const QString& Name, uint8_t NewFlag,                \
                 QStringList& Params, QStringList& Block, uint8_t ReportErrorMode, int32_t ErrorShowTime,    \
                 int32_t Language, const ErrorProc& OnError)

EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm002); // Moving Text
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm003); // Stay Text
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm004); // Normal Flash Text
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm005); // Invert Flash Text
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm006); // Time
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm007); // Date
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm008); // Pause
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm009); // Color Flash Text
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm010); // Picture

// --- page effect dialogs (macro types 11 to 20) ---
//
// The same parameters and results for the page block of a multi-row page:
// Params its parameter fields, Block its texts in and, on OK, the page's
// lines out: the page block (its repeat count the panel's module rows), the
// row pass blocks of every row and the closing "[Page]". A new page always
// answers 1 (its Cancel is disabled).

EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm011); // Book Page
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm012); // Diapositiv Page
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm013); // Jealousy Page
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm014); // Flash Page
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm015); // Color Flash Page
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm016); // Invert Flash Page
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm017); // Rolling Page
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm018); // Date/Time Page
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm019); // Picture Page
EFFECTRA_TEXT_EFFECT_DIALOG(FetchMacroForm020); // Pause Page

#undef EFFECTRA_TEXT_EFFECT_DIALOG

// The same dialogs without the export frame, for the library's dispatcher:
// MacroNo 2 to 10 (text effects) or 11 to 20 (page effects); exceptions pass
// to the caller.
int32_t runTextEffectDialog(int32_t MacroNo, int32_t PanelCode, int32_t RepeatCount, const QString& Name,
                            uint8_t NewFlag, QStringList& Params, QStringList& Block, uint8_t ReportErrorMode,
                            int32_t ErrorShowTime, int32_t Language);
int32_t runPageEffectDialog(int32_t MacroNo, int32_t PanelCode, int32_t RepeatCount, const QString& Name,
                            uint8_t NewFlag, QStringList& Params, QStringList& Block, uint8_t ReportErrorMode,
                            int32_t ErrorShowTime, int32_t Language);

} // namespace effectra

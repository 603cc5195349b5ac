/*
 * Prepares a macro dialog: it looks up the panel, then settles which parameters and repeat count
 * the dialog starts from. startDialog() gives up with an empty result when dialogPanel() finds no
 * panel, and by then the error message has been raised. A successful lookup also records the model
 * name in the shared ModuleState.
 */
#include "dialogpanel.h"

#include "errordisplay.h"

#include "effectra/macroresult.h"
#include "effectra/macrotable.h"
#include "effectra/modulestate.h"
#include "effectra/paramcodes.h"

#include "sendwise/sendwise.h"
#include "wirelink/wirelink.h"

namespace effectra::dialogs {

std::optional<DialogPanel> dialogPanel(std::int32_t panelCode, const QString& macroName, bool reportErrorMode,
                                       std::int32_t errorShowTime, std::int32_t language)
{
    QString model;
    DialogPanel panel;
    std::int32_t brightness = 0, panelModul = 0, seriesDigit = 0, moduleColumns = 0, spareInt = 0;
    bool seriesFamily = false, threeShot = false, multiLine = false, spare1 = false, spare2 = false, spare3 = false;
    // Only the model, colour mode, colour set and module rows are used afterwards; the other
    // variables are there to fill the call's argument list.
    if (!wirelink::GetPanelProperties(panelCode, model, panel.colorMode, panel.colorSet, brightness, panelModul,
                                      seriesDigit, panel.moduleRows, moduleColumns, spareInt, seriesFamily, threeShot,
                                      multiLine, spare1, spare2, spare3, &effectraErrorBox)) {
        sendwise::ErrorMessage(macro_result::kUnknownPanel, ModuleState::instance().detail(), macroName,
                               QStringLiteral("Text in commas above is Name of Macro."), {}, {}, reportErrorMode,
                               errorShowTime, language);
        return std::nullopt;
    }
    ModuleState::instance().setPanelModelName(model);
    return panel;
}

std::optional<DialogStart> startDialog(std::int32_t macroNo, std::int32_t panelCode, std::int32_t repeatCount,
                                       const QString& macroName, bool newBlock, QStringList& params,
                                       bool reportErrorMode, std::int32_t errorShowTime, std::int32_t language)
{
    // Binding precedes dialogPanel(), the first step here that can raise an error message.
    bindErrorDisplay();
    const std::optional<DialogPanel> panel =
        dialogPanel(panelCode, macroName, reportErrorMode, errorShowTime, language);
    if (!panel)
        return std::nullopt;
    DialogStart start{*panel, repeatCount};
    // An existing block keeps the caller's params and repeatCount; a new one has both replaced. An
    // unknown panel returns earlier, leaving params as they were.
    if (newBlock) {
        const std::optional<MacroConst> row = lookupMacroType(macroNo, language);
        start.repeatCount = row->repeatCount;
        params = splitParameterLine(row->defaultParameterLine);
    }
    return start;
}

} // namespace effectra::dialogs

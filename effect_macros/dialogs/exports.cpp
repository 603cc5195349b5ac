// The text effect dialogs' exports: each asks for the panel's colours,
// prepares the dialog's values from the block and shows its window.
#include "effectra/effectra.h"

#include "effectra/macrotable.h"
#include "effectra/modulestate.h"
#include "effectra/paramcodes.h"
#include "effectra/texteffectform.h"

#include "effect_macros/core/frame.h"

#include "errordisplay.h"
#include "texteffectdialog.h"

#include "sendwise/sendwise.h"
#include "wirelink/wirelink.h"

namespace effectra {
namespace {

namespace mr = macro_result;

struct PanelColors {
    int32_t colorMode = 0;
    int32_t colorSet = 0;
};

std::optional<PanelColors> panelColors(int32_t panelCode)
{
    QString model;
    PanelColors colors;
    int32_t brightness = 0, panelModul = 0, seriesDigit = 0, moduleRows = 0, moduleColumns = 0, spareInt = 0;
    bool seriesFamily = false, threeShot = false, multiLine = false, spare1 = false, spare2 = false, spare3 = false;
    if (!wirelink::GetPanelProperties(panelCode, model, colors.colorMode, colors.colorSet, brightness, panelModul,
                                      seriesDigit, moduleRows, moduleColumns, spareInt, seriesFamily, threeShot,
                                      multiLine, spare1, spare2, spare3, &dialogs::effectraErrorBox))
        return std::nullopt;
    ModuleState::instance().setPanelModelName(model);
    return colors;
}

} // namespace

int32_t runTextEffectDialog(int32_t MacroNo, int32_t PanelCode, int32_t RepeatCount, const QString& Name,
                            uint8_t NewFlag, QStringList& Params, QStringList& Block, uint8_t ReportErrorMode,
                            int32_t ErrorShowTime, int32_t Language)
{
    dialogs::bindErrorDisplay();
    const std::optional<PanelColors> colors = panelColors(PanelCode);
    if (!colors) {
        sendwise::ErrorMessage(mr::kUnknownPanel, ModuleState::instance().detail(), Name,
                               QStringLiteral("Text in commas above is Name of Macro."), {}, {}, ReportErrorMode != 0,
                               ErrorShowTime, Language);
        return mr::kUnknownPanel;
    }
    TextEffectForm form(MacroNo, colors->colorMode, colors->colorSet, Language);
    int32_t repeatCount = RepeatCount;
    if (NewFlag != 0) {
        const std::optional<MacroConst> row = lookupMacroType(MacroNo, Language);
        repeatCount = row->repeatCount;
        Params = splitParameterLine(row->defaultParameterLine);
    }
    form.setText(form.nameEdit(), Name);
    form.readParams(Params, repeatCount);
    if (NewFlag == 0 && !Block.isEmpty() && !form.mainTextEdit().isEmpty())
        form.setText(form.mainTextEdit(), Block.at(0));

    dialogs::TextEffectDialog dialog(form);
    dialog.clearChanged();
    if (dialog.exec() != QDialog::Accepted)
        return mr::kDone;
    Block = form.blockLines();
    return dialog.changed() ? mr::kExceptionOrChanged : mr::kDone;
}

#define EFFECTRA_TEXT_EFFECT_EXPORT(NAME, TYPE)                                                                \
    int32_t NAME(int32_t PanelCode, int32_t RepeatCount, const QString& Name, uint8_t NewFlag,                \
                 QStringList& Params, QStringList& Block, uint8_t ReportErrorMode, int32_t ErrorShowTime,    \
                 int32_t Language, const ErrorProc& OnError)                                                 \
    {                                                                                                        \
        return detail::framedInt(#NAME, OnError, [&] {                                                       \
            return runTextEffectDialog(TYPE, PanelCode, RepeatCount, Name, NewFlag, Params, Block,           \
                                       ReportErrorMode, ErrorShowTime, Language);                            \
        });                                                                                                  \
    }

EFFECTRA_TEXT_EFFECT_EXPORT(FetchMacroForm002, 2)
EFFECTRA_TEXT_EFFECT_EXPORT(FetchMacroForm003, 3)
EFFECTRA_TEXT_EFFECT_EXPORT(FetchMacroForm004, 4)
EFFECTRA_TEXT_EFFECT_EXPORT(FetchMacroForm005, 5)
EFFECTRA_TEXT_EFFECT_EXPORT(FetchMacroForm006, 6)
EFFECTRA_TEXT_EFFECT_EXPORT(FetchMacroForm007, 7)
EFFECTRA_TEXT_EFFECT_EXPORT(FetchMacroForm008, 8)
EFFECTRA_TEXT_EFFECT_EXPORT(FetchMacroForm009, 9)
EFFECTRA_TEXT_EFFECT_EXPORT(FetchMacroForm010, 10)

#undef EFFECTRA_TEXT_EFFECT_EXPORT

} // namespace effectra

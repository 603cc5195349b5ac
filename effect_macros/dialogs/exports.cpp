// The text effect dialogs' exports: each asks for the panel's colours,
// prepares the dialog's values from the block and shows its window.
#include "effectra/effectra.h"

#include "effectra/macroresult.h"
#include "effectra/texteffectform.h"

#include "dialogexport.h"
#include "dialogpanel.h"
#include "texteffectdialog.h"

namespace effectra {
namespace mr = macro_result;

// One runner serves the types 2 to 10, with MacroNo telling the form which one it is. The form is
// filled before the dialog is built over it.
int32_t runTextEffectDialog(int32_t MacroNo, int32_t PanelCode, int32_t RepeatCount, const QString& Name,
                            uint8_t NewFlag, QStringList& Params, QStringList& Block, uint8_t ReportErrorMode,
                            int32_t ErrorShowTime, int32_t Language)
{
    const std::optional<dialogs::DialogStart> start = dialogs::startDialog(
        MacroNo, PanelCode, RepeatCount, Name, NewFlag != 0, Params, ReportErrorMode != 0, ErrorShowTime, Language);
    // Without a start the run ends here: no form or window is made and Block keeps its texts.
    if (!start)
        return mr::kUnknownPanel;
    TextEffectForm form(MacroNo, start->panel.colorMode, start->panel.colorSet, Language);
    form.setText(form.nameEdit(), Name);
    form.readParams(Params, start->repeatCount);
    // An existing block brings its text in the first line of Block. A new one, an empty Block or a
    // type without a main text edit skips this.
    if (NewFlag == 0 && !Block.isEmpty() && !form.mainTextEdit().isEmpty())
        form.setText(form.mainTextEdit(), Block.at(0));

    dialogs::TextEffectDialog dialog(form);
    // Only changes made from here on may count for the result.
    dialog.clearChanged();
    // Block is written inside the callback, so it stays untouched unless dialogResult calls it.
    return dialogs::dialogResult(dialog, [&] { Block = form.blockLines(); });
}

EFFECTRA_DIALOG_EXPORT(FetchMacroForm002, 2, runTextEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm003, 3, runTextEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm004, 4, runTextEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm005, 5, runTextEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm006, 6, runTextEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm007, 7, runTextEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm008, 8, runTextEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm009, 9, runTextEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm010, 10, runTextEffectDialog)

} // namespace effectra

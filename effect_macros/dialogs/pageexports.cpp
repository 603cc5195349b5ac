// The page effect dialogs' exports: each asks for the panel's colours and
// rows, prepares the dialog's values from the page block and shows its
// window; OK writes the page and its row pass blocks.
#include "effectra/effectra.h"

#include "effectra/macroresult.h"
#include "effectra/pageeffectform.h"

#include "dialogexport.h"
#include "dialogpanel.h"
#include "pageeffectdialog.h"

namespace effectra {
namespace mr = macro_result;

// Runs one page dialog from start to result: the panel code is turned into rows and colours, a
// PageEffectForm is built from them and filled from Params and Block, and the dialog edits that
// form in place. The form is declared before the dialog, so it is destroyed after the dialog that
// refers to it. The export macros at the end bind ten type numbers to this one body.
int32_t runPageEffectDialog(int32_t MacroNo, int32_t PanelCode, int32_t RepeatCount, const QString& Name,
                            uint8_t NewFlag, QStringList& Params, QStringList& Block, uint8_t ReportErrorMode,
                            int32_t ErrorShowTime, int32_t Language)
{
    const std::optional<dialogs::DialogStart> start = dialogs::startDialog(
        MacroNo, PanelCode, RepeatCount, Name, NewFlag != 0, Params, ReportErrorMode != 0, ErrorShowTime, Language);
    if (!start)
        return mr::kUnknownPanel;
    const dialogs::DialogPanel& panel = start->panel;
    PageEffectForm form(MacroNo, panel.moduleRows, panel.colorMode, panel.colorSet, Language);
    form.setText(form.nameEdit(), Name);
    form.readPage(Params, start->repeatCount, Block, NewFlag != 0);

    dialogs::PageEffectDialog dialog(form);
    dialog.clearChanged();
    // Comes after clearChanged(), because setNewPage() marks the page as changed and the other
    // order would wipe that mark.
    if (NewFlag != 0)
        dialog.setNewPage();
    // Block is assigned only inside this callback, so the caller's lines stay as they were unless
    // dialogResult runs it.
    return dialogs::dialogResult(dialog, [&] { Block = form.acceptedPageLines(); });
}

EFFECTRA_DIALOG_EXPORT(FetchMacroForm011, 11, runPageEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm012, 12, runPageEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm013, 13, runPageEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm014, 14, runPageEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm015, 15, runPageEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm016, 16, runPageEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm017, 17, runPageEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm018, 18, runPageEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm019, 19, runPageEffectDialog)
EFFECTRA_DIALOG_EXPORT(FetchMacroForm020, 20, runPageEffectDialog)

} // namespace effectra

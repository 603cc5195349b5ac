#include "macroforms.h"

#include "effectra/effectra.h"
#include "effectra/texteffectform.h"

#include <QMessageBox>


namespace effectra::dialogs {
namespace {

int runTextEffectRequest(MacroFormRequest& request)
{
    return runTextEffectDialog(request.macroNo, request.panelCode, request.repeatCount, request.name,
                               request.newFlag ? 1 : 0, request.params, request.block,
                               request.reportErrorMode ? 1 : 0, request.errorShowTime, request.language);
}

// Every type with a dialog; the page dialogs (11 to 20) take their row here.
constexpr MacroDialogRange kMacroDialogs[] = {
    {kFirstTextEffectType, kLastTextEffectType, &runTextEffectRequest},
};

} // namespace

MacroDialog macroDialogOf(int macroNo)
{
    for (const MacroDialogRange& range : kMacroDialogs) {
        if (macroNo >= range.firstType && macroNo <= range.lastType)
            return range.run;
    }
    return nullptr;
}

MacroFormHost macroFormHost()
{
    return {[](MacroFormRequest& request) {
                const MacroDialog dialog = macroDialogOf(request.macroNo);
                return dialog ? dialog(request) : 0;
            },
            &showInformationBox};
}

void showInformationBox(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("EffectraInformationBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace effectra::dialogs

/*
 * Finds the dialog for a macro type and gives the dispatcher two callbacks, one to run it and one
 * to show a notice. A request goes through macroDialogOf to an instance of runRequest, which
 * unpacks it for the text or the page runner.
 */
#include "macroforms.h"

#include "effectra/effectra.h"
#include "effectra/macrotable.h"
#include "effectra/texteffectform.h"

#include <QMessageBox>


namespace effectra::dialogs {
namespace {

// A family's dialog runner over one request.
template <auto Runner>
int runRequest(MacroFormRequest& request)
{
    // params and block are passed as references, so the lines the runner writes arrive back in the
    // request.
    return Runner(request.macroNo, request.panelCode, request.repeatCount, request.name, request.newFlag ? 1 : 0,
                  request.params, request.block, request.reportErrorMode ? 1 : 0, request.errorShowTime,
                  request.language);
}

// Every type with a dialog.
constexpr MacroDialogRange kMacroDialogs[] = {
    {kFirstTextEffectType, kLastTextEffectType, &runRequest<&runTextEffectDialog>},
    {kFirstPageType, kLastPageType, &runRequest<&runPageEffectDialog>},
};

} // namespace

MacroDialog macroDialogOf(int macroNo)
{
    for (const MacroDialogRange& range : kMacroDialogs) {
        // Both ends belong to the range.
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
    // Plain text stops Qt from reading markup into a message that contains angle brackets.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace effectra::dialogs

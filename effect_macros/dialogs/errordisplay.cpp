/*
 * Routes the core's messages to Sendwise. A constant at namespace scope calls bindErrorDisplay
 * while static objects are initialised, so no caller has to do it. The handler captures nothing
 * and hands on its nine arguments in the same order.
 */
#include "errordisplay.h"

#include "effectra/modulestate.h"

#include "sendwise/sendwise.h"
#include "shared_dialogs/dialogs/errorbox.h"

namespace effectra::dialogs {

void bindErrorDisplay()
{
    ModuleState::instance().setErrorMessageHandler(
        [](int code, int detail, const QString& text1, const QString& text2, const QString& text3,
           const QString& text4, bool reportErrorMode, int errorShowTime, int language) {
            sendwise::ErrorMessage(code, detail, text1, text2, text3, text4, reportErrorMode, errorShowTime,
                                   language);
        });
}

void effectraErrorBox(const QString& text) { sendwise::showErrorText(text); }

namespace {
// Whoever loads the library gets its messages shown.
[[maybe_unused]] const bool kBoundAtLoad = (bindErrorDisplay(), true);
} // namespace

} // namespace effectra::dialogs

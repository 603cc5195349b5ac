#pragma once
// The windows behind the dialog dispatcher of EditMacro, EditMLMacro and
// FetchMacroForm: one table of the macro types that have a dialog, and the
// information box of the direct command.

#include "effectra/blockeditor.h"

namespace effectra::dialogs {

// A type's dialog over one request: 1 OK and changed, 0 cancelled or
// unchanged, 261 unknown panel (shown); exceptions pass to the caller.
using MacroDialog = int (*)(MacroFormRequest& request);

struct MacroDialogRange {
    int firstType;
    int lastType;
    MacroDialog run;
};

// The dialog of a type, or null when the table has none (the dispatcher then
// answers 0 without a window).
MacroDialog macroDialogOf(int macroNo);

// The host the dispatcher runs the table's dialogs and the notice through.
MacroFormHost macroFormHost();

// The information box with an OK button.
void showInformationBox(const QString& text);

} // namespace effectra::dialogs

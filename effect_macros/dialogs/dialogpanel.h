#pragma once
// What a macro dialog needs of the panel it edits for (its colour class and
// its module rows, from the panel link library's model table) and the steps
// every dialog call begins and ends with.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace effectra::dialogs {

struct DialogPanel {
    std::int32_t colorMode = 0;
    std::int32_t colorSet = 0;
    std::int32_t moduleRows = 1;
};

// The panel of a known code (its model name goes to the module state); for
// an unknown one the 261 message naming the macro is shown and nothing
// comes back.
std::optional<DialogPanel> dialogPanel(std::int32_t panelCode, const QString& macroName, bool reportErrorMode,
                                       std::int32_t errorShowTime, std::int32_t language);

// The start every macro dialog call shares: the panel (nothing once the 261
// message was shown) and the rows the stored block holds; a new block takes
// the type's default parameter line into params and the table's repeat
// count.
struct DialogStart {
    DialogPanel panel;
    std::int32_t repeatCount = 0;
};
std::optional<DialogStart> startDialog(std::int32_t macroNo, std::int32_t panelCode, std::int32_t repeatCount,
                                       const QString& macroName, bool newBlock, QStringList& params,
                                       bool reportErrorMode, std::int32_t errorShowTime, std::int32_t language);

// Shows the dialog modally. OK writes the block (write) and answers 1 when
// the dialog changed it, else 0; Cancel answers 0 and writes nothing.
template <class Dialog, class Write>
std::int32_t dialogResult(Dialog& dialog, Write&& write)
{
    if (dialog.exec() != Dialog::Accepted)
        return 0;
    write();
    return dialog.changed() ? 1 : 0;
}

} // namespace effectra::dialogs

/*
 * Turns a reader's result code into the failure shown to the user, by looking it up in the
 * caller's table and picking the text in the current language.
 */
#include "bitmap_editing/core/openfailure.h"

namespace bitmapedit {

std::optional<OpenOutcome> failureFor(std::int32_t code, std::span<const FailureTexts> table,
                                      lumiscroll::Language language)
{
    for (const FailureTexts& entry : table) {
        if (entry.code != code)
            continue;
        OpenOutcome outcome;
        outcome.shownCode = code;
        outcome.text = lumiscroll::pick(language, QString::fromUtf8(entry.english), QString::fromUtf8(entry.slovak));
        outcome.withFileName = code != 1;
        return outcome;
    }
    // Reached for 0 and for codes the table lacks; the open routines take the empty result as
    // leave to go on.
    return std::nullopt;
}

OpenOutcome unknownPanelFailure(std::int32_t code, lumiscroll::Language language)
{
    OpenOutcome failure;
    failure.shownCode = code;
    failure.text =
        lumiscroll::pick(language, QStringLiteral("Uncorrect Panel code."), QStringLiteral("Nekorektný kód panelu."));
    return failure;
}

} // namespace bitmapedit

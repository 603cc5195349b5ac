#pragma once
// What the open routines of the bitmap editors report: the code the error
// display shows and the text of the failure in the current language.

#include "common/language.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace bitmapedit {

struct OpenOutcome {
    std::int32_t shownCode = 0; // 0: no failure
    QString text;               // the failure's text, empty for the unshown ones
    bool withFileName = true;   // code 1 is shown without the file's name
    bool dataRead = false;      // the data reader answered 0
    bool failed() const { return shownCode != 0; }
};

struct FailureTexts {
    std::int32_t code;
    const char* english;
    const char* slovak;
};

// The failure of reader result code among table, or nothing.
std::optional<OpenOutcome> failureFor(std::int32_t code, std::span<const FailureTexts> table,
                                      lumiscroll::Language language);

// The failure of a head whose panel code is not a known model.
OpenOutcome unknownPanelFailure(std::int32_t code, lumiscroll::Language language);

} // namespace bitmapedit

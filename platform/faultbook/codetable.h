#pragma once
// The table behind the error text service: one row per result code with its
// help topic and its explanation in English and Slovak, plus how the texts
// that callers pass in are to be presented for that code.

#include <cstdint>

namespace faultbook {

// What the caller's first text names, which decides the headline's wording.
enum class Subject : std::uint8_t {
    Neutral, // any text (a path, a macro name, a hint such as "in catalog file")
    File,    // a document or data file
    Port,    // a serial port
    Macro,   // a macro block or page block, by its name
    Page,    // a page of a page file, by its name
};

// What the caller's second text holds, which decides the third line.
enum class Context : std::uint8_t {
    Plain,    // shown as it came (a function name, a hint, nothing)
    Line,     // a line number of the shot being compiled
    Block,    // a block position in a data file
    Page,     // a page number
    Expected, // the port setting that should have been read back
    Setting,  // the name of the port setting that read back differently
};

struct CodeText {
    std::int32_t code;
    std::int32_t helpTopic;
    Subject subject;
    Context context;
    const char16_t* english;
    const char16_t* slovak;
};

// Help topics: every known code has a page of its own, topic 10000 + code,
// so that a help author finds the page of error 277 at topic 10277. Topic
// 10000 is the general page on error messages, shown for unknown codes. The
// suite's menu topics all lie below 10000.
constexpr std::int32_t kHelpTopicBase = 10000;
constexpr std::int32_t kFallbackHelpTopic = kHelpTopicBase;

// The row of a code, or null when the table does not know it.
const CodeText* findCode(std::int32_t code);

// The explanation given for a code the table does not know.
const char16_t* fallbackText(bool slovak);

} // namespace faultbook

#pragma once
// The constant table of the 23 macro types: names in both languages, the
// template the compiler expands, the default parameter and text lines of a
// new block and the default repeat count; and the default blocks and pages
// built from it.

#include <QString>
#include <QStringList>

#include <optional>

namespace effectra {

inline constexpr int kMacroTypeCount = 23;
inline constexpr int kUnknownMacroType = 0;
inline constexpr int kDirectCommandType = 1;
inline constexpr int kFirstPageType = 11;
inline constexpr int kLastPageType = 20;
inline constexpr int kPageTextSubmacroType = 21;
inline constexpr int kPageCommandSubmacroType = 22;
inline constexpr int kPauseType = 8;

struct MacroTypeRow {
    const char16_t* english;
    const char16_t* slovak;
    int repeatCount;
    const char16_t* macroTemplate;
    const char16_t* defaultParameterLine;
    const char16_t* defaultTextLine;
};

// The row lookup every part of the library shares.
struct MacroConst {
    QString name;
    QString macroTemplate;
    QString defaultParameterLine;
    QString defaultTextLine;
    int repeatCount = 0;
};

constexpr bool isMacroType(int type) { return type >= 0 && type < kMacroTypeCount; }

// nullptr for a type outside 0 to 22.
const MacroTypeRow* macroTypeRow(int type);

// Language 1 is Slovak, anything else English. Nothing for an unknown type.
std::optional<MacroConst> lookupMacroType(int type, int language);

// The type's name; empty for a type outside the table.
QString macroTypeName(int type, int language);

// "(R00C00," + type + "," + repeat count + "," + name + "),".
QString defaultMacroHeader(int type, int language);

// The four lines of a new block of type 2 to 22 (header, default parameter
// line, default text line, "()"); empty for every other type.
QStringList defaultMacroBlockLines(int type, int language);

// A new page: the default block, an empty line and "[Page]".
QStringList defaultPageLines(int type, int language);

} // namespace effectra

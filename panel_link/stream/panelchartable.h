#pragma once
// The panel's character table: the 192 glyph codes a text character of the
// command language compiles to. A character's glyph code is the index of its
// first occurrence, so "§" is 126 and the fillers 146 to 191 are never
// produced by text (they only give the table its full size).

#include <QChar>
#include <QStringView>

namespace wirelink {

inline constexpr int kGlyphCount = 192;

// All 192 entries in glyph-code order.
QStringView panelCharTable();

// The glyph code of c, or -1 when the table lacks it (such a character is
// dropped from a text without an error).
int glyphCode(QChar c);

// The character a glyph code stands for (0 to 191); a null QChar outside.
QChar glyphCharacter(int code);

// True for the codes a text character can produce (its first occurrence).
bool isReachableGlyph(int code);

} // namespace wirelink

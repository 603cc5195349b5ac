#pragma once
// The panel code page of ChangeCodeSet (and of the simulator's input): 256
// characters, position i holding the character that becomes code i. Codes 0
// to 127 are ASCII, 128 to 171 the Czech and Slovak letters of the
// Kamenický code page, 172 to 255 Windows-1250, each with a few exceptions
// of its own.

#include <QChar>
#include <QString>
#include <QStringView>

namespace wirelink {

inline constexpr int kCodePageSize = 256;

// All 256 positions.
QStringView panelCodePage();

// The first position of c in the code page, or -1.
int panelCodePosition(QChar c);

// Each character replaced by the character whose Windows-1250 code is its
// first position in the code page (so the converted text is written to a
// file as exactly those codes); characters the code page lacks are dropped.
QString toPanelCodeSet(QStringView text);

} // namespace wirelink

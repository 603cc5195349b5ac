#pragma once
// The macro compiler: from macro blocks to panel command strings. It holds
// no state of its own, so the library's exports and the simulator share it;
// messages of the header search go to the sink of the ReaderContext.
//
// Expansion of a template with a block's parameter values, texts and repeat
// count, in this order: the repeat group is copied, the parameter
// placeholders are filled, commas that stand after a comma are removed, the
// string is optimised, and the text placeholders are filled. Only the
// template's own placeholders are filled, in one pass from the left: a value
// or a text that looks like a placeholder stays what it is. Quotes inside a
// text are doubled, as the command language reads them.

#include "effectra/blockreader.h"

#include <QString>
#include <QStringList>

namespace effectra {

// The repeat count field has two digits; larger counts are taken as this.
inline constexpr int kMaxRepeatCount = 99;

QString expandMacroTemplate(const QString& macroTemplate, const QStringList& params, const QStringList& texts,
                            int repeatCount);

// Removes fields that a later field makes redundant (a speed, font, colour
// or invert setting overridden before anything shows it, two inversions in
// a row, a ")" that closes nothing, commands a block may not hold).
QString optimizeCommandString(const QString& command);

// One command line per block of the data part whose header decodes (300),
// in block order. A block whose parameter line cannot be read is compiled
// from its type's defaults. Throws EFileIsDamaged when the lines hold no
// "[Data Array]": the search for blocks starts after it.
QStringList compileShotLines(const QStringList& lines, const ReaderContext& context);

// Writes the command file dstFile for the shot document srcFile: 0, or 308
// when srcFile does not exist. An exception (a file that cannot be read, a
// damaged data part, a command file that cannot be written) leaves no
// command file behind. The command file is created with mode 0600 and never
// through a symbolic link.
int preprocessShotFile(const QString& srcFile, const QString& dstFile, const ReaderContext& context);

} // namespace effectra

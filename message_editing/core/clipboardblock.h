#pragma once
// The clipboard block of a cut or copied block (shot editor) or page (page
// editor): little-endian 32-bit integers, the number of lines, then each
// line as its length in UTF-16 code units followed by one integer per code
// unit. Each program uses only its own registered format.
//
// What the clipboard holds may come from any program, so the reader checks
// every count and length against the data and refuses what does not fit.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace messageediting {

inline const QString kShotClipboardName = QStringLiteral("Lx_SHT_Shot_Data_v0");
inline const QString kPageClipboardName = QStringLiteral("Lx_FLN_PageShot_Data_v0");

// The MIME type a registered format name stands for on the clipboard:
// "Lx_SHT_Shot_Data_v0" -> "application/x-lx-sht-shot-data-v0".
QString clipboardMimeType(const QString& registeredName);

// Bounds on a block that is read: more than the largest block an editor
// puts there, far less than would strain the program.
inline constexpr qsizetype kClipboardMaxBytes = 16 * 1024 * 1024;
inline constexpr qsizetype kClipboardMaxLines = 65536;

// (1 + sum of (L + 1)) x 4 bytes.
QByteArray encodeClipboardBlock(const QStringList& lines);

// The lines of a block, or nothing when the data is not a whole block:
// a size that is not a multiple of 4 or over the bound, a count or length
// that runs past the data, a code unit above 0xFFFF, a CR or LF inside a
// line, or bytes after the last line that are not zero.
std::optional<QStringList> decodeClipboardBlock(const QByteArray& data);

} // namespace messageediting

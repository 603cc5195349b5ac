#pragma once
// Line-oriented text files of the suite: Windows-1250, lines written with
// CR LF; CR LF, LF and a lone CR are all read as line ends.

#include <QString>
#include <QStringList>

namespace lumiscroll {

enum class TextReadStatus { Ok, NotFound, ReadError, TooLarge };

struct TextReadResult {
    TextReadStatus status = TextReadStatus::ReadError;
    QStringList lines;
    bool ok() const { return status == TextReadStatus::Ok; }
};

// Documents are small; anything larger than this is not a document of the
// suite and is refused rather than read into memory.
constexpr qint64 kMaxTextFileBytes = 64 * 1024 * 1024;

QStringList splitLines(const QString& text);
QString joinLinesCrLf(const QStringList& lines);

// Missing files, folders and anything else that is not a regular file (a
// FIFO, a device) are NotFound.
TextReadResult readTextLines(const QString& path);
// Replaces the file as a whole (common/wholefile.h): the old file stays
// intact when any write fails, a full disk included.
bool writeTextLines(const QString& path, const QStringList& lines);
// Appends each line followed by CR LF to a regular file, creating the file
// when it is missing; anything else is not written (common/wholefile.h).
bool appendTextLines(const QString& path, const QStringList& lines);

} // namespace lumiscroll

/*
 * Reads and writes text files as lists of lines in code page 1250. Reading decodes the bytes and
 * then splits at any of three line ends, while writing joins with CR LF and then encodes, so a
 * file read and written back ends up with uniform line ends.
 */
#include "common/textfile.h"

#include "common/cp1250.h"

#include "common/wholefile.h"

namespace lumiscroll {

QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString current;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            lines.append(current);
            current.clear();
            // CR LF counts as one line end, so "a\r\nb\rc" gives a, b and c.
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            lines.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    // Text after the last line end is a line of its own, but a final line end adds none: "a\n"
    // gives one line, "a\n\n" two.
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

QString joinLinesCrLf(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

TextReadResult readTextLines(const QString& path)
{
    TextReadResult result;
    const FileReadResult read = readRegularFile(path, kMaxTextFileBytes);
    switch (read.status) {
    case FileReadStatus::Ok:
        result.lines = splitLines(decodeCp1250(read.bytes));
        result.status = TextReadStatus::Ok;
        break;
    // Something at the path that is no regular file is reported as if nothing were there.
    case FileReadStatus::NotFound:
    case FileReadStatus::NotRegular:
        result.status = TextReadStatus::NotFound;
        break;
    case FileReadStatus::TooLarge:
        result.status = TextReadStatus::TooLarge;
        break;
    case FileReadStatus::ReadError:
        result.status = TextReadStatus::ReadError;
        break;
    }
    return result;
}

bool writeTextLines(const QString& path, const QStringList& lines)
{
    return replaceFile(path, encodeCp1250(joinLinesCrLf(lines)));
}

bool appendTextLines(const QString& path, const QStringList& lines)
{
    return appendToRegularFile(path, encodeCp1250(joinLinesCrLf(lines)));
}

} // namespace lumiscroll

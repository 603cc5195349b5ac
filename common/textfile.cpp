#include "common/textfile.h"

#include "common/cp1250.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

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
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            lines.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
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
    QFileInfo info(path);
    if (!info.exists() || info.isDir()) {
        result.status = TextReadStatus::NotFound;
        return result;
    }
    if (info.size() > kMaxTextFileBytes) {
        result.status = TextReadStatus::TooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = TextReadStatus::ReadError;
        return result;
    }
    // Asking for no more than the file held when it was looked at keeps the
    // read from reserving the whole limit for every small document.
    const QByteArray bytes = file.read(std::min(info.size(), kMaxTextFileBytes) + 1);
    if (bytes.size() > kMaxTextFileBytes) {
        result.status = TextReadStatus::TooLarge;
        return result;
    }
    result.lines = splitLines(decodeCp1250(bytes));
    result.status = TextReadStatus::Ok;
    return result;
}

bool writeTextLines(const QString& path, const QStringList& lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = encodeCp1250(joinLinesCrLf(lines));
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool appendTextLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = encodeCp1250(joinLinesCrLf(lines));
    return file.write(bytes) == bytes.size();
}

} // namespace lumiscroll

/*
 * Converts between a list of lines and one flat block of bytes, and derives the MIME name under
 * which it travels. The encoder and decoder share two small integer helpers and must keep the same
 * layout. The encoder accepts whatever it is given, while the decoder gives up at the first
 * mismatch and never returns a partial list.
 */
#include "message_editing/core/clipboardblock.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>

namespace messageediting {
namespace {

void appendInt(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Does no bounds check: the caller must ensure that index lies below data.size() / 4.
std::uint32_t intAt(const QByteArray& data, qsizetype index)
{
    return qFromLittleEndian<std::uint32_t>(data.constData() + index * 4);
}

} // namespace

QString clipboardMimeType(const QString& registeredName)
{
    return QStringLiteral("application/x-") + QString(registeredName).replace(u'_', u'-').toLower();
}

QByteArray encodeClipboardBlock(const QStringList& lines)
{
    QByteArray out;
    // Counts the integers first so that the buffer is reserved once. The lines "AB" and "" need 1
    // + 3 + 1 = 5 integers, 20 bytes: 2, 2, 0x41, 0x42, 0.
    qsizetype integers = 1;
    for (const QString& line : lines)
        integers += line.size() + 1;
    out.reserve(integers * 4);
    appendInt(out, static_cast<std::uint32_t>(lines.size()));
    for (const QString& line : lines) {
        appendInt(out, static_cast<std::uint32_t>(line.size()));
        for (const QChar unit : line)
            appendInt(out, unit.unicode());
    }
    return out;
}

std::optional<QStringList> decodeClipboardBlock(const QByteArray& data)
{
    // At least 4 bytes means the count can be read and integers - 1 below is not negative.
    if (data.size() < 4 || data.size() % 4 != 0 || data.size() > kClipboardMaxBytes)
        return std::nullopt;
    const qsizetype integers = data.size() / 4;
    const std::uint32_t count = intAt(data, 0);
    // Each line takes at least its length integer.
    if (count > kClipboardMaxLines || count > static_cast<std::uint32_t>(integers - 1))
        return std::nullopt;
    QStringList lines;
    lines.reserve(count);
    qsizetype next = 1;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (next >= integers)
            return std::nullopt;
        const std::uint32_t length = intAt(data, next++);
        // next already stands behind the length, so integers - next is what is left for the text,
        // possibly 0.
        if (length > static_cast<std::uint32_t>(integers - next))
            return std::nullopt;
        QString line(static_cast<qsizetype>(length), Qt::Uninitialized);
        for (std::uint32_t k = 0; k < length; ++k) {
            const std::uint32_t unit = intAt(data, next++);
            if (unit > 0xFFFF || unit == u'\r' || unit == u'\n')
                return std::nullopt;
            line[static_cast<qsizetype>(k)] = QChar(static_cast<char16_t>(unit));
        }
        lines.append(line);
    }
    // The block a system hands over may be rounded up; the rest is zeros.
    const bool restIsZero = std::all_of(data.cbegin() + next * 4, data.cend(), [](char c) { return c == 0; });
    if (!restIsZero)
        return std::nullopt;
    return lines;
}

} // namespace messageediting

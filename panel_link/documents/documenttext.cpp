/*
 * Turns the bytes of a file into lines and then into fields and numbers. loadDocument reads the
 * file and hands its bytes to DocumentText::fromBytes; a FieldReader then walks the resulting
 * lines, and parseDecimal judges single fields. The FieldReader keeps a reference to the line
 * list, so the list must outlive it.
 */
#include "panel_link/documents/documenttext.h"

#include "panel_link/documents/brickpath.h"

#include "common/cp1250.h"
#include "common/textfile.h"
#include "common/wholefile.h"

#include <limits>

namespace wirelink::documents {

DocumentText DocumentText::fromBytes(const QByteArray& bytes)
{
    // The leading bytes come from the raw input, before decoding; a shorter input simply gives
    // fewer of them.
    return {lumiscroll::splitLines(lumiscroll::decodeCp1250(bytes)), bytes.left(kLeadingBytes)};
}

LoadedDocument loadDocument(const QString& path)
{
    LoadedDocument loaded;
    // One read gives both the lines and the leading bytes, so that the file
    // cannot change (or become a FIFO) between the two.
    lumiscroll::FileReadResult read = lumiscroll::readRegularFile(nativePath(path), lumiscroll::kMaxTextFileBytes);
    switch (read.status) {
    case lumiscroll::FileReadStatus::Ok:
        break;
    case lumiscroll::FileReadStatus::NotFound:
    case lumiscroll::FileReadStatus::NotRegular:
        loaded.status = DocumentLoad::NotFound;
        return loaded;
    case lumiscroll::FileReadStatus::ReadError:
    case lumiscroll::FileReadStatus::TooLarge:
        loaded.status = DocumentLoad::Unreadable;
        return loaded;
    }
    loaded.text = DocumentText::fromBytes(read.bytes);
    loaded.status = DocumentLoad::Ok;
    return loaded;
}

bool FieldReader::atEnd() const
{
    return m_line >= m_lines.size();
}

void FieldReader::loadLine()
{
    // Splits a line only once: m_loaded stays set until next() has handed out the line's last
    // field.
    if (!m_loaded && m_line < m_lines.size()) {
        m_fields = lineFields(m_lines.at(m_line));
        m_field = 0;
        m_loaded = true;
    }
}

std::optional<QString> FieldReader::next()
{
    if (atEnd())
        return std::nullopt;
    loadLine();
    // The index is always valid here: splitting gives at least one field even for an empty line,
    // and loadLine sets m_field back to 0.
    QString field = m_fields.at(m_field++);
    if (m_field >= m_fields.size()) {
        ++m_line;
        m_loaded = false;
    }
    return field;
}

std::optional<std::int32_t> parseDecimal(QStringView text)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text.front() == QLatin1Char('-');
    if (negative)
        ++i;
    // Rejects both the empty text and a lone minus sign.
    if (i >= text.size())
        return std::nullopt;
    // Accumulate as a negative number so that the most negative value fits.
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 - (c - u'0');
        // Checked after every digit, so the 64-bit value cannot overflow however long the text is.
        if (value < std::numeric_limits<std::int32_t>::min())
            return std::nullopt;
    }
    if (!negative) {
        value = -value;
        // "2147483648" passes the loop as -2147483648 and is caught only here, while the same
        // digits with a minus sign are accepted.
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

QStringList lineFields(const QString& line)
{
    // Empty fields are kept: two TABs in a row give an empty field between them, so later fields
    // hold their positions.
    return line.split(QLatin1Char('\t'));
}

} // namespace wirelink::documents

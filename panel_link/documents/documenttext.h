#pragma once
// The text of a document as every reader sees it: its lines (Windows-1250;
// CR LF, LF or a lone CR end a line) and its first bytes, by which the
// readers tell the older binary formats. The readers parse a DocumentText,
// so that tests and fuzzers can hand them text without a file.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace wirelink::documents {

struct DocumentText {
    QStringList lines;
    QByteArray leadingBytes; // at most kLeadingBytes

    static constexpr qsizetype kLeadingBytes = 8;
    static DocumentText fromBytes(const QByteArray& bytes);
};

enum class DocumentLoad { Ok, NotFound, Unreadable };

struct LoadedDocument {
    DocumentLoad status = DocumentLoad::Unreadable;
    DocumentText text;
};

// Opens the document named by a path in the stored form. Missing files,
// folders and anything else that is not a regular file (a FIFO, a device)
// are NotFound; unreadable or oversized files are Unreadable.
LoadedDocument loadDocument(const QString& path);

// Reads a document field by field: a field ends at a TAB or at the end of
// its line, and the reader runs on from one line to the next. An empty line
// is one empty field.
class FieldReader {
public:
    explicit FieldReader(const QStringList& lines) : m_lines(lines) {}

    bool atEnd() const;
    // The next field, or nothing at the end of the text.
    std::optional<QString> next();

private:
    void loadLine();

    const QStringList& m_lines;
    qsizetype m_line = 0;
    QStringList m_fields;
    qsizetype m_field = 0;
    bool m_loaded = false;
};

// A strict decimal integer: an optional '-' and at least one digit, nothing
// else, within 32 bits.
std::optional<std::int32_t> parseDecimal(QStringView text);

// The fields of one line, as the field reader sees them.
QStringList lineFields(const QString& line);

} // namespace wirelink::documents

#pragma once
// The caller's text file that the block readers continue from: bound to a
// path, opened for reading, read line by line. The whole file is read when it
// is opened (documents are small), so every reader can look at the next line
// before it takes it; that is how a reader stops in front of the next block's
// header instead of swallowing it.

#include <QString>
#include <QStringList>

namespace effectra {

class TextFile {
public:
    TextFile() = default;
    explicit TextFile(const QString& path) : m_path(path) {}
    // An open file over lines held in memory (tests, cut-out parts of a file).
    static TextFile fromLines(const QStringList& lines, const QString& path = QString());
    // Every line of a file; throws SuiteError when it cannot be read.
    static QStringList readLines(const QString& path);

    void assign(const QString& path);
    const QString& path() const { return m_path; }

    // Opens the bound file for reading from its first line. Throws SuiteError
    // when the file cannot be read.
    void reset();
    void close();
    bool isOpen() const { return m_open; }
    // Rewrites the bound file with lines in place: a temporary file in the
    // same folder renamed over it, so that a failed write leaves the old
    // content whole. The file is then open over the new lines from its first
    // line. Throws SuiteError when the file cannot be written.
    void rewrite(const QStringList& lines);

    // The reading calls throw SuiteError on a file that is not open.
    bool atEnd() const;
    // The next line, or an empty string at the end of the file.
    QString readLine();
    // The next line without taking it (empty at the end of the file).
    QString peekLine() const;
    // Lines already read; seek() returns to such a position.
    qsizetype position() const;
    void seek(qsizetype position);

private:
    void requireOpen() const;

    QString m_path;
    QStringList m_lines;
    qsizetype m_next = 0;
    bool m_open = false;
};

} // namespace effectra

#pragma once
// The optional diagnostic log of a check or send: plain Windows-1250 text
// with CR LF lines, opened for appending by every write. An empty file name
// means no log at all; a name of anything but a regular file (a FIFO, a
// device) is not written, as the suite's files are (common/wholefile.h).

#include <QString>
#include <QStringList>

namespace wirelink {

class DiagnosticLog {
public:
    explicit DiagnosticLog(QString fileName) : m_fileName(std::move(fileName)) {}

    bool enabled() const { return !m_fileName.isEmpty(); }
    const QString& fileName() const { return m_fileName; }

    void write(const QStringList& lines) const;
    void write(const QString& line) const { write(QStringList{line}); }
    // Empties the log (the check pass starts with it).
    void clear() const;
    // Creates the log when it is missing, leaving an existing one as it is.
    void touch() const;

    static QString dashes(int count) { return QString(count, QLatin1Char('-')); }

private:
    QString m_fileName;
};

} // namespace wirelink

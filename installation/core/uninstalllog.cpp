/*
 * Reads an uninstall log into a list of lines and answers questions by scanning it, and writes
 * such a log one line at a time. The reading side keeps no index, so section(), installFolder()
 * and itemCount() search the lines afresh on each call. On the writing side create() or
 * openForAppend() must succeed first, because a non-null m_file is what marks the writer as open.
 * All text then passes through writeLine(), and close() gives the file up.
 */
#include "installation/core/uninstalllog.h"

#include "common/cp1250.h"
#include "common/textfile.h"

namespace lumiscroll::installation {

namespace logsection {
QString registryKeys(ScriptRoot root)
{
    return sectionHeader(QStringLiteral("Remove_") + scriptRootName(root) + QStringLiteral("_RegistryKey"));
}
} // namespace logsection

UninstallLog::Load UninstallLog::load(const QString& path)
{
    TextReadResult read = readTextLines(path);
    return Load{read.status, UninstallLog(std::move(read.lines))};
}

std::optional<QStringList> UninstallLog::section(const QString& header) const
{
    // indexOf() compares whole lines and finds the first match. A header followed at once by its
    // end line gives an empty list, which differs from the nullopt of a missing header.
    const qsizetype at = m_lines.indexOf(header);
    if (at < 0)
        return std::nullopt;
    QStringList entries;
    for (qsizetype i = at + 1; i < m_lines.size() && !m_lines.at(i).startsWith(u'<'); ++i) {
        if (!m_lines.at(i).isEmpty())
            entries.append(m_lines.at(i));
    }
    return entries;
}

std::optional<QString> UninstallLog::installFolder() const
{
    const qsizetype at = m_lines.indexOf(logsection::kRemoveDirectory);
    if (at < 0 || at + 1 >= m_lines.size())
        return std::nullopt;
    return m_lines.at(at + 1);
}

int UninstallLog::itemCount() const
{
    int count = 0;
    for (const QString& line : m_lines) {
        if (!line.isEmpty() && !line.startsWith(u'<'))
            ++count;
    }
    return count;
}

bool UninstallLog::isComplete() const
{
    // Both markers must be the very last lines, so a log that stops after the first "<End<" is
    // still incomplete.
    return m_lines.size() >= 2 && m_lines.at(m_lines.size() - 1) == logsection::kEnd
        && m_lines.at(m_lines.size() - 2) == logsection::kEnd;
}

UninstallLogWriter::UninstallLogWriter() = default;
UninstallLogWriter::~UninstallLogWriter() = default;

bool UninstallLogWriter::create(const QString& path, const QString& installFolder)
{
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_file.reset();
        return false;
    }
    return writeLine(logsection::kRemoveDirectory) && writeLine(installFolder);
}

bool UninstallLogWriter::openForAppend(const QString& path)
{
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_file.reset();
        return false;
    }
    return true;
}

bool UninstallLogWriter::isOpen() const
{
    return m_file != nullptr;
}

bool UninstallLogWriter::writeLine(const QString& line)
{
    if (!m_file)
        return false;
    const QByteArray bytes = encodeCp1250(joinLinesCrLf({line}));
    return m_file->write(bytes) == bytes.size() && m_file->flush();
}

bool UninstallLogWriter::finish()
{
    return writeLine(logsection::kEnd) && writeLine(logsection::kEnd);
}

bool UninstallLogWriter::close()
{
    if (!m_file)
        return false;
    // The result is kept from before close(), because QFile::close() ignores a failing flush.
    const bool flushed = m_file->flush();
    m_file->close();
    const bool ok = flushed && m_file->error() == QFileDevice::NoError;
    m_file.reset();
    return ok;
}

} // namespace lumiscroll::installation

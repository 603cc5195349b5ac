/*
 * Keeps a text file as a list of lines in memory with a read position. A file bound to a path
 * holds nothing until reset() loads it or rewrite() stores new lines, and the reading methods
 * throw SuiteError while it is not open. Reads and seeks then work on the list alone, without
 * touching the disk.
 */
#include "effectra/textfile.h"

#include "common/exportframe.h"
#include "common/textfile.h"

namespace effectra {

using lumiscroll::SuiteError;

TextFile TextFile::fromLines(const QStringList& lines, const QString& path)
{
    TextFile file(path);
    file.m_lines = lines;
    file.m_open = true;
    return file;
}

void TextFile::assign(const QString& path)
{
    close();
    m_path = path;
}

void TextFile::reset()
{
    // When readLines() throws, the assignment never happens, so the earlier lines, position and
    // open state survive a failed reload.
    m_lines = readLines(m_path);
    m_next = 0;
    m_open = true;
}

QStringList TextFile::readLines(const QString& path)
{
    const lumiscroll::TextReadResult read = lumiscroll::readTextLines(path);
    switch (read.status) {
    case lumiscroll::TextReadStatus::Ok:
        break;
    case lumiscroll::TextReadStatus::NotFound:
        throw SuiteError(QStringLiteral("File not found"));
    case lumiscroll::TextReadStatus::TooLarge:
        throw SuiteError(QStringLiteral("File too large"));
    case lumiscroll::TextReadStatus::ReadError:
        throw SuiteError(QStringLiteral("I/O error"));
    }
    return read.lines;
}

void TextFile::rewrite(const QStringList& lines)
{
    // The disk comes first: a failed write throws before the lines in memory change.
    if (!lumiscroll::writeTextLines(m_path, lines))
        throw SuiteError(QStringLiteral("Cannot write ") + m_path);
    m_lines = lines;
    m_next = 0;
    m_open = true;
}

void TextFile::close()
{
    m_lines.clear();
    m_next = 0;
    m_open = false;
}

void TextFile::requireOpen() const
{
    if (!m_open)
        throw SuiteError(QStringLiteral("File not open"));
}

bool TextFile::atEnd() const
{
    requireOpen();
    return m_next >= m_lines.size();
}

QString TextFile::readLine()
{
    requireOpen();
    if (m_next >= m_lines.size())
        return QString();
    return m_lines.at(m_next++);
}

QString TextFile::peekLine() const
{
    requireOpen();
    return m_next < m_lines.size() ? m_lines.at(m_next) : QString();
}

qsizetype TextFile::position() const
{
    requireOpen();
    return m_next;
}

void TextFile::seek(qsizetype position)
{
    requireOpen();
    // With three lines, seek(7) lands on 3, where atEnd() is true, and seek(-2) on 0.
    m_next = qBound<qsizetype>(0, position, m_lines.size());
}

} // namespace effectra

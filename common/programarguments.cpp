/*
 * Converts the command line to text once and settles whether the program may start. The
 * constructor keeps the first problem it meets, arguments before the suite folder, and
 * reportRefusal prints it later.
 */
#include "common/programarguments.h"

#include "common/suitefolder.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace lumiscroll {

QString printableBytes(const QByteArray& bytes)
{
    QString text;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // A line feed becomes \x0A; a backslash is printable and stays single.
        if (byte >= 0x20 && byte < 0x7F)
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
    }
    return text;
}

bool isTextName(const QByteArray& bytes)
{
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

ProgramArguments::ProgramArguments(int argc, char** argv)
{
    m_programName = argc > 0 && argv[0] != nullptr ? QByteArray(argv[0]) : QByteArray("lumiscroll");
    // Points into m_programName's own buffer, so that member must not change or be reassigned
    // afterwards. The null ends the list as in main's argv.
    m_toolkitArgv = {m_programName.data(), nullptr};
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i] ? argv[i] : "");
        // The program's own name, at index 0, is not checked.
        if (i > 0 && m_refusal.isEmpty() && !isTextName(bytes))
            m_refusal = QStringLiteral("Cannot use the name \"%1\": it is not valid UTF-8 text.").arg(printableBytes(bytes));
        m_arguments << QFile::decodeName(bytes);
    }
    if (m_refusal.isEmpty())
        m_refusal = suiteHomeProblem();
}

bool ProgramArguments::reportRefusal() const
{
    if (m_refusal.isEmpty())
        return false;
    QTextStream(stderr) << m_refusal << Qt::endl;
    return true;
}

} // namespace lumiscroll

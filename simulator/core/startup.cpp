/*
 * Reads the start arguments into a document path and a zoom setting, turns a stored backslash path
 * into one for the file system, and packs or unpacks the path handed to a running instance. Input
 * that does not fit raises no error: a bad zoom argument yields the defaults, and a message
 * without text yields nothing.
 */
#include "simulator/core/startup.h"

#include <QDir>

namespace mirage {

ZoomOption parseZoomOption(const QString& argument)
{
    ZoomOption option;
    if (argument.size() != 4 || !(argument.startsWith(u"/z:") || argument.startsWith(u"/Z:")))
        return option;
    const QChar digit = argument.at(3);
    if (digit < u'1' || digit > u'9')
        return option;
    const int value = digit.unicode() - u'0';
    // "/z:1" gives zoom 1 with zoomOutEnabled off, "/z:2" leaves the defaults, and "/z:3" to
    // "/z:9" all give 3 with zoomInEnabled off.
    if (value > 2) {
        option.zoom = 3;
        option.zoomInEnabled = false;
    } else if (value <= 1) {
        option.zoom = 1;
        option.zoomOutEnabled = false;
    }
    return option;
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    if (!arguments.isEmpty())
        line.document = arguments.at(0);
    if (arguments.size() > 1)
        line.zoom = parseZoomOption(arguments.at(1));
    return line;
}

QString resolveDocumentPath(const QString& path, const QString& programFolder)
{
    QString resolved = path;
    QString folder = QDir::fromNativeSeparators(programFolder);
    // The double backslash is tested first, because such a path also begins with a single one and
    // would otherwise land in the program folder.
    if (resolved.size() > 2 && resolved.startsWith(u"\\\\")) {
        // The program folder's drive: on Linux the root of its file system.
        resolved = QStringLiteral("/") + resolved.mid(2);
    } else if (resolved.size() > 1 && resolved.startsWith(u'\\')) {
        if (!folder.endsWith(u'/'))
            folder += u'/';
        resolved = folder + resolved.mid(1);
    }
    return QDir::fromNativeSeparators(resolved.replace(u'\\', u'/'));
}

QByteArray encodeHandOver(const QString& document)
{
    // The cut counts UTF-16 units, so the UTF-8 bytes can number more than 1024.
    return document.left(kMaxHandOverCharacters).toUtf8() + '\n';
}

std::optional<QString> parseHandOver(const QByteArray& message)
{
    qsizetype end = message.indexOf('\n');
    if (end < 0)
        end = message.size();
    QString text = QString::fromUtf8(message.left(end));
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    text.truncate(kMaxHandOverCharacters);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace mirage

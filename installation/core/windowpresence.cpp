#include "installation/core/windowpresence.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace lumiscroll::installation {
namespace {

// Letters and digits of the text, anything else as "_", short enough that
// the whole path stays within a socket address.
QString readablePart(const QString& text)
{
    constexpr qsizetype kMaxLength = 24;
    QString part;
    for (QChar c : text.left(kMaxLength))
        part += (c.unicode() < 128 && c.isLetterOrNumber()) ? c : u'_';
    return part;
}

} // namespace

QString windowServerName(const QString& windowClass, const QString& title)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The readable parts may collide (titles that differ in punctuation), the
    // digest of the exact class and title does not.
    const QByteArray digest = QCryptographicHash::hash((windowClass + u'\n' + title).toUtf8(), QCryptographicHash::Sha1)
                                  .toHex()
                                  .left(10);
    return folder + QStringLiteral("/lumiscroll-") + QString::number(::getuid()) + u'-' + readablePart(windowClass)
        + u'-' + readablePart(title) + u'-' + QString::fromLatin1(digest);
}

} // namespace lumiscroll::installation

/*
 * Turns a script's path into one below a base folder in two stages: the text is checked first,
 * then the place it reaches on disk. The second stage catches symbolic links, which the text
 * cannot show.
 */
#include "installation/setup/core/scriptpaths.h"

#include "installation/setup/core/installdrive.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace lumiscroll::installation {
namespace {

bool namesADrive(const QString& path)
{
    return path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter();
}

bool liesBelow(const QString& path, const QString& base)
{
    if (path == base)
        return true;
    // The closing slash keeps "/opt/app2" from passing as lying below "/opt/app".
    const QString prefix = base.endsWith(u'/') ? base : base + u'/';
    return path.startsWith(prefix);
}

} // namespace

std::optional<QString> resolveScriptPath(const QString& base, const QString& scriptPath)
{
    QString relative = scriptPath;
    relative.replace(u'\\', u'/');
    if (relative.startsWith(u'/') || namesADrive(relative) || relative.contains(QChar(u'\0')))
        return std::nullopt;
    // Checked part by part, so a name such as "a..b" is still accepted.
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    if (parts.contains(QStringLiteral("..")))
        return std::nullopt;

    // canonicalFilePath() is empty for a path that does not exist.
    const QString realBase = QFileInfo(base).canonicalFilePath();
    if (realBase.isEmpty() || !QFileInfo(realBase).isDir())
        return std::nullopt;
    const QString cleanBase = QDir::cleanPath(base);
    // The result keeps the base as the caller wrote it; the canonical forms serve only the
    // comparison.
    const QString path = QDir::cleanPath(cleanBase + u'/' + parts.join(u'/'));
    // Whatever exists on the way is where the path really leads.
    const QString reached = QFileInfo(nearestExisting(path)).canonicalFilePath();
    if (reached.isEmpty() || !liesBelow(reached, realBase))
        return std::nullopt;
    return path;
}

} // namespace lumiscroll::installation

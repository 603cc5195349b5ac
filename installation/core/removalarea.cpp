/*
 * Turns uninstall log paths into native ones, places them relative to an area folder and deletes
 * files and empty folders there. A log line becomes an absolute cleaned path, then a path relative
 * to the area, and only that relative form reaches the two removing methods. Both pass it through
 * one look-up that checks each step on disk before anything is deleted. Folders go only through
 * rmdir, so one that still holds something stays.
 */
#include "installation/core/removalarea.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <algorithm>

namespace lumiscroll::installation {
namespace {

// An empty name stands for the folder itself, which lets the chain removal reach the area with
// level "". The "/" test keeps a root folder from giving "//name".
QString joined(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return folder;
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// "a/b" gives "a" and "a" gives "", the area itself.
QString parentOf(const QString& relative)
{
    const qsizetype slash = relative.lastIndexOf(u'/');
    return slash < 0 ? QString() : relative.left(slash);
}

// isDir follows a symbolic link, so a link to a folder has to be ruled out separately.
bool isRealFolder(const QString& path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && info.isDir();
}

} // namespace

std::optional<QString> nativeLogPath(const QString& logLine)
{
    // A null character would end the path early once it is handed to the system as a C string.
    if (logLine.isEmpty() || logLine.contains(QChar(u'\0')))
        return std::nullopt;
    QString path = logLine;
    path.replace(u'\\', u'/');
    // Tested after the backslashes are turned, so "\opt\app\..\x" passes and becomes "/opt/x".
    if (!path.startsWith(u'/'))
        return std::nullopt;
    return QDir::cleanPath(path);
}

bool isStrictAncestor(const QString& ancestor, const QString& path)
{
    if (ancestor.isEmpty() || path.isEmpty())
        return false;
    // Comparing with the "/" included keeps "/opt/app" from counting as an ancestor of
    // "/opt/application".
    const QString prefix = ancestor.endsWith(u'/') ? ancestor : ancestor + u'/';
    return path.size() > prefix.size() && path.startsWith(prefix);
}

int removeCreatedParents(const QString& removedFolder, const QStringList& createdParents)
{
    const QString folder = QDir::cleanPath(removedFolder);
    // exists follows links and is false for a dangling one, hence the second test.
    if (QFileInfo(folder).exists() || QFileInfo(folder).isSymLink())
        return 0;
    QStringList parents;
    for (const QString& parent : createdParents) {
        const QString cleaned = QDir::cleanPath(parent);
        if (QDir::isAbsolutePath(cleaned) && isStrictAncestor(cleaned, folder) && !parents.contains(cleaned))
            parents.append(cleaned);
    }
    // All entries are ancestors of one path, so the longer one is the deeper.
    std::sort(parents.begin(), parents.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    int removed = 0;
    for (const QString& parent : parents) {
        if (!isRealFolder(parent) || ::rmdir(QFile::encodeName(parent).constData()) != 0)
            break;
        ++removed;
    }
    return removed;
}

std::optional<RemovalArea> RemovalArea::open(const QString& folder)
{
    const QString cleaned = QDir::cleanPath(folder);
    const QFileInfo info(cleaned);
    if (!QDir::isAbsolutePath(cleaned) || !info.isDir())
        return std::nullopt;
    // Keeps both spellings, since the folder may itself be reached through a link; removal works
    // on the resolved one.
    return RemovalArea(cleaned, info.canonicalFilePath());
}

std::optional<QString> RemovalArea::relativePath(const QString& nativePath) const
{
    const QString path = QDir::cleanPath(nativePath);
    for (const QString& base : {m_folder, m_realFolder}) {
        // An empty string means the area itself and differs from no value, which means outside.
        if (path == base)
            return QString();
        const QString prefix = base.endsWith(u'/') ? base : base + u'/';
        if (path.startsWith(prefix))
            return path.mid(prefix.size());
    }
    return std::nullopt;
}

RemovalArea::Location RemovalArea::locate(const QString& relative) const
{
    if (relative.isEmpty())
        return Location{Lookup::Found, m_realFolder};
    const QStringList parts = relative.split(u'/');
    QString current = m_realFolder;
    // Stops before the last part, which may be a link: the callers decide what to do with it.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return Location{Lookup::Refused, {}};
        current = joined(current, part);
        const QFileInfo info(current);
        // Asked before exists and isDir, because both would answer for the link's target.
        if (info.isSymLink())
            return Location{Lookup::Refused, {}};
        if (!info.exists())
            return Location{Lookup::Missing, {}};
        if (!info.isDir())
            return Location{Lookup::Refused, {}};
    }
    const QString& last = parts.constLast();
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String(".."))
        return Location{Lookup::Refused, {}};
    const QString item = joined(current, last);
    const QFileInfo info(item);
    // A dangling link does not "exist" but is still an item that can be removed.
    if (!info.exists() && !info.isSymLink())
        return Location{Lookup::Missing, {}};
    return Location{Lookup::Found, item};
}

bool RemovalArea::removeFile(const QString& relative) const
{
    const Location location = locate(relative);
    // A link to a folder is no real folder and so goes on to unlink.
    if (location.lookup != Lookup::Found || isRealFolder(location.path))
        return false;
    // unlink removes a symbolic link itself and never a folder.
    return ::unlink(QFile::encodeName(location.path).constData()) == 0;
}

bool RemovalArea::removeFolderChain(const QString& relative, bool includeArea) const
{
    const Location location = locate(relative);
    if (location.lookup != Lookup::Found || !isRealFolder(location.path))
        return false;
    bool removed = false;
    QString level = relative;
    // "a/b" tries "a/b", then "a", then the area if includeArea is set. With an empty relative and
    // includeArea unset nothing is tried and the answer is false.
    while (!level.isEmpty() || includeArea) {
        // rmdir removes only an empty folder, so a folder that still holds
        // anything stays, and then so does every folder above it.
        if (::rmdir(QFile::encodeName(joined(m_realFolder, level)).constData()) != 0)
            break;
        removed = true;
        if (level.isEmpty())
            break;
        level = parentOf(level);
    }
    return removed;
}

} // namespace lumiscroll::installation

/*
 * Turns the brick paths stored in documents into full paths by string work alone, without looking
 * at the disk. A document or folder path is first split into a drive and a folder. That pair
 * completes paths with leading backslashes, and the base folder then completes those with a
 * leading dot. Nothing is kept between calls.
 */
#include "panel_link/documents/brickpath.h"

namespace wirelink::documents {
namespace {

const QChar kBackslash = QLatin1Char('\\');

bool isSeparator(QChar c)
{
    return c == kBackslash || c == QLatin1Char('/');
}

QString driveOf(const QString& path)
{
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter())
        return path.left(2);
    return {};
}

} // namespace

PathBase documentBase(const QString& documentPath)
{
    qsizetype last = documentPath.size() - 1;
    // Without a separator last ends at -1, and left(0) gives an empty folder.
    while (last >= 0 && !isSeparator(documentPath.at(last)))
        --last;
    return {driveOf(documentPath), documentPath.left(last + 1)};
}

PathBase folderBase(const QString& folder)
{
    // A base folder named without its trailing separator is still that
    // folder, not its parent.
    QString withSeparator = folder;
    if (!withSeparator.isEmpty() && !isSeparator(withSeparator.back()))
        withSeparator.append(kBackslash);
    return {driveOf(folder), withSeparator};
}

QString applyBaseDir(const QString& path, const QString& baseDir)
{
    if (!path.startsWith(QLatin1Char('.')))
        return path;
    const QString rest = path.mid(1);
    if (baseDir.isEmpty())
        return rest;
    const bool baseEnds = isSeparator(baseDir.back());
    const bool restStarts = !rest.isEmpty() && isSeparator(rest.front());
    // Both sides bring a separator, so one is dropped: "C:\work\" and ".\a" give "C:\work\a".
    if (baseEnds && restStarts)
        return baseDir + rest.mid(1);
    if (baseEnds || restStarts)
        return baseDir + rest;
    return baseDir + kBackslash + rest;
}

QString applyDocumentBase(const QString& path, const PathBase& base)
{
    // Must come before the single backslash test, which would match these paths too. With drive
    // "C:", "\\x\a" becomes "C:\x\a".
    if (path.size() > 2 && path.at(0) == kBackslash && path.at(1) == kBackslash)
        return base.drive + kBackslash + path.mid(2);
    if (path.size() > 1 && path.at(0) == kBackslash)
        return base.folder + path.mid(1);
    return path;
}

QString resolveBrickPath(const QString& path, const PathBase& base, const QString& baseDir)
{
    // A folder that is itself stored in the "." form resolves on through
    // BaseDir, as the rules run in order.
    return applyBaseDir(applyDocumentBase(path, base), baseDir);
}

QString nativePath(const QString& path)
{
    QString native = path;
    native.replace(kBackslash, QLatin1Char('/'));
    return native;
}

} // namespace wirelink::documents

#include "message_editing/core/brickstore.h"

#include "panel_link/documents/brickpath.h"

#include <algorithm>

namespace messageediting {
namespace {

QString backslashForm(QString path)
{
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return path;
}

QString withBackslash(const QString& folder)
{
    QString form = backslashForm(folder);
    if (!form.isEmpty() && !form.endsWith(QLatin1Char('\\')))
        form.append(QLatin1Char('\\'));
    return form;
}

// The rest of path after folder, in the backslash form, when path lies in
// folder; an empty folder contains nothing (a bare document name has no
// folder to be relative to).
bool restBelow(const QString& path, const QString& folder, QString& rest)
{
    const QString base = withBackslash(folder);
    if (base.isEmpty())
        return false;
    const QString form = backslashForm(path);
    if (!form.startsWith(base, Qt::CaseSensitive))
        return false;
    rest = form.mid(base.size());
    return true;
}

} // namespace

QString documentFolder(const QString& documentPath)
{
    const qsizetype last = std::max(documentPath.lastIndexOf(QLatin1Char('/')), documentPath.lastIndexOf(QLatin1Char('\\')));
    return documentPath.left(last + 1);
}

QString fileNamePart(const QString& path)
{
    return path.mid(documentFolder(path).size());
}

QString folderPart(const QString& path)
{
    return wirelink::documents::nativePath(documentFolder(path));
}

QString storedBrickPath(const QString& brick, const QString& documentPath, const QString& programFolder)
{
    QString rest;
    if (restBelow(brick, documentFolder(documentPath), rest))
        return QLatin1Char('\\') + rest;
    // A path already in the "\" form is relative and never lies below the
    // program folder, whose path is absolute.
    if (restBelow(brick, programFolder, rest))
        return QLatin1Char('.') + rest;
    return brick;
}

} // namespace messageediting

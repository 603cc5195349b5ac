/*
 * Works on key paths purely as text, so nothing here opens a database or keeps state. Paths go
 * through normalise first; join, selfAndAncestors and isSameOrBelow then count on single
 * separators with none at either end.
 */
#include "platform/registry/keypath.h"

namespace lumiscroll::registry::keypath {
namespace {

char16_t foldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

bool equalsAsciiFolded(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i].unicode()) != foldAscii(b[i].unicode()))
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> normalise(const QString& path)
{
    if (path.contains(QChar(u'\0')))
        return std::nullopt;
    return path.split(kSeparator, Qt::SkipEmptyParts).join(kSeparator);
}

QString join(const QString& base, const QString& relative)
{
    if (base.isEmpty())
        return relative;
    if (relative.isEmpty())
        return base;
    return base + kSeparator + relative;
}

QStringList selfAndAncestors(const QString& path)
{
    QStringList paths;
    qsizetype from = 0;
    while (!path.isEmpty()) {
        const qsizetype at = path.indexOf(kSeparator, from);
        if (at < 0) {
            paths.append(path);
            break;
        }
        // Cut from the start of path, so each entry is a full path; from only moves the search on.
        paths.append(path.left(at));
        from = at + 1;
    }
    return paths;
}

bool isSameOrBelow(const QString& path, const QString& ancestor)
{
    if (ancestor.isEmpty())
        return true;
    if (path.size() < ancestor.size() || !equalsAsciiFolded(QStringView(path).left(ancestor.size()), ancestor))
        return false;
    // A shared prefix is not enough: "SOFTWARE" begins with "SOFT", but path[4] is 'W' and not a
    // separator, so it does not lie below.
    return path.size() == ancestor.size() || path[ancestor.size()] == kSeparator;
}

QString subtreeLowerBound(const QString& path)
{
    return path + kSeparator;
}

QString subtreeUpperBound(const QString& path)
{
    return path + QChar(u']');
}

bool isValidValueName(const QString& name)
{
    return !name.contains(QChar(u'\0'));
}

} // namespace lumiscroll::registry::keypath

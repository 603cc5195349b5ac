/*
 * Fits a text into a given number of characters, either by a plain cut or by taking a path apart,
 * shortening its parts and joining them again. The path way tries the mildest cut first and falls
 * back to the plain cut when the folders cannot give enough room.
 */
#include "installation/setup/core/shortenpath.h"

#include <QStringList>

namespace lumiscroll::installation {
namespace {

const QString kEllipsis = QStringLiteral("...");

QString cutText(const QString& text, int width)
{
    // left() returns the whole text for a negative count, so the count is held at 0 for widths
    // below 3.
    return text.left(std::max(width - 3, 0)) + kEllipsis;
}

// A path as its first part (up to and including the first "/", empty for a
// relative path), its folder names and its file name.
struct PathParts {
    QString first;
    QStringList folders;
    QString file;
    qsizetype ellipsis = -1; // the folder shown as "..."

    static PathParts split(const QString& text)
    {
        PathParts parts;
        const qsizetype firstSlash = text.indexOf(u'/');
        const qsizetype lastSlash = text.lastIndexOf(u'/');
        if (firstSlash < 0) {
            parts.file = text;
            return parts;
        }
        parts.first = text.left(firstSlash + 1);
        parts.file = text.mid(lastSlash + 1);
        // With a single slash, as in "/file", the length would be -1, which mid() reads as "to the
        // end", and the file name would turn up as a folder too.
        if (lastSlash > firstSlash)
            parts.folders = text.mid(firstSlash + 1, lastSlash - firstSlash - 1).split(u'/');
        return parts;
    }

    QString join() const
    {
        QString text = first;
        // With ellipsis at -1 no index matches and every folder keeps its name.
        for (qsizetype i = 0; i < folders.size(); ++i)
            text += (i == ellipsis ? kEllipsis : folders.at(i)) + u'/';
        return text + file;
    }
};

} // namespace

QString shortenPath(const QString& text, int width, bool pathMode)
{
    if (text.size() <= width)
        return text;
    if (!pathMode)
        return cutText(text, width);

    PathParts parts = PathParts::split(text);
    // The 3 makes room for the dots: 40 characters into 35 give 8, and 40 - 8 + 3 is 35.
    const qsizetype overflow = text.size() - width + 3;

    qsizetype longest = -1;
    for (qsizetype i = 0; i < parts.folders.size(); ++i) {
        // Strictly greater, so the first of several equally long folders is chosen.
        if (longest < 0 || parts.folders.at(i).size() > parts.folders.at(longest).size())
            longest = i;
    }
    const bool fileIsLongest = longest < 0 || parts.file.size() > parts.folders.at(longest).size();
    QString& part = fileIsLongest ? parts.file : parts.folders[longest];
    // Strictly less leaves at least one character of the part before the dots.
    if (overflow < part.size()) {
        part = part.left(part.size() - overflow) + kEllipsis;
        return parts.join();
    }
    if (fileIsLongest)
        return cutText(text, width);

    parts.ellipsis = longest;
    QString shortened = parts.join();
    // Each pass removes one folder or returns, so the loop ends.
    while (shortened.size() > width) {
        if (parts.ellipsis > 0) {
            parts.folders.removeAt(parts.ellipsis - 1);
            // Removing a folder in front moves the "..." one place down; without this step the
            // index would point at the next folder.
            --parts.ellipsis;
        } else if (parts.ellipsis + 1 < parts.folders.size()) {
            parts.folders.removeAt(parts.ellipsis + 1);
        } else {
            return cutText(shortened, width);
        }
        shortened = parts.join();
    }
    return shortened;
}

} // namespace lumiscroll::installation

/*
 * Builds the text of a joined shot from the lines of several shots. The first data mark splits
 * each shot into head and blocks, and the joined text takes one head and any number of block
 * parts. Rewriting the head's brick paths is a separate step that keeps the number of lines, so a
 * caller can lay its result over the start of the joined text.
 */
#include "scheduling/splicer/core/assembledshot.h"

#include "message_editing/core/brickstore.h"
#include "panel_link/documents/brickpath.h"

namespace splicer {
namespace {

const QString kShotHeader = QStringLiteral("Lumiscroll Tickerpad V2.00");
// Lines 5 to 10 of a shot: pictures 1 to 3, user fonts 1 to 3.
constexpr qsizetype kFirstBrickLine = 4;
constexpr qsizetype kBrickLines = 6;

qsizetype markIndex(const QStringList& lines)
{
    return lines.indexOf(kDataArrayMark);
}

// One leading backslash means relative to the document; two begin a network path, which is already
// absolute.
bool relativeToDocument(const QString& brick)
{
    return brick.startsWith(QLatin1Char('\\')) && !brick.startsWith(QStringLiteral("\\\\"));
}

} // namespace

QStringList headOf(const QStringList& lines)
{
    const qsizetype mark = markIndex(lines);
    return mark < 0 ? lines : lines.mid(0, mark + 1);
}

QStringList blocksOf(const QStringList& lines)
{
    const qsizetype mark = markIndex(lines);
    return mark < 0 ? QStringList() : lines.mid(mark + 1);
}

QStringList assembledShotLines(const QStringList& firstShot, bool firstTicked, const QList<QStringList>& furtherShots)
{
    QStringList lines = headOf(firstShot);
    const auto join = [&lines](const QStringList& blocks) {
        lines += blocks;
        lines.append(QString());
    };
    if (firstTicked)
        join(blocksOf(firstShot));
    for (const QStringList& shot : furtherShots)
        join(blocksOf(shot));
    return lines;
}

QStringList rebasedHead(const QStringList& head, const QString& firstShotPath, const QString& assembledPath,
                        const QString& programFolder)
{
    const qsizetype mark = markIndex(head);
    // The mark must have index 10 or more, so that all six brick lines precede it; a missing mark
    // gives -1 and fails too.
    if (head.isEmpty() || head.front() != kShotHeader || mark < kFirstBrickLine + kBrickLines)
        return head;
    namespace documents = wirelink::documents;
    const documents::PathBase firstBase = documents::documentBase(firstShotPath);
    QStringList rebased = head;
    for (qsizetype line = kFirstBrickLine; line < kFirstBrickLine + kBrickLines; ++line) {
        if (!relativeToDocument(head[line]))
            continue;
        // The path is first resolved against the first shot's folder, then stored anew for the
        // assembled shot's place.
        const QString brick = documents::nativePath(documents::applyDocumentBase(head[line], firstBase));
        rebased[line] = messageediting::storedBrickPath(brick, assembledPath, programFolder);
    }
    return rebased;
}

} // namespace splicer

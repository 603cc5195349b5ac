/*
 * Builds the text lines of a brick document and passes them to the text file writer. Nothing is
 * written until saveDocumentLines, the last step of saveWithDataPart.
 */
#include "message_editing/core/documentwriter.h"

#include "message_editing/core/brickstore.h"
#include "message_editing/core/workingfiles.h"

#include "common/textfile.h"
#include "panel_link/documents/brickpath.h"

namespace messageediting {

QString fieldLine(const QStringList& fields)
{
    return fields.join(QLatin1Char('\t'));
}

QStringList headLines(const QString& header, const DocumentHead& head, const QString& panelName)
{
    // Gives four entries even when a value is empty, so later lines keep their positions. Code 12
    // and name "Hall" give "12", "Hall" and the autonomy text, parted by TABs.
    return {header, fieldLine({QString::number(head.panelCode), panelName, head.autonomy}), head.authorName,
            head.projectMemo};
}

QStringList brickLines(const QStringList& bricks, const WriteTarget& target)
{
    QStringList lines;
    lines.reserve(bricks.size());
    for (const QString& brick : bricks)
        lines.append(storedBrickPath(brick, target.documentPath, target.programFolder));
    return lines;
}

bool saveWithDataPart(const QString& path, const QString& workingDataFile,
                      const std::function<QStringList(const QStringList& dataPart)>& documentLines)
{
    const std::optional<QStringList> dataPart = readWorkingDataFile(workingDataFile);
    // An unreadable working file skips both the callback and the save, leaving the old document
    // untouched.
    return dataPart && saveDocumentLines(path, documentLines(*dataPart));
}

bool saveDocumentLines(const QString& path, const QStringList& lines)
{
    return lumiscroll::writeTextLines(wirelink::documents::nativePath(path), lines);
}

} // namespace messageediting

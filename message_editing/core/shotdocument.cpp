/*
 * Puts a shot file together from its head lines, its brick lines and the data part, in that order,
 * and saves it.
 */
#include "message_editing/core/shotdocument.h"

#include "panel_link/documents/heads.h"

namespace messageediting {

ShotDocument::ShotDocument()
{
    // Gives each slot the no-brick marker, so a new document refers to no brick.
    bricks.fill(wirelink::documents::kNoBrick);
}

QStringList shotDocumentLines(const ShotDocument& doc, const QString& panelName, const WriteTarget& target,
                              const QStringList& dataPart)
{
    QStringList lines = headLines(wirelink::documents::kShotHeader, doc.head, panelName);
    lines += brickLines(QStringList(doc.bricks.begin(), doc.bricks.end()), target);
    lines += dataPart;
    return lines;
}

bool saveShotFile(const QString& fileString, const ShotDocument& doc, const QString& panelName,
                  const QString& programFolder, const QString& workingDataFile)
{
    // The data part is handed in from the working file; the lambda only sets head and bricks
    // before it.
    return saveWithDataPart(fileString, workingDataFile, [&](const QStringList& dataPart) {
        return shotDocumentLines(doc, panelName, {fileString, programFolder}, dataPart);
    });
}

} // namespace messageediting

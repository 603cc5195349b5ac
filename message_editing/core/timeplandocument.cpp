/*
 * Turns a time plan into text lines, saves them, and judges a plan's format from its first line.
 * Saving first builds all lines, then hands them to the shared writer; the file's path serves both
 * as the place to write and as part of the target for the brick lines. Nothing is kept between
 * calls.
 */
#include "message_editing/core/timeplandocument.h"

#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/heads.h"

namespace messageediting {

TimePlanDocument::TimePlanDocument()
{
    bricks.fill(wirelink::documents::kNoBrick);
}

QStringList timePlanDocumentLines(const TimePlanDocument& doc, const QString& panelName, const WriteTarget& target)
{
    QStringList lines = headLines(wirelink::documents::kTimePlanHeader, doc.head, panelName);
    lines += brickLines(QStringList(doc.bricks.begin(), doc.bricks.end()), target);
    lines.append(wirelink::documents::kDataArrayMark);
    return lines;
}

bool saveBuildFile(const QString& fileString, const TimePlanDocument& doc, const QString& panelName,
                   const QString& programFolder)
{
    return saveDocumentLines(fileString, timePlanDocumentLines(doc, panelName, {fileString, programFolder}));
}

TimePlanForm timePlanFormOf(const QString& firstLine)
{
    namespace docs = wirelink::documents;
    if (firstLine == docs::kTimePlanHeader)
        return TimePlanForm::Present;
    // The head reader owns the older-format rule; a text of this one line
    // tells which of its answers the line gets.
    docs::DocumentText text;
    text.lines = QStringList{firstLine};
    docs::TimePlanHead head;
    const std::int32_t result = docs::parseTimePlanHead(text, QString(), QString(), head);
    // Any answer but kOlderFormat counts as a wrong header, since the present header has already
    // returned above.
    return result == docs::TimePlanFileResult::kOlderFormat ? TimePlanForm::Older : TimePlanForm::WrongHeader;
}

} // namespace messageediting

#pragma once
// How the document writers store a brick's path. Stored paths keep the
// backslash form that the readers resolve (panel_link/documents/brickpath.h):
//   a brick below the document's folder      -> "\" + the rest
//   then a brick below the program folder    -> "." + the rest (no separator)
//   anything else ("None", "MultiRow", a brick elsewhere) -> unchanged, so a
//   brick outside both folders keeps its absolute Linux path.
// The folders are compared on their backslash form, case-sensitively, so a
// native "/home/u/docs/" matches a brick given as "/home/u/docs/pics/p.pct"
// and a brick given as "\home\u\docs\pics\p.pct" alike.

#include <QString>

namespace messageediting {

// The folder part of a document's path (up to and including its last "/" or
// "\"), or the empty folder for a bare name.
QString documentFolder(const QString& documentPath);

// What a bricks wall shows of a brick: the file name part of its path (all of
// "None"), and the folder part in the native form (its hint).
QString fileNamePart(const QString& path);
QString folderPart(const QString& path);

// brick: the brick's full path; documentPath: where the document is being
// written; programFolder: the base of the "." form (the user's suite folder).
QString storedBrickPath(const QString& brick, const QString& documentPath, const QString& programFolder);

} // namespace messageediting

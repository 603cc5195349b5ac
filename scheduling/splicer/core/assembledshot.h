#pragma once
// The assembled shot: the head of one shot file followed by the macro
// blocks of several, copied line by line. The head runs up to and including
// the first line "[Data Array]"; the blocks are everything after it. Each
// joined part is followed by one empty line, which readers of a data part
// pass over.

#include <QList>
#include <QString>
#include <QStringList>

namespace splicer {

inline const QString kDataArrayMark = QStringLiteral("[Data Array]");

// The head of lines: up to and including the first "[Data Array]" line, or
// all of them when there is none.
QStringList headOf(const QStringList& lines);
// What follows the first "[Data Array]" line; nothing when there is none.
QStringList blocksOf(const QStringList& lines);

// The first shot's head; its blocks when firstTicked; then the blocks of
// each of the further shots, each part followed by an empty line.
QStringList assembledShotLines(const QStringList& firstShot, bool firstTicked, const QList<QStringList>& furtherShots);

// The head's bricks stored relative to the first shot's folder ("\" form)
// still name the same files from the assembled shot's path; every other
// line stays as it is. Only heads of the present shot format are touched.
QStringList rebasedHead(const QStringList& head, const QString& firstShotPath, const QString& assembledPath,
                        const QString& programFolder);

} // namespace splicer

#pragma once
// The row shot files of a page document, as the multi-row send writes them
// beside the page ("Row" + k + the page file's name): the writer of one row
// and the split of a page into all of its rows. Row files are scratch files
// (mode 0600, never written through a symbolic link); every cause of a row
// that fails is logged ("lumiscroll.sendwise.rowfiles") and kept.

#include "common/errorproc.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace sendwise::core {

struct RowFileOutcome {
    QString path;
    // 0; 359 no page; the page head reader's code; 354 no data part (the
    // file holds the head); 361 no block of the row; 1 the file could not
    // be written (see cause).
    std::int32_t code = 0;
    bool written = false; // the file was created or overwritten
    QString cause;        // what went wrong, for the log
};

// Writes the row file of row k of the page document pagePath, whose head is
// read against the page's own folder.
RowFileOutcome writeRowShotFile(const QString& pagePath, int row, const lumiscroll::ErrorProc& onError);

struct RowSplit {
    // 0; 352 no page; the head reader's code; 361 a row without blocks, a
    // row file that failed, or blocks of a row beyond the row count.
    std::int32_t code = 0;
    QStringList rowFiles; // rows 1 to n whose file was written with blocks
    QStringList written;  // every file the split created, the probe's too
    QStringList causes;
};

// Writes the files of rows 1 to n (n the head's row count, at most 7), then
// probes row n + 1: a page holding blocks of that row is refused with 361.
RowSplit splitRowShotFiles(const QString& pagePath, const lumiscroll::ErrorProc& onError);

// Removes the files a split wrote (not what stands in their place now when
// it is no plain file).
void removeRowShotFiles(const QStringList& written);

} // namespace sendwise::core

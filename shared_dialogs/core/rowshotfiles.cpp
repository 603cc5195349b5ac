/*
 * Cuts a page document into one file per row and keeps an account of each attempt.
 * splitRowShotFiles reads the page's head for the row count and then calls writeRowShotFile row by
 * row, which reads head and page afresh each time and so also works alone. The outcomes are
 * gathered into one RowSplit. Its list of written paths is what removeRowShotFiles takes to clear
 * the files away again.
 */
#include "shared_dialogs/core/rowshotfiles.h"

#include "common/cp1250.h"
#include "common/scratchfile.h"
#include "common/textfile.h"
#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/rowshot.h"
#include "wirelink/wirelink.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

namespace sendwise::core {
namespace {

// The level given here keeps debug and info messages of this category off by default, while the
// warnings of a failed row come through.
Q_LOGGING_CATEGORY(lcRowFiles, "lumiscroll.sendwise.rowfiles", QtWarningMsg)

namespace docs = wirelink::documents;
namespace ml = wirelink::documents::MLShotFileResult;

constexpr int kMaxRows = 7;
constexpr std::int32_t kNotWritten = 1;

// The page's head as GetMLShotHead reads it against the page's folder.
struct HeadRead {
    std::int32_t code = 0;
    docs::PageHead head;
};

// Fills the head in place through references to its fields. The line base and the three spare
// values are demanded by the call and dropped.
HeadRead readHead(const QString& pagePath, const lumiscroll::ErrorProc& onError)
{
    HeadRead read;
    docs::PageHead& h = read.head;
    std::int32_t lineBase = 0, spare1 = 0, spare2 = 0, spare3 = 0;
    read.code = wirelink::GetMLShotHead(pagePath, QFileInfo(pagePath).absolutePath(), h.headOk, h.panelCode,
                                        h.panelName, h.autonomy, h.authorName, h.projectMemo, h.rows, h.brickSets,
                                        h.bricks, lineBase, spare1, spare2, spare3, onError);
    return read;
}

bool isPage(const QString& pagePath) { return QFileInfo(pagePath).isFile(); }

} // namespace

// The path is set before the first check, so each outcome names its file even when nothing was
// written.
RowFileOutcome writeRowShotFile(const QString& pagePath, int row, const lumiscroll::ErrorProc& onError)
{
    RowFileOutcome outcome;
    outcome.path = docs::rowShotFilePath(pagePath, row);
    if (!isPage(pagePath)) {
        outcome.code = ml::kPageDataMissing;
        outcome.cause = QStringLiteral("the page %1 does not exist").arg(pagePath);
        return outcome;
    }
    const HeadRead read = readHead(pagePath, onError);
    if (read.code != 0) {
        outcome.code = read.code;
        outcome.cause = QStringLiteral("the head of %1 reads as %2").arg(pagePath).arg(read.code);
        return outcome;
    }
    const lumiscroll::TextReadResult page = lumiscroll::readTextLines(pagePath);
    if (!page.ok()) {
        outcome.code = ml::kPageDataMissing;
        outcome.cause = QStringLiteral("the page %1 cannot be read").arg(pagePath);
        return outcome;
    }
    // The cut's own result is not looked at until the file is written: a row without blocks still
    // gets its file, and its code is reported afterwards.
    const docs::RowShot shot = docs::cutRowShot(page.lines, read.head, row);
    // Whatever a symbolic link there points to stays untouched.
    if (QFileInfo(outcome.path).isSymLink()) {
        outcome.code = kNotWritten;
        outcome.cause = QStringLiteral("%1 is a symbolic link").arg(outcome.path);
        return outcome;
    }
    // Set before the attempt, so that a path whose write failed is listed for removal too.
    outcome.written = true;
    if (!lumiscroll::writeScratchFile(outcome.path, lumiscroll::encodeCp1250(lumiscroll::joinLinesCrLf(shot.lines)))) {
        outcome.code = kNotWritten;
        outcome.cause = QStringLiteral("%1 could not be written").arg(outcome.path);
        return outcome;
    }
    outcome.code = shot.result;
    if (shot.result == ml::kNoDataArray)
        outcome.cause = QStringLiteral("%1 has no data part").arg(pagePath);
    else if (shot.result != 0)
        outcome.cause = QStringLiteral("%1 holds no block of row %2").arg(pagePath).arg(row);
    return outcome;
}

RowSplit splitRowShotFiles(const QString& pagePath, const lumiscroll::ErrorProc& onError)
{
    RowSplit split;
    if (!isPage(pagePath)) {
        split.code = ml::kNotFound;
        return split;
    }
    const HeadRead read = readHead(pagePath, onError);
    if (read.code != 0) {
        split.code = read.code;
        return split;
    }
    // The row count comes from the file; a panel has seven rows at most.
    const int rows = std::clamp(static_cast<int>(read.head.rows), 0, kMaxRows);
    const auto note = [&](const RowFileOutcome& outcome) {
        if (outcome.written)
            split.written.append(outcome.path);
        if (!outcome.cause.isEmpty()) {
            qCWarning(lcRowFiles).noquote() << "row file" << outcome.path << "gives" << outcome.code << ":"
                                            << outcome.cause;
            split.causes.append(outcome.cause);
        }
    };
    // Rows count from 1. A failing row does not end the loop, so the causes of all failing rows
    // are collected; the split's code is then kRowWithoutBlocks, whatever the row's own code was.
    for (int row = 1; row <= rows; ++row) {
        const RowFileOutcome outcome = writeRowShotFile(pagePath, row, onError);
        note(outcome);
        if (outcome.code == 0)
            split.rowFiles.append(outcome.path);
        else
            split.code = ml::kRowWithoutBlocks;
    }
    // With 3 rows in the head this tries row 4. Code 0 is the bad case here, as it means that
    // blocks were found there. The file is left out of rowFiles but noted as written, so that it
    // is removed with the others.
    RowFileOutcome probe = writeRowShotFile(pagePath, rows + 1, onError);
    if (probe.code == 0) {
        probe.cause = QStringLiteral("%1 holds blocks of row %2 beyond its %3 rows").arg(pagePath).arg(rows + 1).arg(rows);
        split.code = ml::kRowWithoutBlocks;
    } else {
        probe.cause.clear(); // the row beyond is meant to be empty
    }
    note(probe);
    return split;
}

void removeRowShotFiles(const QStringList& written)
{
    for (const QString& path : written) {
        const QFileInfo info(path);
        // isFile follows links and is true for a link to a file, hence the second test.
        if (info.isFile() && !info.isSymLink())
            QFile::remove(path);
    }
}

} // namespace sendwise::core

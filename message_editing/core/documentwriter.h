#pragma once
// What the shot, page and time plan writers share: the four head lines, the
// brick lines and the save itself. A document is built as its lines and
// written in one go (Windows-1250, CR LF after every line), through a
// temporary file that replaces the old one only when everything was written.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace messageediting {

inline const QString kAutonomy = QStringLiteral("Autonomy");
inline const QString kNoAutonomy = QStringLiteral("No Autonomy");
inline const QString kNewAuthor = QStringLiteral("No author");
inline const QString kNewMemo = QStringLiteral("Comment of New File.");

// The head values every brick document carries. The panel name written is
// the editor's current one, passed to the writers apart from these.
struct DocumentHead {
    std::int32_t panelCode = 0;
    QString autonomy = kAutonomy;
    QString authorName = kNewAuthor;
    QString projectMemo = kNewMemo;
    bool operator==(const DocumentHead&) const = default;
};

// Where a document is written and against which folders its bricks are
// stored.
struct WriteTarget {
    QString documentPath;
    QString programFolder;
};

// Fields of one line, each followed by a TAB but the last.
QString fieldLine(const QStringList& fields);

// Header line, then panel code TAB panel name TAB autonomy, author, comment.
QStringList headLines(const QString& header, const DocumentHead& head, const QString& panelName);

// One stored brick line per path, in the order given.
QStringList brickLines(const QStringList& bricks, const WriteTarget& target);

// Builds the document around the data part of workingDataFile and saves it;
// false when the working file cannot be read or the document not written.
bool saveWithDataPart(const QString& path, const QString& workingDataFile,
                      const std::function<QStringList(const QStringList& dataPart)>& documentLines);

// Replaces the file atomically; false (old file intact) when it could not.
bool saveDocumentLines(const QString& path, const QStringList& lines);

} // namespace messageediting

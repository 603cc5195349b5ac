#pragma once
// The scratch files through which the message editors hand their document to
// the libraries, all in the user's suite folder: the working data file (the
// data part being edited) and the send copy (the whole document, rewritten
// before every send or simulation). Their names carry the program's temp file
// counter, taken once at start, so two instances of one program use
// different files unless 255 starts lie between them.

#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace messageediting {

// The document editors built on the shared document shell: the shot
// editor, the page editor and the time plan builder.
enum class EditorProgram { Tickerpad, Folionaut, Schedra };

// "Tickerpad", "Folionaut", "Schedra": the program's name in its keys and
// scratch file names.
QString editorProgramName(EditorProgram program);

// Whether the program keeps its document's data part in a working data file
// and sends through a send copy (the time plan builder keeps neither).
bool hasWorkingFiles(EditorProgram program);

// Result codes of creating the working data file from a document.
inline constexpr std::int32_t kShotFileNotFound = 256;
inline constexpr std::int32_t kShotStartIdNotFound = 282;
inline constexpr std::int32_t kPageFileNotFound = 352;
inline constexpr std::int32_t kPageStartIdNotFound = 357;

// "Tickerpad.tmp" with 17 -> "Tickerpad17.tmp": the counter in decimal before
// the last four characters.
QString withCounter(const QString& name, std::int32_t counter);

QString workingDataFileName(EditorProgram program, std::int32_t counter);
QString sendCopyFileName(EditorProgram program, std::int32_t counter);
// Full paths in the suite folder.
QString workingDataFilePath(EditorProgram program, std::int32_t counter);
QString sendCopyFilePath(EditorProgram program, std::int32_t counter);

// Everything the program deletes (each only when it exists) when its main
// window closes, the working data file and send copy first (the time plan
// builder: its four scratch names, of which it writes none).
QStringList closingScratchFiles(EditorProgram program, std::int32_t counter);
// Deletes them; what is missing is skipped.
void removeClosingScratchFiles(EditorProgram program, std::int32_t counter);

// The counter this run uses, from the value stored under the program's
// settings key: a stored value above 254 (or none) counts as 0, the run takes
// the next one and writes it back at once, creating the key when needed. A
// value that cannot be written back is still used for this run.
std::int32_t nextTempFileCounter(const lumiscroll::registry::Key& settingsParent, const QString& settingsKeyPath);
// The rule alone: 254 -> 255, 255 -> 1, anything out of 0..254 -> 1.
std::int32_t followingCounter(std::optional<std::int32_t> stored);

// A new document's data part: "[Data Array]" (Folionaut: and "[Page]").
QStringList newDataPart(EditorProgram program);
bool writeWorkingDataFile(const QString& path, const QStringList& lines);
// The data part as saved into a document; nothing when unreadable or when it
// does not start with "[Data Array]".
std::optional<QStringList> readWorkingDataFile(const QString& path);

// Creates the working data file from a document: "[Data Array]" and every
// line after the document's first "[Data Array]". Answers 0; the program's
// not-found code when the document is missing (the working file then holds
// only "[Data Array]"); its start-mark code when the document has no such
// line (likewise).
std::int32_t copyDataPart(EditorProgram program, const QString& documentPath, const QString& workingPath);

// Writes the whole document as a scratch file (mode 0600, never through a
// symbolic link). False when it could not.
bool writeSendCopy(const QString& path, const QStringList& lines);

} // namespace messageediting

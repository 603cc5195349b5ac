#pragma once
// Whole files as the suite reads and writes them.
//
// Reading: only a regular file is read. A FIFO, a device or a socket given
// where a document is expected would block the reader or never end, so it
// is answered like a missing file, without waiting for a writer.
//
// Writing in place (a log): only a regular file, or a missing one that is
// then created, is written. A FIFO is not waited on, and a FIFO, a device,
// a socket or a folder is not written into.
//
// Replacing: a file is replaced through a temporary file beside it. Every
// write, the flush to the disk and the close are checked before the
// temporary file is renamed over the old one; when any of them fails (a
// full disk), the old file stays whole and the temporary file is removed.
// A save that was killed leaves its temporary file behind; the next save of
// the same file removes it.

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumiscroll {

enum class FileReadStatus { Ok, NotFound, NotRegular, ReadError, TooLarge };

struct FileReadResult {
    FileReadStatus status = FileReadStatus::ReadError;
    QByteArray bytes;
    bool ok() const { return status == FileReadStatus::Ok; }
};

// The file's bytes when it is a regular file (a symbolic link to one is
// followed) of at most maxBytes.
FileReadResult readRegularFile(const QString& path, qint64 maxBytes);

// Whether path names a regular file (following symbolic links).
bool isRegularFile(const QString& path);

// Appends bytes to the regular file at path (a symbolic link to one is
// followed), creating it with the mode 0666 less the umask when it is
// missing. False, with nothing written, for anything that is not a regular
// file, and when a write fails.
bool appendToRegularFile(const QString& path, const QByteArray& bytes);

// Empties the regular file at path, or creates it empty, as
// appendToRegularFile does.
bool emptyRegularFile(const QString& path);

// Replaces the file at path (or at the end of its chain of symbolic links)
// with bytes. A new file gets the mode 0666 less the umask, an old one keeps
// its mode. False, with the old file untouched, when anything fails.
bool replaceFile(const QString& path, const QByteArray& bytes);

// The prefix of the temporary files through which replaceFile writes the
// file named fileName (a name without folder), each followed by the writing
// process's id and a random part.
QString replacementPrefix(const QString& fileName);

// Writes all bytes to the open descriptor, going on after interruptions.
// False on the first failed write (errno tells why).
bool writeAllBytes(int descriptor, const QByteArray& bytes);

// A write path that fails on purpose, for tests of what the callers do on a
// full disk: while set, every file the suite writes through writeAllBytes
// takes bytesBeforeFailure bytes and then fails with error (ENOSPC unless
// told otherwise).
struct WriteFault {
    qint64 bytesBeforeFailure = 0;
    int error = 0; // 0 means ENOSPC
};
void setWriteFault(std::optional<WriteFault> fault);

} // namespace lumiscroll

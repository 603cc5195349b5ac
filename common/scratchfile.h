#pragma once
// Scratch files in the user's suite folder (send copies, "SendFile.sen",
// command files, row shot files): created with mode 0600, and never through
// a symbolic link, so another user cannot redirect what the suite writes.

#include <QByteArray>
#include <QString>

namespace lumiscroll {

enum class ScratchMode { Truncate, Append };

// Writes bytes to path. Refuses (returns false) when path is a symbolic link.
bool writeScratchFile(const QString& path, const QByteArray& bytes, ScratchMode mode = ScratchMode::Truncate);

} // namespace lumiscroll

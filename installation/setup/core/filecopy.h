#pragma once
// Putting files into the install folder and the shell folders. Each file is
// written to a temporary file beside its target, every write and the flush
// checked and the data synced, and then renamed over the target: a full
// disk or a lost medium leaves the old target as it was and no half file
// behind, a running program whose file is replaced keeps its old one, and a
// symbolic link in the target's place is replaced, never written through.
// The target gets the normal attributes: read and write for its owner, read
// for the others, and execute for all when it is a program.

#include <QByteArray>
#include <QString>

namespace lumiscroll::installation {

// A program is a source executable by its owner.
bool copyFileReplacing(const QString& source, const QString& target);
bool writeFileReplacing(const QString& target, const QByteArray& data);

} // namespace lumiscroll::installation

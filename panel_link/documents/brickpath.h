#pragma once
// Brick paths as documents store them, and the rules that make a usable path
// of them. The rules are string functions on the stored form, whose separator
// is the backslash:
//   "\\rest"  the drive of the document, then "\rest"
//   "\rest"   relative to the document's folder
//   ".rest"   relative to the base folder the caller passes (BaseDir)
//   anything else ("None", "MultiRow", a full path) stays as it is.
// A path becomes a native one (backslashes to slashes) only when a file is
// opened: nativePath.

#include <QString>

namespace wirelink::documents {

inline const QString kNoBrick = QStringLiteral("None");
inline const QString kMultiRowBrick = QStringLiteral("MultiRow");

// The drive and folder against which "\\" and "\" paths resolve. The folder
// is empty or ends with a separator; the drive is empty for Linux paths
// ("\\rest" then names "\rest" below the root).
struct PathBase {
    QString drive;
    QString folder;
};

// The drive and folder of a document's path: the folder is its text up to
// and including its last separator.
PathBase documentBase(const QString& documentPath);
// The drive and folder of a folder path, which names the folder itself
// whether or not it ends with a separator.
PathBase folderBase(const QString& folder);

// ".rest" -> BaseDir, one separator, rest; an empty BaseDir puts nothing in
// front. Other paths are returned unchanged.
QString applyBaseDir(const QString& path, const QString& baseDir);
// "\\rest" and "\rest" against base; other paths unchanged.
QString applyDocumentBase(const QString& path, const PathBase& base);
// The three rules in their order.
QString resolveBrickPath(const QString& path, const PathBase& base, const QString& baseDir);

// The stored form as the file system reads it.
QString nativePath(const QString& path);

} // namespace wirelink::documents

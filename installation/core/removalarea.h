#pragma once
// Where a path read from an uninstall log may lead. The log is a plain text
// file in the install folder; a damaged or planted one must not make
// UnInstall delete anything outside what the install made. So every path is
// taken relative to an area it must lie in — the install folder for the
// install's files and folders, a shell folder for shortcuts and program
// groups — and is resolved inside that area without following a symbolic
// link on the way: "inst/link/file" with "link" pointing elsewhere is
// refused, not followed. Folder chains climb no higher than their area.

#include <QString>

#include <optional>

namespace lumiscroll::installation {

// A log path in native form: backslashes become "/", "." and ".." parts are
// resolved. Nothing for an empty or relative path.
std::optional<QString> nativeLogPath(const QString& logLine);

// ancestor lies strictly above path (both native and cleaned).
bool isStrictAncestor(const QString& ancestor, const QString& path);

// The folders above an install folder that Setup created for it: once the
// install folder itself is gone, each of them that lies above it is removed
// when empty, the deepest first, stopping at the first that stays (its
// parents then hold it). A symbolic link is never removed or followed.
// Answers how many were removed.
int removeCreatedParents(const QString& removedFolder, const QStringList& createdParents);

class RemovalArea {
public:
    // Nothing when the folder does not exist (or is not a folder).
    static std::optional<RemovalArea> open(const QString& folder);

    // The area's folder as given (cleaned) and as it really is on disk.
    const QString& folder() const { return m_folder; }
    const QString& realFolder() const { return m_realFolder; }

    // The part of a native path below the area ("" for the area itself), or
    // nothing when the path lies outside it.
    std::optional<QString> relativePath(const QString& nativePath) const;

    enum class Lookup { Found, Missing, Refused };
    struct Location {
        Lookup lookup = Lookup::Missing;
        QString path; // the real path, when Found
    };
    // Finds relative inside the area: Refused when a folder on the way is a
    // symbolic link or not a folder, Missing when the item is not there.
    Location locate(const QString& relative) const;

    // Deletes the file at relative (a symbolic link itself, never what it
    // points to). False when there is nothing to delete or it cannot be.
    bool removeFile(const QString& relative) const;

    // When the folder at relative exists: removes it when empty, then each
    // empty parent up to the area's folder, which is itself removed only
    // when includeArea is set. Answers whether anything was removed.
    bool removeFolderChain(const QString& relative, bool includeArea) const;

private:
    RemovalArea(QString folder, QString realFolder) : m_folder(std::move(folder)), m_realFolder(std::move(realFolder)) { }

    QString m_folder;
    QString m_realFolder;
};

} // namespace lumiscroll::installation

#pragma once
// The install folder the operator chose: the characters it may hold, and the
// check before the install starts, which asks to install into an existing
// folder or to create a missing one.
//
// A folder name may not hold "?", "\", "*", "//", a double quote, "|", "<",
// ">", ":" or a control character (the separator here being "/"). Before
// anything is created, the rights are probed: the deepest existing folder on
// the way must let this user create in it, and for an install as root every
// existing folder on the way must belong to root, so that no other user can
// swap what root installs into.
//
// checkInstallFolder answers 0 (go on), 253 (cannot be used or created),
// 254 (bad characters) or 255 (the operator said No), showing the message.
// The folders it created, the highest first, are kept so that the install's
// log lists them and UnInstall removes them again.

#include "installation/setup/core/setupprompt.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lumiscroll::installation {

// Keys the folder box refuses as they are typed.
bool isRefusedFolderKey(QChar key);
bool hasInvalidFolderCharacters(const QString& path);

class FolderRights {
public:
    virtual ~FolderRights() = default;
    virtual unsigned effectiveUid() const = 0;
    // This user may create entries in the existing folder.
    virtual bool mayCreateIn(const QString& folder) const = 0;
    // The owner of an existing item (not following a last symbolic link).
    virtual std::optional<unsigned> ownerOf(const QString& path) const = 0;
};

class SystemFolderRights final : public FolderRights {
public:
    unsigned effectiveUid() const override;
    bool mayCreateIn(const QString& folder) const override;
    std::optional<unsigned> ownerOf(const QString& path) const override;
};

struct FolderCheck {
    int code = 0;
    QStringList createdFolders; // the highest first; the last is the folder itself
    bool ok() const { return code == 0; }
};

FolderCheck checkInstallFolder(const QString& path, SetupPrompt& prompt, const FolderRights& rights);

// Removes folders checkInstallFolder created, the deepest first, as long as
// they are empty (an install that ends before it begins).
void removeCreatedFolders(const QStringList& createdFolders);

} // namespace lumiscroll::installation

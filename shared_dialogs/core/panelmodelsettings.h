#pragma once
// Where the panel model dialog finds the catalogue and what it keeps in the
// caller's PanelModelsKey (a program's settings key + "\PanelModels"):
// "YPointIndex", "ColorIndex", "XPointIndex", "ModelListIndex" (ints, -1 for
// nothing selected) and "CatalogFileName" (the catalogue file last used).

#include "shared_dialogs/core/modelcatalogue.h"
#include "platform/registry/registry.h"

#include <QString>

#include <optional>

namespace sendwise::core {

inline constexpr auto kCatalogueFileName = "Types.ktl";

// The catalogue's last place when no other is found: the install's data
// folder, where the suite delivers it.
QString catalogueFallbackPath();

// The file's name after its last "\" or "/".
QString catalogueBaseName(const QString& path);

// The places to try, in order: the stored file, the program folder with
// the stored file's name, the fallback; without a stored file the program
// folder's "Types.ktl", then the fallback. progDir ends in a separator.
QStringList catalogueCandidates(const std::optional<QString>& storedFile, const QString& progDir,
                                const QString& fallbackPath);

// The native form of a suite path (backslashes become slashes).
QString nativeCataloguePath(const QString& path);
bool catalogueExists(const QString& path);

// The first candidate that is a file, in its native form; empty when none is.
QString findCatalogue(const QStringList& candidates);

class PanelModelSettings {
public:
    PanelModelSettings(lumiscroll::registry::Root root, QString keyPath);

    bool keyExists() const;
    // Nothing when the key or the value is missing (or not a string).
    std::optional<QString> catalogFileName() const;
    // Nothing when the key is missing; a missing value reads as -1.
    std::optional<PanelModelPositions> positions() const;

    // Creates the key when missing and writes the four positions, and the
    // catalogue's path when catalogueFile is not empty. False when the
    // store refused a write.
    bool save(const PanelModelPositions& positions, const QString& catalogueFile) const;

private:
    lumiscroll::registry::Root m_root;
    QString m_keyPath;
};

} // namespace sendwise::core

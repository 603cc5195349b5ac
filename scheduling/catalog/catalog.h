#pragma once
// Catalog: the panel model catalogue on its own, in Sendwise's browse-only
// dialog. No window of its own, no settings, no command line; English only.

#include "common/settingskeys.h"

#include <QString>

#include <cstdint>

namespace catalog {

// Catalog's key; the dialog only reads "CatalogFileName" there.
inline const QString kCatalogKey = lumiscroll::programSettingsKey(QStringLiteral("Catalog"));

// The program block: shows the catalogue and returns once the operator has
// closed it, at once when there is no catalogue. Needs the application
// object. Returns the exit code (always 0).
int run();

} // namespace catalog

#pragma once
// Catalog: the panel model catalogue on its own, in Sendwise's browse-only
// dialog. No window of its own, no settings, no command line; English only.

#include <QString>

#include <cstdint>

namespace catalog {

// Catalog's key; the dialog only reads "CatalogFileName" there.
inline constexpr auto kCatalogKey = "\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Catalog\\3.25";

// The program block: shows the catalogue and returns once the operator has
// closed it, at once when there is no catalogue. Needs the application
// object. Returns the exit code (always 0).
int run();

} // namespace catalog

#pragma once
// The window programs of a build tree, found rather than listed, so every
// program that joins the suite is measured as it lands: the executables of
// a bin folder that link the widget toolkit themselves.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace measure {

// Whether the dynamic section readelf printed names the widget library.
bool linksWidgets(const QByteArray& readelfDynamic);

// File names of the window programs in binFolder, sorted; the test and
// benchmark programs of a tree built with tests and the names in skip are
// left out. Empty when readelf cannot be run.
QStringList windowPrograms(const QString& binFolder, const QStringList& skip);

} // namespace measure

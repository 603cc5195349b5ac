#pragma once
// The suite's settings keys in the registry store, under the current user.
// Every program builds its keys from the suite's settings key, so that one
// place names the version whose settings a build reads and writes.

#include <QString>

namespace lumiscroll {

// "\SOFTWARE\Blenstad\Lumiscroll\3.25": the links to the suite's programs,
// the brick folders, the install's values and, below it, each program's key.
inline const QString kSuiteSettingsKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25");
inline const QString kSuiteVersion = QStringLiteral("3.25");

// A program's own settings key, "<suite settings key>\<program>\<version>";
// a program keeps the suite's version unless it has one of its own.
QString programSettingsKey(const QString& program, const QString& version = kSuiteVersion);

} // namespace lumiscroll

#pragma once
// Where the suite keeps its files on Linux. What the programs wrote into their
// own folder on Windows goes to the user's suite folder; what was installed
// beside them (panel catalogue, help, samples) is read from the data folder.

#include <QString>

namespace lumiscroll {

// $LUMISCROLL_HOME, else $XDG_DATA_HOME/lumiscroll (~/.local/share/lumiscroll).
// Created with mode 0700 when missing.
QString suiteFolder();

// Why $LUMISCROLL_HOME cannot be the suite folder: it is set to bytes that
// are not valid text, which would name another folder. Empty when it can.
QString suiteHomeProblem();

// $LUMISCROLL_HOME/registry, else $XDG_CONFIG_HOME/lumiscroll/registry.
// Created with mode 0700 when missing.
QString registryFolder();

// The install's read-only data: $LUMISCROLL_DATA_DIR, else the share folder
// of the install tree beside the running program.
QString installDataFolder();

// A file name inside the suite folder.
QString suiteFile(const QString& name);

// Folder path with exactly one trailing '/'.
QString withTrailingSlash(const QString& folder);

} // namespace lumiscroll

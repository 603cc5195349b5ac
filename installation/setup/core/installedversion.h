#pragma once
// What Setup finds before its wizard: whether it may write the local
// machine's settings, and which version of the suite is installed already,
// with the UnInstall that removes it.
//
// A version counts as removable only when its uninstall information names
// a log and an UnInstall that exist, and that UnInstall is one Setup may
// start: a regular file named "UnInstall" (not a symbolic link) in the
// log's own folder, belonging to this user or to root and writable by
// nobody else. Anything less reads as no uninstall information.

#include "installation/core/commandlines.h"
#include "installation/core/windowpresence.h"
#include "installation/setup/core/processrunner.h"

#include "common/clock.h"
#include "platform/registry/registry.h"

#include <QString>

#include <optional>

namespace lumiscroll::installation {

// Opens (creating) "\SOFTWARE\Blenstad\" of the local machine and writes the
// Boolean `CheckRight`; false when it cannot. The value stays.
bool probeRights(registry::Store& store);

struct InstalledVersion {
    QString age;     // "Staršia", "Táto" or "Novšia"
    QString version; // "2.6" … "3.25"
    QString informationKey; // where `UnInstDatFile` and `UnInstExeFile` lie
};

// The first key of the version table that exists under the current user.
std::optional<InstalledVersion> findInstalledVersion(const registry::Key& currentUser);

struct UninstallInformation {
    QString logFile;
    QString program;
    ProgramStart start() const { return ProgramStart{program, {logFile}, QString()}; }
};

std::optional<UninstallInformation> readUninstallInformation(const registry::Key& currentUser,
                                                             const InstalledVersion& version, unsigned effectiveUid);

// program may be started as the UnInstall of the log logFile.
bool isTrustedUninstallProgram(const QString& program, const QString& logFile, unsigned effectiveUid);

struct RemovalTiming {
    std::int64_t pollMs = 250;
    std::int64_t windowWaitMs = 120000;
};

// Runs the installed UnInstall on its log and waits until it has ended and
// its window has gone. False when it could not be started.
bool removeInstalledVersion(const UninstallInformation& information, ProcessRunner& runner,
                            WindowPresence& uninstallWindow, Clock& clock, RemovalTiming timing = {});

} // namespace lumiscroll::installation

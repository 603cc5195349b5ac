/*
 * Finds an installed version by its registry keys and removes it with its own uninstall program.
 * findInstalledVersion yields the key that readUninstallInformation opens; that function returns
 * the log and program only after checking both, and removeInstalledVersion then runs the program.
 * The checks must come before the run, since removeInstalledVersion does not repeat them.
 */
#include "installation/setup/core/installedversion.h"

#include "installation/core/installnames.h"
#include "installation/setup/core/setuplog.h"

#include "common/settingskeys.h"

#include <QFile>
#include <QFileInfo>

#include <array>

#include <sys/stat.h>

namespace lumiscroll::installation {

namespace {

const QString kOlder = QStringLiteral("Staršia");

struct VersionKey {
    const char* base;
    const char* version;
};
// Older versions in the order Setup looks for them; then this one, then
// the product key alone (a newer version).
constexpr std::array<VersionKey, 7> kOlderVersions = {{
    {"\\SOFTWARE\\Orvandel\\Lumiscroll", "2.6"},
    {"\\SOFTWARE\\Blenstad\\Lumiscroll", "2.7"},
    {"\\SOFTWARE\\Blenstad\\Lumiscroll", "2.8"},
    {"\\SOFTWARE\\Blenstad\\Lumiscroll", "2.9"},
    {"\\SOFTWARE\\Blenstad\\Lumiscroll", "3.0"},
    {"\\SOFTWARE\\Blenstad\\Lumiscroll", "3.1"},
    {"\\SOFTWARE\\Blenstad\\Lumiscroll", "3.2"},
}};

// A base ending in "\Lumiscroll" with version "2.7" gives a key ending in "\Lumiscroll\2.7".
QString keyOf(const char* base, const QString& version)
{
    return QLatin1String(base) + u'\\' + version;
}

// lstat does not follow links, so a link to a regular file fails. On success info also gives the
// caller the mode and owner.
bool isRegularFile(const QString& path, struct stat& info)
{
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

// Tests the right by really using it: the key is created if missing, and the value stays there
// afterwards.
bool probeRights(registry::Store& store)
{
    const registry::Result<registry::Key> key =
        store.rootKey(registry::Root::LocalMachine).openSubkey(QStringLiteral("\\SOFTWARE\\Blenstad\\"), registry::OpenMode::Create);
    return key.ok() && key->writeInt32(QStringLiteral("CheckRight"), 1).ok();
}

// The first key found wins, so with both 2.6 and 3.2 present the answer is 2.6.
std::optional<InstalledVersion> findInstalledVersion(const registry::Key& currentUser)
{
    for (const VersionKey& older : kOlderVersions) {
        const QString version = QLatin1String(older.version);
        if (currentUser.subkeyExists(keyOf(older.base, version)))
            return InstalledVersion{kOlder, version, keyOf(older.base, version)};
    }
    if (currentUser.subkeyExists(installationKey()))
        return InstalledVersion{QStringLiteral("Táto"), kSuiteVersion, installationKey()};
    if (currentUser.subkeyExists(productKey()))
        return InstalledVersion{QStringLiteral("Novšia"), kSuiteVersion, installationKey()};
    return std::nullopt;
}

std::optional<UninstallInformation> readUninstallInformation(const registry::Key& currentUser,
                                                             const InstalledVersion& version, unsigned effectiveUid)
{
    const registry::Result<registry::Key> key = currentUser.openSubkey(version.informationKey);
    if (!key.ok())
        return std::nullopt;
    // A value that is missing or unreadable becomes an empty string, which the checks below turn
    // into no result.
    UninstallInformation information{key->readString(uninstallLogValue()).value_or(QString()),
                                     key->readString(uninstallProgramValue()).value_or(QString())};
    struct stat log {};
    if (information.logFile.isEmpty() || !isRegularFile(information.logFile, log)) {
        qCWarning(lcSetup) << "the uninstall information names no log that exists:" << information.logFile;
        return std::nullopt;
    }
    if (!isTrustedUninstallProgram(information.program, information.logFile, effectiveUid)) {
        qCWarning(lcSetup) << "the uninstall information names no UnInstall Setup may start:"
                                << information.program;
        return std::nullopt;
    }
    return information;
}

// The program must carry the expected name, be a regular file in the log's folder, and belong to
// the given user or root, with no write access for others.
bool isTrustedUninstallProgram(const QString& program, const QString& logFile, unsigned effectiveUid)
{
    if (program.isEmpty() || QFileInfo(program).fileName() != uninstallProgramName())
        return false;
    struct stat info {};
    if (!isRegularFile(program, info))
        return false;
    // Resolving links lets two spellings of one folder match. A folder that does not exist
    // resolves to an empty string, so that is refused before two empty results could count as
    // equal.
    const QString programFolder = QFileInfo(QFileInfo(program).absolutePath()).canonicalFilePath();
    const QString logFolder = QFileInfo(QFileInfo(logFile).absolutePath()).canonicalFilePath();
    if (programFolder.isEmpty() || programFolder != logFolder)
        return false;
    // Mode 0755 passes; 0775 fails on the group's write bit.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return false;
    return info.st_uid == effectiveUid || info.st_uid == 0;
}

// False means only that the runner reported failure; a window still present at the deadline does
// not change the result.
bool removeInstalledVersion(const UninstallInformation& information, ProcessRunner& runner,
                            WindowPresence& uninstallWindow, Clock& clock, RemovalTiming timing)
{
    qCInfo(lcSetup) << "removing the installed version with" << information.program << information.logFile;
    if (!runner.runAndWait(information.start()))
        return false;
    // UnInstall's window may still be closing as its process ends.
    const std::int64_t deadline = clock.nowMs() + timing.windowWaitMs;
    // With windowWaitMs 1000 and pollMs 300, and looks that take no time, the sleeps end at 300,
    // 600, 900 and 1200 ms, so the wait can pass the deadline by part of a poll.
    while (uninstallWindow.isPresent() && clock.nowMs() < deadline)
        clock.sleepUntilMs(clock.nowMs() + timing.pollMs);
    return true;
}

} // namespace lumiscroll::installation

/*
 * Removes an installation by working through its uninstall log. A run first checks that the log
 * lies in the folder it names and opens the areas in which paths may be touched, then copies
 * Eraser out, and only then deletes: files, folders, registry keys, the log itself and at last the
 * install folder. Log lines are turned into a target inside an opened area, and those that fit
 * none are refused and reported while the run goes on. All steps share one Removal object, which
 * gathers the report. A separate function decides from arguments and registry which log to use.
 */
#include "installation/core/uninstaller.h"

#include "installation/core/installnames.h"
#include "installation/core/removalarea.h"

#include "platform/registry/keypath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <vector>

namespace lumiscroll::installation {

Q_LOGGING_CATEGORY(lcUninstall, "lumiscroll.installation.uninstall", QtInfoMsg)

namespace {

// Pairs the root as the log's section headers name it with the same root in the registry store.
struct RemovalRoot {
    ScriptRoot logRoot;
    registry::Root storeRoot;
};
// The roots UnInstall removes keys from, in its order; the log's blocks of
// the other roots are read over.
constexpr RemovalRoot kRemovalRoots[] = {
    {ScriptRoot::CurrentUser, registry::Root::CurrentUser},
    {ScriptRoot::LocalMachine, registry::Root::LocalMachine},
    {ScriptRoot::ClassesRoot, registry::Root::ClassesRoot},
};

bool isShortcutFile(const QString& relative)
{
    return relative.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive);
}

// One run over one log.
class Removal {
public:
    Removal(const UninstallEnvironment& environment, UninstallObserver& observer)
        : m_environment(environment), m_observer(observer)
    {
    }

    UninstallReport run(const QString& logPath);

private:
    // Where the lines of a section must lie: below the install folder, or below one of the shell
    // folders.
    enum class Place { Install, Shell };
    struct Target {
        // Not owned: points into m_install or m_shellAreas, so neither may change after
        // openAreas() while a target is in use.
        const RemovalArea* area = nullptr;
        QString relative;
    };

    bool openAreas(const QString& logPath);
    std::optional<Target> target(const QString& line, Place place) const;
    void refuse(const QString& line, const char* why);

    void removeListedFiles(const QString& header, Place place);
    void removeListedFolders(const QString& header, Place place);
    void removeListedKeys(const RemovalRoot& root);
    std::optional<QString> copyEraser() const;
    bool isOwnProgram(const QString& nativePath) const;
    bool isCreatedParent(const QString& line) const;

    // Held by reference, like the observer, so both must outlive the run.
    const UninstallEnvironment& m_environment;
    UninstallObserver& m_observer;
    UninstallLog m_log;
    UninstallReport m_report;
    std::optional<RemovalArea> m_install;
    std::vector<RemovalArea> m_shellAreas;
    // Filled by removeListedFolders() with the last logged folder first, then handed to
    // removeCreatedParents() and to Eraser's command line.
    QStringList m_createdParents;
};

UninstallReport Removal::run(const QString& logPath)
{
    const QString path = QFileInfo(logPath).absoluteFilePath();
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) {
        m_report.outcome = UninstallOutcome::LogMissing;
        return m_report;
    }
    UninstallLog::Load load = UninstallLog::load(path);
    // Set ahead for the early returns below; only a run that gets to the end replaces it with
    // Removed.
    m_report.outcome = UninstallOutcome::LogDamaged;
    if (!load.ok())
        return m_report;
    m_log = std::move(load.log);
    m_observer.progressMaximum(m_log.itemCount());
    if (!m_log.hasSection(logsection::kRemoveFiles) || !openAreas(path))
        return m_report;

    // Must come before any file is deleted, as the log may list Eraser itself and its source would
    // then be gone.
    const std::optional<QString> eraserCopy = copyEraser();

    // Files go before folders, since a folder is removed only when it is empty.
    removeListedFiles(logsection::kRemoveDesktopItem, Place::Shell);
    removeListedFiles(logsection::kRemoveGroupItem, Place::Shell);
    removeListedFiles(logsection::kRemoveFiles, Place::Install);
    removeListedFolders(logsection::kRemoveDesktopGroup, Place::Shell);
    removeListedFolders(logsection::kRemoveGroupDirectory, Place::Shell);
    removeListedFolders(logsection::kRemoveDirectory, Place::Install);
    for (const RemovalRoot& root : kRemovalRoots)
        removeListedKeys(root);

    // The log lies in the install folder and would keep it from being empty, so it goes before the
    // last try at that folder. A failure is only logged and the run still counts as Removed.
    if (!QFile::remove(path))
        qCWarning(lcUninstall) << "cannot delete the uninstall log" << path;
    // The registry may be null, and an entry that is already gone is no failure.
    if (m_environment.registry) {
        const registry::Status deleted =
            m_environment.registry->rootKey(registry::Root::CurrentUser).deleteSubkey(programListEntryKey());
        if (!deleted.ok() && deleted.error() != registry::Error::KeyMissing)
            qCWarning(lcUninstall) << "cannot delete the program list entry:" << deleted.detail();
    }
    // The empty relative path stands for the install folder itself. Its own section was worked
    // through while the log was still there, so it needs this second try.
    m_install->removeFolderChain(QString(), true);
    // While UnInstall's own file keeps the install folder, Eraser removes
    // the created parents after it.
    removeCreatedParents(m_install->folder(), m_createdParents);

    m_report.outcome = UninstallOutcome::Removed;
    if (eraserCopy) {
        // The same fallback as in copyEraser(), so that Eraser is told the folder its private
        // folder was made in.
        const QString tempFolder = m_environment.tempFolder.isEmpty() ? QDir::tempPath() : m_environment.tempFolder;
        m_report.eraser = eraserCommandLine(*eraserCopy, pathInFolder(m_install->folder(), uninstallProgramName()),
                                            tempFolder, m_createdParents);
    }
    return m_report;
}

// The install folder is the log's own folder; anything else is a log that
// does not belong where it lies.
bool Removal::openAreas(const QString& logPath)
{
    // Nested steps: no folder line, a line that gives no native path or a folder that cannot be
    // opened all leave m_install empty and end in the same refusal.
    const std::optional<QString> line = m_log.installFolder();
    const std::optional<QString> folder = line ? nativeLogPath(*line) : std::nullopt;
    if (folder)
        m_install = RemovalArea::open(*folder);
    // Both sides are compared with symbolic links resolved, so a log reached through a link still
    // matches its folder. A log in /opt/ls that names /opt/other/ as its folder is turned down
    // here.
    const QString logFolder = QFileInfo(QFileInfo(logPath).absolutePath()).canonicalFilePath();
    if (!m_install || m_install->realFolder() != logFolder) {
        qCWarning(lcUninstall) << "the uninstall log" << logPath << "does not lie in the install folder it names"
                               << line.value_or(QString());
        m_install.reset();
        return false;
    }
    // Reported as the log spells it, not in its native form.
    m_report.installFolder = *line;

    const ShellFolders& shell = m_environment.shellFolders;
    // Shell folders may be unset or be the same folder under two names. Unset ones and those that
    // cannot be opened are skipped, and the real folder decides whether one is already known.
    for (const QString& shellFolder : {shell.startMenu, shell.programs, shell.desktop}) {
        std::optional<RemovalArea> area = shellFolder.isEmpty() ? std::nullopt : RemovalArea::open(shellFolder);
        bool known = false;
        for (const RemovalArea& open : m_shellAreas)
            known = known || (area && open.realFolder() == area->realFolder());
        if (area && !known)
            m_shellAreas.push_back(std::move(*area));
    }
    return true;
}

// The area a line's path lies in and its part below it; the deepest shell
// folder wins when one lies inside another.
std::optional<Removal::Target> Removal::target(const QString& line, Place place) const
{
    const std::optional<QString> path = nativeLogPath(line);
    if (!path)
        return std::nullopt;
    if (place == Place::Install) {
        // May be empty, when the line names the install folder itself. removeListedFolders()
        // accepts that, removeListedFiles() refuses it.
        const std::optional<QString> relative = m_install->relativePath(*path);
        if (!relative)
            return std::nullopt;
        return Target{&*m_install, *relative};
    }
    std::optional<Target> best;
    for (const RemovalArea& area : m_shellAreas) {
        const std::optional<QString> relative = area.relativePath(*path);
        // The shortest remainder belongs to the deepest area. With areas /m and /m/p, the path
        // /m/p/a.desktop leaves "p/a.desktop" (11) and "a.desktop" (9), so /m/p wins. An empty
        // remainder would be the shell folder itself and is never a target.
        if (relative && !relative->isEmpty() && (!best || relative->size() < best->relative.size()))
            best = Target{&area, *relative};
    }
    return best;
}

void Removal::refuse(const QString& line, const char* why)
{
    qCWarning(lcUninstall) << "passed over the logged path" << line << "-" << why;
    // The report gets the line as logged; the reason goes to the logging category only.
    m_report.refusedLines.append(line);
}

bool Removal::isOwnProgram(const QString& nativePath) const
{
    // An empty path matches nothing. Case is ignored and the configured path cleaned first, so
    // another spelling of UnInstall's own file is still recognised.
    return !m_environment.ownProgramPath.isEmpty()
        && nativePath.toUpper() == QDir::cleanPath(m_environment.ownProgramPath).toUpper();
}

// Setup logs the folders it created above the install folder in the
// install folder's own section; they go only once the install folder has.
bool Removal::isCreatedParent(const QString& line) const
{
    const std::optional<QString> path = nativeLogPath(line);
    return path && isStrictAncestor(*path, m_install->folder());
}

void Removal::removeListedFiles(const QString& header, Place place)
{
    const std::optional<QStringList> lines = m_log.section(header);
    // Only an absent section counts as missing; one without lines passes silently.
    if (!lines) {
        m_report.missingSections.append(header);
        m_observer.sectionMissing(header);
        return;
    }
    for (const QString& line : *lines) {
        const std::optional<QString> native = nativeLogPath(line);
        // Tested before any target is looked up, so the running program is neither deleted nor
        // reported as refused.
        if (native && isOwnProgram(*native))
            continue;
        m_observer.progressStep();
        const std::optional<Target> found = target(line, place);
        if (!found || found->relative.isEmpty()) {
            refuse(line, place == Place::Install ? "not below the install folder" : "not below a shell folder");
            continue;
        }
        // Shell folders also hold the user's own files: a logged Desktop/notes.txt is refused,
        // while Desktop/Editor.desktop may go.
        if (place == Place::Shell && !isShortcutFile(found->relative)) {
            refuse(line, "not a shortcut file");
            continue;
        }
        const RemovalArea::Location location = found->area->locate(found->relative);
        if (location.lookup == RemovalArea::Lookup::Refused) {
            refuse(line, "reached through a symbolic link");
            continue;
        }
        // A lookup that is neither Refused nor Found is passed over without a message, and a
        // failed deletion does not stop the run.
        if (location.lookup == RemovalArea::Lookup::Found && !found->area->removeFile(found->relative))
            qCWarning(lcUninstall) << "cannot delete" << location.path;
    }
}

// The folders of a section, from the last back to the first, so that a
// folder goes before the folder it was made in.
void Removal::removeListedFolders(const QString& header, Place place)
{
    const QString endLine = sectionEndLine(header);
    const std::optional<QStringList> lines = m_log.section(header);
    // Names the end mark even when the header is what is missing. With a header but no end mark,
    // as in a cancelled install, the gap is reported and the listed folders are still worked
    // through.
    if (!lines || !m_log.hasSection(endLine)) {
        m_report.missingSections.append(endLine);
        m_observer.sectionMissing(endLine);
    }
    if (!lines)
        return;
    // The index is signed, so an empty list starts at -1 and the loop does not run. For "/opt/ls/"
    // and "/opt/ls/Fonts", Fonts is tried first.
    for (qsizetype i = lines->size() - 1; i >= 0; --i) {
        const QString& line = lines->at(i);
        m_observer.progressStep();
        const std::optional<Target> found = target(line, place);
        // Created parents lie above the install folder and so have no target. They must be picked
        // out before the refusal below, and are only collected here, as the install folder still
        // stands in them.
        if (!found && place == Place::Install && isCreatedParent(line)) {
            m_createdParents.append(*nativeLogPath(line));
            continue;
        }
        if (!found) {
            refuse(line, place == Place::Install ? "not in the install folder" : "not below a shell folder");
            continue;
        }
        if (found->area->locate(found->relative).lookup == RemovalArea::Lookup::Refused) {
            refuse(line, "reached through a symbolic link");
            continue;
        }
        found->area->removeFolderChain(found->relative, place == Place::Install);
    }
}

void Removal::removeListedKeys(const RemovalRoot& root)
{
    const QString header = logsection::registryKeys(root.logRoot);
    const std::optional<QStringList> lines = m_log.section(header);
    if (!lines) {
        m_report.missingSections.append(header);
        m_observer.sectionMissing(header);
        return;
    }
    // Checked after the section lookup, so that a missing section is reported even without a
    // registry.
    if (!m_environment.registry)
        return;
    const registry::Key rootKey = m_environment.registry->rootKey(root.storeRoot);
    for (const QString& line : *lines) {
        const std::optional<QString> path = registry::keypath::normalise(line);
        // An empty path would mean the root itself.
        if (!path || path->isEmpty()) {
            refuse(line, "names no key below the root");
            continue;
        }
        if (!isSuiteOwnedKey(root.storeRoot, *path)) {
            refuse(line, "not one of the suite's own keys");
            continue;
        }
        // Opened only to look for subkeys. Keys are taken in logged order, so a parent can go only
        // if its subkeys were removed before its own line is reached.
        const registry::Result<registry::Key> key = rootKey.openSubkey(*path);
        // A key that is gone is passed over; one that has subkeys stays.
        if (!key.ok() || !key->subkeyNames().isEmpty())
            continue;
        const registry::Status deleted = rootKey.deleteSubkey(*path);
        if (!deleted.ok() && deleted.error() != registry::Error::KeyMissing)
            qCWarning(lcUninstall) << "cannot delete the key" << *path << ":" << deleted.detail();
    }
}

// Eraser deletes UnInstall after it has ended, so it must run from outside
// the install folder: a copy in a folder of its own, which only this user
// can write to.
std::optional<QString> Removal::copyEraser() const
{
    // Without an Eraser to copy the removal still runs; the report then has no command line to
    // start.
    const RemovalArea::Location source = m_install->locate(eraserProgramName());
    if (source.lookup != RemovalArea::Lookup::Found || !QFileInfo(source.path).isFile())
        return std::nullopt;
    const QString tempFolder = m_environment.tempFolder.isEmpty() ? QDir::tempPath() : m_environment.tempFolder;
    // Deletes itself with its contents when it goes out of scope, so the failing returns below
    // leave nothing behind.
    QTemporaryDir folder(tempFolder + QStringLiteral("/lumiscroll-eraser-XXXXXX"));
    if (!folder.isValid())
        return std::nullopt;
    const QString copy = folder.filePath(eraserProgramName());
    if (!QFile::copy(source.path, copy)
        || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        qCWarning(lcUninstall) << "cannot copy Eraser to" << copy;
        return std::nullopt;
    }
    // From here on the folder must outlive this function, as Eraser is started from it later.
    folder.setAutoRemove(false);
    return copy;
}

// Takes over the empty handlers of the base class, so that Removal need not test for a null
// observer at each call.
class SilentObserver final : public UninstallObserver { };

} // namespace

UninstallPlan planUninstall(const UninstallArguments& arguments, const registry::Key& currentUser)
{
    // A log given as argument wins without a look at the registry; whether the file exists is left
    // to the run.
    if (arguments.logPath)
        return UninstallPlan{UninstallPlan::Kind::FromArgument, *arguments.logPath};
    const registry::Result<registry::Key> key = currentUser.openSubkey(installationKey());
    if (key.ok()) {
        // A value that cannot be read is treated like an empty one. The program value is only
        // tested and does not go into the plan.
        const QString log = key->readString(uninstallLogValue()).value_or(QString());
        const QString program = key->readString(uninstallProgramValue()).value_or(QString());
        if (!log.isEmpty() && !program.isEmpty())
            return UninstallPlan{UninstallPlan::Kind::Ask, log};
    }
    return UninstallPlan{UninstallPlan::Kind::NoInformation, QString()};
}

Uninstaller::Uninstaller(UninstallEnvironment environment) : m_environment(std::move(environment)) { }

UninstallReport Uninstaller::run(const QString& logPath, UninstallObserver* observer)
{
    // Declared before the Removal that refers to it, so it lives longer. Each call makes a new
    // Removal, and no areas or report lines carry over from an earlier run.
    SilentObserver silent;
    Removal removal(m_environment, observer ? *observer : silent);
    return removal.run(logPath);
}

} // namespace lumiscroll::installation

#pragma once
// What UnInstall does, without its window: decide from the command line and
// the registry what to remove, then remove what the uninstall log lists —
// shortcuts, the install's files, folders that are empty, the registry keys
// it logged under the current user, the local machine and the classes root —
// delete the log and the program list entry, and prepare Eraser.
//
// Safety rule (see removalarea.h). The log must lie in the install folder it
// names (its first "<RemoveDirectory<" line), or it is damaged and nothing
// is removed. Then:
//   - files and folders of the install lie below the install folder, and
//     folder chains climb no higher than the install folder itself; above
//     it only the folders the log lists as created for it go, once empty
//     (by Eraser when UnInstall's own file keeps the install folder);
//   - shortcuts are ".desktop" files below a shell folder, and program group
//     folders lie below a shell folder, whose own folder always stays;
//   - no path is followed through a symbolic link;
//   - a registry key is removed only when it is one of the suite's own keys
//     (installnames.h) and has no subkeys, never a root.
// Log lines the rule keeps from being touched are reported, not removed.
//
// Eraser is started only after a removal that ran, from a copy in a private
// folder of its own below the temporary folder: a fixed name in a folder
// every user can write to could be another user's program.

#include "installation/core/commandlines.h"
#include "installation/core/shellfolders.h"
#include "installation/core/uninstalllog.h"

#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lumiscroll::installation {

// How UnInstall's window reads its start.
struct UninstallPlan {
    enum class Kind {
        FromArgument,  // started by Setup with the log: no questions
        Ask,           // started without arguments, the installation found
        NoInformation, // started without arguments, nothing registered
    };
    Kind kind = Kind::NoInformation;
    QString logPath;
};

// Without an argument the log comes from `UnInstDatFile` under the current
// user's installation key, which needs `UnInstExeFile` beside it; both must
// be there and not empty.
UninstallPlan planUninstall(const UninstallArguments& arguments, const registry::Key& currentUser);

struct UninstallEnvironment {
    registry::Store* registry = nullptr;
    ShellFolders shellFolders;
    // The running UnInstall: a log line naming it is passed over (Eraser
    // deletes it once UnInstall has ended).
    QString ownProgramPath;
    // Where Eraser's private folder is made.
    QString tempFolder;
};

enum class UninstallOutcome {
    Removed,    // the log was worked through and deleted
    LogMissing, // the log file does not exist: nothing removed
    LogDamaged, // unreadable, without "<RemoveFiles<", or not in the install
                // folder it names: nothing removed
};

struct UninstallReport {
    UninstallOutcome outcome = UninstallOutcome::LogMissing;
    QString installFolder;
    // The sections looked for and not found, in the order they were needed.
    QStringList missingSections;
    // Log lines the safety rule refused.
    QStringList refusedLines;
    // Eraser's start, when a removal ran and Eraser could be copied.
    std::optional<ProgramStart> eraser;
};

// Follows the run, for the progress bar and the messages about missing
// sections, which UnInstall shows only when it was started without arguments.
class UninstallObserver {
public:
    virtual ~UninstallObserver() = default;
    virtual void progressMaximum(int /*maximum*/) { }
    virtual void progressStep() { }
    virtual void sectionMissing(const QString& /*section*/) { }
};

class Uninstaller {
public:
    explicit Uninstaller(UninstallEnvironment environment);
    UninstallReport run(const QString& logPath, UninstallObserver* observer = nullptr);

private:
    UninstallEnvironment m_environment;
};

} // namespace lumiscroll::installation

#pragma once
// The file work of the install run, done on the copy thread: disk after
// disk, wait for the disk's marker file (asking for the disk), make the
// script's folders, copy its files, and write each into the uninstall log
// before it is made, so that a cancelled run can be undone.
//
// The thread polls the RunFlags between entries and disks: once the copy is
// cancelled it skips every further entry and folder and runs through the
// remaining disks without asking for them; while the run is held it waits.
// A file that cannot be copied is still logged, and listed in the outcome.
// When the log cannot be written the copy stops, since nothing more could
// be undone.

#include "installation/core/installscript.h"
#include "installation/core/uninstalllog.h"
#include "installation/setup/core/installchoice.h"
#include "installation/setup/core/runflags.h"

#include <QString>
#include <QStringList>

namespace lumiscroll::installation {

// What the copy thread shows; called on the copy thread.
class CopyHost {
public:
    virtual ~CopyHost() = default;
    virtual void showStatus(const QString& text) = 0;
    virtual void showProgress(int position, const QString& percent) = 0;
    // The disk's marker file is missing: true for OK (look again), false
    // for Cancel. Returns once the operator has answered.
    virtual bool askForDisk(int disk) = 0;
};

// The size pass: the sizes the script gives for the base install's files,
// the language's files and, when the install type is the script's user
// install type, the selected components' files.
qint64 sizeOfInstall(const InstallScript& body, const ScriptHead& head, const InstallChoice& choice);
// The progress bar's maximum: total div divider + 1, a divider of 0 or less
// counting as 1.
int progressMaximum(qint64 totalBytes, int divider);

struct CopyOutcome {
    qint64 copiedBytes = 0;
    QStringList failedTargets; // logged, but not copied
    QStringList refusedLines;  // script lines whose path leaves its base
    bool logWritten = true;
};

class CopyWorker {
public:
    CopyWorker(const InstallScript& body, const ScriptHead& head, const InstallChoice& choice, RunFlags& flags,
               CopyHost& host, int progressMaximum);

    // The copy thread's work; ends after the last disk.
    void run();
    const CopyOutcome& outcome() const { return m_outcome; }

private:
    void waitForDisk(int disk);
    void copyDisk(int disk);
    void createFolders(const QString& section);
    void copySection(const QString& section, int disk);
    void copyEntry(const ScriptEntry<CopyEntry>& entry);
    void copyFile(const QString& source, const QString& target, qint64 size);
    void log(const QString& line);
    void showProgress();
    template <class Each> void forEachSection(Each each) const;

    const InstallScript& m_body;
    const ScriptHead& m_head;
    const InstallChoice& m_choice;
    RunFlags& m_flags;
    CopyHost& m_host;
    int m_progressMaximum;
    UninstallLogWriter m_log;
    CopyOutcome m_outcome;
};

} // namespace lumiscroll::installation

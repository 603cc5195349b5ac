#pragma once
// The install run after the wizard, without its windows: the size pass,
// the copy thread over the disks, the registry and shortcut steps, the
// finish with the uninstall information, and Cancel with its roll-back.
//
// The run lives on the window's thread and speaks to the windows through a
// RunHost. The copy thread only queues what it shows and waits on the
// RunFlags (for a disk prompt's answer, or while the run is held), so the
// window's thread never blocks on it: when Cancel is confirmed the run goes
// on once the thread has ended. A timer (250 ms) watches the flags as the
// progress window does.
//
// Roll-back: when the copy has put a trustworthy UnInstall into the install
// folder, it is started on the partial log and Setup ends without waiting;
// before that, the uninstall engine Setup links itself removes what the
// log lists, and Eraser (when copied) is started to clean up after it.

#include "installation/core/installscript.h"
#include "installation/core/shellfolders.h"
#include "installation/setup/core/copyworker.h"
#include "installation/setup/core/installchoice.h"
#include "installation/setup/core/processrunner.h"
#include "installation/setup/core/runflags.h"
#include "installation/setup/core/setupprompt.h"

#include "platform/registry/registry.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QThread;

namespace lumiscroll::installation {

class InstallFinisher;

// What the run asks of its windows, on the window's thread.
class RunHost {
public:
    virtual ~RunHost() = default;
    virtual void showStatus(const QString& text) = 0;
    virtual void showProgress(int position, int maximum, const QString& percent) = 0;
    virtual void setCancelEnabled(bool enabled) = 0;
    // Beeps and asks for a disk with OK and Cancel; true for OK.
    virtual bool askForDisk(const QString& text) = 0;
    // The background window is to close; it calls InstallRun::closeRequested.
    virtual void closeBackground() = 0;
    // Setup ends.
    virtual void endSetup() = 0;
};

struct RunEnvironment {
    registry::Store* store = nullptr;
    ShellFolders shellFolders;
    QString ownProgramPath; // Setup itself
    QString tempFolder;
    unsigned effectiveUid = 0;
    int timerIntervalMs = 250;
};

class InstallRun final : public QObject, private CopyHost {
    Q_OBJECT
public:
    enum class Ending { None, Finished, RolledBack, Quit };

    InstallRun(ScriptHead head, InstallChoice choice, RunEnvironment environment, RunHost& host, SetupPrompt& prompt,
               ProcessRunner& runner, QObject* parent = nullptr);
    ~InstallRun() override;

    // The progress window's first paint: the size pass, then the copy thread.
    void start();
    // The progress window's Cancel: the copy pauses and the quit question
    // follows through the background window.
    void cancelPressed();
    // The background window closes: the finish once everything is done, else
    // the quit question.
    void closeRequested();

    bool copyBegan() const { return m_thread != nullptr; }
    Ending ending() const { return m_ending; }
    const CopyOutcome* copyOutcome() const;

private:
    // CopyHost, on the copy thread.
    void showStatus(const QString& text) override;
    void showProgress(int position, const QString& percent) override;
    bool askForDisk(int disk) override;

    void tick();
    // The registry and shortcut steps; false when the log failed.
    bool finishAfterCopy();
    void finish();
    void onCopyThreadEnded();
    void rollBack();
    void end(Ending ending);

    ScriptHead m_head;
    InstallChoice m_choice;
    RunEnvironment m_environment;
    RunHost& m_host;
    SetupPrompt& m_prompt;
    ProcessRunner& m_runner;

    InstallScript m_body;
    bool m_bodyLoaded = false;
    RunFlags m_flags;
    int m_progressMaximum = 1;
    std::unique_ptr<CopyWorker> m_worker;
    QThread* m_thread = nullptr;
    bool m_threadEnded = false;
    std::unique_ptr<InstallFinisher> m_finisher;
    QTimer m_timer;
    bool m_installDone = false;
    bool m_rollBackPending = false;
    Ending m_ending = Ending::None;
};

} // namespace lumiscroll::installation

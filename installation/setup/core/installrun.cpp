/*
 * Drives an install from the size pass to its ending. start launches the copy thread, which
 * reports back through queued calls and m_flags; tick notices when it is done and runs the
 * InstallFinisher. Closing the background window leads to closeRequested, which either finishes or
 * asks whether to quit. A roll-back waits until the thread's end has been reported, and
 * m_rollBackPending bridges that time. The outcomes meet in end, which records the ending and
 * tells the host.
 */
#include "installation/setup/core/installrun.h"

#include "installation/core/commandlines.h"
#include "installation/core/installnames.h"
#include "installation/core/uninstaller.h"
#include "installation/setup/core/installedversion.h"
#include "installation/setup/core/installfinisher.h"
#include "installation/setup/core/installfolder.h"
#include "installation/setup/core/setuplog.h"
#include "installation/setup/core/setuptexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

namespace lumiscroll::installation {

// Host, prompt and runner are kept as references and must outlive the run. The environment's store
// must be set by the time the copy ends, as finishAfterCopy dereferences it.
InstallRun::InstallRun(ScriptHead head, InstallChoice choice, RunEnvironment environment, RunHost& host,
                       SetupPrompt& prompt, ProcessRunner& runner, QObject* parent)
    : QObject(parent), m_head(std::move(head)), m_choice(std::move(choice)), m_environment(std::move(environment)),
      m_host(host), m_prompt(prompt), m_runner(runner)
{
    m_timer.setInterval(m_environment.timerIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &InstallRun::tick);
}

InstallRun::~InstallRun()
{
    if (m_thread) {
        // Nothing the thread waits for will come any more.
        m_flags.abandon();
        // The thread uses the worker, the flags and this object, so it must have ended before the
        // members go. It was created without a parent and is deleted here.
        m_thread->wait();
        delete m_thread;
    }
}

// Null until start has created the worker. The outcome belongs to the worker and lives as long as
// the run.
const CopyOutcome* InstallRun::copyOutcome() const
{
    return m_worker ? &m_worker->outcome() : nullptr;
}

void InstallRun::start()
{
    // A second call does nothing, nor does one after the operator has already quit.
    if (m_thread || m_ending != Ending::None)
        return;
    m_host.showProgress(0, 1, setuptexts::status::percentComplete(0));
    m_host.showStatus(setuptexts::status::computeSize());
    InstallScript::Load load = InstallScript::load(m_choice.bodyScriptPath());
    m_bodyLoaded = load.ok();
    // An unreadable script does not stop the run: the copy goes on with what load returned, and
    // finish lists the script among the failures.
    if (!m_bodyLoaded)
        qCWarning(lcSetup) << "cannot read the install script" << m_choice.bodyScriptPath();
    m_body = std::move(load.script);
    m_progressMaximum = progressMaximum(sizeOfInstall(m_body, m_head, m_choice), m_head.fileSizeDivider);
    m_host.showProgress(0, m_progressMaximum, setuptexts::status::percentComplete(0));
    m_host.showStatus(setuptexts::status::endOfComputeSize());

    // The cast is made here because CopyHost is a private base, and the conversion would not be
    // allowed inside make_unique.
    m_worker = std::make_unique<CopyWorker>(m_body, m_head, m_choice, m_flags, static_cast<CopyHost&>(*this),
                                            m_progressMaximum);
    // Set before the thread starts; otherwise an early tick could find no copy running and go on
    // to the finishing steps.
    m_flags.setCopyRunning(true);
    m_thread = QThread::create([this] {
        m_worker->run();
        m_flags.setCopyRunning(false);
    });
    // The signal comes from the copy thread and is queued to this object's thread, so
    // onCopyThreadEnded can run some time after copyRunning has turned false.
    connect(m_thread, &QThread::finished, this, &InstallRun::onCopyThreadEnded);
    qCInfo(lcSetup) << "installing into" << m_choice.installFolder << "from" << m_choice.sourceFolder;
    m_thread->start();
    m_host.setCancelEnabled(true);
    m_timer.start();
}

void InstallRun::showStatus(const QString& text)
{
    // Called on the copy thread. The text is captured by value, since the call runs later on the
    // window's thread, when the caller's string may be gone.
    QMetaObject::invokeMethod(this, [this, text] { m_host.showStatus(text); }, Qt::QueuedConnection);
}

void InstallRun::showProgress(int position, const QString& percent)
{
    QMetaObject::invokeMethod(
        this, [this, position, percent] { m_host.showProgress(position, m_progressMaximum, percent); },
        Qt::QueuedConnection);
}

bool InstallRun::askForDisk(int disk)
{
    // The question is opened before it is posted, so that the answer cannot come ahead of it. The
    // copy thread then waits, and no answer counts as Cancel.
    m_flags.beginDiskQuestion();
    const QString text = setuptexts::insertDisk(QDir::cleanPath(m_choice.sourceFolder), disk);
    QMetaObject::invokeMethod(
        this, [this, text] { m_flags.answerDiskQuestion(m_host.askForDisk(text)); }, Qt::QueuedConnection);
    return m_flags.waitForDiskAnswer().value_or(false);
}

void InstallRun::cancelPressed()
{
    if (!m_thread || m_installDone || m_rollBackPending)
        return;
    // The request stays set until the question is answered No. If the copy completes meanwhile,
    // closeRequested still asks instead of finishing.
    m_flags.setQuitRequested(true);
    m_flags.pause();
    m_host.closeBackground();
}

void InstallRun::tick()
{
    // Looked at before copyRunning, because the copy has not ended at this point. The timer stops
    // so that the next tick does not close the window again.
    if (m_flags.diskPromptCancelled()) {
        m_timer.stop();
        m_host.closeBackground();
        return;
    }
    if (m_flags.copyRunning())
        return;
    // What the copy thread still had to show comes first.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_timer.stop();
    m_host.setCancelEnabled(false);
    // The registry and shortcut steps run only if the copy's own part of the log is complete.
    if (!m_worker->outcome().logWritten || !finishAfterCopy()) {
        // What the log could not record could not be undone later: the
        // install stops, and what it lists is removed.
        m_prompt.warning(setuptexts::logNotWritten(m_choice.logPath()));
        m_rollBackPending = true;
        // If the thread's end has not been reported yet, onCopyThreadEnded starts the roll-back.
        if (m_threadEnded)
            rollBack();
        return;
    }
    // Set before the window closes, as closeRequested reads it to choose between finishing and
    // asking.
    m_installDone = true;
    m_host.closeBackground();
}

bool InstallRun::finishAfterCopy()
{
    m_finisher = std::make_unique<InstallFinisher>(m_body, m_choice, *m_environment.store, m_environment.shellFolders,
                                                   m_prompt, [this](const QString& text) { m_host.showStatus(text); });
    UninstallLogWriter log;
    if (!log.openForAppend(m_choice.logPath()))
        return false;
    m_finisher->writeRegistrySections(log);
    m_finisher->createShortcuts(log);
    // close is called first, so the log is closed even when the finisher has lost a line.
    return log.close() && m_finisher->logWritten();
}

void InstallRun::closeRequested()
{
    if (m_ending != Ending::None || m_rollBackPending)
        return;
    if (m_installDone && !m_flags.quitRequested()) {
        finish();
        return;
    }
    const bool timerWasRunning = m_timer.isActive();
    // While the question is open, no tick may carry the install further.
    m_timer.stop();
    if (!m_prompt.confirmYesNo(setuptexts::confirmQuit())) {
        m_flags.setQuitRequested(false);
        m_flags.setDiskPromptCancelled(false);
        m_flags.resume();
        // After a cancelled disk prompt tick has already stopped the timer, so a copy still
        // running is also a reason to start it again. If the install was complete, No means that
        // it finishes now.
        if (m_thread && (timerWasRunning || m_flags.copyRunning()) && !m_installDone)
            m_timer.start();
        else if (m_installDone)
            finish();
        return;
    }
    // Nothing has been copied yet, so only the folders made by the folder check have to go.
    if (!m_thread) {
        removeCreatedFolders(m_choice.createdFolders);
        end(Ending::Quit);
        return;
    }
    // Cancelling comes before resuming, so that a paused copy wakes to the cancel and does not
    // carry on.
    m_flags.cancelCopy();
    m_flags.setDiskPromptCancelled(false);
    m_flags.resume();
    m_rollBackPending = true;
    if (m_threadEnded)
        rollBack();
}

void InstallRun::onCopyThreadEnded()
{
    m_threadEnded = true;
    if (m_rollBackPending)
        rollBack();
}

void InstallRun::finish()
{
    // Runs before the failures are collected, since it may add one of its own. The ending is
    // Finished even when the list is not empty; only the message differs.
    m_finisher->writeUninstallInformation();
    QStringList failures = m_worker->outcome().failedTargets + m_worker->outcome().refusedLines + m_finisher->failures();
    if (!m_bodyLoaded)
        failures.prepend(m_choice.bodyScriptPath());
    if (failures.isEmpty())
        m_prompt.information(setuptexts::installSucceeded());
    else
        m_prompt.warning(setuptexts::installIncomplete(failures));
    end(Ending::Finished);
}

void InstallRun::rollBack()
{
    if (m_ending != Ending::None)
        return;
    const QString logPath = m_choice.logPath();
    const QString program = pathInFolder(m_choice.installFolder, uninstallProgramName());
    qCInfo(lcSetup) << "rolling back the install in" << m_choice.installFolder;
    if (isTrustedUninstallProgram(program, logPath, m_environment.effectiveUid)) {
        if (m_runner.startDetached(uninstallCommandLine(m_choice.installFolder))) {
            end(Ending::RolledBack);
            return;
        }
        qCWarning(lcSetup) << "cannot start" << program << "- removing with Setup's own engine";
    }
    Uninstaller uninstaller(UninstallEnvironment{m_environment.store, m_environment.shellFolders,
                                                 m_environment.ownProgramPath, m_environment.tempFolder});
    const UninstallReport report = uninstaller.run(logPath);
    // Anything but a full removal may leave the folders made for this install, so they are removed
    // directly as far as they are empty.
    if (report.outcome != UninstallOutcome::Removed)
        removeCreatedFolders(m_choice.createdFolders);
    if (report.eraser)
        m_runner.startDetached(*report.eraser);
    end(Ending::RolledBack);
}

void InstallRun::end(Ending ending)
{
    m_timer.stop();
    // Recorded before the host is told, so that a close request arriving from endSetup finds the
    // run ended and returns.
    m_ending = ending;
    m_host.endSetup();
}

} // namespace lumiscroll::installation

#pragma once
// The flags the install run's two threads share. The window's thread writes
// most of them and the copy thread polls them between entries and disks;
// the copy thread waits here, never suspended from outside, while the run
// is paused (Cancel pressed, the quit question open) or a disk prompt's
// Cancel is pending, and while the window's thread answers a disk prompt.

#include <QMutex>
#include <QWaitCondition>

#include <optional>

namespace lumiscroll::installation {

class RunFlags {
public:
    // Every further copy entry is skipped (and the folders not made).
    void cancelCopy();
    bool copyCancelled() const;

    void setQuitRequested(bool requested);
    bool quitRequested() const;

    void setDiskPromptCancelled(bool cancelled);
    bool diskPromptCancelled() const;

    void setCopyRunning(bool running);
    bool copyRunning() const;

    void pause();
    void resume();

    // The copy thread: returns once the run is neither paused nor waiting
    // on a disk prompt's Cancel.
    void waitWhileHeld();

    // A disk prompt: the copy thread asks and waits for the answer, which
    // the window's thread gives; nothing when the run is abandoned.
    void beginDiskQuestion();
    void answerDiskQuestion(bool ok);
    std::optional<bool> waitForDiskAnswer();

    // Releases every wait for good; the copy thread then skips to its end.
    void abandon();

private:
    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    bool m_cancelCopy = false;
    bool m_quitRequested = false;
    bool m_diskPromptCancelled = false;
    bool m_copyRunning = false;
    bool m_paused = false;
    bool m_abandoned = false;
    std::optional<bool> m_diskAnswer;
};

} // namespace lumiscroll::installation

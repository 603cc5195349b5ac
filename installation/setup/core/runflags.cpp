/*
 * Keeps the run's state behind one mutex and one wait condition. Each accessor locks for its whole
 * body, and the two waits sleep on m_changed until a setter wakes them to test their own condition
 * again. A setter that can end a wait must therefore call wakeAll().
 */
#include "installation/setup/core/runflags.h"

namespace lumiscroll::installation {

void RunFlags::cancelCopy()
{
    QMutexLocker lock(&m_mutex);
    m_cancelCopy = true;
    m_changed.wakeAll();
}

bool RunFlags::copyCancelled() const
{
    QMutexLocker lock(&m_mutex);
    // Abandoning counts as cancelling, so a thread released by abandon() finds its remaining work
    // cancelled too.
    return m_cancelCopy || m_abandoned;
}

void RunFlags::setQuitRequested(bool requested)
{
    QMutexLocker lock(&m_mutex);
    // No wakeAll(): neither wait looks at this flag.
    m_quitRequested = requested;
}

bool RunFlags::quitRequested() const
{
    QMutexLocker lock(&m_mutex);
    return m_quitRequested;
}

void RunFlags::setDiskPromptCancelled(bool cancelled)
{
    QMutexLocker lock(&m_mutex);
    m_diskPromptCancelled = cancelled;
    m_changed.wakeAll();
}

bool RunFlags::diskPromptCancelled() const
{
    QMutexLocker lock(&m_mutex);
    return m_diskPromptCancelled;
}

void RunFlags::setCopyRunning(bool running)
{
    QMutexLocker lock(&m_mutex);
    m_copyRunning = running;
}

bool RunFlags::copyRunning() const
{
    QMutexLocker lock(&m_mutex);
    return m_copyRunning;
}

void RunFlags::pause()
{
    QMutexLocker lock(&m_mutex);
    m_paused = true;
}

void RunFlags::resume()
{
    QMutexLocker lock(&m_mutex);
    m_paused = false;
    m_changed.wakeAll();
}

void RunFlags::waitWhileHeld()
{
    QMutexLocker lock(&m_mutex);
    // A loop, since wakeAll() also comes for changes that do not end this wait, such as resume()
    // while a prompt's Cancel is still pending.
    while ((m_paused || m_diskPromptCancelled) && !m_abandoned)
        m_changed.wait(&m_mutex);
}

void RunFlags::beginDiskQuestion()
{
    QMutexLocker lock(&m_mutex);
    // Must come before the question is shown; otherwise waitForDiskAnswer() would return the
    // previous disk's answer at once.
    m_diskAnswer.reset();
}

void RunFlags::answerDiskQuestion(bool ok)
{
    QMutexLocker lock(&m_mutex);
    m_diskAnswer = ok;
    m_changed.wakeAll();
}

std::optional<bool> RunFlags::waitForDiskAnswer()
{
    QMutexLocker lock(&m_mutex);
    while (!m_diskAnswer && !m_abandoned)
        m_changed.wait(&m_mutex);
    // Abandoning wins even over an answer that has already been given.
    return m_abandoned ? std::nullopt : m_diskAnswer;
}

void RunFlags::abandon()
{
    QMutexLocker lock(&m_mutex);
    m_abandoned = true;
    m_changed.wakeAll();
}

} // namespace lumiscroll::installation

/*
 * Keeps the thread holding the gate in m_holder, guarded by m_mutex; enter and waitUntilFree share
 * waitForHolder, and leave wakes those waiting there.
 */
#include "shared_dialogs/core/sendgate.h"

#include <QMutexLocker>

namespace sendwise::core {

bool SendGate::tryEnter()
{
    const QMutexLocker lock(&m_mutex);
    if (m_holder != nullptr)
        return false;
    m_holder = QThread::currentThread();
    return true;
}

bool SendGate::enter()
{
    QMutexLocker lock(&m_mutex);
    if (!waitForHolder(lock))
        return false;
    m_holder = QThread::currentThread();
    return true;
}

bool SendGate::waitUntilFree()
{
    QMutexLocker lock(&m_mutex);
    return waitForHolder(lock);
}

bool SendGate::waitForHolder(QMutexLocker<QMutex>& lock)
{
    if (m_holder == QThread::currentThread())
        return false;
    // The wait releases the mutex, so another thread may take the gate before this one wakes;
    // hence the recheck.
    while (m_holder != nullptr)
        m_freed.wait(lock.mutex());
    return true;
}

void SendGate::leave()
{
    const QMutexLocker lock(&m_mutex);
    m_holder = nullptr;
    // One wake-up could go to a waitUntilFree caller, which takes nothing, leaving an enter caller
    // asleep.
    m_freed.wakeAll();
}

bool SendGate::heldByThisThread() const
{
    const QMutexLocker lock(&m_mutex);
    return m_holder == QThread::currentThread();
}

SendGate& sendGate()
{
    static SendGate gate;
    return gate;
}

} // namespace sendwise::core

#pragma once
// One send at a time per process: the send state that SendAll and the
// passes share is process-wide, so a second send must never start inside a
// running one (for instance from a worker's request that the running
// progress window's loop serves).
//
// A thread that holds the gate and asks for it again is refused; any other
// thread may wait until the gate is free.

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

#include <cstdint>

namespace sendwise::core {

// The code of a send refused because another one is running on the same
// thread.
inline constexpr std::int32_t kSendStillRunning = 34;

class SendGate {
public:
    // Takes the gate for the calling thread when it is free.
    bool tryEnter();
    // Waits until the gate is free and takes it; false, without waiting,
    // when the calling thread holds it already.
    bool enter();
    // Waits until no send runs, without taking the gate; false at once when
    // the calling thread holds it.
    bool waitUntilFree();
    void leave();
    bool heldByThisThread() const;

private:
    // With the lock held: false when this thread is the holder, else true
    // once there is none.
    bool waitForHolder(QMutexLocker<QMutex>& lock);

    mutable QMutex m_mutex;
    QWaitCondition m_freed;
    QThread* m_holder = nullptr;
};

SendGate& sendGate();

// Leaves the gate when it goes out of scope.
class SendGateHold {
public:
    explicit SendGateHold(SendGate& gate) : m_gate(gate) {}
    ~SendGateHold() { m_gate.leave(); }
    SendGateHold(const SendGateHold&) = delete;
    SendGateHold& operator=(const SendGateHold&) = delete;

private:
    SendGate& m_gate;
};

} // namespace sendwise::core

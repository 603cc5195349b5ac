#pragma once
// The worker threads of the send's two passes. Each runs one pass on the
// send state, which is complete before it starts and not changed while it
// runs.

#include "shared_dialogs/core/sendall.h"

#include <QThread>

namespace sendwise {

class TSyntaxCheckThread final : public QThread {
public:
    explicit TSyntaxCheckThread(core::SendState& state) : m_state(state) {}

protected:
    void run() override;

private:
    core::SendState& m_state;
};

class TSendThread final : public QThread {
public:
    explicit TSendThread(core::SendState& state) : m_state(state) {}

protected:
    void run() override;

private:
    core::SendState& m_state;
};

} // namespace sendwise

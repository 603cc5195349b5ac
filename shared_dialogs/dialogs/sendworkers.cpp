/*
 * Forwards each thread's run to one core pass; the thread ends when it returns.
 */
#include "shared_dialogs/dialogs/sendworkers.h"

#include "shared_dialogs/dialogs/errorprocs.h"

namespace sendwise {

void TSyntaxCheckThread::run()
{
    core::runSyntaxPass(m_state, SendErrorProc);
}

void TSendThread::run()
{
    core::runSendPass(m_state, SendErrorProc);
}

} // namespace sendwise

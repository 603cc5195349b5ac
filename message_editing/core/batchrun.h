#pragma once
// The message editors' start without a window: the suite's batch send
// command line (batch_send/batchsend.h) with the keys of the shot editor
// (which takes a panel slot "1" to "3" as third argument) and of the page
// editor (which ignores one).

#include "message_editing/core/communicationstate.h"
#include "message_editing/core/shellsettings.h"
#include "message_editing/core/workingfiles.h"

#include "batch_send/batchsend.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace messageediting {

using batchsend::kBatchDefaultPanelCode;
using batchsend::kBatchProfileKey;
using batchsend::kBatchRunGuardValue;
using batchsend::kBatchStreamLimit;
using batchsend::kProfileNotFound;

using batchsend::BatchCommandLine;
using batchsend::BatchEnvironment;
using batchsend::BatchProfile;
using batchsend::BatchSend;
using batchsend::BatchSendRequest;

using batchsend::batchPanelCode;
using batchsend::batchSendParams;
using batchsend::removeSendFile;
using batchsend::switchBatchGuardOff;
using batchsend::switchBatchGuardOn;

// The program's profile key, own "Communicate" key (programCommunicateKey)
// and slot rule.
batchsend::BatchProgram batchProgram(EditorProgram program);

// The arguments after the program's own name; nothing means the window
// program.
std::optional<BatchCommandLine> parseBatchCommandLine(EditorProgram program, const QStringList& arguments);

// "\SOFTWARE\Blenstad\Lumiscroll\Batch Profile\" + program name.
QString programProfileKey(EditorProgram program);
std::optional<int> findBatchProfile(const lumiscroll::registry::Key& currentUser, EditorProgram program,
                                    const QString& name);
BatchProfile readBatchProfile(const lumiscroll::registry::Key& currentUser, EditorProgram program, int index);

// The whole run (batchsend::runBatch); answers the exit code (always 0).
int runBatch(EditorProgram program, const BatchCommandLine& commandLine, const BatchEnvironment& environment);

} // namespace messageediting

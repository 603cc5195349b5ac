#pragma once
// What the time plan builder's run without a window sends: the plan named
// on the command line as the send's time plan (the library reads its bricks
// from the file), no brick slot of its own, and messages in English.

#include "message_editing/core/communicationstate.h"

#include <QString>

namespace schedra {

messageediting::SendAllParams timePlanBatchParams(const QString& plan, messageediting::SendAllParams params);

} // namespace schedra

#pragma once
// The message editors' communication state is the one every sending
// program of the suite keeps (shared_dialogs/core/communicationstate.h).

#include "shared_dialogs/core/communicationstate.h"

namespace messageediting {

using sendwise::core::CommunicationState;
using sendwise::core::followCommunicationDialog;
using sendwise::core::loadCommunicationState;
using sendwise::core::sendParamsOf;

} // namespace messageediting

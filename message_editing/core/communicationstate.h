#pragma once
// The message editors' communication state is the one every sending
// program of the suite keeps (shared_dialogs/core/communicationstate.h).

#include "shared_dialogs/core/communicationstate.h"

namespace messageediting {

using sendwise::core::CommunicateOptions;
using sendwise::core::PanelRegistryRef;
using sendwise::core::SendAllParams;

using sendwise::core::kDocumentCommParam;
using sendwise::core::kEndChars;
using sendwise::core::kInterDelay;
using sendwise::core::kPanelCommParam;
using sendwise::core::kStreamLimit;

using sendwise::core::CommunicationFollowUp;
using sendwise::core::CommunicationState;
using sendwise::core::editorSendParams;
using sendwise::core::followCommunicationDialog;
using sendwise::core::loadCommunicationState;
using sendwise::core::sendLogFileName;
using sendwise::core::sendParamsOf;
using sendwise::core::takeRegisteredPanel;

} // namespace messageediting

#pragma once
// The send parameters of the bitmap editors: the shared dialogs library's
// picture and font send-all, from the window (over the program's
// communication state) and from the batch run.

#include "batch_send/batchsend.h"
#include "shared_dialogs/core/communicationstate.h"

#include <QString>

#include <cstdint>

namespace bitmapedit {

using sendwise::core::CommunicateOptions;
using sendwise::core::CommunicationState;

enum class BitmapKind { Picture, Font };

// What a send of a picture or font file needs besides the state.
struct BitmapSendSetup {
    QString programFolder; // relative bricks are resolved against it
    QString sendFileName;  // the program's send file, in the program folder
    std::int32_t panelCode = 0;
    std::int32_t language = 0;
};

// A send from the window: the document editors' parameters of the state
// (sendwise::core::editorSendParams: no log file while "Create Log file" is
// off), with the program's own send file and no port parameters.
sendwise::core::SendAllParams windowSendParams(const CommunicationState& state, const BitmapSendSetup& setup);

// A batch run: the suite's batch send parameters (batchsend::batchSendParams:
// the options' defaults as the target, the profile's passes, delay and end
// bytes, "ComParam", the request's panel code and language, and no log file
// unless the options create one) with the program's own send file.
sendwise::core::SendAllParams batchSendParams(const CommunicateOptions& options,
                                              const batchsend::BatchSendRequest& request,
                                              const BitmapSendSetup& setup);

} // namespace bitmapedit

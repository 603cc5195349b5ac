/*
 * Builds send-all parameters for the bitmap editors by taking the shared ones, for a window or a
 * batch run, and replacing what differs, above all the send file's name.
 */
#include "bitmap_editing/core/bitmapsend.h"

#include "common/suitefolder.h"

namespace bitmapedit {

sendwise::core::SendAllParams windowSendParams(const CommunicationState& state, const BitmapSendSetup& setup)
{
    sendwise::core::SendAllParams p =
        sendwise::core::editorSendParams(state, setup.programFolder, setup.panelCode, setup.language, {});
    // Must follow editorSendParams, which returns the whole object.
    p.SendFileName = lumiscroll::withTrailingSlash(setup.programFolder) + setup.sendFileName;
    p.CommParam.clear();
    return p;
}

sendwise::core::SendAllParams batchSendParams(const CommunicateOptions& options,
                                              const batchsend::BatchSendRequest& request,
                                              const BitmapSendSetup& setup)
{
    // The empty last argument passes no error callback. CommParam stays as the shared function set
    // it, unlike in a window send.
    sendwise::core::SendAllParams p = batchsend::batchSendParams(request, options, setup.programFolder, {});
    p.SendFileName = lumiscroll::withTrailingSlash(setup.programFolder) + setup.sendFileName;
    return p;
}

} // namespace bitmapedit

#include "bitmap_editing/core/bitmapsend.h"

#include "common/suitefolder.h"

namespace bitmapedit {

sendwise::core::SendAllParams windowSendParams(const CommunicationState& state, const BitmapSendSetup& setup)
{
    sendwise::core::SendAllParams p =
        sendwise::core::sendParamsOf(state, setup.programFolder, setup.panelCode, setup.language);
    p.SendFileName = lumiscroll::withTrailingSlash(setup.programFolder) + setup.sendFileName;
    p.CommParam.clear();
    return p;
}

sendwise::core::SendAllParams batchSendParams(const CommunicateOptions& options,
                                              const batchsend::BatchSendRequest& request,
                                              const BitmapSendSetup& setup)
{
    CommunicationState defaults;
    defaults.options = options;
    defaults.port = options.DefaultPort;
    defaults.address = options.DefaultAddress;
    defaults.currentPanelName = options.DefaultPanelName;
    sendwise::core::SendAllParams p =
        sendwise::core::sendParamsOf(defaults, setup.programFolder, request.panelCode, request.language);
    p.SendFileName = lumiscroll::withTrailingSlash(setup.programFolder) + setup.sendFileName;
    p.CheckSyntax = request.profile.checkSyntax;
    p.Send = request.profile.send;
    p.InterDelay = request.profile.interDelay;
    p.EndChars = request.profile.endChars;
    p.CommParam = QStringLiteral("ComParam");
    if (!options.CreateLogFile)
        p.LogFileName.clear();
    return p;
}

} // namespace bitmapedit

#include "shared_dialogs/dialogs/sendtargetchecks.h"

#include "sendwise/sendwise.h"
#include "shared_dialogs/dialogs/errorprocs.h"

#include "wirelink/wirelink.h"

namespace sendwise {

std::int32_t checkSendConnection(const core::SendState& state)
{
    const core::SendAllParams& p = state.params;
    std::int32_t errorCode = 0;
    QString errorText;
    const std::int32_t code = withWaitCursor([&] {
        return wirelink::CheckConnection(p.PanelCode, core::connectTimeoutMs(), p.Port, p.CommParam, p.Address,
                                         p.EndChars, p.LogFileName, errorCode, errorText, p.Language,
                                         SendErrorProc);
    });
    if (code != 0)
        ErrorMessage(code, 0, p.Port, QString(), QString(), QString(), p.ReportErrorMode, p.ErrorShowTime,
                     p.Language);
    return code;
}

void enterSendTimeDate(const core::SendState& state)
{
    // The manual entry window belongs to the time and date dialogs; until
    // they are part of the library the time is not sent by hand.
    (void)state;
}

} // namespace sendwise

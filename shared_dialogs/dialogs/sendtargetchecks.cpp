/*
 * Unpacks the parameters of the send state into the calls that check the connection and send a
 * manually entered time and date.
 */
#include "shared_dialogs/dialogs/sendtargetchecks.h"

#include "sendwise/sendwise.h"
#include "shared_dialogs/dialogs/entrytdform.h"
#include "shared_dialogs/dialogs/errorprocs.h"

namespace sendwise {

// The result is CheckConnect's return code alone; the error code and text it fills are locals and
// are dropped here.
std::int32_t checkSendConnection(const core::SendState& state)
{
    const core::SendAllParams& p = state.params;
    std::int32_t errorCode = 0;
    QString errorText;
    return CheckConnect(p.PanelCode, core::connectTimeoutMs(), p.ReportErrorMode, p.ErrorShowTime, p.Port,
                        p.CommParam, p.Address, p.EndChars, p.LogFileName, errorCode, errorText, p.Language,
                        SendErrorProc);
}

// Returns nothing, so the caller does not learn how the entry ended.
void enterSendTimeDate(const core::SendState& state)
{
    const core::SendAllParams& p = state.params;
    std::int32_t errorCode = 0;
    QString errorText;
    enterTimeDateAndSend(QStringLiteral("Manual entry date and time"), p.PanelCode, p.LogFileName, p.Port,
                         p.CommParam, p.Address, errorCode, errorText, p.Language, p.ReportErrorMode,
                         p.ErrorShowTime);
}

} // namespace sendwise

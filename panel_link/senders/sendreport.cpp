/*
 * Turns a failure code into texts, hands the detail and fourth text back to the caller and logs
 * the others.
 */
#include "panel_link/senders/sendreport.h"

#include "platform/faultbook/faultbook.h"

namespace wirelink {

void reportSendFailure(std::int32_t code, const QString& line1, const SendReporting& reporting)
{
    std::int32_t helpContext = 0;
    // The caller's own detail goes in first, because the service call may replace it.
    std::int32_t detail = reporting.errorCode ? *reporting.errorCode : 0;
    QString l1 = line1;
    QString l2;
    QString l3;
    QString l4 = reporting.errorText ? *reporting.errorText : QString();
    faultbook::FillErrorMessage(code, helpContext, detail, l1, l2, l3, l4, reporting.language);
    if (reporting.errorCode)
        *reporting.errorCode = detail;
    if (reporting.errorText)
        *reporting.errorText = l4;
    reporting.log.write({QStringLiteral("ERROR %1 *********").arg(code), l1, l2, l3});
}

} // namespace wirelink

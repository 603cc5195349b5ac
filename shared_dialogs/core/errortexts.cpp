/*
 * Turns a result code into the rows an error display shows and picks the kind of window for them.
 * The functions are independent of each other and keep no state.
 */
#include "shared_dialogs/core/errortexts.h"

#include "platform/faultbook/faultbook.h"

#include <QChar>

namespace sendwise::core {

ErrorTexts errorTexts(std::int32_t code, std::int32_t detail, const QString& text1, const QString& text2,
                      const QString& text3, const QString& text4, std::int32_t language)
{
    QString line1 = text1;
    QString line2;
    QString line3 = text2;
    QString line4;
    std::int32_t helpContext = 0;
    // The lines are passed as variables because the service writes its answer back into them.
    faultbook::FillErrorMessage(code, helpContext, detail, line1, line2, line3, line4, language);
    return ErrorTexts{{line1, line2, line3, text3, text4}, helpContext};
}

QString boxMessage(const ReportRows& rows)
{
    // Four separators are added whatever the rows hold: "A", "", "B", "", "" becomes A, CR, CR, B,
    // CR, CR.
    QString message = rows[0];
    for (int i = 1; i < kReportRows; ++i)
        message += QChar(13) + rows[i];
    return message;
}

bool isTimedReport(std::int32_t showTime)
{
    return showTime > 0;
}

ErrorWindow chooseErrorWindow(bool reportErrorMode, std::int32_t errorShowTime)
{
    if (!reportErrorMode)
        return ErrorWindow::Box;
    return isTimedReport(errorShowTime) ? ErrorWindow::TimedReport : ErrorWindow::ModalReport;
}

} // namespace sendwise::core

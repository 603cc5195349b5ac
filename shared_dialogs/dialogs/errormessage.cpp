// ErrorMessage and ShowReport: the displays of result codes.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/errortexts.h"
#include "shared_dialogs/dialogs/errorbox.h"
#include "shared_dialogs/dialogs/guidisplay.h"
#include "shared_dialogs/dialogs/reportform.h"

#include <QApplication>

namespace sendwise {
namespace {

// Puts each row on its own line, so the log entry reads like the window it stands in for.
QString logText(const core::ReportRows& rows)
{
    QStringList lines(rows.begin(), rows.end());
    return lines.join(QLatin1Char('\n'));
}

void showReportWindow(const core::ReportRows& rows, int32_t showTime)
{
    ReportForm form(rows, showTime);
    form.exec();
}

} // namespace

// The texts are worked out before the switch to the GUI thread, because the log needs the same
// rows when no window can be shown. The lambda may capture by reference since showOnGuiThread()
// returns only after the window has closed.
int32_t ErrorMessage(int32_t Code, int32_t Detail, const QString& Text1, const QString& Text2, const QString& Text3,
                     const QString& Text4, bool ReportErrorMode, int32_t ErrorShowTime, int32_t Language)
{
    const core::ErrorTexts texts = core::errorTexts(Code, Detail, Text1, Text2, Text3, Text4, Language);
    showOnGuiThread(
        [&] {
            QApplication::beep();
            // The report mode and the show time together pick the window; only the box gets the
            // help topic, and only the report window gets the show time.
            if (core::chooseErrorWindow(ReportErrorMode, ErrorShowTime) == core::ErrorWindow::Box) {
                ErrorBox box(core::boxMessage(texts.rows), texts.helpContext, Language);
                box.exec();
            } else {
                showReportWindow(texts.rows, ErrorShowTime);
            }
        },
        logText(texts.rows));
    return 0;
}

int32_t ShowReport(const QString& Caption, int32_t ShowTime, const QString& Row1, const QString& Row2,
                   const QString& Row3, const QString& Row4, const QString& Row5, const void* Reserved)
{
    (void)Caption;
    (void)Reserved;
    // All five rows are passed on, empty ones too, so the logged text has four line breaks even
    // when only Row1 is filled.
    const core::ReportRows rows{Row1, Row2, Row3, Row4, Row5};
    showOnGuiThread([&] { showReportWindow(rows, ShowTime); }, logText(rows));
    return 0;
}

} // namespace sendwise

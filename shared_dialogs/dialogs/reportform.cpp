/*
 * Builds a modal dialog of text rows that is ended by its button or by a single-shot timer. The
 * constructor creates the labels, the button and the timer, and applyGeometry sizes the window
 * from them; showEvent measures again and starts the countdown. Both reject and closeEvent hold a
 * timed window open, so a change to one usually needs the other checked.
 */
#include "shared_dialogs/dialogs/reportform.h"

#include "shared_dialogs/core/reportgeometry.h"
#include "shared_dialogs/dialogs/guidisplay.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace sendwise {

namespace report = core::report;

ReportForm::ReportForm(const core::ReportRows& rows, std::int32_t showTime, QWidget* parent)
    : QDialog(parent), m_timed(core::isTimedReport(showTime))
{
    setObjectName(QStringLiteral("TReportForm"));
    setWindowTitle(QStringLiteral("Error Report"));
    setModal(true);
    // A timed report offers no way to close it; it goes when its time is up.
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
    // CustomizeWindowHint drops the default title bar controls, so the title has to be asked for
    // again and the close button stays away.
    if (m_timed)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    setWindowFlags(flags);

    for (int i = 0; i < core::kReportRows; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Row%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        // The window takes its width from its rows, each one line: a row too
        // wide for the screen is cut in its middle, the whole row stays in
        // the tool tip.
        label->setText(fitLines(rows[i], *label, widestLineOnScreen(2 * report::kRowLeft), LineBreaks::None));
        if (label->text() != rows[i])
            label->setToolTip(rows[i]);
        m_rows[i] = label;
    }

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("ReportOKBitBtn"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    m_closeTimer = new QTimer(this);
    m_closeTimer->setObjectName(QStringLiteral("ReportCloseTimer"));
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setTimerType(Qt::PreciseTimer);  // never earlier than asked
    // The 0 of an untimed report never fires, because showEvent starts the timer only when m_timed
    // is set.
    m_closeTimer->setInterval(m_timed ? showTime : 0);
    connect(m_closeTimer, &QTimer::timeout, this, &QDialog::accept);

    applyGeometry();
}

void ReportForm::applyGeometry()
{
    core::ReportRows texts;
    int widest = 0;
    for (int i = 0; i < core::kReportRows; ++i) {
        m_rows[i]->adjustSize();
        m_rows[i]->move(report::kRowLeft, report::kRowTops[i]);
        texts[i] = m_rows[i]->text();
        widest = std::max(widest, m_rows[i]->width());
    }
    // The texts passed are those of the labels, after any cut, so they agree with the measured
    // width.
    const report::Geometry g = report::geometry(texts, m_timed, fontMetrics().averageCharWidth(), widest);
    m_ok->setGeometry(g.buttonLeft, report::kButtonTop, report::kButtonWidth, report::kButtonHeight);
    m_ok->setVisible(g.buttonVisible);
    setFixedSize(g.clientWidth, g.clientHeight);
}

void ReportForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Laid out before centring, so that the window is centred at its final size.
    applyGeometry();
    centreOnScreen(this);
    // A further show event during the countdown must not start it afresh.
    if (m_timed && !m_closeTimer->isActive())
        m_closeTimer->start();
}

void ReportForm::reject()
{
    // Escape arrives here too. The timer ends the dialog through accept, which this does not
    // block.
    if (!m_timed)
        QDialog::reject();
}

void ReportForm::closeEvent(QCloseEvent* event)
{
    // A single-shot timer is already inactive when its timeout is signalled, so a close that
    // follows from accept is not refused.
    if (m_timed && m_closeTimer->isActive())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

} // namespace sendwise

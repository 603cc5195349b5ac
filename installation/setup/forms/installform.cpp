/*
 * Shows the progress of an install run that is driven from outside. The caller sets the status
 * line, the bar and the percentage, and hears from the window through two signals: firstPainted
 * once after it is first shown, and cancelPressed for the button. Cancel starts disabled and works
 * only after setCancelEnabled(true). Closing the window is refused, so the owner has to hide or
 * destroy it.
 */
#include "installation/setup/forms/installform.h"

#include "installation/setup/core/setuptexts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lumiscroll::installation {

InstallForm::InstallForm(const QString& productName, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_status(new QLabel(this)),
      m_bar(new QProgressBar(this)), m_complete(new QLabel(setuptexts::status::percentComplete(0), this)),
      m_cancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("TInstallForm"));
    setWindowTitle(productName + QStringLiteral(" Install"));
    auto* title = new QLabel(setuptexts::status::installProgress(), this);
    title->setObjectName(QStringLiteral("InstallLabel"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_status->setObjectName(QStringLiteral("FileLabel"));
    // Keeps the label from reading a status text that contains angle brackets as rich text.
    m_status->setTextFormat(Qt::PlainText);
    // Reserves room for about 72 average characters so that changing texts of ordinary length do
    // not resize the window.
    m_status->setMinimumWidth(m_status->fontMetrics().averageCharWidth() * 72);
    m_bar->setObjectName(QStringLiteral("InstallProgressBar"));
    // A range of 0 to 0 would turn the bar into a moving busy indicator, so the maximum is at
    // least 1.
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_complete->setObjectName(QStringLiteral("CompleteLabel"));
    m_cancel->setObjectName(QStringLiteral("ExitButton"));
    m_cancel->setEnabled(false);
    connect(m_cancel, &QPushButton::clicked, this, &InstallForm::cancelPressed);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_complete);
    bottom->addStretch();
    bottom->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_status);
    layout->addWidget(m_bar);
    layout->addLayout(bottom);
}

void InstallForm::setStatus(const QString& text)
{
    m_status->setText(text);
}

// The range goes first because the clamp uses the new maximum. Position 5 with maximum 0 gives a
// range of 0 to 1 and the value 1. The percentage is the caller's text and is not calculated from
// the two numbers.
void InstallForm::setProgress(int position, int maximum, const QString& percent)
{
    m_bar->setRange(0, std::max(maximum, 1));
    m_bar->setValue(std::clamp(position, 0, m_bar->maximum()));
    m_complete->setText(percent);
}

void InstallForm::setCancelEnabled(bool enabled)
{
    m_cancel->setEnabled(enabled);
}

void InstallForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window can be shown more than once, for example after being hidden; the flag keeps the
    // signal to the first time.
    if (!m_shown) {
        m_shown = true;
        // The run starts once the window is on screen.
        QTimer::singleShot(0, this, &InstallForm::firstPainted);
    }
}

void InstallForm::closeEvent(QCloseEvent* event)
{
    // Also stops a close() from code, which goes through this same event.
    event->ignore();
}

} // namespace lumiscroll::installation

/*
 * Draws the backdrop and turns a close into a question for its owner: closeEvent() refuses the
 * close and emits closeAsked(), until closeForGood() has set m_closing and later closes are
 * accepted.
 */
#include "installation/setup/forms/setupbackground.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>

namespace lumiscroll::installation {

SetupBackground::SetupBackground(const QString& productName, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_productName(productName)
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(productName + QStringLiteral(" Setup"));
}

void SetupBackground::closeForGood()
{
    m_closing = true;
    // Hidden rather than closed: this may run inside the close it ends.
    hide();
}

void SetupBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The picture across the screen, one pixel short of its height.
    const QRect area(0, 0, width(), std::max(height() - 1, 1));
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0.0, QColor(0x10, 0x20, 0x60));
    shade.setColorAt(1.0, QColor(0x00, 0x00, 0x10));
    // Black goes first, so the bottom row that the gradient leaves out stays black. In a window
    // 1080 pixels high the gradient covers 1079 and the title gets 1079 / 18 = 59 points; small
    // windows keep 18.
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(area, shade);
    QFont title = font();
    title.setPointSize(std::max(18, area.height() / 18));
    title.setBold(true);
    title.setItalic(true);
    painter.setFont(title);
    painter.setPen(QColor(0xff, 0xc0, 0x20));
    painter.drawText(area.adjusted(area.width() / 20, area.height() / 20, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     windowTitle());
}

void SetupBackground::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    event->ignore();
    Q_EMIT closeAsked();
}

} // namespace lumiscroll::installation

/*
 * Builds a modal-style information dialog with an icon, a read-only scrolling text and an OK
 * button, then picks its starting size from the text and the screen. The size is computed last
 * because it needs the text field's font and the button row's size hint.
 */
#include "simulator/app/informationbox.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace mirage {

InformationBox::InformationBox(const QString& title, const QString& text, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InformationBox"));
    setWindowTitle(title);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("InformationIcon"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);

    m_text = new QPlainTextEdit(text, this);
    m_text->setObjectName(QStringLiteral("InformationText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setFrameShape(QFrame::NoFrame);
    // Lets the dialog's background show through, so the field looks like a plain label.
    m_text->viewport()->setAutoFillBackground(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    body->addWidget(m_text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    // As large as the text needs, up to most of the screen; beyond that the
    // field scrolls.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QFontMetrics metrics(m_text->font());
    const int width = std::min(available.width() * 3 / 4, metrics.horizontalAdvance(QLatin1Char('x')) * 80);
    // The rectangle's height is practically unlimited, so only the width left beside the icon and
    // margins decides where the text wraps.
    const int textHeight =
        metrics.boundingRect(QRect(0, 0, width - iconSize - 48, 1 << 20), Qt::TextWordWrap, text).height();
    // For example, 800 x 600 available and an "x" 7 wide give width min(600, 560) = 560. Text 160
    // high with line spacing 16 and buttons 24 wants 160 + 16 + 24 + 48 = 248, under the 450
    // limit.
    const int wanted = textHeight + metrics.lineSpacing() + buttons->sizeHint().height() + 48;
    resize(width, std::min(wanted, available.height() * 3 / 4));
}

} // namespace mirage

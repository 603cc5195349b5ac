/*
 * Shows a modal one-line text entry whose edit drops typed double quotes and limits the length.
 * The caller may set the text, runs exec() and reads text() after OK. Nothing resets the edit in
 * between, so a caller that sets no text offers the previous one, even if that entry was
 * cancelled.
 */
#include "direct_messages/drawbox/ui/stringenterform.h"

#include "direct_messages/drawbox/core/backgroundlist.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace directmessages::drawbox {

TStringEnterForm::TStringEnterForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TStringEnterForm"));
    setWindowTitle(QStringLiteral("String enter"));
    m_edit = new QLineEdit(QStringLiteral("123456789"), this);
    m_edit->setObjectName(QStringLiteral("StringEnterEdit"));
    m_edit->setMaxLength(kBackgroundItemLength);
    // The filter sees the edit's key events before the edit does, which lets it discard a key.
    m_edit->installEventFilter(this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBitBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBitBtn"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TStringEnterForm::text() const
{
    return m_edit->text();
}

void TStringEnterForm::setText(const QString& text)
{
    // The edit's maximum length applies here too, so a longer text is cut.
    m_edit->setText(text);
}

// StringEnterEditKeyPress: the double-quote key is dropped.
bool TStringEnterForm::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event, so the character never reaches the edit. Other keys and
    // events go on to QDialog.
    if (watched == m_edit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text().contains(QLatin1Char('"')))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace directmessages::drawbox

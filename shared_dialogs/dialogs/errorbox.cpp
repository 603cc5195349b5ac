#include "shared_dialogs/dialogs/errorbox.h"

#include "sendwise/sendwise.h"
#include "shared_dialogs/dialogs/guidisplay.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace sendwise {
namespace {

// The label draws LF as a line end; a CR would show as nothing.
QString displayLines(QString message)
{
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    message.replace(QChar(13), QChar(10));
    return message;
}

} // namespace

ErrorBox::ErrorBox(const QString& message, std::optional<std::int32_t> helpTopic, std::int32_t language,
                   QWidget* parent)
    : QDialog(parent), m_helpTopic(helpTopic), m_language(language)
{
    setObjectName(QStringLiteral("ErrorBox"));
    setWindowTitle(QStringLiteral("Error"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ErrorIcon"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("ErrorText"));
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The box takes its size from its text, so that it stays on the screen
    // with its buttons a line too wide for it is broken between words and a
    // very long path is cut in its middle; the whole text stays in the tool
    // tip then.
    const QString lines = displayLines(message);
    const int widest = widestLineOnScreen(iconSize + 60);
    text->setText(fitLines(lines, *text, widest, LineBreaks::Wrapped));
    if (hasLineWiderThan(lines, *text, widest)) {
        text->setToolTip(lines);
        text->setWordWrap(true);
        text->setFixedWidth(widest);
        // So many words that the lines would not fit the screen's height.
        if (text->heightForWidth(widest) > tallestTextOnScreen(120)) {
            text->setWordWrap(false);
            text->setText(fitLines(lines, *text, widest, LineBreaks::None));
        }
    }

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("ErrorButtons"));
    buttons->setCenterButtons(true);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    if (m_helpTopic) {
        QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
        help->setObjectName(QStringLiteral("HelpButton"));
        connect(buttons, &QDialogButtonBox::helpRequested, this,
                [this] { showHelpTopic(*m_helpTopic, m_language, this); });
    }

    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    body->addSpacing(8);
    body->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void showErrorText(const QString& text)
{
    showOnGuiThread(
        [&] {
            ErrorBox box(text, std::nullopt, 0);
            box.exec();
        },
        text);
}

} // namespace sendwise

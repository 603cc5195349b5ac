/*
 * Answers the setup prompts with modal message boxes, each of which blocks the caller until it is
 * dismissed. The text goes through texts::shown() first, and the confirmations turn the pressed
 * button into a bool.
 */
#include "installation/setup/forms/messageboxprompt.h"

#include "installation/core/uninstalltexts.h"

#include <QApplication>
#include <QMessageBox>

namespace lumiscroll::installation {

// The QPointer becomes null when its window is destroyed, so the box then simply has no parent.
QWidget* MessageBoxPrompt::parent() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_parent.data();
}

void MessageBoxPrompt::information(const QString& text)
{
    QMessageBox::information(parent(), QApplication::applicationDisplayName(), texts::shown(text));
}

void MessageBoxPrompt::warning(const QString& text)
{
    QMessageBox::warning(parent(), QApplication::applicationDisplayName(), texts::shown(text));
}

// Closing the box counts as Cancel and gives false.
bool MessageBoxPrompt::confirmOkCancel(const QString& text)
{
    return QMessageBox::question(parent(), QApplication::applicationDisplayName(), texts::shown(text),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        == QMessageBox::Ok;
}

// Closing the box counts as No and gives false.
bool MessageBoxPrompt::confirmYesNo(const QString& text)
{
    return QMessageBox::question(parent(), QApplication::applicationDisplayName(), texts::shown(text),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

} // namespace lumiscroll::installation

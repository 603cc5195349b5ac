/*
 * A combo box that turns free typing into a checked port choice. When editing ends,
 * takeTypedPort() cleans the text and either selects the listed port, announces a new one through
 * portTyped, or puts the current item's text back. A new port is not added here; the receiver of
 * the signal has to do that.
 */
#include "shared_dialogs/dialogs/portcombobox.h"

#include "shared_dialogs/core/choiceitems.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace sendwise {

PortComboBox::PortComboBox(QWidget* parent) : QComboBox(parent)
{
    setPortEntry(true);
}

void PortComboBox::setPortEntry(bool on)
{
    // Returning early keeps the connections below from being made twice on the same line edit.
    // Turning entry off deletes the line edit, and its connections go with it.
    if (on == isEditable())
        return;
    setEditable(on);
    if (!on)
        return;
    // Otherwise Enter would add the raw text as an item before it has been checked.
    setInsertPolicy(QComboBox::NoInsert);
    // Completing "ttyS1" to a listed "ttyS10" would send elsewhere.
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { takeTypedPort(); });
    connect(lineEdit(), &QLineEdit::textEdited, this, &PortComboBox::portEdited);
}

bool PortComboBox::takeTypedPort()
{
    if (!isEditable())
        return false;
    const QString port = core::typedPortName(currentText());
    const int current = currentIndex();
    if (port.isEmpty() || (current >= 0 && port == itemText(current))) {
        restoreCurrentText();
        return false;
    }
    if (const int listed = findText(port, Qt::MatchExactly); listed >= 0) {
        setCurrentIndex(listed);
        // setCurrentIndex() does not emit activated, so it is sent by hand to make a typed port
        // act like a picked one.
        Q_EMIT activated(listed);
        return true;
    }
    if (const std::optional<QString> refusal = core::typedPortRefusal(port, m_language)) {
        restoreCurrentText();
        // Not from inside the focus change that brought us here.
        QTimer::singleShot(0, this, [this, message = *refusal] {
            QMessageBox box(QMessageBox::Warning, window()->windowTitle(), message, QMessageBox::Ok, window());
            box.setObjectName(QStringLiteral("PortRefusalBox"));
            box.exec();
        });
        return false;
    }
    Q_EMIT portTyped(port);
    return true;
}

void PortComboBox::restoreCurrentText()
{
    if (isEditable() && currentIndex() >= 0 && currentText() != itemText(currentIndex()))
        setEditText(itemText(currentIndex()));
}

} // namespace sendwise

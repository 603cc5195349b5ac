/*
 * Creates push buttons and labels under given object names for the settings windows. A label is
 * tied to its control as buddy, and on request it also moves the focus there when clicked.
 */
#include "shared_dialogs/dialogs/dialogparts.h"

#include <QLabel>
#include <QPushButton>

namespace sendwise {
namespace {

// Clicking the label puts the focus into the control it names.
class BuddyLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (buddy() != nullptr)
            buddy()->setFocus(Qt::MouseFocusReason);
        QLabel::mousePressEvent(event);
    }
};

} // namespace

QPushButton* namedButton(const char16_t* objectName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromUtf16(objectName));
    // Otherwise a push button in a dialog could become the one that Enter presses.
    button->setAutoDefault(false);
    return button;
}

QLabel* namedLabel(const char16_t* objectName, QWidget* buddy, QWidget* parent, LabelClick click)
{
    QLabel* label = click == LabelClick::FocusesBuddy ? new BuddyLabel(parent) : new QLabel(parent);
    label->setObjectName(QString::fromUtf16(objectName));
    label->setBuddy(buddy);
    return label;
}

} // namespace sendwise

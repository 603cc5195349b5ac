/*
 * Builds a group of radio buttons whose ids in the button group equal their item indexes, so that
 * selection, reading and the click signal all use the same number.
 */
#include "shared_dialogs/dialogs/radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QGridLayout>

namespace sendwise {

RadioGroup::RadioGroup(const QString& objectName, int itemCount, QWidget* parent, int columns)
    : QGroupBox(parent), m_group(new QButtonGroup(this))
{
    setObjectName(objectName);
    auto* layout = new QGridLayout(this);
    // A column count below 1 becomes 1, which also keeps the division below from dividing by zero.
    // With 2 columns, item 3 lands in row 1, column 1.
    const int perRow = columns < 1 ? 1 : columns;
    for (int i = 0; i < itemCount; ++i) {
        auto* button = new QRadioButton(this);
        button->setObjectName(objectName + QStringLiteral("Item%1").arg(i));
        m_group->addButton(button, i);
        layout->addWidget(button, i / perRow, i % perRow);
        m_buttons.append(button);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

int RadioGroup::itemIndex() const
{
    // -1 while no button is checked.
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // An unknown index, -1 included, leaves the selection as it is. Checking by code does not emit
    // idClicked, so itemClicked reports user clicks only.
    if (QAbstractButton* button = m_group->button(index))
        button->setChecked(true);
}

void RadioGroup::setItemText(int index, const QString& text)
{
    if (index >= 0 && index < m_buttons.size())
        m_buttons[index]->setText(text);
}

} // namespace sendwise

/*
 * Narrows the model table by colour, X points and Y points and returns the panel code of the model
 * picked. Each filter control writes its value into m_filter and calls refill, which rebuilds the
 * list and forgets the choice; selecting a row then sets m_chosen from the model's name. Each show
 * starts with no filters and the first model selected, and choose returns m_chosen only when the
 * dialog was accepted.
 */
#include "simulator/app/modelselectform.h"

#include "simulator/core/documents.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mirage {

TPanelModelSelectForm::TPanelModelSelectForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TPanelModelSelectForm"));
    auto* layout = new QGridLayout(this);

    m_colourGroup = new QGroupBox(this);
    m_colourGroup->setObjectName(QStringLiteral("ColourGroup"));
    m_colours = new QButtonGroup(this);
    auto* colourLayout = new QVBoxLayout(m_colourGroup);
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(m_colourGroup);
        button->setObjectName(QStringLiteral("Colour%1").arg(i));
        // The id is the colour's index: chooseColour receives it, and setLanguage finds the button
        // by it to set its caption.
        m_colours->addButton(button, i);
        colourLayout->addWidget(button);
    }
    m_xGroup = new QGroupBox(this);
    m_xGroup->setObjectName(QStringLiteral("XGroup"));
    m_xPoints = new QButtonGroup(this);
    auto* xLayout = new QVBoxLayout(m_xGroup);
    const int xs[] = {80, 112, 144};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(QString::number(xs[i]), m_xGroup);
        button->setObjectName(QStringLiteral("X%1").arg(xs[i]));
        // The id is the number of points itself, so the click handler can store it in the filter
        // without a lookup.
        m_xPoints->addButton(button, xs[i]);
        xLayout->addWidget(button);
    }
    m_yLabel = new QLabel(this);
    m_yPoints = new QComboBox(this);
    m_yPoints->setObjectName(QStringLiteral("YPoints"));
    // The empty entry stands for no Y filter: its text converts to 0. With 8 and the steps from 10
    // to 150, the box holds 17 entries.
    m_yPoints->addItem(QString());
    m_yPoints->addItem(QStringLiteral("8"));
    for (int y = 10; y <= 150; y += 10)
        m_yPoints->addItem(QString::number(y));
    m_listLabel = new QLabel(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Types"));
    // Row 0 is therefore the first name in sort order, whatever order the names are added in.
    m_list->setSortingEnabled(true);
    m_all = new QPushButton(this);
    m_all->setObjectName(QStringLiteral("All"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("Cancel"));

    layout->addWidget(m_colourGroup, 0, 0, 3, 1);
    layout->addWidget(m_xGroup, 0, 1, 2, 1);
    layout->addWidget(m_yLabel, 2, 1);
    layout->addWidget(m_yPoints, 3, 1);
    layout->addWidget(m_listLabel, 0, 2);
    layout->addWidget(m_list, 1, 2, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_all);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 4, 0, 1, 3);

    // idClicked, like the combo box's activated below, reports user actions only. showAll can thus
    // reset the controls without setting off a refill for each one.
    connect(m_colours, &QButtonGroup::idClicked, this, [this](int id) {
        m_filter.chooseColour(id);
        refill();
    });
    connect(m_xPoints, &QButtonGroup::idClicked, this, [this](int id) {
        m_filter.xPoints = id;
        refill();
    });
    connect(m_yPoints, &QComboBox::activated, this, [this](int) {
        m_filter.yPoints = m_yPoints->currentText().toInt();
        refill();
    });
    // Follows the current row however it changes, by the user or by setCurrentRow, so m_chosen
    // matches the list.
    connect(m_list, &QListWidget::currentTextChanged, this,
            [this](const QString& name) { m_chosen = modelCodeByName(name); });
    connect(m_all, &QPushButton::clicked, this, &TPanelModelSelectForm::showAll);
    // OK without a selected item ends the dialog as Cancel does, so choose returns nothing.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_list->currentItem() && m_list->currentItem()->isSelected())
            accept();
        else
            reject();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it sets texts on widgets created above.
    setLanguage(kLanguageSlovak);
}

void TPanelModelSelectForm::setLanguage(int language)
{
    setWindowTitle(text(language, "Pleas, select Panel model for Promotion",
                        "Prosim, vyberte pozadovany model panelu na predvedenie"));
    m_colourGroup->setTitle(text(language, "&Color version", "&Farebna verzia"));
    const char* english[] = {"Red", "Red High", "Color", "Color High"};
    const char* slovak[] = {"Cervena", "Cervena jasna", "Farebna", "Farebna jasna"};
    for (int i = 0; i < 4; ++i)
        m_colours->button(i)->setText(text(language, english[i], slovak[i]));
    m_xGroup->setTitle(text(language, "&X Points", "&X bodov"));
    m_listLabel->setText(text(language, "Types:", "Typy:"));
    m_yLabel->setText(text(language, "Y Points", "Y bodov"));
    m_all->setText(text(language, "&All", "&Vsetky"));
    m_ok->setText(QStringLiteral("OK"));
    m_cancel->setText(text(language, "Cancel", "Zrusit"));
}

void TPanelModelSelectForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    showAll();
    // Selecting the first row also sets m_chosen through currentTextChanged, so OK pressed
    // straight away returns that model.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void TPanelModelSelectForm::showAll()
{
    m_filter = {};
    for (QButtonGroup* group : {m_colours, m_xPoints}) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while the buttons are cleared.
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons())
            button->setChecked(false);
        group->setExclusive(true);
    }
    m_yPoints->setCurrentIndex(0);
    refill();
}

// After a filter change no row is current and nothing is chosen until the user picks a model;
// showEvent alone selects a row afterwards.
void TPanelModelSelectForm::refill()
{
    m_list->clear();
    m_list->addItems(filteredModelNames(m_filter));
    m_list->setCurrentRow(-1);
    m_chosen.reset();
}

std::optional<lumiscroll::PanelCode> TPanelModelSelectForm::choose()
{
    // Drops the choice of an earlier call; showing the dialog in exec then sets a new one if the
    // list has entries.
    m_chosen.reset();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_chosen;
}

} // namespace mirage

/*
 * Presents a ModelCatalogue as a dialog and keeps no copy of the filters or the selection itself.
 * Each filter or list choice goes to the catalogue through a handler made by userChoice, and
 * showState then rewrites the controls from the catalogue's answer. Since those writes raise the
 * same signals as the user does, m_updating marks them so that the handlers drop them. The widgets
 * are built first, then given texts, then shown or hidden by mode, and the later steps rely on the
 * earlier ones.
 */
#include "shared_dialogs/dialogs/selectpanelmodelform.h"

#include "shared_dialogs/core/modelcatalogueform.h"
#include "shared_dialogs/dialogs/guidisplay.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace sendwise {

namespace layout = core::model_layout;

namespace {

void place(QWidget* widget, const layout::Box& box)
{
    widget->setGeometry(box.x, box.y, box.width, box.height);
}

// Plain text keeps Qt from reading markup into a value that happens to contain tags.
QLabel* plainLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* button(QWidget* parent, const char* objectName, const layout::Box& box)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(objectName));
    // In a dialog a push button is auto default and would take the Enter key when focused. With
    // that off, Enter stays with the button made default explicitly.
    b->setAutoDefault(false);
    place(b, box);
    return b;
}

// A radio group whose items are laid out top to bottom; the button group
// reports the clicked item's index.
QButtonGroup* radioItems(QGroupBox* group, const char* itemStem, int count)
{
    auto* buttons = new QButtonGroup(group);
    for (int i = 0; i < count; ++i) {
        auto* radio = new QRadioButton(group);
        radio->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(itemStem)).arg(i));
        // The 16 is the 8 pixel margin on the left and the same on the right: a group 100 wide
        // gives items 84 wide. Item 2 starts two pitches below kRadioTop.
        radio->setGeometry(8, layout::kRadioTop + i * layout::kRadioPitch, group->width() - 16, layout::kRadioPitch);
        // The id given here is the index that idClicked reports and that checkItem compares with,
        // so ids must run from 0 in item order.
        buttons->addButton(radio, i);
    }
    return buttons;
}

// A radio button takes clicks only on its circle and text: as wide as
// they are, within the group.
void fitItems(QButtonGroup* buttons, const QGroupBox* group)
{
    for (QAbstractButton* b : buttons->buttons())
        b->resize(std::min(b->sizeHint().width(), group->width() - 16), layout::kRadioPitch);
}

// Checks item index (none for -1); an exclusive group cannot be cleared
// while it is exclusive.
void checkItem(QButtonGroup* buttons, int index)
{
    buttons->setExclusive(false);
    // Ids start at 0, so -1 matches no button and leaves them all unchecked.
    for (QAbstractButton* b : buttons->buttons())
        b->setChecked(buttons->id(b) == index);
    buttons->setExclusive(true);
}

// Reads the list back so that showState can tell whether its contents differ from the catalogue's.
QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

// The build steps come first because applyTexts, applyMode and showState use the widgets without a
// null check. showState is last and brings in the catalogue's starting state. The catalogue is
// held by reference, not copied.
SelectPanelModelForm::SelectPanelModelForm(core::ModelCatalogue& catalogue, PanelModelMode mode,
                                           std::int32_t language, QWidget* parent)
    : QDialog(parent), m_catalogue(catalogue), m_mode(mode), m_language(language)
{
    setObjectName(QStringLiteral("TSelectPanelModelForm"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    buildFilters();
    buildList();
    buildButtons();
    buildProperties();
    buildMaker();
    applyTexts();
    applyMode();
    showState();
}

std::function<void(int)> SelectPanelModelForm::userChoice(void (core::ModelCatalogue::*choice)(int))
{
    // The catalogue by pointer: GCC's vptr sanitizer takes a member pointer
    // call on a member of a captured this for a call on the closure.
    core::ModelCatalogue* catalogue = &m_catalogue;
    return [this, catalogue, choice](int index) {
        // The form's own updates are not the user's choices.
        if (m_updating)
            return;
        (catalogue->*choice)(index);
        // One choice may alter other parts of the catalogue's state, so the whole form is
        // refreshed and not just the control that was used.
        showState();
    };
}

// Returns the box and hands the button group back through buttons, because later code needs both:
// the box for its title and width, the button group for ids and checks.
QGroupBox* SelectPanelModelForm::radioGroup(const char* objectName, const layout::Box& box, const char* itemStem,
                                            int count, QButtonGroup*& buttons,
                                            void (core::ModelCatalogue::*choice)(int))
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QLatin1String(objectName));
    place(group, box);
    buttons = radioItems(group, itemStem, count);
    // idClicked comes from a click, not from setChecked, so checkItem does not trigger it.
    connect(buttons, &QButtonGroup::idClicked, this, userChoice(choice));
    return group;
}

void SelectPanelModelForm::buildFilters()
{
    m_colorGroup = radioGroup("ColorRadioGroup", layout::kColorGroup, "ColorRadio", int(core::kColorFilters.size()),
                              m_colorButtons, &core::ModelCatalogue::chooseColor);
    m_xPointsGroup = radioGroup("XPointsRadioGroup", layout::kXPointsGroup, "XPointsRadio",
                                int(core::kXPointItems.size()), m_xPointsButtons, &core::ModelCatalogue::chooseXPoints);
    // These captions are numbers and the same in every language, so they are set once here. They
    // must be in place before applyTexts fits the items to their text.
    for (QAbstractButton* b : m_xPointsButtons->buttons())
        b->setText(QString::number(core::kXPointItems[std::size_t(m_xPointsButtons->id(b))]));

    m_yPointsLabel = plainLabel(this, QStringLiteral("YPointsStaticText"));
    place(m_yPointsLabel, layout::kYPointsLabel);
    m_yPoints = new QComboBox(this);
    m_yPoints->setObjectName(QStringLiteral("YPointsComboBox"));
    place(m_yPoints, layout::kYPointsCombo);
    for (std::int32_t y : core::yPointItems())
        m_yPoints->addItem(QString::number(y));
    // Connected after the items are added: the first item added to an empty combo box becomes
    // current and signals it, which would reach the catalogue as a choice.
    connect(m_yPoints, &QComboBox::currentIndexChanged, this, userChoice(&core::ModelCatalogue::chooseYPoints));
}

void SelectPanelModelForm::buildList()
{
    m_typesLabel = plainLabel(this, QStringLiteral("TypesStaticText"));
    place(m_typesLabel, layout::kTypesLabel);
    m_types = new QListWidget(this);
    m_types->setObjectName(QStringLiteral("TypesListBox"));
    place(m_types, layout::kTypesList);
    m_typesLabel->setBuddy(m_types);
    // currentRowChanged also fires when code clears, fills or moves the list, which is why
    // showState has to raise m_updating around its changes.
    connect(m_types, &QListWidget::currentRowChanged, this, userChoice(&core::ModelCatalogue::chooseItem));
}

void SelectPanelModelForm::buildButtons()
{
    m_all = button(this, "AllBitBtn", layout::kAllButton);
    // showAll takes no index, so this handler does by hand what userChoice does for the others:
    // change the catalogue, then refresh.
    connect(m_all, &QPushButton::clicked, this, [this] {
        m_catalogue.showAll();
        showState();
    });
    m_ok = button(this, "OKBitBtn", layout::kOkButton);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_cancel = button(this, "CancelBitBtn", layout::kCancelButton);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_close = button(this, "CloseBitBtn", layout::kCloseButton);
    // Close ends the dialog as rejected, just as Cancel does.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    m_details = button(this, "DetailsBitBtn", layout::kDetailsButton);
    connect(m_details, &QPushButton::clicked, this, &SelectPanelModelForm::toggleDetails);
}

void SelectPanelModelForm::buildProperties()
{
    m_properties = new QGroupBox(this);
    m_properties->setObjectName(QStringLiteral("PropertiesGroupBox"));
    place(m_properties, layout::kPropertiesGroup);
    // The caption in green bold italic; the labels inside keep the normal font.
    m_properties->setStyleSheet(QStringLiteral(
        "QGroupBox#PropertiesGroupBox { font-weight: bold; font-style: italic; }"
        "QGroupBox#PropertiesGroupBox::title { color: green; }"
        "QGroupBox#PropertiesGroupBox QLabel { font-weight: normal; font-style: normal; }"));
    const core::ModelCatalogueTexts texts = core::modelCatalogueTexts(m_language);
    for (int i = 0; i < core::kModelFieldCount; ++i) {
        // The stem names the two labels of a field, while the index i ties together its caption,
        // its value and its row. The order of the fields in the texts must therefore match the
        // order of the values in ModelData.
        const QString stem = QLatin1String(texts.fields[std::size_t(i)].objectStem);
        const int top = layout::kFieldTop + i * layout::kFieldPitch;
        m_captions[std::size_t(i)] = plainLabel(m_properties, stem + QStringLiteral("CaptionLabel"));
        m_captions[std::size_t(i)]->setGeometry(layout::kCaptionLeft, top, layout::kCaptionWidth,
                                                layout::kFieldHeight);
        m_values[std::size_t(i)] = plainLabel(m_properties, stem + QStringLiteral("ValueLabel"));
        m_values[std::size_t(i)]->setGeometry(layout::kValueLeft, top, layout::kValueWidth, layout::kFieldHeight);
    }
}

void SelectPanelModelForm::buildMaker()
{
    m_manufacturer = plainLabel(this, QStringLiteral("ManufacturerStaticText"));
    place(m_manufacturer, layout::kManufacturerLabel);
    // font() gives the label's current font; changing a copy alters the weight and keeps family
    // and size.
    QFont bold = m_manufacturer->font();
    bold.setBold(true);
    m_manufacturer->setFont(bold);
    for (int line = 0; line < int(core::kMakerContactLines.size()); ++line) {
        QLabel* contact = plainLabel(this, QStringLiteral("MakerContact%1StaticText").arg(line + 1));
        contact->setText(QString::fromUtf8(core::kMakerContactLines[std::size_t(line)]));
        place(contact, layout::makerContactLabel(line));
    }
}

void SelectPanelModelForm::applyTexts()
{
    const core::ModelCatalogueTexts t = core::modelCatalogueTexts(m_language);
    setWindowTitle(m_mode == PanelModelMode::Browse ? t.browseCaption : t.selectCaption);
    m_colorGroup->setTitle(t.colorGroup);
    // Texts are looked up by button id, so the result does not depend on the order in which
    // buttons() lists them.
    for (QAbstractButton* b : m_colorButtons->buttons())
        b->setText(t.colorItems[std::size_t(m_colorButtons->id(b))]);
    // Fitting reads the size hint, which depends on the text, so it has to follow the setText
    // calls.
    fitItems(m_colorButtons, m_colorGroup);
    m_xPointsGroup->setTitle(t.xPointsGroup);
    fitItems(m_xPointsButtons, m_xPointsGroup);
    m_yPointsLabel->setText(t.yPointsLabel);
    m_typesLabel->setText(t.typesLabel);
    m_all->setText(t.all);
    m_close->setText(t.close);
    m_ok->setText(t.ok);
    m_cancel->setText(t.cancel);
    m_details->setText(t.details);
    m_manufacturer->setText(t.manufacturer);
    for (int i = 0; i < core::kModelFieldCount; ++i)
        m_captions[std::size_t(i)]->setText(t.fields[std::size_t(i)].caption);
}

// Buttons are switched by visibility, but the model's data is covered or revealed by the height of
// the window alone: the property widgets are never hidden.
void SelectPanelModelForm::applyMode()
{
    const bool browse = m_mode == PanelModelMode::Browse;
    m_close->setVisible(browse);
    m_ok->setVisible(!browse);
    m_cancel->setVisible(!browse);
    m_details->setVisible(!browse);
    setFixedSize(layout::kClientWidth, browse ? layout::kBrowseHeight : layout::kCompactHeight);
}

void SelectPanelModelForm::toggleDetails()
{
    // The flag starts false, so the first click turns it true and picks the taller height; the
    // next one returns to the compact height.
    m_detailsShown = !m_detailsShown;
    m_details->setText(core::detailsToggleCaption(m_language, m_detailsShown));
    setFixedSize(layout::kClientWidth, m_detailsShown ? layout::kDetailsHeight : layout::kCompactHeight);
}

void SelectPanelModelForm::showState()
{
    // Must stay raised until the last control is set, or a half-updated form would feed its own
    // values back into the catalogue.
    m_updating = true;
    checkItem(m_colorButtons, m_catalogue.colorIndex());
    checkItem(m_xPointsButtons, m_catalogue.xPointIndex());
    m_yPoints->setCurrentIndex(m_catalogue.yPointIndex());
    // The list is refilled only when its texts differ; clearing it on each selection would throw
    // away the scroll position.
    if (itemTexts(m_types) != m_catalogue.items()) {
        m_types->clear();
        m_types->addItems(m_catalogue.items());
    }
    // Set after any refill, because clearing the list also clears its current row.
    m_types->setCurrentRow(m_catalogue.currentItem());
    const core::ModelData& shown = m_catalogue.data();
    for (int i = 0; i < core::kModelFieldCount; ++i) {
        m_values[std::size_t(i)]->setText(shown.values[std::size_t(i)]);
        // The value labels have a fixed width, so the tool tip carries the text in full.
        m_values[std::size_t(i)]->setToolTip(shown.values[std::size_t(i)]);
    }
    m_properties->setTitle(shown.groupCaption);
    m_updating = false;
}

void SelectPanelModelForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}

} // namespace sendwise

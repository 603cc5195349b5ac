/*
 * Shows the state of a PanelRegistryEditor and passes each user action on to it. The widgets hold
 * no state of their own that counts: a handler calls the editor, then showState() writes the
 * editor's answer back to the window. The row grid works through a delegate that reports to the
 * form instead of writing to the table's model. Adding, modifying and erasing go through act(),
 * which also reports a failed save, and done() has the editor store the order on the way out.
 */
#include "shared_dialogs/dialogs/panelregistryform.h"

#include "shared_dialogs/core/dialogcaptions.h"
#include "shared_dialogs/dialogs/dialogparts.h"
#include "shared_dialogs/dialogs/portcombobox.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sendwise {
namespace {

// Column 0 holds the row's caption, column 1 the address chosen for it.
constexpr int kValueColumn = 1;
// The client area ends this far below the bevel's top without the grid,
// and this far below the grid with it.
constexpr int kBevelHeight = 2;
constexpr int kGapBelowBevelTop = 11;
constexpr int kGapBelowGrid = 13;

// The value cells of the grid are chosen from the address items; they
// cannot be typed into.
class RowAddressDelegate : public QStyledItemDelegate {
public:
    // The form is not owned: the delegate is a child of the grid, and the grid a child of the
    // form.
    RowAddressDelegate(PanelRegistryForm* form, QObject* parent) : QStyledItemDelegate(parent), m_form(form) { }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Without an editor the view does not start editing, so the caption column stays fixed.
        if (index.column() != kValueColumn)
            return nullptr;
        auto* list = new QComboBox(parent);
        list->setObjectName(QStringLiteral("PRRowPickList"));
        list->setEditable(false);
        list->addItems(m_form->editor().addressChoices());
        m_form->rowPickListOpened();
        // Connected only after addItems(), because filling an empty list selects item 0 and would
        // commit that as the user's choice. Each later change is committed at once, without
        // waiting for the list to close. commitData is a non-const signal and this method is
        // const, hence the cast.
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, list] { Q_EMIT const_cast<RowAddressDelegate*>(this)->commitData(list); });
        return list;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* list = static_cast<QComboBox*>(editor);
        // Loading the index must not look like a choice, or it would be committed straight back.
        // The view may also call this while the list is open, after the form has rewritten the
        // cell's text.
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(m_form->editor().rowIndexes()[index.row()]);
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // The model argument is left unused: the form stores the index in its editor and sets the
        // cell's text from there.
        m_form->rowAddressChosen(index.row(), static_cast<QComboBox*>(editor)->currentIndex());
    }

private:
    PanelRegistryForm* m_form;
};

} // namespace

// The order matters: build() already asks m_editor whether the panel has several rows,
// applyCaptions() finds the controls by the object names that build() gives them, and showState()
// needs all of them to exist.
PanelRegistryForm::PanelRegistryForm(core::PanelRegistryEditor editor, int language, QWidget* parent)
    : QDialog(parent), m_editor(std::move(editor)), m_language(language)
{
    setObjectName(QStringLiteral("TPRMainForm"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    build();
    applyCaptions();
    showState();
}

// Creates the controls, lays them out and connects them. The object names are more than labels:
// applyCaptions() looks up captions and hints by them, so a renamed control loses its text.
void PanelRegistryForm::build()
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("PRPanNameListBox"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("PanNameEdit"));
    m_port = new PortComboBox(this);
    m_port->setObjectName(QStringLiteral("PanPortComboBox"));
    m_port->setLanguage(m_language);
    m_address = new QComboBox(this);
    m_address->setObjectName(QStringLiteral("PanAddressComboBox"));
    m_addressLabel = namedLabel(u"PanAddressLabel", m_address, this, LabelClick::FocusesBuddy);

    QPushButton* up = namedButton(u"PRMoveUpBitBtn", this);
    QPushButton* down = namedButton(u"PRMovDownBitBtn", this);
    m_add = namedButton(u"PRAddPanBitBtn", this);
    m_modify = namedButton(u"PRModifyBitBtn", this);
    m_erase = namedButton(u"PRDeleteBitBtn", this);
    QPushButton* close = namedButton(u"PROKBitBtn", this);
    QPushButton* cancel = namedButton(u"PRCancelBitBtn", this);
    // Hidden, yet still created and connected like the other buttons; it takes no room in the
    // button column.
    cancel->setVisible(false);

    m_bevel = new QFrame(this);
    m_bevel->setObjectName(QStringLiteral("PRBevel"));
    m_bevel->setFrameShape(QFrame::HLine);
    m_bevel->setFrameShadow(QFrame::Sunken);
    m_bevel->setFixedHeight(kBevelHeight);

    m_grid = new QTableWidget(core::kPanelRowCount, 2, this);
    m_grid->setObjectName(QStringLiteral("PRValueListEditor"));
    m_grid->horizontalHeader()->setVisible(false);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed);
    // A view does not take ownership of its delegate, so the grid is also given as its parent.
    m_grid->setItemDelegate(new RowAddressDelegate(this, m_grid));
    for (int row = 0; row < core::kPanelRowCount; ++row) {
        auto* key = new QTableWidgetItem;
        // Enabled only: the caption cells are drawn normally but can be neither selected nor
        // edited.
        key->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(row, 0, key);
        m_grid->setItem(row, kValueColumn, new QTableWidgetItem);
    }
    m_grid->resizeColumnToContents(0);
    // Exactly high enough for all rows, so that none has to be scrolled to. With rows of 30 pixels
    // and a frame of 1, that is 30 for each row plus 2.
    m_grid->setFixedHeight(m_grid->rowHeight(0) * core::kPanelRowCount + 2 * m_grid->frameWidth());

    auto* fields = new QVBoxLayout;
    fields->addWidget(namedLabel(u"PanNameLabel", m_name, this, LabelClick::FocusesBuddy));
    fields->addWidget(m_name);
    fields->addWidget(namedLabel(u"PanPortLabel", m_port, this, LabelClick::FocusesBuddy));
    fields->addWidget(m_port);
    fields->addWidget(m_addressLabel);
    fields->addWidget(m_address);
    fields->addStretch();

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {up, down, m_add, m_modify, m_erase, close, cancel})
        buttons->addWidget(b);
    buttons->addStretch();

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(namedLabel(u"PRPanNameListLabel", m_list, this, LabelClick::FocusesBuddy));
    listColumn->addWidget(m_list);

    auto* upper = new QHBoxLayout;
    upper->addLayout(listColumn);
    upper->addLayout(fields);
    upper->addLayout(buttons);

    const bool multiRow = m_editor.multiRow();
    m_grid->setVisible(multiRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addWidget(m_bevel);
    layout->addWidget(m_grid);
    QMargins margins = layout->contentsMargins();
    // The constant without the grid counts from the bevel's top, so the bevel's own height comes
    // off: 11 - 2 = 9 pixels remain as margin. A hidden grid takes no room in the layout. With the
    // grid the margin is the full 13.
    margins.setBottom(multiRow ? kGapBelowGrid : kGapBelowBevelTop - kBevelHeight);
    layout->setContentsMargins(margins);
    // Ties the window to the layout's size hint, so it follows longer captions and cannot be
    // resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // showState() refills the list and moves its selection, which emits this signal too;
        // without m_showing that would count as a click and call showState() again. Row -1 means
        // that no name is selected.
        if (m_showing || row < 0)
            return;
        m_editor.clickName(row);
        showState();
    });
    // textEdited is emitted for typing only, so the setText() in showState() does not come back
    // here.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_editor.editName(text);
        showState();
    });
    connect(m_port, &QComboBox::activated, this, [this](int index) {
        m_editor.choosePort(index);
        showState();
    });
    connect(m_port, &PortComboBox::portTyped, this, [this](const QString& port) {
        m_editor.typePort(port);
        showState();
    });
    // Typing a port is a change of the panel, as choosing one is.
    connect(m_port, &PortComboBox::portEdited, this, [this] {
        // Choosing the current index again tells the editor of a change without altering the port.
        // Only the Modify button is refreshed: a full showState() would set the combo box's index
        // and so replace the half-typed text with the current item's.
        m_editor.choosePort(m_editor.portIndex());
        m_modify->setEnabled(m_editor.modifyEnabled());
    });
    connect(m_address, &QComboBox::activated, this, [this](int index) {
        m_editor.chooseAddress(index);
        showState();
    });
    connect(up, &QPushButton::clicked, this, [this] {
        m_editor.moveUp();
        showState();
    });
    connect(down, &QPushButton::clicked, this, [this] {
        m_editor.moveDown();
        showState();
    });
    // A button reached by its shortcut takes no focus from the port list.
    connect(m_add, &QPushButton::clicked, this, [this] {
        // The port box's signals run their handlers before this call returns, so m_editor already
        // has the typed port when add() reads it.
        m_port->takeTypedPort();
        act(m_editor.add());
    });
    connect(m_modify, &QPushButton::clicked, this, [this] {
        m_port->takeTypedPort();
        act(m_editor.modify());
    });
    connect(m_erase, &QPushButton::clicked, this, [this] { act(m_editor.erase()); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Texts are matched to controls by object name. A name that belongs to no label or button is
// skipped, as both casts then give null.
void PanelRegistryForm::applyCaptions()
{
    setWindowTitle(core::captionOf(core::panelRegistryCaptions(), objectName(), m_language));
    for (const core::Caption& caption : core::panelRegistryCaptions()) {
        QObject* control = findChild<QObject*>(QString::fromUtf16(caption.objectName));
        if (auto* l = qobject_cast<QLabel*>(control))
            l->setText(caption.text(m_language));
        else if (auto* b = qobject_cast<QPushButton*>(control))
            b->setText(caption.text(m_language));
    }
    // Set after the loop because this label's text depends on whether the panel has several rows;
    // it replaces whatever the caption list gave.
    m_addressLabel->setText(core::panelAddressLabel(m_editor.multiRow(), m_language));
    for (const core::Hint& hint : core::panelRegistryHints()) {
        if (auto* control = findChild<QWidget*>(QString::fromUtf16(hint.objectName)))
            control->setToolTip(QString::fromUtf16(hint.text));
    }
    // Rows count from 0 in the grid but from 1 in their captions.
    for (int row = 0; row < core::kPanelRowCount; ++row)
        m_grid->item(row, 0)->setText(core::rowAddressKey(row + 1, m_language));
    // build() measured the column while its cells were still empty.
    m_grid->resizeColumnToContents(0);
}

// Brings every control in line with m_editor. It can run after each keystroke, so lists and texts
// are replaced only where they differ.
void PanelRegistryForm::showState()
{
    m_showing = true;
    QStringList shown;
    for (int i = 0; i < m_list->count(); ++i)
        shown.append(m_list->item(i)->text());
    if (shown != m_editor.names()) {
        m_list->clear();
        m_list->addItems(m_editor.names());
    }
    // Selected even when the list was not refilled, since a move or a refused action may change
    // the position alone.
    m_list->setCurrentRow(m_editor.selectedPosition());
    // Setting the same text again would send the cursor to the end while the user types in the
    // middle of a name.
    if (m_name->text() != m_editor.nameText())
        m_name->setText(m_editor.nameText());
    QStringList ports;
    for (int i = 0; i < m_port->count(); ++i)
        ports.append(m_port->itemText(i));
    if (ports != m_editor.portItems()) {
        m_port->clear();
        m_port->addItems(m_editor.portItems());
    }
    // Must follow the refill, which resets the index. In the editable box it also puts the chosen
    // port's name into the entry field.
    m_port->setCurrentIndex(m_editor.portIndex());
    // The address choices are filled in once, on the first call.
    if (m_address->count() == 0)
        m_address->addItems(m_editor.addressChoices());
    m_address->setCurrentIndex(m_editor.addressIndex());
    // value() gives an empty text for an index outside the choices, such as -1, where operator[]
    // would not be allowed.
    for (int row = 0; row < core::kPanelRowCount; ++row)
        m_grid->item(row, kValueColumn)->setText(m_editor.addressChoices().value(m_editor.rowIndexes()[row]));
    m_add->setEnabled(m_editor.addEnabled());
    m_modify->setEnabled(m_editor.modifyEnabled());
    m_erase->setEnabled(m_editor.eraseEnabled());
    m_showing = false;
}

// Opening a row's list is reported to the editor even if nothing is chosen, and may change whether
// Modify is enabled.
void PanelRegistryForm::rowPickListOpened()
{
    m_editor.openRowPickList();
    m_modify->setEnabled(m_editor.modifyEnabled());
}

// The text is read back from the editor instead of being taken from index, so the cell shows what
// was really stored. Only this cell is rewritten.
void PanelRegistryForm::rowAddressChosen(int row, int index)
{
    m_editor.chooseRowAddress(row, index);
    m_grid->item(row, kValueColumn)->setText(m_editor.addressChoices().value(m_editor.rowIndexes()[row]));
}

// The add, modify or erase has already run when this is called. The window is refreshed first, so
// it shows the outcome behind the warning.
void PanelRegistryForm::act(const lumiscroll::registry::Status& status)
{
    showState();
    if (!status.ok())
        QMessageBox::warning(this, windowTitle(), core::notSavedMessage(status.detail(), m_language));
}

void PanelRegistryForm::done(int result)
{
    // Every way of closing (Close, Esc, the title bar) puts the registry in
    // the order the list shows.
    if (!m_closed) {
        // Set before close() and the warning: the message box runs its own event loop, and another
        // done() arriving there must not write the order twice. A failed write is reported but
        // does not keep the window open.
        m_closed = true;
        const lumiscroll::registry::Status reordered = m_editor.close();
        if (!reordered.ok())
            QMessageBox::warning(this, windowTitle(), core::notSavedMessage(reordered.detail(), m_language));
    }
    QDialog::done(result);
}

} // namespace sendwise

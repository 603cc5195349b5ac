#pragma once
// The "Panel Registry" window (TPRMainForm) over core::PanelRegistryEditor:
// the list of panel names, the name, port and address of one panel, the
// row address grid of a multi-row panel, and the buttons that add, modify,
// erase and move panels. Closing it (also by Esc) writes the new order.

#include "shared_dialogs/core/panelregistryeditor.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace sendwise {

class PortComboBox;

class PanelRegistryForm : public QDialog {
    Q_OBJECT
public:
    PanelRegistryForm(core::PanelRegistryEditor editor, int language, QWidget* parent = nullptr);

    const core::PanelRegistryEditor& editor() const { return m_editor; }

    // From the grid's pick list.
    void rowPickListOpened();
    void rowAddressChosen(int row, int index);

public Q_SLOTS:
    void done(int result) override;

private:
    void build();
    void applyCaptions();
    void showState();
    void act(const lumiscroll::registry::Status& status);

    core::PanelRegistryEditor m_editor;
    int m_language;
    bool m_showing = false;
    bool m_closed = false;
    QListWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    PortComboBox* m_port = nullptr;
    QComboBox* m_address = nullptr;
    QLabel* m_addressLabel = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_modify = nullptr;
    QPushButton* m_erase = nullptr;
    QFrame* m_bevel = nullptr;
    QTableWidget* m_grid = nullptr;
};

} // namespace sendwise

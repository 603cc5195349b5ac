#pragma once
// What the "Panel Registry" window does, without the window: the list of
// panel names, the edit fields of one panel, which buttons are enabled, and
// the registry changes of Add, Modify, Erase and the reordering when the
// window closes. The window shows this state and forwards the user's acts.
//
// The list keeps a position map: for each list position, the number of the
// registry subkey that holds that panel. Moving names changes only the map;
// close() then rewrites the subkeys so that subkey i holds the panel shown
// at position i.

#include "shared_dialogs/core/panelregistry.h"

#include <array>
#include <vector>

namespace sendwise::core {

class PanelRegistryEditor {
public:
    struct Setup {
        PanelRegistry registry;
        bool stopAtGap = true;
        bool multiRow = false;  // the row address grid is shown
        QStringList ports;      // the ports that open
        QString currentName;    // selected when registered
    };

    explicit PanelRegistryEditor(Setup setup);

    // --- what the window shows ---
    const QStringList& names() const { return m_names; }
    int selectedPosition() const { return m_selected; } // -1: none
    const std::vector<int>& positionMap() const { return m_map; }
    const QString& nameText() const { return m_nameText; }
    const QStringList& portItems() const { return m_ports; }
    int portIndex() const { return m_portIndex; }
    const QStringList& addressChoices() const { return m_addresses; }
    int addressIndex() const { return m_addressIndex; }
    // Item index of each row's address.
    const std::array<int, kPanelRowCount>& rowIndexes() const { return m_rowIndexes; }
    bool multiRow() const { return m_multiRow; }
    bool addEnabled() const { return m_addEnabled; }
    bool modifyEnabled() const { return m_modifyEnabled; }
    bool eraseEnabled() const { return m_eraseEnabled; }

    // --- what the user does ---
    void clickName(int position);
    void editName(const QString& text);
    void choosePort(int index);
    // A port the user typed (checked by the window) joins the port list.
    void typePort(const QString& port);
    void chooseAddress(int index);
    void openRowPickList();
    void chooseRowAddress(int row, int index); // row 0 to 6
    // Appends the edited panel when its name is not listed yet.
    registry::Status add();
    // Writes the edited panel over the selected one.
    registry::Status modify();
    void moveUp();
    void moveDown();
    // Deletes the selected panel and moves the later ones down.
    registry::Status erase();
    // When the window closes: brings the subkeys into the list's order.
    registry::Status close();

private:
    void selectName(const QString& name);
    void showPanel(const RegisteredPanel& panel);
    RegisteredPanel editedPanel() const;
    void swapWithNeighbour(int offset);

    PanelRegistry m_registry;
    bool m_multiRow;
    QStringList m_names;
    std::vector<int> m_map;
    int m_selected = -1;
    QString m_nameText;
    QStringList m_ports;
    int m_portIndex = -1;
    QStringList m_addresses;
    int m_addressIndex = 0;
    std::array<int, kPanelRowCount> m_rowIndexes{};
    bool m_addEnabled = true;
    bool m_modifyEnabled = true;
    bool m_eraseEnabled = true;
};

} // namespace sendwise::core

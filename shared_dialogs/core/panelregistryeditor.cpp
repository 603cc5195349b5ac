/*
 * Holds the window's state in memory and goes to the registry when a panel is selected, added,
 * modified or erased, and once more on closing. m_names and m_map run in parallel: one gives the
 * name at a list position, the other the subkey that holds its data, so every insertion, removal
 * or swap must touch both. Moves change only these lists, which is why close() must come last to
 * bring the subkeys into order. The map stays a permutation of 0 to size - 1, and add(), erase()
 * and close() rely on that.
 */
#include "shared_dialogs/core/panelregistryeditor.h"

#include "shared_dialogs/core/choiceitems.h"

#include <algorithm>
#include <utility>

namespace sendwise::core {

PanelRegistryEditor::PanelRegistryEditor(Setup setup)
    : m_registry(std::move(setup.registry)), m_multiRow(setup.multiRow), m_ports(std::move(setup.ports)),
      m_addresses(addressItems())
{
    // The map starts as the identity, so close() has nothing to exchange unless a move changes it.
    m_names = m_registry.names(setup.stopAtGap);
    for (int i = 0; i < m_names.size(); ++i)
        m_map.push_back(i);
    // The hidden grid of a single-row panel still holds rows 16 to 22.
    const RegisteredPanel defaults = defaultPanel();
    for (int row = 0; row < kPanelRowCount; ++row)
        m_rowIndexes[row] = addressItemIndex(m_addresses, defaults.rowAddresses[row].toInt());

    if (!m_names.isEmpty()) {
        selectName(setup.currentName);
        return;
    }
    m_nameText = setup.currentName;
    // A panel is never registered without a port, even when none opens now.
    if (m_ports.isEmpty())
        m_ports.append(defaults.port);
    // Index 0 is valid here because the port list has just been given an entry if it was empty.
    // Add stays enabled as the one useful button.
    m_portIndex = 0;
    m_addressIndex = 0;
    m_modifyEnabled = false;
    m_eraseEnabled = false;
}

// Looks the name up by its text, so of equal names the first position is selected. An unlisted
// name fills the fields with the defaults and leaves m_selected alone.
void PanelRegistryEditor::selectName(const QString& name)
{
    m_nameText = QStringLiteral("New Panel");
    RegisteredPanel panel = defaultPanel();
    const qsizetype position = m_names.indexOf(name);
    if (position >= 0) {
        m_selected = static_cast<int>(position);
        // The map turns the list position into the subkey number, which differ after a move. If
        // the subkey cannot be read, the defaults stay in the fields.
        if (const std::optional<RegisteredPanel> read = m_registry.read(m_map[m_selected], defaultPanel()))
            panel = *read;
        m_nameText = panel.name;
        m_addEnabled = false;
        m_modifyEnabled = false;
        showPanel(panel);
    } else {
        // A new panel starts on the first port the system reports.
        showPanel(panel);
        // Must follow showPanel(), which selects the default panel's port.
        m_portIndex = 0;
    }
    // The last panel cannot be erased. Only add() enables the button again, once there are two
    // names.
    if (m_names.size() < 2)
        m_eraseEnabled = false;
}

void PanelRegistryEditor::showPanel(const RegisteredPanel& panel)
{
    // A stored port the system does not report now is shown as it is, so
    // that Modify writes it back unchanged.
    m_portIndex = portItemAdding(m_ports, panel.port);
    m_addressIndex = addressItemIndex(m_addresses, panel.address);
    // Bounded by both the grid and the list: rows the panel lacks keep the item they showed
    // before.
    for (int row = 0; row < kPanelRowCount && row < panel.rowAddresses.size(); ++row)
        m_rowIndexes[row] = addressItemIndex(m_addresses, panel.rowAddresses[row].toInt());
}

// Turns the chosen items back into values by taking the number in brackets from the item text; an
// item without one gives 0. All seven rows are filled even for a single-row panel, so its hidden
// grid is stored too.
RegisteredPanel PanelRegistryEditor::editedPanel() const
{
    RegisteredPanel panel;
    panel.name = m_nameText;
    panel.port = m_portIndex >= 0 && m_portIndex < m_ports.size() ? m_ports[m_portIndex] : QString();
    panel.address = bracketedNumber(m_addresses.value(m_addressIndex)).value_or(0);
    for (const int index : m_rowIndexes)
        panel.rowAddresses.append(QString::number(bracketedNumber(m_addresses.value(index)).value_or(0)));
    return panel;
}

void PanelRegistryEditor::clickName(int position)
{
    if (position >= 0 && position < m_names.size())
        selectName(m_names[position]);
}

// A changed text can mean a new panel or a new name for the selected one, so both buttons are
// offered.
void PanelRegistryEditor::editName(const QString& text)
{
    m_nameText = text;
    m_addEnabled = true;
    m_modifyEnabled = true;
}

void PanelRegistryEditor::choosePort(int index)
{
    if (index >= 0 && index < m_ports.size())
        m_portIndex = index;
    m_modifyEnabled = true;
}

void PanelRegistryEditor::typePort(const QString& port)
{
    if (port.isEmpty())
        return;
    m_portIndex = portItemAdding(m_ports, port);
    m_modifyEnabled = true;
}

void PanelRegistryEditor::chooseAddress(int index)
{
    if (index >= 0 && index < m_addresses.size())
        m_addressIndex = index;
    m_modifyEnabled = true;
}

void PanelRegistryEditor::openRowPickList()
{
    m_modifyEnabled = true;
}

// Does not enable Modify itself; openRowPickList() has done that when the list was opened.
void PanelRegistryEditor::chooseRowAddress(int row, int index)
{
    if (row >= 0 && row < kPanelRowCount && index >= 0 && index < m_addresses.size())
        m_rowIndexes[row] = index;
}

registry::Status PanelRegistryEditor::add()
{
    registry::Status status;
    if (!m_names.contains(m_nameText)) {
        m_names.append(m_nameText);
        // The subkeys in use are 0 to size - 1 in whatever order, so the next free number is the
        // old size: with three panels the new one goes to subkey 3.
        const int index = static_cast<int>(m_names.size()) - 1;
        m_map.push_back(index);
        status = m_registry.write(index, editedPanel());
        m_selected = index;
        m_modifyEnabled = false;
        if (m_names.size() >= 2)
            m_eraseEnabled = true;
    }
    m_addEnabled = false;
    return status;
}

registry::Status PanelRegistryEditor::modify()
{
    // A listed name decides the target: with B selected and "A" typed, A is overwritten. An
    // unlisted name renames the selected panel.
    const qsizetype same = m_names.indexOf(m_nameText);
    if (same >= 0)
        m_selected = static_cast<int>(same);
    // Without a selected panel there is nothing to overwrite.
    if (m_selected < 0)
        return {};
    registry::Status status = m_registry.write(m_map[m_selected], editedPanel());
    m_names[m_selected] = m_nameText;
    m_modifyEnabled = false;
    m_addEnabled = false;
    return status;
}

void PanelRegistryEditor::swapWithNeighbour(int offset)
{
    const int other = m_selected + offset;
    if (m_selected < 0 || other < 0 || other >= m_names.size())
        return;
    // Name and subkey number move together and the selection follows the panel. Moving C up in A,
    // B, C gives A, C, B with the map 0, 2, 1.
    m_names.swapItemsAt(m_selected, other);
    std::swap(m_map[m_selected], m_map[other]);
    m_selected = other;
}

void PanelRegistryEditor::moveUp()
{
    swapWithNeighbour(-1);
}

void PanelRegistryEditor::moveDown()
{
    swapWithNeighbour(+1);
}

registry::Status PanelRegistryEditor::erase()
{
    if (m_selected < 0)
        return {};
    const int erased = m_map[m_selected];
    m_map.erase(m_map.begin() + m_selected);
    // The registry moves the subkeys after the erased one down, so their numbers drop here too:
    // erasing position 1 of the map 2, 0, 1 removes subkey 0 and leaves 1, 0.
    for (int& index : m_map) {
        if (index > erased)
            --index;
    }
    m_names.removeAt(m_selected);
    m_selected = -1;
    registry::Status status = m_registry.erase(erased);
    if (m_names.size() < 2)
        m_eraseEnabled = false;
    // Comes after the registry erase because it reads the panel through the lowered numbers.
    if (!m_names.isEmpty())
        selectName(m_names.first());
    return status;
}

registry::Status PanelRegistryEditor::close()
{
    registry::Status status;
    // Settles one position per step and never touches it again. With the map 2, 0, 1, subkeys 0
    // and 2 are exchanged and the map becomes 0, 2, 1; then 1 and 2 are exchanged and all is in
    // order.
    for (int position = 0; position < static_cast<int>(m_map.size()); ++position) {
        const int held = m_map[position];
        if (held == position)
            continue;
        registry::Status exchanged = m_registry.exchange(position, held);
        // The first failure is kept for the caller while the remaining positions are still worked
        // through.
        if (status && !exchanged)
            status = exchanged;
        // The panel that subkey position held now lies in subkey held.
        const auto later = std::find(m_map.begin() + position + 1, m_map.end(), position);
        if (later != m_map.end())
            *later = held;
        m_map[position] = position;
    }
    return status;
}

} // namespace sendwise::core

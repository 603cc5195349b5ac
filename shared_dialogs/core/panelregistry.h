#pragma once
// The panel registry: the suite's list of named panels, each with its port,
// its address and, for a multi-row panel, the address of each row. One
// subkey Key\<key prefix><i> per panel (i = 0, 1, ... in display order), with
// the values <value prefix> + "Name" (string), "Port" (string), "Address"
// (int) and "R1Address" to "R7Address" (int). At most kPanelScanCount
// panels are seen, whatever the callers' maximum says. An empty key prefix
// stands for the flat form, which only the name lookup reads.

#include "shared_dialogs/core/registrylists.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace sendwise::core {

inline constexpr int kPanelScanCount = 100;
inline constexpr int kPanelRowCount = 7;

// How a caller points a shared dialog at the panel registry, in the order
// the exports take them.
struct PanelRegistryRef {
    registry::Root RegRoot = registry::Root::CurrentUser;
    QString PanelRegistryKey;
    QString PanelKeyPrefix;
    QString PanelValuePrefix;
    std::int32_t MaxPanels = kPanelScanCount; // not used to bound a scan
    bool StopAtGap = true;
};

// The reference every program of the suite uses.
PanelRegistryRef standardPanelRegistryRef();

struct RegisteredPanel {
    QString name;
    QString port;
    std::int32_t address = 0;
    QStringList rowAddresses; // decimal texts, one per row
};

// What Sendwise's own windows assume of a panel that lacks a value: "New
// Panel", the factory port, address 0, rows "16" to "22".
RegisteredPanel defaultPanel();
QStringList defaultRowAddresses();

// The choice of a registered panel: the names, and for each its setting
// text, port + "  Address [" + address + "]".
struct PanelChoices {
    QStringList names;
    QStringList settings;
};

class PanelRegistry {
public:
    PanelRegistry(registry::Key root, QString key, QString keyPrefix, QString valuePrefix);
    PanelRegistry(registry::Key root, const PanelRegistryRef& ref);

    bool exists() const;

    // Panel index with the caller's defaults for missing values; the row
    // addresses read are as many as defaults holds. Nothing when its subkey
    // does not exist.
    std::optional<RegisteredPanel> read(int index, const RegisteredPanel& defaults) const;
    // Creates the subkey (and the registry key) when missing and writes the
    // name, port, address and one value per row address (the number the
    // text starts with; 0 for a text that is none).
    registry::Status write(int index, const RegisteredPanel& panel) const;

    // Registered names of indexes 0 to 99; with stopAtGap up to the first
    // missing subkey, else passing over missing ones.
    QStringList names(bool stopAtGap) const;
    // Names and setting texts of indexes 0 to 99 up to the first missing
    // subkey.
    PanelChoices choices() const;

    // The index of the panel called name (exact comparison); with an empty
    // key prefix the flat form, values <value prefix> + i of the key itself.
    std::optional<int> indexOf(const QString& name) const;

    // Deletes panel index and moves the later panels down by one.
    registry::Status erase(int index) const;
    // Exchanges the data of two panels (both read with Sendwise's defaults,
    // seven rows): a writes b's data and b writes a's.
    registry::Status exchange(int a, int b) const;

private:
    std::optional<QString> panelKeyName(int index) const;

    registry::Key m_root;
    QString m_key;
    QString m_keyPrefix;
    QString m_valuePrefix;
};

// The position of the name defaultName among the choices; else 0.
int choiceIndex(const PanelChoices& choices, const QString& defaultName);

// The read of the export: Name and Port bring in their own value prefixes
// (the row addresses use Name's); the outputs change only when the subkey
// exists.
struct PanelReadRequest {
    QString key;
    QString keyPrefix;
    int index = 0;
    QString namePrefix;
    QString portPrefix;
    RegisteredPanel defaults;
};
std::optional<RegisteredPanel> readPanel(const registry::Key& root, const PanelReadRequest& request);

} // namespace sendwise::core

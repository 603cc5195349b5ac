#pragma once
// The choice of the panel a short send goes to: by port and address, or by
// the name of a registered panel. The lists are built here; the windows show
// them and hand back what the user picks.

#include "platform/registry/registry.h"
#include "shared_dialogs/core/choiceitems.h"
#include "shared_dialogs/core/panelregistry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace sendwise::core {

// The number between "[" and "]" of an item of addressItems()
// (choiceitems.h), when there is one.
std::optional<std::int32_t> addressOfItem(const QString& item);

// "ttyS0  Address [5]".
QString panelSettingText(const RegisteredPanel& panel);

// The named panels the choice offers. The panel registry proper (its
// dialog, its other readers) lives elsewhere; the choice needs only this.
class PanelDirectory {
public:
    virtual ~PanelDirectory() = default;
    // Panels 0, 1, ... up to the first missing one, at most 100.
    virtual QList<RegisteredPanel> panels() const = 0;
    // One panel with the defaults for missing values ("New Panel", the
    // default port, 0, rows "16" to "22"); nothing when its key is missing.
    virtual std::optional<RegisteredPanel> panel(int index) const = 0;
};

// Reads the panel registry's layout (panelregistry.h): the name, port,
// address and row addresses of each panel, with Sendwise's defaults.
class RegistryPanelDirectory final : public PanelDirectory {
public:
    RegistryPanelDirectory(lumiscroll::registry::Root root, QString registryKey, QString keyPrefix,
                           QString valuePrefix);
    QList<RegisteredPanel> panels() const override;
    std::optional<RegisteredPanel> panel(int index) const override;

private:
    lumiscroll::registry::Root m_root;
    QString m_registryKey;
    QString m_keyPrefix;
    QString m_valuePrefix;
};

inline constexpr int kScannedPanels = 100;
inline const QString kNewPanelName = QStringLiteral("New Panel");

// The ports that open now, for a panel code. The standard one probes the
// system's serial devices through Wirelink (a second per port that opens).
using PortLister = std::function<QStringList(std::int32_t panelCode)>;
QStringList probeOpenPorts(std::int32_t panelCode);
// The lister the choice windows use: probeOpenPorts unless a test has put
// another in place.
PortLister currentPortLister();

class ScopedPortLister {
public:
    explicit ScopedPortLister(PortLister lister);
    ~ScopedPortLister();
    ScopedPortLister(const ScopedPortLister&) = delete;
    ScopedPortLister& operator=(const ScopedPortLister&) = delete;

private:
    PortLister m_previous;
};

// The two lists of the choice and what is current in them.
class PanelChoice {
public:
    enum class Mode { PortAndAddress = 0, Name = 1 };

    PanelChoice(QString port, std::int32_t address, QString defaultPanelName);

    // Builds every list (ports that open, addresses, registered panels) and
    // fills the two shown lists for mode.
    void fill(Mode mode, const QStringList& openPorts, const PanelDirectory& panels);

    Mode mode() const { return m_mode; }
    QString firstLabel() const;
    QString secondLabel() const;
    const QStringList& firstList() const { return m_firstList; }
    const QStringList& secondList() const { return m_secondList; }
    int firstIndex() const { return m_firstIndex; }
    int secondIndex() const { return m_secondIndex; }
    bool secondEnabled() const { return m_mode == Mode::PortAndAddress; }

    // The user picked in the first list (a port, or a panel name) or in
    // the address list (by port only).
    void chooseFirst(int index, const PanelDirectory& panels);
    void chooseAddress(int index);
    // By port only: a port the user typed (checked by the window) joins
    // the port list and becomes current.
    void typePort(const QString& port);

    const QString& port() const { return m_port; }
    std::int32_t address() const { return m_address; }
    // The row addresses of the panel chosen by name (a multi-row panel has
    // one per row); empty when chosen by port and address.
    QStringList rowAddresses() const { return m_mode == Mode::Name ? m_rowAddresses : QStringList(); }

private:
    void readCurrentPanel(const PanelDirectory& panels);

    QString m_port;
    std::int32_t m_address;
    QStringList m_rowAddresses;
    QString m_defaultPanelName;
    Mode m_mode = Mode::PortAndAddress;

    QStringList m_ports;
    int m_portIndex = 0;
    int m_addressIndex = 0;
    QStringList m_panelNames;
    QStringList m_panelSettings;
    int m_panelIndex = -1;

    QStringList m_firstList;
    QStringList m_secondList;
    int m_firstIndex = -1;
    int m_secondIndex = -1;
};

} // namespace sendwise::core

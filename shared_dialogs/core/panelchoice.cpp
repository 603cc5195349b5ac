/*
 * Builds the two lists a user picks a target panel from and keeps port, address and row addresses
 * in step with the pick. fill() has to run first, as the choose methods accept only indexes within
 * the lists it made. By port, the picks set port and address directly; by name, one index drives
 * both lists and the panel's data is read again from the directory. The port lister is shared by
 * the whole process behind a mutex and can be replaced for the life of a ScopedPortLister.
 */
#include "shared_dialogs/core/panelchoice.h"

#include "panel_link/serial/portlist.h"
#include "platform/serial/discovery.h"
#include "wirelink/wirelink.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <utility>

namespace sendwise::core {
namespace {

namespace reg = lumiscroll::registry;

// Guards installedLister(); whoever touches that lister holds this lock.
QMutex& listerMutex()
{
    static QMutex mutex;
    return mutex;
}

// An empty function means that no replacement is installed.
PortLister& installedLister()
{
    static PortLister lister;
    return lister;
}

int indexIn(const QStringList& list, const QString& item)
{
    return static_cast<int>(list.indexOf(item));
}

} // namespace

std::optional<std::int32_t> addressOfItem(const QString& item)
{
    return bracketedNumber(item);
}

QString panelSettingText(const RegisteredPanel& panel)
{
    return panel.port + QStringLiteral("  Address [") + QString::number(panel.address) + QLatin1Char(']');
}

// --- registry ---

RegistryPanelDirectory::RegistryPanelDirectory(reg::Root root, QString registryKey, QString keyPrefix,
                                               QString valuePrefix)
    : m_root(root),
      m_registryKey(std::move(registryKey)),
      m_keyPrefix(std::move(keyPrefix)),
      m_valuePrefix(std::move(valuePrefix))
{
}

// Nothing is cached: each call reads the registry again, so a later call sees values changed in
// the meantime.
std::optional<RegisteredPanel> RegistryPanelDirectory::panel(int index) const
{
    return PanelRegistry(reg::Store::standard().rootKey(m_root), m_registryKey, m_keyPrefix, m_valuePrefix)
        .read(index, defaultPanel());
}

QList<RegisteredPanel> RegistryPanelDirectory::panels() const
{
    QList<RegisteredPanel> found;
    for (int i = 0; i < kScannedPanels; ++i) {
        std::optional<RegisteredPanel> one = panel(i);
        // Stopping at the first gap keeps a panel's place in the list equal to its registry index,
        // which readCurrentPanel() relies on.
        if (!one)
            break;
        found.append(std::move(*one));
    }
    return found;
}

// --- ports ---

QStringList probeOpenPorts(std::int32_t panelCode)
{
    const QChar separator = QLatin1Char(' ');
    QString open;
    QString unused2;
    QString unused3;
    std::int32_t errorCode = 0;
    QString errorText;
    // Candidates go in and open ports come back as one string with blanks between the names, so
    // the separator passed here must be the one the result is split by.
    wirelink::GetCommDeviceList(wirelink::candidatePortList(separator), {}, {}, panelCode, ' ', open, unused2,
                                unused3, 0, errorCode, errorText, {});
    return wirelink::splitPortList(open, separator);
}

// Returns a copy, so the caller runs the lister after the lock is released and a slow probe does
// not hold up other threads.
PortLister currentPortLister()
{
    QMutexLocker lock(&listerMutex());
    if (installedLister())
        return installedLister();
    return &probeOpenPorts;
}

ScopedPortLister::ScopedPortLister(PortLister lister)
{
    QMutexLocker lock(&listerMutex());
    // The old lister is kept for the destructor to put back. Nested scopes must therefore end in
    // reverse order, or an outer lister would be restored too early.
    m_previous = std::exchange(installedLister(), std::move(lister));
}

ScopedPortLister::~ScopedPortLister()
{
    QMutexLocker lock(&listerMutex());
    installedLister() = std::move(m_previous);
}

// --- the choice ---

PanelChoice::PanelChoice(QString port, std::int32_t address, QString defaultPanelName)
    : m_port(std::move(port)), m_address(address), m_defaultPanelName(std::move(defaultPanelName))
{
}

void PanelChoice::fill(Mode mode, const QStringList& openPorts, const PanelDirectory& panels)
{
    m_mode = mode;

    // A port the system does not report now stays as it is; an address the
    // list does not offer gives way to its first item once the user chooses
    // by port. By name the panel decides.
    m_ports = portItemsKeeping(openPorts, m_port);
    // A port that is not found gives -1, which the maximum turns into the first item.
    m_portIndex = std::max(0, indexIn(m_ports, m_port));

    const QStringList addresses = addressItems();
    m_addressIndex = 0;
    // Matched by the number in brackets rather than by position; when no item has the address,
    // index 0 stays.
    for (int i = 0; i < addresses.size(); ++i) {
        if (addressOfItem(addresses[i]) == m_address) {
            m_addressIndex = i;
            break;
        }
    }

    m_panelNames.clear();
    m_panelSettings.clear();
    for (const RegisteredPanel& panel : panels.panels()) {
        m_panelNames.append(panel.name);
        m_panelSettings.append(panelSettingText(panel));
    }
    // -1 marks an empty directory. An unknown default name selects the first panel instead.
    m_panelIndex = m_panelNames.isEmpty() ? -1 : std::max(0, indexIn(m_panelNames, m_defaultPanelName));

    if (mode == Mode::PortAndAddress) {
        m_firstList = m_ports;
        m_secondList = addresses;
        m_firstIndex = m_portIndex;
        m_secondIndex = m_addressIndex;
        m_port = m_ports.at(m_portIndex);
        // Item k is taken to stand for address k, here as in chooseAddress(), so the order of
        // addressItems() matters. An address the list lacks has index 0 and so becomes 0.
        m_address = m_addressIndex;
    } else {
        const qsizetype shown = std::min(m_panelNames.size(), m_panelSettings.size());
        m_firstList = m_panelNames.mid(0, shown);
        m_secondList = m_panelSettings.mid(0, shown);
        m_firstIndex = m_panelIndex;
        m_secondIndex = m_panelIndex;
        // Replaces the port and address given to the constructor with those of the selected panel.
        readCurrentPanel(panels);
    }
}

QString PanelChoice::firstLabel() const
{
    return m_mode == Mode::PortAndAddress ? QStringLiteral("Ports") : QStringLiteral("Name of panel");
}

QString PanelChoice::secondLabel() const
{
    return m_mode == Mode::PortAndAddress ? QStringLiteral("Address") : QStringLiteral("Setting of panel");
}

void PanelChoice::chooseFirst(int index, const PanelDirectory& panels)
{
    if (index < 0 || index >= m_firstList.size())
        return;
    m_firstIndex = index;
    if (m_mode == Mode::PortAndAddress) {
        m_portIndex = index;
        m_port = m_firstList.at(index);
    } else {
        m_panelIndex = index;
        // Name and setting describe the same panel, so both lists move together.
        m_secondIndex = index;
        readCurrentPanel(panels);
    }
}

void PanelChoice::typePort(const QString& port)
{
    if (m_mode != Mode::PortAndAddress || port.isEmpty())
        return;
    // The shown list is a copy of m_ports, so it is taken again after the port has joined;
    // otherwise the new index could point past its end.
    m_portIndex = portItemAdding(m_ports, port);
    m_firstList = m_ports;
    m_firstIndex = m_portIndex;
    m_port = port;
}

void PanelChoice::chooseAddress(int index)
{
    // By name the address comes from the panel, so a pick in the second list is ignored there.
    if (m_mode != Mode::PortAndAddress || index < 0 || index >= m_secondList.size())
        return;
    m_secondIndex = index;
    m_addressIndex = index;
    m_address = index;
}

void PanelChoice::readCurrentPanel(const PanelDirectory& panels)
{
    if (m_panelIndex < 0)
        return;
    // If the panel's key has gone since the lists were built, the previous port, address and row
    // addresses stay in force.
    if (const std::optional<RegisteredPanel> panel = panels.panel(m_panelIndex)) {
        m_port = panel->port;
        m_address = panel->address;
        m_rowAddresses = panel->rowAddresses;
    }
}

} // namespace sendwise::core

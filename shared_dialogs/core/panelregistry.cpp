/*
 * Stores each panel in a numbered subkey and turns it into a RegisteredPanel and back. Reading
 * passes through one helper that replaces every missing value with the caller's default, while
 * writing uses the same value names, so both sides must change together. The list scans count up
 * from index 0, and exchange() is built from the ordinary read and write. Objects hold just the
 * root key and the naming strings; subkeys are opened anew on each call, so nothing read is
 * cached.
 */
#include "shared_dialogs/core/panelregistry.h"

#include "shared_dialogs/core/choiceitems.h"

#include <utility>

namespace sendwise::core {
namespace {

const QString kName = QStringLiteral("Name");
const QString kPort = QStringLiteral("Port");
const QString kAddress = QStringLiteral("Address");

// Rows count from 1 here although the lists count from 0: with the value prefix "LxPan", row 1 is
// the value "LxPanR1Address".
QString rowValueSuffix(int row)
{
    return QStringLiteral("R%1Address").arg(row);
}

// The values of one panel subkey, each from its own value prefix.
RegisteredPanel readValues(const registry::Key& panel, const QString& namePrefix, const QString& portPrefix,
                           const RegisteredPanel& defaults)
{
    // A prefix that fails the check causes no registry access for its values; their defaults stand
    // in, as for missing values.
    const bool namesOk = isPlainName(namePrefix);
    const bool portOk = isPlainName(portPrefix);
    RegisteredPanel read;
    read.address = (namesOk ? panel.readInt32(namePrefix + kAddress) : std::nullopt).value_or(defaults.address);
    read.name = (namesOk ? panel.readString(namePrefix + kName) : std::nullopt).value_or(defaults.name);
    read.port = (portOk ? panel.readString(portPrefix + kPort) : std::nullopt).value_or(defaults.port);
    // The defaults decide how many rows are read: an empty rowAddresses list reads none. The
    // registry holds integers, the panel decimal texts, so a stored 17 becomes "17".
    for (int row = 1; row <= defaults.rowAddresses.size(); ++row) {
        const std::optional<std::int32_t> address =
            namesOk ? panel.readInt32(namePrefix + rowValueSuffix(row)) : std::nullopt;
        read.rowAddresses.append(address ? QString::number(*address) : defaults.rowAddresses[row - 1]);
    }
    return read;
}

// Surrounding spaces are dropped first, so " 18 " gives 18. An empty text, or a number beyond 32
// bits, gives 0 and no error.
std::int32_t leadingNumber(const QString& text)
{
    bool ok = false;
    const std::int32_t number = text.trimmed().toInt(&ok);
    return ok ? number : 0;
}

} // namespace

// The initialisers follow the member order of PanelRegistryRef. The two prefixes have the same
// type, so the compiler would not notice a swap: "LxPanel" names subkeys, "LxPan" names values.
PanelRegistryRef standardPanelRegistryRef()
{
    return {registry::Root::CurrentUser, QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\PanelRegistry"),
            QStringLiteral("LxPanel"), QStringLiteral("LxPan"), kPanelScanCount, true};
}

// The length of this list matters as well as its texts: a panel read with these defaults gets
// seven rows, because the reader asks for as many rows as the defaults hold.
QStringList defaultRowAddresses()
{
    QStringList rows;
    for (int row = 0; row < kPanelRowCount; ++row)
        rows.append(QString::number(16 + row));
    return rows;
}

RegisteredPanel defaultPanel()
{
    return {QStringLiteral("New Panel"), factoryPort(), 0, defaultRowAddresses()};
}

// Differs from PanelRegistry::read in taking one value prefix for name, address and rows and
// another for the port.
std::optional<RegisteredPanel> readPanel(const registry::Key& root, const PanelReadRequest& request)
{
    const std::optional<QString> name = numberedName(request.keyPrefix, request.index);
    if (!name)
        return std::nullopt;
    const registry::Result<registry::Key> panel = root.openSubkey(request.key + u'\\' + *name);
    if (!panel)
        return std::nullopt;
    return readValues(*panel, request.namePrefix, request.portPrefix, request.defaults);
}

PanelRegistry::PanelRegistry(registry::Key root, QString key, QString keyPrefix, QString valuePrefix)
    : m_root(std::move(root)), m_key(std::move(key)), m_keyPrefix(std::move(keyPrefix)),
      m_valuePrefix(std::move(valuePrefix))
{
}

// Takes only the three strings from ref. The caller opens the root itself and hands the gap rule
// to names().
PanelRegistry::PanelRegistry(registry::Key root, const PanelRegistryRef& ref)
    : PanelRegistry(std::move(root), ref.PanelRegistryKey, ref.PanelKeyPrefix, ref.PanelValuePrefix)
{
}

bool PanelRegistry::exists() const
{
    return m_root.subkeyExists(m_key);
}

// An empty key prefix gives nothing, since the flat form has no subkey per panel. That makes
// read() and write() refuse it and choices() come back empty.
std::optional<QString> PanelRegistry::panelKeyName(int index) const
{
    const std::optional<QString> name = numberedName(m_keyPrefix, index);
    if (!name || m_keyPrefix.isEmpty())
        return std::nullopt;
    return m_key + u'\\' + *name;
}

std::optional<RegisteredPanel> PanelRegistry::read(int index, const RegisteredPanel& defaults) const
{
    const std::optional<QString> path = panelKeyName(index);
    if (!path)
        return std::nullopt;
    const registry::Result<registry::Key> panel = m_root.openSubkey(*path);
    if (!panel)
        return std::nullopt;
    return readValues(*panel, m_valuePrefix, m_valuePrefix, defaults);
}

registry::Status PanelRegistry::write(int index, const RegisteredPanel& panel) const
{
    const std::optional<QString> path = panelKeyName(index);
    // Checked before the subkey is opened for creation, so that a bad prefix leaves no empty
    // subkey behind.
    if (!path || !isPlainName(m_valuePrefix))
        return {registry::Error::InvalidArgument, QStringLiteral("the panel registry names no such panel")};
    const registry::Result<registry::Key> key = m_root.openSubkey(*path, registry::OpenMode::Create);
    if (!key)
        return key.status();
    // Each further write runs only while the status is good, so the returned status is that of the
    // first failure.
    registry::Status status = key->writeInt32(m_valuePrefix + kAddress, panel.address);
    if (status)
        status = key->writeString(m_valuePrefix + kName, panel.name);
    if (status)
        status = key->writeString(m_valuePrefix + kPort, panel.port);
    // Only the rows in the list are written; values of rows beyond its end stay as they were.
    for (int row = 1; status && row <= panel.rowAddresses.size(); ++row)
        status = key->writeInt32(m_valuePrefix + rowValueSuffix(row), leadingNumber(panel.rowAddresses[row - 1]));
    return status;
}

QStringList PanelRegistry::names(bool stopAtGap) const
{
    if (m_keyPrefix.isEmpty())
        return {};
    return readStringList(m_root, {m_key, m_keyPrefix, m_valuePrefix + kName, kPanelScanCount, stopAtGap})
        .value_or(QStringList());
}

PanelChoices PanelRegistry::choices() const
{
    PanelChoices choices;
    const RegisteredPanel defaults = defaultPanel();
    for (int index = 0; index < kPanelScanCount; ++index) {
        const std::optional<QString> path = panelKeyName(index);
        // The path fails for a reason that concerns the naming, so later indexes are not tried.
        if (!path)
            break;
        const registry::Result<registry::Key> panel = m_root.openSubkey(*path);
        if (!panel)
            break;
        // A panel is listed by its name; its setting text comes from the same
        // subkey, so that names and settings never drift apart.
        const std::optional<QString> name =
            isPlainName(m_valuePrefix) ? panel->readString(m_valuePrefix + kName) : std::nullopt;
        // A subkey without a name is passed over but does not end the scan. A position in the
        // result is therefore not always a panel index: with subkeys 0, 1 and 2 and no name in 1,
        // panel 2 is at position 1.
        if (!name)
            continue;
        const RegisteredPanel read = readValues(*panel, m_valuePrefix, m_valuePrefix, defaults);
        choices.names.append(*name);
        choices.settings.append(read.port + QStringLiteral("  Address [") + QString::number(read.address) + u']');
    }
    return choices;
}

// Of equal names the first counts. An empty list also gives 0, so a caller must check for entries
// before using the result.
int choiceIndex(const PanelChoices& choices, const QString& defaultName)
{
    const qsizetype at = choices.names.indexOf(defaultName);
    return at < 0 ? 0 : static_cast<int>(at);
}

// The flat form looks for values named by prefix and number, the other form for the name value
// inside each numbered subkey. The scan is set to stop at a gap, whatever names() was asked to do.
std::optional<int> PanelRegistry::indexOf(const QString& name) const
{
    const bool flat = m_keyPrefix.isEmpty();
    const ListScan scan{m_key, m_keyPrefix, flat ? m_valuePrefix : m_valuePrefix + kName, kPanelScanCount, true};
    return findInList(m_root, scan, name).number;
}

// The later panels get new numbers, so a caller that keeps indexes must lower those above the
// erased one, as PanelRegistryEditor::erase does.
registry::Status PanelRegistry::erase(int index) const
{
    const registry::Result<registry::Key> list = m_root.openSubkey(m_key);
    if (!list)
        return list.status();
    return eraseNumberedSubkey(*list, m_keyPrefix, index);
}

// Both panels are read before either is written, because the first write overwrites a. When one is
// missing nothing is written, and when the first write fails b stays untouched. Values that were
// missing are written out as the defaults.
registry::Status PanelRegistry::exchange(int a, int b) const
{
    const RegisteredPanel defaults = defaultPanel();
    const std::optional<RegisteredPanel> first = read(a, defaults);
    const std::optional<RegisteredPanel> second = read(b, defaults);
    if (!first || !second)
        return {registry::Error::KeyMissing, QStringLiteral("a panel to exchange does not exist")};
    registry::Status status = write(a, *second);
    return status ? write(b, *first) : status;
}

} // namespace sendwise::core

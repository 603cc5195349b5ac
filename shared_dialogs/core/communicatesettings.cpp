/*
 * Keeps one int per option in m_values (a list index, a tick, a radio item or a number) and moves
 * it between the registry and the controls. load() runs loadGroup for each group, which makes sure
 * "Current" exists, reads the group's options through loadOption and last lets applyNameOnly
 * overwrite what name-only mode forces. setValue, takeTypedPort and setLogFileName change memory
 * only; commit writes a single option back. The log file name is held apart as text, and port and
 * panel name are turned back into text through their item lists.
 */
#include "shared_dialogs/core/communicatesettings.h"

#include "shared_dialogs/core/choiceitems.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace sendwise::core {
namespace {

using O = CommunicateOption;
using G = CommunicateGroup;

// Both lists steer applyNameOnly, enabled and writable together: in name-only mode an option named
// here is cleared, disabled and kept out of the registry.
constexpr O kTimeDateAfter[] = {O::TDafterPicture, O::TDafterFont, O::TDafterShot, O::TDafterTimePlan};
constexpr O kSynchroAfter[] = {O::SynchroAfterPicture, O::SynchroAfterFont, O::SynchroAfterShot,
                               O::SynchroAfterTimePlan};

bool isOneOf(O option, std::span<const O> options)
{
    return std::find(options.begin(), options.end(), option) != options.end();
}

// The enumerator is the index into m_values, so a new option also needs kCommunicateOptionCount
// raised, or it would index past the array.
int at(O option)
{
    return static_cast<int>(option);
}

QString valueName(const OptionSpec& spec)
{
    return QString::fromUtf16(spec.valueName);
}

// The item equal to value, else item 0; an empty list gets value as its
// only item.
int selectOrAdd(QStringList& items, const QString& value)
{
    // With items "A" and "B", a value "C" selects index 0 and the list stays as it is; only an
    // empty list takes the value in.
    if (items.isEmpty())
        items.append(value);
    const qsizetype found = items.indexOf(value);
    return found < 0 ? 0 : static_cast<int>(found);
}

} // namespace

bool logFolderExists(const QString& fileName)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    if (slash < 0)
        return false;
    // "C:/logs/a.log" has its last slash at 7, so the first 8 characters, "C:/logs/", are tested.
    // Keeping the slash makes "/a.log" test "/" and not an empty path.
    return QFileInfo(fileName.left(slash + 1)).isDir();
}

// The item lists are filled from m_setup, since the parameter has been moved from by then. This
// relies on m_setup being declared before them in the class.
CommunicateSettings::CommunicateSettings(CommunicateRegistry registry, CommunicateSetup setup)
    : m_registry(std::move(registry)), m_setup(std::move(setup)), m_portItems(m_setup.ports),
      m_addressItems(addressItems()), m_panelNameItems(m_setup.panelNames)
{
    // Until a group is loaded, its controls show what the dialog assumes for missing numbers.
    for (const OptionSpec& spec : optionSpecs())
        m_values[at(spec.option)] = spec.dialogMissing;
}

registry::Status CommunicateSettings::load()
{
    registry::Status status;
    for (const G group : {G::Tabs, G::General, G::Details, G::Diagnostic}) {
        registry::Status loaded = loadGroup(group);
        // Keeps the first failure but goes on, so one bad group does not leave the later ones
        // unloaded.
        if (status && !loaded)
            status = loaded;
    }
    return status;
}

registry::Status CommunicateSettings::loadGroup(CommunicateGroup group)
{
    // A group that cannot be made still shows what the dialog assumes of
    // missing values.
    registry::Status made = m_registry.ensureCurrent(group);
    if (group == G::Tabs) {
        loadTabs();
        return made;
    }
    // The limits must be known before the options are read, because loadOption clamps the error
    // show time to them.
    if (group == G::General) {
        m_spinMinimum = m_registry.readNumber(G::General, QStringLiteral("ErrorShowTimeMin")).value_or(500);
        m_spinMaximum = m_registry.readNumber(G::General, QStringLiteral("ErrorShowTimeMax")).value_or(10000);
        // std::clamp needs a lower limit not above the upper one: a stored minimum of 800 with a
        // maximum of 600 gives 800 for both.
        m_spinMaximum = std::max(m_spinMaximum, m_spinMinimum);
    }
    for (const OptionSpec& spec : optionSpecs()) {
        if (spec.group == group)
            loadOption(spec);
    }
    // Has to come after the options are read, or the stored values would replace the forced ones.
    applyNameOnly(group);
    return made;
}

void CommunicateSettings::loadOption(const OptionSpec& spec)
{
    const QString name = valueName(spec);
    int& value = m_values[at(spec.option)];
    switch (spec.control) {
    case ControlKind::PortList:
        // A stored port the system does not report now stays as it is.
        value = portItemAdding(m_portItems, m_registry.readText(spec.group, name).value_or(factoryPort()));
        break;
    case ControlKind::PanelNameList:
        value = selectOrAdd(m_panelNameItems, m_registry.readText(spec.group, name).value_or(factoryText(spec)));
        break;
    case ControlKind::AddressList: {
        const std::int32_t address = m_registry.readNumber(spec.group, name).value_or(0);
        // Without any item there would be nothing to select, so the stored address becomes the
        // only one.
        if (m_addressItems.isEmpty())
            m_addressItems.append(singleAddressItem(address));
        value = addressItemIndex(m_addressItems, address);
        break;
    }
    case ControlKind::CheckBox:
        // Any number but 0 counts as ticked and is held as 1, so a later commit writes 1 even
        // where 5 was stored.
        value = m_registry.readNumber(spec.group, name).value_or(spec.dialogMissing) != 0 ? 1 : 0;
        break;
    case ControlKind::RadioGroup: {
        // Two items; the request mode reads any other value as "by Panel
        // name", as the reader does, the time mode as "by System".
        const std::int32_t stored = m_registry.readNumber(spec.group, name).value_or(spec.dialogMissing);
        // A stored 2 thus selects item 1 for the request mode but item 0 for the time mode.
        value = spec.option == O::DfltPortRequestMode ? (stored != 0 ? 1 : 0) : (stored == 1 ? 1 : 0);
        break;
    }
    case ControlKind::SpinEdit:
        // With limits 500 and 10000 a stored 20000 is shown as 10000; the registry keeps 20000
        // until the option is committed.
        value = std::clamp(m_registry.readNumber(spec.group, name).value_or(spec.dialogMissing), m_spinMinimum,
                           m_spinMaximum);
        break;
    case ControlKind::LineEdit:
        m_logFileName = m_registry.readText(spec.group, name).value_or(QString());
        break;
    }
}

void CommunicateSettings::loadTabs()
{
    // In the order of CommunicatePage, as the index is cast back to a page below. The value names
    // are built from these, such as "DetailsEnabled" and "DetailsTabVisible".
    static const QString kPages[] = {QStringLiteral("General"), QStringLiteral("Details"),
                                     QStringLiteral("Diagnostic")};
    for (int page = 0; page < kCommunicatePageCount; ++page) {
        const QString enabledName = kPages[page] + QStringLiteral("Enabled");
        const QString visibleName = kPages[page] + QStringLiteral("TabVisible");
        std::int32_t enabledFactory = 0;
        std::int32_t visibleFactory = 0;
        // The factory value stands in when the registry has none; a name absent from the table too
        // counts as 0, so off.
        for (const ExtraDefault& extra : extraDefaults()) {
            if (QString::fromUtf16(extra.valueName) == enabledName)
                enabledFactory = extra.value;
            if (QString::fromUtf16(extra.valueName) == visibleName)
                visibleFactory = extra.value;
        }
        m_tabs.enabled[page] = m_registry.readNumber(G::Tabs, enabledName).value_or(enabledFactory) != 0;
        m_tabs.tabVisible[page] = m_registry.readNumber(G::Tabs, visibleName).value_or(visibleFactory) != 0;
    }
    // The first visible page is opened; General stays active when none is visible.
    m_tabs.activePage = CommunicatePage::General;
    for (int page = 0; page < kCommunicatePageCount; ++page) {
        if (m_tabs.tabVisible[page]) {
            m_tabs.activePage = static_cast<CommunicatePage>(page);
            break;
        }
    }
}

// Changes memory only; writable() keeps commit from storing these values, so the user's own
// choices survive for panels that are not name-only.
void CommunicateSettings::applyNameOnly(CommunicateGroup group)
{
    if (!m_setup.nameOnly)
        return;
    if (group == G::General)
        m_values[at(O::DfltPortRequestMode)] = 1;
    if (group == G::Details) {
        for (const O option : kTimeDateAfter)
            m_values[at(option)] = 0;
        for (const O option : kSynchroAfter)
            m_values[at(option)] = 0;
    }
}

registry::Status CommunicateSettings::setDefault(CommunicateGroup group)
{
    if (group == G::Tabs)
        return {};
    registry::Status restored = m_registry.restoreDefault(group);
    // Loads again even when the restore failed, so the controls show what the registry now holds.
    // The restore's failure is the one returned.
    registry::Status loaded = loadGroup(group);
    return restored ? loaded : restored;
}

const QStringList& CommunicateSettings::items(CommunicateOption option) const
{
    // Static because a reference is returned: it must outlive the call for controls that have no
    // list.
    static const QStringList kNone;
    switch (optionSpec(option).control) {
    case ControlKind::PortList: return m_portItems;
    case ControlKind::AddressList: return m_addressItems;
    case ControlKind::PanelNameList: return m_panelNameItems;
    default: return kNone;
    }
}

int CommunicateSettings::value(CommunicateOption option) const
{
    return m_values[at(option)];
}

// Worked out from the current values at each call, so a changed box affects its dependents without
// any further update. Name-only mode closes port, address and request mode, and keeps the panel
// name open even when PortRequest is off.
bool CommunicateSettings::enabled(CommunicateOption option) const
{
    const bool nameOnly = m_setup.nameOnly;
    auto isTicked = [this](O o) { return m_values[at(o)] != 0; };
    if (isOneOf(option, kTimeDateAfter))
        return !nameOnly && isTicked(O::TimeDateSending);
    if (isOneOf(option, kSynchroAfter))
        return !nameOnly && !isTicked(O::AutoSynchro); // the box "Send Synchro manualy"
    switch (option) {
    case O::DefaultPort:
    case O::DefaultAddress: return !nameOnly;
    case O::DfltPortRequestMode: return !nameOnly && isTicked(O::PortRequest);
    case O::DefaultPanelName: return nameOnly || isTicked(O::PortRequest);
    case O::ErrorShowTime: return isTicked(O::ReportErrorMode);
    case O::SendTDMode: return isTicked(O::TimeDateSending);
    case O::LogFileName: return isTicked(O::CreateLogFile);
    default: return true;
    }
}

void CommunicateSettings::setValue(CommunicateOption option, int value)
{
    const OptionSpec& spec = optionSpec(option);
    switch (spec.control) {
    case ControlKind::PortList:
    case ControlKind::AddressList:
    case ControlKind::PanelNameList:
        // An index outside the list is ignored and the old choice stays: with 3 items, 0 to 2 are
        // taken, -1 and 3 are not.
        if (value >= 0 && value < items(option).size())
            m_values[at(option)] = value;
        break;
    case ControlKind::CheckBox: m_values[at(option)] = value != 0 ? 1 : 0; break;
    case ControlKind::RadioGroup: m_values[at(option)] = value == 1 ? 1 : 0; break;
    case ControlKind::SpinEdit: m_values[at(option)] = std::clamp(value, m_spinMinimum, m_spinMaximum); break;
    // The text does not fit an int; it comes through setLogFileName.
    case ControlKind::LineEdit: break;
    }
}

void CommunicateSettings::takeTypedPort(CommunicateOption option, const QString& port)
{
    if (optionSpec(option).control == ControlKind::PortList && !port.isEmpty())
        m_values[at(option)] = portItemAdding(m_portItems, port);
}

void CommunicateSettings::setLogFileName(const QString& text)
{
    m_logFileName = text;
}

bool CommunicateSettings::writable(CommunicateOption option) const
{
    // What name-only mode forces is shown, not stored.
    if (m_setup.nameOnly &&
        (option == O::DfltPortRequestMode || isOneOf(option, kTimeDateAfter) || isOneOf(option, kSynchroAfter)))
        return false;
    return true;
}

registry::Status CommunicateSettings::commit(CommunicateOption option)
{
    // A forced value counts as success without a write, so the caller needs no special case for
    // name-only mode.
    if (!writable(option))
        return {};
    const OptionSpec& spec = optionSpec(option);
    const QString name = valueName(spec);
    switch (spec.control) {
    case ControlKind::PortList:
    case ControlKind::PanelNameList: {
        const QStringList& list = items(option);
        const int index = m_values[at(option)];
        // An empty list has no text to store; the registry value is left alone.
        if (index < 0 || index >= list.size())
            return {};
        return m_registry.writeText(spec.group, name, list[index]);
    }
    case ControlKind::LineEdit:
        // An empty name is stored as it is. A bare "a.log" has no folder and is replaced too; the
        // member changes as well, so the window can show the new name.
        if (!m_logFileName.isEmpty() && !logFolderExists(m_logFileName))
            m_logFileName = m_setup.defaultLogFileName;
        return m_registry.writeText(spec.group, name, m_logFileName);
    default:
        return m_registry.writeNumber(spec.group, name, m_values[at(option)]);
    }
}

} // namespace sendwise::core

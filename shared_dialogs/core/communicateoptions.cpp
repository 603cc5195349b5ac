/*
 * Describes the communication options in one table and moves them between the registry and a
 * struct. Each option group has a Default and a Current subkey: factory values are written to
 * Default, copied to Current, and options are read from and written to Current. The table drives
 * both reading and the writing of factory values, so a value's name and type are stated once. A
 * group is prepared with ensureCurrent before single values are written; restoreDefault discards
 * Current and copies Default again.
 */
#include "shared_dialogs/core/communicateoptions.h"

#include <utility>

namespace sendwise::core {
namespace {

using G = CommunicateGroup;
using O = CommunicateOption;
using T = ValueType;
using C = ControlKind;

// The options table: group, value name, type, factory value, the dialog's
// value for a missing one (which differs from the factory value only for
// CheckConnect), control.
constexpr OptionSpec kOptions[] = {
    {O::DefaultPort, G::General, u"DefaultPort", T::String, 0, nullptr, 0, C::PortList, u"DefaultPortComboBox"},
    {O::DefaultAddress, G::General, u"DefaultAddress", T::Int, 0, nullptr, 0, C::AddressList,
     u"DefaultAddressComboBox"},
    {O::DefaultPanelName, G::General, u"DefaultPanelName", T::String, 0, u"All panels", 0, C::PanelNameList,
     u"DefaultPanelNameComboBox"},
    {O::ShowIcons, G::General, u"ShowIcons", T::Boolean, 1, nullptr, 1, C::CheckBox, u"ShowIconsCheckBox"},
    {O::PortRequest, G::General, u"PortRequest", T::Boolean, 0, nullptr, 0, C::CheckBox, u"PortRequestCheckBox"},
    {O::TimeDateSending, G::General, u"TimeDateSending", T::Boolean, 1, nullptr, 1, C::CheckBox,
     u"SendTimeCheckBox"},
    {O::AutoSynchro, G::General, u"SynchroManualy", T::Boolean, 0, nullptr, 0, C::CheckBox,
     u"ManualSynchroCheckBox"},
    {O::ReportErrorMode, G::General, u"ReportErrorMode", T::Boolean, 0, nullptr, 0, C::CheckBox,
     u"NoWaitOnErrorConfirmCheckBox"},
    {O::DfltPortRequestMode, G::General, u"DfltPortRequestMode", T::Int, 0, nullptr, 0, C::RadioGroup,
     u"SelectPanelDefaultRadioGroup"},
    {O::ErrorShowTime, G::General, u"ErrorShowTime", T::Int, 5000, nullptr, 5000, C::SpinEdit,
     u"ErrorShowTimeSpinEdit"},
    {O::TDafterPicture, G::Details, u"TDafterPicture", T::Boolean, 0, nullptr, 0, C::CheckBox,
     u"PictureSendTimeCheckBox"},
    {O::TDafterFont, G::Details, u"TDafterFont", T::Boolean, 0, nullptr, 0, C::CheckBox, u"FontSendTimeCheckBox"},
    {O::TDafterShot, G::Details, u"TDafterShot", T::Boolean, 1, nullptr, 1, C::CheckBox, u"ShotTimeSendCheckBox"},
    {O::TDafterTimePlan, G::Details, u"TDafterTimePlan", T::Boolean, 1, nullptr, 1, C::CheckBox,
     u"TPSendTimeCheckBox"},
    {O::SynchroAfterPicture, G::Details, u"SynchroAfterPicture", T::Boolean, 0, nullptr, 0, C::CheckBox,
     u"PictureSendSynchroCheckBox"},
    {O::SynchroAfterFont, G::Details, u"SynchroAfterFont", T::Boolean, 0, nullptr, 0, C::CheckBox,
     u"FontSendSynchroCheckBox"},
    {O::SynchroAfterShot, G::Details, u"SynchroAfterShot", T::Boolean, 1, nullptr, 1, C::CheckBox,
     u"ShotSendSynchroCheckBox"},
    {O::SynchroAfterTimePlan, G::Details, u"SynchroAfterTimePlan", T::Boolean, 1, nullptr, 1, C::CheckBox,
     u"TPSendSynchroCheckBox"},
    {O::SendTDMode, G::Details, u"SendTDMode", T::Int, 0, nullptr, 0, C::RadioGroup, u"SendTimeModeRadioGroup"},
    {O::CreateLogFile, G::Diagnostic, u"CreateLogFile", T::Boolean, 0, nullptr, 0, C::CheckBox,
     u"CreateLogFileCheckBox"},
    {O::LogFileName, G::Diagnostic, u"LogFileName", T::String, 0, u"", 0, C::LineEdit, u"LogFileNameEdit"},
    {O::CheckConnect, G::General, u"CheckConnect", T::Boolean, 1, nullptr, 0, C::CheckBox,
     u"CheckConnectionCheckBox"},
};
// Checks the number of rows but not their order. optionSpec uses the enum value as the index, so a
// row must stand at its enumerator's position: ErrorShowTime, the tenth row, needs the value 9.
// This is why CheckConnect stands last, apart from the other General rows.
static_assert(std::size(kOptions) == kCommunicateOptionCount);

// Numbers that belong to a group's Default subkey but have no field filled by read(). They reach
// Current through the copy in ensureCurrent and can be fetched with readNumber. The Tabs group
// consists of these alone, as no row of kOptions names it.
constexpr ExtraDefault kExtraDefaults[] = {
    {G::General, u"ErrorShowTimeMax", 10000},  {G::General, u"ErrorShowTimeMin", 500},
    {G::Tabs, u"GeneralEnabled", 1},           {G::Tabs, u"DetailsEnabled", 0},
    {G::Tabs, u"DiagnosticEnabled", 0},        {G::Tabs, u"GeneralTabVisible", 1},
    {G::Tabs, u"DetailsTabVisible", 0},        {G::Tabs, u"DiagnosticTabVisible", 0},
    {G::Tabs, u"GeneralVisible", 1},           {G::Tabs, u"DetailsVisible", 0},
    {G::Tabs, u"DiagnosticVisible", 0},
};

QString name(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Stores a registry number in the field of its option, either as it is or as a Boolean in which
// any nonzero value is true. The string options are listed without effect, which keeps the switch
// complete without a default.
void takeNumber(CommunicateOptions& o, CommunicateOption option, std::int32_t v)
{
    const bool b = v != 0;
    switch (option) {
    case O::DefaultAddress: o.DefaultAddress = v; break;
    case O::ShowIcons: o.ShowIcons = b; break;
    case O::PortRequest: o.PortRequest = b; break;
    case O::TimeDateSending: o.TimeDateSending = b; break;
    // The registry value has the opposite sense of the field: a stored 1 gives AutoSynchro false,
    // and the factory value 0 gives true. Code that writes this option has to invert it as well.
    case O::AutoSynchro: o.AutoSynchro = !b; break; // stored as SynchroManualy
    case O::ReportErrorMode: o.ReportErrorMode = b; break;
    case O::DfltPortRequestMode: o.DfltPortRequestMode = b; break;
    case O::ErrorShowTime: o.ErrorShowTime = v; break;
    case O::TDafterPicture: o.TDafterPicture = b; break;
    case O::TDafterFont: o.TDafterFont = b; break;
    case O::TDafterShot: o.TDafterShot = b; break;
    case O::TDafterTimePlan: o.TDafterTimePlan = b; break;
    case O::SynchroAfterPicture: o.SynchroAfterPicture = b; break;
    case O::SynchroAfterFont: o.SynchroAfterFont = b; break;
    case O::SynchroAfterShot: o.SynchroAfterShot = b; break;
    case O::SynchroAfterTimePlan: o.SynchroAfterTimePlan = b; break;
    case O::SendTDMode: o.SendTDMode = v; break;
    case O::CreateLogFile: o.CreateLogFile = b; break;
    case O::CheckConnect: o.CheckConnect = b; break;
    case O::DefaultPort:
    case O::DefaultPanelName:
    case O::LogFileName: break;
    }
}

// Counterpart of takeNumber for the three string options; any other option is ignored.
void takeText(CommunicateOptions& o, CommunicateOption option, const QString& v)
{
    switch (option) {
    case O::DefaultPort: o.DefaultPort = v; break;
    case O::DefaultPanelName: o.DefaultPanelName = v; break;
    case O::LogFileName: o.LogFileName = v; break;
    default: break;
    }
}

} // namespace

QString groupName(CommunicateGroup group)
{
    switch (group) {
    case G::General: return QStringLiteral("General");
    case G::Details: return QStringLiteral("Details");
    case G::Diagnostic: return QStringLiteral("Diagnostic");
    case G::Tabs: return QStringLiteral("Tabs");
    }
    return {};
}

std::span<const OptionSpec> optionSpecs()
{
    // The span refers to the static table, so it stays valid for the whole run and copies nothing.
    return kOptions;
}

const OptionSpec& optionSpec(CommunicateOption option)
{
    return kOptions[static_cast<int>(option)];
}

// A null factoryText in a String row stands for the factory port, which comes from a function and
// so cannot sit in the constexpr table. Numeric rows carry null too, so ask only for rows of type
// String.
QString factoryText(const OptionSpec& spec)
{
    return spec.factoryText == nullptr ? factoryPort() : name(spec.factoryText);
}

std::span<const ExtraDefault> extraDefaults()
{
    return kExtraDefaults;
}

CommunicateRegistry::CommunicateRegistry(registry::Key root, QString communicateKey)
    : m_root(std::move(root)), m_key(std::move(communicateKey))
{
}

bool CommunicateRegistry::exists() const
{
    return m_root.subkeyExists(m_key);
}

// For a key "K" and the group Details this gives "K\Details\Current", relative to m_root. The key
// is expected without a trailing backslash, since one is added here.
QString CommunicateRegistry::currentPath(CommunicateGroup group) const
{
    return m_key + u'\\' + groupName(group) + QStringLiteral("\\Current");
}

QString CommunicateRegistry::defaultPath(CommunicateGroup group) const
{
    return m_key + u'\\' + groupName(group) + QStringLiteral("\\Default");
}

// Starts from the struct's own initial values and overwrites only what the registry holds. A
// missing key, group or value therefore leaves those initial values standing, and the caller gets
// no sign of it. Nothing is created along the way, unlike in ensureCurrent.
CommunicateOptions CommunicateRegistry::read() const
{
    CommunicateOptions options;
    if (!exists())
        return options;
    // Tabs is left out because it has no rows in kOptions. Opening a group once and filtering the
    // table by it saves opening the same subkey for each option.
    for (const CommunicateGroup group : {G::General, G::Details, G::Diagnostic}) {
        const registry::Result<registry::Key> current = m_root.openSubkey(currentPath(group));
        if (!current)
            continue;
        for (const OptionSpec& spec : kOptions) {
            if (spec.group != group)
                continue;
            if (spec.type == T::String) {
                if (const std::optional<QString> text = current->readString(name(spec.valueName)))
                    takeText(options, spec.option, *text);
            } else if (const std::optional<std::int32_t> number = current->readInt32(name(spec.valueName))) {
                takeNumber(options, spec.option, *number);
            }
        }
    }
    return options;
}

// Creates or opens the group's Default subkey and writes the table's rows for that group, then its
// extra numbers. Existing values of the same names are overwritten. The first failing write ends
// the work and its status is returned, with the values before it already stored.
registry::Status CommunicateRegistry::writeFactoryDefault(CommunicateGroup group) const
{
    const registry::Result<registry::Key> created = m_root.openSubkey(defaultPath(group), registry::OpenMode::Create);
    if (!created)
        return created.status();
    for (const OptionSpec& spec : kOptions) {
        if (spec.group != group)
            continue;
        // Booleans take the number branch along with the integers, so CheckConnect is stored as
        // the 32-bit number 1.
        registry::Status written = spec.type == T::String
                                       ? created->writeString(name(spec.valueName), factoryText(spec))
                                       : created->writeInt32(name(spec.valueName), spec.factoryNumber);
        if (!written)
            return written;
    }
    for (const ExtraDefault& extra : kExtraDefaults) {
        if (extra.group != group)
            continue;
        registry::Status written = created->writeInt32(name(extra.valueName), extra.value);
        if (!written)
            return written;
    }
    return {};
}

// Does nothing when Current exists, even if some values are absent from it, so a user's settings
// are not overwritten. Otherwise Current is copied from Default, and Default is built from the
// factory values only when it is missing; a Default with other values is used as it stands.
registry::Status CommunicateRegistry::ensureCurrent(CommunicateGroup group) const
{
    if (m_root.subkeyExists(currentPath(group)))
        return {};
    if (!m_root.subkeyExists(defaultPath(group))) {
        registry::Status made = writeFactoryDefault(group);
        if (!made)
            return made;
    }
    return m_root.copySubkey(defaultPath(group), currentPath(group));
}

registry::Status CommunicateRegistry::restoreDefault(CommunicateGroup group) const
{
    // Current has to be deleted first, because ensureCurrent returns at once while it exists. The
    // deletion also removes values that Default does not have. If it fails, the status is returned
    // and no copy is tried.
    if (m_root.subkeyExists(currentPath(group))) {
        registry::Status deleted = m_root.deleteSubkey(currentPath(group));
        if (!deleted)
            return deleted;
    }
    return ensureCurrent(group);
}

// Gives the same empty result for a group without Current and for a missing value, so the caller
// supplies the fallback. For CheckConnect the table holds two candidates: factory value 1, and 0
// for a missing one.
std::optional<std::int32_t> CommunicateRegistry::readNumber(CommunicateGroup group, const QString& valueName) const
{
    const registry::Result<registry::Key> current = m_root.openSubkey(currentPath(group));
    return current ? current->readInt32(valueName) : std::nullopt;
}

std::optional<QString> CommunicateRegistry::readText(CommunicateGroup group, const QString& valueName) const
{
    const registry::Result<registry::Key> current = m_root.openSubkey(currentPath(group));
    return current ? current->readString(valueName) : std::nullopt;
}

registry::Status CommunicateRegistry::writeNumber(CommunicateGroup group, const QString& valueName,
                                                  std::int32_t value) const
{
    // Create lets the write succeed in a group that has no Current yet, but that new subkey then
    // holds just this value. A later ensureCurrent finds it present and copies nothing, so call
    // ensureCurrent first when the group should be complete.
    const registry::Result<registry::Key> current = m_root.openSubkey(currentPath(group), registry::OpenMode::Create);
    return current ? current->writeInt32(valueName, value) : current.status();
}

registry::Status CommunicateRegistry::writeText(CommunicateGroup group, const QString& valueName,
                                                const QString& value) const
{
    // Follows the same order rule as writeNumber. A failed open returns its own status, so the
    // caller has one result to check for both steps.
    const registry::Result<registry::Key> current = m_root.openSubkey(currentPath(group), registry::OpenMode::Create);
    return current ? current->writeString(valueName, value) : current.status();
}

} // namespace sendwise::core

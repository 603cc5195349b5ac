#pragma once
// The 22 communication options of a program or batch profile and their
// registry layout. Under the caller's Communicate key lie four groups,
// "General", "Details", "Diagnostic" and "Tabs", each with a working copy
// "Current" and the factory values "Default" (written only when created).
// Booleans are 32-bit integers 0 or 1 (true when not 0), ints 32-bit
// integers, texts strings.

#include "shared_dialogs/core/choiceitems.h"

#include "platform/registry/registry.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace sendwise::core {

namespace registry = lumiscroll::registry;

// In the order the reader returns them; a default-made value holds the
// reader's defaults, what a program that never opened the dialog uses.
struct CommunicateOptions {
    QString DefaultPort = factoryPort();
    std::int32_t DefaultAddress = 0;
    QString DefaultPanelName = QStringLiteral("All panels");
    bool ShowIcons = true;
    bool PortRequest = false;
    bool TimeDateSending = true;
    bool AutoSynchro = true;
    bool ReportErrorMode = false;
    bool DfltPortRequestMode = true; // by panel name; the factory value says otherwise
    std::int32_t ErrorShowTime = 5000;
    bool TDafterPicture = false;
    bool TDafterFont = false;
    bool TDafterShot = true;
    bool TDafterTimePlan = true;
    bool SynchroAfterPicture = false;
    bool SynchroAfterFont = false;
    bool SynchroAfterShot = true;
    bool SynchroAfterTimePlan = true;
    std::int32_t SendTDMode = 0; // 0 system time, 1 manual entry
    bool CreateLogFile = false;
    QString LogFileName;
    bool CheckConnect = true;
    bool operator==(const CommunicateOptions&) const = default;
};

enum class CommunicateGroup { General, Details, Diagnostic, Tabs };
inline constexpr std::array<CommunicateGroup, 4> kCommunicateGroups{
    CommunicateGroup::General, CommunicateGroup::Details, CommunicateGroup::Diagnostic, CommunicateGroup::Tabs};

QString groupName(CommunicateGroup group);

// One option per row of the table, in the reader's order.
enum class CommunicateOption {
    DefaultPort, DefaultAddress, DefaultPanelName, ShowIcons, PortRequest, TimeDateSending, AutoSynchro,
    ReportErrorMode, DfltPortRequestMode, ErrorShowTime, TDafterPicture, TDafterFont, TDafterShot,
    TDafterTimePlan, SynchroAfterPicture, SynchroAfterFont, SynchroAfterShot, SynchroAfterTimePlan, SendTDMode,
    CreateLogFile, LogFileName, CheckConnect,
};
inline constexpr int kCommunicateOptionCount = 22;

enum class ValueType { String, Int, Boolean };

// How the dialog shows an option.
enum class ControlKind { PortList, AddressList, PanelNameList, CheckBox, RadioGroup, SpinEdit, LineEdit };

struct OptionSpec {
    CommunicateOption option;
    CommunicateGroup group;
    const char16_t* valueName; // as stored ("SynchroManualy" holds not AutoSynchro)
    ValueType type;
    std::int32_t factoryNumber;   // Boolean or int options, as stored
    const char16_t* factoryText;  // string options; null for the factory port
    std::int32_t dialogMissing;   // what the dialog shows for a missing number
    ControlKind control;
    const char16_t* controlName;
};

std::span<const OptionSpec> optionSpecs();
const OptionSpec& optionSpec(CommunicateOption option);
// The factory text of a string option.
QString factoryText(const OptionSpec& spec);

// Values that only "Default" gets when it is created, beside the options.
struct ExtraDefault {
    CommunicateGroup group;
    const char16_t* valueName;
    std::int32_t value;
};
std::span<const ExtraDefault> extraDefaults();

// The place of one program's or profile's options.
class CommunicateRegistry {
public:
    CommunicateRegistry(registry::Key root, QString communicateKey);

    const registry::Key& root() const { return m_root; }
    bool exists() const;
    QString currentPath(CommunicateGroup group) const;
    QString defaultPath(CommunicateGroup group) const;

    // The options a send uses: the reader's defaults, overwritten by every
    // value present in the "Current" of General, Details and Diagnostic.
    CommunicateOptions read() const;

    // Makes sure group's "Current" exists: copied from "Default", which is
    // first created with the factory values when missing too.
    registry::Status ensureCurrent(CommunicateGroup group) const;
    // "Set default": "Current" made again from "Default".
    registry::Status restoreDefault(CommunicateGroup group) const;

    std::optional<std::int32_t> readNumber(CommunicateGroup group, const QString& valueName) const;
    std::optional<QString> readText(CommunicateGroup group, const QString& valueName) const;
    registry::Status writeNumber(CommunicateGroup group, const QString& valueName, std::int32_t value) const;
    registry::Status writeText(CommunicateGroup group, const QString& valueName, const QString& value) const;

private:
    registry::Status writeFactoryDefault(CommunicateGroup group) const;

    registry::Key m_root;
    QString m_key;
};

} // namespace sendwise::core

#pragma once
// What Quicknote and Drawbox share below their windows: the program's
// settings key, the panel type in use with its colour class, and the
// communication state (options and the panel the sends go to) that the
// message editors keep too.
//
// Registry
//   The settings key of a tool is HKEY_CURRENT_USER
//   "\SOFTWARE\Blenstad\Lumiscroll\3.25\<program>\3.25", with the subkeys
//   "Communicate" (the communication options) and "PanelModels" (the panel
//   model dialog's choices). Both tools keep there the values "PanelName"
//   (the panel in use at close), "Language" and "PanelCode".
//
// Threads: GUI thread only; every call may read the registry.

#include "common/language.h"
#include "common/panelcode.h"
#include "message_editing/core/communicationstate.h"
#include "platform/registry/registry.h"
#include "shared_dialogs/core/communicateoptions.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace directmessages {

using lumiscroll::Language;
using lumiscroll::PanelCode;
using messageediting::CommunicationState;
using sendwise::core::CommunicateOptions;
namespace registry = lumiscroll::registry;

inline constexpr char16_t kDefaultModelName[] = u"TMS 1120 C";
inline constexpr char16_t kAllPanels[] = u"All panels";
// The communication parameter text the tools hand to every send.
inline constexpr char16_t kCommParam[] = u"ComParam";

// "\SOFTWARE\Blenstad\Lumiscroll\3.25\<program>\3.25".
QString toolSettingsKey(const QString& program);

// The panel type and what the windows take from it.
struct PanelKind {
    PanelCode code = lumiscroll::kDefaultSingleRowCode;
    QString model = QString::fromUtf16(kDefaultModelName);
    int colorMode = 0;
    int colorSet = 1;
    bool operator==(const PanelKind&) const = default;
};

// The kind of a known code; an unknown code falls back to the single-row
// default, "TMS 1120 C" with colour mode 0 and colour set 1.
PanelKind panelKindOf(PanelCode code);

// The state both tools keep beside their own: settings key, panel type,
// language, communication options and the panel in use.
class DirectTool {
public:
    explicit DirectTool(const QString& program);

    const QString& program() const { return m_program; }
    const QString& settingsKey() const { return m_settingsKey; }
    QString communicateKey() const;
    QString panelModelsKey() const;
    // The suite folder: where the tools keep what they write.
    QString programDir() const;
    // The diagnostic log the time and date send writes, in the suite folder.
    QString logFileName() const;

    const PanelKind& panel() const { return m_panel; }
    // Falls back as panelKindOf does.
    void setPanelCode(PanelCode code);

    Language language() const { return m_language; }
    // Any index other than 1 is English.
    void setLanguage(int index);
    int languageIndex() const { return static_cast<int>(m_language); }

    const CommunicateOptions& options() const { return m_communication.options; }
    // Where the sends go: port, address, panel name and row addresses.
    const CommunicationState& target() const { return m_communication; }

    // The settings key below the current user's root, when it exists.
    std::optional<registry::Key> openSettings() const;
    // The same, created when missing.
    registry::Result<registry::Key> createSettings() const;
    // Reads "PanelName" (the start panel name), "Language" and "PanelCode"
    // from an existing settings key; the start panel name is "All panels"
    // without them.
    void readCommonSettings();
    const QString& startPanelName() const { return m_startPanelName; }

    // Reads the communication options; the sends go to their default panel,
    // or in the panel-name mode to the start panel when it is registered.
    void startSending();
    // After the settings dialog: the options are read again and the sends
    // follow them (messageediting::followCommunicationDialog).
    void optionsChanged();

    // Writes "PanelName" (the panel in use), "Language" and "PanelCode"
    // into key.
    registry::Status writeCommonSettings(const registry::Key& key) const;

private:
    QString m_program;
    QString m_settingsKey;
    PanelKind m_panel;
    Language m_language = Language::English;
    CommunicationState m_communication;
    QString m_startPanelName = QString::fromUtf16(kAllPanels);
};

// Every status of a chain of writes: the first failure, else success.
class WriteChain {
public:
    void add(registry::Status status);
    const registry::Status& status() const { return m_first; }

private:
    registry::Status m_first;
};

// The nine panel fonts of the font lists, in font number order.
QStringList panelFontNames(Language language);

} // namespace directmessages

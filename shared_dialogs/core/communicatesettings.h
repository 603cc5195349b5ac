#pragma once
// What the "Communicate options" window does, without the window: the value
// and the enabled state of every control, the loading of each group from
// its "Current" (made from "Default" when missing), the rules by which some
// boxes enable others, "Set default", and the write of a control's value
// when it loses the focus. There is no OK or Cancel: a value is stored the
// moment its control is left.

#include "shared_dialogs/core/communicateoptions.h"

#include <QStringList>

#include <array>

namespace sendwise::core {

// Pages of the window, in tab order.
enum class CommunicatePage { General = 0, Details = 1, Diagnostic = 2 };
inline constexpr int kCommunicatePageCount = 3;

struct CommunicateSetup {
    QStringList ports;       // the ports that open now
    QStringList panelNames;  // the registered panels
    bool nameOnly = false;   // a multi-row panel: chosen by name only
    QString defaultLogFileName;
};

struct CommunicateTabs {
    std::array<bool, kCommunicatePageCount> enabled{true, false, false};
    std::array<bool, kCommunicatePageCount> tabVisible{true, false, false};
    CommunicatePage activePage = CommunicatePage::General;
};

// The folder part of a file name (up to its last "/") exists; a name
// without a folder has none.
bool logFolderExists(const QString& fileName);

class CommunicateSettings {
public:
    CommunicateSettings(CommunicateRegistry registry, CommunicateSetup setup);

    // Loads Tabs, General, Details and Diagnostic, in this order.
    registry::Status load();
    registry::Status loadGroup(CommunicateGroup group);
    // The page's "Set default": its "Current" made again from "Default".
    registry::Status setDefault(CommunicateGroup group);

    bool nameOnly() const { return m_setup.nameOnly; }
    const CommunicateTabs& tabs() const { return m_tabs; }

    // List controls: their items and the selected index. Radio groups:
    // the item index. Check boxes: ticked. Spin edit: its value.
    const QStringList& items(CommunicateOption option) const;
    int value(CommunicateOption option) const;
    const QString& logFileName() const { return m_logFileName; }
    int errorShowTimeMinimum() const { return m_spinMinimum; }
    int errorShowTimeMaximum() const { return m_spinMaximum; }

    bool enabled(CommunicateOption option) const;
    // The groups "Send time/date after" and "Send synchro after".
    bool afterGroupsEnabled() const { return !m_setup.nameOnly; }

    // The user's changes; the dependent controls follow at once.
    void setValue(CommunicateOption option, int value);
    void setLogFileName(const QString& text);
    // A port the user typed (checked by the window) joins the port list,
    // chosen.
    void takeTypedPort(CommunicateOption option, const QString& port);

    // The control of option lost the focus: its value goes to "Current".
    // The log file name is replaced by the default log file name first when
    // its folder does not exist.
    registry::Status commit(CommunicateOption option);

private:
    void loadOption(const OptionSpec& spec);
    void loadTabs();
    void applyNameOnly(CommunicateGroup group);
    bool writable(CommunicateOption option) const;

    CommunicateRegistry m_registry;
    CommunicateSetup m_setup;
    CommunicateTabs m_tabs;
    std::array<int, kCommunicateOptionCount> m_values{};
    QStringList m_portItems;
    QStringList m_addressItems;
    QStringList m_panelNameItems;
    QString m_logFileName;
    int m_spinMinimum = 500;
    int m_spinMaximum = 10000;
};

} // namespace sendwise::core

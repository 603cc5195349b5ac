#pragma once
// What Profilist's window does, without the window: the tab shown, the
// profile list and the profile's values as the controls hold them, which
// commands are enabled, what each command stores, and how a profile is
// tested. The window mirrors this state and shows the dialogs.
//
// Edits made by the user (byUser) enable Add and Modify; values the window
// loads into its controls do not.

#include "scheduling/profilist/core/profilelist.h"
#include "scheduling/profilist/core/profilisttabs.h"

#include "platform/registry/registry.h"

#include "common/suiteprograms.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace profilist {

inline constexpr int kMinInterDelay = 1;
inline constexpr int kMaxInterDelay = 5000;
inline constexpr int kMinEndChars = 1;
inline constexpr int kMaxEndChars = 100;
inline const QString kProgramCaption = QStringLiteral("Profilist");

// How a tested program is started.
using TestLaunch = lumiscroll::ProgramStart;

// Where the communication settings of the selected profile lie, and how
// the dialog shows them.
struct CommunicateRequest {
    QString communicateKey;
    std::int32_t panelCode = kSingleRowPanelCode;
    std::int32_t nameOnlyMode = 0;
};

class ProfilistModel {
public:
    explicit ProfilistModel(lumiscroll::registry::Key currentUser);

    // The tab and language of the last close, then that tab loaded.
    void start();

    int tab() const { return m_tab; }
    const ProfilistTab& tabInfo() const { return profilistTab(m_tab); }
    int language() const { return m_language; }
    void setLanguage(int language) { m_language = language == 1 ? 1 : 0; }
    const QString& linkPath() const { return m_linkPath; }

    const QStringList& names() const { return m_list.names(); }
    int selected() const { return m_selected; }
    const BatchProfile& controls() const { return m_controls; }
    bool addEnabled() const { return m_addEnabled; }
    bool modifyEnabled() const { return m_modifyEnabled; }
    bool eraseEnabled() const { return m_eraseEnabled; }

    QString caption() const { return m_caption; }
    // Focus moving to another control ends the test caption.
    void focusEntered() { m_caption = kProgramCaption; }

    // The user clicked a list entry: its profile goes into the controls.
    void selectEntry(int position);
    void editName(const QString& name, bool byUser);
    enum class Switch { CheckFiles, SendFiles, SendSubfiles };
    void editSwitch(Switch which, bool on, bool byUser);
    void editInterDelay(int value, bool byUser);
    void editEndChars(int value, bool byUser);

    // Commands. False where the registry refused what the command stores.
    ProfileList::AddResult add();
    bool modify();
    bool erase();
    void moveUp();
    void moveDown();
    bool changeTab(int tab);
    bool close();

    // Save & Test, before the file dialog: the tab is saved and the selected
    // profile read back from its new key. Nothing without a selection.
    struct TestChoice {
        bool stored = true;
        QString filter;        // "description|pattern"
        QString initialFolder; // the profile's LastSendTestDir
    };
    std::optional<TestChoice> prepareTest();
    // After a file was chosen: the test caption, the folder remembered in
    // the profile, and the start of the tab's program in batch mode (the
    // test file and "/s:" + the profile name, each one argument).
    TestLaunch startTest(const QString& testFile, const QString& workingFolder);

    std::optional<CommunicateRequest> communicateRequest() const;

private:
    void loadTab(int tab);
    bool saveTab();
    void takeProfile(const BatchProfile& profile);

    lumiscroll::registry::Key m_root;
    int m_tab = 0;
    int m_language = 0;
    ProfileList m_list;
    QString m_linkPath;
    BatchProfile m_controls;
    int m_selected = -1;
    bool m_addEnabled = false;
    bool m_modifyEnabled = false;
    bool m_eraseEnabled = false;
    QString m_caption = kProgramCaption;
};

} // namespace profilist

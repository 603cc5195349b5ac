#pragma once
// The install wizard without its window: the pages and their navigation,
// the install folder with its drive and folder checks, the install type and
// the components it selects, the required space, the shortcuts, and the
// summary. The window shows what the model holds and hands it every change;
// messages go through the SetupPrompt, so tests answer them.
//
// Pages: introduction (folder) → install type → components (only for the
// custom type 2) → shortcuts → summary. Next on the summary runs the install
// checks (free space, a component, the folder) and answers Install when
// they pass; a failed check returns to the page where it can be mended.

#include "installation/core/installscript.h"
#include "installation/setup/core/installchoice.h"
#include "installation/setup/core/installdrive.h"
#include "installation/setup/core/installfolder.h"
#include "installation/setup/core/setupprompt.h"

#include <QString>

#include <array>

namespace lumiscroll::installation {

enum class WizardPage { Introduction, InstallType, SelectComponent, SelectShortcut, Summary };
enum class WizardFocus { None, InstallFolder, Component1 };

inline constexpr int kSummaryShortcutLines = 5;

struct WizardSummary {
    QString folder;      // shortened to 35 characters
    QString language;
    QString installType; // the type's short name
    std::array<QString, kComponentCount> components;     // selected ones first, then blanks
    std::array<QString, kSummaryShortcutLines> shortcuts; // chosen ones first, then blanks
};

// The default install folder: the script's, with a leading "~/" standing
// for the user's home; for root, whose home is no place for a suite that
// every user runs, "~/.local/opt/..." and any other "~/" folder become
// "/opt/" + the folder's last name.
QString defaultInstallFolder(const QString& scriptFolder, const QString& home, bool root);

class WizardModel {
public:
    struct Services {
        SetupPrompt& prompt;
        const VolumeProbe& volumes;
        const FolderRights& rights;
    };

    WizardModel(ScriptHead head, QString defaultFolder, Services services);

    // The wizard as it opens: the default folder checked for its free
    // space, the preselected install type applied.
    void initialize();

    const ScriptHead& head() const { return m_head; }
    WizardPage page() const { return m_page; }
    bool backEnabled() const { return m_backEnabled; }
    const QString& nextCaption() const { return m_nextCaption; }
    // The control the window should focus after the last change; taking it
    // clears it.
    WizardFocus takeFocus();

    const QString& installFolder() const { return m_folder; }
    void setInstallFolder(const QString& folder);
    // The folder box lost the focus: the drive check, with its message.
    // After a failure the box gets the focus, and a box left without any
    // folder below "/" gets the default folder back.
    bool leaveInstallFolder();
    const QString& freeSpace() const { return m_freeSpace; }

    int installType() const { return m_installType; }
    void chooseInstallType(int installType);
    int language() const { return m_head.languageIndex; }

    bool componentChecked(int component) const { return m_components.selects(component); }
    void setComponentChecked(int component, bool checked);
    qint64 requiredBytes() const { return m_requiredBytes; }
    const QString& requiredSpace() const { return m_requiredSpace; }

    bool groupShortcutEnabled() const { return m_groupShortcutEnabled; }
    bool groupShortcutChecked() const { return m_groupShortcut; }
    void setGroupShortcut(bool checked);
    bool componentShortcutEnabled(int component) const;
    bool componentShortcutChecked(int component) const;
    void setComponentShortcut(int component, bool checked);

    const WizardSummary& summary() const { return m_summary; }

    enum class Step { Stayed, Moved, Install };
    Step next();
    void back();

    // What the run needs, once next() answered Install.
    InstallChoice choice(const QString& sourceFolder) const;

private:
    void applyComponentMask(const ComponentMask& mask);
    void lookUpRequiredSpace();
    void rebuildComponentSummary();
    void resetShortcuts();
    void rebuildShortcutSummary();
    bool checkDrive();
    Step runInstallChecks();
    void returnToIntroduction();

    ScriptHead m_head;
    QString m_defaultFolder;
    Services m_services;

    WizardPage m_page = WizardPage::Introduction;
    bool m_backEnabled = false;
    QString m_nextCaption;
    WizardFocus m_focus = WizardFocus::None;

    QString m_folder;
    QString m_checkedFolder; // the folder of the last drive check
    bool m_driveOk = false;
    QString m_freeSpace;
    int m_installType = 0;
    ComponentMask m_components;
    qint64 m_requiredBytes = 0;
    QString m_requiredSpace;
    bool m_groupShortcut = false;
    bool m_groupShortcutEnabled = true;
    std::array<bool, kComponentCount> m_componentShortcuts{};
    WizardSummary m_summary;
    QStringList m_createdFolders;
};

} // namespace lumiscroll::installation

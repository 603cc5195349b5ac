#pragma once
// Setup as a whole: one copy per user, the install script's head, the
// rights probe, the removal of an installed version, the wizard, and the
// install run under its progress window. The desktop's services come in
// from outside, so tests run the same sequence with scripted answers.

#include "installation/core/shellfolders.h"
#include "installation/core/windowpresence.h"
#include "installation/setup/core/installdrive.h"
#include "installation/setup/core/installfolder.h"
#include "installation/setup/core/installrun.h"
#include "installation/setup/core/processrunner.h"
#include "installation/setup/core/setupprompt.h"
#include "installation/setup/forms/optionsform.h"

#include "common/clock.h"
#include "platform/registry/registry.h"

#include <QObject>
#include <QString>

#include <memory>

namespace lumiscroll::installation {

class InstallForm;
class SetupBackground;
class WindowBeacon;
class WizardModel;

struct SetupEnvironment {
    QString mediaFolder; // holds "Install/standart.dat"
    QString home;
    QString ownProgramPath;
    QString tempFolder;
    unsigned effectiveUid = 0;
    registry::Store* store = nullptr;
    ShellFolders shellFolders;
    // The name the running Setup is found by (windowServerName of its
    // background window).
    QString instanceName;
    int timerIntervalMs = 250;
};

struct SetupServices {
    SetupPrompt& prompt;
    ProcessRunner& runner;
    const VolumeProbe& volumes;
    const FolderRights& rights;
    WindowPresence& uninstallWindow;
    Clock& clock;
    OptionsForm::Browse browse;
};

// Where Setup finds its media: the current folder when it holds the
// script, else the folder of the program itself (started from a file
// manager), else the current folder, where the script is then missing.
QString findMediaFolder(const QString& currentFolder, const QString& programFolder);

class SetupApplication final : public QObject, private RunHost {
    Q_OBJECT
public:
    SetupApplication(SetupEnvironment environment, SetupServices services, QObject* parent = nullptr);
    ~SetupApplication() override;

    // Everything up to the wizard; false when Setup ends at once.
    bool start();
    bool hasEnded() const { return m_ended; }

    SetupBackground* background() const { return m_background.get(); }
    OptionsForm* options() const { return m_options.get(); }
    InstallForm* progress() const { return m_progress.get(); }
    InstallRun* run() const { return m_run.get(); }

Q_SIGNALS:
    void ended();

private:
    bool takeTheInstance();
    bool readScriptHead();
    bool removeInstalledVersion();
    void showWizard();
    void startInstall();
    void backgroundCloseAsked();
    void raise();

    // RunHost
    void showStatus(const QString& text) override;
    void showProgress(int position, int maximum, const QString& percent) override;
    void setCancelEnabled(bool enabled) override;
    bool askForDisk(const QString& text) override;
    void closeBackground() override;
    void endSetup() override;

    SetupEnvironment m_environment;
    SetupServices m_services;
    ScriptHead m_head;
    std::unique_ptr<WindowBeacon> m_beacon;
    std::unique_ptr<SetupBackground> m_background;
    std::unique_ptr<WizardModel> m_wizard;
    std::unique_ptr<OptionsForm> m_options;
    std::unique_ptr<InstallForm> m_progress;
    std::unique_ptr<InstallRun> m_run;
    bool m_ended = false;
};

} // namespace lumiscroll::installation

/*
 * Runs Setup from its first check to its end. start() goes through its steps in a fixed order, and
 * a step that fails or is refused stops the rest; otherwise the wizard is left on screen. From
 * there signals drive it: the wizard requests the install, startInstall() builds the progress
 * window and the run, and the run reports back through the RunHost methods. Leaving from the
 * wizard goes through the background window's close, so backgroundCloseAsked() alone decides
 * whether to ask the user or hand the matter to the run.
 */
#include "installation/setup/forms/setupapplication.h"

#include "installation/core/installscript.h"
#include "installation/presence/windowbeacon.h"
#include "installation/setup/core/installedversion.h"
#include "installation/setup/core/setuptexts.h"
#include "installation/setup/core/wizardmodel.h"
#include "installation/setup/forms/installform.h"
#include "installation/setup/forms/setupbackground.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

namespace lumiscroll::installation {
namespace {

// Shows a dialog window centred and on top.
void present(QWidget* window)
{
    // The size must be settled before the move, which depends on it: with the screen's centre at
    // (959, 539) and a window of 400 by 300, whose own centre is (199, 149), the corner goes to
    // (760, 390).
    window->adjustSize();
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    window->show();
    window->raise();
}

} // namespace

QString findMediaFolder(const QString& currentFolder, const QString& programFolder)
{
    for (const QString& folder : {currentFolder, programFolder}) {
        if (QFileInfo(scriptPath(folder, headScriptName())).isFile())
            return folder;
    }
    return currentFolder;
}

SetupApplication::SetupApplication(SetupEnvironment environment, SetupServices services, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)), m_services(std::move(services))
{
}

SetupApplication::~SetupApplication() = default;

bool SetupApplication::start()
{
    if (!takeTheInstance())
        return false;
    if (!readScriptHead())
        return false;
    m_background = std::make_unique<SetupBackground>(m_head.productName);
    connect(m_background.get(), &SetupBackground::closeAsked, this, &SetupApplication::backgroundCloseAsked);
    // The options form keeps a reference to this model, so the model must outlive it; the order of
    // the members in the class sees to that.
    m_wizard = std::make_unique<WizardModel>(
        m_head,
        defaultInstallFolder(m_head.defaultInstallFolder, m_environment.home, m_environment.effectiveUid == 0),
        WizardModel::Services{m_services.prompt, m_services.volumes, m_services.rights});
    m_background->showMaximized();

    if (!probeRights(*m_environment.store)) {
        m_services.prompt.information(setuptexts::administratorOnly());
        endSetup();
        return false;
    }
    if (!removeInstalledVersion())
        return false;
    showWizard();
    return true;
}

bool SetupApplication::takeTheInstance()
{
    if (LocalServerPresence(m_environment.instanceName).isPresent()) {
        m_services.prompt.information(setuptexts::secondInstance());
        // Looking again brings the running copy to the front.
        LocalServerPresence(m_environment.instanceName).isPresent();
        m_ended = true;
        return false;
    }
    m_beacon = std::make_unique<WindowBeacon>(m_environment.instanceName);
    m_beacon->listen();
    connect(m_beacon.get(), &WindowBeacon::contacted, this, &SetupApplication::raise);
    return true;
}

bool SetupApplication::readScriptHead()
{
    const QString path = scriptPath(m_environment.mediaFolder, headScriptName());
    const InstallScript::Load load = InstallScript::load(path);
    // A missing file and one that does not load get the same message. No background window exists
    // yet, which endSetup() allows for.
    if (!QFileInfo(path).isFile() || !load.ok()) {
        m_services.prompt.warning(setuptexts::scriptMissing());
        endSetup();
        return false;
    }
    m_head = ScriptHead::read(load.script);
    QApplication::setApplicationDisplayName(m_head.productName + QStringLiteral(" Setup"));
    return true;
}

// Answers whether Setup may go on: yes when nothing is installed, when the old version was
// removed, or when the user installs anyway after a removal that was not possible. A refusal at
// either question ends Setup.
bool SetupApplication::removeInstalledVersion()
{
    const registry::Key currentUser = m_environment.store->rootKey(registry::Root::CurrentUser);
    const std::optional<InstalledVersion> version = findInstalledVersion(currentUser);
    if (!version)
        return true;
    if (!m_services.prompt.confirmOkCancel(setuptexts::removeInstalledVersion(version->age))) {
        endSetup();
        return false;
    }
    const std::optional<UninstallInformation> information =
        readUninstallInformation(currentUser, *version, m_environment.effectiveUid);
    // The name is qualified because the member function of the same name hides the free one.
    // Missing information skips the removal, and a failed removal falls through to the same
    // question.
    if (information
        && installation::removeInstalledVersion(*information, m_services.runner, m_services.uninstallWindow,
                                                m_services.clock))
        return true;
    if (!m_services.prompt.confirmYesNo(setuptexts::noUninstallInformation())) {
        endSetup();
        return false;
    }
    return true;
}

void SetupApplication::showWizard()
{
    m_wizard->initialize();
    m_options = std::make_unique<OptionsForm>(*m_wizard, m_services.browse);
    connect(m_options.get(), &OptionsForm::installRequested, this, &SetupApplication::startInstall);
    // Closing the background, rather than ending Setup here, brings up the same question as
    // closing that window directly.
    connect(m_options.get(), &OptionsForm::exitRequested, this, [this] { m_background->close(); });
    present(m_options.get());
}

void SetupApplication::startInstall()
{
    if (m_run)
        return;
    const InstallChoice choice = m_wizard->choice(m_environment.mediaFolder);
    m_options->closeForInstall();
    m_progress = std::make_unique<InstallForm>(m_head.productName);
    m_run = std::make_unique<InstallRun>(m_head, choice,
                                         RunEnvironment{m_environment.store, m_environment.shellFolders,
                                                        m_environment.ownProgramPath, m_environment.tempFolder,
                                                        m_environment.effectiveUid, m_environment.timerIntervalMs},
                                         static_cast<RunHost&>(*this), m_services.prompt, m_services.runner);
    // The run waits for the window's first paint, so this must be connected before present() shows
    // it. The RunHost methods use m_progress unchecked and rely on its being made before the run.
    connect(m_progress.get(), &InstallForm::firstPainted, m_run.get(), &InstallRun::start);
    connect(m_progress.get(), &InstallForm::cancelPressed, m_run.get(), &InstallRun::cancelPressed);
    present(m_progress.get());
}

void SetupApplication::backgroundCloseAsked()
{
    if (m_ended)
        return;
    if (m_run) {
        m_run->closeRequested();
        return;
    }
    if (m_services.prompt.confirmYesNo(setuptexts::confirmQuit()))
        endSetup();
}

void SetupApplication::raise()
{
    // From back to front, so a dialog ends up above the background. Contact may come before the
    // windows are made, hence the null check.
    for (QWidget* window : {static_cast<QWidget*>(m_background.get()), static_cast<QWidget*>(m_options.get()),
                            static_cast<QWidget*>(m_progress.get())}) {
        if (window && window->isVisible()) {
            window->raise();
            window->activateWindow();
        }
    }
}

void SetupApplication::showStatus(const QString& text)
{
    m_progress->setStatus(text);
}

void SetupApplication::showProgress(int position, int maximum, const QString& percent)
{
    m_progress->setProgress(position, maximum, percent);
}

void SetupApplication::setCancelEnabled(bool enabled)
{
    m_progress->setCancelEnabled(enabled);
}

bool SetupApplication::askForDisk(const QString& text)
{
    QApplication::beep();
    return m_services.prompt.confirmOkCancel(text);
}

void SetupApplication::closeBackground()
{
    // An ordinary close: it comes back as backgroundCloseAsked() and goes on to the run's
    // closeRequested().
    m_background->close();
}

void SetupApplication::endSetup()
{
    if (m_ended)
        return;
    // Set before any window goes, so that a close arriving on the way is ignored by
    // backgroundCloseAsked().
    m_ended = true;
    for (QWidget* window : {static_cast<QWidget*>(m_options.get()), static_cast<QWidget*>(m_progress.get())}) {
        if (window)
            window->hide();
    }
    if (m_background)
        m_background->closeForGood();
    if (m_beacon)
        m_beacon->close();
    // The run may still be on the stack that ended Setup.
    QTimer::singleShot(0, this, &SetupApplication::ended);
}

} // namespace lumiscroll::installation

// Setup: installs the suite from the install media it is started from.
#include "installation/core/installnames.h"
#include "installation/core/windowpresence.h"
#include "installation/presence/windowbeacon.h"
#include "installation/setup/forms/browseform.h"
#include "installation/setup/forms/messageboxprompt.h"
#include "installation/setup/forms/setupapplication.h"

#include "common/programarguments.h"
#include "platform/fontsetup/fontsetup.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include <unistd.h>

// The objects made here live on the stack until main returns. The prompt, the probes and the clock
// are declared before the SetupApplication that is given them, so they are destroyed after it.
int main(int argc, char** argv)
{
    lumiscroll::fontsetup::FontSetUp fontSetUp;
    using namespace lumiscroll::installation;
    // Setup reads no command line: the toolkit's options are not read from it.
    lumiscroll::ProgramArguments arguments(argc, argv);
    QApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    // Comes before the first window, the refusal box included.
    fontSetUp.waitUntilRead();
    QApplication::setApplicationDisplayName(QStringLiteral("Lumiscroll Setup"));
    // Asked only now because a message box needs the QApplication to exist.
    if (arguments.reportRefusal()) {
        QMessageBox::critical(nullptr, QStringLiteral("Lumiscroll Setup"), arguments.refusal());
        return 1;
    }
    // Setup replaces one window with another, and a moment with none open must not end the
    // program. The ended signal does that instead.
    QApplication::setQuitOnLastWindowClosed(false);

    MessageBoxPrompt prompt;
    SystemProcessRunner runner;
    SystemVolumeProbe volumes;
    SystemFolderRights rights;
    LocalServerPresence uninstallWindow(windowServerName(uninstallWindowClass(), uninstallWindowTitle()));
    lumiscroll::SystemClock clock;

    const SetupEnvironment environment{
        findMediaFolder(QDir::currentPath(), QApplication::applicationDirPath()),
        QDir::homePath(),
        QApplication::applicationFilePath(),
        QDir::tempPath(),
        ::geteuid(),
        &lumiscroll::registry::Store::standard(),
        ShellFolders::standard(),
        windowServerName(QStringLiteral("TMainForm"), QStringLiteral("Lumiscroll Setup")),
    };
    SetupApplication setup(environment,
                           SetupServices{prompt, runner, volumes, rights, uninstallWindow, clock, &BrowseForm::choose});
    // Connected before start(), so the signal is already handled when the event loop runs.
    QObject::connect(&setup, &SetupApplication::ended, &app, &QApplication::quit);
    // When start() returns false there is nothing to wait for, so the event loop is not entered
    // and the exit code is 0.
    if (!setup.start())
        return 0;
    return app.exec();
}

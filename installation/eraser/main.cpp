// Eraser: deletes UnInstall after UnInstall has ended.
#include "installation/core/installnames.h"
#include "installation/eraser/eraser.h"
#include "installation/presence/windowbeacon.h"

#include "common/programarguments.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char** argv)
{
    using namespace lumiscroll::installation;
    lumiscroll::ProgramArguments arguments(argc, argv);
    QCoreApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    // Eraser always ends with 0: a path it cannot hold as text names
    // nothing it could delete.
    if (arguments.reportRefusal())
        return 0;
    LocalServerPresence uninstallWindow(windowServerName(uninstallWindowClass(), uninstallWindowTitle()));
    Eraser eraser(uninstallWindow, lumiscroll::systemClock(), QCoreApplication::applicationFilePath(), QDir::tempPath());
    return eraser.execute(arguments.arguments());
}

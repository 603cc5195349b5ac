// Eraser: deletes UnInstall after UnInstall has ended.
#include "installation/core/installnames.h"
#include "installation/eraser/eraser.h"
#include "installation/presence/windowbeacon.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char** argv)
{
    using namespace lumiscroll::installation;
    QCoreApplication app(argc, argv);
    LocalServerPresence uninstallWindow(windowServerName(uninstallWindowClass(), uninstallWindowTitle()));
    Eraser eraser(uninstallWindow, lumiscroll::systemClock(), QCoreApplication::applicationFilePath(), QDir::tempPath());
    return eraser.execute(QCoreApplication::arguments());
}

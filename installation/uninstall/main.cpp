// UnInstall: removes the installation its uninstall log records.
#include "installation/core/installnames.h"
#include "installation/uninstall/uninstallform.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    using namespace lumiscroll::installation;
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(uninstallWindowTitle());
    QApplication::setQuitOnLastWindowClosed(true);

    UninstallEnvironment environment{&lumiscroll::registry::Store::standard(), ShellFolders::standard(),
                                     QApplication::applicationFilePath(), QDir::tempPath()};
    UninstallForm form(QApplication::arguments(), environment, UninstallFormServices::standard());
    form.show();
    return app.exec();
}

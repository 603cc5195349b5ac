// UnInstall: removes the installation its uninstall log records.
#include "installation/core/installnames.h"
#include "installation/uninstall/uninstallform.h"

#include "common/programarguments.h"
#include "platform/fontsetup/fontsetup.h"

#include <QApplication>
#include <QMessageBox>
#include <QDir>

// The order of the first three objects matters. Font set-up begins before the toolkit starts and
// is waited for once the application exists. QApplication keeps using the argument data it is
// given, so arguments must outlive app.
int main(int argc, char** argv)
{
    lumiscroll::fontsetup::FontSetUp fontSetUp;
    using namespace lumiscroll::installation;
    lumiscroll::ProgramArguments arguments(argc, argv);
    QApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    fontSetUp.waitUntilRead();
    QApplication::setApplicationDisplayName(uninstallWindowTitle());
    // A message box needs a running QApplication, so a refusal is shown only now; the process then
    // ends with 1 and no form is built.
    if (arguments.reportRefusal()) {
        QMessageBox::critical(nullptr, uninstallWindowTitle(), arguments.refusal());
        return 1;
    }
    // The form closes itself when its work is done, and that ends app.exec().
    QApplication::setQuitOnLastWindowClosed(true);

    UninstallEnvironment environment{&lumiscroll::registry::Store::standard(), ShellFolders::standard(),
                                     QApplication::applicationFilePath(), QDir::tempPath()};
    UninstallForm form(arguments.arguments(), environment, UninstallFormServices::standard());
    form.show();
    return app.exec();
}

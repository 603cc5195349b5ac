// Mirage, the panel simulator: plays a shot or a page on a panel drawn on
// screen. A second start hands its document to the running one and ends.

#include "simulator/app/panelview.h"
#include "simulator/app/singleinstance.h"

#include "common/programarguments.h"
#include "platform/fontsetup/fontsetup.h"
#include "common/suitefolder.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    lumiscroll::fontsetup::FontSetUp fontSetUp;
    lumiscroll::ProgramArguments arguments(argc, argv);
    mirage::preferSingleThreadedSoftwareOpenGL();
    QApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    fontSetUp.waitUntilRead();
    QApplication::setApplicationName(mirage::kApplicationTitle);
    if (arguments.reportRefusal()) {
        QMessageBox::critical(nullptr, mirage::kMainFormTitle, arguments.refusal());
        return 1;
    }
    mirage::SimulatorStart start =
        mirage::startSimulator(arguments.arguments().mid(1), lumiscroll::suiteFolder(), mirage::instanceChannel());
    if (start.handedOver)
        return 0;
    start.form->show();
    return app.exec();
}

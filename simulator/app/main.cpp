// Mirage, the panel simulator: plays a shot or a page on a panel drawn on
// screen. A second start hands its document to the running one and ends.

#include "simulator/app/mainform.h"
#include "simulator/app/singleinstance.h"

#include "common/programarguments.h"
#include "common/suitefolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    lumiscroll::ProgramArguments arguments(argc, argv);
    QApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    QApplication::setApplicationName(mirage::kApplicationTitle);
    if (arguments.reportRefusal()) {
        QMessageBox::critical(nullptr, mirage::kMainFormTitle, arguments.refusal());
        return 1;
    }
    const QString programFolder = lumiscroll::suiteFolder();
    const mirage::CommandLine commandLine = mirage::parseCommandLine(arguments.arguments().mid(1));
    const QString serverName = mirage::currentInstanceName();

    // The running simulator gets the document; its own folder rules apply
    // to a relative path only here, where the caller's folder is known.
    QString document;
    if (!commandLine.document.isEmpty())
        document = QFileInfo(mirage::resolveDocumentPath(commandLine.document, programFolder)).absoluteFilePath();
    if (mirage::handOverToRunning(serverName, document, 500))
        return 0;

    mirage::InstanceServer server;
    server.listen(serverName);
    mirage::CommandLine opened = commandLine;
    if (!document.isEmpty())
        opened.document = document;
    mirage::TMainForm form(opened, programFolder);
    QObject::connect(&server, &mirage::InstanceServer::documentHandedOver, &form, &mirage::TMainForm::receiveHandOver);
    form.show();
    return app.exec();
}

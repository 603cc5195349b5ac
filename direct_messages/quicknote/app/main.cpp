// Quicknote: keeps the list of stored messages and sends one to a panel at once.

#include "direct_messages/quicknote/ui/mainform.h"

#include "common/programarguments.h"
#include "platform/fontsetup/fontsetup.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    lumiscroll::fontsetup::FontSetUp fontSetUp;
    // No command line of its own: the toolkit's options are not read from it.
    lumiscroll::ProgramArguments arguments(argc, argv);
    QApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    fontSetUp.waitUntilRead();
    QApplication::setApplicationName(QStringLiteral("Quicknote"));
    if (arguments.reportRefusal()) {
        QMessageBox::critical(nullptr, QStringLiteral("Quicknote"), arguments.refusal());
        return 1;
    }
    directmessages::quicknote::TMainForm form;
    form.show();
    return QApplication::exec();
}

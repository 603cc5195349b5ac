// Drawbox: a number draw shown on a panel.

#include "direct_messages/drawbox/ui/mainform.h"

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
    QApplication::setApplicationName(QStringLiteral("Drawbox"));
    if (arguments.reportRefusal()) {
        QMessageBox::critical(nullptr, QStringLiteral("Drawbox"), arguments.refusal());
        return 1;
    }
    directmessages::drawbox::TMainForm form;
    form.show();
    return QApplication::exec();
}

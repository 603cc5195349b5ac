// Profilist: keeps the batch profiles with which the editors send from the
// command line.

#include "scheduling/profilist/mainform.h"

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
    QApplication::setApplicationName(QStringLiteral("Profilist"));
    if (arguments.reportRefusal()) {
        QMessageBox::critical(nullptr, QStringLiteral("Profilist"), arguments.refusal());
        return 1;
    }
    profilist::TMainForm form;
    form.show();
    return QApplication::exec();
}

// Splicer: joins up to ten shots into one and sends it to the panel.

#include "scheduling/splicer/mainform.h"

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
    QApplication::setApplicationName(QStringLiteral("Splicer"));
    if (arguments.reportRefusal()) {
        QMessageBox::critical(nullptr, QStringLiteral("Splicer"), arguments.refusal());
        return 1;
    }
    splicer::TMainForm form;
    form.show();
    return QApplication::exec();
}

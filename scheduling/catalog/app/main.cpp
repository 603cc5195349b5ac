// Catalog: browses the panel model catalogue.

#include "scheduling/catalog/catalog.h"

#include "common/programarguments.h"
#include "platform/fontsetup/fontsetup.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    lumiscroll::fontsetup::FontSetUp fontSetUp;
    // Catalog has no command line: not even the toolkit's own options are
    // read from it.
    lumiscroll::ProgramArguments arguments(argc, argv);
    QApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    fontSetUp.waitUntilRead();
    if (arguments.reportRefusal()) {
        QMessageBox::critical(nullptr, QStringLiteral("Catalog"), arguments.refusal());
        return 1;
    }
    return catalog::run();
}

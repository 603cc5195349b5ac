// make_catalogue: writes (or checks) the panel catalogue the suite delivers.

#include "tools/make_catalogue/cataloguemodels.h"

#include "common/programarguments.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    // Declared before app because QCoreApplication keeps referring to its argc and argv; locals
    // are destroyed in reverse order.
    lumiscroll::ProgramArguments arguments(argc, argv);
    QCoreApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    if (arguments.reportRefusal())
        return 2;
    QTextStream out(stdout);
    QTextStream err(stderr);
    make_catalogue::CatalogueCommandLine commandLine(out, err);
    // mid(1) drops the program name, which execute would otherwise count as an argument.
    return commandLine.execute(arguments.arguments().mid(1));
}

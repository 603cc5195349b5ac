// make_catalogue: writes (or checks) the panel catalogue the suite delivers.

#include "tools/make_catalogue/cataloguemodels.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    make_catalogue::CatalogueCommandLine commandLine(out, err);
    return commandLine.execute(app.arguments().mid(1));
}

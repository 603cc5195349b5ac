// make_installset: writes disk 1 of the suite's install set from a build.
#include "tools/make_installset/installset.h"

#include "common/programarguments.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

// Wires a CMake stager and the error stream into MakeInstallSet, whose result becomes the exit
// code.
int main(int argc, char** argv)
{
    lumiscroll::ProgramArguments arguments(argc, argv);
    QCoreApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    // A refused command line ends with 2 before the stager even exists.
    if (arguments.reportRefusal())
        return 2;
    QTextStream err(stderr);
    make_installset::CMakeStager stager(QStringLiteral(LUMISCROLL_CMAKE_COMMAND));
    return make_installset::MakeInstallSet(stager, err).execute(arguments.arguments());
}

// make_installset: writes disk 1 of the suite's install set from a build.
#include "tools/make_installset/installset.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    make_installset::CMakeStager stager(QStringLiteral(LUMISCROLL_CMAKE_COMMAND));
    return make_installset::MakeInstallSet(stager, err).execute(QCoreApplication::arguments());
}

// make_helppages SOURCE_FOLDER OUT_FOLDER: writes the suite's help pages
// (the author's topic pages, a page per error topic and the contents) from
// the sources in SOURCE_FOLDER into OUT_FOLDER.

#include "tools/make_helppages/helpsite.h"

#include "common/programarguments.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    lumiscroll::ProgramArguments arguments(argc, argv);
    QCoreApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    if (arguments.reportRefusal())
        return 2;
    QTextStream err(stderr);
    const QStringList folders = arguments.arguments().mid(1);
    if (folders.size() != 2) {
        err << "usage: make_helppages SOURCE_FOLDER OUT_FOLDER\n";
        return 2;
    }
    QString error;
    const std::optional<make_helppages::HelpSite> site = make_helppages::buildHelpSite(folders.at(0), &error);
    if (!site || !make_helppages::writeHelpSite(*site, folders.at(1), &error)) {
        err << "make_helppages: " << error << '\n';
        return 1;
    }
    return 0;
}

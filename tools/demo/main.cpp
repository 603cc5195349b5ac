// The suite's demonstration job; see demojob.h.

#include "tools/demo/demojob.h"

#include "common/programarguments.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // Built before the application, which takes its argument count and vector from it.
    lumiscroll::ProgramArguments arguments(argc, argv);
    QCoreApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    // Ends with 2, the code a wrong command line gets from execute.
    if (arguments.reportRefusal())
        return 2;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return demo::DemoJob(out, err).execute(arguments.arguments());
}

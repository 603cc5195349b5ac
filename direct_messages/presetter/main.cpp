// Presetter: writes the default stored messages.

#include "direct_messages/presetter/presetter.h"

#include "common/programarguments.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    lumiscroll::ProgramArguments arguments(argc, argv);
    QCoreApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    // A refusal ends the program before the registry root is asked for, so nothing is written. The
    // caller sees exit code 2, the same as for an unexpected argument.
    if (arguments.reportRefusal())
        return directmessages::Presetter::kExitUsage;
    QTextStream errors(stderr);
    directmessages::Presetter presetter(lumiscroll::registry::currentUser(), errors);
    return presetter.execute(arguments.arguments());
}

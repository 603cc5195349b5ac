// The panel emulator program (see emulatorcli.h).

#include "tools/panel_emulator/emulatorcli.h"

#include "common/programarguments.h"

#include <QCoreApplication>

#include <csignal>

namespace {

// A signal handler gets no context of its own, so it reaches the stop flag through this pointer.
std::atomic<bool>* g_stop = nullptr;

extern "C" void requestStop(int)
{
    if (g_stop)
        g_stop->store(true);
}

} // namespace

int main(int argc, char** argv)
{
    lumiscroll::ProgramArguments arguments(argc, argv);
    // The arguments object is declared first so that it outlives app, which needs its argc and
    // argv data for its whole lifetime.
    QCoreApplication app(arguments.toolkitArgc(), arguments.toolkitArgv());
    if (arguments.reportRefusal())
        return 2;
    QTextStream out(stdout);
    QTextStream err(stderr);
    panel_emulator::EmulatorCommandLine cli(out, err);
    g_stop = &cli.stopRequest();
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    return cli.execute(arguments.arguments().mid(1));
}

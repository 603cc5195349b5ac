/*
 * Starts other programs through QProcess, either waiting for the end or leaving them on their own.
 */
#include "installation/setup/core/processrunner.h"

#include <QProcess>

namespace lumiscroll::installation {

bool SystemProcessRunner::runAndWait(const ProgramStart& start)
{
    QProcess process;
    process.setProgram(start.program);
    process.setArguments(start.arguments);
    if (!start.workingFolder.isEmpty())
        process.setWorkingDirectory(start.workingFolder);
    // The child's output and errors go straight to Setup's own channels, so nothing is buffered
    // here.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted())
        return false;
    // -1 lifts QProcess's 30-second default limit. The exit code is not looked at, so true only
    // means that the program started.
    process.waitForFinished(-1);
    return true;
}

bool SystemProcessRunner::startDetached(const ProgramStart& start)
{
    return QProcess::startDetached(start.program, start.arguments, start.workingFolder);
}

} // namespace lumiscroll::installation

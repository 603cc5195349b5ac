/*
 * Starts a program through posix_spawn with byte strings passed on unchanged, its error output
 * going into a pipe and its input coming from /dev/null. The wait methods alternate between short
 * reads of that pipe and checks of the clock or the child, and collect the output in m_errors.
 * reap is the one place that takes the exit status, after which m_pid is 0 and started() is false.
 */
#include "common/testsupport/rawprocess.h"

#include <QElapsedTimer>
#include <QFile>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace lumiscroll::test {
namespace {

QByteArray variableName(const QByteArray& entry)
{
    return entry.left(entry.indexOf('='));
}

} // namespace

RawProcess::RawProcess(const QString& program, const QList<QByteArray>& arguments, const QList<QByteArray>& environment)
{
    const QByteArray path = QFile::encodeName(program);
    QList<QByteArray> args{path};
    args += arguments;
    QList<QByteArray> variables = environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const QByteArray inherited(*entry);
        bool replaced = false;
        // Given entries win: with "LANG=C" given, an inherited "LANG=de" is left out, so the name
        // does not appear twice.
        for (const QByteArray& given : environment)
            replaced = replaced || variableName(given) == variableName(inherited);
        if (!replaced)
            variables << inherited;
    }
    // argv and envp point into args and variables, so neither list may change before the spawn.
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (QByteArray& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    // Close-on-exec keeps both pipe ends out of the program; the copy made by dup2 on its error
    // output stays open.
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (posix_spawn(&m_pid, path.constData(), &actions, nullptr, argv.data(), envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    m_errorPipe = pipeEnds[0];
}

RawProcess::~RawProcess()
{
    if (m_pid > 0 && !reap(false)) {
        ::kill(m_pid, SIGKILL);
        reap(true);
    }
    if (m_errorPipe >= 0)
        ::close(m_errorPipe);
}

void RawProcess::readErrors(int waitMs)
{
    pollfd entry{m_errorPipe, POLLIN, 0};
    if (m_errorPipe < 0 || ::poll(&entry, 1, waitMs) <= 0)
        return;
    char buffer[4096];
    const ssize_t n = ::read(m_errorPipe, buffer, sizeof buffer);
    if (n > 0)
        m_errors.append(buffer, n);
}

bool RawProcess::reap(bool block)
{
    if (m_pid <= 0)
        return true;
    int status = 0;
    // Without block this returns 0 while the program still runs, which counts as not reaped.
    const pid_t done = ::waitpid(m_pid, &status, block ? 0 : WNOHANG);
    if (done != m_pid)
        return false;
    m_pid = 0;
    m_crashed = WIFSIGNALED(status);
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

bool RawProcess::waitForErrorOutput(const QByteArray& text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!m_errors.contains(text) && timer.elapsed() < timeoutMs)
        readErrors(20);
    return m_errors.contains(text);
}

bool RawProcess::waitForExit(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!reap(false)) {
        if (timer.elapsed() >= timeoutMs)
            return false;
        // Reading while waiting keeps the program from blocking on a full pipe and so never
        // ending.
        readErrors(20);
    }
    // Picks up output written just before the exit.
    readErrors(0);
    return true;
}

} // namespace lumiscroll::test

#pragma once
// A program started with arguments and environment values given as raw
// bytes, which QProcess cannot pass (it holds them as text): for tests of
// what the programs do with names that are not valid text. The program's
// error output is collected; a program still running at the end is killed.

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/types.h>

namespace lumiscroll::test {

class RawProcess {
public:
    // environment: "NAME=value" entries that replace or add to this
    // process's environment.
    RawProcess(const QString& program, const QList<QByteArray>& arguments, const QList<QByteArray>& environment = {});
    ~RawProcess();
    RawProcess(const RawProcess&) = delete;
    RawProcess& operator=(const RawProcess&) = delete;

    bool started() const { return m_pid > 0; }
    // Until the error output holds text; false after timeoutMs.
    bool waitForErrorOutput(const QByteArray& text, int timeoutMs = 10000);
    // Until the program ends; false after timeoutMs.
    bool waitForExit(int timeoutMs = 10000);
    // Valid once the program has ended of itself.
    int exitCode() const { return m_exitCode; }
    bool crashed() const { return m_crashed; }
    const QByteArray& errorOutput() const { return m_errors; }

private:
    void readErrors(int waitMs);
    bool reap(bool block);

    pid_t m_pid = -1;
    int m_errorPipe = -1;
    QByteArray m_errors;
    int m_exitCode = -1;
    bool m_crashed = false;
};

} // namespace lumiscroll::test

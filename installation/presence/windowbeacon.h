#pragma once
// The local socket behind finding a window (installation/core/windowpresence.h),
// on the suite's local channels (platform/localchannel). A window that others
// wait for holds a WindowBeacon while it is open; each connection to it is
// answered with the process id and closed, and told as contacted(), so that
// a program of one instance can come to the front. A waiting program asks a
// LocalServerPresence, which sees the window as present while the name
// answers (or is too busy to answer at once) and its process lives.

#include "installation/core/windowpresence.h"

#include <QObject>
#include <QString>

#include <memory>

namespace lumiscroll::localchannel {
class ChannelListener;
}

namespace lumiscroll::installation {

// The local server name (a full socket path in the user's private runtime
// folder) of the window of that class and title for the current user;
// empty when the user has no such folder.
QString windowServerName(const QString& windowClass, const QString& title);

class LocalServerPresence final : public WindowPresence {
public:
    explicit LocalServerPresence(QString serverName, int connectTimeoutMs = 1000);
    bool isPresent() override;

private:
    QString m_serverName;
    int m_connectTimeoutMs;
};

class WindowBeacon final : public QObject {
    Q_OBJECT
public:
    explicit WindowBeacon(QString serverName, QObject* parent = nullptr);
    ~WindowBeacon() override;

    // Listens on the name, which only this user may connect to. False when a
    // live beacon holds the name already or the socket cannot be made, and
    // failure() says why; a name left behind by a program that died is
    // taken over.
    bool listen();
    // Why the last listen failed, for the user; empty after one that did not.
    const QString& failure() const { return m_failure; }
    void close();
    bool isListening() const;
    const QString& serverName() const { return m_serverName; }

Q_SIGNALS:
    // Someone looked for the window (a second start of its program, say).
    void contacted();

private:
    QString m_serverName;
    QString m_failure;
    std::unique_ptr<localchannel::ChannelListener> m_listener;
};

} // namespace lumiscroll::installation

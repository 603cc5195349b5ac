/*
 * Shows that a window is open by listening on a local socket, and finds such a window by
 * connecting to it. The beacon writes its process id to each connection and hangs up; isPresent()
 * reads that line and checks the process. Both sides must use the same name from
 * windowServerName(). When the answer is missing or unclear, the window counts as present, so a
 * waiting program goes on waiting.
 */
#include "installation/presence/windowbeacon.h"

#include "platform/localchannel/localchannel.h"

#include <QCoreApplication>
#include <QLocalSocket>

#include <cerrno>
#include <csignal>

namespace lumiscroll::installation {
namespace {

constexpr int kAnswerWaitMs = 200;
// Waiting programs connect again and again while the window works without
// turning its event loop; a long queue keeps them from being refused then.
constexpr int kBacklog = 128;

bool processIsGone(qint64 pid)
{
    // Signal 0 delivers nothing and just checks the target. EPERM means the process exists under
    // another user, so ESRCH alone counts as gone. Zero and negative ids would address process
    // groups.
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

QString windowServerName(const QString& windowClass, const QString& title)
{
    return localchannel::channelName(windowClass, title, localchannel::Scope::User).path;
}

LocalServerPresence::LocalServerPresence(QString serverName, int connectTimeoutMs)
    : m_serverName(std::move(serverName)), m_connectTimeoutMs(connectTimeoutMs)
{
}

bool LocalServerPresence::isPresent()
{
    localchannel::Connection connection =
        localchannel::connectToChannel(m_serverName, m_connectTimeoutMs, QIODevice::ReadOnly);
    switch (connection.outcome) {
    case localchannel::ConnectOutcome::Busy:
        // A name whose queue is full: the window is there but busy.
        return true;
    case localchannel::ConnectOutcome::NotListening:
    case localchannel::ConnectOutcome::OtherUser:
        return false;
    case localchannel::ConnectOutcome::Connected:
        break;
    }
    // The answer is the process id; a window too busy to answer is there.
    QLocalSocket& socket = *connection.socket;
    if (socket.bytesAvailable() == 0)
        socket.waitForReadyRead(kAnswerWaitMs);
    bool ok = false;
    // With no answer in time the line is empty, ok becomes false and the window counts as present;
    // "4321\n" gives 4321, which is then looked up.
    const qint64 pid = socket.readLine(32).trimmed().toLongLong(&ok);
    socket.abort();
    return !(ok && processIsGone(pid));
}

WindowBeacon::WindowBeacon(QString serverName, QObject* parent) : QObject(parent), m_serverName(std::move(serverName))
{
}

WindowBeacon::~WindowBeacon()
{
    close();
}

bool WindowBeacon::listen()
{
    if (isListening())
        return true;
    m_listener = std::make_unique<localchannel::ChannelListener>(
        localchannel::Location{m_serverName, QStringLiteral("no private runtime folder")});
    m_listener->setBacklog(kBacklog);
    connect(m_listener.get(), &localchannel::ChannelListener::connected, this, [this](QLocalSocket* socket) {
        socket->write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
        socket->flush();
        // Bytes still waiting to be written go out before the socket closes.
        socket->disconnectFromServer();
        Q_EMIT contacted();
    });
    m_failure.clear();
    switch (m_listener->listen()) {
    case localchannel::ListenOutcome::Listening:
        return true;
    case localchannel::ListenOutcome::Taken:
        m_failure = m_serverName + QStringLiteral(" is held by another window of this user");
        break;
    case localchannel::ListenOutcome::Failed:
        m_failure = m_listener->failure();
        break;
    }
    // The failure text has been copied by now. Dropping the listener lets a later listen() start
    // afresh.
    m_listener.reset();
    return false;
}

void WindowBeacon::close()
{
    m_listener.reset();
}

bool WindowBeacon::isListening() const
{
    return m_listener && m_listener->isListening();
}

} // namespace lumiscroll::installation

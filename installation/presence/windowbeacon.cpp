#include "installation/presence/windowbeacon.h"

#include <QCoreApplication>
#include <QLocalServer>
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
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

LocalServerPresence::LocalServerPresence(QString serverName, int connectTimeoutMs)
    : m_serverName(std::move(serverName)), m_connectTimeoutMs(connectTimeoutMs)
{
}

bool LocalServerPresence::isPresent()
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName, QIODevice::ReadOnly);
    if (!socket.waitForConnected(m_connectTimeoutMs)) {
        // A name whose queue is full times out rather than refusing: the
        // window is there but busy.
        return socket.error() == QLocalSocket::SocketTimeoutError;
    }
    // The answer is the process id; a window too busy to answer is there.
    if (socket.bytesAvailable() == 0)
        socket.waitForReadyRead(kAnswerWaitMs);
    bool ok = false;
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
    if (LocalServerPresence(m_serverName).isPresent())
        return false;
    // Nothing answers: whatever lies under the name was left by a program
    // that ended without closing it.
    QLocalServer::removeServer(m_serverName);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setListenBacklogSize(kBacklog);
    connect(m_server.get(), &QLocalServer::newConnection, this, &WindowBeacon::answerPending);
    if (!m_server->listen(m_serverName)) {
        m_server.reset();
        return false;
    }
    return true;
}

void WindowBeacon::close()
{
    if (m_server) {
        m_server->close();
        m_server.reset();
    }
}

bool WindowBeacon::isListening() const
{
    return m_server && m_server->isListening();
}

void WindowBeacon::answerPending()
{
    const QByteArray answer = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    bool anyone = false;
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        anyone = true;
        socket->write(answer);
        socket->flush();
        socket->disconnectFromServer();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->state() == QLocalSocket::UnconnectedState)
            socket->deleteLater();
    }
    if (anyone)
        Q_EMIT contacted();
}

} // namespace lumiscroll::installation

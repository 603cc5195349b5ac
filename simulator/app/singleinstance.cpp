#include "simulator/app/singleinstance.h"

#include "simulator/core/startup.h"

#include <QLocalSocket>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace mirage {

namespace {

QString userName()
{
    const passwd* entry = getpwuid(getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(getuid());
}

bool sameUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == getuid();
}

} // namespace

QString currentInstanceName()
{
    return instanceServerName(userName());
}

bool handOverToRunning(const QString& serverName, const QString& document, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    if (!document.isEmpty()) {
        socket.write(encodeHandOver(document));
        socket.waitForBytesWritten(timeoutMs);
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

bool InstanceServer::listen(const QString& serverName)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceServer::acceptConnection, Qt::UniqueConnection);
    if (m_server.listen(serverName))
        return true;
    // Nobody answered before we got here, so the socket is a leftover.
    QLocalServer::removeServer(serverName);
    return m_server.listen(serverName);
}

void InstanceServer::acceptConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        if (!sameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
            // Enough for the longest path in UTF-8 and its line end.
            const qint64 room = 4 * kMaxHandOverCharacters + 1 - buffer->size();
            if (room > 0)
                buffer->append(socket->read(room));
            socket->readAll();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
            buffer->append(socket->readAll().left(4 * kMaxHandOverCharacters + 1));
            socket->deleteLater();
            if (const auto document = parseHandOver(*buffer))
                Q_EMIT documentHandedOver(*document);
        });
    }
}

} // namespace mirage

/*
 * Lets a second start pass its document to the simulator that already runs, or makes this start
 * the one that listens. startSimulator first tries handOverToRunning; only when that fails does it
 * build the server and the form, join them by documentHandedOver and begin to listen. On the
 * receiving side InstanceServer gathers the bytes of a connection and parses them once the sender
 * has disconnected.
 */
#include "simulator/app/singleinstance.h"

#include <QFileInfo>
#include <QLocalSocket>

namespace mirage {

lumiscroll::localchannel::Location instanceChannel()
{
    return lumiscroll::localchannel::channelName(kMainFormClass, kMainFormTitle, lumiscroll::localchannel::Scope::Display);
}

bool handOverToRunning(const QString& serverName, const QString& document, int timeoutMs)
{
    lumiscroll::localchannel::Connection connection = lumiscroll::localchannel::connectToChannel(serverName, timeoutMs);
    if (connection.outcome != lumiscroll::localchannel::ConnectOutcome::Connected)
        return false;
    QLocalSocket& socket = *connection.socket;
    if (!document.isEmpty()) {
        socket.write(encodeHandOver(document));
        socket.waitForBytesWritten(timeoutMs);
    }
    socket.disconnectFromServer();
    // The wait is meant for a socket that is still closing; with nothing left to send the
    // disconnect may already be complete.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

InstanceServer::InstanceServer(lumiscroll::localchannel::Location name, QObject* parent)
    : QObject(parent), m_listener(std::move(name))
{
    connect(&m_listener, &lumiscroll::localchannel::ChannelListener::connected, this, [this](QLocalSocket* socket) {
        // One buffer per connection, shared by the two handlers below, so it lives until both of
        // them are gone.
        auto buffer = std::make_shared<QByteArray>();
        // Enough for the longest path in UTF-8 and its line end.
        constexpr qint64 kRoom = 4 * kMaxHandOverCharacters + 1;
        connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
            if (buffer->size() < kRoom)
                buffer->append(socket->read(kRoom - buffer->size()));
            // Bytes beyond kRoom are read and dropped, so a long message cannot make the buffer
            // grow past it.
            socket->readAll();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
            // Takes what arrived together with the disconnect and was not yet read by the handler
            // above.
            if (buffer->size() < kRoom)
                buffer->append(socket->readAll().left(kRoom - buffer->size()));
            if (const auto document = parseHandOver(*buffer))
                Q_EMIT documentHandedOver(*document);
        });
    });
}

bool InstanceServer::listen()
{
    switch (m_listener.listen()) {
    case lumiscroll::localchannel::ListenOutcome::Listening:
        m_failure.clear();
        return true;
    case lumiscroll::localchannel::ListenOutcome::Taken:
        m_failure = m_listener.name() + QStringLiteral(" is held by another simulator that does not answer");
        return false;
    case lumiscroll::localchannel::ListenOutcome::Failed:
        m_failure = m_listener.failure();
        return false;
    }
    return false;
}

SimulatorStart startSimulator(const QStringList& arguments, const QString& programFolder,
                              const lumiscroll::localchannel::Location& channel)
{
    SimulatorStart start;
    CommandLine commandLine = parseCommandLine(arguments);
    // The running simulator gets the document; its own folder rules apply
    // to a relative path only here, where the caller's folder is known.
    if (!commandLine.document.isEmpty())
        commandLine.document =
            QFileInfo(resolveDocumentPath(commandLine.document, programFolder)).absoluteFilePath();
    if (handOverToRunning(channel.path, commandLine.document, 500)) {
        start.handedOver = true;
        return start;
    }
    start.server = std::make_unique<InstanceServer>(channel);
    start.form = std::make_unique<TMainForm>(commandLine, programFolder);
    // Joined before listen(), so the first hand-over already finds its receiver.
    QObject::connect(start.server.get(), &InstanceServer::documentHandedOver, start.form.get(),
                     &TMainForm::receiveHandOver);
    // A failure here is reported but does not end the start: the form is returned all the same,
    // only later starts cannot reach it.
    if (!start.server->listen())
        start.form->reportHandOverUnavailable(start.server->failure());
    return start;
}

} // namespace mirage

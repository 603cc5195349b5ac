#pragma once
// Local sockets between the programs of one user: how a program finds a
// running program's window (Setup and Eraser wait for UnInstall's; a second
// simulator hands its document to the first) and talks to it.
//
// The sockets lie in the user's private runtime folder, which no other user
// can enter, and each side checks the other's user before it believes or
// sends anything: a listener of another user is never handed a byte, and a
// connection of another user is closed unanswered.

#include <QIODevice>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace lumiscroll::localchannel {

struct Location {
    QString path;    // empty when there is none
    QString problem; // why there is none
};

// $XDG_RUNTIME_DIR when it is a folder of this user that nobody else may
// enter; else a folder of the user's own below the temporary folder, made
// with mode 0700 and checked in the same way. A folder of another user
// found there is not used.
Location privateRuntimeFolder();

// Whose windows a name finds: the user's anywhere, or only those on the
// same display (or session) as the caller.
enum class Scope { User, Display };

// The socket path of the window of that class and title, in the private
// runtime folder; short enough for a socket address, however long the title.
Location channelName(const QString& windowClass, const QString& title, Scope scope);

// Whether the process at the other end of a connected local socket runs as
// this user.
bool peerIsThisUser(qintptr socketDescriptor);

enum class ConnectOutcome {
    Connected,    // a program of this user's listens and took the connection
    NotListening, // nothing listens there
    Busy,         // something listens but did not take the connection in time
    OtherUser,    // another user's program listens there: left alone
};

struct Connection {
    ConnectOutcome outcome = ConnectOutcome::NotListening;
    std::unique_ptr<QLocalSocket> socket; // when Connected
};

Connection connectToChannel(const QString& name, int timeoutMs, QIODevice::OpenMode mode = QIODevice::ReadWrite);

enum class ListenOutcome {
    Listening,
    Taken,  // a running program of this user holds the name
    Failed, // see failure()
};

class ChannelListener final : public QObject {
    Q_OBJECT
public:
    // The name as channelName gives it: a listen without a path fails with
    // the name's problem.
    explicit ChannelListener(Location name, QObject* parent = nullptr);
    ~ChannelListener() override;

    // Takes the name unless a running program holds it. A socket left by a
    // program that ended is taken over; anything else in the way (a folder,
    // a file, another user's socket) is left and the listen fails.
    ListenOutcome listen();
    // Why the last listen failed, for the user.
    const QString& failure() const { return m_failure; }
    bool isListening() const;
    void close();
    const QString& name() const { return m_name; }
    // Connections that may wait to be taken (before listen).
    void setBacklog(int connections) { m_backlog = connections; }

Q_SIGNALS:
    // A connection from a program of this user; the socket belongs to the
    // listener and is deleted some time after it has disconnected.
    void connected(QLocalSocket* socket);

private:
    void takePending();

    QString m_name;
    QString m_problem;
    QString m_failure;
    int m_backlog = 50;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace lumiscroll::localchannel

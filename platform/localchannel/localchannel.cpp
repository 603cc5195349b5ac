/*
 * Finds a folder only the current user can enter, builds a socket path in it from a window class,
 * a title and optionally the display, and connects or listens there. A folder or name that cannot
 * be used travels as an empty path with a problem text, from privateRuntimeFolder through
 * channelName into ChannelListener, and surfaces when listen runs. To learn whether a name is
 * free, listen first connects to it as a client would, and removes a leftover socket only when
 * nothing answers. On both sides the peer's user id is checked before a socket reaches the caller.
 */
#include "platform/localchannel/localchannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumiscroll::localchannel {
namespace {

// Reads errno, so it has to run before any other call that may change it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A folder only this user can enter: owned by the user, no rights for the
// group or others, and not reached through a symbolic link.
QString privateFolderProblem(const QString& path)
{
    struct stat st {};
    // lstat describes a link itself, so a symbolic link to a good folder fails the folder test
    // below.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return path + QStringLiteral(": ") + systemError();
    if (!S_ISDIR(st.st_mode))
        return path + QStringLiteral(" is not a folder");
    if (st.st_uid != ::getuid())
        return path + QStringLiteral(" belongs to another user");
    // Mode 0750 leaves 050 under this mask and is refused; 0700 leaves 0 and passes.
    if ((st.st_mode & 077) != 0)
        return path + QStringLiteral(" may be entered by other users");
    return QString();
}

// Letters and digits of the text, anything else as "_", kept short.
QString readablePart(const QString& text)
{
    constexpr qsizetype kMaxLength = 16;
    QString part;
    // The cut comes first, so the result has at most 16 characters of one byte each: "Simulator
    // ver. 3.10" becomes "Simulator_ver__3".
    for (QChar c : text.left(kMaxLength))
        part += (c.unicode() < 128 && c.isLetterOrNumber()) ? c : u'_';
    return part;
}

// The display the caller's windows appear on; the session where there is
// no display.
QByteArray displayIdentity()
{
    // The first variable with a value wins. Its name stays in the result, so equal values of two
    // variables remain distinct.
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_ID"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return QByteArray(variable) + '=' + value;
    }
    return QByteArray();
}

} // namespace

Location privateRuntimeFolder()
{
    const QString given = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    // A value that fails a test is passed over without a message, and the folder below the
    // temporary one is tried.
    if (!given.isEmpty() && QDir::isAbsolutePath(given) && privateFolderProblem(given).isEmpty())
        return {QDir::cleanPath(given), QString()};

    const QString own = QDir::tempPath() + QStringLiteral("/lumiscroll-runtime-") + QString::number(::getuid());
    if (::mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST)
        return {QString(), own + QStringLiteral(": ") + systemError()};
    // Checked even when mkdir found it already there, since in a shared temporary folder another
    // user may have made that name first.
    const QString problem = privateFolderProblem(own);
    if (!problem.isEmpty())
        return {QString(), problem};
    return {own, QString()};
}

Location channelName(const QString& windowClass, const QString& title, Scope scope)
{
    Location folder = privateRuntimeFolder();
    if (folder.path.isEmpty())
        return folder;
    // The readable parts may collide (titles that differ in punctuation),
    // the digest of the exact class, title and display does not.
    QByteArray identity = (windowClass + u'\n' + title).toUtf8();
    if (scope == Scope::Display)
        identity += '\n' + displayIdentity();
    const QByteArray digest = QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex().left(12);
    const QString path = folder.path + QStringLiteral("/lumiscroll-") + readablePart(windowClass) + u'-'
                         + readablePart(title) + u'-' + QString::fromLatin1(digest);
    // Counts encoded bytes and needs one more for the closing null. The file name adds at most 58
    // bytes with its slash, so with a 108-byte sun_path the folder may take 49.
    if (QFile::encodeName(path).size() >= static_cast<qsizetype>(sizeof(sockaddr_un::sun_path)))
        return {QString(), path + QStringLiteral(" is too long for a socket")};
    return {path, QString()};
}

bool peerIsThisUser(qintptr socketDescriptor)
{
    // The kernel fills these in, so the peer cannot choose what they say. A failed query counts as
    // a foreign user.
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
}

Connection connectToChannel(const QString& name, int timeoutMs, QIODevice::OpenMode mode)
{
    Connection connection;
    if (name.isEmpty())
        return connection;
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(name, mode);
    if (!socket->waitForConnected(timeoutMs)) {
        // A listener whose queue is full lets the connection wait rather
        // than refusing it.
        connection.outcome = socket->error() == QLocalSocket::SocketTimeoutError ? ConnectOutcome::Busy
                                                                                 : ConnectOutcome::NotListening;
        socket->abort();
        return connection;
    }
    if (!peerIsThisUser(socket->socketDescriptor())) {
        socket->abort();
        connection.outcome = ConnectOutcome::OtherUser;
        return connection;
    }
    connection.outcome = ConnectOutcome::Connected;
    connection.socket = std::move(socket);
    return connection;
}

ChannelListener::ChannelListener(Location name, QObject* parent)
    : QObject(parent), m_name(std::move(name.path)), m_problem(std::move(name.problem))
{
}

ChannelListener::~ChannelListener()
{
    close();
}

ListenOutcome ChannelListener::listen()
{
    // Without this a second call would reach its own socket in the probe below and report Taken.
    if (isListening())
        return ListenOutcome::Listening;
    m_failure.clear();
    if (m_name.isEmpty()) {
        m_failure = QStringLiteral("No private folder for the socket: ") + m_problem;
        return ListenOutcome::Failed;
    }
    // May block for up to a second. The probe's socket is destroyed at once, so a running program
    // sees a connection that ends without data.
    switch (connectToChannel(m_name, 1000, QIODevice::ReadOnly).outcome) {
    case ConnectOutcome::Connected:
    // A full queue still means a living program, whose socket must not be removed.
    case ConnectOutcome::Busy:
        return ListenOutcome::Taken;
    case ConnectOutcome::OtherUser:
        m_failure = m_name + QStringLiteral(" is held by another user's program");
        return ListenOutcome::Failed;
    case ConnectOutcome::NotListening:
        break;
    }
    // Nothing answers: a socket of this user's there was left by a program
    // that ended without closing it.
    const QByteArray path = QFile::encodeName(m_name);
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode) || st.st_uid != ::getuid()) {
            m_failure = m_name + QStringLiteral(" is in the way: it is not a socket of this user");
            return ListenOutcome::Failed;
        }
        ::unlink(path.constData());
    }
    m_server = std::make_unique<QLocalServer>();
    // Access, backlog and the signal connection are set up before listening starts, so that they
    // hold from the first connection on.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setListenBacklogSize(m_backlog);
    connect(m_server.get(), &QLocalServer::newConnection, this, &ChannelListener::takePending);
    if (!m_server->listen(m_name)) {
        m_failure = m_name + QStringLiteral(": ") + m_server->errorString();
        m_server.reset();
        return ListenOutcome::Failed;
    }
    return ListenOutcome::Listening;
}

bool ChannelListener::isListening() const
{
    return m_server && m_server->isListening();
}

void ChannelListener::close()
{
    if (m_server) {
        m_server->close();
        // Sockets handed out through connected() are children of the server and are deleted with
        // it, so receivers must not use them after this.
        m_server.reset();
    }
}

void ChannelListener::takePending()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Connected before the signal goes out, so a receiver that disconnects within its slot
        // still gets the socket deleted.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        Q_EMIT connected(socket);
    }
}

} // namespace lumiscroll::localchannel

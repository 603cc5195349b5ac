#pragma once
// One simulator per user: the running one listens on a local socket named
// from its window class, title and user; a second start hands its document
// over and ends. Only a peer of the same user is listened to.

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace mirage {

// The name for the current user.
QString currentInstanceName();

// Sends document to the running simulator; false when none listens.
bool handOverToRunning(const QString& serverName, const QString& document, int timeoutMs = 2000);

class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject* parent = nullptr) : QObject(parent) {}
    // Listens on serverName, replacing a stale socket left by a crashed run.
    bool listen(const QString& serverName);
    QString serverName() const { return m_server.serverName(); }

Q_SIGNALS:
    void documentHandedOver(const QString& document);

private:
    void acceptConnection();
    QLocalServer m_server;
};

} // namespace mirage

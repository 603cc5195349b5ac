#pragma once
// One simulator per user and display: the running one listens on the local
// channel named from its window class and title; a second start hands its
// document over and ends. Both ends check that the other runs as the same
// user (platform/localchannel).

#include "simulator/app/mainform.h"
#include "simulator/core/startup.h"

#include "platform/localchannel/localchannel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace mirage {

// Where the simulator of this user on this display listens.
lumiscroll::localchannel::Location instanceChannel();

// Sends document to the running simulator; false when no simulator of this
// user listens there (a listener of another user is sent nothing).
bool handOverToRunning(const QString& serverName, const QString& document, int timeoutMs = 2000);

class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(lumiscroll::localchannel::Location name, QObject* parent = nullptr);
    // False when the name cannot be listened on; failure() says why.
    bool listen();
    const QString& failure() const { return m_failure; }

Q_SIGNALS:
    void documentHandedOver(const QString& document);

private:
    lumiscroll::localchannel::ChannelListener m_listener;
    QString m_failure;
};

// A start of the simulator: the document goes to the running simulator,
// or this one opens its window and takes the documents of later starts.
struct SimulatorStart {
    bool handedOver = false;
    std::unique_ptr<InstanceServer> server;
    std::unique_ptr<TMainForm> form; // not yet shown
};
// arguments without the program itself.
SimulatorStart startSimulator(const QStringList& arguments, const QString& programFolder,
                              const lumiscroll::localchannel::Location& channel);

} // namespace mirage

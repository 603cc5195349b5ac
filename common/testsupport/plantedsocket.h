#pragma once
// A listening socket planted by another user: a child process binds the
// path, becomes the user nobody (uid 65534) and listens, accepts every
// connection and counts the bytes it is sent. Planting needs root; a test
// skips where the child cannot change its user.

#include <QString>

#include <sys/types.h>

namespace lumiscroll::test {

// Binds a socket at path and closes it without listening, as a program that
// crashed leaves its socket behind; false when it cannot.
bool leaveSocketBehind(const QString& path);

class PlantedSocket {
public:
    explicit PlantedSocket(const QString& path);
    ~PlantedSocket();
    PlantedSocket(const PlantedSocket&) = delete;
    PlantedSocket& operator=(const PlantedSocket&) = delete;

    // Whether the child listens as the other user.
    bool listening() const { return m_listening; }
    const QString& failure() const { return m_failure; }
    // Stops the child and answers the bytes it received over all
    // connections; -1 when unknown.
    int bytesReceived();

private:
    pid_t m_child = -1;
    int m_report = -1;
    int m_stop = -1;
    bool m_listening = false;
    QString m_failure;
};

} // namespace lumiscroll::test

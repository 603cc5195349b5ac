#pragma once
// A pseudo-terminal pair standing in for a serial line: the slave is a port
// the suite opens by its path, the master is the far end (a panel emulator,
// a test). Closing the master is what a pulled USB adapter looks like to
// the port: it hangs up.
//
// The master is non-blocking; reads wait at most the time they are given.
// One thread at a time.

#include <QByteArray>
#include <QString>

#include <chrono>

namespace lumiscroll::serial {

class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // False when the system gave no pair (slavePath() is then empty).
    bool isOpen() const { return m_master >= 0; }
    // An absolute path, usable as a port name.
    const QString& slavePath() const { return m_slavePath; }
    int masterDescriptor() const { return m_master; }

    // Reads until count bytes came or wait passed without a byte.
    QByteArray readFromMaster(qsizetype count, std::chrono::milliseconds wait);
    bool writeToMaster(const QByteArray& bytes);
    void closeMaster();

private:
    int m_master = -1;
    QString m_slavePath;
};

} // namespace lumiscroll::serial

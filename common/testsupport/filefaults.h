#pragma once
// File system situations that tests of saving and opening set up: a small
// file system of its own that can be filled up (a tmpfs, mounted where the
// test may mount; a test skips where it may not), and a FIFO in place of a
// document or log that would block whoever opens it for reading or
// writing.

#include <QString>

#include <memory>

namespace lumiscroll::test {

class SmallTmpfs {
public:
    // Mounts a tmpfs of that many bytes on a fresh folder, when permitted.
    explicit SmallTmpfs(qint64 bytes = 256 * 1024);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return m_mounted; }
    // Why it is not mounted, for the skip message.
    const QString& failure() const { return m_failure; }
    const QString& path() const { return m_path; }
    // Writes a filler file until the file system is full; false when it
    // never filled.
    bool fillUp();
    // The names in the folder (hidden ones too), for checking that a failed
    // save left no temporary file.
    QStringList entries() const;

private:
    QString m_path;
    QString m_failure;
    bool m_mounted = false;
};

// Makes a FIFO at path; false when it cannot be made.
bool makeFifo(const QString& path);

// Keeps a test from hanging on a FIFO: when whoever the test calls still
// waits in an open of the FIFO after timeoutMs, the watchdog lets it go on
// (and again): a reader by opening the FIFO for writing and closing it
// again, so that it gets an empty file; a writer by opening it for reading
// and reading what it writes until it closes. The test can then fail
// instead of hanging.
class FifoWatchdog {
public:
    explicit FifoWatchdog(QString fifoPath, int timeoutMs = 3000);
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    // Stops watching; true when a reader had to be released.
    bool finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace lumiscroll::test

#pragma once
// A panel line for sender tests: a fake port on a manual clock that notes
// when each byte was written, so a test reads a sender's whole timeline
// without waiting for it.

#include "common/clock.h"
#include "panel_link/progressstate.h"
#include "panel_link/serial/portenvironment.h"
#include "platform/serial/fakeport.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wirelink::test {

class SenderTest : public ::testing::Test {
protected:
    static inline const QString kPort = QStringLiteral("ttyFAKE0");

    SenderTest();
    void SetUp() override { progressState().reset(); }

    lumiscroll::serial::FakePort& port() { return m_backend.port(kPort); }
    QByteArray written() const;
    // When each written byte left, in clock milliseconds.
    const std::vector<std::int64_t>& writeTimes() const { return m_times; }
    lumiscroll::ManualClock& clock() { return m_clock; }
    QString freshLogPath() const;

private:
    lumiscroll::ManualClock m_clock;
    lumiscroll::serial::FakeSerialBackend m_backend{&m_clock};
    std::unique_ptr<ScopedPortEnvironment> m_environment;
    std::vector<std::int64_t> m_times;
};

QStringList logLines(const QString& path);

// A fresh copy of the sample documents (a time plan, its shots, pictures and
// fonts): the senders write the shots' command files beside them.
QString copySampleDocuments();

} // namespace wirelink::test

/*
 * Sets up the fake serial backend and manual clock that sender tests run on, and notes the clock
 * time of each byte written to the fake port, so written() and writeTimes() run in parallel; free
 * helpers read logs and copy sample documents.
 */
#include "panel_link/senders/tests/senderfixture.h"

#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"

#include <QDir>
#include <QFile>

namespace wirelink::test {

SenderTest::SenderTest()
{
    // The header declares this member after the backend and the clock, so it is destroyed before
    // them and the former environment is back in force before they go.
    m_environment = std::make_unique<ScopedPortEnvironment>(m_backend, m_clock);
    port().onWrite = [this](lumiscroll::serial::FakePort&, std::uint8_t) { m_times.push_back(m_clock.nowMs()); };
}

QByteArray SenderTest::written() const
{
    // port() is not const; the cast serves reading alone.
    auto& self = const_cast<SenderTest&>(*this);
    const auto& bytes = self.port().written;
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QString SenderTest::freshLogPath() const
{
    return lumiscroll::test::freshFolder() + QStringLiteral("/send.log");
}

QStringList logLines(const QString& path)
{
    return lumiscroll::readTextLines(path).lines;
}

QString copySampleDocuments()
{
    const QString target = lumiscroll::test::freshFolder();
    const QString source = QStringLiteral(LUMISCROLL_SAMPLES_DIR);
    for (const QString& sub : {QString(), QStringLiteral("/pictures"), QStringLiteral("/fonts")}) {
        QDir().mkpath(target + sub);
        for (const QString& name : QDir(source + sub).entryList(QDir::Files))
            QFile::copy(source + sub + QLatin1Char('/') + name, target + sub + QLatin1Char('/') + name);
    }
    return target;
}

} // namespace wirelink::test

/*
 * Checks window names, the listening beacon and the looking side against each other over real
 * local sockets. Most tests pair a WindowBeacon with a LocalServerPresence in one thread, where
 * the beacon can answer only when the test turns the event loop. The last test puts a plain
 * QLocalServer on a second thread instead, so that it can choose the answer the looking side
 * reads.
 */
#include "installation/presence/windowbeacon.h"

#include "common/testsupport/plantedsocket.h"
#include "common/testsupport/tempsuitehome.h"
#include "platform/localchannel/localchannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include <sys/un.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace lumiscroll::installation {
namespace {

// A name no real window uses, one per test.
QString testServerName()
{
    // The class is the same for all tests; the fresh folder's path, used as the title, is what
    // keeps their names apart.
    return windowServerName(QStringLiteral("TTestForm"), QFileInfo(lumiscroll::test::freshFolder()).filePath());
}

TEST(WindowServerNameTest, testNameIsTheWindowsOwnInTheUsersPrivateFolder)
{
    const QString name = windowServerName(QStringLiteral("TUnInstallForm"), QStringLiteral("UnInstall Lumiscroll"));
    EXPECT_TRUE(QFileInfo(name).fileName().startsWith(QStringLiteral("lumiscroll-TUnInstallForm-UnInstall_Lumisc")))
        << name.toStdString();
    EXPECT_EQ(QFileInfo(name).absolutePath(), localchannel::privateRuntimeFolder().path);
    EXPECT_EQ(name, windowServerName(QStringLiteral("TUnInstallForm"), QStringLiteral("UnInstall Lumiscroll")));
    // A space against a hyphen must be enough to give another name, or one window would be taken
    // for the other.
    EXPECT_NE(name, windowServerName(QStringLiteral("TUnInstallForm"), QStringLiteral("UnInstall-Lumiscroll")));
    EXPECT_NE(name, windowServerName(QStringLiteral("TMainForm"), QStringLiteral("UnInstall Lumiscroll")));
}

TEST(WindowBeaconTest, testWindowIsPresentWhileItsBeaconListens)
{
    const QString name = testServerName();
    LocalServerPresence presence(name);
    EXPECT_FALSE(presence.isPresent());
    {
        WindowBeacon beacon(name);
        ASSERT_TRUE(beacon.listen());
        // The test turns no event loop here, so the beacon's answer may never be sent. Looking
        // must succeed all the same, and twice, as one look must not use the beacon up.
        EXPECT_TRUE(presence.isPresent());
        EXPECT_TRUE(presence.isPresent());
        // A second window of the same class and title cannot take the name.
        WindowBeacon second(name);
        EXPECT_FALSE(second.listen());
        EXPECT_EQ(second.failure(), name + QStringLiteral(" is held by another window of this user"));
        EXPECT_TRUE(beacon.isListening());
        EXPECT_TRUE(beacon.failure().isEmpty());
    }
    EXPECT_FALSE(presence.isPresent());
}

TEST(WindowBeaconTest, testLookingForTheWindowIsTold)
{
    const QString name = testServerName();
    WindowBeacon beacon(name);
    ASSERT_TRUE(beacon.listen());
    int contacts = 0;
    QObject::connect(&beacon, &WindowBeacon::contacted, [&contacts] { ++contacts; });
    EXPECT_TRUE(LocalServerPresence(name).isPresent());
    // The signal comes from a handler that runs when events are processed. The limit of 100 turns
    // makes a missing contact fail the test instead of hanging it.
    for (int turn = 0; turn < 100 && contacts == 0; ++turn)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(contacts, 1);
}

TEST(WindowBeaconTest, testNameLeftByAProgramThatDiedIsTakenOver)
{
    const QString name = testServerName();
    ASSERT_TRUE(lumiscroll::test::leaveSocketBehind(name));
    ASSERT_TRUE(QFileInfo::exists(name));

    LocalServerPresence presence(name);
    EXPECT_FALSE(presence.isPresent());
    WindowBeacon beacon(name);
    EXPECT_TRUE(beacon.listen());
    EXPECT_TRUE(presence.isPresent());
}

// A server on its own thread that answers one connection with a process id.
void answerOnce(const QString& name, const QByteArray& answer, std::promise<bool>& listening)
{
    QLocalServer server;
    const bool ok = server.listen(name);
    // The result is set even when listening failed, as the test blocks on it before going on.
    listening.set_value(ok);
    if (!ok || !server.waitForNewConnection(10000))
        return;
    QLocalSocket* socket = server.nextPendingConnection();
    socket->write(answer);
    // This thread runs no event loop, so the blocking waits move the data. They also keep the
    // server, which owns the socket, alive until the other side has read and hung up.
    socket->waitForBytesWritten(1000);
    socket->waitForDisconnected(1000);
}

TEST(WindowBeaconTest, testNameThatAnswersForAProcessThatIsGoneIsGone)
{
    const struct {
        QByteArray answer;
        bool present;
    } cases[] = {
        {QByteArray::number(::getpid()) + '\n', true},
        {"999999999\n", false}, // above any process id the system hands out
        {"not a number\n", true},
    };
    // A living process and an unreadable answer both count as present; only a number that names no
    // process makes the window gone.
    for (const auto& c : cases) {
        const QString name = testServerName();
        std::promise<bool> listening;
        std::future<bool> ready = listening.get_future();
        std::thread server([&] { answerOnce(name, c.answer, listening); });
        const bool serving = ready.get();
        // An ASSERT would return before join(), and destroying a joinable std::thread ends the
        // program.
        EXPECT_TRUE(serving);
        const bool present = serving && LocalServerPresence(name, 5000).isPresent();
        server.join();
        if (serving) {
            EXPECT_EQ(present, c.present) << c.answer.constData();
        }
    }
}

} // namespace
} // namespace lumiscroll::installation

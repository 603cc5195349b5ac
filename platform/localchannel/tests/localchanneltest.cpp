/*
 * Checks the choice of the runtime folder, the building of socket names, and connecting and
 * listening, against real folders, sockets and environment variables. EnvironmentValue points the
 * code at fresh folders and puts the old values back at scope end, so its objects must live as
 * long as the calls that depend on them. Listener tests take names from testName and run the event
 * loop through waitFor, because accepted connections are reported from there. Tests that need
 * another user's folder or socket skip themselves where one cannot be set up.
 */
#include "platform/localchannel/localchannel.h"

#include "common/testsupport/plantedsocket.h"
#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumiscroll::localchannel {
namespace {

// Sets an environment variable for the scope of a test, or unsets it.
class EnvironmentValue {
public:
    // The old state is saved in the initialisers, before the body changes the variable.
    EnvironmentValue(const char* name, const QByteArray& value) : m_name(name), m_saved(qgetenv(name)), m_was(qEnvironmentVariableIsSet(name))
    {
        // A null QByteArray unsets the variable, while an empty but non-null one would set it to
        // an empty value.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Nested objects for one variable unwind in reverse order, so each puts back what it found.
    ~EnvironmentValue()
    {
        if (m_was)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }

private:
    // The pointer is kept, not the text, so the name has to outlive the object; the tests pass
    // literals.
    const char* m_name;
    QByteArray m_saved;
    bool m_was;
};

// Runs the event loop until the condition holds; false after two seconds.
bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more, so that a condition met during the last round of events still counts.
    return condition();
}

// A name no real window uses, one per test.
Location testName()
{
    // The socket lies in the runtime folder, not in the fresh one; only the fresh folder's name is
    // used, as the title.
    return channelName(QStringLiteral("TTestForm"), QFileInfo(test::freshFolder()).fileName(), Scope::User);
}

// Sets the mode with chmod, which the umask does not trim, so 0777 really arrives as 0777.
QString folderMode(int mode)
{
    const QString folder = test::freshFolder();
    ::chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(mode));
    return folder;
}

TEST(RuntimeFolderTest, testOnlyAFolderNobodyElseMayEnterIsUsed)
{
    const QString tmp = test::freshFolder();
    // QDir::tempPath reads TMPDIR, so the fallback folder is made inside this test's own folder.
    EnvironmentValue temporary("TMPDIR", QFile::encodeName(tmp));
    const QString own = tmp + QStringLiteral("/lumiscroll-runtime-") + QString::number(::getuid());
    const QString private700 = folderMode(0700);
    const struct {
        QByteArray runtime;
        QString expected;
    } cases[] = {
        {QFile::encodeName(private700), private700},
        {QFile::encodeName(folderMode(0777)), own}, // open to everybody
        {QFile::encodeName(folderMode(0750)), own},
        {QByteArray("relative/run"), own},
        {QByteArray(), own},
    };
    // The first case leaves the fallback alone, the second makes it, and the later ones find it
    // there, so both outcomes of mkdir are covered.
    for (const auto& c : cases) {
        EnvironmentValue runtime("XDG_RUNTIME_DIR", c.runtime);
        const Location folder = privateRuntimeFolder();
        EXPECT_EQ(folder.path, c.expected) << c.runtime.constData() << folder.problem.toStdString();
    }
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(own).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(RuntimeFolderTest, testAFolderOfAnotherUserInTheTemporaryFolderIsNotUsed)
{
    const QString tmp = test::freshFolder();
    EnvironmentValue temporary("TMPDIR", QFile::encodeName(tmp));
    EnvironmentValue runtime("XDG_RUNTIME_DIR", QByteArray());
    const QByteArray own = QFile::encodeName(tmp + QStringLiteral("/lumiscroll-runtime-") + QString::number(::getuid()));
    ASSERT_EQ(::mkdir(own.constData(), 0700), 0);
    // Giving a folder away needs privileges an ordinary user lacks, hence the skip.
    if (::chown(own.constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "cannot give a folder to another user here";
    const Location folder = privateRuntimeFolder();
    EXPECT_TRUE(folder.path.isEmpty());
    EXPECT_TRUE(folder.problem.endsWith(QStringLiteral("belongs to another user"))) << folder.problem.toStdString();
    // And nothing listens there: the listen says why.
    ChannelListener listener(channelName(QStringLiteral("TMainForm"), QStringLiteral("Simulator ver. 3.10"), Scope::User));
    // channelName passes on the empty path with the folder's problem, so listen fails before it
    // tries a connection.
    EXPECT_EQ(listener.listen(), ListenOutcome::Failed);
    EXPECT_TRUE(listener.failure().contains(QStringLiteral("belongs to another user")));
}

TEST(ChannelNameTest, testNameIsTheWindowsAndWithDisplayScopeTheDisplaysOwn)
{
    // WAYLAND_DISPLAY is asked before DISPLAY; were it set, the change from ":1" to ":2" below
    // would not alter the name.
    EnvironmentValue wayland("WAYLAND_DISPLAY", QByteArray());
    const auto name = [](const char* title, Scope scope) {
        return channelName(QStringLiteral("TMainForm"), QString::fromLatin1(title), scope).path;
    };
    QString onFirst;
    QString userWide;
    {
        EnvironmentValue display("DISPLAY", ":1");
        onFirst = name("Simulator ver. 3.10", Scope::Display);
        userWide = name("Simulator ver. 3.10", Scope::User);
        EXPECT_EQ(onFirst, name("Simulator ver. 3.10", Scope::Display));
        EXPECT_NE(onFirst, name("Simulator ver 3.10", Scope::Display));
        // The title is cut after 16 characters, at "Simulator ver. 3", and its space, full stop
        // and space become underscores; the digest follows the last hyphen.
        EXPECT_TRUE(QFileInfo(onFirst).fileName().startsWith(QStringLiteral("lumiscroll-TMainForm-Simulator_ver__3-")));
        EXPECT_EQ(QFileInfo(onFirst).absolutePath(), privateRuntimeFolder().path);
    }
    EnvironmentValue display("DISPLAY", ":2");
    EXPECT_NE(name("Simulator ver. 3.10", Scope::Display), onFirst);
    // User scope leaves the display out of the digest, so the name made under ":1" comes back
    // under ":2".
    EXPECT_EQ(name("Simulator ver. 3.10", Scope::User), userWide);
    // It fits a socket address, however long the title.
    EXPECT_LT(QFile::encodeName(name(QByteArray(300, 'x').constData(), Scope::User)).size(),
              static_cast<qsizetype>(sizeof(sockaddr_un::sun_path)));
}

TEST(ChannelListenerTest, testConnectionsOfThisUserArriveAndASecondListenerFindsTheNameTaken)
{
    const Location name = testName();
    EXPECT_EQ(connectToChannel(name.path, 500).outcome, ConnectOutcome::NotListening);
    ChannelListener listener(name);
    int connected = 0;
    QObject::connect(&listener, &ChannelListener::connected, [&connected] { ++connected; });
    ASSERT_EQ(listener.listen(), ListenOutcome::Listening) << listener.failure().toStdString();
    Connection connection = connectToChannel(name.path, 2000);
    ASSERT_EQ(connection.outcome, ConnectOutcome::Connected);
    ASSERT_TRUE(connection.socket);
    // The client counts as connected once the kernel has queued it, but the listener's signal
    // comes only when events are processed.
    EXPECT_TRUE(waitFor([&] { return connected == 1; }));

    ChannelListener second(name);
    // This probe is itself a connection to the first listener, whose kernel queue accepts it
    // without the event loop running.
    EXPECT_EQ(second.listen(), ListenOutcome::Taken);
    EXPECT_TRUE(listener.isListening());
    listener.close();
    // Closing the listener ends the name at once: a new client finds nothing there.
    EXPECT_EQ(connectToChannel(name.path, 500).outcome, ConnectOutcome::NotListening);
}

TEST(ChannelListenerTest, testASocketLeftBehindIsTakenOverAndAnythingElseInTheWayIsReported)
{
    const Location name = testName();
    ASSERT_TRUE(test::leaveSocketBehind(name.path));
    {
        // The block ends the listener's life, and its destructor closes the socket.
        ChannelListener listener(name);
        EXPECT_EQ(listener.listen(), ListenOutcome::Listening) << listener.failure().toStdString();
    }

    // Connecting to a folder or a plain file finds no listener, so listen goes on to its file type
    // test and fails there.
    for (const bool folder : {true, false}) {
        const Location blocked = testName();
        if (folder)
            ASSERT_TRUE(QDir().mkpath(blocked.path));
        else
            ASSERT_TRUE(QFile(blocked.path).open(QIODevice::WriteOnly));
        ChannelListener listener(blocked);
        EXPECT_EQ(listener.listen(), ListenOutcome::Failed);
        EXPECT_EQ(listener.failure(), blocked.path + QStringLiteral(" is in the way: it is not a socket of this user"));
        // What stood in the way must survive the failed listen, since it may hold somebody's data.
        EXPECT_TRUE(QFileInfo::exists(blocked.path));
    }
}

TEST(ChannelListenerTest, testAListenerOfAnotherUserIsSentNothing)
{
    const Location name = testName();
    test::PlantedSocket planted(name.path);
    if (!planted.listening())
        GTEST_SKIP() << planted.failure().toStdString();
    Connection connection = connectToChannel(name.path, 2000);
    EXPECT_EQ(connection.outcome, ConnectOutcome::OtherUser);
    // A refused peer yields no socket at all, so a caller has nothing to write to by mistake.
    EXPECT_FALSE(connection.socket);
    ChannelListener listener(name);
    EXPECT_EQ(listener.listen(), ListenOutcome::Failed);
    EXPECT_EQ(listener.failure(), name.path + QStringLiteral(" is held by another user's program"));
    // Counted last, so it covers both the direct connection and the probe made by listen.
    EXPECT_EQ(planted.bytesReceived(), 0);
}

} // namespace
} // namespace lumiscroll::localchannel

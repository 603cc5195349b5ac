/*
 * Runs the emulator's command line inside the test process and checks its exit codes and printed
 * text. Bad arguments are tried through execute, which captures both output streams. The message
 * test plays the sender as well: the started handler receives the port path and launches a thread
 * that writes one message while the command is still running.
 */
#include "tools/panel_emulator/emulatorcli.h"

#include "panel_link/serial/portlist.h"

#include "panel_link/stream/panelmessages.h"

#include <QFile>

#include <fcntl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

namespace panel_emulator {
namespace {

// The code starts at -1, a value that matches neither the success code 0 nor the usage code 2.
struct CliRun {
    QString out, err;
    int code = -1;
};

CliRun execute(const QStringList& args)
{
    CliRun r;
    QTextStream out(&r.out), err(&r.err);
    EmulatorCommandLine cli(out, err);
    r.code = cli.execute(args);
    return r;
}

// Covers a missing value, an unknown word, a negative count, text in place of a number and an
// unknown option. Asking for help is no error: it returns 0 and prints the usage to the normal
// output.
TEST(EmulatorCommandLineTest, testWrongCommandLinesGiveUsage)
{
    const QStringList wrong[] = {
        {QStringLiteral("--answer")},
        {QStringLiteral("--answer"), QStringLiteral("maybe")},
        {QStringLiteral("--count"), QStringLiteral("-1")},
        {QStringLiteral("--end-chars"), QStringLiteral("x")},
        {QStringLiteral("--frobnicate"), QStringLiteral("1")},
    };
    for (const QStringList& args : wrong) {
        const CliRun r = execute(args);
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("usage:"))) << r.err.toStdString();
    }
    const CliRun help = execute({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage:")));
}

TEST(EmulatorCommandLineTest, testPrintsEachMessage)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    EmulatorCommandLine cli(outStream, errStream);
    std::thread writer;
    QString started;
    cli.setStartedHandler([&writer, &started](const QString& path) {
        started = path;
        // What the program tells the user to type is a port the port layer takes.
        EXPECT_TRUE(wirelink::checkPortName(path).ok()) << path.toStdString();
        // The path is captured by value because the handler's reference need not outlive the
        // handler, while the thread runs on.
        writer = std::thread([path] {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY);
            ASSERT_GE(fd, 0);
            // Raw mode keeps the terminal layer from translating or interpreting the message
            // bytes.
            termios t{};
            ::tcgetattr(fd, &t);
            ::cfmakeraw(&t);
            ::tcsetattr(fd, TCSANOW, &t);
            const QByteArray m = wirelink::protocol::synchroMark(20);
            EXPECT_EQ(::write(fd, m.constData(), static_cast<std::size_t>(m.size())), m.size());
            ::close(fd);
        });
    });
    const int code = cli.execute({QStringLiteral("--count"), QStringLiteral("1"), QStringLiteral("--end-chars"),
                                  QStringLiteral("0")});
    // join throws if no thread was started, so this line relies on the handler having run within
    // execute.
    writer.join();
    EXPECT_EQ(code, 0);
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Panel emulator on /dev/")));
    EXPECT_EQ(lines[1], QStringLiteral("Port to type in the port lists of the suite: ") + started);
    // The synchro mark is an ordinary variable flag message, flag 6 set to true. Its length is
    // fixed, so it is complete without end bytes.
    EXPECT_EQ(lines[2], QStringLiteral("variable flag to 20 (kind 0xa1, 2 bytes, 0 end bytes): flag 6 := true"));
}

} // namespace
} // namespace panel_emulator

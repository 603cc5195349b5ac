// The demonstration as tools/run starts it, against the panel emulator: the
// files of both passes as they come, a failed pass with its code and text,
// and wrong command lines. The port layer's waits run on a manual clock.
#include "tools/demo/demojob.h"

#include "common/clock.h"
#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"
#include "panel_link/serial/portenvironment.h"
#include "platform/serial/termiosport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace demo {
namespace {

class DemoJobTest : public testing::Test {
protected:
    // Puts a program name in front, because execute skips the first argument. The printed text
    // stays in output and errors for the checks.
    int run(const QStringList& arguments)
    {
        QTextStream out(&output);
        QTextStream err(&errors);
        return DemoJob(out, err).execute(QStringList{QStringLiteral("lumiscroll_demo")} + arguments);
    }
    // The lines of the output from the one starting with first up to the
    // next line that does not start with two blanks.
    QStringList section(const QString& first) const
    {
        const QStringList lines = output.split(u'\n');
        QStringList listed;
        // The heading must match a whole line. If it is missing, indexOf gives -1, i starts at 0
        // and the loop does not run, so the result is an empty list.
        for (qsizetype i = lines.indexOf(first) + 1; i > 0 && i < lines.size() && lines[i].startsWith(u"  "); ++i)
            listed << lines[i].mid(2);
        return listed;
    }

    // Declared before environment, which is given this clock, so it is constructed first and
    // destroyed last.
    lumiscroll::ManualClock clock;
    wirelink::ScopedPortEnvironment environment{lumiscroll::serial::termiosBackend(), clock};
    QString output;
    QString errors;
};

TEST_F(DemoJobTest, testBothPassesListEveryFileAndThePanelGetsThemAll)
{
    ASSERT_EQ(run({}), 0) << errors.toStdString();
    EXPECT_EQ(section(QStringLiteral("Check pass:")),
              (QStringList{"time plan demo.bld", "shot gallery.sht", "shot welcome.sht", "shot typefaces.sht"}));
    const qsizetype sendAt = output.indexOf(QStringLiteral("Send pass to "));
    ASSERT_GE(sendAt, 0);
    // The heading contains the emulator's port path, which is not known beforehand, so the whole
    // line is cut from the output and used to find its section.
    const QString sendLine = output.mid(sendAt).section(u'\n', 0, 0);
    EXPECT_EQ(section(sendLine),
              (QStringList{"time plan demo.bld", "shot gallery.sht", "shot welcome.sht", "shot typefaces.sht",
                           "picture pictures/arrow.pct", "picture pictures/colours.pct", "picture pictures/frame.pct",
                           "font fonts/wide.fbm", "font fonts/bold.fbm", "font fonts/plain.fbm"}));
    EXPECT_TRUE(output.contains(QStringLiteral("The panel received 11 messages:"))) << output.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
}

TEST_F(DemoJobTest, testAFailedPassPrintsItsCodeAndText)
{
    // Samples whose welcome shot (the plan's second) holds an unknown command.
    const QString data = lumiscroll::test::freshFolder();
    const QString samples = data + QStringLiteral("/samples");
    // The empty string stands for the samples folder itself. QDir::Files does not descend, so
    // pictures and fonts need rounds of their own.
    for (const QString& sub : {QString(), QStringLiteral("/pictures"), QStringLiteral("/fonts")}) {
        QDir().mkpath(samples + sub);
        const QString from = QStringLiteral(LUMISCROLL_SOURCE_SAMPLES) + sub;
        for (const QString& name : QDir(from).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from + u'/' + name, samples + sub + u'/' + name));
    }
    const QString welcome = samples + QStringLiteral("/welcome.sht");
    lumiscroll::TextReadResult shot = lumiscroll::readTextLines(welcome);
    const qsizetype params = shot.lines.indexOf(QStringLiteral("(%M,Y,00,0,,,,,ShO,,"));
    // Stops the test if the sample shot no longer holds this exact line; an index of -1 must not
    // reach the assignment below.
    ASSERT_GE(params, 0);
    // Only the command letter differs from the original line, so the unknown command is the one
    // thing wrong with the shot.
    shot.lines[params] = QStringLiteral("(%Q,Y,00,0,,,,,ShO,,");
    ASSERT_TRUE(lumiscroll::writeTextLines(welcome, shot.lines));
    // Makes the copied folder the installed data folder for this run. The demonstration accepts
    // its samples because demo.bld was copied along.
    qputenv("LUMISCROLL_DATA_DIR", data.toLocal8Bit());

    const int exitCode = run({});
    // Cleared before the checks, so that later tests in this process do not pick up the altered
    // samples.
    qunsetenv("LUMISCROLL_DATA_DIR");
    // The exit code is the fixed 1, while the pass's own code 277 appears only in the text. As an
    // exit code, 277 would be cut to its low byte, 21.
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(errors.contains(QStringLiteral("Failed with code 277:"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Error 277 in file"))) << errors.toStdString();
    // The error lies in the check pass, so the send pass must not even be announced.
    EXPECT_FALSE(output.contains(QStringLiteral("Send pass to "))) << output.toStdString();
}

TEST_F(DemoJobTest, testWrongCommandLinesShowTheUsage)
{
    // An unknown option, --port without a value, a device without --port, and a stray argument
    // after a valid port.
    for (const QStringList& arguments : {QStringList{"--bogus"}, QStringList{"--port"}, QStringList{"ttyUSB0"},
                                         QStringList{"--port", "ttyUSB0", "-x"}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        // The text of the previous round would otherwise stay in front and satisfy startsWith by
        // itself.
        errors.clear();
        EXPECT_EQ(run(arguments), 2);
        EXPECT_TRUE(errors.startsWith(QStringLiteral("usage: lumiscroll_demo [--port DEVICE]"))) << errors.toStdString();
    }
}

} // namespace
} // namespace demo

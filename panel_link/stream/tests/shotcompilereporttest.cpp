/*
 * Checks how a failed shot compilation reaches its two readers, the diagnostic log and the
 * progress state. The tests compile a few short lines, pass the result to reportShotCompileFailure
 * and compare the log lines or the progress snapshot with what the failure should leave there. A
 * successful compilation must leave both untouched.
 */
#include "panel_link/stream/shotcompilereport.h"

#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"
#include "panel_link/diagnosticlog.h"
#include "panel_link/progressstate.h"
#include "platform/faultbook/faultbook.h"

#include <QFile>

#include <gtest/gtest.h>

namespace wirelink {
namespace {

// The three lines the error text service gives for a code, line number and
// file, whatever its texts are.
QStringList serviceLines(int code, const QString& file, qint64 line)
{
    // FillErrorMessage reads l1 and l3 and overwrites all four strings, so file and line number go
    // in and finished text comes out. l4, the message on one line, is dropped because the log
    // doesn't hold it. The language, 1 for Slovak, has to match the one used by the report.
    std::int32_t help = 0, detail = 0;
    QString l1 = file, l2, l3 = QString::number(line), l4;
    faultbook::FillErrorMessage(code, help, detail, l1, l2, l3, l4, 1);
    return {l1, l2, l3};
}

class ShotCompileReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_log = lumiscroll::test::freshFolder() + QStringLiteral("/check.log");
        m_progress.reset();
    }

    QStringList logLines() const { return lumiscroll::readTextLines(m_log).lines; }

    QString m_log;
    // A state of its own keeps these tests apart from the shared one behind progressState().
    ProgressState m_progress;
    const QString m_shot = QStringLiteral("/data/shots/Hello.sht");
};

TEST_F(ShotCompileReportTest, testSyntaxFailureGoesToLogAndProgress)
{
    const ShotCompilation failure = compileShotLines({QStringLiteral("G"), QStringLiteral("Syn")}, {});
    ASSERT_EQ(failure.result, 277);
    reportShotCompileFailure(failure, m_shot, 1, DiagnosticLog(m_log), m_progress);

    const QStringList service = serviceLines(277, m_shot, 1);
    // The log gets a heading with the code, the three service lines and then the source line that
    // failed. The progress details carry the raw path and line number instead of the service's
    // wording.
    EXPECT_EQ(logLines(), QStringList({QStringLiteral("ERROR 277 *********"), service[0], service[1], service[2],
                                       QStringLiteral("Syn")}));
    const ProgressSnapshot s = m_progress.peek();
    EXPECT_EQ(s.status, 277);
    EXPECT_EQ(s.detail1, m_shot);
    EXPECT_EQ(s.detail2, QStringLiteral("1"));
    EXPECT_EQ(s.detail3, QStringLiteral("Syn"));
    EXPECT_EQ(s.detail4, QString());
}

TEST_F(ShotCompileReportTest, testStreamLimitReportsTheCounter)
{
    ShotCompileOptions options;
    // Six characters bring the byte counter to 7, which is already too much for a limit of 10. The
    // report gives the counter, not the limit, as an extra last log line and as detail4.
    options.streamLimit = 10;
    const ShotCompilation failure = compileShotLines({QStringLiteral("GGGGGG")}, options);
    ASSERT_EQ(failure.result, 270);
    reportShotCompileFailure(failure, m_shot, 0, DiagnosticLog(m_log), m_progress);

    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("ERROR 270 *********"));
    EXPECT_EQ(lines[4], QStringLiteral("GGGGGG"));
    EXPECT_EQ(lines[5], QStringLiteral("Number of byte is 7"));
    EXPECT_EQ(m_progress.peek().detail4, QStringLiteral("7"));
}

TEST_F(ShotCompileReportTest, testOpenRepeatIsReportedAtItsOpener)
{
    ShotCompileOptions options;
    options.firstLineNumber = 0;
    const ShotCompilation failure =
        compileShotLines({QStringLiteral("G"), QStringLiteral("C3,G"), QStringLiteral("R")}, options);
    reportShotCompileFailure(failure, m_shot, 0, DiagnosticLog(QString()), m_progress);
    const ProgressSnapshot s = m_progress.peek();
    EXPECT_EQ(s.status, 273);
    EXPECT_EQ(s.detail2, QStringLiteral("1"));
    EXPECT_EQ(s.detail3, QStringLiteral("C3,G"));
    // No log name, no log file.
    EXPECT_FALSE(QFile::exists(m_log));
}

TEST_F(ShotCompileReportTest, testSuccessReportsNothing)
{
    // The earlier failure serves as a marker: a success must neither replace nor clear it.
    m_progress.recordFailure(99, QStringLiteral("kept"));
    reportShotCompileFailure(compileShotLines({QStringLiteral("G")}, {}), m_shot, 0, DiagnosticLog(m_log), m_progress);
    EXPECT_EQ(m_progress.peek().status, 99);
    EXPECT_FALSE(QFile::exists(m_log));
}

} // namespace
} // namespace wirelink

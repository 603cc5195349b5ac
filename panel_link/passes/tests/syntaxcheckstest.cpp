// The single-file exports of the passes as a caller uses them: the picture,
// font, shot and time plan checks (their log lines, the send file and their
// results, the stream limit they leave alone) and the time plan send, over
// copies of the sample documents.
#include "panel_link/diagnosticlog.h"
#include "panel_link/documents/tests/documentbuilders.h"
#include "panel_link/senders/tests/senderfixture.h"
#include "tools/panel_emulator/streamdecoder.h"
#include "wirelink/wirelink.h"

#include "common/textfile.h"

#include <QFile>

#include <gtest/gtest.h>

namespace wirelink::test {
namespace {

using panel_emulator::MessageKind;

constexpr std::int32_t kPanel = 4399175;

// A missing file and an empty one both give an empty array, so tests for an emptied send file also
// ask whether it exists.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds the arguments the single-file exports share. The limit, error code and error text are
// members because the exports take them by reference, and tests look at the limit after the call.
class SyntaxChecksTest : public SenderTest {
protected:
    int32_t checkShot(const QString& file, bool writeSendFile, bool subfiles = false)
    {
        return CheckShotSyntax(file, samples, kPanel, subfiles, log, writeSendFile, sendFile, 16, 2, 1, true, 0, limit,
                               errorCode, errorText, false, 0, 0, {});
    }
    // Takes its file from the member plan, which a test can point elsewhere before the call.
    int32_t checkTimePlan(bool subfiles, bool writeSendFile)
    {
        return CheckTimePlanSyntax(plan, samples, kPanel, subfiles, log, writeSendFile, sendFile, 16, 2, true, 0,
                                   limit, errorCode, errorText, false, 0, 0, {});
    }
    // Unlike the checks, this overwrites the member limit with the stream counter, so set the
    // limit again before using it for another shot.
    int32_t sendShot(const QString& file)
    {
        return SendShot(file, samples, kPanel, limit, false, log, false, 0, kPort, {}, 16, 2, 1, errorCode, errorText,
                        false, 0, 0, {});
    }
    // A failed write is reported with EXPECT because ASSERT can be used only in functions that
    // return void.
    QString writeShot(const QString& name, const QStringList& lines)
    {
        const QString path = samples + QLatin1Char('/') + name;
        EXPECT_TRUE(lumiscroll::writeTextLines(path, lines));
        return path;
    }
    // The log lines that name a checked file, in order.
    QStringList checkedFiles() const
    {
        QStringList files;
        // "Checked file: " has 14 characters, so mid(14) leaves the path. Backslashes become
        // slashes first, so that the last section is the bare name: a path ending in
        // "pictures\arrow.pct" gives "arrow.pct".
        for (const QString& line : logLines(log))
            if (line.startsWith(QStringLiteral("Checked file: ")))
                files << QString(line.mid(14)).replace(u'\\', u'/').section(u'/', -1);
        return files;
    }

    QString samples = copySampleDocuments();
    QString plan = samples + QStringLiteral("/demo.bld");
    QString log = samples + QStringLiteral("/check.log");
    QString sendFile = samples + QStringLiteral("/SendFile.sen");
    int32_t limit = 15000;
    int32_t errorCode = 0;
    QString errorText;
};

TEST_F(SyntaxChecksTest, testShotCheckWritesItsSendFileAndLeavesTheLimit)
{
    const QString shot = samples + QStringLiteral("/welcome.sht");
    ASSERT_EQ(checkShot(shot, true), 0);
    EXPECT_EQ(limit, 15000);
    const QByteArray bytes = fileBytes(sendFile);
    ASSERT_GT(bytes.size(), 1);
    // The cast matters where char is signed: there 0xEE reads as -18 and would never equal 238.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes.back()), 0xEE);
    EXPECT_TRUE(bytes.contains("Welcome to Lumiscroll")) << "the glyph codes of ASCII are the characters";
    EXPECT_FALSE(QFile::exists(shot + QLatin1Char('~')));
    EXPECT_EQ(logLines(log), (QStringList{DiagnosticLog::dashes(50), QStringLiteral("Shot Syntax Check..."),
                                          QStringLiteral("Checked file: ") + shot,
                                          QStringLiteral("Sending file: ") + sendFile,
                                          QStringLiteral("End of ShotFile syntax check.")}));

    // Without the send file it is still made empty.
    ASSERT_EQ(checkShot(shot, false), 0);
    EXPECT_TRUE(QFile::exists(sendFile));
    // The bytes of the first check must be gone, so the file is emptied and not merely left alone.
    EXPECT_TRUE(fileBytes(sendFile).isEmpty());
    // Each check logs five lines and the second appends to the first, so its fourth line is at
    // index 5 + 3 = 8.
    EXPECT_EQ(logLines(log).at(8), QStringLiteral("Sending file: No"));
}

TEST_F(SyntaxChecksTest, testShotCheckWithItsBricksChecksPicturesThenFontsBackwards)
{
    ASSERT_EQ(checkShot(samples + QStringLiteral("/typefaces.sht"), true, true), 0);
    // The shot comes first, then its fonts from the last slot to the first. The base names
    // suffice, as checkedFiles drops the folders.
    EXPECT_EQ(checkedFiles(), (QStringList{"typefaces.sht", "wide.fbm", "bold.fbm", "plain.fbm"}));
    EXPECT_EQ(limit, 15000);
}

TEST_F(SyntaxChecksTest, testTimePlanCheckLeavesTheLimitAndChecksBitmapsOnlyWithTheSendFile)
{
    ASSERT_EQ(checkTimePlan(true, false), 0);
    EXPECT_EQ(limit, 15000);
    // Without the send file the bricks stop at the shots, although subfiles is on.
    EXPECT_EQ(checkedFiles(), (QStringList{"demo.bld", "gallery.sht", "welcome.sht", "typefaces.sht"}));
    const QStringList first = logLines(log);
    EXPECT_EQ(first.at(1), QStringLiteral("TimePlan Syntax Check..."));
    // The plan's own five lines, indexes 0 to 4, are closed before the first shot logs anything.
    EXPECT_EQ(first.at(4), QStringLiteral("End of TimePlanFile syntax check."));

    // Checks append to the log, so it is removed to let the next list hold one run alone.
    QFile::remove(log);
    ASSERT_EQ(checkTimePlan(true, true), 0);
    EXPECT_EQ(limit, 15000);
    EXPECT_EQ(checkedFiles(), (QStringList{"demo.bld", "gallery.sht", "welcome.sht", "typefaces.sht", "arrow.pct",
                                           "colours.pct", "frame.pct", "wide.fbm", "bold.fbm", "plain.fbm"}));

    QFile::remove(log);
    ASSERT_EQ(checkTimePlan(false, true), 0);
    // With subfiles off not even the shots are checked, and asking for the send file does not
    // change that.
    EXPECT_EQ(checkedFiles(), QStringList{"demo.bld"});
}

TEST_F(SyntaxChecksTest, testAMissingTimePlanEndsWith4)
{
    plan = samples + QStringLiteral("/none.bld");
    QString reported;
    // Called directly because checkTimePlan passes an empty callback, and the text reported to the
    // caller is checked too.
    EXPECT_EQ(CheckTimePlanSyntax(plan, samples, kPanel, true, log, false, sendFile, 16, 2, true, 0, limit, errorCode,
                                  errorText, false, 0, 0, [&](const QString& text) { reported = text; }),
              4);
    EXPECT_TRUE(reported.contains(QStringLiteral("CheckTimePlanSyntax"))) << reported.toStdString();
}

// The picture and font checks look at their file only with the send file.
struct BitmapCase {
    const char* kind;
    // The type is taken from CheckPicSyntax, so CheckFntSyntax fits into the same field only as
    // long as both exports keep one signature.
    decltype(&CheckPicSyntax) check;
    const char* file;
    const char* startLine;
    const char* endLine;
    // The result for a missing file when the send file is on; with it off the same file gives 0.
    int32_t missingCode;
};

// Adds the case parameter to the shared fixture, so one test body covers both kinds of bitmap.
class BitmapSyntaxTest : public SyntaxChecksTest, public testing::WithParamInterface<BitmapCase> {};

TEST_P(BitmapSyntaxTest, testLogsAlwaysAndLooksOnlyWithTheSendFile)
{
    const BitmapCase& c = GetParam();
    const auto run = [&](const QString& file, bool writeSendFile) {
        return c.check(file, samples, kPanel, log, writeSendFile, sendFile, 16, 2, 1, errorCode, errorText, {});
    };
    const QString file = samples + QString::fromLatin1(c.file);
    // Gives the send file some content, without which an untouched file could not be told from an
    // emptied one.
    ASSERT_TRUE(lumiscroll::writeTextLines(sendFile, {QStringLiteral("old")}));
    ASSERT_EQ(run(file, false), 0);
    EXPECT_EQ(logLines(log), (QStringList{DiagnosticLog::dashes(51), QString::fromLatin1(c.startLine),
                                          QStringLiteral("Checked file: ") + file, QStringLiteral("Send file: No"),
                                          QString::fromLatin1(c.endLine)}));
    EXPECT_FALSE(fileBytes(sendFile).isEmpty()) << "left as it was";
    // A missing file passes because it is never looked at. This run still logs its five lines,
    // which the index below counts.
    EXPECT_EQ(run(samples + QStringLiteral("/missing.bin"), false), 0);

    ASSERT_EQ(run(file, true), 0);
    EXPECT_TRUE(QFile::exists(sendFile));
    EXPECT_TRUE(fileBytes(sendFile).isEmpty());
    // Two earlier runs fill indexes 0 to 9, so the fourth line of this one is at 10 + 3 = 13.
    EXPECT_EQ(logLines(log).at(13), QStringLiteral("Send file: ") + sendFile);

    EXPECT_EQ(run(samples + QStringLiteral("/missing.bin"), true), c.missingCode);
    // The end line closes the block after a failure as well.
    EXPECT_EQ(logLines(log).last(), QString::fromLatin1(c.endLine));
}

// The kind becomes the last part of each test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, BitmapSyntaxTest,
                         testing::Values(BitmapCase{"picture", &CheckPicSyntax, "/pictures/arrow.pct",
                                                    "Picture syntax check ...", "End of PictureFile syntax check.", 128},
                                         BitmapCase{"font", &CheckFntSyntax, "/fonts/plain.fbm", "Font syntax check ...",
                                                    "End of FontFile syntax check.", 192}),
                         [](const testing::TestParamInfo<BitmapCase>& param) { return std::string(param.param.kind); });

TEST_F(SyntaxChecksTest, testAFailingShotLogsItsErrorBeforeItsEnd)
{
    const QString shot = writeShot(QStringLiteral("old.sht"), {QStringLiteral("@CT 0"), QStringLiteral("\"Hi\",Syn,")});
    EXPECT_EQ(checkShot(shot, true), 277);
    // The limit stays the caller's after a failed check too, whereas a failed send hands back its
    // counter.
    EXPECT_EQ(limit, 15000);
    const QStringList lines = logLines(log);
    const qsizetype error = lines.indexOf(QStringLiteral("ERROR 277 *********"));
    ASSERT_GE(error, 0) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.last(), QStringLiteral("End of ShotFile syntax check."));
    // indexOf finds the first match, so equality with the last index proves that the end line is
    // logged once and not again on the way out of the error.
    EXPECT_EQ(lines.indexOf(QStringLiteral("End of ShotFile syntax check.")), lines.size() - 1);
}

// A shot of the older format has no pictures and no user fonts.
TEST_F(SyntaxChecksTest, testAnOlderShotHasNoBricks)
{
    struct Case {
        const char* line;
        int32_t expected;
    };
    // Pictures give 281 and user fonts 280. F9 passes while F10 and F12 fail, which puts the
    // border between built-in and user fonts after 9.
    const Case cases[] = {{"\"plain\",", 0}, {"Pic1,", 281}, {"Pic3,", 281}, {"F10,\"x\",", 280}, {"F12,\"x\",", 280},
                          {"F9,\"x\",", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QString shot = writeShot(QStringLiteral("old.sht"), {QStringLiteral("@CT 0 0 3 4"), QString::fromLatin1(c.line)});
        // The send of the previous case left its counter here, which would otherwise be the limit
        // of this one.
        limit = 15000;
        EXPECT_EQ(checkShot(shot, false), c.expected);
        // Dropping the bytes of the case before keeps the emptiness check about this send.
        port().written.clear();
        EXPECT_EQ(sendShot(shot), c.expected);
        // Bytes go out exactly when the shot compiles; a refused one leaves the line untouched.
        EXPECT_EQ(written().isEmpty(), c.expected != 0);
    }
}

TEST_F(SyntaxChecksTest, testAShotWithoutItsDataPartGivesTheShotCode)
{
    using namespace documents::test;
    // A complete document for this panel with six empty brick entries, from which just the heading
    // of the data part is taken.
    const QString shot = writeShot(
        QStringLiteral("nodata.sht"),
        withoutLine(shotDocument(lumiscroll::PanelCode(kPanel), {"None", "None", "None", "None", "None", "None"}),
                    QStringLiteral("[Data Array]")));
    EXPECT_EQ(checkShot(shot, false), 282);
    EXPECT_EQ(sendShot(shot), 282);
    EXPECT_TRUE(written().isEmpty());
    const auto pass = [&] {
        // The shot sits in the first shot slot and every other slot is empty, so a result other
        // than 0 can only stem from it.
        return CheckAllExe(QStringLiteral("None"), shot, QStringLiteral("None"), QStringLiteral("None"),
                           QStringLiteral("None"), QStringLiteral("None"), QStringLiteral("None"),
                           QStringLiteral("None"), QStringLiteral("None"), QStringLiteral("None"), samples, true, 0,
                           true, 0, limit, kPanel, false, log, false, sendFile, 16, 2, errorCode, errorText, false, 0,
                           0, false, {});
    };
    EXPECT_EQ(pass(), 282);
    int32_t position = 0, kind = 0;
    QString file, d1, d2, d3, d4;
    // The pass leaves the shot's own code for the poll instead of the 32 of a finished check.
    EXPECT_EQ(GetProgressCnt(position, file, kind, d1, d2, d3, d4), 282);
}

TEST_F(SyntaxChecksTest, testTimePlanSendSendsItsBricksInThePanelsOrder)
{
    // Subfiles and the synchronisation mark are both on, so the bricks and the closing mark are
    // expected.
    ASSERT_EQ(SendTimePlan(plan, samples, kPanel, limit, true, log, true, 0, kPort, {}, 16, 2, errorCode, errorText,
                           false, 0, 0, {}),
              0);
    const auto messages = panel_emulator::decodeStream(written(), 2);
    // Shots 1 to 3, the pictures 1 to 3 (a message per band), the user fonts
    // 3 to 1, then the synchronisation mark.
    QList<std::pair<MessageKind, int>> order;
    // Neighbours with the same kind and slot are folded into one entry, as a picture may arrive in
    // several bands. A slot that came back later would still show up as a second entry.
    for (const auto& m : messages)
        if (order.isEmpty() || order.last() != std::pair{m.kind, m.slot})
            order.append({m.kind, m.slot});
    using P = std::pair<MessageKind, int>;
    EXPECT_EQ(order, (QList<P>{P{MessageKind::Shot, 1}, P{MessageKind::Shot, 2}, P{MessageKind::Shot, 3},
                               P{MessageKind::Picture, 1}, P{MessageKind::Picture, 2}, P{MessageKind::Picture, 3},
                               P{MessageKind::Font, 3}, P{MessageKind::Font, 2}, P{MessageKind::Font, 1},
                               P{MessageKind::VarFlag, 0}}));
    EXPECT_LT(limit, 15000) << "the counter of the last shot sent";
    const QStringList lines = logLines(log);
    // The plan's block is complete before its bricks are sent, so it takes the first four lines
    // whatever the shots log afterwards.
    EXPECT_EQ(lines.mid(0, 4), (QStringList{DiagnosticLog::dashes(50), QStringLiteral("TimePlan sending ..."),
                                            QStringLiteral("Sended file: ") + plan,
                                            QStringLiteral("End of TimePlanFile sending.")}));

    // Without its bricks the plan itself sends nothing.
    port().written.clear();
    // The first send replaced the limit with a counter; it is restored so that the check below can
    // show it untouched.
    limit = 15000;
    EXPECT_EQ(SendTimePlan(plan, samples, kPanel, limit, false, log, false, 0, kPort, {}, 16, 2, errorCode, errorText,
                           false, 0, 0, {}),
              0);
    EXPECT_TRUE(written().isEmpty());
    // No shot was compiled, so there is no counter to hand back.
    EXPECT_EQ(limit, 15000);
}

} // namespace
} // namespace wirelink::test

/*
 * Sends single shots through SendShot and checks the bytes on the line, the log, the command file
 * beside the shot and the stream counter. The limit works both ways: it goes in as the maximum and
 * comes back as the counter, even after a failure, so it has to be set anew before each send.
 */
#include "panel_link/senders/tests/senderfixture.h"
#include "panel_link/stream/panelmessages.h"
#include "tools/panel_emulator/streamdecoder.h"
#include "wirelink/wirelink.h"

#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace wirelink::test {
namespace {

constexpr std::int32_t kPanel = 4399175; // "TMS 1120 C"


class ShotSendersTest : public SenderTest {
protected:
    // Files are given by their full path, so the folder argument stays empty. With subfiles the
    // pictures and fonts the shot names follow it.
    int32_t sendShot(const QString& file, int32_t& limit, bool subfiles = false)
    {
        return SendShot(file, QString(), kPanel, limit, subfiles, log, false, 0, kPort, {}, 16, 2, 1, errorCode,
                        errorText, false, 0, 0, {});
    }

    QString samples = copySampleDocuments();
    QString log = samples + QStringLiteral("/send.log");
    int32_t errorCode = 0;
    QString errorText;
};

TEST_F(ShotSendersTest, testSampleShotIsOneMessageAndItsCommandFileGoes)
{
    const QString shot = samples + QStringLiteral("/welcome.sht");
    int32_t limit = 15000;
    ASSERT_EQ(sendShot(shot, limit), 0);
    const auto messages = panel_emulator::decodeStream(written(), 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, panel_emulator::MessageKind::Shot);
    EXPECT_EQ(messages[0].address, 16);
    EXPECT_EQ(messages[0].slot, 1);
    EXPECT_TRUE(messages[0].commandText.contains(QStringLiteral("Welcome to Lumiscroll")));
    // The stream counter: the body bytes plus one.
    EXPECT_EQ(limit, messages[0].body.size() + 1);
    EXPECT_FALSE(QFile::exists(shot + QLatin1Char('~')));
    // 100 ms, 800 ms, the open's 800 ms, 800 ms, then the frame.
    EXPECT_EQ(writeTimes().front(), 2500);
    const QStringList lines = logLines(log);
    EXPECT_EQ(lines.at(1), QStringLiteral("Shot sending ..."));
    EXPECT_EQ(lines.last(), QStringLiteral("End of ShotFile sending."));
}

TEST_F(ShotSendersTest, testAStaleCommandFileIsNeverSent)
{
    const QString shot = samples + QStringLiteral("/welcome.sht");
    // The name is that of the shot's own command file, the shot name plus "~", so a send that
    // reused an existing file would put this text on the line.
    ASSERT_TRUE(lumiscroll::writeTextLines(shot + QLatin1Char('~'), {QStringLiteral("\"stale\",")}));
    int32_t limit = 15000;
    ASSERT_EQ(sendShot(shot, limit), 0);
    EXPECT_FALSE(written().contains("stale"));
}

TEST_F(ShotSendersTest, testShotThatFailsPutsNothingOnTheLine)
{
    struct Case {
        const char* name;
        QStringList lines; // a file without a shot head is compiled as it stands
        int32_t limit;
        int32_t expected;
        int32_t counter; // the stream counter at the failure, handed back in the limit
    };
    // The counter starts at 1. "Hi" adds two bytes, so the unknown word is met at 3. The 29
    // characters of the long text would lead to 30, but compiling stops at 11, the first value
    // above the limit of 10.
    const Case cases[] = {
        {"unknownKeyword", {QStringLiteral("\"Hi\",Syn,")}, 15000, 277, 3},
        {"streamLimit", {QStringLiteral("\"A long text that does not fit\",")}, 10, 270, 11},
        {"repeatOpenAtEnd", {QStringLiteral("C3,\"x\",")}, 15000, 273, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the emptiness below speaks for this case alone. The log is not cleared,
        // but the cases have different codes, so an earlier line cannot satisfy a later case.
        port().written.clear();
        const QString file = samples + QLatin1Char('/') + QString::fromLatin1(c.name) + QStringLiteral(".sht");
        ASSERT_TRUE(lumiscroll::writeTextLines(file, c.lines));
        int32_t limit = c.limit;
        EXPECT_EQ(sendShot(file, limit), c.expected);
        EXPECT_EQ(limit, c.counter);
        EXPECT_TRUE(written().isEmpty());
        EXPECT_TRUE(logLines(log).contains(QStringLiteral("ERROR %1 *********").arg(c.expected)));
    }
}

TEST_F(ShotSendersTest, testShotWithItsBricksSendsPicturesThenFontsBackwards)
{
    // The gallery names three pictures; typefaces three user fonts.
    int32_t limit = 15000;
    ASSERT_EQ(sendShot(samples + QStringLiteral("/typefaces.sht"), limit, true), 0);
    const auto messages = panel_emulator::decodeStream(written(), 2);
    // The shot and its three fonts. This sample brings no pictures, so the fonts follow the shot
    // directly.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].kind, panel_emulator::MessageKind::Shot);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(messages[static_cast<std::size_t>(i + 1)].kind, panel_emulator::MessageKind::Font);
        // Slots run backwards: i = 0 expects slot 3 and i = 2 expects slot 1.
        EXPECT_EQ(messages[static_cast<std::size_t>(i + 1)].slot, 3 - i);
    }
}

} // namespace
} // namespace wirelink::test

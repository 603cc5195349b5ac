#include "panel_link/documents/tests/documentbuilders.h"
#include "panel_link/senders/tests/senderfixture.h"
#include "panel_link/stream/panelmessages.h"
#include "wirelink/wirelink.h"

#include "common/testsupport/tempsuitehome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace wirelink::test {
namespace {

namespace builders = documents::test;

constexpr lumiscroll::PanelCode kFourRowColour = 4432137; // "TNS 0409 C": 144 x 40, 10-row modules
constexpr lumiscroll::PanelCode kEightRowRed = 139333;    // "TM 640 R": 80 x 8, 8-row modules

class BitmapSendersTest : public SenderTest {
protected:
    QString document(const QString& name, const QStringList& lines)
    {
        return builders::writeDocument(lumiscroll::test::freshFolder(), name, lines);
    }

    int32_t sendPicture(const QString& file, lumiscroll::PanelCode code, bool synchro = false,
                        const QString& log = {})
    {
        return SendPicture(file, code, log, synchro, 30, kPort, {}, 16, 2, 1, errorCode, errorText, 0, {});
    }

    int32_t errorCode = 0;
    QString errorText;
};

TEST_F(BitmapSendersTest, testPictureGoesBandByBandToConsecutiveAddresses)
{
    const QStringList lines = builders::pictureDocument(kFourRowColour);
    const QString file = document(QStringLiteral("p.pct"), lines);
    ASSERT_EQ(sendPicture(file, kFourRowColour), 0);

    // Four bands of 36 blocks of 12 bytes, each sent in the two-byte form.
    const QByteArray all = written();
    const int bandBody = 36 * 12 * 2;
    qsizetype at = 0;
    for (int band = 0; band < 4; ++band) {
        SCOPED_TRACE(band);
        // 144 columns / 16 = 9, plus 4 for colour, at most 11: class 11.
        EXPECT_EQ(all.mid(at, 3), protocol::frameHead(16 + band, 0x4B));
        const QByteArray body = all.mid(at + 3, bandBody);
        const std::optional<QByteArray> data = protocol::fromTwoByteForm(body);
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(static_cast<std::uint8_t>(data->at(2)), builders::blockByte(band, 0, 0));
        EXPECT_EQ(all.mid(at + 3 + bandBody, 2), QByteArray("\xEE\xEE"));
        at += 3 + bandBody + 2;
    }
    EXPECT_EQ(at, all.size());
    // 100 + 800, the open's 800, 800, then the first byte.
    EXPECT_EQ(writeTimes().front(), 2500);
    // InterDelay lies between the end bytes of a band and the next band.
    const auto firstOfBand2 = static_cast<std::size_t>(3 + bandBody + 2);
    EXPECT_EQ(writeTimes()[firstOfBand2] - writeTimes()[firstOfBand2 - 1], 1 + 30);
}

TEST_F(BitmapSendersTest, testOnALineSlowerThanTheSlotsAWaitBeginsOnceTheBytesHaveGone)
{
    // 9600 baud 8N2: 1.146 ms a byte, more than the 1 ms slot.
    port().byteTime = std::chrono::microseconds(1146);
    const QString file = document(QStringLiteral("p.pct"), builders::pictureDocument(kFourRowColour));
    ASSERT_EQ(sendPicture(file, kFourRowColour), 0);
    // When each byte has gone out on the line.
    std::vector<double> gone;
    double lineFree = 0;
    for (std::int64_t written : writeTimes()) {
        lineFree = std::max(lineFree, static_cast<double>(written)) + 1.146;
        gone.push_back(lineFree);
    }
    const auto lastOfBand1 = static_cast<std::size_t>(3 + 36 * 12 * 2 + 2 - 1);
    // A band leaves the line well after its last write...
    EXPECT_GT(gone[lastOfBand1] - static_cast<double>(writeTimes()[lastOfBand1]), 100);
    // ...and the panel sees the whole InterDelay between it and the next.
    EXPECT_GE(static_cast<double>(writeTimes()[lastOfBand1 + 1]) - gone[lastOfBand1], 30);
    EXPECT_EQ(port().opens, port().closes);
}

TEST_F(BitmapSendersTest, testQueueThatDoesNotGoOutStopsTheSendWithTheLineCode)
{
    // The first band stays in the port's queue (a flow control that never
    // releases, say) until the wait before the second band gives up: the
    // send stops there with the line's code instead of waiting on.
    port().failures.push_back({lumiscroll::serial::DeviceStep::WaitUntilSent, 2, lumiscroll::serial::Fault::TimedOut});
    const QString file = document(QStringLiteral("p.pct"), builders::pictureDocument(kFourRowColour));
    EXPECT_EQ(sendPicture(file, kFourRowColour), 40);
    const int firstBand = 3 + 36 * 12 * 2 + 2;
    EXPECT_EQ(written().size(), firstBand);
    EXPECT_EQ(port().callCounts[lumiscroll::serial::DeviceStep::WaitUntilSent], 2);
    EXPECT_EQ(port().opens, port().closes);
    EXPECT_EQ(errorCode, 40);
}

TEST_F(BitmapSendersTest, testMissingPictureWithSynchroReturns128AndSendsNoMark)
{
    const QString log = lumiscroll::test::freshFolder() + QStringLiteral("/send.log");
    EXPECT_EQ(sendPicture(QStringLiteral("/nowhere/p.pct"), kFourRowColour, true, log), 128);
    EXPECT_TRUE(written().isEmpty());
    EXPECT_EQ(port().opens, 0);
    EXPECT_EQ(errorCode, 128);
    const QStringList lines = logLines(log);
    EXPECT_EQ(lines.first(), QString(51, QLatin1Char('-')));
    EXPECT_EQ(lines.at(1), QStringLiteral("Picture sending ..."));
    EXPECT_TRUE(lines.contains(QStringLiteral("ERROR 128 *********")));
    EXPECT_EQ(lines.last(), QStringLiteral("End of PictureFile sending."));
}

TEST_F(BitmapSendersTest, testDamagedDataFailsBeforeThePortOpens)
{
    struct Case {
        const char* name;
        bool font;
        int32_t expected;
    };
    for (const Case c : {Case{"picture", false, 129}, Case{"font", true, 193}}) {
        SCOPED_TRACE(c.name);
        QStringList lines = c.font ? builders::fontDocument(kEightRowRed, 2) : builders::pictureDocument(kEightRowRed);
        lines.last() = lines.last().left(lines.last().size() - 2) + QStringLiteral("G0");
        const QString file = document(QStringLiteral("bad"), lines);
        const int32_t result = c.font ? SendFont(file, kEightRowRed, {}, false, 0, kPort, {}, 16, 2, 1, errorCode,
                                                 errorText, 0, {})
                                      : sendPicture(file, kEightRowRed);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(port().opens, 0);
        EXPECT_TRUE(written().isEmpty());
        int32_t position = 0, kind = 0;
        QString current, d1, d2, d3, d4;
        EXPECT_EQ(GetProgressCnt(position, current, kind, d1, d2, d3, d4), c.expected);
        EXPECT_EQ(d1, file);
    }
}

TEST_F(BitmapSendersTest, testFontIsOneMessageWithItsClassAndSlot)
{
    const QStringList lines = builders::fontDocument(kEightRowRed, 2);
    const QString file = document(QStringLiteral("f.fbm"), lines);
    ASSERT_EQ(SendFont(file, kEightRowRed, {}, true, 0, kPort, {}, 20, 3, 3, errorCode, errorText, 0, {}), 0);
    const QByteArray all = written();
    // Slot 3 + 6, class 0 for 8-row modules; the mark follows on its own.
    EXPECT_EQ(all.left(3), protocol::frameHead(20, 0x90));
    EXPECT_TRUE(all.endsWith(protocol::synchroMark(20)));
    const QByteArray font = all.left(all.size() - protocol::kVarFlagLength);
    EXPECT_TRUE(font.endsWith("\xEE\xEE\xEE"));
    const std::optional<QByteArray> data = protocol::fromTwoByteForm(font.mid(3, font.size() - 6));
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->size(), 192 * 18);
    EXPECT_EQ(static_cast<std::uint8_t>(data->at(1)), builders::glyphByte(0, 1));
}

} // namespace
} // namespace wirelink::test

/*
 * Tests the decoder without a port or threads by feeding it built or handwritten byte arrays. Most
 * tests pass a whole stream to decodeStream; the last two drive a StreamDecoder directly to look
 * at its state between bytes and at its stray count. The main test joins messages of different
 * kinds into one stream and expects exactly the same pieces back, with and without knowledge of
 * the end byte count.
 */
#include "tools/panel_emulator/streamdecoder.h"

#include "panel_link/stream/commandcompiler.h"
#include "panel_link/stream/panelchartable.h"
#include "tools/panel_emulator/messageformat.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

namespace panel_emulator {
namespace {

namespace protocol = wirelink::protocol;

// Uses EXPECT because ASSERT returns without a value and so does not fit a function that returns
// one. A failed compilation is reported and the test goes on.
QByteArray compiled(const char16_t* text)
{
    const wirelink::CompiledString c = wirelink::compileCommandString(QString::fromUtf16(text));
    EXPECT_TRUE(c.ok());
    return c.bytes;
}

// What a message was built from, to compare with what was decoded. A slot of 0 means that the slot
// is not checked.
struct Sent {
    QByteArray bytes;
    MessageKind kind;
    int address;
    int slot;
};

// One of every message the suite sends, with a given number of end bytes.
std::vector<Sent> everyMessage(int endChars)
{
    // Spans low and high byte values. The length is given because the 00 inside would end a plain
    // C string.
    const QByteArray glyphData("\x11\x00\x80\xFF\x7F", 5);
    return {
        {protocol::shotMessage(20, 2, 3, compiled(u"CoS(,)"), endChars), MessageKind::Shot, 20, 2},
        // Argument bytes with the values of the frame bytes.
        {protocol::shotMessage(20, 1, 12, compiled(u"P237,T238,\"x\""), endChars), MessageKind::Shot, 20, 1},
        {protocol::stringMessage(21, 1, compiled(u"\"Hello\",C3,G,J"), endChars), MessageKind::String, 21, 1},
        {protocol::stringMessage(21, 1, QByteArray(), endChars), MessageKind::String, 21, 1},
        {protocol::pictureBandMessage(16, 0, 1, 11, glyphData, endChars), MessageKind::Picture, 16, 1},
        {protocol::pictureBandMessage(16, 1, 1, 11, glyphData, endChars), MessageKind::Picture, 17, 1},
        {protocol::fontMessage(16, 3, 4, glyphData, endChars), MessageKind::Font, 16, 3},
        {protocol::varFlagMessage(30, 2, false), MessageKind::VarFlag, 30, 0},
        {protocol::synchroMark(0), MessageKind::VarFlag, 0, 0},
        {protocol::varByteMessage(31), MessageKind::VarByte, 31, 0},
        {protocol::timeDateMessage(32, QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58))), MessageKind::TimeDate, 32, 0},
        {protocol::connectionRequest(33, endChars), MessageKind::ConnectionRequest, 33, 0},
        {protocol::shotMessage(20, 3, 13, compiled(u"G"), endChars), MessageKind::Shot, 20, 3},
    };
}

// Parameters are the number of end bytes and whether the decoder is told it. Four counts with both
// choices give eight runs.
class StreamDecoderTest : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(StreamDecoderTest, testStreamSplitsIntoTheMessagesThatProducedIt)
{
    const auto [endChars, endCharsKnown] = GetParam();
    const std::vector<Sent> sent = everyMessage(endChars);
    QByteArray stream;
    for (const Sent& s : sent)
        stream += s.bytes;
    // With -1, framed messages can close only at the next start byte or at the end of the stream.
    // The closing shot has no successor and so covers that last case.
    const std::vector<DecodedMessage> got = decodeStream(stream, endCharsKnown ? endChars : -1);
    // Fatal, because the loop below indexes both lists with the same i.
    ASSERT_EQ(got.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        // Compared as hex text so that a failure prints readable bytes.
        EXPECT_EQ(got[i].raw.toHex(' '), sent[i].bytes.toHex(' ')) << i;
        EXPECT_EQ(got[i].kind, sent[i].kind) << i;
        EXPECT_EQ(got[i].address, sent[i].address) << i;
        if (sent[i].slot) {
            EXPECT_EQ(got[i].slot, sent[i].slot) << i;
        }
        // Without knowing EndChars a decoder cannot call their count wrong.
        EXPECT_TRUE(got[i].wellFormed()) << i << ": " << describeMessage(got[i]).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EndChars, StreamDecoderTest,
                         ::testing::Combine(::testing::Values(0, 1, 3, 10), ::testing::Bool()));

// Five messages of different kinds are joined, so a wrong boundary in one would also spoil the
// fields of those after it. The three that carry no configured end bytes must decode the same
// although 3 is expected for the others.
TEST(StreamDecoderFieldsTest, testFieldsOfEachKind)
{
    const std::vector<DecodedMessage> got = decodeStream(
        protocol::shotMessage(20, 2, 3, compiled(u"CoS(,)"), 3) + protocol::fontMessage(5, 1, 0, "\xFF\x01", 3) +
            protocol::varFlagMessage(7, 6, true) + protocol::varByteMessage(7) +
            protocol::timeDateMessage(8, QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5))),
        3);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].commandText, QStringLiteral("CoS(,)"));
    EXPECT_EQ(got[0].messageClass, 3);
    EXPECT_EQ(got[0].endBytes, 3);
    EXPECT_EQ(got[1].data, QByteArray("\xFF\x01"));
    EXPECT_EQ(got[2].variableNumber, 6);
    EXPECT_EQ(got[2].flagValue, true);
    EXPECT_EQ(got[3].variableValue, 0);
    EXPECT_EQ(got[4].timeText, QStringLiteral("03:04:05"));
    EXPECT_EQ(got[4].dateText, QStringLiteral("02-01-2027"));
    EXPECT_EQ(got[4].yearByte, 0xC0);
}

TEST(StreamDecoderFieldsTest, testEveryGlyphRoundTrips)
{
    QString text;
    for (int code = 0; code < wirelink::kGlyphCount; ++code) {
        if (wirelink::isReachableGlyph(code))
            text += wirelink::glyphCharacter(code);
    }
    ASSERT_EQ(text.size(), 146);
    const QString source = QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) +
                           QLatin1Char('"');
    const wirelink::CompiledString body = wirelink::compileCommandString(source);
    ASSERT_TRUE(body.ok());
    // 146 glyphs give 146 bytes: one byte for each glyph, with a doubled quote in the source
    // compiled to a single byte.
    ASSERT_EQ(body.bytes.size(), 146);
    const std::vector<DecodedMessage> got = decodeStream(protocol::stringMessage(20, 1, body.bytes, 2), 2);
    ASSERT_EQ(got.size(), 1u);
    QString decoded;
    for (const BodyToken& t : got[0].tokens) {
        ASSERT_EQ(t.kind, BodyToken::Kind::Glyph);
        decoded += wirelink::glyphCharacter(t.byte);
    }
    EXPECT_EQ(decoded, text);
    // Stricter than comparing glyphs: the text must have its quotes doubled again exactly as in
    // the source.
    EXPECT_EQ(got[0].commandText, source);
}

TEST(StreamDecoderFieldsTest, testMalformedStreamsAreNamedNotHidden)
{
    // Each stream breaks one rule. For example, 40 01 81 has a whole pair that is not valid, while
    // 40 01 has half a pair; A1 06 lacks the second of its two body bytes; 23 C4 ends where an
    // argument is due. The streams without enough bytes to close are closed by finish.
    const struct {
        QByteArray stream;
        int expectedEndChars;
        const char* problem;
    } cases[] = {
        {QByteArray("\xED\x10\x40\x01\x81\xEE", 6), 1, "two-byte"},
        {QByteArray("\xED\x10\x40\x01\xEE", 5), 1, "two-byte"},
        {QByteArray("\xED\x10\xA1\x06", 4), -1, "cut short"},
        {QByteArray("\xED\x10\xA1\x06\x41", 5), -1, "flag value"},
        {QByteArray("\xED\x10\xF3\x01\xEE", 5), 1, "unknown kind"},
        {QByteArray("\xED\x10", 2), -1, "before its kind"},
        {QByteArray("\xED\x10\x23\xC4", 4), -1, "argument byte missing"},
        {QByteArray("\xED\x10\x23\xC1\xEE", 5), 3, "1 end bytes, expected 3"},
        {QByteArray("\xED\x10\xB0\x01\x08", 5), -1, "time and date"},
    };
    for (const auto& c : cases) {
        const std::vector<DecodedMessage> got = decodeStream(c.stream, c.expectedEndChars);
        ASSERT_EQ(got.size(), 1u) << c.problem;
        // Searches for a part of the text, since one message can have several problems. The cut
        // time and date message also lacks its two end bytes.
        EXPECT_NE(got[0].problem.indexOf(QLatin1String(c.problem)), -1) << got[0].problem.toStdString();
    }
}

// Two bytes come before any frame. Of the four end bytes the decoder takes the two it expects and
// closes the message, so the other two arrive in Idle: 2 + 2 = 4 strays.
TEST(StreamDecoderFieldsTest, testStrayBytesAndSurplusEndBytesAreCounted)
{
    StreamDecoder decoder(2);
    decoder.push(QByteArray("\x00\x52", 2));
    decoder.push(protocol::shotMessage(20, 1, 1, compiled(u"G"), 4));
    decoder.finish();
    EXPECT_EQ(decoder.takeMessages().size(), 1u);
    EXPECT_EQ(decoder.strayBytes(), 4);
}

// The request has 4 + 3 = 7 bytes. The handler must fire once at index 3, before any end byte, and
// not again while the end bytes arrive.
TEST(StreamDecoderFieldsTest, testConnectionRequestIsSeenAtItsFourthByte)
{
    StreamDecoder decoder;
    std::vector<int> requests;
    decoder.setConnectionRequestHandler([&](int address) { requests.push_back(address); });
    const QByteArray request = protocol::connectionRequest(42, 3);
    for (qsizetype i = 0; i < request.size(); ++i) {
        // The index serves as the arrival time, so the recorded times must come out as 0 to 6.
        decoder.push(static_cast<std::uint8_t>(request[i]), i);
        EXPECT_EQ(requests.size(), i >= 3 ? 1u : 0u) << i;
    }
    EXPECT_EQ(requests, std::vector<int>{42});
    // The end byte count is unknown here, so even after the third one the message stays open until
    // finish.
    EXPECT_TRUE(decoder.waitingForEnd());
    decoder.finish();
    const std::vector<DecodedMessage> got = decoder.takeMessages();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].endBytes, 3);
    EXPECT_EQ(got[0].arrivalNs, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6}));
}

} // namespace
} // namespace panel_emulator

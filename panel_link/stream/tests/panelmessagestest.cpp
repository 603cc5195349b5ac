/*
 * Pins the exact bytes of the messages sent to a panel: 0xED, the address, a kind byte, the body
 * and, for several of them, a tail of 0xEE bytes. The kind byte joins a slot with a shot nibble or
 * a font or picture class, so those helpers are checked on their own as well as inside whole
 * messages. The last test goes the other way and reads kind and slot back from the byte. Expected
 * messages are built with bytes() and compared as hex text, so that a failure shows which byte
 * differs.
 */
#include "panel_link/stream/panelmessages.h"

#include "panel_link/stream/commandcompiler.h"

#include <QDate>
#include <QTime>


#include "panel_link/stream/tests/testbytes.h"

#include <gtest/gtest.h>

namespace wirelink::protocol {
namespace {

using test::bytes;

std::string hex(const QByteArray& b)
{
    return b.toHex(' ').toStdString();
}

constexpr lumiscroll::PanelCode kTm640C = 0x00422045;

TEST(PanelMessagesTest, testClearPanelAsShot2ToAddress20OfATm640C)
{
    const CompiledString body = compileCommandString(u"CoS(,)");
    ASSERT_TRUE(body.ok());
    // 0x23 is slot 2 in the high nibble and shot type 3 in the low one. 245 and 198 are the
    // compiled body, and the last argument is the number of 0xEE bytes added, so 0 ends the
    // message right after the body.
    EXPECT_EQ(hex(shotMessage(20, 2, shotTypeNibble(kTm640C), body.bytes, 3)),
              hex(bytes({0xED, 20, 0x23, 245, 198, 0xEE, 0xEE, 0xEE})));
    EXPECT_EQ(hex(shotMessage(20, 2, 3, body.bytes, 0)), hex(bytes({0xED, 20, 0x23, 245, 198})));
}

struct NibbleCase {
    lumiscroll::PanelCode code;
    int nibble;
};

// With module type 3 the number of columns matters as well: in colour set 1, 9 columns give 5
// while 4 and 5 columns give 13. A code that is no known model falls back to 1.
const NibbleCase kNibbleCases[] = {
    {0x00422045, 3},  // TM 640 C: module type 2, 5 columns, colour set 1
    {0x00122044, 0},  // TM 512 RH: 4 columns
    {0x00022045, 1},  // TM 640 R
    {0x00432049, 5},  // TMS 1440 C: module type 3, 9 columns, colour set 1
    {0x00432045, 13}, // TMS 800 C: module type 3, 5 columns, colour set 1
    {0x00032047, 12}, // TMS 1120 R
    {0x0043A109, 5},  // TNS 0409 C: module type 3, 9 columns, colour set 1
    {0x4013A0C7, 12}, // DNS 0307 RH: module type 3, 7 columns
    {0x0443C0C4, 13}, // TMN 304 C + 3: module type 3, 4 columns, colour set 1
    {0x40434044, 13}, // DMK 640 C
    {0x00000000, 1},  // not a model
    {0x00422046, 1},  // module type 2 but not in the model table
    {-1, 1},
};

TEST(PanelMessagesTest, testShotTypeNibbleOfPanelCodes)
{
    for (const NibbleCase& c : kNibbleCases)
        EXPECT_EQ(shotTypeNibble(c.code), c.nibble) << std::hex << c.code;
}

TEST(PanelMessagesTest, testShotTypeNibbleOfOlderShots)
{
    // The nibble is the digit at index 7 of the first line, so "@CT 0 03" gives 3. A blank or a
    // letter there, or a line that ends before it, gives 1.
    const struct {
        const char* firstLine;
        int nibble;
    } cases[] = {
        {"@CT 0 03 older shot", 3}, {"@CT 0 09xx", 9}, {"@CT 0 00", 0},
        {"@CT 0 0 5 blank first", 1}, {"@CT 0 0X", 1}, {"@CT 0", 1}, {"", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(olderShotTypeNibble(QString::fromLatin1(c.firstLine)), c.nibble) << c.firstLine;
}

TEST(PanelMessagesTest, testKindBytes)
{
    EXPECT_EQ(shotKindByte(1, 0), 0x10);
    EXPECT_EQ(shotKindByte(3, 13), 0x3D);
    // 17 * 16 + 3 is 0x113, of which the low 8 bits, 0x13, remain; slot 17 therefore looks like
    // slot 1.
    EXPECT_EQ(shotKindByte(17, 3), 0x13) << "masked to 8 bits";
    EXPECT_EQ(stringKindByte(1), 0x17);
    EXPECT_EQ(stringKindByte(0), 0x07);
    // Kind and slot share the high nibble: slot 1 gives 1 for a shot, 4 for a picture and 7 for a
    // font, and slot 3 gives 9 for a font. The low nibble holds the class.
    EXPECT_EQ(fontKindByte(1, fontClass(3)), 0x74);
    EXPECT_EQ(fontKindByte(3, fontClass(2)), 0x90);
    EXPECT_EQ(pictureKindByte(1, pictureClass(3, 144, 1)), 0x4B);
}

TEST(PanelMessagesTest, testPictureClass)
{
    // For module type 3 these results follow width / 16, held between 0 and 7, plus 4 when the
    // colour is not 0. A width of 96 in colour gives 6 + 4 = 10; 144 gives 9, cut to 7, and so 11.
    // Module type 2 gives 1 at both widths.
    const struct {
        int modul, width, colour, klass;
    } cases[] = {
        {2, 144, 1, 1}, {2, 16, 0, 1},  {3, 144, 1, 11}, {3, 144, 0, 7}, {3, 64, 0, 4},
        {3, 64, 5, 8},  {3, 16, 0, 1},  {3, 112, 1, 11}, {3, 96, 1, 10}, {3, -32, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureClass(c.modul, c.width, c.colour), c.klass) << c.modul << " " << c.width << " " << c.colour;
}

TEST(PanelMessagesTest, testColourPictureOfTwoBandsGoesToConsecutiveAddresses)
{
    // 144 x 20 colour picture of 10-row modules as picture 1 to address 16.
    const int klass = pictureClass(3, 144, 1);
    // Each band is a message of its own, sent to the start address plus the band number, here 16
    // and 17. Only the picture data is doubled into the two-byte form: 0xFF becomes 0x7F 0x80,
    // while address and kind byte stay single.
    const QByteArray band0 = pictureBandMessage(16, 0, 1, klass, bytes({0x08, 0x01, 0xFF}), 2);
    const QByteArray band1 = pictureBandMessage(16, 1, 1, klass, bytes({0x80}), 2);
    EXPECT_EQ(hex(band0), hex(bytes({0xED, 16, 0x4B, 0x08, 0x00, 0x01, 0x00, 0x7F, 0x80, 0xEE, 0xEE})));
    EXPECT_EQ(hex(band1), hex(bytes({0xED, 17, 0x4B, 0x00, 0x80, 0xEE, 0xEE})));
}

TEST(PanelMessagesTest, testTwoByteForm)
{
    // The first byte of a pair holds the low seven bits and the second holds bit 7 alone, so 0xFF
    // splits into 0x7F and 0x80.
    const struct {
        int data;
        int low, high;
    } cases[] = {{0xFF, 0x7F, 0x80}, {0x80, 0x00, 0x80}, {0x01, 0x01, 0x00}, {0x00, 0x00, 0x00}, {0x7F, 0x7F, 0x00}};
    for (const auto& c : cases)
        EXPECT_EQ(hex(toTwoByteForm(bytes({c.data}))), hex(bytes({c.low, c.high}))) << c.data;

    QByteArray all;
    for (int d = 0; d < 256; ++d)
        all.append(static_cast<char>(d));
    const QByteArray body = toTwoByteForm(all);
    // With no body byte above 0x80, picture data can't be mistaken for the 0xED that opens a
    // message or the 0xEE bytes that follow it.
    for (const char b : body)
        EXPECT_TRUE(static_cast<std::uint8_t>(b) <= 0x80);
    EXPECT_EQ(fromTwoByteForm(body), all);
    // Refused in turn: an odd length, a first byte with bit 7 set, and a second byte other than
    // 0x00 or 0x80.
    EXPECT_FALSE(fromTwoByteForm(bytes({0x01})));
    EXPECT_FALSE(fromTwoByteForm(bytes({0x81, 0x00})));
    EXPECT_FALSE(fromTwoByteForm(bytes({0x01, 0x40})));
}

TEST(PanelMessagesTest, testMessagesWithoutACompiledBody)
{
    EXPECT_EQ(hex(varFlagMessage(20, 3, true)), hex(bytes({0xED, 20, 0xA1, 3, 0x40})));
    EXPECT_EQ(hex(varFlagMessage(20, 3, false)), hex(bytes({0xED, 20, 0xA1, 3, 0x60})));
    // A synchro mark has the same form as variable flag 6 set to true; 0x40 stands for true and
    // 0x60 for false.
    EXPECT_EQ(hex(synchroMark(0)), hex(bytes({0xED, 0, 0xA1, 6, 0x40})));
    EXPECT_EQ(hex(varByteMessage(33)), hex(bytes({0xED, 33, 0xA2, 0, 0})));
    EXPECT_EQ(hex(connectionRequest(20, 3)), hex(bytes({0xED, 20, 0xC0, 0x3F, 0xEE, 0xEE, 0xEE})));
    EXPECT_EQ(hex(connectionRequest(20, 0)), hex(bytes({0xED, 20, 0xC0, 0x3F})));
    EXPECT_EQ(varFlagMessage(1, 1, true).size(), kVarFlagLength);
    EXPECT_EQ(varByteMessage(1).size(), kVarByteLength);
}

TEST(PanelMessagesTest, testTimeDateMessage)
{
    const QByteArray m = timeDateMessage(20, QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)));
    ASSERT_EQ(m.size(), kTimeDateLength);
    // The 8 and the 10 are the lengths of the time and date texts that follow them. The 0x00 after
    // the date is the year byte of 2024.
    QByteArray expected = bytes({0xED, 20, 0xB0, 0x01, 8});
    expected += "13:05:09";
    expected += bytes({0x02, 10});
    expected += "29-02-2024";
    expected += bytes({0x00, 0xEE, 0xEE});
    EXPECT_EQ(hex(m), hex(expected));

    // The year byte holds the year's remainder by 4 in its top two bits: 2025 leaves 1, which
    // gives 0x40, and 2027 leaves 3, which gives 0xC0.
    const struct {
        int year, byte;
    } years[] = {{2024, 0x00}, {2025, 0x40}, {2026, 0x80}, {2027, 0xC0}, {-1, 0xC0}};
    for (const auto& y : years)
        EXPECT_EQ(yearByte(y.year), y.byte) << y.year;
    EXPECT_EQ(dateText(QDate(987, 1, 2)), QStringLiteral("02-01-0987"));
    EXPECT_EQ(timeText(QTime(0, 0, 0)), QStringLiteral("00:00:00"));
}

TEST(PanelMessagesTest, testEveryKindByteReadsBackAsItsKind)
{
    for (int slot = 1; slot <= 3; ++slot) {
        for (int nibble = 0; nibble < 16; ++nibble) {
            const std::uint8_t shot = shotKindByte(slot, nibble);
            // The stored message's kind byte wins over a shot of class 7 in slot 1.
            EXPECT_EQ(messageKindOf(shot), shot == 0x17 ? MessageKind::String : MessageKind::Shot) << int(shot);
            EXPECT_EQ(messageKindOf(pictureKindByte(slot, nibble)), MessageKind::Picture);
        }
        EXPECT_EQ(slotOf(shotKindByte(slot, 3)), slot);
        EXPECT_EQ(slotOf(pictureKindByte(slot, 11)), slot);
        EXPECT_EQ(messageKindOf(fontKindByte(slot, 0)), MessageKind::Font);
        EXPECT_EQ(messageKindOf(fontKindByte(slot, 4)), MessageKind::Font);
        EXPECT_EQ(slotOf(fontKindByte(slot, 4)), slot);
    }
    EXPECT_EQ(messageKindOf(stringKindByte(kStoredMessageKind)), MessageKind::String);
    EXPECT_EQ(slotOf(stringKindByte(kStoredMessageKind)), 1);
    EXPECT_EQ(messageKindOf(kVarFlagKind), MessageKind::VarFlag);
    EXPECT_EQ(messageKindOf(kVarByteKind), MessageKind::VarByte);
    EXPECT_EQ(messageKindOf(kTimeDateKind), MessageKind::TimeDate);
    EXPECT_EQ(messageKindOf(kConnectionRequestKind), MessageKind::ConnectionRequest);
    // A byte that belongs to no kind must read as Unknown, not as the nearest kind.
    EXPECT_EQ(messageKindOf(0x00), MessageKind::Unknown);
    EXPECT_EQ(messageKindOf(0xFF), MessageKind::Unknown);
}

} // namespace
} // namespace wirelink::protocol

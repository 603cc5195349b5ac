/*
 * Builds the byte messages for the panel and classifies their kind bytes. For shots, pictures and
 * fonts a class is worked out first, then packed with the slot into the two nibbles of a kind
 * byte, and a message function joins head, body and end bytes. messageKindOf and slotOf take a
 * kind byte apart again, so they must change together with the functions that pack it. Picture and
 * font data pass through the two-byte form; shot and string bodies are taken as they come. Nothing
 * is stored between calls.
 */
#include "panel_link/stream/panelmessages.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace wirelink::protocol {
namespace {

constexpr int kAnyColumns = 0;

// The shot classes by module type and column count (kAnyColumns: every other
// count), without and with colour set 1.
struct ShotClassRule {
    int panelModul;
    int moduleColumns;
    int redClass;
    int colourClass;
};
// The first matching row wins, so an exact column count must come before the kAnyColumns row of
// the same module type. Type 3 with 9 columns gives 1, or 5 with colour set 1; with other counts
// it gives 12 or 13.
constexpr std::array<ShotClassRule, 4> kShotClassRules = {{
    {2, 4, 0, 2},
    {2, kAnyColumns, 1, 3},
    {3, 9, 1, 5},
    {3, kAnyColumns, 12, 13},
}};
constexpr int kFallbackShotClass = 1;

constexpr int kPictureSlotOffset = 3;
constexpr int kFontSlotOffset = 6;

char byteOf(int value)
{
    return static_cast<char>(static_cast<std::uint8_t>(value & 0xFF));
}

std::uint8_t kindByte(int highNibble, int lowNibble)
{
    // A low nibble above 15 would carry into the high one and change the slot, so classes must
    // stay within 0 to 15. Slot 2 with class 12 gives 0x2C.
    return static_cast<std::uint8_t>((highNibble * 16 + lowNibble) & 0xFF);
}

QByteArray framed(int address, std::uint8_t kind, const QByteArray& body, int endChars)
{
    return frameHead(address, kind) + body + endBytes(endChars);
}

void appendText(QByteArray& bytes, const QString& text)
{
    bytes.append(text.toLatin1());
}

} // namespace

int shotTypeNibble(lumiscroll::PanelCode code)
{
    if (!lumiscroll::panelModelName(code))
        return kFallbackShotClass;
    const lumiscroll::PanelFields f = lumiscroll::decodePanelCode(code);
    for (const ShotClassRule& rule : kShotClassRules) {
        if (rule.panelModul == f.panelModul && (rule.moduleColumns == kAnyColumns || rule.moduleColumns == f.moduleColumns))
            return f.colorSet == 1 ? rule.colourClass : rule.redClass;
    }
    return kFallbackShotClass;
}

int olderShotTypeNibble(QStringView firstLine)
{
    // This is an index, so the class is the eighth character and a line of seven or fewer gives
    // the fallback.
    constexpr qsizetype kClassCharacter = 7;
    if (firstLine.size() <= kClassCharacter)
        return kFallbackShotClass;
    const QChar c = firstLine[kClassCharacter];
    if (c < u'0' || c > u'9')
        return kFallbackShotClass;
    return c.unicode() - u'0';
}

std::uint8_t shotKindByte(int slot, int typeNibble)
{
    return kindByte(slot, typeNibble);
}

int pictureClass(int panelModul, int pictureWidth, int colourField)
{
    if (panelModul != 3)
        return 1;
    // Width counts in whole units of 16, a negative one as 0. Width 48 gives class 3 with colour
    // field 0 and class 7 otherwise; the caps 7 and 11 keep the result within a nibble.
    const int columns = std::max(pictureWidth, 0) / 16;
    return colourField == 0 ? std::min(columns, 7) : std::min(columns + 4, 11);
}

std::uint8_t pictureKindByte(int slot, int klass)
{
    return kindByte(slot + kPictureSlotOffset, klass);
}

int fontClass(int panelModul)
{
    return panelModul == 3 ? 4 : 0;
}

std::uint8_t fontKindByte(int slot, int klass)
{
    return kindByte(slot + kFontSlotOffset, klass);
}

std::uint8_t stringKindByte(int kind)
{
    return kindByte(kind, kStringClass);
}

MessageKind messageKindOf(std::uint8_t kind)
{
    switch (kind) {
    case kVarFlagKind:
        return MessageKind::VarFlag;
    case kVarByteKind:
        return MessageKind::VarByte;
    case kTimeDateKind:
        return MessageKind::TimeDate;
    case kConnectionRequestKind:
        return MessageKind::ConnectionRequest;
    default:
        break;
    }
    const int high = kind >> 4;
    const int low = kind & 0x0F;
    // Tested before the ranges, so that none of them can claim this byte by its high nibble.
    if (kind == stringKindByte(kStoredMessageKind))
        return MessageKind::String;
    if (high >= 1 && high <= 3)
        return MessageKind::Shot;
    if (high >= 4 && high <= 6)
        return MessageKind::Picture;
    // The low nibbles 0 and 4 are the two classes fontClass returns; a new font class must be
    // added here too.
    if (high >= 7 && high <= 9 && (low == 0 || low == 4))
        return MessageKind::Font;
    // Comes last, so it sees only what the ranges left over: apart from the stored message, a high
    // nibble of 1 to 6 never gets here.
    if (low == kStringClass)
        return MessageKind::String;
    return MessageKind::Unknown;
}

int slotOf(std::uint8_t kind)
{
    const int high = kind >> 4;
    switch (messageKindOf(kind)) {
    case MessageKind::Shot:
    case MessageKind::String:
        return high;
    case MessageKind::Picture:
        // Undoes the offset added by pictureKindByte: 0x57 has the high nibble 5 and gives slot 2.
        return high - kPictureSlotOffset;
    case MessageKind::Font:
        return high - kFontSlotOffset;
    default:
        return 0;
    }
}

QByteArray frameHead(int address, std::uint8_t kind)
{
    QByteArray head;
    head.append(static_cast<char>(kFrameStart));
    head.append(byteOf(address));
    head.append(static_cast<char>(kind));
    return head;
}

QByteArray endBytes(int endChars)
{
    return QByteArray(std::max(endChars, 0), static_cast<char>(kFrameEnd));
}

QByteArray toTwoByteForm(QByteArrayView data)
{
    QByteArray body;
    body.reserve(data.size() * 2);
    for (const char c : data) {
        const auto d = static_cast<std::uint8_t>(c);
        // The low seven bits go first, then the top bit alone: 0xA5 becomes 0x25 0x80.
        body.append(static_cast<char>(d & 0x7F));
        body.append(static_cast<char>(d & 0x80));
    }
    return body;
}

std::optional<QByteArray> fromTwoByteForm(QByteArrayView body)
{
    if (body.size() % 2 != 0)
        return std::nullopt;
    QByteArray data;
    data.reserve(body.size() / 2);
    for (qsizetype i = 0; i < body.size(); i += 2) {
        const auto low = static_cast<std::uint8_t>(body[i]);
        const auto high = static_cast<std::uint8_t>(body[i + 1]);
        // Accepts only pairs that toTwoByteForm can produce; one bad pair fails the whole body, so
        // no partial data is returned.
        if (low > 0x7F || (high != 0 && high != 0x80))
            return std::nullopt;
        data.append(static_cast<char>(low | high));
    }
    return data;
}

QByteArray shotMessage(int address, int slot, int typeNibble, const QByteArray& body, int endChars)
{
    return framed(address, shotKindByte(slot, typeNibble), body, endChars);
}

QByteArray stringMessage(int address, int kind, const QByteArray& body, int endChars)
{
    return framed(address, stringKindByte(kind), body, endChars);
}

QByteArray pictureBandMessage(int address, int band, int slot, int klass, QByteArrayView bandData, int endChars)
{
    // The band number is added to the address, and the head keeps only the low eight bits of the
    // sum, so it wraps past 255.
    return framed(address + band, pictureKindByte(slot, klass), toTwoByteForm(bandData), endChars);
}

QByteArray fontMessage(int address, int slot, int klass, QByteArrayView data, int endChars)
{
    return framed(address, fontKindByte(slot, klass), toTwoByteForm(data), endChars);
}

QByteArray varFlagMessage(int address, int flagNumber, bool flagValue)
{
    // Always five bytes long, with no end bytes, unlike the messages made by framed.
    QByteArray m = frameHead(address, kVarFlagKind);
    m.append(byteOf(flagNumber));
    m.append(static_cast<char>(flagValue ? kFlagTrue : kFlagFalse));
    return m;
}

QByteArray synchroMark(int address)
{
    return varFlagMessage(address, kSynchroFlagNumber, true);
}

QByteArray varByteMessage(int address)
{
    // The sender has no variable number nor value to give: both bytes are 0.
    QByteArray m = frameHead(address, kVarByteKind);
    m.append('\0');
    m.append('\0');
    return m;
}

QString timeText(const QTime& time)
{
    return QStringLiteral("%1:%2:%3")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

QString dateText(const QDate& date)
{
    // Four digits whatever the year: the block has a fixed length.
    return QStringLiteral("%1-%2-%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(std::abs(date.year()) % 10000, 4, 10, QLatin1Char('0'));
}

std::uint8_t yearByte(int year)
{
    // Puts the year modulo 4 into the top two bits: 2023 gives 3 * 64 = 192 and 2024 gives 0.
    // Adding 4 before the second remainder keeps negative years within 0 to 3.
    return static_cast<std::uint8_t>(((year % 4 + 4) % 4) * 64);
}

QByteArray timeDateMessage(int address, const QDateTime& when)
{
    QByteArray m = frameHead(address, kTimeDateKind);
    m.append(static_cast<char>(kTimeBlockMark));
    // The length bytes are constants, not measured from the texts, so the widths of timeText and
    // dateText must not change without them.
    m.append(static_cast<char>(kTimeTextLength));
    appendText(m, timeText(when.time()));
    m.append(static_cast<char>(kDateBlockMark));
    m.append(static_cast<char>(kDateTextLength));
    appendText(m, dateText(when.date()));
    m.append(static_cast<char>(yearByte(when.date().year())));
    m.append(endBytes(2));
    return m;
}

QByteArray connectionRequest(int address, int endChars)
{
    QByteArray m = frameHead(address, kConnectionRequestKind);
    m.append(static_cast<char>(kConnectionQuery));
    return m + endBytes(endChars);
}

} // namespace wirelink::protocol

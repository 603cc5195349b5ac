#pragma once
// The messages that travel to a panel. Every message begins with FrameStart
// 0xED, the panel address and a kind byte (high nibble: the message kind and
// slot; low nibble: a class), then its body; the messages with a body of
// variable length end with EndChars bytes FrameEnd 0xEE. docs/protocol.md
// describes every byte, including those this project fixed itself (variable
// flag and byte, time and date, connection request).
//
// These functions only build bytes; the senders pace them on the line (one
// byte slot each) and the panel emulator decodes them with the same tables.

#include "common/panelcode.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace wirelink::protocol {

inline constexpr std::uint8_t kFrameStart = 0xED;
inline constexpr std::uint8_t kFrameEnd = 0xEE;

// Kind bytes of the messages without a compiled body. Their high nibbles (10
// to 12) are used by no shot, picture, font or stored message of the suite.
inline constexpr std::uint8_t kVarFlagKind = 0xA1;
inline constexpr std::uint8_t kVarByteKind = 0xA2;
inline constexpr std::uint8_t kTimeDateKind = 0xB0;
inline constexpr std::uint8_t kConnectionRequestKind = 0xC0;

// Body bytes of those messages.
inline constexpr std::uint8_t kFlagTrue = 0x40;
inline constexpr std::uint8_t kFlagFalse = 0x60;
inline constexpr int kSynchroFlagNumber = 6;
inline constexpr std::uint8_t kTimeBlockMark = 0x01;
inline constexpr std::uint8_t kDateBlockMark = 0x02;
inline constexpr std::uint8_t kConnectionQuery = 0x3F; // '?'
inline constexpr char kReadyAnswer = 'R';

// Lengths of the fixed messages, framing included (no end bytes follow them,
// except the connection request's EndChars).
inline constexpr int kVarFlagLength = 5;
inline constexpr int kVarByteLength = 5;
inline constexpr int kTimeDateLength = 28;
inline constexpr int kConnectionRequestLength = 4;
inline constexpr int kTimeTextLength = 8;  // "HH:MM:SS"
inline constexpr int kDateTextLength = 10; // "DD-MM-YYYY"

// The class of the stored message's kind byte.
inline constexpr int kStringClass = 7;
// The Kind the suite passes for a stored message (kind byte 0x17).
inline constexpr int kStoredMessageKind = 1;

enum class MessageKind { Shot, Picture, Font, String, VarFlag, VarByte, TimeDate, ConnectionRequest, Unknown };

// --- kind bytes ---

// The class of a shot's kind byte for the panel code given to the send: 1 for
// an unknown code or module type; module type 2: 0 for 4 columns, else 1,
// plus 2 with colour set 1; module type 3: 1 for 9 columns (5 with colour
// set 1), else 12 (13 with colour set 1).
int shotTypeNibble(lumiscroll::PanelCode code);
// The class of an older-format shot, from the eighth character of its first
// line; 1 when there is none or it is not a digit.
int olderShotTypeNibble(QStringView firstLine);
std::uint8_t shotKindByte(int slot, int typeNibble);

// Module type 3: PictureWidth / 16 (at most 7), or plus 4 (at most 11) when
// the head's colour field is not 0; every other module type: 1.
int pictureClass(int panelModul, int pictureWidth, int colourField);
std::uint8_t pictureKindByte(int slot, int pictureClass);

// 4 for module type 3, else 0.
int fontClass(int panelModul);
std::uint8_t fontKindByte(int slot, int fontClass);

std::uint8_t stringKindByte(int kind);

// What a kind byte announces, as the panel emulator reads it. 0x17 (the
// stored message) wins over a shot of class 7 in slot 1; both carry the same
// kind of body.
MessageKind messageKindOf(std::uint8_t kindByte);
// The slot a kind byte names (shots, pictures and fonts 1 to 3; a stored
// message's Kind); 0 for the rest.
int slotOf(std::uint8_t kindByte);

// --- framing ---

QByteArray frameHead(int address, std::uint8_t kindByte);
QByteArray endBytes(int endChars);

// Picture and font data travel as (d and 0x7F), (d and 0x80).
QByteArray toTwoByteForm(QByteArrayView data);
// The data bytes back; nothing when the length is odd or a pair is not of
// that form.
std::optional<QByteArray> fromTwoByteForm(QByteArrayView body);

// --- messages ---

QByteArray shotMessage(int address, int slot, int typeNibble, const QByteArray& body, int endChars);
QByteArray stringMessage(int address, int kind, const QByteArray& body, int endChars);
// One band of a picture: it goes to address + band.
QByteArray pictureBandMessage(int address, int band, int slot, int pictureClass, QByteArrayView bandData,
                              int endChars);
QByteArray fontMessage(int address, int slot, int fontClass, QByteArrayView data, int endChars);

QByteArray varFlagMessage(int address, int flagNumber, bool flagValue);
// The synchronisation mark: flag 6 set.
QByteArray synchroMark(int address);
QByteArray varByteMessage(int address);

QString timeText(const QTime& time);  // "HH:MM:SS"
QString dateText(const QDate& date);  // "DD-MM-YYYY"
std::uint8_t yearByte(int year);      // (year mod 4) x 64
QByteArray timeDateMessage(int address, const QDateTime& when);

QByteArray connectionRequest(int address, int endChars);

} // namespace wirelink::protocol

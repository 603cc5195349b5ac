#pragma once
// Splits the byte stream a panel receives into the messages that produced
// it, with the library's own tables: frame head, body by kind (compiled
// body, two-byte data, fixed fields) and end bytes. Pure: the caller feeds
// bytes with their arrival times and says when the line went quiet.

#include "panel_link/stream/panelmessages.h"
#include "tools/panel_emulator/bodytokens.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace panel_emulator {

using wirelink::protocol::MessageKind;

struct DecodedMessage {
    MessageKind kind = MessageKind::Unknown;
    int address = 0;
    std::uint8_t kindByte = 0;
    int slot = 0;          // shots, pictures, fonts: 1 to 3; stored messages: their Kind
    int messageClass = 0;  // the kind byte's low nibble
    QByteArray raw;        // every byte of the frame, end bytes included
    QByteArray body;       // as it travelled, without head and end bytes
    QByteArray data;       // pictures and fonts: the data bytes; shots and strings: the body
    std::vector<BodyToken> tokens; // shots and strings
    QString commandText;           // shots and strings, decompiled
    int endBytes = 0;
    // Variable flag and variable byte.
    int variableNumber = -1;
    std::optional<bool> flagValue;
    int variableValue = -1;
    // Time and date.
    QString timeText;
    QString dateText;
    int yearByte = -1;
    // Arrival time of each byte of raw (nanoseconds on the caller's clock).
    std::vector<std::int64_t> arrivalNs;
    // Empty when the message is well formed; else what is wrong with it.
    QString problem;

    bool wellFormed() const { return problem.isEmpty(); }
};

class StreamDecoder {
public:
    // expectedEndChars: the end bytes every framed message carries, when the
    // caller knows it (a message then closes with its last end byte);
    // -1: unknown, a message closes at the next frame or when the line goes
    // quiet.
    explicit StreamDecoder(int expectedEndChars = -1);

    void setExpectedEndChars(int endChars) { m_expectedEndChars = endChars; }
    // Called when the fourth byte of a connection request has arrived: the
    // moment a panel answers.
    void setConnectionRequestHandler(std::function<void(int address)> handler) { m_onRequest = std::move(handler); }

    void push(std::uint8_t byte, std::int64_t arrivalNs);
    void push(QByteArrayView bytes, std::int64_t arrivalNs = 0);
    // The line went quiet or the stream ended: closes an open message.
    void finish();

    // True while a frame is open; waitingForEnd is true when it could end now
    // (its end bytes are arriving or its body may stop at any byte).
    bool inFrame() const { return m_state != State::Idle; }
    bool waitingForEnd() const;

    std::vector<DecodedMessage> takeMessages();
    std::int64_t strayBytes() const { return m_strayBytes; }

private:
    enum class State { Idle, Address, Kind, Body, EndBytes };

    void startFrame(std::uint8_t byte, std::int64_t arrivalNs);
    void pushBody(std::uint8_t byte, std::int64_t arrivalNs);
    void pushEndByte(std::uint8_t byte, std::int64_t arrivalNs);
    void enterEndBytes();
    void close();
    void decodeFields(DecodedMessage& m) const;
    int endCharsOf(MessageKind kind) const;
    int fixedBodyLength(MessageKind kind) const;

    int m_expectedEndChars;
    std::function<void(int)> m_onRequest;
    State m_state = State::Idle;
    DecodedMessage m_current;
    bool m_argumentNext = false;
    std::vector<DecodedMessage> m_done;
    std::int64_t m_strayBytes = 0;
};

// Decodes a whole stream at once.
std::vector<DecodedMessage> decodeStream(QByteArrayView bytes, int expectedEndChars = -1);

QString messageKindName(MessageKind kind);

} // namespace panel_emulator

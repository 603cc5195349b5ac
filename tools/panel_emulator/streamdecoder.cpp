/*
 * Turns received bytes into decoded messages with a state machine that takes one byte at a time.
 * Bytes enter through push, and m_current collects the frame while the state walks from Idle
 * through Address, Kind, Body and EndBytes. close then fills in the fields, moves the message to
 * m_done and returns to Idle. Where a frame ends depends on its kind: at a fixed length, after a
 * known number of end bytes, or when the next frame or finish arrives. A message still open is
 * missing from takeMessages until finish is called.
 */
#include "tools/panel_emulator/streamdecoder.h"

#include "panel_link/stream/commandtokens.h"

#include <QStringList>

namespace panel_emulator {

namespace protocol = wirelink::protocol;

namespace {

// Start byte, address and kind byte. Fixed body lengths are message lengths less these three.
constexpr int kHeadLength = 3;
// The time and date message ends with two end bytes of its own.
constexpr int kTimeDateEndBytes = 2;
// decodeFields reads this body by position up to index 22, so its size check guards those reads
// only while this is at least 23.
constexpr int kTimeDateBodyLength = protocol::kTimeDateLength - kHeadLength - kTimeDateEndBytes;

// Only in these bodies may a byte announce an argument; elsewhere an equal data byte must not
// exempt its successor from the frame checks.
bool carriesCompiledBody(MessageKind kind)
{
    return kind == MessageKind::Shot || kind == MessageKind::String;
}

QString hexByte(int byte)
{
    return QStringLiteral("0x%1").arg(byte, 2, 16, QLatin1Char('0'));
}

} // namespace

StreamDecoder::StreamDecoder(int expectedEndChars) : m_expectedEndChars(expectedEndChars) {}

// -1 marks a body without a length known in advance, which pushBody scans for frame bytes. Unknown
// kinds land there too.
int StreamDecoder::fixedBodyLength(MessageKind kind) const
{
    switch (kind) {
    case MessageKind::VarFlag:
        return protocol::kVarFlagLength - kHeadLength;
    case MessageKind::VarByte:
        return protocol::kVarByteLength - kHeadLength;
    case MessageKind::TimeDate:
        return kTimeDateBodyLength;
    case MessageKind::ConnectionRequest:
        return protocol::kConnectionRequestLength - kHeadLength;
    default:
        return -1;
    }
}

// Variable messages have no end bytes and time and date has its own two, whatever the line is set
// to. For the rest, -1 can never equal a count and so leaves the end open.
int StreamDecoder::endCharsOf(MessageKind kind) const
{
    switch (kind) {
    case MessageKind::VarFlag:
    case MessageKind::VarByte:
        return 0;
    case MessageKind::TimeDate:
        return kTimeDateEndBytes;
    default:
        return m_expectedEndChars;
    }
}

void StreamDecoder::push(QByteArrayView bytes, std::int64_t arrivalNs)
{
    for (const char c : bytes)
        push(static_cast<std::uint8_t>(c), arrivalNs);
}

void StreamDecoder::push(std::uint8_t byte, std::int64_t arrivalNs)
{
    switch (m_state) {
    case State::Idle:
        if (byte == protocol::kFrameStart)
            startFrame(byte, arrivalNs);
        else
            ++m_strayBytes;
        return;
    // Address and kind are taken whatever their value; a frame start byte here does not begin a
    // new frame.
    case State::Address:
        m_current.raw.append(static_cast<char>(byte));
        m_current.arrivalNs.push_back(arrivalNs);
        m_current.address = byte;
        m_state = State::Kind;
        return;
    case State::Kind:
        m_current.raw.append(static_cast<char>(byte));
        m_current.arrivalNs.push_back(arrivalNs);
        m_current.kindByte = byte;
        m_current.kind = protocol::messageKindOf(byte);
        m_current.slot = protocol::slotOf(byte);
        m_current.messageClass = byte & 0x0F;
        m_state = State::Body;
        return;
    case State::Body:
        pushBody(byte, arrivalNs);
        return;
    case State::EndBytes:
        pushEndByte(byte, arrivalNs);
        return;
    }
}

// Overwrites m_current, so an open message must be closed first or it is lost. raw and arrivalNs
// grow together from here, which keeps their indexes matched.
void StreamDecoder::startFrame(std::uint8_t byte, std::int64_t arrivalNs)
{
    m_current = DecodedMessage{};
    m_current.raw.append(static_cast<char>(byte));
    m_current.arrivalNs.push_back(arrivalNs);
    m_argumentNext = false;
    m_state = State::Address;
}

void StreamDecoder::pushBody(std::uint8_t byte, std::int64_t arrivalNs)
{
    const MessageKind kind = m_current.kind;
    const int fixed = fixedBodyLength(kind);
    auto take = [&] {
        m_current.raw.append(static_cast<char>(byte));
        m_current.arrivalNs.push_back(arrivalNs);
        m_current.body.append(static_cast<char>(byte));
    };
    if (fixed > 0) {
        take();
        if (m_current.body.size() == fixed) {
            // Runs inside push, before the message is closed. It must precede enterEndBytes, which
            // with zero end bytes closes the message and resets the address.
            if (kind == MessageKind::ConnectionRequest && m_onRequest)
                m_onRequest(m_current.address);
            enterEndBytes();
        }
        return;
    }
    // An argument byte may take any value, the frame bytes included.
    if (m_argumentNext) {
        take();
        m_argumentNext = false;
        return;
    }
    // This is how a message without end bytes finishes when its body has no fixed length.
    if (byte == protocol::kFrameStart) {
        close();
        startFrame(byte, arrivalNs);
        return;
    }
    if (byte == protocol::kFrameEnd) {
        // Set before the call: with one expected end byte pushEndByte closes the message and
        // returns to Idle, which a later assignment would undo.
        m_state = State::EndBytes;
        pushEndByte(byte, arrivalNs);
        return;
    }
    take();
    // Concerns the next byte: after C4, an EE is stored as its argument and does not end the body.
    if (carriesCompiledBody(kind))
        m_argumentNext = wirelink::takesArgument(byte);
}

void StreamDecoder::enterEndBytes()
{
    m_state = State::EndBytes;
    if (endCharsOf(m_current.kind) == 0)
        close();
}

void StreamDecoder::pushEndByte(std::uint8_t byte, std::int64_t arrivalNs)
{
    if (byte == protocol::kFrameEnd) {
        m_current.raw.append(static_cast<char>(byte));
        m_current.arrivalNs.push_back(arrivalNs);
        ++m_current.endBytes;
        // With 3 expected, the third end byte closes the message and a fourth becomes a stray
        // byte. With -1 the run is counted until another byte or finish ends it.
        if (m_current.endBytes == endCharsOf(m_current.kind))
            close();
        return;
    }
    // This byte belongs to what follows. close leaves the state Idle, so push opens a frame with
    // it or counts it as stray, and the recursion goes one level deep.
    close();
    push(byte, arrivalNs);
}

bool StreamDecoder::waitingForEnd() const
{
    if (m_state == State::EndBytes)
        return true;
    if (m_state != State::Body || fixedBodyLength(m_current.kind) > 0 || m_argumentNext)
        return false;
    // Two-byte data can stop only between pairs: after three body bytes, half a pair is still due.
    const bool twoByteData = m_current.kind == MessageKind::Picture || m_current.kind == MessageKind::Font;
    return !twoByteData || m_current.body.size() % 2 == 0;
}

void StreamDecoder::finish()
{
    close();
}

void StreamDecoder::close()
{
    if (m_state == State::Idle)
        return;
    // Decoding needs m_current intact, so it comes before the move; the fresh message afterwards
    // replaces the moved-from one.
    decodeFields(m_current);
    m_done.push_back(std::move(m_current));
    m_current = DecodedMessage{};
    m_argumentNext = false;
    m_state = State::Idle;
}

// Faults are gathered in problem and the message is kept. They can add up: a time and date message
// cut after two body bytes reports malformed blocks and also "0 end bytes, expected 2".
void StreamDecoder::decodeFields(DecodedMessage& m) const
{
    QStringList problems;
    const QByteArray& body = m.body;
    auto at = [&body](qsizetype i) { return static_cast<std::uint8_t>(body[i]); };
    if (m.raw.size() < kHeadLength) {
        problems << QStringLiteral("frame cut before its kind byte");
    } else {
        switch (m.kind) {
        case MessageKind::Shot:
        case MessageKind::String: {
            m.data = body;
            TokenizedBody tokens = tokenizeBody(body);
            m.tokens = std::move(tokens.tokens);
            m.commandText = commandText(m.tokens);
            if (tokens.argumentMissing)
                problems << QStringLiteral("argument byte missing at the end");
            break;
        }
        case MessageKind::Picture:
        case MessageKind::Font:
            if (const auto data = protocol::fromTwoByteForm(body))
                m.data = *data;
            else
                problems << QStringLiteral("body not in the two-byte form");
            break;
        case MessageKind::VarFlag:
            if (body.size() == protocol::kVarFlagLength - kHeadLength) {
                m.variableNumber = at(0);
                if (at(1) == protocol::kFlagTrue)
                    m.flagValue = true;
                else if (at(1) == protocol::kFlagFalse)
                    m.flagValue = false;
                else
                    problems << QStringLiteral("flag value %1").arg(hexByte(at(1)));
            } else {
                problems << QStringLiteral("variable flag cut short");
            }
            break;
        case MessageKind::VarByte:
            if (body.size() == protocol::kVarByteLength - kHeadLength) {
                m.variableNumber = at(0);
                m.variableValue = at(1);
            } else {
                problems << QStringLiteral("variable byte cut short");
            }
            break;
        case MessageKind::TimeDate:
            // The size test comes first so that a short body is never indexed. After mark and
            // length, eight characters of time put the date mark at index 10, the date text at 12
            // to 21 and the year byte at 22.
            if (body.size() == kTimeDateBodyLength && at(0) == protocol::kTimeBlockMark &&
                at(1) == protocol::kTimeTextLength && at(10) == protocol::kDateBlockMark &&
                at(11) == protocol::kDateTextLength) {
                m.timeText = QString::fromLatin1(body.mid(2, protocol::kTimeTextLength));
                m.dateText = QString::fromLatin1(body.mid(12, protocol::kDateTextLength));
                m.yearByte = at(22);
            } else {
                problems << QStringLiteral("time and date blocks malformed");
            }
            break;
        case MessageKind::ConnectionRequest:
            if (body.size() != 1 || at(0) != protocol::kConnectionQuery)
                problems << QStringLiteral("connection request malformed");
            break;
        case MessageKind::Unknown:
            problems << QStringLiteral("unknown kind byte %1").arg(hexByte(m.kindByte));
            break;
        }
    }
    const int expected = endCharsOf(m.kind);
    if (m.raw.size() >= kHeadLength && expected >= 0 && m.endBytes != expected)
        problems << QStringLiteral("%1 end bytes, expected %2").arg(m.endBytes).arg(expected);
    m.problem = problems.join(QStringLiteral("; "));
}

std::vector<DecodedMessage> StreamDecoder::takeMessages()
{
    std::vector<DecodedMessage> out = std::move(m_done);
    // A moved-from vector has unspecified contents; clear makes it surely empty for the next
    // messages.
    m_done.clear();
    return out;
}

std::vector<DecodedMessage> decodeStream(QByteArrayView bytes, int expectedEndChars)
{
    StreamDecoder decoder(expectedEndChars);
    decoder.push(bytes);
    decoder.finish();
    return decoder.takeMessages();
}

QString messageKindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Shot:
        return QStringLiteral("shot");
    case MessageKind::Picture:
        return QStringLiteral("picture");
    case MessageKind::Font:
        return QStringLiteral("font");
    case MessageKind::String:
        return QStringLiteral("stored message");
    case MessageKind::VarFlag:
        return QStringLiteral("variable flag");
    case MessageKind::VarByte:
        return QStringLiteral("variable byte");
    case MessageKind::TimeDate:
        return QStringLiteral("time and date");
    case MessageKind::ConnectionRequest:
        return QStringLiteral("connection request");
    case MessageKind::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

} // namespace panel_emulator

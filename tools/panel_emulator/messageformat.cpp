/*
 * Builds one line of text from a decoded message: a head with kind, slot and address, then the
 * contents by kind, then the problem if the message is not well formed. Kinds without a readable
 * form of their own fall back to their raw bytes in hex.
 */
#include "tools/panel_emulator/messageformat.h"

namespace panel_emulator {
namespace {

// The limit counts bytes: with a limit of 2, the bytes 01 AB 03 give "01 AB ...", while 01 AB
// alone gets no dots.
QString hexBytes(const QByteArray& bytes, qsizetype limit)
{
    QString text = QString::fromLatin1(bytes.left(limit).toHex(' ')).toUpper();
    if (bytes.size() > limit)
        text += QStringLiteral(" ...");
    return text;
}

QString contents(const DecodedMessage& m)
{
    switch (m.kind) {
    case MessageKind::Shot:
    case MessageKind::String:
        return m.commandText;
    case MessageKind::Picture:
    case MessageKind::Font:
        return QStringLiteral("%1 data bytes: %2").arg(m.data.size()).arg(hexBytes(m.data, 24));
    case MessageKind::VarFlag:
        // A flag without a decoded value shows as "?" instead of passing for false.
        return QStringLiteral("flag %1 := %2")
            .arg(m.variableNumber)
            .arg(m.flagValue ? (*m.flagValue ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("?"));
    case MessageKind::VarByte:
        return QStringLiteral("variable %1 := %2").arg(m.variableNumber).arg(m.variableValue);
    case MessageKind::TimeDate:
        return QStringLiteral("%1 %2, year byte 0x%3")
            .arg(m.timeText, m.dateText, QStringLiteral("%1").arg(m.yearByte, 2, 16, QLatin1Char('0')));
    case MessageKind::ConnectionRequest:
        return QStringLiteral("are you there?");
    case MessageKind::Unknown:
        break;
    }
    return hexBytes(m.raw, 32);
}

} // namespace

QString describeMessage(const DecodedMessage& m)
{
    QString head = messageKindName(m.kind);
    // Flags and bytes are left out here because their contents already name the variable number.
    if (m.slot > 0 && m.kind != MessageKind::VarFlag && m.kind != MessageKind::VarByte)
        head += QLatin1Char(' ') + QString::number(m.slot);
    // Each arg call fills the lowest placeholder left, so the contents go in last: a "%1" inside a
    // message text is then not replaced.
    QString line = QStringLiteral("%1 to %2 (kind 0x%3, %4 bytes, %5 end bytes): %6")
                       .arg(head)
                       .arg(m.address)
                       .arg(m.kindByte, 2, 16, QLatin1Char('0'))
                       .arg(m.body.size())
                       .arg(m.endBytes)
                       .arg(contents(m));
    if (!m.wellFormed())
        line += QStringLiteral(" [%1]").arg(m.problem);
    return line;
}

} // namespace panel_emulator

/*
 * Turns the message controls into the panel's command string and reads a stored command back into
 * them. Sending and storing share one builder and differ just in the text between the quotes, so
 * the two forms keep the same layout. Reading back searches for tokens instead of parsing, so the
 * spellings in both directions have to be changed together.
 */
#include "direct_messages/quicknote/core/messagecommand.h"

#include "direct_messages/core/storedmessage.h"

namespace directmessages::quicknote {

namespace {

QString head(const MessageControls& c, const QStringList& colorCodes)
{
    // A colour index outside the list gives an empty code instead of failing: font 1 with no such
    // colour becomes "F1,,".
    return QStringLiteral("F%1,%2,").arg(c.fontIndex).arg(colorCodes.value(c.colorIndex));
}

QString speedToken(int index)
{
    switch (index) {
    case kSpeedHigh:
        return QStringLiteral("H,");
    case kSpeedLow:
        return QStringLiteral("L,");
    default:
        return QStringLiteral("M,");
    }
}

// The first token tells the speed when the command is read back (P5, P10 or P20); the last one is
// not looked at.
QString flashTokens(int index)
{
    switch (index) {
    case kSpeedHigh:
        return QStringLiteral("P5,ClrS,P4,");
    case kSpeedLow:
        return QStringLiteral("P20,ClrS,P15,");
    default:
        return QStringLiteral("P10,ClrS,P8,");
    }
}

// The command with storedText in its quotes.
QString commandWith(const MessageControls& c, const QStringList& colorCodes, const QString& storedText)
{
    QString command = head(c, colorCodes);
    if (c.mode == MessageMode::Stay) {
        // A standing message carries neither speed nor shift out. Read back, the speed control
        // keeps its value and shiftOut becomes false.
        command += QStringLiteral("CoS(,\"") + storedText + QStringLiteral("\",),");
        if (c.flashing)
            command += flashTokens(c.flashSpeedIndex);
        return command;
    }
    command += speedToken(c.speedIndex) + QLatin1Char('"') + storedText + QStringLiteral("\",");
    if (c.shiftOut)
        command += QStringLiteral("ShO,");
    return command;
}

bool has(const QString& cmd, const char* token)
{
    return cmd.contains(QLatin1String(token));
}

} // namespace

QString buildStoredText(const QString& text)
{
    return doubleQuotes(text.isEmpty() ? QStringLiteral(" ") : text);
}

QString buildSendString(const MessageControls& controls, const QStringList& colorCodes)
{
    return commandWith(controls, colorCodes, buildStoredText(controls.text));
}

QString buildStoredCmd(const MessageControls& controls, const QStringList& colorCodes)
{
    return commandWith(controls, colorCodes, QString());
}

QString builtInSendString(const QString& cmd, const QString& storedText)
{
    // Undoubling first brings both spellings to one form: a"b and a""b both end as a""b.
    return sendStringOf(cmd, doubleQuotes(undoubleQuotes(storedText)));
}

void applyStoredCmd(const QString& cmd, int colorSet, MessageControls& c)
{
    for (int font = 0; font <= 8; ++font)
        if (cmd.contains(QStringLiteral("F%1,").arg(font)))
            c.fontIndex = font;
    // A later hit overrides an earlier one, in this order.
    if (has(cmd, "G,"))
        c.colorIndex = colorSet != 0 ? 1 : 0;
    // With colour set 0, G and R share index 0 and Y is 1; with any other set R, G and Y are 0, 1
    // and 2.
    if (has(cmd, "R,"))
        c.colorIndex = 0;
    if (has(cmd, "Y,"))
        c.colorIndex = colorSet != 0 ? 2 : 1;
    if (has(cmd, "H,"))
        c.speedIndex = kSpeedHigh;
    if (has(cmd, "L,"))
        c.speedIndex = kSpeedLow;
    if (has(cmd, "M,"))
        c.speedIndex = kSpeedMedium;
    // Both flags take the result of the test itself, so a command without the token clears them.
    c.shiftOut = has(cmd, "ShO,");
    c.flashing = has(cmd, "ClrS,");
    // The letter belongs to the token: "P15," of the slow flash contains "5," but not "P5,".
    if (has(cmd, "P5,"))
        c.flashSpeedIndex = kSpeedHigh;
    if (has(cmd, "P10,"))
        c.flashSpeedIndex = kSpeedMedium;
    if (has(cmd, "P20,"))
        c.flashSpeedIndex = kSpeedLow;
}

MessageMode storedCmdMode(const QString& cmd)
{
    return has(cmd, "CoS(,") ? MessageMode::Stay : MessageMode::Glide;
}

} // namespace directmessages::quicknote

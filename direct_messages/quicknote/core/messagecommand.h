#pragma once
// Quicknote's message as its controls hold it, the panel command strings
// built from it, and the way a stored command is shown in the controls
// again.
//
// A message glides across the panel or stands on it:
//   Glide  "F<font>,<colour>,<speed>,\"<text>\",[ShO,]"
//   Stay   "F<font>,<colour>,CoS(,\"<text>\",),[P5,ClrS,P4,]"
// The stored command is the same string with an empty text; the stored text
// is the text with every double quote doubled (one blank for an empty text),
// so that the stored message's send string rule rebuilds the send string.

#include <QString>
#include <QStringList>

namespace directmessages::quicknote {

enum class MessageMode { Glide = 0, Stay = 1 };

inline constexpr int kSpeedHigh = 0;
inline constexpr int kSpeedMedium = 1;
inline constexpr int kSpeedLow = 2;

// The values of the message controls, with the window's start values.
struct MessageControls {
    QString text = QStringLiteral("Ahoj ");
    MessageMode mode = MessageMode::Glide;
    int speedIndex = kSpeedMedium;      // "High", "Medium", "Low"
    int colorIndex = 1;                 // into the colour codes of the panel
    int fontIndex = 1;                  // fonts 0 to 8
    int flashSpeedIndex = kSpeedMedium; // "High", "Medium", "Low"
    bool shiftOut = false;
    bool flashing = false;
    bool operator==(const MessageControls&) const = default;
};

// The text as stored and sent: one blank for an empty text, every double
// quote doubled.
QString buildStoredText(const QString& text);
// The string sent to the panel.
QString buildSendString(const MessageControls& controls, const QStringList& colorCodes);
// The command kept in the list: the send string with an empty text.
QString buildStoredCmd(const MessageControls& controls, const QStringList& colorCodes);

// The send string of a built-in message: cmd with its stored text put in by
// the send string rule. A lone double quote in the stored text is doubled,
// so that it cannot end the quoted text early.
QString builtInSendString(const QString& cmd, const QString& storedText);

// Shows a stored command in the controls by substring tests (fonts,
// colours for colorSet, speeds, "ShO,", "ClrS,", flash speeds); a control
// none of whose tests hits keeps its value. The text and the mode are not
// touched.
void applyStoredCmd(const QString& cmd, int colorSet, MessageControls& controls);
// Stay when the command holds "CoS(,", else Glide.
MessageMode storedCmdMode(const QString& cmd);

} // namespace directmessages::quicknote

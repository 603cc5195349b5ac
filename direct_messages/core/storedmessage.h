#pragma once
// A stored message: a named panel command string that Quicknote sends to a
// panel with one click. Its command is kept apart from its text, so that
// Quicknote can show the text for editing and put it back in place.

#include <QString>

namespace directmessages {

// The string that goes to the panel: cmd with text inserted directly after
// the first quote of the first pair of consecutive quotes ("") in cmd. A cmd
// without such a pair is sent as it stands and text is not used.
QString sendStringOf(const QString& cmd, const QString& text);

// The stored form of a text: every double quote written twice, as the
// command language reads a quote inside a text.
QString doubleQuotes(const QString& text);
// The text as the operator sees it: every pair of quotes becomes one.
QString undoubleQuotes(const QString& storedText);

struct StoredMessage {
    QString name; // as listed; "<" first marks a built-in message
    QString cmd;  // the panel command string with the text left out
    QString text; // stored form: quotes doubled
    int index = 0; // of its subkey in the list, 0 to kMaxStoredMessages - 1

    // Built-in messages are sent as stored and are not edited by the operator,
    // whose names can never begin with "<".
    bool isBuiltIn() const { return name.startsWith(QLatin1Char('<')); }
    QString sendString() const { return sendStringOf(cmd, text); }

    friend bool operator==(const StoredMessage&, const StoredMessage&) = default;
};

} // namespace directmessages

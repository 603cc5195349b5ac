#pragma once
// Quicknote's list of stored messages as its window works on it: the names
// listed, the message in the window and the commands that are open. The
// window mirrors this state after every step; each step is one of the
// window's handlers.
//
// The current entry is the one the last lookup of a name found. After a
// lookup that finds nothing there is none: Save then appends and Delete is
// closed, so that no other entry is overwritten or removed by mistake. The
// list holds at most kMaxStoredMessages names; a name that would be the
// next one is refused (ListFull), and nothing is written.
//
// The list lies in the current user's registry (the suite's standard
// store); names are listed and found through Sendwise's list functions.

#include "direct_messages/quicknote/core/messagecommand.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace directmessages::quicknote {

// The names in the name box's order: alphabetical, without regard to case.
QStringList sortedNames(const QStringList& names);

// What a step that writes the list came to.
enum class ListOutcome { Done, ListFull, NotWritten, NoName };

class QuicknoteSession {
public:
    QuicknoteSession();

    // The colour set of the panel in use, for showing stored colours.
    void setColorSet(int colorSet) { m_colorSet = colorSet; }

    // Opening the window: the list is read and lastName loaded.
    void start(const QString& lastName);

    // A key other than "<" and ">" typed into the name box.
    void nameKeyTyped();
    // The name box's text changed to boxText (typed, or an item chosen).
    void nameChanged(const QString& boxText);
    // The controls as the window shows them; a change the user made is
    // reported with controlsEdited after it.
    void setControls(const MessageControls& controls) { m_controls = controls; }
    void controlsEdited();

    // Save, New and Delete of the messages group; colorCodes are the codes
    // of the colour box's items.
    ListOutcome save(const QString& boxText, const QStringList& colorCodes);
    ListOutcome addNew(const QString& boxText, const QStringList& colorCodes);
    ListOutcome remove();

    // The string the Send button sends.
    QString sendString(const QStringList& colorCodes) const;

    const QStringList& names() const { return m_names; } // index order
    // The text the name box shows.
    const QString& boxText() const { return m_boxText; }
    const QString& currentName() const { return m_currentName; }
    const QString& currentCmd() const { return m_currentCmd; }
    const QString& currentText() const { return m_currentText; }
    std::optional<int> currentIndex() const { return m_currentIndex; }
    bool currentIsBuiltIn() const;
    bool modified() const { return m_modified; }
    const MessageControls& controls() const { return m_controls; }

    bool saveEnabled() const { return m_saveEnabled; }
    bool newEnabled() const { return m_newEnabled; }
    bool deleteEnabled() const { return m_deleteEnabled; }
    // The name box offers only its items (a built-in message is current).
    bool pickOnly() const { return m_pickOnly; }
    // The text, mode, speed, colour, font and flash controls take input.
    bool messageControlsEnabled() const { return m_controlsEnabled; }

private:
    void readNames();
    std::optional<int> lookUp(const QString& name) const;
    void loadByName();
    void selectName(const QString& name);
    void applyDeleteRule();
    ListOutcome writeCurrent(int index, const QString& name, const QStringList& colorCodes);
    void relist(const QString& name);

    QStringList m_names;
    QString m_boxText;
    QString m_currentName = QStringLiteral("Unknown");
    QString m_currentCmd = QStringLiteral("F1,R,M,");
    QString m_currentText = QStringLiteral("Unknown");
    std::optional<int> m_currentIndex;
    bool m_modified = false;
    bool m_typing = false;
    MessageControls m_controls;
    int m_colorSet = 1;
    bool m_saveEnabled = false;
    bool m_newEnabled = false;
    bool m_deleteEnabled = false;
    bool m_pickOnly = false;
    bool m_controlsEnabled = true;
};

} // namespace directmessages::quicknote

#pragma once
// The port list of every window that lets the user pick a port: the serial
// devices the system reports, plus whatever the window keeps, and an entry
// field in which the user may type another device name or absolute path
// ("pts/3", "/dev/serial/by-id/..."). A typed port is checked as the port
// layer would check it: a refused one is explained in a message box
// ("PortRefusalBox") and the list shows its current item again.

#include <QComboBox>

namespace sendwise {

class PortComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit PortComboBox(QWidget* parent = nullptr);

    // Off while the list shows something else than ports (panel names).
    void setPortEntry(bool on);
    void setLanguage(int language) { m_language = language; }

    // Takes what the user typed, when it differs from the current item: a
    // listed port is chosen (activated), another accepted one is announced
    // (portTyped) for the window's model to add. Runs on Enter and when the
    // entry loses the focus; windows that store a value at focus loss call
    // it first. False when nothing new was taken.
    bool takeTypedPort();

Q_SIGNALS:
    void portTyped(const QString& port);
    // The user changed the text of the entry (not taken yet).
    void portEdited();

private:
    void restoreCurrentText();

    int m_language = 0;
};

} // namespace sendwise

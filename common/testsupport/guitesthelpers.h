#pragma once
// Helpers for tests of windows (offscreen, inside the GUI test main's
// QApplication): find controls by object name, click and type, read texts,
// wait for windows to show and close from the event loop, and save a window
// as a PNG for a person to look at.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

class QAbstractButton;

namespace lumiscroll::test {

inline constexpr int kWindowTimeoutMs = 10000;

// The descendant of parent reached by path: object names separated by "/",
// each searched for anywhere below the one before. Null when missing.
QObject* findChildByPath(const QObject* parent, const QString& path);

// The same, of type T; a missing child or one of another type fails the
// test and gives null.
template <class T>
T* getChild(const QObject* parent, const QString& path)
{
    QObject* found = findChildByPath(parent, path);
    if (found == nullptr) {
        ADD_FAILURE() << "no child " << path.toStdString();
        return nullptr;
    }
    T* typed = qobject_cast<T*>(found);
    if (typed == nullptr)
        ADD_FAILURE() << "child " << path.toStdString() << " is a " << found->metaObject()->className();
    return typed;
}

// The visible top-level window with this object name, or null.
QWidget* findWindow(const QString& objectName);

// Runs the event loop until the window shows; null after timeoutMs.
QWidget* waitForWindow(const QString& objectName, int timeoutMs = kWindowTimeoutMs);

// Runs the event loop until window is hidden or gone; false after timeoutMs.
bool waitForWindowClosed(const QPointer<QWidget>& window, int timeoutMs = kWindowTimeoutMs);

// For windows shown modally, whose caller blocks until they close: once the
// window with this name shows, act runs on it from the event loop (set this
// up before making the blocking call). When it does not show within
// timeoutMs the test fails and the modal window then up is closed, so that
// the test ends instead of hanging.
void whenWindowShown(const QString& objectName, std::function<void(QWidget*)> act,
                     int timeoutMs = kWindowTimeoutMs);

void click(QAbstractButton* button);
void click(const QObject* window, const QString& buttonPath);
// Types text into widget as key presses.
void typeText(QWidget* widget, const QString& text);

// The text a control shows: label, button, line or text edit, combo box
// (its current item), group box (its title), or else a window's title.
QString textOf(const QObject* control);
QString textOf(const QObject* window, const QString& path);

// Saves widget as <screenshot folder>/<name>.png and returns the path. The
// folder is $LUMISCROLL_SCREENSHOT_DIR, else build/screenshots at the top of
// the source tree (ignored by git), whichever build tree ran the test.
QString saveScreenshot(QWidget* widget, const QString& name);

} // namespace lumiscroll::test

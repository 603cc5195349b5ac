#pragma once
// Finding a running program's window. A program that others wait for (as
// Setup and Eraser wait for UnInstall) listens, while its window is open, on
// a local socket named from its window class and title and from the user.
// The socket lies in the user's runtime folder, which no other user can
// enter, so only the same user's programs find it or talk to it.

#include <QString>

namespace lumiscroll::installation {

// The local server name (a full socket path) of the window of that class
// and title for the current user.
QString windowServerName(const QString& windowClass, const QString& title);

// Whether a window is there, asked again and again by whoever waits for it.
class WindowPresence {
public:
    virtual ~WindowPresence() = default;
    virtual bool isPresent() = 0;
};

} // namespace lumiscroll::installation

#pragma once
// Finding a running program's window. A program that others wait for (as
// Setup and Eraser wait for UnInstall) listens, while its window is open, on
// a local socket named from its window class and title
// (installation/presence/windowbeacon.h).

namespace lumiscroll::installation {

// Whether a window is there, asked again and again by whoever waits for it.
class WindowPresence {
public:
    virtual ~WindowPresence() = default;
    virtual bool isPresent() = 0;
};

} // namespace lumiscroll::installation

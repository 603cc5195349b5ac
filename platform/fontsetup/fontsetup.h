#pragma once
// The system's font configuration, read ahead of the first window.
//
// The first text a window lays out makes the toolkit read the system's font
// configuration: a few milliseconds of parsing its configuration files and
// loading its font caches, on the start's own path. A FontSetUp made first
// thing in main reads it on a thread of its own while the program makes its
// application object (tens of milliseconds with a display server to connect
// to); the font library keeps one configuration for the whole process, so
// the toolkit then finds it ready. The program waits for the thread before
// it builds its first window: should the toolkit ask while the thread still
// reads, the library would read the configuration a second time instead of
// waiting for the first.

#include <thread>

namespace lumiscroll::fontsetup {

class FontSetUp {
public:
    FontSetUp();
    // Returns once the configuration has been read.
    void waitUntilRead();
    // Waits as well, so that no program ends under the thread.
    ~FontSetUp();
    FontSetUp(const FontSetUp&) = delete;
    FontSetUp& operator=(const FontSetUp&) = delete;

private:
    std::thread m_reader;
};

} // namespace lumiscroll::fontsetup

#pragma once
// What the port layer works with: the serial backend that opens devices and
// the clock of its fixed waits (the 800 ms after an open, the 1000 ms a
// check holds its port). The library uses termios and the system clock;
// tests install a fake backend and a manual clock for as long as they need.

#include "common/clock.h"
#include "platform/serial/serialdevice.h"

namespace wirelink {

struct PortEnvironment {
    lumiscroll::serial::SerialBackend& backend;
    lumiscroll::Clock& clock;
};

const PortEnvironment& portEnvironment();

// Installs an environment for the lifetime of the object (tests only; not
// while a port call runs on another thread).
class ScopedPortEnvironment {
public:
    ScopedPortEnvironment(lumiscroll::serial::SerialBackend& backend, lumiscroll::Clock& clock);
    ~ScopedPortEnvironment();
    ScopedPortEnvironment(const ScopedPortEnvironment&) = delete;
    ScopedPortEnvironment& operator=(const ScopedPortEnvironment&) = delete;

private:
    PortEnvironment m_environment;
    const PortEnvironment* m_previous;
};

} // namespace wirelink

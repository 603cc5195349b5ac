#pragma once
// How Setup starts other programs: with an argument list, never through a
// shell. Tests put a recorder in its place.

#include "installation/core/commandlines.h"

namespace lumiscroll::installation {

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Starts the program and waits until it has ended; false when it could
    // not be started.
    virtual bool runAndWait(const ProgramStart& start) = 0;
    // Starts the program and leaves it running; false when it could not be
    // started.
    virtual bool startDetached(const ProgramStart& start) = 0;
};

class SystemProcessRunner final : public ProcessRunner {
public:
    bool runAndWait(const ProgramStart& start) override;
    bool startDetached(const ProgramStart& start) override;
};

} // namespace lumiscroll::installation

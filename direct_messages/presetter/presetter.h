#pragma once
// Presetter, the console program that writes the default stored messages
// into the current user's registry: entries 0 to 11 of the list are
// overwritten whatever they held, entries from 12 on are left as they are.
// It takes no arguments and prints nothing when all went well.

#include "platform/registry/registry.h"

#include <QStringList>
#include <QTextStream>

namespace directmessages {

class Presetter {
public:
    static constexpr int kExitOk = 0;
    // Some entries could not be written; every other one was.
    static constexpr int kExitNotAllWritten = 1;
    // Arguments were given; nothing was written.
    static constexpr int kExitUsage = 2;

    // root: the registry root to write below (the current user's); errors
    // receives what went wrong.
    Presetter(lumiscroll::registry::Key root, QTextStream& errors);

    // arguments as QCoreApplication::arguments() gives them: the program
    // first. Answers the exit code; never throws.
    int execute(const QStringList& arguments) noexcept;

private:
    int writeDefaults();

    lumiscroll::registry::Key m_root;
    QTextStream& m_errors;
};

} // namespace directmessages

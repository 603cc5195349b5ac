#include "direct_messages/presetter/presetter.h"

#include "direct_messages/core/defaultmessages.h"
#include "direct_messages/core/storedmessagelist.h"

#include <exception>
#include <utility>

namespace directmessages {

Presetter::Presetter(lumiscroll::registry::Key root, QTextStream& errors) : m_root(std::move(root)), m_errors(errors)
{
}

int Presetter::execute(const QStringList& arguments) noexcept
{
    try {
        // Any argument is most likely a request for help: answer it rather
        // than overwrite the operator's first twelve messages.
        if (arguments.size() > 1) {
            m_errors << QStringLiteral("Presetter: unexpected argument \"%1\".\n").arg(arguments.at(1))
                     << "Usage: presetter\n"
                     << "Writes the default stored messages into the current user's registry; "
                        "it takes no arguments.\n";
            m_errors.flush();
            return kExitUsage;
        }
        return writeDefaults();
    } catch (const std::exception& e) {
        m_errors << "Presetter: " << e.what() << '\n';
    } catch (...) {
        m_errors << "Presetter: unexpected failure\n";
    }
    m_errors.flush();
    return kExitNotAllWritten;
}

int Presetter::writeDefaults()
{
    // An entry that cannot be written does not keep the others from being
    // written; it is named at the end.
    int exitCode = kExitOk;
    for (const StoredMessage& message : defaultStoredMessages()) {
        const lumiscroll::registry::Status written = writeStoredMessage(m_root, message);
        if (written)
            continue;
        m_errors << QStringLiteral("Presetter: the stored message \"%1\" (%2) was not written: %3\n")
                        .arg(message.name, entryKeyName(message.index), written.detail());
        exitCode = kExitNotAllWritten;
    }
    m_errors.flush();
    return exitCode;
}

} // namespace directmessages

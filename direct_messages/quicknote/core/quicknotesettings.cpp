/*
 * Carries the name of the last message from one run to the next, in the same registry key that
 * takes the tool's common values.
 */
#include "direct_messages/quicknote/core/quicknotesettings.h"

#include "direct_messages/quicknote/core/quicknotesession.h"

namespace directmessages::quicknote {

namespace {
const QString kLastMessageValue = QStringLiteral("LastMesName");
}

QString readQuicknoteSettings(DirectTool& tool)
{
    tool.readCommonSettings();
    const std::optional<registry::Key> key = tool.openSettings();
    const QString unknown = QStringLiteral("Unknown");
    return key ? key->readString(kLastMessageValue).value_or(unknown) : unknown;
}

registry::Status writeQuicknoteSettings(const DirectTool& tool, const QuicknoteSession& session)
{
    const registry::Result<registry::Key> key = tool.createSettings();
    if (!key)
        return key.status();
    WriteChain chain;
    // With unsaved edits the value already in the key stays, so the next start asks for that
    // earlier name.
    if (!session.modified())
        chain.add(key->writeString(kLastMessageValue, session.currentName()));
    chain.add(tool.writeCommonSettings(*key));
    return chain.status();
}

} // namespace directmessages::quicknote

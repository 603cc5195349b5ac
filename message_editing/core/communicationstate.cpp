/*
 * Fills the communication state from registry settings and turns it into the parameters of a
 * document send. The stored options come first and supply the default name, port and address; a
 * registered panel may then replace these. After the settings dialog the options are read again,
 * and the follow-up kind decides what else changes. The send parameters combine the resulting
 * state with fixed values.
 */
#include "message_editing/core/communicationstate.h"

#include <optional>

namespace messageediting {
namespace {

using sendwise::core::PanelRegistry;
using sendwise::core::RegisteredPanel;

// Takes the registered panel called name, with the state's current values
// as the defaults of what it lacks; false when name is not registered.
bool takeRegisteredPanel(CommunicationState& state, const lumiscroll::registry::Key& currentUser,
                         const QString& name, const RegisteredPanel& defaults)
{
    const PanelRegistry panels(currentUser, editorPanelRegistry());
    const std::optional<int> index = panels.indexOf(name);
    if (!index)
        return false;
    const std::optional<RegisteredPanel> panel = panels.read(*index, defaults);
    if (!panel)
        return false;
    // The state changes only from here on, so both false answers leave it as it was.
    state.currentPanelName = panel->name;
    state.port = panel->port;
    state.address = panel->address;
    state.rowAddresses = panel->rowAddresses;
    return true;
}

// Packs the state as the fallback for a registered panel. The row addresses come from
// defRowAddresses, not from rowAddresses, so those of a panel taken earlier do not carry over to
// the next one.
RegisteredPanel currentValues(const CommunicationState& state, const QString& name)
{
    return {name, state.port, state.address, state.defRowAddresses};
}

void takeDefaults(CommunicationState& state)
{
    state.currentPanelName = state.options.DefaultPanelName;
    state.port = state.options.DefaultPort;
    state.address = state.options.DefaultAddress;
}

CommunicateOptions readOptions(const lumiscroll::registry::Key& currentUser, const QString& communicateKey)
{
    return sendwise::core::CommunicateRegistry(currentUser, communicateKey).read();
}

} // namespace

PanelRegistryRef editorPanelRegistry()
{
    return sendwise::core::standardPanelRegistryRef();
}

void loadCommunicationState(CommunicationState& state, const lumiscroll::registry::Key& currentUser,
                            const QString& communicateKey, const QString& documentPanelName)
{
    state.options = readOptions(currentUser, communicateKey);
    // The defaults must be in place before the lookup: they are the fallback values handed to it,
    // and they remain when documentPanelName is not registered.
    takeDefaults(state);
    if (state.options.DfltPortRequestMode)
        takeRegisteredPanel(state, currentUser, documentPanelName, currentValues(state, state.currentPanelName));
}

bool followCommunicationDialog(CommunicationState& state, const lumiscroll::registry::Key& currentUser,
                               const QString& communicateKey, CommunicationFollowUp followUp)
{
    // A copy, not a reference, because the next line replaces the options and the old name is
    // needed for the comparison below.
    const QString rememberedName = state.options.DefaultPanelName;
    state.options = readOptions(currentUser, communicateKey);
    const QString& name = state.options.DefaultPanelName;
    // Here the answer tells whether the name is registered, and the request mode plays no part.
    if (followUp == CommunicationFollowUp::RegisteredName)
        return takeRegisteredPanel(state, currentUser, name, currentValues(state, name));
    if (!state.options.DfltPortRequestMode) {
        takeDefaults(state);
        return false;
    }
    if (name == rememberedName)
        return false;
    // The lookup's answer is dropped: true tells the caller that the default name changed, even
    // when no such panel is registered and the state keeps its values.
    takeRegisteredPanel(state, currentUser, name, currentValues(state, name));
    return true;
}

QString sendLogFileName(const CommunicateOptions& options)
{
    return options.CreateLogFile ? options.LogFileName : QString();
}

SendAllParams documentSendParams(const CommunicationState& state, std::int32_t panelCode,
                                 const QString& programFolder, std::int32_t language,
                                 const lumiscroll::ErrorProc& onError)
{
    const CommunicateOptions& o = state.options;
    SendAllParams p;
    p.BaseDir = programFolder;
    p.SyntaxFlag1 = true;
    p.SyntaxValue1 = 1;
    p.SyntaxFlag2 = true;
    p.SyntaxValue2 = 2;
    p.StreamLimit = kStreamLimit;
    p.SendSubfiles = false;
    p.LogFileName = sendLogFileName(o);
    p.WriteSendFile = false;
    // The name is appended directly, so programFolder must end in a separator.
    p.SendFileName = programFolder + QStringLiteral("SendFile.sen");
    p.ReportErrorMode = o.ReportErrorMode;
    p.ErrorShowTime = o.ErrorShowTime;
    p.CheckSyntax = true;
    p.Send = true;
    p.SynchroAfter = o.AutoSynchro;
    p.TimeDateSending = o.TimeDateSending;
    p.SendTDMode = o.SendTDMode != 0;
    p.InterDelay = kInterDelay;
    p.Port = state.port;
    p.CommParam = kDocumentCommParam;
    p.Address = state.address;
    p.PanelCode = panelCode;
    p.EndChars = kEndChars;
    p.ShowIcons = o.ShowIcons;
    p.PortRequest = o.PortRequest;
    p.DfltPortRequestMode = o.DfltPortRequestMode;
    p.CheckConnect = o.CheckConnect;
    p.PanelRegistry = editorPanelRegistry();
    p.DefaultPanelName = state.currentPanelName;
    p.Language = language;
    p.OnError = onError;
    return p;
}

} // namespace messageediting

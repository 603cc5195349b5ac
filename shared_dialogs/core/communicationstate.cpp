/*
 * Fills and updates the target of the next send from two sources: the defaults in the
 * communication options and the registered panels. loadCommunicationState takes the defaults first
 * and then lets a registered panel replace them, while followCommunicationDialog reads the options
 * again and decides which source applies. sendParamsOf turns the result into send parameters, and
 * editorSendParams adjusts those for the document editors.
 */
#include "shared_dialogs/core/communicationstate.h"

#include "common/suitefolder.h"

#include <optional>

namespace sendwise::core {
namespace {

// Leaves the row addresses alone; in a freshly made state they still hold their own defaults.
void takeDefaults(CommunicationState& state)
{
    state.currentPanelName = state.options.DefaultPanelName;
    state.port = state.options.DefaultPort;
    state.address = state.options.DefaultAddress;
}

} // namespace

// The state is written only after both the lookup and the read have succeeded, which is what keeps
// it unchanged on false.
bool takeRegisteredPanel(CommunicationState& state, const lumiscroll::registry::Key& root, const QString& name)
{
    const PanelRegistry panels(root, standardPanelRegistryRef());
    const std::optional<int> index = panels.indexOf(name);
    if (!index)
        return false;
    const std::optional<RegisteredPanel> panel =
        panels.read(*index, {name, state.port, state.address, state.defRowAddresses});
    if (!panel)
        return false;
    state.currentPanelName = panel->name;
    state.port = panel->port;
    state.address = panel->address;
    state.rowAddresses = panel->rowAddresses;
    return true;
}

CommunicationState loadCommunicationState(const lumiscroll::registry::Key& root, const QString& communicateKey,
                                          const QString& documentPanelName)
{
    CommunicationState state;
    state.options = CommunicateRegistry(root, communicateKey).read();
    // Must come before the panel is taken, whose missing port or address is filled from these
    // defaults.
    takeDefaults(state);
    // The result is not needed: for an unregistered name the defaults just taken remain.
    if (state.options.DfltPortRequestMode && !documentPanelName.isEmpty())
        takeRegisteredPanel(state, root, documentPanelName);
    return state;
}

bool followCommunicationDialog(CommunicationState& state, const lumiscroll::registry::Key& root,
                               const QString& communicateKey, CommunicationFollowUp followUp)
{
    // A copy, taken before the next line overwrites the options; without it a changed name could
    // not be noticed.
    const QString remembered = state.options.DefaultPanelName;
    state.options = CommunicateRegistry(root, communicateKey).read();
    // Here neither the selection mode nor a change of name matters, only whether the name is
    // registered.
    if (followUp == CommunicationFollowUp::RegisteredName)
        return takeRegisteredPanel(state, root, state.options.DefaultPanelName);
    if (!state.options.DfltPortRequestMode) {
        takeDefaults(state);
        return false;
    }
    // An unchanged name keeps the present target, for instance the document's own panel taken at
    // loading.
    if (state.options.DefaultPanelName == remembered)
        return false;
    // Going from "A" to an unregistered "B" leaves the target as it was but still returns true,
    // because the name changed.
    takeRegisteredPanel(state, root, state.options.DefaultPanelName);
    return true;
}

SendAllParams sendParamsOf(const CommunicationState& state, const QString& programFolder, std::int32_t panelCode,
                           std::int32_t language)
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
    // Set even while CreateLogFile is off; a caller that wants that switch respected goes through
    // sendLogFileName.
    p.LogFileName = o.LogFileName;
    p.WriteSendFile = false;
    p.SendFileName = lumiscroll::withTrailingSlash(programFolder) + QStringLiteral("SendFile.sen");
    p.ReportErrorMode = o.ReportErrorMode;
    p.ErrorShowTime = o.ErrorShowTime;
    p.CheckSyntax = true;
    p.Send = true;
    p.SynchroAfter = o.AutoSynchro;
    p.TimeDateSending = o.TimeDateSending;
    // 0 becomes false, any other stored number true.
    p.SendTDMode = o.SendTDMode != 0;
    p.InterDelay = kInterDelay;
    // Port, address and panel name come from the state and not from the options, so a registered
    // panel taken earlier is the one addressed.
    p.Port = state.port;
    p.CommParam = kDocumentCommParam;
    p.Address = state.address;
    p.PanelCode = panelCode;
    p.EndChars = kEndChars;
    p.ShowIcons = o.ShowIcons;
    p.PortRequest = o.PortRequest;
    p.DfltPortRequestMode = o.DfltPortRequestMode;
    p.CheckConnect = o.CheckConnect;
    p.PanelRegistry = standardPanelRegistryRef();
    p.DefaultPanelName = state.currentPanelName;
    p.Language = language;
    return p;
}

QString sendLogFileName(const CommunicateOptions& options)
{
    return options.CreateLogFile ? options.LogFileName : QString();
}

SendAllParams editorSendParams(const CommunicationState& state, const QString& programFolder,
                               std::int32_t panelCode, std::int32_t language, const lumiscroll::ErrorProc& onError)
{
    SendAllParams p = sendParamsOf(state, programFolder, panelCode, language);
    // Has to follow sendParamsOf, which fills in the log name whatever CreateLogFile says; an
    // empty name replaces it when the option is off.
    p.LogFileName = sendLogFileName(state.options);
    p.OnError = onError;
    return p;
}

} // namespace sendwise::core

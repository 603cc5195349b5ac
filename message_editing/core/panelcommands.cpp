/*
 * Turns a document's communication state into one parameter record per command and passes it to
 * the panel library. The static builders only fill records, so what a command will send can be
 * looked at without calling the library. The commands then make one library call each and let the
 * error code come back through the caller's reference, except the time send, which has none. Only
 * the communication settings command may change the state it is given, and it does so after its
 * dialog has returned.
 */
#include "message_editing/core/panelcommands.h"

#include "shared_dialogs/core/timedateentry.h"

namespace messageediting {

// The library is kept by reference and must outlive this object. The context and the clock are
// held by value, so later changes to the caller's context are not seen here.
PanelCommands::PanelCommands(PanelLibrary& library, PanelCommandContext context, Now now)
    : m_library(library), m_context(std::move(context)), m_now(std::move(now))
{
}

// Shared by the synchro and clear-panel records, so both address a panel in the same way. The
// panel code comes from the caller, not from the state; port, address and request options come
// from the state.
PanelTarget PanelCommands::panelTarget(const CommunicationState& state, std::int32_t panelCode)
{
    const CommunicateOptions& o = state.options;
    PanelTarget t;
    t.port = state.port;
    t.commParam = kPanelCommParam;
    t.address = state.address;
    t.panelCode = panelCode;
    t.portRequest = o.PortRequest;
    t.dfltPortRequestMode = o.DfltPortRequestMode;
    t.checkConnect = o.CheckConnect;
    t.panelRegistry = sendwise::core::standardPanelRegistryRef();
    t.defaultPanelName = state.currentPanelName;
    return t;
}

SynchroRequest PanelCommands::synchroRequest(const CommunicationState& state, std::int32_t panelCode,
                                             std::int32_t language)
{
    SynchroRequest r;
    r.caption = QStringLiteral("Select port for Synchro");
    r.reportErrorMode = state.options.ReportErrorMode;
    r.errorShowTime = state.options.ErrorShowTime;
    r.target = panelTarget(state, panelCode);
    r.language = language;
    return r;
}

StringSendRequest PanelCommands::clearPanelRequest(const CommunicationState& state, std::int32_t panelCode,
                                                   std::int32_t language)
{
    StringSendRequest r;
    r.text = QStringLiteral("CoS(,)");
    // The text is fixed above, so no entry window is asked for, although the record still carries
    // a caption for one.
    r.entryDialog = false;
    r.kind = 1;
    r.entryCaption = QStringLiteral("Entry string for sending");
    r.selectCaption = QStringLiteral("Select panel for sending");
    r.reportErrorMode = state.options.ReportErrorMode;
    r.errorShowTime = state.options.ErrorShowTime;
    r.language = language;
    r.checkSyntax = true;
    r.send = true;
    // A synchro follows the clearing only when the user's AutoSynchro option is on.
    r.synchroAfter = state.options.AutoSynchro;
    r.interDelay = kInterDelay;
    r.endChars = kEndChars;
    r.target = panelTarget(state, panelCode);
    return r;
}

TimeDateRequest PanelCommands::timeDateRequest(const CommunicationState& state, std::int32_t panelCode,
                                               std::int32_t language, const QDateTime& now)
{
    TimeDateRequest r;
    // Only mode 1 asks for manual entry; any other value sends the present time. Just one of the
    // two fields below is then filled: manual entry leaves dateTime at 0, the other case leaves
    // the caption empty. As a day count, noon on 1 January 1900 is 2.5.
    r.manualEntry = state.options.SendTDMode == 1;
    if (r.manualEntry)
        r.caption = QStringLiteral("Manualy entry date and time");
    else
        r.dateTime = sendwise::core::daysFromDateTime(now);
    r.panelCode = panelCode;
    r.logFileName = sendLogFileName(state.options);
    r.useGivenTime = false;
    r.port = state.port;
    r.commParam = kPanelCommParam;
    r.address = state.address;
    r.language = language;
    return r;
}

void PanelCommands::synchro(const CommunicationState& state, std::int32_t panelCode, std::int32_t language,
                            std::int32_t& errorCode)
{
    m_library.sendSynchroAll(synchroRequest(state, panelCode, language), errorCode);
}

// The clock is read afresh on each call, in manual mode too, where the reading goes unused.
void PanelCommands::sendTimeDate(const CommunicationState& state, std::int32_t panelCode, std::int32_t language)
{
    // The result is not examined: the library has shown what went wrong.
    m_library.sendTimeDate(timeDateRequest(state, panelCode, language, m_now()));
}

void PanelCommands::clearPanel(const CommunicationState& state, std::int32_t panelCode, std::int32_t language,
                               std::int32_t& errorCode)
{
    m_library.sendStringAll(clearPanelRequest(state, panelCode, language), errorCode);
}

bool PanelCommands::communicationSettings(CommunicationState& state, std::int32_t panelCode,
                                          std::int32_t language, std::int32_t& errorCode)
{
    CommunicationDialogRequest r;
    r.communicateKey = m_context.communicateKey;
    // The name is appended directly, so programFolder has to end in its separator: without it a
    // folder "App" would give "AppCommun".
    r.communPath = m_context.programFolder + QStringLiteral("Commun");
    r.panelCode = panelCode;
    r.nameOnlyMode = m_context.nameOnlyMode;
    r.panelRegistry = sendwise::core::standardPanelRegistryRef();
    r.defaultLogFileName = state.options.LogFileName;
    r.language = language;
    m_library.setCommunicateOption(r, errorCode);
    // Must come after the dialog call, as it follows up on the same communicate key the dialog was
    // given. It runs whatever error code came back, and its answer tells whether the document
    // counts as modified.
    return followCommunicationDialog(state, m_context.currentUser, m_context.communicateKey, m_context.followUp);
}

void PanelCommands::panelRegistry(const CommunicationState& state, std::int32_t panelCode, std::int32_t language,
                                  std::int32_t& errorCode)
{
    PanelRegistryRequest r;
    r.panelRegistry = sendwise::core::standardPanelRegistryRef();
    r.panelCode = panelCode;
    r.reserved = 0;
    r.currentName = state.currentPanelName;
    r.language = language;
    m_library.editPanelRegistry(r, errorCode);
}

} // namespace messageediting

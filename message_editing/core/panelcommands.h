#pragma once
// The panel commands every document editor has (Synchro, Send Time/Date,
// Clear panel, the communication dialog and the panel registry dialog) and
// the shared dialogs library as they call it: each call gets one record
// holding its parameters in the library's order, so that a test can record
// what a command hands over.

#include "message_editing/core/communicationstate.h"

#include "shared_dialogs/core/multirowsend.h"

#include "common/errorproc.h"
#include "platform/registry/registry.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

namespace messageediting {

using sendwise::core::MLSendAllParams;

// Where a panel command goes, and how the library may ask for another
// target, in the order the library takes them.
struct PanelTarget {
    QString port;
    QString commParam;
    std::int32_t address = 0;
    std::int32_t panelCode = 0;
    bool portRequest = false;
    bool dfltPortRequestMode = false;
    bool checkConnect = false;
    PanelRegistryRef panelRegistry;
    QString defaultPanelName;
};

struct SynchroRequest {
    QString caption;
    bool reportErrorMode = false;
    std::int32_t errorShowTime = 0;
    PanelTarget target;
    std::int32_t language = 0;
};

// The clear-panel command's text send. The library takes endChars between
// the target's panel code and its port request.
struct StringSendRequest {
    QString text;
    bool entryDialog = false;
    std::int32_t kind = 0;
    QString entryCaption;
    QString selectCaption;
    bool reportErrorMode = false;
    std::int32_t errorShowTime = 0;
    std::int32_t language = 0;
    bool checkSyntax = true;
    bool send = true;
    bool synchroAfter = false;
    std::int32_t interDelay = 0;
    std::int32_t endChars = 1;
    PanelTarget target;
};

// Send Time/Date: the manual entry window (caption set) or the present time
// at once (useGivenTime false).
struct TimeDateRequest {
    bool manualEntry = false;
    QString caption;
    std::int32_t panelCode = 0;
    QString logFileName;
    bool useGivenTime = false;
    double dateTime = 0; // days since 30 December 1899
    QString port;
    QString commParam;
    std::int32_t address = 0;
    std::int32_t language = 0;
};

struct CommunicationDialogRequest {
    QString communicateKey;
    QString communPath;
    std::int32_t panelCode = 0;
    std::int32_t nameOnlyMode = 0;
    PanelRegistryRef panelRegistry;
    QString defaultLogFileName;
    std::int32_t language = 0;
};

struct PanelRegistryRequest {
    PanelRegistryRef panelRegistry;
    std::int32_t panelCode = 0;
    std::int32_t reserved = 0;
    QString currentName;
    std::int32_t language = 0;
};

// The shared dialogs library (and Wirelink's time send) as the editors'
// commands call it. The real one shows the hourglass around the calls that
// take time; every call hands back the library's ErrorCode output.
class PanelLibrary {
public:
    virtual ~PanelLibrary() = default;
    virtual std::int32_t sendAll(const SendAllParams& params) = 0;
    virtual std::int32_t sendShotAll(const QString& file, std::int32_t slot, const SendAllParams& rest) = 0;
    virtual std::int32_t sendPictureAll(const QString& file, std::int32_t slot, const SendAllParams& rest) = 0;
    virtual std::int32_t sendFontAll(const QString& file, std::int32_t slot, const SendAllParams& rest) = 0;
    virtual std::int32_t sendSynchroAll(const SynchroRequest& request, std::int32_t& errorCode) = 0;
    virtual std::int32_t sendStringAll(const StringSendRequest& request, std::int32_t& errorCode) = 0;
    // LxEntryTimeDate when the request asks for manual entry, else SendTimeDate.
    virtual std::int32_t sendTimeDate(const TimeDateRequest& request) = 0;
    virtual void setCommunicateOption(const CommunicationDialogRequest& request, std::int32_t& errorCode) = 0;
    virtual void editPanelRegistry(const PanelRegistryRequest& request, std::int32_t& errorCode) = 0;
    // The multi-row send of a page document.
    virtual std::int32_t mlSendAll(const MLSendAllParams& params) = 0;
};

// What a program's panel commands work on.
struct PanelCommandContext {
    lumiscroll::registry::Key currentUser;
    QString communicateKey;      // the program's settings key + "\Communicate"
    QString programFolder;       // ending in a separator
    std::int32_t nameOnlyMode = 0; // the communication dialog's: 1 for multi-row documents
    CommunicationFollowUp followUp = CommunicationFollowUp::ChangedName;
};

class PanelCommands {
public:
    using Now = std::function<QDateTime()>;

    PanelCommands(PanelLibrary& library, PanelCommandContext context, Now now = &QDateTime::currentDateTime);

    const PanelCommandContext& context() const { return m_context; }

    void synchro(const CommunicationState& state, std::int32_t panelCode, std::int32_t language,
                 std::int32_t& errorCode);
    void sendTimeDate(const CommunicationState& state, std::int32_t panelCode, std::int32_t language);
    void clearPanel(const CommunicationState& state, std::int32_t panelCode, std::int32_t language,
                    std::int32_t& errorCode);
    // True when the document is to be marked modified.
    bool communicationSettings(CommunicationState& state, std::int32_t panelCode, std::int32_t language,
                               std::int32_t& errorCode);
    void panelRegistry(const CommunicationState& state, std::int32_t panelCode, std::int32_t language,
                       std::int32_t& errorCode);

    // The records, for the commands and their tests.
    static PanelTarget panelTarget(const CommunicationState& state, std::int32_t panelCode);
    static SynchroRequest synchroRequest(const CommunicationState& state, std::int32_t panelCode,
                                         std::int32_t language);
    static StringSendRequest clearPanelRequest(const CommunicationState& state, std::int32_t panelCode,
                                               std::int32_t language);
    static TimeDateRequest timeDateRequest(const CommunicationState& state, std::int32_t panelCode,
                                           std::int32_t language, const QDateTime& now);

private:
    PanelLibrary& m_library;
    PanelCommandContext m_context;
    Now m_now;
};

} // namespace messageediting

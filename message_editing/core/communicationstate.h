#pragma once
// The message editors' communication state: the program's communication
// options and the port, address, panel name and row addresses the next
// send goes to. It is loaded after every New and open, changed by the
// communication dialog, and fills the parameters of every send.

#include "common/errorproc.h"
#include "platform/registry/registry.h"
#include "shared_dialogs/core/communicateoptions.h"
#include "shared_dialogs/core/panelregistry.h"
#include "shared_dialogs/core/sendall.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace messageediting {

using sendwise::core::CommunicateOptions;
using sendwise::core::PanelRegistryRef;
using sendwise::core::SendAllParams;

inline constexpr std::int32_t kStreamLimit = 15000;
inline constexpr std::int32_t kInterDelay = 400;
inline constexpr std::int32_t kEndChars = 1;
// The port parameter texts as the callers pass them (the sends of a document
// and the panel commands differ).
inline const QString kDocumentCommParam = QStringLiteral("CommParam");
inline const QString kPanelCommParam = QStringLiteral("ComParam");

// Root HKEY_CURRENT_USER, "\SOFTWARE\Blenstad\Lumiscroll\PanelRegistry",
// "LxPanel", "LxPan", 100, stop at the first gap.
PanelRegistryRef editorPanelRegistry();

struct CommunicationState {
    CommunicateOptions options;
    QString port;
    std::int32_t address = 0;
    QString currentPanelName; // written into line 2 of a saved document
    QStringList rowAddresses = sendwise::core::defaultRowAddresses();
    QStringList defRowAddresses = sendwise::core::defaultRowAddresses();
    bool operator==(const CommunicationState&) const = default;
};

// After New and open: the options of communicateKey (a settings key +
// "\Communicate"), their default port, address and panel name, and, when
// the options choose the panel by name and documentPanelName is
// registered, that panel's name, port, address and row addresses.
void loadCommunicationState(CommunicationState& state, const lumiscroll::registry::Key& currentUser,
                            const QString& communicateKey, const QString& documentPanelName);

// What follows the communication dialog in a program.
enum class CommunicationFollowUp {
    // Shot editor, time plan builder: under the choice by name a changed
    // default panel name marks the document and takes the registered panel;
    // under the choice by port the three defaults are taken.
    ChangedName,
    // Page editor: a registered default panel name marks the document and
    // is taken.
    RegisteredName,
};

// Rereads the options after the dialog; true when the document is to be
// marked modified.
bool followCommunicationDialog(CommunicationState& state, const lumiscroll::registry::Key& currentUser,
                               const QString& communicateKey, CommunicationFollowUp followUp);

// The log file a window send writes: none while "Create Log file" is off.
QString sendLogFileName(const CommunicateOptions& options);

// The parameters of a document send from the state: the suite's values and
// the options, every slot "None" (the caller fills the bricks).
SendAllParams documentSendParams(const CommunicationState& state, std::int32_t panelCode,
                                 const QString& programFolder, std::int32_t language,
                                 const lumiscroll::ErrorProc& onError);

} // namespace messageediting

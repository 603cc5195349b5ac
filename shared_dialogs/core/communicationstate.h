#pragma once
// The communication state a program keeps beside its document: its
// communication options and where the next send goes (port, address, panel
// name, row addresses), how it is loaded and how it follows the
// communication settings dialog, and the send parameters filled from it.
// Every program that sends documents keeps one (the message editors, the
// bitmap editors, Splicer, Quicknote and Drawbox).

#include "shared_dialogs/core/communicateoptions.h"
#include "shared_dialogs/core/panelregistry.h"
#include "shared_dialogs/core/sendall.h"

#include "common/errorproc.h"
#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace sendwise::core {

inline constexpr std::int32_t kStreamLimit = 15000;
inline constexpr std::int32_t kInterDelay = 400;
inline constexpr std::int32_t kEndChars = 1;
// The port parameter texts as the callers pass them (the sends of a document
// and the panel commands differ).
inline const QString kDocumentCommParam = QStringLiteral("CommParam");
inline const QString kPanelCommParam = QStringLiteral("ComParam");

struct CommunicationState {
    CommunicateOptions options;
    QString port;
    std::int32_t address = 0;
    QString currentPanelName; // the document editors write it into line 2 of a saved document
    QStringList rowAddresses = defaultRowAddresses();
    QStringList defRowAddresses = defaultRowAddresses();
    bool operator==(const CommunicationState&) const = default;
};

// Reads the options of communicateKey (a key of root) and points the next
// send at their default port, address and panel; with selection by panel
// name, a registered documentPanelName (empty: none) gives its own port,
// address and row addresses instead.
CommunicationState loadCommunicationState(const lumiscroll::registry::Key& root, const QString& communicateKey,
                                          const QString& documentPanelName);

// Points the next send at the registered panel called name: its name, port,
// address and row addresses, the state's own name, port, address and default
// row addresses standing in for values it lacks. False (the state
// unchanged) when no panel of that name is registered.
bool takeRegisteredPanel(CommunicationState& state, const lumiscroll::registry::Key& root, const QString& name);

// What follows the communication dialog in a program.
enum class CommunicationFollowUp {
    // The shot editor, the time plan builder, the bitmap editors, Splicer:
    // with selection by panel name, a default panel name that the dialog
    // changed and that is registered gives name, port, address and row
    // addresses; an unregistered or unchanged one changes nothing else. With
    // selection by port the three defaults take over.
    ChangedName,
    // The page editor: a registered default panel name is taken.
    RegisteredName,
};

// After the communication settings dialog: the options are read again and
// followed. Returns whether the document is to be marked modified: the
// default panel name changed while selecting by name (ChangedName), or the
// default panel name is registered (RegisteredName).
bool followCommunicationDialog(CommunicationState& state, const lumiscroll::registry::Key& root,
                               const QString& communicateKey,
                               CommunicationFollowUp followUp = CommunicationFollowUp::ChangedName);

// The send parameters every document send of these programs starts from:
// no document in any slot, the pass switches on, the bricks not sent, 400 ms
// between messages, one end byte, the standard panel registry, the port,
// address and panel name of the state, the log file option as read, and the
// options' display, time, synchronisation and connection settings.
SendAllParams sendParamsOf(const CommunicationState& state, const QString& programFolder, std::int32_t panelCode,
                           std::int32_t language);

// The log file the document editors' sends write: none while "Create Log
// file" is off.
QString sendLogFileName(const CommunicateOptions& options);

// A document editor's send: sendParamsOf with that log file and the
// program's error procedure.
SendAllParams editorSendParams(const CommunicationState& state, const QString& programFolder,
                               std::int32_t panelCode, std::int32_t language, const lumiscroll::ErrorProc& onError);

} // namespace sendwise::core

#pragma once
// The communication state a program keeps beside its document: its
// communication options and where the next send goes (port, address, panel
// name, row addresses), how it is loaded and how it follows the
// communication settings dialog, and the send parameters filled from it.
// The message editors and Splicer share it.

#include "shared_dialogs/core/communicateoptions.h"
#include "shared_dialogs/core/panelregistry.h"
#include "shared_dialogs/core/sendall.h"

#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace messageediting {

struct CommunicationState {
    sendwise::core::CommunicateOptions options;
    QString port;
    std::int32_t address = 0;
    QString currentPanelName;
    QStringList rowAddresses = sendwise::core::defaultRowAddresses();
    QStringList defRowAddresses = sendwise::core::defaultRowAddresses();
    bool operator==(const CommunicationState&) const = default;
};

// Reads the options of communicateKey (a key of root) and points the next
// send at their default port, address and panel; with selection by panel
// name, a registered documentPanelName (empty: none) gives its own port,
// address and row addresses instead.
CommunicationState loadCommunicationState(const lumiscroll::registry::Key& root, const QString& communicateKey,
                                          const QString& documentPanelName);

// After the communication settings dialog: the options are read again.
// With selection by panel name, a default panel name that the dialog
// changed and that is registered gives name, port, address and row
// addresses; an unregistered or unchanged one changes nothing else. With
// selection by port the three defaults take over. Returns whether the
// dialog changed the default panel name while selecting by name.
bool followCommunicationDialog(CommunicationState& state, const lumiscroll::registry::Key& root,
                               const QString& communicateKey);

// The send parameters every document send of these programs starts from:
// no document in any slot, the pass switches on, the bricks not sent, 400 ms
// between messages, one end byte, the standard panel registry, the port,
// address and panel name of the state, and the options' display, time,
// synchronisation and connection settings.
sendwise::core::SendAllParams sendParamsOf(const CommunicationState& state, const QString& programFolder,
                                           std::int32_t panelCode, std::int32_t language);

} // namespace messageediting

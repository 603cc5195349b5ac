#pragma once
// The page editor's sends: the multi-row send's parameters filled from those
// of a document send, and the batch run's send of a page document, which
// goes only to a registered panel.

#include "message_editing/core/communicationstate.h"

#include "platform/registry/registry.h"
#include "shared_dialogs/core/multirowsend.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace messageediting {

using sendwise::core::MLSendAllParams;

// What a page send takes of the page: its rows' shots, pictures and fonts.
struct PageSendParts {
    bool rows = true;
    bool pictures = true;
    bool fonts = true;
    bool operator==(const PageSendParts&) const = default;
};

// The multi-row send of page with the options, target and error handling of
// a document send, each row going to its entry of rowAddresses.
MLSendAllParams multiRowSendParams(const SendAllParams& params, const QString& page, const QStringList& rowAddresses,
                                   const PageSendParts& parts);

// The batch run's send of page: to the registered panel named by the
// options' default panel name (params.DefaultPanelName), its port, address
// and row addresses, the pictures and fonts only with the profile's
// subfiles; nothing when that name is not registered.
std::optional<MLSendAllParams> pageBatchSendParams(const lumiscroll::registry::Key& currentUser,
                                                   const QString& page, const SendAllParams& params);

// The results of the multi-row send that it does not show itself: a page
// that cannot be cut into its rows or whose head cannot be read.
constexpr bool isUnshownPageSendResult(std::int32_t result)
{
    return result >= 350 && result <= 361;
}

} // namespace messageediting

/*
 * Builds the parameters of a multi-row send out of those of an ordinary document send. The batch
 * variant first looks up the registered panel, puts its port, address and name into a copy of the
 * parameters, and then goes through the same filling function.
 */
#include "message_editing/core/pagesend.h"

namespace messageediting {

MLSendAllParams multiRowSendParams(const SendAllParams& p, const QString& page, const QStringList& rowAddresses,
                                   const PageSendParts& parts)
{
    MLSendAllParams ml;
    ml.options() = p.options();
    ml.MLShotPath = page;
    ml.SendRows = parts.rows;
    ml.SendPictures = parts.pictures;
    ml.SendFonts = parts.fonts;
    ml.RowAddresses = rowAddresses;
    return ml;
}

std::optional<MLSendAllParams> pageBatchSendParams(const lumiscroll::registry::Key& currentUser,
                                                   const QString& page, const SendAllParams& params)
{
    CommunicationState target;
    target.port = params.Port;
    target.address = params.Address;
    target.currentPanelName = params.DefaultPanelName;
    // Fills target in place, so its port, address and row addresses are read only after this has
    // succeeded.
    if (!takeRegisteredPanel(target, currentUser, params.DefaultPanelName))
        return std::nullopt;
    SendAllParams p = params;
    p.Port = target.port;
    p.Address = target.address;
    p.DefaultPanelName = target.currentPanelName;
    // Rows are always sent; the one SendSubfiles flag decides both pictures and fonts.
    return multiRowSendParams(p, page, target.rowAddresses,
                              PageSendParts{true, params.SendSubfiles, params.SendSubfiles});
}

} // namespace messageediting

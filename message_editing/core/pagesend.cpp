#include "message_editing/core/pagesend.h"

namespace messageediting {

MLSendAllParams multiRowSendParams(const SendAllParams& p, const QString& page, const QStringList& rowAddresses,
                                   const PageSendParts& parts)
{
    MLSendAllParams ml;
    ml.MLShotPath = page;
    ml.SendRows = parts.rows;
    ml.SendPictures = parts.pictures;
    ml.SendFonts = parts.fonts;
    ml.BaseDir = p.BaseDir;
    ml.StreamLimit = p.StreamLimit;
    ml.LogFileName = p.LogFileName;
    ml.WriteSendFile = p.WriteSendFile;
    ml.SendFileName = p.SendFileName;
    ml.ReportErrorMode = p.ReportErrorMode;
    ml.ErrorShowTime = p.ErrorShowTime;
    ml.CheckSyntax = p.CheckSyntax;
    ml.Send = p.Send;
    ml.SynchroAfter = p.SynchroAfter;
    ml.TimeDateSending = p.TimeDateSending;
    ml.SendTDMode = p.SendTDMode;
    ml.InterDelay = p.InterDelay;
    ml.Port = p.Port;
    ml.CommParam = p.CommParam;
    ml.Address = p.Address;
    ml.RowAddresses = rowAddresses;
    ml.PanelCode = p.PanelCode;
    ml.EndChars = p.EndChars;
    ml.ShowIcons = p.ShowIcons;
    ml.PortRequest = p.PortRequest;
    ml.DfltPortRequestMode = p.DfltPortRequestMode;
    ml.CheckConnect = p.CheckConnect;
    ml.PanelRegistry = p.PanelRegistry;
    ml.DefaultPanelName = p.DefaultPanelName;
    ml.ErrorCode = p.ErrorCode;
    ml.ErrorText = p.ErrorText;
    ml.Language = p.Language;
    ml.OnError = p.OnError;
    return ml;
}

std::optional<MLSendAllParams> pageBatchSendParams(const lumiscroll::registry::Key& currentUser,
                                                   const QString& page, const SendAllParams& params)
{
    CommunicationState target;
    target.port = params.Port;
    target.address = params.Address;
    target.currentPanelName = params.DefaultPanelName;
    if (!takeRegisteredPanel(target, currentUser, params.DefaultPanelName))
        return std::nullopt;
    SendAllParams p = params;
    p.Port = target.port;
    p.Address = target.address;
    p.DefaultPanelName = target.currentPanelName;
    return multiRowSendParams(p, page, target.rowAddresses,
                              PageSendParts{true, params.SendSubfiles, params.SendSubfiles});
}

} // namespace messageediting

#include "bitmap_editing/core/bitmapsend.h"

#include "sendwise/sendwise.h"

namespace bitmapedit {
namespace {

using lumiscroll::registry::Root;

constexpr std::int32_t kInterDelay = 400;
constexpr std::int32_t kEndChars = 1;

// The registered panel called name into target, the target's values as the
// defaults; false when no panel has that name.
bool takeRegisteredPanel(SendTarget& target, const QString& name)
{
    const sendwise::core::PanelRegistryRef ref = sendwise::core::standardPanelRegistryRef();
    std::int32_t index = 0;
    if (!sendwise::ExistsPanelNameInRegistry(name, index, ref.RegRoot, ref.PanelRegistryKey, ref.PanelKeyPrefix,
                                             ref.PanelValuePrefix, {}))
        return false;
    QString panelName = ref.PanelValuePrefix;
    QString port = ref.PanelValuePrefix;
    std::int32_t address = target.address;
    QStringList rows;
    if (sendwise::GetPanParameterFromReg(ref.RegRoot, ref.PanelRegistryKey, ref.PanelKeyPrefix, index, panelName,
                                         target.panelName, port, target.port, address, target.address, rows,
                                         target.sendAddresses, {}) != 1)
        return false;
    target.panelName = panelName;
    target.port = port;
    target.address = address;
    target.sendAddresses = rows;
    return true;
}

} // namespace

QStringList defaultSendAddresses()
{
    QStringList addresses;
    for (int a = 16; a <= 22; ++a)
        addresses.append(QString::number(a));
    return addresses;
}

SendTarget defaultSendTarget(const CommunicateOptions& options)
{
    SendTarget target;
    target.port = options.DefaultPort;
    target.address = options.DefaultAddress;
    target.panelName = options.DefaultPanelName;
    return target;
}

SendTarget loadSendTarget(const CommunicateOptions& options)
{
    SendTarget target = defaultSendTarget(options);
    if (options.DfltPortRequestMode)
        takeRegisteredPanel(target, options.DefaultPanelName);
    return target;
}

bool followCommunicateOptions(SendTarget& target, const QString& previousDefaultName,
                              const CommunicateOptions& options)
{
    if (!options.DfltPortRequestMode) {
        const QStringList rows = target.sendAddresses;
        target = defaultSendTarget(options);
        target.sendAddresses = rows;
        return false;
    }
    if (options.DefaultPanelName == previousDefaultName)
        return false;
    takeRegisteredPanel(target, options.DefaultPanelName);
    return true;
}

sendwise::core::SendAllParams windowSendParams(const CommunicateOptions& options, const SendTarget& target,
                                               const BitmapSendSetup& setup)
{
    sendwise::core::SendAllParams p;
    p.BaseDir = setup.programFolder;
    p.SyntaxFlag1 = true;
    p.SyntaxValue1 = 1;
    p.SyntaxFlag2 = true;
    p.SyntaxValue2 = 2;
    // A log the options do not ask for is not written, whatever name they
    // still hold.
    p.LogFileName = options.CreateLogFile ? options.LogFileName : QString();
    p.WriteSendFile = false;
    p.SendFileName = setup.programFolder + u'/' + setup.sendFileName;
    p.ReportErrorMode = options.ReportErrorMode;
    p.ErrorShowTime = options.ErrorShowTime;
    p.CheckSyntax = true;
    p.Send = true;
    p.SynchroAfter = options.AutoSynchro;
    p.TimeDateSending = options.TimeDateSending;
    p.SendTDMode = options.SendTDMode != 0;
    p.InterDelay = kInterDelay;
    p.Port = target.port;
    p.Address = target.address;
    p.PanelCode = setup.panelCode;
    p.EndChars = kEndChars;
    p.ShowIcons = options.ShowIcons;
    p.PortRequest = options.PortRequest;
    p.DfltPortRequestMode = options.DfltPortRequestMode;
    p.CheckConnect = options.CheckConnect;
    p.PanelRegistry = sendwise::core::standardPanelRegistryRef();
    p.DefaultPanelName = target.panelName;
    p.Language = setup.language;
    return p;
}

sendwise::core::SendAllParams batchSendParams(const CommunicateOptions& options,
                                              const batchsend::BatchSendRequest& request,
                                              const BitmapSendSetup& setup)
{
    BitmapSendSetup batch = setup;
    batch.panelCode = request.panelCode;
    batch.language = request.language;
    sendwise::core::SendAllParams p = windowSendParams(options, defaultSendTarget(options), batch);
    p.CheckSyntax = request.profile.checkSyntax;
    p.Send = request.profile.send;
    p.InterDelay = request.profile.interDelay;
    p.EndChars = request.profile.endChars;
    p.CommParam = QStringLiteral("ComParam");
    return p;
}

} // namespace bitmapedit

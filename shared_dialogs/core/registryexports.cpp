// The exports that read and write the shared settings: communication
// options, the panel registry, batch profiles and the registry lists.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/batchprofiles.h"
#include "shared_dialogs/core/communicateoptions.h"
#include "shared_dialogs/core/panelregistry.h"
#include "shared_dialogs/core/registrylists.h"

#include "common/resultcodes.h"

namespace sendwise {
namespace {

namespace result = lumiscroll::result;

// The panel and profile functions answer 1 where the lists answer 0.
constexpr int32_t kEntryDone = 1;

// All functions here go through this one step, so each of them starts from the same standard store
// and differs only in the root the caller names.
lumiscroll::registry::Key rootKey(RegistryRoot root)
{
    return lumiscroll::registry::Store::standard().rootKey(root);
}

} // namespace

// Reads the whole option record in one go. GetCommunicateOptionFromRegistry is built on it and
// only spreads the record over its reference parameters.
CommunicateOptions readCommunicateOptions(RegistryRoot RegRoot, const QString& CommunicateKey)
{
    return core::CommunicateRegistry(rootKey(RegRoot), CommunicateKey).read();
}

// Hands out the record of readCommunicateOptions field by field. The result is kOk in every case,
// so it does not tell a caller whether the key was there. ErrorCode is left as the caller set it
// and OnError is not called from here.
int32_t GetCommunicateOptionFromRegistry(
    RegistryRoot RegRoot, const QString& CommunicateKey, QString& DefaultPort, int32_t& DefaultAddress,
    QString& DefaultPanelName, bool& ShowIcons, bool& PortRequest, bool& TimeDateSending, bool& AutoSynchro,
    bool& ReportErrorMode, bool& DfltPortRequestMode, int32_t& ErrorShowTime, bool& TDafterPicture,
    bool& TDafterFont, bool& TDafterShot, bool& TDafterTimePlan, bool& SynchroAfterPicture, bool& SynchroAfterFont,
    bool& SynchroAfterShot, bool& SynchroAfterTimePlan, int32_t& SendTDMode, bool& CreateLogFile,
    QString& LogFileName, bool& CheckConnect, int32_t& ErrorCode, QString& ErrorText, ErrorReserved /*ErrorReserved*/,
    const ErrorProc& OnError)
{
    (void)ErrorCode;
    (void)ErrorText;
    (void)OnError;
    const CommunicateOptions o = readCommunicateOptions(RegRoot, CommunicateKey);
    DefaultPort = o.DefaultPort;
    DefaultAddress = o.DefaultAddress;
    DefaultPanelName = o.DefaultPanelName;
    ShowIcons = o.ShowIcons;
    PortRequest = o.PortRequest;
    TimeDateSending = o.TimeDateSending;
    AutoSynchro = o.AutoSynchro;
    ReportErrorMode = o.ReportErrorMode;
    DfltPortRequestMode = o.DfltPortRequestMode;
    ErrorShowTime = o.ErrorShowTime;
    TDafterPicture = o.TDafterPicture;
    TDafterFont = o.TDafterFont;
    TDafterShot = o.TDafterShot;
    TDafterTimePlan = o.TDafterTimePlan;
    SynchroAfterPicture = o.SynchroAfterPicture;
    SynchroAfterFont = o.SynchroAfterFont;
    SynchroAfterShot = o.SynchroAfterShot;
    SynchroAfterTimePlan = o.SynchroAfterTimePlan;
    SendTDMode = o.SendTDMode;
    CreateLogFile = o.CreateLogFile;
    LogFileName = o.LogFileName;
    CheckConnect = o.CheckConnect;
    return result::kOk;
}

// Name and Port work in both directions: on entry they hold the prefixes of the value names, on
// success they hold what was read. A caller that loops over several panels must therefore set both
// again before each call, or the last panel's name would serve as the next prefix.
int32_t GetPanParameterFromReg(RegistryRoot RegRoot, const QString& PanelRegistryKey, const QString& PanelKeyPrefix,
                               int32_t Index, QString& Name, const QString& DefName, QString& Port,
                               const QString& DefPort, int32_t& Address, int32_t DefAddress,
                               QStringList& RowAddresses, const QStringList& DefRowAddresses,
                               const ErrorProc& OnError)
{
    (void)OnError;
    // Copies first: a caller may pass one list or string for two roles.
    core::PanelReadRequest request;
    request.key = PanelRegistryKey;
    request.keyPrefix = PanelKeyPrefix;
    request.index = Index;
    request.namePrefix = Name;
    request.portPrefix = Port;
    request.defaults = {DefName, DefPort, DefAddress, DefRowAddresses};
    const std::optional<core::RegisteredPanel> panel = core::readPanel(rootKey(RegRoot), request);
    // Leaves before the first assignment, so on a missing panel Name and Port still hold the
    // prefixes and Address and RowAddresses keep their old contents.
    if (!panel)
        return result::kRegistryKeyMissing;
    Name = panel->name;
    Port = panel->port;
    Address = panel->address;
    RowAddresses = panel->rowAddresses;
    return kEntryDone;
}

// Looks a name up through PanelRegistry. Index is 0 whenever the answer is false, so callers must
// go by the returned bool and not by Index.
bool ExistsPanelNameInRegistry(const QString& Name, int32_t& Index, RegistryRoot RegRoot,
                               const QString& PanelRegistryKey, const QString& PanelKeyPrefix,
                               const QString& PanelValuePrefix, const ErrorProc& OnError)
{
    (void)OnError;
    Index = 0;
    const core::PanelRegistry panels(rootKey(RegRoot), PanelRegistryKey, PanelKeyPrefix, PanelValuePrefix);
    const std::optional<int> found = panels.indexOf(Name);
    if (!found)
        return false;
    Index = *found;
    return true;
}

// Reads one batch profile. Unlike in GetPanParameterFromReg, the incoming Name is not used: it is
// purely an output here, as is Dir. When the profile is missing, no output is touched.
int32_t GetProfilParameterFromReg(RegistryRoot RegRoot, const QString& ProfileKey, const QString& ProfileKeyPrefix,
                                  int32_t Index, QString& Name, const QString& DefName, QString& Dir,
                                  const QString& DefDir, bool& CheckSyntax, bool& Send, bool& SendSubfiles,
                                  int32_t& InterDelay, int32_t& EndChars, ProfileSpare Spare1, ProfileSpare Spare2,
                                  ProfileSpare Spare3, ProfileSpare Spare4, ProfileSpare Spare5, ProfileSpare Spare6,
                                  ProfileSpare Spare7, ProfileSpare Spare8, ProfileSpare Spare9,
                                  const ErrorProc& OnError)
{
    // The loop only marks the spare parameters as used; their values have no effect on what is
    // read.
    for (ProfileSpare spare : {Spare1, Spare2, Spare3, Spare4, Spare5, Spare6, Spare7, Spare8, Spare9})
        (void)spare;
    (void)OnError;
    // The caller supplies defaults for the name and the folder only. The other fields go in as a
    // new BatchProfile holds them.
    core::BatchProfile defaults;
    defaults.NameOfProfile = DefName;
    defaults.LastSendTestDir = DefDir;
    const std::optional<core::BatchProfile> profile =
        core::readBatchProfile(rootKey(RegRoot), ProfileKey, ProfileKeyPrefix, Index, defaults);
    if (!profile)
        return result::kRegistryKeyMissing;
    Name = profile->NameOfProfile;
    Dir = profile->LastSendTestDir;
    CheckSyntax = profile->CheckSyntax;
    Send = profile->Send;
    SendSubfiles = profile->SendSubfiles;
    InterDelay = profile->InterDelay;
    EndChars = profile->EndChars;
    return kEntryDone;
}

// Writes one batch profile, the counterpart of GetProfilParameterFromReg: the same key, prefix and
// index lead to the same entry.
int32_t PutProfilParameterToReg(RegistryRoot RegRoot, const QString& ProfileKey, const QString& ProfileKeyPrefix,
                                int32_t Index, const QString& Name, const QString& Dir, bool CheckSyntax, bool Send,
                                bool SendSubfiles, int32_t InterDelay, int32_t EndChars, ProfileSpare Spare1,
                                ProfileSpare Spare2, ProfileSpare Spare3, ProfileSpare Spare4, ProfileSpare Spare5,
                                ProfileSpare Spare6, ProfileSpare Spare7, ProfileSpare Spare8, ProfileSpare Spare9,
                                const ErrorProc& OnError)
{
    for (ProfileSpare spare : {Spare1, Spare2, Spare3, Spare4, Spare5, Spare6, Spare7, Spare8, Spare9})
        (void)spare;
    (void)OnError;
    // The values are matched to the fields of BatchProfile by position. Swapping two neighbours of
    // one type, such as CheckSyntax and Send, would still compile and would store them under each
    // other's names.
    const core::BatchProfile profile{Name, Dir, CheckSyntax, Send, SendSubfiles, InterDelay, EndChars};
    const core::ProfileWrite written =
        core::writeBatchProfile(rootKey(RegRoot), ProfileKey, ProfileKeyPrefix, Index, profile);
    // Any outcome but Written becomes kRegistryKeyMissing, so the caller learns that the write
    // failed but not why.
    return written == core::ProfileWrite::Written ? kEntryDone : result::kRegistryKeyMissing;
}

// Count is the scan limit on entry and the number of strings on return. With Count 10 and subkeys
// 0, 1 and 2, of which 1 lacks the value, List receives two strings and Count becomes 2.
int32_t FillStringsFromReg(RegistryRoot RegRoot, const QString& Key, const QString& SubkeyPrefix,
                           const QString& ValueName, int32_t& Count, bool StopAtGap, QStringList& List,
                           const ErrorProc& OnError)
{
    (void)OnError;
    // The limit is copied into the scan here, before Count is overwritten below. If the key is
    // missing, both List and Count stay as they were.
    const std::optional<QStringList> read =
        core::readStringList(rootKey(RegRoot), {Key, SubkeyPrefix, ValueName, Count, StopAtGap});
    if (!read)
        return result::kRegistryKeyMissing;
    List = *read;
    Count = static_cast<int32_t>(read->size());
    return result::kOk;
}

// Collects the profile names with FillStringsFromReg and searches them for an exact match, in
// which case counts. The result reports on the reading alone: kOk with Found false means that the
// key is there but the name is not. Index is written only when Found is true.
int32_t GetProfilIndexFromName(RegistryRoot RegRoot, const QString& ProfileKey, const QString& ProfileKeyPrefix,
                               const QString& ValueName, int32_t& Count, bool StopAtGap, const QString& Name,
                               int32_t& Index, bool& Found, const ErrorProc& OnError)
{
    Found = false;
    // The incoming Count is not used; the scan limit is fixed. After a successful read Count holds
    // the number of names collected.
    Count = core::kProfileScanCount;
    QStringList names;
    const int32_t read = FillStringsFromReg(RegRoot, ProfileKey, ProfileKeyPrefix, ValueName, Count, StopAtGap,
                                            names, OnError);
    // On a missing key names is still empty, so the search finds nothing and the error code is
    // passed on below.
    const qsizetype position = names.indexOf(Name);
    if (position >= 0) {
        Index = static_cast<int32_t>(position);
        Found = true;
    }
    return read;
}

// Index receives the number of the entry itself. With entries 0 and 2 present and the text in 2,
// the answer is Index 2 when StopAtGap is false; when it is true, the scan ends at the missing 1
// and the answer is false.
bool ExistsQuicknoteNameInRegistry(RegistryRoot RegRoot, const QString& Key, const QString& SubkeyPrefix,
                                   const QString& ValueName, const QString& Text, int32_t& Index, bool StopAtGap,
                                   int32_t MaxCount, const ErrorProc& OnError)
{
    (void)OnError;
    Index = 0;
    const core::ListMatch match =
        core::findInList(rootKey(RegRoot), {Key, SubkeyPrefix, ValueName, MaxCount, StopAtGap}, Text);
    // A missing key and a list without the text both end here; the caller cannot tell them apart.
    if (!match.number)
        return false;
    Index = *match.number;
    return true;
}

} // namespace sendwise

/*
 * Carries out a document send from the command line, without a window. parseBatchCommandLine
 * decides whether the arguments ask for a batch run. runBatch then looks up the profile if one is
 * named, fills a BatchSendRequest and hands it to the environment's send callback; batchSendParams
 * turns such a request into send-all parameters. Profiles and the run guard live in the registry
 * below the current user. An exception from the send is only logged, so the exit code does not
 * show it.
 */
#include "batch_send/batchsend.h"

#include "shared_dialogs/core/batchprofiles.h"
#include "shared_dialogs/core/communicationstate.h"
#include "shared_dialogs/core/registrylists.h"

#include "common/textfile.h"
#include "panel_link/documents/brickpath.h"
#include "panel_link/documents/documenttext.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace batchsend {
namespace {

Q_LOGGING_CATEGORY(lcBatch, "lumiscroll.batchsend")

using lumiscroll::registry::Key;
using lumiscroll::registry::OpenMode;

const QString kProfilePrefix = QStringLiteral("LxBatProfile");
const QString kProfileNameValue = QStringLiteral("NameOfProfile");

// A failed write is only logged, so it does not stop the run. The test of key comes first because
// there may be no key to write to.
void writeGuard(const Key& currentUser, bool on)
{
    const auto key = currentUser.openSubkey(kBatchProfileKey, OpenMode::Create);
    if (!key || !key->writeInt32(kBatchRunGuardValue, on ? 1 : 0))
        qCWarning(lcBatch) << "cannot write" << kBatchRunGuardValue;
}

} // namespace

QString programProfileKey(const QString& programName)
{
    return kBatchProfileKey + QLatin1Char('\\') + programName;
}

std::optional<BatchCommandLine> parseBatchCommandLine(const QStringList& arguments, bool takesSlot)
{
    if (arguments.size() < 2)
        return std::nullopt;
    const QString& flag = arguments.at(1);
    if (flag.size() < 2 || !(flag.startsWith(QLatin1String("/s")) || flag.startsWith(QLatin1String("/S"))))
        return std::nullopt;
    BatchCommandLine line;
    line.document = arguments.at(0);
    // "/s:Night" gives "Night" and "/s::x" gives ":x". "/s:" gives a name that is set but empty,
    // which runBatch still looks up as a profile.
    if (flag.size() >= 3 && flag.at(2) == QLatin1Char(':'))
        line.profileName = flag.mid(3);
    if (takesSlot && arguments.size() >= 3) {
        const QString& slot = arguments.at(2);
        if (slot == QLatin1String("2"))
            line.slot = 2;
        else if (slot == QLatin1String("3"))
            line.slot = 3;
    }
    return line;
}

std::int32_t batchPanelCode(const QString& documentPath)
{
    const lumiscroll::TextReadResult read = lumiscroll::readTextLines(wirelink::documents::nativePath(documentPath));
    if (!read.ok() || read.lines.isEmpty())
        return kBatchDefaultPanelCode;
    const QString& line = read.lines.size() >= 2 ? read.lines.at(1) : read.lines.at(0);
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    // A line without a TAB gives the default even when the whole line is a number.
    if (tab < 0)
        return kBatchDefaultPanelCode;
    // Text such as "12x" and numbers too big for 32 bits also end at the default, while "-5" is
    // accepted.
    return wirelink::documents::parseDecimal(QStringView(line).left(tab)).value_or(kBatchDefaultPanelCode);
}

std::optional<int> findBatchProfile(const Key& currentUser, const QString& profileKey, const QString& name)
{
    // The position among the names read, which is the profile number as
    // long as every profile holds its name.
    const std::optional<QStringList> names = sendwise::core::readStringList(
        currentUser, {profileKey, kProfilePrefix, kProfileNameValue, sendwise::core::kProfileScanCount, true});
    if (!names)
        return std::nullopt;
    // indexOf returns the first match and minds case, so of two profiles with the same name the
    // lower index wins, and "day" does not find "Day".
    const qsizetype position = names->indexOf(name);
    if (position < 0)
        return std::nullopt;
    return static_cast<int>(position);
}

BatchProfile readBatchProfile(const Key& currentUser, const QString& profileKey, int index)
{
    BatchProfile profile;
    const std::optional<sendwise::core::BatchProfile> stored =
        sendwise::core::readBatchProfile(currentUser, profileKey, kProfilePrefix, index, {});
    // Without a stored profile the caller gets the defaults of the struct: all three flags on,
    // delay 400, end characters 1.
    if (!stored)
        return profile;
    profile.checkSyntax = stored->CheckSyntax;
    profile.send = stored->Send;
    profile.sendSubfiles = stored->SendSubfiles;
    profile.interDelay = stored->InterDelay;
    profile.endChars = stored->EndChars;
    return profile;
}

QString profileCommunicateKey(const QString& profileKey, int index)
{
    return profileKey + QLatin1Char('\\') + kProfilePrefix + QString::number(index) + QStringLiteral("\\Communicate");
}

void switchBatchGuardOn(const Key& currentUser)
{
    writeGuard(currentUser, false);
}

void switchBatchGuardOff(const Key& currentUser)
{
    writeGuard(currentUser, false);
}

void removeSendFile(const QString& programFolder)
{
    const QString path = programFolder + kBatchSendFileName;
    const QFileInfo info(path);
    // exists() follows a link and is false when its target is gone, so isSymLink() is needed to
    // catch a dangling link. remove() then deletes the link, not its target.
    if (info.exists() || info.isSymLink())
        QFile::remove(path);
}

sendwise::core::SendAllParams batchSendParams(const BatchSendRequest& request,
                                              const sendwise::core::CommunicateOptions& options,
                                              const QString& programFolder, const lumiscroll::ErrorProc& onError)
{
    // The options' defaults fill the state that a window would otherwise supply, so
    // editorSendParams serves both kinds of send.
    sendwise::core::CommunicationState state;
    state.options = options;
    state.port = options.DefaultPort;
    state.address = options.DefaultAddress;
    state.currentPanelName = options.DefaultPanelName;
    sendwise::core::SendAllParams p =
        sendwise::core::editorSendParams(state, programFolder, request.panelCode, request.language, onError);
    // These assignments must follow editorSendParams, which supplies the whole object; the batch
    // values then replace its own.
    p.StreamLimit = request.streamLimit;
    p.SendSubfiles = request.profile.sendSubfiles;
    p.CheckSyntax = request.profile.checkSyntax;
    p.Send = request.profile.send;
    p.InterDelay = request.profile.interDelay;
    p.EndChars = request.profile.endChars;
    p.CommParam = sendwise::core::kPanelCommParam;
    return p;
}

int runBatch(const BatchProgram& program, const BatchCommandLine& commandLine, const BatchEnvironment& environment)
{
    BatchSendRequest request;
    request.document = commandLine.document;
    // Forced to 1 here as well, since a command line need not come from parseBatchCommandLine.
    request.slot = program.takesSlot ? commandLine.slot : 1;
    bool run = true;
    if (commandLine.profileName) {
        const std::optional<int> index =
            findBatchProfile(environment.currentUser, program.profileKey, *commandLine.profileName);
        if (!index) {
            // An empty std::function throws when called, and this call stands outside the try
            // block below.
            if (environment.errorBox)
                environment.errorBox(kProfileNotFound);
            run = false;
        } else {
            switchBatchGuardOn(environment.currentUser);
            request.profile = readBatchProfile(environment.currentUser, program.profileKey, *index);
            request.communicateKey = profileCommunicateKey(program.profileKey, *index);
        }
    } else {
        switchBatchGuardOn(environment.currentUser);
        request.communicateKey = program.communicateKey;
    }
    if (run) {
        request.panelCode = batchPanelCode(commandLine.document);
        // No exception may leave the send: the guard and the send file still have to be dealt with
        // below, and the exit code stays 0.
        try {
            if (environment.send)
                environment.send(request);
            else
                qCWarning(lcBatch) << "no send function: nothing sent";
        } catch (const std::exception& e) {
            qCWarning(lcBatch) << "send ended by an exception:" << e.what();
        } catch (...) {
            qCWarning(lcBatch) << "send ended by an exception";
        }
        // Reached after a normal send and after either catch. An unknown profile skips it, because
        // the guard was not touched then.
        switchBatchGuardOff(environment.currentUser);
    }
    removeSendFile(environment.programFolder);
    return 0;
}

} // namespace batchsend

#include "message_editing/core/batchrun.h"

#include "message_editing/core/shellsettings.h"

#include "common/textfile.h"
#include "panel_link/documents/brickpath.h"
#include "panel_link/documents/documenttext.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace messageediting {
namespace {

Q_LOGGING_CATEGORY(lcBatch, "lumiscroll.messageediting.batch")

using lumiscroll::registry::Key;
using lumiscroll::registry::OpenMode;

const QString kProfilePrefix = QStringLiteral("LxBatProfile");
constexpr int kMaxProfiles = 100;

bool readFlag(const Key& key, const QString& name, bool fallback)
{
    const std::optional<std::int32_t> value = key.readInt32(name);
    return value ? *value != 0 : fallback;
}

void writeGuard(const Key& currentUser, bool on)
{
    const auto key = currentUser.openSubkey(kBatchProfileKey, OpenMode::Create);
    if (!key || !key->writeInt32(kBatchRunGuardValue, on ? 1 : 0))
        qCWarning(lcBatch) << "cannot write" << kBatchRunGuardValue;
}

} // namespace

std::optional<BatchCommandLine> parseBatchCommandLine(EditorProgram program, const QStringList& arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    const QString& flag = arguments.at(1);
    if (flag.size() < 2 || !(flag.startsWith(QLatin1String("/s")) || flag.startsWith(QLatin1String("/S"))))
        return std::nullopt;
    BatchCommandLine line;
    line.document = arguments.at(0);
    if (flag.size() >= 3 && flag.at(2) == QLatin1Char(':'))
        line.profileName = flag.mid(3);
    if (program == EditorProgram::Tickerpad && arguments.size() >= 3) {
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
    if (tab < 0)
        return kBatchDefaultPanelCode;
    return wirelink::documents::parseDecimal(QStringView(line).left(tab)).value_or(kBatchDefaultPanelCode);
}

QString programProfileKey(EditorProgram program)
{
    return kBatchProfileKey + QLatin1Char('\\') + editorProgramName(program);
}

std::optional<int> findBatchProfile(const Key& currentUser, EditorProgram program, const QString& name)
{
    const auto profiles = currentUser.openSubkey(programProfileKey(program));
    if (!profiles)
        return std::nullopt;
    // The position in the list read, which is the profile number as long as
    // every profile holds its name.
    int position = 0;
    for (int i = 0; i < kMaxProfiles; ++i) {
        const auto profile = profiles->openSubkey(kProfilePrefix + QString::number(i));
        if (!profile)
            break;
        const std::optional<QString> stored = profile->readString(QStringLiteral("NameOfProfile"));
        if (!stored)
            continue;
        if (*stored == name)
            return position;
        ++position;
    }
    return std::nullopt;
}

BatchProfile readBatchProfile(const Key& currentUser, EditorProgram program, int index)
{
    BatchProfile profile;
    const auto key = currentUser.openSubkey(programProfileKey(program) + QLatin1Char('\\') + kProfilePrefix +
                                            QString::number(index));
    if (!key)
        return profile;
    profile.checkSyntax = readFlag(*key, QStringLiteral("CheckSyntax"), profile.checkSyntax);
    profile.send = readFlag(*key, QStringLiteral("Send"), profile.send);
    profile.sendSubfiles = readFlag(*key, QStringLiteral("SendSubfiles"), profile.sendSubfiles);
    profile.interDelay = key->readInt32(QStringLiteral("InterDelay")).value_or(profile.interDelay);
    profile.endChars = key->readInt32(QStringLiteral("EndChars")).value_or(profile.endChars);
    return profile;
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
    const QString path = programFolder + QStringLiteral("SendFile.sen");
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        QFile::remove(path);
}

SendAllParams batchSendParams(const BatchSendRequest& request, const CommunicateOptions& options,
                              const QString& programFolder, const lumiscroll::ErrorProc& onError)
{
    CommunicationState state;
    state.options = options;
    state.port = options.DefaultPort;
    state.address = options.DefaultAddress;
    state.currentPanelName = options.DefaultPanelName;
    SendAllParams p = editorSendParams(state, programFolder, request.panelCode, request.language, onError);
    p.StreamLimit = request.streamLimit;
    p.SendSubfiles = request.profile.sendSubfiles;
    p.CheckSyntax = request.profile.checkSyntax;
    p.Send = request.profile.send;
    p.InterDelay = request.profile.interDelay;
    p.EndChars = request.profile.endChars;
    p.CommParam = kPanelCommParam;
    return p;
}

int runBatch(EditorProgram program, const BatchCommandLine& commandLine, const BatchEnvironment& environment)
{
    BatchSendRequest request;
    request.program = program;
    request.document = commandLine.document;
    request.slot = program == EditorProgram::Tickerpad ? commandLine.slot : 1;
    bool run = true;
    if (commandLine.profileName) {
        const std::optional<int> index = findBatchProfile(environment.currentUser, program, *commandLine.profileName);
        if (!index) {
            if (environment.errorBox)
                environment.errorBox(kProfileNotFound);
            run = false;
        } else {
            switchBatchGuardOn(environment.currentUser);
            request.profile = readBatchProfile(environment.currentUser, program, *index);
            request.communicateKey = programProfileKey(program) + QLatin1Char('\\') + kProfilePrefix +
                                     QString::number(*index) + QStringLiteral("\\Communicate");
        }
    } else {
        switchBatchGuardOn(environment.currentUser);
        request.communicateKey = programCommunicateKey(program);
    }
    if (run) {
        request.panelCode = batchPanelCode(commandLine.document);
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
        switchBatchGuardOff(environment.currentUser);
    }
    removeSendFile(environment.programFolder);
    return 0;
}

} // namespace messageediting

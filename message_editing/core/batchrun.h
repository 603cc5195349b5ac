#pragma once
// The message editors' start without a window: "program document /s" (or
// "/S") sends the document with the program's own communication options,
// "program document /s:Name" with those of the batch profile Name; the shot
// editor takes an optional panel slot "1" to "3" as third argument.
//
// A batch run sends one document and ends with exit code 0 whatever
// happened; it writes nothing but the run guard BatchProfilRun (and what the
// send writes).

#include "message_editing/core/communicationstate.h"
#include "message_editing/core/shellsettings.h"
#include "message_editing/core/workingfiles.h"

#include "common/errorproc.h"
#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace messageediting {

inline const QString kBatchProfileKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\Batch Profile");
inline const QString kBatchRunGuardValue = QStringLiteral("BatchProfilRun");
inline const QString kProfileNotFound = QStringLiteral("Batch Profile not found.");
inline constexpr std::int32_t kBatchDefaultPanelCode = 4399175;
inline constexpr std::int32_t kBatchStreamLimit = 15000;

struct BatchCommandLine {
    QString document;
    // "/s:Name": the profile Name ("/s:" alone names the empty name).
    std::optional<QString> profileName;
    int slot = 1; // shot editor: 1 to 3; the page editor always 1
    bool operator==(const BatchCommandLine&) const = default;
};

// The arguments after the program's own name. Nothing means the window
// program: fewer than two arguments, a one-character switch, or a switch
// that does not begin "/s" or "/S".
std::optional<BatchCommandLine> parseBatchCommandLine(EditorProgram program, const QStringList& arguments);

// The panel code the run sends for: the number before the first TAB of the
// document's second line (its first when it has only one), else 4399175.
std::int32_t batchPanelCode(const QString& documentPath);

// The send settings of a batch profile, or of the plain run.
struct BatchProfile {
    bool checkSyntax = true;
    bool send = true;
    bool sendSubfiles = true;
    std::int32_t interDelay = 400;
    std::int32_t endChars = 1;
    bool operator==(const BatchProfile&) const = default;
};

// "\SOFTWARE\Blenstad\Lumiscroll\Batch Profile\" + program name.
QString programProfileKey(EditorProgram program);
// The index of the first profile (of the gapless list LxBatProfile0, 1, ...,
// at most 100) whose NameOfProfile is name, exactly.
std::optional<int> findBatchProfile(const lumiscroll::registry::Key& currentUser, EditorProgram program,
                                    const QString& name);
// The profile's flags and numbers; defaults for missing values.
BatchProfile readBatchProfile(const lumiscroll::registry::Key& currentUser, EditorProgram program, int index);

// The run guard shared by every program of the suite. The guard waited for
// another run only on systems this suite does not run on, so switching it on
// writes false and goes on at once: a stale true never blocks a run.
void switchBatchGuardOn(const lumiscroll::registry::Key& currentUser);
void switchBatchGuardOff(const lumiscroll::registry::Key& currentUser);

// What the send of a batch run receives.
struct BatchSendRequest {
    EditorProgram program = EditorProgram::Tickerpad;
    QString document;
    int slot = 1;
    std::int32_t panelCode = kBatchDefaultPanelCode;
    std::int32_t streamLimit = kBatchStreamLimit;
    BatchProfile profile;
    // The key of the communication options (below the current user): the
    // program's own "Communicate" key, or the profile's.
    QString communicateKey;
    std::int32_t language = 1; // batch runs speak Slovak
    bool operator==(const BatchSendRequest&) const = default;
};

// The send: reads the communication options of communicateKey (an empty log
// file name when CreateLogFile is off) and calls the shared dialogs library's
// send-all for the program: the shot send-all with the slot, or, for the page
// editor, the multi-row send-all when the options' default panel name is in
// the panel registry (nothing sent and nothing shown otherwise). That library
// does not have these functions yet, so the program passes this one in.
using BatchSend = std::function<void(const BatchSendRequest&)>;

struct BatchEnvironment {
    lumiscroll::registry::Key currentUser;
    // Where "SendFile.sen" is removed at the end.
    QString programFolder;
    // The error box (OK button).
    lumiscroll::ErrorProc errorBox;
    BatchSend send;
};

// What a batch run's send-all receives: the parameters of a window send
// with the options' default port, address and panel name, the profile's
// checks and numbers, "ComParam" and the request's language.
SendAllParams batchSendParams(const BatchSendRequest& request, const CommunicateOptions& options,
                              const QString& programFolder, const lumiscroll::ErrorProc& onError);

// The whole run; answers the exit code (always 0). The guard is switched
// off again also when the send throws.
int runBatch(EditorProgram program, const BatchCommandLine& commandLine, const BatchEnvironment& environment);

// Removes "SendFile.sen" from the program folder when it exists: the end of
// every start, window or batch.
void removeSendFile(const QString& programFolder);

} // namespace messageediting

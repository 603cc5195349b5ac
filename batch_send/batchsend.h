#pragma once
// The start of a document editor without its window: "program document /s"
// (or "/S") sends the document with the program's own communication
// options, "program document /s:Name" with those of the program's batch
// profile Name; programs that send into a panel slot take it ("1" to "3")
// as a third argument. Every document editor of the suite (the message
// editors, the bitmap editors, the time plan builder) starts this way; each
// brings its own keys and its own send.
//
// A batch run sends one document and ends with exit code 0 whatever
// happened; it writes nothing but the run guard BatchProfilRun (and what the
// send writes).

#include "shared_dialogs/core/communicateoptions.h"
#include "shared_dialogs/core/sendall.h"

#include "common/errorproc.h"
#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace batchsend {

inline const QString kBatchProfileKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\Batch Profile");
inline const QString kBatchRunGuardValue = QStringLiteral("BatchProfilRun");
inline const QString kProfileNotFound = QStringLiteral("Batch Profile not found.");
inline const QString kBatchSendFileName = QStringLiteral("SendFile.sen");
inline constexpr std::int32_t kBatchDefaultPanelCode = 4399175;
inline constexpr std::int32_t kBatchStreamLimit = 15000;

// "\SOFTWARE\Blenstad\Lumiscroll\Batch Profile\" + the program's name.
QString programProfileKey(const QString& programName);

// What tells one program's batch run from another's.
struct BatchProgram {
    QString profileKey;     // the program's batch profiles
    QString communicateKey; // its own "Communicate" key, below the current user
    bool takesSlot = false; // a third argument picks the panel slot
};

struct BatchCommandLine {
    QString document;
    // "/s:Name": the profile Name ("/s:" alone names the empty name).
    std::optional<QString> profileName;
    int slot = 1; // 1 to 3; always 1 for a program without slots
    bool operator==(const BatchCommandLine&) const = default;
};

// The arguments after the program's own name. Nothing means the window
// program: fewer than two arguments, a one-character switch, or a switch
// that does not begin "/s" or "/S". A slot argument other than "1", "2" or
// "3" (or none) means 1.
std::optional<BatchCommandLine> parseBatchCommandLine(const QStringList& arguments, bool takesSlot);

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

// The index of the profile (in the gapless list LxBatProfile0, 1, ..., at
// most 100, counting the profiles that hold a name) whose NameOfProfile is
// name, exactly.
std::optional<int> findBatchProfile(const lumiscroll::registry::Key& currentUser, const QString& profileKey,
                                    const QString& name);
// The profile's flags and numbers; defaults for missing values.
BatchProfile readBatchProfile(const lumiscroll::registry::Key& currentUser, const QString& profileKey, int index);
// "<profile key>\LxBatProfile<index>\Communicate".
QString profileCommunicateKey(const QString& profileKey, int index);

// The run guard shared by every program of the suite. The guard waited for
// another run only on systems this suite does not run on, so switching it on
// writes false and goes on at once: a stale true never blocks a run.
void switchBatchGuardOn(const lumiscroll::registry::Key& currentUser);
void switchBatchGuardOff(const lumiscroll::registry::Key& currentUser);

// What the send of a batch run receives.
struct BatchSendRequest {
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

// The program's send: it reads the communication options of
// communicateKey and calls the shared dialogs library's send-all function
// of its kind of document.
using BatchSend = std::function<void(const BatchSendRequest&)>;

// What a batch run's send-all receives: the parameters of a window send
// (sendwise::core::editorSendParams) with the options' default port,
// address and panel name, the profile's checks and numbers, the request's
// stream limit, panel code and language, and "ComParam". The log file is
// the options' only while they create one.
sendwise::core::SendAllParams batchSendParams(const BatchSendRequest& request,
                                              const sendwise::core::CommunicateOptions& options,
                                              const QString& programFolder, const lumiscroll::ErrorProc& onError);

struct BatchEnvironment {
    lumiscroll::registry::Key currentUser;
    // Where "SendFile.sen" is removed at the end.
    QString programFolder;
    // The error box (OK button).
    lumiscroll::ErrorProc errorBox;
    BatchSend send;
};

// The whole run; answers the exit code (always 0). The guard is switched
// off again also when the send throws.
int runBatch(const BatchProgram& program, const BatchCommandLine& commandLine, const BatchEnvironment& environment);

// Removes "SendFile.sen" from the program folder (ending in "/") when it
// exists: the end of every start, window or batch.
void removeSendFile(const QString& programFolder);

} // namespace batchsend

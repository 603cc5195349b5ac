#pragma once
// What Splicer's window works on, without the window: the ten slots (a shot
// file or "None", and a tick each) kept in Splicer's settings, the
// assembled shot written from them, the communication state, and the send
// that takes the assembled shot as shot 1. Splicer speaks Slovak only.

#include "common/settingskeys.h"
#include "common/errorproc.h"
#include "message_editing/core/communicationstate.h"
#include "shared_dialogs/core/sendall.h"

#include "platform/registry/registry.h"

#include <QString>

#include <array>
#include <cstdint>

namespace splicer {

inline constexpr int kSlotCount = 10;
inline constexpr std::int32_t kSplicerLanguage = 1;
inline constexpr std::int32_t kStartPanelCode = 4399175;
inline const QString kNoFile = QStringLiteral("None");
inline const QString kSettingsKey = lumiscroll::programSettingsKey(QStringLiteral("Splicer"), QStringLiteral("1.25"));
inline const QString kAssembledShotName = QStringLiteral("Lx~Splicer.sht");

struct SpliceSlot {
    QString path = kNoFile;
    bool ticked = false;
    bool operator==(const SpliceSlot&) const = default;
};
using SpliceSlots = std::array<SpliceSlot, kSlotCount>;

// "None" for an empty slot, else the drive (none on Linux), the separator,
// "...", the separator and the file name: C:\Shots\Week\a.sht shows as
// C:\...\a.sht, /home/u/shots/a.sht as /.../a.sht.
QString slotCaption(const QString& path);

// A regular file is there (a folder, a device or a pipe is none).
bool isExistingFile(const QString& path);

struct AssemblyOutcome {
    enum class Status { Written, FirstMissing, SourceUnreadable, NotWritten } status = Status::Written;
    QString file; // the source that could not be read, or the assembled shot
};
// The error box text of a failed assembly.
QString assemblyMessage(const AssemblyOutcome& outcome);

class SplicerSession {
public:
    // programFolder: where the assembled shot and the send's scratch files
    // lie (the user's suite folder).
    SplicerSession(lumiscroll::registry::Key currentUser, QString programFolder);

    // The slots of the last close (a file that is gone leaves its slot
    // empty) and the communication state of Splicer's options.
    void start();

    const SpliceSlots& slots() const { return m_slots; }
    // number: 1 to 10.
    const SpliceSlot& slot(int number) const;
    void setTicked(int number, bool ticked);
    void choose(int number, const QString& path);

    QString assembledShotFile() const;
    // Reads every source first, then writes the assembled shot once: slot
    // 1's head and, of the ticked slots, their macro blocks. Nothing is
    // written when a source cannot be read.
    AssemblyOutcome assemble() const;

    std::int32_t panelCode() const { return m_panelCode; }
    // The assembled shot's panel code, when its head reads; onError gets
    // what the head reader caught.
    void takeAssembledPanelCode(const lumiscroll::ErrorProc& onError);

    // The send of the assembled shot as shot 1, its bricks with it.
    sendwise::core::SendAllParams sendParams() const;

    const messageediting::CommunicationState& communication() const { return m_communication; }
    QString communicateKey() const;
    // The log file the communication dialog proposes.
    QString proposedLogFile() const;
    void followCommunicationDialog();

    // Stores the slots, "None" and unticked ones included.
    bool close() const;

private:
    lumiscroll::registry::Key m_root;
    QString m_programFolder;
    SpliceSlots m_slots;
    std::int32_t m_panelCode = kStartPanelCode;
    messageediting::CommunicationState m_communication;
};

} // namespace splicer

#pragma once
// The progress record of the running check or send. A pass writes it on the
// send worker while the GUI thread polls GetProgressCnt; every write and
// every poll holds the one lock of the record, so the poller never sees a
// text half assigned and never loses a status.

#include <QString>

#include <cstdint>
#include <mutex>

namespace wirelink {

enum class FileKind : std::int32_t { None = 0, Picture = 1, Font = 2, Shot = 3, TimePlan = 4 };

struct ProgressSnapshot {
    std::int32_t status = 0;
    std::int32_t position = 0;
    QString currentFile;
    std::int32_t kind = 0;
    QString detail1, detail2, detail3, detail4;
};

class ProgressState {
public:
    // Status 0, position 0, no file, kind 0, no details.
    void reset();
    // Sets the status and all four details at once; position, file and kind stay.
    void recordFailure(std::int32_t code, const QString& detail1 = {}, const QString& detail2 = {},
                       const QString& detail3 = {}, const QString& detail4 = {});
    void setCurrentFile(const QString& file, FileKind kind);
    void addUnits(std::int64_t units);
    void setStatus(std::int32_t status);

    // Copies the record, then clears the status, in one step.
    ProgressSnapshot takeSnapshot();
    // Copies the record without clearing anything (for the library's own use).
    ProgressSnapshot peek() const;

private:
    mutable std::mutex m_mutex;
    ProgressSnapshot m_record;
};

// The library's one record.
ProgressState& progressState();

} // namespace wirelink

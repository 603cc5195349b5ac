/*
 * Keeps the progress record that a pass writes and the caller polls. The setters change parts of
 * m_record and GetProgressCnt takes a copy of it, all under m_mutex. That mutex is not recursive,
 * so a method holding it must not call another locking method of the same object.
 */
#include "panel_link/progressstate.h"

#include "panel_link/include/wirelink/wirelink.h"

#include <limits>

namespace wirelink {

void ProgressState::reset()
{
    std::lock_guard lock(m_mutex);
    m_record = ProgressSnapshot{};
}

void ProgressState::recordFailure(std::int32_t code, const QString& detail1, const QString& detail2,
                                  const QString& detail3, const QString& detail4)
{
    std::lock_guard lock(m_mutex);
    m_record.status = code;
    m_record.detail1 = detail1;
    m_record.detail2 = detail2;
    m_record.detail3 = detail3;
    m_record.detail4 = detail4;
}

void ProgressState::setCurrentFile(const QString& file, FileKind kind)
{
    std::lock_guard lock(m_mutex);
    m_record.currentFile = file;
    m_record.kind = static_cast<std::int32_t>(kind);
}

void ProgressState::addUnits(std::int64_t units)
{
    std::lock_guard lock(m_mutex);
    // The position is a 32-bit counter; it saturates instead of wrapping.
    const std::int64_t sum = static_cast<std::int64_t>(m_record.position) + units;
    // Both ends are held: 2147483647 plus 1 stays 2147483647, and 3 plus -5 gives 0.
    m_record.position = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::max<std::int64_t>(sum, 0), std::numeric_limits<std::int32_t>::max()));
}

void ProgressState::setStatus(std::int32_t status)
{
    std::lock_guard lock(m_mutex);
    // Details of an earlier failure stay until reset or the next recordFailure.
    m_record.status = status;
}

ProgressSnapshot ProgressState::takeSnapshot()
{
    std::lock_guard lock(m_mutex);
    ProgressSnapshot copy = m_record;
    // Only the status is cleared; a second poll repeats position, file and details.
    m_record.status = 0;
    return copy;
}

ProgressSnapshot ProgressState::peek() const
{
    std::lock_guard lock(m_mutex);
    return m_record;
}

ProgressState& progressState()
{
    // Built on first use, which C++ makes thread-safe.
    static ProgressState state;
    return state;
}

int32_t GetProgressCnt(int32_t& Position, QString& CurrentFile, int32_t& Kind, QString& Detail1, QString& Detail2,
                       QString& Detail3, QString& Detail4)
{
    ProgressSnapshot s = progressState().takeSnapshot();
    Position = s.position;
    CurrentFile = std::move(s.currentFile);
    Kind = s.kind;
    Detail1 = std::move(s.detail1);
    Detail2 = std::move(s.detail2);
    Detail3 = std::move(s.detail3);
    Detail4 = std::move(s.detail4);
    return s.status;
}

} // namespace wirelink

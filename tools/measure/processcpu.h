#pragma once
// CPU time of processes, which a loaded machine disturbs far less than wall
// time: the user and system time of a running process (all its threads,
// living and ended) from /proc, and medians of repeated figures.

#include <QByteArray>

#include <optional>
#include <vector>

namespace measure {

// User plus system seconds from the text of /proc/PID/stat; nothing when
// the text is not such a line. ticksPerSecond is the kernel's clock tick.
std::optional<double> cpuSecondsFromStat(const QByteArray& statLine, long ticksPerSecond);

// The same for a running process; nothing when it is gone.
std::optional<double> processCpuSeconds(long long pid);

// The middle value (the mean of the two middle ones for an even count); 0
// for none.
double median(std::vector<double> values);

} // namespace measure

#include "tools/measure/processcpu.h"

#include <QFile>
#include <QList>

#include <algorithm>

#include <unistd.h>

namespace measure {

std::optional<double> cpuSecondsFromStat(const QByteArray& statLine, long ticksPerSecond)
{
    // The command name sits in brackets and may hold spaces and brackets of
    // its own: the fields start after the last closing bracket.
    const qsizetype close = statLine.lastIndexOf(')');
    if (close < 0 || ticksPerSecond <= 0)
        return std::nullopt;
    const QList<QByteArray> fields = statLine.mid(close + 1).simplified().split(' ');
    // Field 3 of the line (the state) is the first here; utime and stime
    // are fields 14 and 15.
    constexpr qsizetype kUtime = 14 - 3, kStime = 15 - 3;
    if (fields.size() <= kStime)
        return std::nullopt;
    bool userOk = false, systemOk = false;
    const qulonglong user = fields.at(kUtime).toULongLong(&userOk);
    const qulonglong system = fields.at(kStime).toULongLong(&systemOk);
    if (!userOk || !systemOk)
        return std::nullopt;
    return static_cast<double>(user + system) / static_cast<double>(ticksPerSecond);
}

std::optional<double> processCpuSeconds(long long pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    return cpuSecondsFromStat(stat.readAll(), ::sysconf(_SC_CLK_TCK));
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace measure

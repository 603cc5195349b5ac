/*
 * Builds the port list in passes: names from libserialport are shortened, legacy ports without a
 * UART are dropped, and the rest are sorted by family and number with repeats removed. The by-id
 * links are appended after that sort, so they stay behind the other names and are not merged with
 * the devices they lead to.
 */
#include "platform/serial/discovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <libserialport.h>

#include <algorithm>
#include <tuple>

namespace lumiscroll::serial {
namespace {

const QString kDevPrefix = QStringLiteral("/dev/");

QStringList libserialportNames()
{
    QStringList names;
    sp_port** ports = nullptr;
    if (sp_list_ports(&ports) != SP_OK)
        return names;
    for (sp_port** p = ports; *p; ++p) {
        QString name = QFile::decodeName(sp_get_port_name(*p));
        // Only direct children of /dev are shortened: /dev/ttyUSB0 becomes ttyUSB0, while
        // /dev/pts/3 keeps its full path because a slash remains after the prefix.
        if (name.startsWith(kDevPrefix) && !name.mid(kDevPrefix.size()).contains(QLatin1Char('/')))
            name = name.mid(kDevPrefix.size());
        names.append(name);
    }
    sp_free_port_list(ports);
    return names;
}

struct OrderKey {
    int rank;
    QString family;
    qint64 number;
    QString name;
    bool operator<(const OrderKey& o) const
    {
        return std::tie(rank, family, number, name) < std::tie(o.rank, o.family, o.number, o.name);
    }
};

OrderKey orderKey(const QString& name)
{
    // The lazy first group leaves all trailing digits to the second, so ttyUSB10 splits into
    // ttyUSB and 10 and sorts after ttyUSB2, which plain text order would not do.
    static const QRegularExpression split(QStringLiteral("^(.*?)(\\d+)$"));
    static const QStringList families{QStringLiteral("ttyS"), QStringLiteral("ttyUSB"), QStringLiteral("ttyACM"),
                                      QStringLiteral("ttyAMA")};
    if (name.startsWith(QLatin1Char('/')))
        return {static_cast<int>(families.size()) + 1, name, 0, name};
    const QRegularExpressionMatch m = split.match(name);
    const QString family = m.hasMatch() ? m.captured(1) : name;
    // Eighteen digits always fit a qint64, so a longer number is cut instead of failing to
    // convert. A name without trailing digits gets -1 and comes before the numbered ones of its
    // family.
    const qint64 number = m.hasMatch() ? m.captured(2).left(18).toLongLong() : -1;
    const qsizetype known = families.indexOf(family);
    return {known >= 0 ? static_cast<int>(known) : static_cast<int>(families.size()), family, number, name};
}

} // namespace

QStringList withoutMissingUarts(const QStringList& names, const QString& sysfsTtyFolder)
{
    static const QRegularExpression legacy(QStringLiteral("^ttyS\\d+$"));
    QStringList kept;
    for (const QString& name : names) {
        if (legacy.match(name).hasMatch()) {
            QFile type(sysfsTtyFolder + QLatin1Char('/') + name + QStringLiteral("/type"));
            // The 8250 driver makes a node for every legacy port, whether a
            // UART answers there or not; type 0 says none does.
            if (type.open(QIODevice::ReadOnly) && type.readAll().trimmed() == "0")
                continue;
        }
        kept.append(name);
    }
    return kept;
}

QStringList inPortOrder(QStringList names)
{
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return orderKey(a) < orderKey(b); });
    // unique drops only neighbours, so it depends on the sort; the name as last part of the key
    // brings equal names together.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

QStringList byIdPorts(const QString& byIdFolder)
{
    QStringList paths;
    const QDir dir(byIdFolder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (entry.isSymLink() && entry.exists())
            paths.append(dir.absoluteFilePath(entry.fileName()));
    return paths;
}

QStringList listSerialPorts()
{
    return inPortOrder(withoutMissingUarts(libserialportNames(), QStringLiteral("/sys/class/tty"))) +
           byIdPorts(QStringLiteral("/dev/serial/by-id"));
}

} // namespace lumiscroll::serial

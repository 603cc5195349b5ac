/*
 * Finds the help page on disk for a topic number, falling back from the topic's own page to the
 * contents page.
 */
#include "shared_dialogs/core/helppages.h"

#include "common/suitefolder.h"

#include <QFileInfo>

namespace sendwise::core {
namespace {

bool isPage(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

} // namespace

QString helpFolder()
{
    return lumiscroll::installDataFolder() + QStringLiteral("/help");
}

QString helpPageFor(std::int32_t topic)
{
    // Topic 12 tries help/12.html first, then help/index.html; zero and negative topics go
    // straight to the contents page.
    const QString folder = helpFolder();
    if (topic > 0) {
        const QString page = folder + QStringLiteral("/%1.html").arg(topic);
        if (isPage(page))
            return page;
    }
    const QString contents = folder + QStringLiteral("/index.html");
    return isPage(contents) ? contents : QString();
}

} // namespace sendwise::core

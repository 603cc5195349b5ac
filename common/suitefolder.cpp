/*
 * Resolves the suite's folders from environment variables, falling back to the XDG locations or
 * the install tree. Variables are read again on each call, so a change made while the program runs
 * takes effect at the next one. The writable folders are created as a side effect of asking for
 * them; the data folder is only named.
 */
#include "common/suitefolder.h"

#include "common/programarguments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace lumiscroll {
namespace {

QString envPath(const char* name)
{
    // An unset variable and an empty one both give an empty string, so callers treat them alike.
    return QString::fromLocal8Bit(qgetenv(name));
}

QString ensureFolder(const QString& path)
{
    // mkpath leaves an existing folder as it is, so the mode is set on each call, also for a
    // folder made earlier with wider rights.
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return QDir::cleanPath(path);
}

QString homeBased(const char* xdgVar, const QString& fallbackBelowHome)
{
    const QString xdg = envPath(xdgVar);
    // A relative XDG path is ignored, as it would depend on the current directory.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QLatin1Char('/') + fallbackBelowHome;
}

} // namespace

QString suiteFolder()
{
    const QString home = envPath("LUMISCROLL_HOME");
    if (!home.isEmpty())
        return ensureFolder(home);
    return ensureFolder(homeBased("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/lumiscroll"));
}

QString suiteHomeProblem()
{
    const QByteArray home = qgetenv("LUMISCROLL_HOME");
    // An unset variable gives empty bytes, which convert back unchanged and so pass.
    if (isTextName(home))
        return QString();
    return QStringLiteral("Cannot use the suite folder LUMISCROLL_HOME=\"%1\": it is not valid UTF-8 text.")
        .arg(printableBytes(home));
}

QString registryFolder()
{
    const QString home = envPath("LUMISCROLL_HOME");
    if (!home.isEmpty())
        return ensureFolder(home + QStringLiteral("/registry"));
    return ensureFolder(homeBased("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/lumiscroll/registry"));
}

QString installDataFolder()
{
    const QString configured = envPath("LUMISCROLL_DATA_DIR");
    if (!configured.isEmpty())
        return QDir::cleanPath(configured);
    // applicationDirPath needs an application object; before one exists the current directory
    // stands in. A program in /opt/x/bin reads /opt/x/share/lumiscroll.
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir::cleanPath(appDir + QStringLiteral("/../share/lumiscroll"));
}

QString suiteFile(const QString& name)
{
    return suiteFolder() + QLatin1Char('/') + name;
}

QString withTrailingSlash(const QString& folder)
{
    // The root "/" stays as it is, while an empty folder becomes "/".
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

} // namespace lumiscroll

/*
 * Makes one temporary folder tree per object and an environment that points a measured program
 * into it; the tree goes when the object does.
 */
#include "tools/measure/isolatedhome.h"

#include <QDir>
#include <QFile>

namespace measure {

IsolatedHome::IsolatedHome()
{
    // An invalid folder has an empty path, which QDir takes as the current directory, so the
    // subfolders would be made there.
    if (!m_folder.isValid())
        return;
    const QDir root(m_folder.path());
    for (const char* name : {"suite", "config", "data", "cache", "runtime", "tmp"})
        root.mkpath(QString::fromLatin1(name));
    // Qt refuses a runtime folder others may read.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QProcessEnvironment IsolatedHome::environment() const
{
    // Inherited variables such as PATH and DISPLAY stay; insert replaces any already set. The
    // folder names must match those the constructor makes.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QDir root(m_folder.path());
    env.insert(QStringLiteral("LUMISCROLL_HOME"), root.filePath(QStringLiteral("suite")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
    return env;
}

} // namespace measure

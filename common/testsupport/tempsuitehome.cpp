#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

namespace lumiscroll::test {
namespace {

std::unique_ptr<QTemporaryDir>& home()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

std::atomic<int> folderCounter{0};

} // namespace

void installTemporarySuiteHome()
{
    home() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/lumiscroll-test-XXXXXX"));
    qputenv("LUMISCROLL_HOME", QFile::encodeName(home()->path()));
    // The process's own runtime folder too, so that the sockets by which
    // programs find each other never meet another test run's.
    const QString runtime = home()->path() + QStringLiteral("/run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

QString suiteHome()
{
    return home()->path();
}

QString freshFolder()
{
    const QString path = suiteHome() + QStringLiteral("/case") + QString::number(++folderCounter);
    QDir().mkpath(path);
    return path;
}

} // namespace lumiscroll::test

#include "common/testsupport/tempsuitehome.h"

#include "platform/registry/registry.h"

#include <QDir>
#include <QDirIterator>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

const QString kRuntimeFolder = QStringLiteral("run");
const QString kRegistryFolder = QStringLiteral("registry");

// The store keeps its connections open, so its databases are emptied
// through it rather than removed (a root holds keys only).
void emptyRegistry()
{
    namespace registry = lumiscroll::registry;
    for (registry::Root root : {registry::Root::CurrentUser, registry::Root::LocalMachine, registry::Root::ClassesRoot}) {
        const registry::Key top = registry::Store::standard().rootKey(root);
        for (const QString& name : top.subkeyNames())
            EXPECT_TRUE(top.deleteSubkey(name).ok()) << name.toStdString();
    }
}

// A test may have taken the rights away from a folder to provoke a failure.
bool removeEntirely(const QFileInfo& entry)
{
    if (!entry.isDir() || entry.isSymLink())
        return QFile::remove(entry.filePath());
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QFile::setPermissions(entry.filePath(), all);
    QDirIterator folders(entry.filePath(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (folders.hasNext())
        QFile::setPermissions(folders.next(), all);
    return QDir(entry.filePath()).removeRecursively();
}

class FreshStart final : public ::testing::EmptyTestEventListener {
public:
    explicit FreshStart(std::function<void()> alsoReset) : m_alsoReset(std::move(alsoReset)) { }
    // Before the test's fixture is made.
    void OnTestStart(const ::testing::TestInfo&) override
    {
        emptySuiteHome();
        QLocale::setDefault(QLocale::c());
        if (m_alsoReset)
            m_alsoReset();
    }

private:
    std::function<void()> m_alsoReset;
};

} // namespace

void installTemporarySuiteHome()
{
    home() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/lumiscroll-test-XXXXXX"));
    qputenv("LUMISCROLL_HOME", QFile::encodeName(home()->path()));
    // The process's own runtime folder too, so that the sockets by which
    // programs find each other never meet another test run's.
    const QString runtime = home()->path() + u'/' + kRuntimeFolder;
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

void emptySuiteHome()
{
    emptyRegistry();
    QDir top(suiteHome());
    for (const QFileInfo& entry : top.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString name = entry.fileName();
        if (name == kRuntimeFolder || name == kRegistryFolder)
            continue;
        EXPECT_TRUE(removeEntirely(entry)) << entry.filePath().toStdString();
    }
}

void startEveryTestAfresh(std::function<void()> alsoReset)
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart(std::move(alsoReset)));
}

} // namespace lumiscroll::test

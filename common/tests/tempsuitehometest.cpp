/*
 * Fills the temporary suite home with registry keys, files and write-protected folders, empties it
 * once and checks what is left.
 */
#include "common/testsupport/tempsuitehome.h"

#include "common/suitefolder.h"
#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace lumiscroll::test {
namespace {

namespace registry = lumiscroll::registry;

// What a test leaves in the home is gone before the next one, as in a process
// of its own; the runtime folder where the programs meet stays.
TEST(TempSuiteHomeTest, testEmptyingLeavesNoKeyValueOrFile)
{
    const registry::Key user = registry::currentUser();
    ASSERT_TRUE(user.openSubkey(QStringLiteral("\\SOFTWARE\\Left"), registry::OpenMode::Create)
                    ->writeString(QStringLiteral("Language"), QStringLiteral("1"))
                    .ok());
    // A key under the other root as well, since emptying has to reach more than the current user's
    // keys.
    ASSERT_TRUE(registry::Store::standard()
                    .rootKey(registry::Root::LocalMachine)
                    .openSubkey(QStringLiteral("SOFTWARE"), registry::OpenMode::Create)
                    .ok());
    const QString closed = freshFolder() + QStringLiteral("/closed");
    ASSERT_TRUE(QDir().mkpath(closed + QStringLiteral("/inner")));
    QFile(closed + QStringLiteral("/inner/file")).open(QIODevice::WriteOnly);
    // Without the write permission a folder's entries cannot be removed by an ordinary user, so
    // emptying has to deal with the permissions first. They are taken away last because the file
    // must be created before.
    QFile::setPermissions(closed + QStringLiteral("/inner"), QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner);
    QFile(suiteFile(QStringLiteral("SendFile.sen"))).open(QIODevice::WriteOnly);

    emptySuiteHome();
    // Asked through the key opened before the emptying, so that handle has to stay usable.
    EXPECT_TRUE(user.subkeyNames().isEmpty());
    EXPECT_TRUE(registry::Store::standard().rootKey(registry::Root::LocalMachine).subkeyNames().isEmpty());
    const QStringList left = QDir(suiteHome()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // entryList sorts by name, which fixes the order of the two expected folders.
    EXPECT_EQ(left, (QStringList{QStringLiteral("registry"), QStringLiteral("run")})) << left.join(u' ').toStdString();
}

} // namespace
} // namespace lumiscroll::test

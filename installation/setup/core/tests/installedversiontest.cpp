/*
 * Finds an earlier installation in the registry and removes it through its own UnInstall. A found
 * version leads to the uninstall information, which names the program and its log, and that
 * information is what the removal starts and waits for. The fixture registers such an installation
 * in a store and folder of its own, and the tests then spoil one part at a time to see the
 * information refused. A last test covers the probe for write access to the registry.
 */
#include "installation/setup/core/installedversion.h"

#include "installation/core/installnames.h"
#include "installation/setup/core/tests/setuptestsupport.h"

#include <QFile>

#include <unistd.h>

#include <gtest/gtest.h>

namespace lumiscroll::installation {
namespace {

using registry::OpenMode;
using registry::Root;

class InstalledVersionTest : public ::testing::Test {
protected:
    // Asks the store anew at each call, so a test that replaces the store gets the new one's root.
    registry::Key currentUser() { return store->rootKey(Root::CurrentUser); }
    void createKey(const QString& path) { ASSERT_TRUE(currentUser().openSubkey(path, OpenMode::Create).ok()); }
    // An installation of this version in its folder, registered.
    void install(const QString& program = QString())
    {
        test::writeFile(log);
        test::writeFile(uninstall);
        // Mode 0755. The information is refused when group or others may write the program, so the
        // rights are set here and not left to the umask.
        QFile::setPermissions(uninstall, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                             | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const registry::Key key = currentUser().openSubkey(installationKey(), OpenMode::Create).value();
        ASSERT_TRUE(key.writeString(uninstallLogValue(), log).ok());
        ASSERT_TRUE(key.writeString(uninstallProgramValue(), program.isEmpty() ? uninstall : program).ok());
    }
    // Empty in two cases: no version is found, or one is found but its information does not hold.
    // Tests that must tell them apart call findInstalledVersion themselves.
    std::optional<UninstallInformation> information()
    {
        const std::optional<InstalledVersion> version = findInstalledVersion(currentUser());
        return version ? readUninstallInformation(currentUser(), *version, uid) : std::nullopt;
    }

    std::unique_ptr<registry::Store> store = test::freshStore();
    // Must stay above the log and the program, whose paths are built from it while the members are
    // initialised in this order.
    const QString folder = test::freshFolder() + QStringLiteral("/lumiscroll/");
    const QString log = folder + QStringLiteral("UnInstall.dat");
    const QString uninstall = folder + QStringLiteral("UnInstall");
    const unsigned uid = ::geteuid();
};

TEST_F(InstalledVersionTest, testFirstKeyOfTheTableDecides)
{
    // The order of the lookup decides, not the order in which keys are made: with 3.25 and 3.0
    // both present the answer is 3.0, the older one. The bare product key counts as a newer
    // version, and it also exists as the parent of a numbered key, so the numbered keys have to be
    // tried before it.
    const struct {
        QStringList keys;
        const char* age; // nullptr: nothing installed
        const char* version;
    } cases[] = {
        {{}, nullptr, nullptr},
        {{"\\SOFTWARE\\Blenstad\\Lumiscroll"}, "Novšia", "3.25"},
        {{"\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25"}, "Táto", "3.25"},
        {{"\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25", "\\SOFTWARE\\Blenstad\\Lumiscroll\\3.0"}, "Staršia", "3.0"},
        {{"\\SOFTWARE\\Blenstad\\Lumiscroll\\3.2", "\\SOFTWARE\\Blenstad\\Lumiscroll\\2.7"}, "Staršia", "2.7"},
        {{"\\SOFTWARE\\Blenstad\\Lumiscroll\\2.8", "\\SOFTWARE\\Orvandel\\Lumiscroll\\2.6"}, "Staršia", "2.6"},
        {{"\\SOFTWARE\\Blenstad\\Other"}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Keys left from the case before would otherwise decide this one.
        store = test::freshStore();
        for (const QString& key : c.keys)
            createKey(key);
        const std::optional<InstalledVersion> found = findInstalledVersion(currentUser());
        if (!c.age) {
            EXPECT_FALSE(found) << c.keys.join(u' ').toStdString();
            continue;
        }
        // Ends the test here, since the next lines dereference the result.
        ASSERT_TRUE(found) << c.keys.join(u' ').toStdString();
        EXPECT_EQ(found->age, QString::fromUtf8(c.age));
        EXPECT_EQ(found->version, QString::fromUtf8(c.version));
    }
}

TEST_F(InstalledVersionTest, testOlderVersionsKeepTheirInformationUnderTheirOwnBase)
{
    createKey(QStringLiteral("\\SOFTWARE\\Orvandel\\Lumiscroll\\2.6"));
    test::writeFile(log);
    test::writeFile(uninstall);
    // Made as SOFTWARE and opened as Software: key names are matched without regard to case.
    // Nothing is created by this call, so it relies on createKey above.
    const registry::Key key = currentUser().openSubkey(QStringLiteral("\\Software\\Orvandel\\Lumiscroll\\2.6")).value();
    ASSERT_TRUE(key.writeString(uninstallLogValue(), log).ok());
    ASSERT_TRUE(key.writeString(uninstallProgramValue(), uninstall).ok());
    const std::optional<UninstallInformation> found = information();
    ASSERT_TRUE(found);
    // The program gets the log's path as its one argument.
    EXPECT_EQ(found->start(), (ProgramStart{uninstall, {log}, QString()}));
}

// A version whose information names nothing that exists is not waited for.
TEST_F(InstalledVersionTest, testInformationCountsOnlyWhenItsFilesExist)
{
    install();
    EXPECT_TRUE(information());
    QFile::remove(log);
    EXPECT_FALSE(information());
    // The log is put back, so the next refusal can come from the missing program alone.
    test::writeFile(log);
    QFile::remove(uninstall);
    EXPECT_FALSE(information());
    // A newer version, only the product key: no information at all.
    store = test::freshStore();
    createKey(productKey());
    EXPECT_FALSE(information());
}

TEST_F(InstalledVersionTest, testOnlyATrustworthyUnInstallIsStarted)
{
    install();
    // The right name, but not in the log's folder; the file after it has the right folder and the
    // wrong name.
    const QString elsewhere = test::freshFolder() + QStringLiteral("/UnInstall");
    test::writeFile(elsewhere);
    const QString renamed = folder + QStringLiteral("Other");
    test::writeFile(renamed);
    const QString linked = test::freshFolder() + QStringLiteral("/real");
    test::writeFile(linked);

    EXPECT_TRUE(isTrustedUninstallProgram(uninstall, log, uid));
    EXPECT_FALSE(isTrustedUninstallProgram(elsewhere, log, uid));
    EXPECT_FALSE(isTrustedUninstallProgram(renamed, log, uid));
    EXPECT_FALSE(isTrustedUninstallProgram(folder, log, uid));
    EXPECT_FALSE(isTrustedUninstallProgram(QString(), log, uid));
    QFile::setPermissions(uninstall, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteOther);
    EXPECT_FALSE(isTrustedUninstallProgram(uninstall, log, uid));
    // Replaces the whole set of rights, so writing by others is gone again and the group's right
    // is tested by itself.
    QFile::setPermissions(uninstall, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup);
    EXPECT_FALSE(isTrustedUninstallProgram(uninstall, log, uid));
    // The old file has to go first, as a link is not made over an existing name. The link then has
    // the expected name and folder, but leads to a file elsewhere.
    QFile::remove(uninstall);
    ASSERT_TRUE(QFile::link(linked, uninstall));
    EXPECT_FALSE(isTrustedUninstallProgram(uninstall, log, uid));
    // The registry still names the program and the log still exists, yet the refused link leaves
    // no information to start from.
    EXPECT_FALSE(information());
}

// Plays a window that is there for the first looks and then gone. With present at 3, looks one to
// three find it and the fourth does not.
class ScriptedWindow final : public WindowPresence {
public:
    bool isPresent() override { return ++looks <= present; }
    int looks = 0;
    int present = 0;
};

TEST_F(InstalledVersionTest, testRemovalWaitsForUnInstallAndItsWindow)
{
    install();
    test::RecordingRunner runner;
    ScriptedWindow window;
    window.present = 3;
    ManualClock clock;
    ASSERT_TRUE(removeInstalledVersion(*information(), runner, window, clock));
    EXPECT_EQ(runner.waitedFor, (QList<ProgramStart>{{uninstall, {log}, QString()}}));
    EXPECT_EQ(window.looks, 4);
    // Four looks have three waits between them, 750 ms on the manual clock, so the test itself
    // does not sleep.
    EXPECT_EQ(clock.nowMs(), 3 * 250);

    // A window that never goes is given up on.
    window.looks = 0;
    window.present = 1 << 30;
    // The UnInstall did run, so a window that outstays the limit still counts as a removal.
    // Failing to start the program, tried next, does not.
    EXPECT_TRUE(removeInstalledVersion(*information(), runner, window, clock, RemovalTiming{250, 1000}));
    runner.starts = false;
    EXPECT_FALSE(removeInstalledVersion(*information(), runner, window, clock));
}

TEST_F(InstalledVersionTest, testRightsProbeLeavesItsValue)
{
    // The probe writes under the local machine root and leaves its value behind, which is read
    // back here.
    ASSERT_TRUE(probeRights(*store));
    const registry::Result<registry::Key> key =
        store->rootKey(Root::LocalMachine).openSubkey(QStringLiteral("SOFTWARE\\Blenstad"));
    ASSERT_TRUE(key.ok());
    EXPECT_EQ(key->readInt32(QStringLiteral("CheckRight")), 1);
    // A store that cannot be written fails the probe.
    const QString file = test::freshFolder() + QStringLiteral("/file");
    test::writeFile(file);
    // The store's folder would have to lie below a plain file. That cannot be created even by
    // root, whom read-only rights would not stop.
    registry::Store blocked(file + QStringLiteral("/registry"));
    EXPECT_FALSE(probeRights(blocked));
}

} // namespace
} // namespace lumiscroll::installation

// The install folder's checks: its drive (filesystem), its characters, the
// rights to it, its creation, and where the script's paths may lead.
#include "installation/setup/core/installdrive.h"
#include "installation/setup/core/installfolder.h"
#include "installation/setup/core/scriptpaths.h"
#include "installation/setup/core/setuptexts.h"
#include "installation/setup/core/tests/setuptestsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace lumiscroll::installation {
namespace {

using test::exists;

// GoogleTest builds a new fixture object for each test, so a file one test writes below top, or a
// field it changes in volumes, does not reach the next.
class InstallDriveTest : public ::testing::Test {
protected:
    const QString top = test::freshFolder();
    // The cast comes before the shift because 5 << 30 is 5,368,709,120, which does not fit a
    // 32-bit int.
    test::FixedVolumes volumes{qint64(5) << 30, QStringLiteral("/home")};
};

TEST_F(InstallDriveTest, testPathsThatNameNoFolderAreRefusedWithTheirCode)
{
    test::writeFile(top + QStringLiteral("/file"));
    // Three codes split the refusals: 255 for a path that is relative, empty or has a doubled
    // slash, 254 for one with a "." or ".." part, and 252 where a part of the path is a plain
    // file. The message for 252 names that file, not the whole path asked for.
    const struct {
        QString path;
        int code;
        QString message;
    } cases[] = {
        {QStringLiteral("opt/lumiscroll"), 255, setuptexts::badFolderOrDevice()},
        {QStringLiteral(""), 255, setuptexts::badFolderOrDevice()},
        {QStringLiteral("/opt//lumiscroll"), 255, setuptexts::badFolderOrDevice()},
        {QStringLiteral("/opt/../etc"), 254, setuptexts::badDevice()},
        {QStringLiteral("/opt/./lumiscroll"), 254, setuptexts::badDevice()},
        {top + QStringLiteral("/file/lumiscroll"), 252, setuptexts::deviceMissing(top + QStringLiteral("/file"))},
    };
    for (const auto& c : cases) {
        // The fake volumes are supported and roomy, so a refusal here can only come from the path
        // itself.
        const DriveCheck check = checkInstallDrive(c.path, volumes);
        EXPECT_EQ(check.code, c.code) << c.path.toStdString();
        EXPECT_EQ(check.message, c.message) << c.path.toStdString();
    }
}

TEST_F(InstallDriveTest, testFolderBelowAMissingOneGivesItsFilesystemAndFreeSpace)
{
    // None of the three folders exists. The fake probe answers the same for whatever path it is
    // given, so "/home" below is its mount point and says nothing about where top lies.
    const DriveCheck check = checkInstallDrive(top + QStringLiteral("/not/there/yet"), volumes);
    EXPECT_TRUE(check.ok());
    EXPECT_EQ(check.device, QStringLiteral("/home"));
    EXPECT_EQ(check.freeBytes, qint64(5) << 30);
}

TEST_F(InstallDriveTest, testUnsupportedFilesystemNamesItsMountPoint)
{
    volumes.supported = false;
    volumes.mountPoint = QStringLiteral("/media/cdrom");
    // top exists and is well formed, which leaves the supported flag as the one reason to refuse.
    const DriveCheck check = checkInstallDrive(top, volumes);
    EXPECT_EQ(check.code, 253);
    EXPECT_EQ(check.message, QStringLiteral("Zariadenie \"/media/cdrom\" nie je podporované."));
}

TEST(SystemVolumeProbeTest, testRealFilesystemsAndTheKernelsOwn)
{
    // This probe looks at the real machine, whose sizes and mount points differ from run to run,
    // so the test asks only for a free size above 0 and an absolute mount point.
    const SystemVolumeProbe probe;
    const DriveCheck temporary = checkInstallDrive(test::freshFolder() + QStringLiteral("/lumiscroll"), probe);
    EXPECT_TRUE(temporary.ok()) << temporary.message.toStdString();
    EXPECT_GT(temporary.freeBytes, 0);
    EXPECT_TRUE(temporary.device.startsWith(u'/'));
    // Systems without a mounted /proc skip this part. "/proc/lumiscroll" does not exist, so the
    // mount point has to be found through its parent.
    if (QFileInfo(QStringLiteral("/proc/self")).isDir()) {
        const DriveCheck proc = checkInstallDrive(QStringLiteral("/proc/lumiscroll"), probe);
        EXPECT_EQ(proc.code, 253);
        EXPECT_EQ(proc.device, QStringLiteral("/proc"));
    }
}

class InstallFolderTest : public ::testing::Test {
protected:
    const QString top = test::freshFolder();
    test::RecordingPrompt prompt;
    test::ChosenRights rights;
};

TEST_F(InstallFolderTest, testRefusedCharacters)
{
    // Mind the C++ escapes: "Pa\\nel" holds one backslash followed by "nel", while "Pa\nnel" holds
    // a real line feed.
    for (const char* path : {"/opt/Pa?nel", "/opt/Pa*nel", "/opt/Pa\\nel", "/opt/Pa\"nel", "/opt/Pa|nel", "/opt/Pa<nel",
                             "/opt/Pa>nel", "/opt/Pa:nel", "/opt//Panel", "/opt/Pa\nnel"}) {
        // Without this the warnings of earlier paths would pile up, and the comparison with a
        // one-entry list would fail from the second path on.
        prompt.shown.clear();
        EXPECT_EQ(checkInstallFolder(QString::fromUtf8(path), prompt, rights).code, 254) << path;
        EXPECT_EQ(prompt.warnings(), QStringList{setuptexts::folderHasInvalidCharacters(QString::fromUtf8(path))});
    }
    for (QChar key : QStringLiteral("?\\*\"|<>"))
        EXPECT_TRUE(isRefusedFolderKey(key));
    // The slash is a permitted key because it separates folders, although the check of the whole
    // path above still refuses two in a row.
    for (QChar key : QStringLiteral("/a .-_~"))
        EXPECT_FALSE(isRefusedFolderKey(key));
}

TEST_F(InstallFolderTest, testExistingFolderIsUsedOnlyWhenTheOperatorAgrees)
{
    // The answers are used up in order: the first call is told no and gives 255, the second is
    // told yes.
    prompt.answers = {false, true};
    EXPECT_EQ(checkInstallFolder(top, prompt, rights).code, 255);
    const FolderCheck yes = checkInstallFolder(top, prompt, rights);
    EXPECT_TRUE(yes.ok());
    // A folder that was already there must not be listed as created, since removeCreatedFolders
    // works from this list.
    EXPECT_TRUE(yes.createdFolders.isEmpty());
    EXPECT_EQ(prompt.questions(), QStringList(2, setuptexts::folderExists(top)));
}

TEST_F(InstallFolderTest, testMissingFolderIsCreatedWithItsParentsWhichAreRecorded)
{
    const QString folder = top + QStringLiteral("/home/.local/opt/lumiscroll");
    // Only the first call is told no. The second finds the list empty, and the prompt then answers
    // yes.
    prompt.answers = {false};
    EXPECT_EQ(checkInstallFolder(folder, prompt, rights).code, 255);
    EXPECT_FALSE(exists(top + QStringLiteral("/home")));

    const FolderCheck check = checkInstallFolder(folder, prompt, rights);
    ASSERT_TRUE(check.ok());
    // The list runs from the outermost folder inwards and ends with the install folder itself. top
    // is absent because it existed before.
    EXPECT_EQ(check.createdFolders, (QStringList{top + "/home", top + "/home/.local", top + "/home/.local/opt", folder}));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(prompt.questions(), QStringList(2, setuptexts::folderMissing(folder)));

    // An install that ends before it begins takes them away again, and
    // only them.
    test::makeFolder(top + QStringLiteral("/keep"));
    removeCreatedFolders(check.createdFolders);
    EXPECT_FALSE(exists(top + QStringLiteral("/home")));
    EXPECT_TRUE(exists(top + QStringLiteral("/keep")));
}

TEST_F(InstallFolderTest, testFolderThatCannotBeMadeOrWrittenIsRefused)
{
    // A plain file stands in the way twice: first as the parent of the folder wanted, then as the
    // folder itself.
    test::writeFile(top + QStringLiteral("/file"));
    EXPECT_EQ(checkInstallFolder(top + QStringLiteral("/file/sub"), prompt, rights).code, 253);
    EXPECT_EQ(checkInstallFolder(top + QStringLiteral("/file"), prompt, rights).code, 253);
    // ChosenRights compares whole paths, so this entry covers top alone and nothing below it.
    // Refusing "new" therefore shows that a missing folder is judged by the parent it would be
    // made in.
    rights.readOnly = {top};
    EXPECT_EQ(checkInstallFolder(top + QStringLiteral("/new"), prompt, rights).code, 253);
    EXPECT_EQ(checkInstallFolder(top, prompt, rights).code, 253);
    EXPECT_EQ(prompt.warnings(),
              (QStringList{setuptexts::folderNotCreated(top + "/file/sub"), setuptexts::folderNotCreated(top + "/file"),
                           setuptexts::administratorOnly(), setuptexts::administratorOnly()}));
    // These refusals come before any question, so the operator is not asked to agree to a folder
    // that cannot be used.
    EXPECT_TRUE(prompt.questions().isEmpty());
    EXPECT_FALSE(exists(top + QStringLiteral("/new")));
}

TEST_F(InstallFolderTest, testRootInstallRefusesAFolderOnAnotherUsersPath)
{
    // A path without an entry in owners belongs to the current uid. While that is 0, home is the
    // one foreign folder on the path.
    rights.uid = 0;
    for (const QString& path : QStringList{"/", top})
        rights.owners.insert(path, 0);
    const QString home = top + QStringLiteral("/home/alice");
    test::makeFolder(home);
    rights.owners.insert(top + QStringLiteral("/home"), 0);
    rights.owners.insert(home, 1000);
    // Below a user's folder, the user could swap what root installs.
    EXPECT_EQ(checkInstallFolder(home + QStringLiteral("/lumiscroll"), prompt, rights).code, 253);
    // The prompt has no answers queued and would say yes, so ownership alone refuses both calls,
    // whether home is a parent or the install folder itself.
    EXPECT_EQ(checkInstallFolder(home, prompt, rights).code, 253);
    EXPECT_EQ(prompt.warnings(),
              QStringList(2, setuptexts::folderOfAnotherUser(home)));
    EXPECT_FALSE(exists(home + QStringLiteral("/lumiscroll")));
    // Root's own folders will do.
    EXPECT_TRUE(checkInstallFolder(top + QStringLiteral("/opt/lumiscroll"), prompt, rights).ok());
    // Another user installing for himself is not asked about owners.
    rights.uid = 1000;
    EXPECT_TRUE(checkInstallFolder(home + QStringLiteral("/lumiscroll"), prompt, rights).ok());
}

class ScriptPathTest : public ::testing::Test {
protected:
    // The members are initialized before this body runs, so base and outside are ready here
    // although they are declared further down. top has to stay declared before them, as both are
    // built from it.
    ScriptPathTest()
    {
        test::makeFolder(base + QStringLiteral("/bin"));
        test::makeFolder(outside);
        // QFile::link takes the target first and the new link's name second.
        QFile::link(outside, base + QStringLiteral("/escape"));
        QFile::link(base + QStringLiteral("/bin"), base + QStringLiteral("/inner"));
    }
    const QString top = test::freshFolder();
    const QString base = top + QStringLiteral("/inst");
    const QString outside = top + QStringLiteral("/outside");
};

TEST_F(ScriptPathTest, testPathsStayBelowTheirBase)
{
    const struct {
        const char* scriptPath;
        const char* resolved; // below the base; nullptr: refused
    } cases[] = {
        {"bin\\glyphor", "/bin/glyphor"},
        {"bin/glyphor", "/bin/glyphor"},
        {"share\\lumiscroll\\Types.ktl", "/share/lumiscroll/Types.ktl"},
        {"bin\\", "/bin"},
        {".\\bin\\\\x", "/bin/x"},
        {"", ""},
        {"inner\\x", "/inner/x"}, // a link that stays inside
        {"\\etc\\passwd", nullptr},
        {"/etc/passwd", nullptr},
        {"C:\\Lumiscroll\\Editor.exe", nullptr},
        {"c:Editor.exe", nullptr},
        {"..\\outside\\x", nullptr},
        {"bin\\..\\..\\x", nullptr},
        {"escape\\x", nullptr},
        {"escape", nullptr},
    };
    for (const auto& c : cases) {
        // Of the targets below the base, only "bin" and the two links exist, so a path must
        // resolve even when its last parts are still to be made.
        const std::optional<QString> path = resolveScriptPath(base, QString::fromUtf8(c.scriptPath));
        // An accepted path keeps the script's own spelling of a link: "inner\x" gives "/inner/x",
        // not "/bin/x". The empty path gives the base itself.
        if (c.resolved)
            EXPECT_EQ(path, base + QString::fromUtf8(c.resolved)) << c.scriptPath;
        else
            EXPECT_EQ(path, std::nullopt) << c.scriptPath;
    }
    // A base that does not exist refuses even a harmless name.
    EXPECT_EQ(resolveScriptPath(top + QStringLiteral("/missing"), QStringLiteral("x")), std::nullopt);
}

} // namespace
} // namespace lumiscroll::installation

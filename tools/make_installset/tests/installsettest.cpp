/*
 * Drives MakeInstallSet over a small made-up build and checks the disk it writes. A fake stager
 * puts a few files of known sizes into the prefix it is given, so no CMake runs and the byte
 * counts in the scripts can be worked out by hand. The tests run the maker in a fresh folder, then
 * look at the result on disk or load the scripts again through InstallScript and ScriptHead.
 * Component numbers in the checks follow the staging order: bitmaps is 2, simulator 5 and samples
 * 6.
 */
#include "tools/make_installset/installset.h"

#include "installation/core/installscript.h"
#include "installation/core/tests/installtestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace make_installset {
namespace {

namespace test = lumiscroll::installation::test;
using lumiscroll::installation::ComponentMask;
using lumiscroll::installation::CopyEntry;
using lumiscroll::installation::InstallScript;
using lumiscroll::installation::ScriptHead;
using lumiscroll::installation::ScriptRoot;

// Stages the three files of a window program. The entry's Icon and the name of the svg must agree,
// since the test of the bodies expects that path in the link. An empty link leaves
// X-Lumiscroll-Link blank, as for mirage.
void writeProgram(const QString& prefix, const QString& name, const QString& title, const QString& link)
{
    test::writeFile(prefix + QStringLiteral("/bin/") + name, "program " + name.toUtf8());
    // The disk test expects the execute bit to survive the way from the prefix to the install set.
    QFile::setPermissions(prefix + QStringLiteral("/bin/") + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    test::writeFile(prefix + QStringLiteral("/share/applications/lumiscroll-") + name + QStringLiteral(".desktop"),
                    QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nComment=The %1\nExec=%2\nIcon=lumiscroll-%2\n"
                                   "X-Lumiscroll-Link=%3\n")
                        .arg(title, name, link)
                        .toUtf8());
    test::writeFile(prefix + QStringLiteral("/share/icons/hicolor/scalable/apps/lumiscroll-") + name + QStringLiteral(".svg"), "<svg/>");
}

// Install rules as a small build has them: glyphor in "bitmaps", mirage in
// "simulator", the samples, a library and a data file without component,
// UnInstall and Eraser.
class FakeStager final : public Stager {
public:
    bool stage(const QString&, const QString& prefix, const QString& component, QString& error) override
    {
        // Recorded before the failure check, so a failing call is listed too. The list grows over
        // all runs of one test.
        staged.append(component);
        if (fails == component) {
            error = QStringLiteral("staging failed");
            return false;
        }
        // A component without files here, such as editors, still succeeds and leaves an empty
        // prefix.
        QDir().mkpath(prefix);
        const bool all = component.isEmpty();
        if (all || component == QLatin1String("bitmaps"))
            writeProgram(prefix, QStringLiteral("glyphor"), QStringLiteral("Glyphor"), QStringLiteral("GlyphorLink"));
        if (all || component == QLatin1String("simulator"))
            writeProgram(prefix, QStringLiteral("mirage"), QStringLiteral("Mirage"), QString());
        if (all || component == QLatin1String("samples"))
            test::writeFile(prefix + QStringLiteral("/share/lumiscroll/samples/welcome.sht"), QByteArray(300, 's'));
        // No component stages these paths again, so they are what remains for the base install.
        if (all) {
            test::writeFile(prefix + QStringLiteral("/lib/libwirelink.so"), QByteArray(2000, 'w'));
            test::writeFile(prefix + QStringLiteral("/share/lumiscroll/Types.ktl"), QByteArray(100, 't'));
            if (!badName.isEmpty())
                test::writeFile(prefix + u'/' + badName);
        }
        // The whole install lacks these two, so the base can get them only from this staging of
        // their own.
        if (component == QLatin1String("uninstall")) {
            test::writeFile(prefix + QStringLiteral("/UnInstall"), "uninstall");
            test::writeFile(prefix + QStringLiteral("/Eraser"), "eraser");
        }
        // The simulator component stages the same path, so with the flag set two components claim
        // bin/mirage.
        if (component == QLatin1String("direct") && twice)
            test::writeFile(prefix + QStringLiteral("/bin/mirage"), "again");
        return true;
    }
    QStringList staged;
    // Must not be empty: the empty component is the whole install, and the very first staging
    // would fail.
    QString fails = QStringLiteral("none");
    QString badName;
    bool twice = false;
};

class MakeInstallSetTest : public ::testing::Test {
protected:
    MakeInstallSetTest()
    {
        test::writeFile(build + QStringLiteral("/bin/setup"), "setup");
        QFile::setPermissions(build + QStringLiteral("/bin/setup"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    int make()
    {
        // Drops the text of the run before, so an earlier refusal cannot satisfy a check of the
        // current message.
        messages.clear();
        QTextStream err(&messages);
        return MakeInstallSet(stager, err).execute({QStringLiteral("make_installset"), build, out});
    }
    InstallScript script(const char* name) const
    {
        return InstallScript::load(out + QStringLiteral("/Install/") + QLatin1String(name)).script;
    }

    // Stays ahead of build and out, which are initialised from it in the order of declaration.
    const QString top = test::freshFolder();
    const QString build = top + QStringLiteral("/build");
    const QString out = top + QStringLiteral("/installset");
    FakeStager stager;
    QString messages;
};

TEST_F(MakeInstallSetTest, testDiskHoldsEveryStagedFileSetupAndItsScripts)
{
    ASSERT_EQ(make(), 0) << messages.toStdString();
    // The whole install comes first, then the uninstall files for the base, then components 1 to 6
    // in the wizard's order, including those that turn out empty.
    EXPECT_EQ(stager.staged, (QStringList{"", "uninstall", "editors", "bitmaps", "scheduling", "direct", "simulator", "samples"}));
    for (const char* file : {"Disk1.id", "setup", "UnInstall", "Eraser", "bin/glyphor", "bin/mirage", "lib/libwirelink.so",
                             "share/lumiscroll/Types.ktl", "share/lumiscroll/samples/welcome.sht",
                             "Install/standart.dat", "Install/compact.dat", "Install/IS_User.dat"})
        EXPECT_TRUE(QFileInfo(out + u'/' + QLatin1String(file)).isFile()) << file;
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("/setup")).isExecutable());
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("/bin/glyphor")).isExecutable());
    EXPECT_FALSE(QFileInfo::exists(top + QStringLiteral("/.installset-stage")));
    // Hidden entries are listed as well, so a leftover under any other name beside the set fails
    // here too.
    EXPECT_EQ(QDir(top).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), (QStringList{"build", "installset"}));
}

// The head reads back as Setup reads it, and its figures fit the disk.
TEST_F(MakeInstallSetTest, testHeadDescribesTheComponentsThatHoldFiles)
{
    ASSERT_EQ(make(), 0) << messages.toStdString();
    const ScriptHead head = ScriptHead::read(script("standart.dat"));
    EXPECT_TRUE(head.problems.isEmpty()) << head.problems.join(u' ').toStdString();
    EXPECT_EQ(head.productName, QStringLiteral("Lumiscroll"));
    EXPECT_EQ(head.diskCount, 1);
    EXPECT_EQ(head.lastDiskMarker, QStringLiteral("<Disk1<"));
    EXPECT_EQ(head.defaultInstallFolder, QStringLiteral("~/.local/opt/lumiscroll"));
    EXPECT_EQ(head.installTypes.size(), 3);
    // One digit for each component, the first on the left. Files exist for 2, 5 and 6, which gives
    // 010011; the compact type leaves out the samples, which gives 010010.
    EXPECT_EQ(head.typeMasks[0].text(), QStringLiteral("010011"));
    EXPECT_EQ(head.typeMasks[1].text(), QStringLiteral("010010"));
    EXPECT_EQ(head.userInstallIndex, 2);
    EXPECT_FALSE(head.components[0].visible); // no editors in this build
    EXPECT_TRUE(head.components[1].visible);
    EXPECT_EQ(head.components[1].caption, QStringLiteral("Editory písiem a obrázkov: Glyphor"));
    // Indexes count from zero, so 4 is component 5, the simulator, whose program mirage can have a
    // shortcut.
    EXPECT_TRUE(head.componentShortcuts[4].visible);
    EXPECT_FALSE(head.componentShortcuts[5].visible); // the samples have no program
    // One figure for each choice of the six components, 2 to the power of 6, whether or not a
    // component holds files.
    EXPECT_EQ(head.spaceRequirements.size(), 64);
    // The library, Types.ktl, UnInstall and Eraser: 2115 bytes, needed even when no component is
    // chosen. The samples add their 300 to make 2415.
    const qint64 base = 2000 + 100 + 9 + 6;
    ASSERT_TRUE(head.requiredSpace(ComponentMask::fromText(QStringLiteral("000000"))));
    EXPECT_EQ(head.requiredSpace(ComponentMask::fromText(QStringLiteral("000000")))->bytes, base);
    EXPECT_EQ(head.requiredSpace(ComponentMask::fromText(QStringLiteral("000001")))->bytes, base + 300);
    // Component 2 also brings a menu entry and an icon, so it needs more than the 15 bytes of the
    // program alone.
    EXPECT_GT(head.requiredSpace(ComponentMask::fromText(QStringLiteral("010000")))->bytes,
              base + QByteArray("program glyphor").size());
}

TEST_F(MakeInstallSetTest, testBodiesCopyWhatTheirTypeInstalls)
{
    ASSERT_EQ(make(), 0) << messages.toStdString();
    // Collects the destinations that one section copies from disk 1. A refused line fails the test
    // but is then skipped, since its entry must not be read. Section 0 holds the whole type in
    // standart.dat and compact.dat, but just the base in IS_User.dat.
    const auto targets = [](const InstallScript& body, int component) {
        QStringList names;
        for (const auto& entry : body.copyBlock(lumiscroll::installation::copyFilesSection(component), 1)) {
            EXPECT_FALSE(entry.refused()) << entry.line.toStdString();
            if (!entry.refused())
                names.append(entry.entry->destination);
        }
        return names;
    };
    const QStringList typical = targets(script("standart.dat"), 0);
    EXPECT_TRUE(typical.contains(QStringLiteral("bin\\glyphor")));
    EXPECT_TRUE(typical.contains(QStringLiteral("share\\lumiscroll\\samples\\welcome.sht")));
    EXPECT_TRUE(typical.contains(QStringLiteral("UnInstall")));
    const QStringList compact = targets(script("compact.dat"), 0);
    EXPECT_TRUE(compact.contains(QStringLiteral("bin\\mirage")));
    EXPECT_FALSE(compact.contains(QStringLiteral("share\\lumiscroll\\samples\\welcome.sht")));
    const InstallScript custom = script("IS_User.dat");
    EXPECT_FALSE(targets(custom, 0).contains(QStringLiteral("bin\\glyphor")));
    // The full list in path order: the program takes its menu entry and icon along, and nothing of
    // the base or of another component slips in.
    EXPECT_EQ(targets(custom, 2), (QStringList{"bin\\glyphor", "share\\applications\\lumiscroll-glyphor.desktop",
                                               "share\\icons\\hicolor\\scalable\\apps\\lumiscroll-glyphor.svg"}));
    EXPECT_EQ(custom.sectionSize(lumiscroll::installation::copyFilesSection(6)), 300);
    // The base has no file below bin, so a custom install of this component alone depends on its
    // own section to make the folder.
    EXPECT_TRUE(custom.folderEntries(lumiscroll::installation::createDirectorySection(2)).contains(QStringLiteral("bin")));

    const auto registry = custom.registryLines(ScriptRoot::CurrentUser);
    // Mirage is staged with an empty link and therefore gets no registry line.
    ASSERT_EQ(registry.size(), 1);
    EXPECT_EQ(registry.first().entry->name, QStringLiteral("GlyphorLink"));
    // The script cannot know the install folder, so the data becomes a full path only when the
    // folder is given.
    EXPECT_EQ(registry.first().entry->resolvedData(QStringLiteral("/opt/ls/")), QStringLiteral("/opt/ls/bin/glyphor"));
    const auto links = custom.links(lumiscroll::installation::shellLinksSection(2));
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.first().entry->target, QStringLiteral("bin\\glyphor"));
    EXPECT_EQ(links.first().entry->linkName, QStringLiteral("Lumiscroll\\Glyphor.desktop"));
    EXPECT_EQ(links.first().entry->iconFile, QStringLiteral("share\\icons\\hicolor\\scalable\\apps\\lumiscroll-glyphor.svg"));
    // The fake build stages no menu entry for UnInstall, yet the base section must link it.
    EXPECT_EQ(custom.links(lumiscroll::installation::shellLinksSection(0)).first().entry->target, QStringLiteral("UnInstall"));
}

TEST_F(MakeInstallSetTest, testWhatCannotBeAnInstallSetIsRefused)
{
    // A folder of other files is left alone.
    test::writeFile(out + QStringLiteral("/mine.txt"));
    EXPECT_EQ(make(), 1);
    EXPECT_TRUE(messages.contains(QStringLiteral("not an install set"))) << messages.toStdString();
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/mine.txt")));
    QFile::remove(out + QStringLiteral("/mine.txt"));

    // A set made before is replaced.
    ASSERT_EQ(make(), 0);
    // The extra file shows that the second run replaces the folder and does not merge into it.
    test::writeFile(out + QStringLiteral("/stale"));
    ASSERT_EQ(make(), 0);
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/stale")));

    // The folder now holds a set and would be accepted, so this refusal comes from what was
    // staged. The message has to name the path both components claim.
    stager.twice = true;
    EXPECT_EQ(make(), 1);
    EXPECT_TRUE(messages.contains(QStringLiteral("bin/mirage is installed by two components"))) << messages.toStdString();
    stager.twice = false;
    // The ">" separates the fields of a copy line, so a name that holds one could not be read back
    // from the script.
    stager.badName = QStringLiteral("share/odd>name");
    EXPECT_EQ(make(), 1);
    EXPECT_TRUE(messages.contains(QStringLiteral("cannot name share/odd>name"))) << messages.toStdString();
    stager.badName.clear();
    // Samples is staged last, so the failure comes after seven stagings went well, and the
    // stager's own reason must still reach the messages.
    stager.fails = QStringLiteral("samples");
    EXPECT_EQ(make(), 1);
    EXPECT_TRUE(messages.contains(QStringLiteral("staging failed")));
    QFile::remove(build + QStringLiteral("/bin/setup"));
    EXPECT_EQ(make(), 1);
    QTextStream err(&messages);
    // The program's name alone gives neither folder, which is a wrong command line and so 2, not
    // the 1 of a failed run.
    EXPECT_EQ(MakeInstallSet(stager, err).execute({QStringLiteral("make_installset")}), 2);
}

} // namespace
} // namespace make_installset

/*
 * Runs the part of an install that follows the copy: script lines become registry values,
 * shortcuts and the log that UnInstall later works from. Each test hands its lines to finish(),
 * which writes the registry sections, then the shortcuts, then the uninstall information, and
 * returns the log's lines. The tests compare those lines with the store, the files made and the
 * warnings shown. Block order in the log follows the order of these calls.
 */
#include "installation/setup/core/installfinisher.h"

#include "installation/core/installnames.h"
#include "installation/setup/core/setuptexts.h"
#include "installation/setup/core/tests/setuptestsupport.h"

#include <gtest/gtest.h>

namespace lumiscroll::installation {
namespace {

using registry::Root;
using test::exists;

class InstallFinisherTest : public ::testing::Test {
protected:
    InstallFinisherTest()
    {
        // The members are initialised before this body runs, so the install path is already
        // complete.
        test::makeFolder(install + QStringLiteral("bin"));
        choice.installFolder = install;
        // One digit for each component: the first two are selected and the other four are not.
        choice.components = ComponentMask::fromText(QStringLiteral("110000"));
    }

    // One whole pass of the finisher over the given lines. The choice is read as it stands now, so
    // a test sets its shortcut options before the call.
    QStringList finish(const QStringList& lines)
    {
        script = InstallScript(lines);
        const QString logPath = choice.logPath();
        // The log is opened for appending, so lines of an earlier pass would stay in front of the
        // new ones.
        QFile::remove(logPath);
        InstallFinisher finisher(script, choice, *store, shell, prompt, [this](const QString& text) {
            statuses.append(text);
        });
        UninstallLogWriter log;
        EXPECT_TRUE(log.openForAppend(logPath));
        finisher.writeRegistrySections(log);
        finisher.createShortcuts(log);
        // Closed before it is loaded below, so that what is read back is the finished log.
        log.close();
        failures = finisher.failures();
        EXPECT_TRUE(finisher.writeUninstallInformation());
        return UninstallLog::load(logPath).log.lines();
    }
    // Empty for a missing key as well as for a missing value.
    std::optional<QString> readString(Root root, const QString& key, const QString& name) const
    {
        const registry::Result<registry::Key> opened = store->rootKey(root).openSubkey(key);
        return opened.ok() ? opened->readString(name) : std::nullopt;
    }

    // The first member, because the install folder and the shell folders are built from it.
    const QString top = test::freshFolder();
    const QString install = top + QStringLiteral("/inst/");
    const ShellFolders shell{top + QStringLiteral("/menu"), top + QStringLiteral("/menu"), top + QStringLiteral("/desk")};
    InstallChoice choice;
    InstallScript script;
    std::unique_ptr<registry::Store> store = test::freshStore();
    test::RecordingPrompt prompt;
    QStringList statuses;
    QStringList failures;
};

// The smallest script that gives no warning of its own: without a program group section the
// finisher warns, which would upset tests that count the warnings.
QStringList withoutShortcuts()
{
    return {"<GroupName<", "Programs\\Lumiscroll"};
}

TEST_F(InstallFinisherTest, testRegistryValuesAreWrittenAndOnlyTheSuitesKeysLogged)
{
    // Done before the install for two reasons. The script must not overwrite this value, and the
    // keys above it then exist already, so they are not logged as made by the install.
    ASSERT_TRUE(store->rootKey(Root::CurrentUser)
                    .openSubkey(QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\3.25"), registry::OpenMode::Create)
                    ->writeString(QStringLiteral("Kept"), QStringLiteral("mine"))
                    .ok());
    QStringList lines = withoutShortcuts();
    // The last backslash before the equals sign parts the key from the value's name:
    // "...\\3.25\\Count=42" sets Count in the key 3.25. The line without an equals sign costs one
    // warning and the lines after it are still carried out; the empty line is passed over
    // silently.
    lines << "<Registry_HKEY_CURRENT_USER_Key_Create<"
          << "SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\GlyphorLink=\\bin\\glyphor|S01"
          << "SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Kept=theirs|SR1"
          << "" << "SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Count=42|B00"
          << "SOFTWARE\\Other\\Leaf\\Value=x|S01"
          << "no equals sign"
          << "<Registry_HKEY_LOCAL_MACHINE_Key_Create<" << "SOFTWARE\\Blenstad\\Lumiscroll\\Paths=|N01"
          << "<Registry_HKEY_USERS_Key_Create<" << "S-1\\SOFTWARE\\Blenstad\\Lumiscroll\\X=1|B01";
    const QStringList log = finish(lines);

    const QString settings = QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\3.25");
    // The script's "\\bin\\glyphor" is taken as a path below the install folder and its separators
    // are turned.
    EXPECT_EQ(readString(Root::CurrentUser, settings, QStringLiteral("GlyphorLink")), install + QStringLiteral("bin/glyphor"));
    // The script offered "theirs" for this value, but the one already there stays.
    EXPECT_EQ(readString(Root::CurrentUser, settings, QStringLiteral("Kept")), QStringLiteral("mine"));
    EXPECT_EQ(store->rootKey(Root::CurrentUser).openSubkey(settings)->readInt32(QStringLiteral("Count")), 42);
    // The other key is written, but not scheduled for UnInstall to delete.
    EXPECT_EQ(readString(Root::CurrentUser, QStringLiteral("SOFTWARE\\Other\\Leaf"), QStringLiteral("Value")), QStringLiteral("x"));
    // This line has no value name to store, so the key itself is the result.
    EXPECT_TRUE(store->rootKey(Root::LocalMachine).subkeyExists(QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\Paths")));
    EXPECT_EQ(prompt.warnings(), QStringList{setuptexts::badRegistryLine()});

    // Cuts the log where the shortcut blocks begin, leaving the registry's part.
    const QStringList registryBlocks = log.mid(0, log.indexOf(QStringLiteral("<RemoveGroupDirectory<")));
    // Each root has its block, even an empty one, and the local machine comes first although the
    // script names the current user first. The 3.25 key stands there twice, as repeated keys are
    // not merged. The key under HKEY_USERS was in the script too, but its block stays empty.
    EXPECT_EQ(registryBlocks, (QStringList{
                                  "<Remove_HKEY_LOCAL_MACHINE_RegistryKey<", "SOFTWARE\\Blenstad\\Lumiscroll\\Paths\\",
                                  // made by this install: it goes once empty
                                  "SOFTWARE\\Blenstad\\Lumiscroll\\",
                                  "<End_Remove_HKEY_LOCAL_MACHINE_RegistryKey<",
                                  "<Remove_HKEY_CURRENT_USER_RegistryKey<", "SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\",
                                  "SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\",
                                  "<End_Remove_HKEY_CURRENT_USER_RegistryKey<",
                                  "<Remove_HKEY_USERS_RegistryKey<", "<End_Remove_HKEY_USERS_RegistryKey<",
                                  "<Remove_HKEY_CURRENT_CONFIG_RegistryKey<", "<End_Remove_HKEY_CURRENT_CONFIG_RegistryKey<",
                                  "<Remove_HKEY_CLASSES_ROOT_RegistryKey<", "<End_Remove_HKEY_CLASSES_ROOT_RegistryKey<",
                                  "<Remove_HKEY_DYN_DATA_RegistryKey<", "<End_Remove_HKEY_DYN_DATA_RegistryKey<",
                              }));
}

TEST_F(InstallFinisherTest, testShortcutsOfTheSelectedComponentsAndTheDesktop)
{
    // Switches on the desktop group's sections. The flags below count from 0, so index 1 belongs
    // to component 2.
    choice.groupShortcut = true;
    choice.componentShortcuts[1] = true; // component 2
    choice.componentShortcuts[2] = true; // component 3, not selected: its section is still read
    choice.componentShortcuts[3] = true;
    // Fields are parted by ">": a description, the program, its folder, the icon, a number, the
    // base folder and the shortcut's path below it. Component 3 shows the difference between the
    // sections: its menu entry depends on the component being selected, its desktop entry on the
    // shortcut flag.
    const QStringList log = finish({
        "<GroupName<", "Programs\\Lumiscroll", "Programs\\Lumiscroll\\Tools",
        "<Desktop_GroupName<", "Desktop\\Lumiscroll",
        "<ShellLinks<", "Odinštaluje Lumiscroll>UnInstall>>>0>Programs>Lumiscroll\\UnInstall.desktop>",
        "<ShellLinks_Component1<", "Editor>bin\\tickerpad>bin>share\\t.svg>0>Programs>Lumiscroll\\Tickerpad.lnk>",
        "<ShellLinks_Component3<", "Not selected>bin\\schedra>bin>>0>Programs>Lumiscroll\\Schedra.desktop>",
        "<Desktop_ShellLinks_Group<", "too few>fields>",
        "<Desktop_ShellLinks_Group_Component2<", "Fonts>bin\\glyphor>bin>>0>Desktop>Lumiscroll\\Glyphor.desktop>",
        "<Desktop_ShellLinks_Component2<", "Fonts>bin\\glyphor>bin>>0>Desktop>Glyphor.desktop>",
        "<Desktop_ShellLinks_Component3<", "Plans>bin\\schedra>bin>>0>Desktop>Schedra.desktop>",
        "<Desktop_ShellLinks_Component4<", "Escape>bin\\x>bin>>0>Desktop>..\\..\\x.desktop>",
    });
    const QString menu = shell.programs + u'/';
    const QString desk = shell.desktop + u'/';
    // Program groups are logged under the menu and under the desktop in turn, Tools included,
    // though the script gives it no desktop group. Repeats are kept here as well. Tickerpad.lnk is
    // logged under the name it was written with, ending in .desktop.
    EXPECT_EQ(log.mid(log.indexOf(QStringLiteral("<RemoveGroupDirectory<"))),
              (QStringList{
                  "<RemoveGroupDirectory<", menu + "Lumiscroll", desk + "Lumiscroll", menu + "Lumiscroll/Tools",
                  desk + "Lumiscroll/Tools", "<End_RemoveGroupDirectory<",
                  "<RemoveGroupItem<", menu + "Lumiscroll/UnInstall.desktop", menu + "Lumiscroll/Tickerpad.desktop",
                  "<End_RemoveGroupItem<",
                  "<RemoveDesktopGroup<", desk + "Lumiscroll", desk + "Lumiscroll", "<End_RemoveDesktopGroup<",
                  "<RemoveDesktopItem<", desk + "Lumiscroll/Glyphor.desktop", desk + "Glyphor.desktop",
                  desk + "Schedra.desktop", "<End_RemoveDesktopItem<",
                  "<End<", "<End<",
              }));
    // One warning for the line with too few fields and one for the path that climbs out with "..".
    // Neither gets a line in the log.
    EXPECT_EQ(prompt.warnings(), (QStringList{setuptexts::badLinkLine(), setuptexts::badLinkLine()}));
    const QString entry = QString::fromUtf8(test::readBytes(menu + QStringLiteral("Lumiscroll/Tickerpad.desktop")));
    // The name comes from the shortcut's file name, not from the first field, which says "Editor".
    EXPECT_TRUE(entry.contains(QStringLiteral("Name=Tickerpad\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=\"") + install + QStringLiteral("bin/tickerpad\"\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Path=") + install + QStringLiteral("bin\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Icon=") + install + QStringLiteral("share/t.svg\n")));
    // An empty icon field leaves the key out instead of writing it empty.
    EXPECT_FALSE(QString::fromUtf8(test::readBytes(menu + QStringLiteral("Lumiscroll/UnInstall.desktop"))).contains(QStringLiteral("Icon=")));
    EXPECT_FALSE(exists(menu + QStringLiteral("Lumiscroll/Schedra.desktop")));
    EXPECT_FALSE(exists(top + QStringLiteral("/x.desktop")));
    // Both texts come from the shortcuts; the registry part reports no status.
    EXPECT_EQ(statuses, (QStringList{"Create group ...", "End of create group."}));
}

TEST_F(InstallFinisherTest, testWithoutTheDesktopGroupItsBlockStaysEmpty)
{
    const QStringList log = finish({"<Desktop_GroupName<", "Desktop\\Lumiscroll"});
    const qsizetype at = log.indexOf(QStringLiteral("<RemoveDesktopGroup<"));
    // Without this stop a missing block would give -1, and the next line would look at the log's
    // first line.
    ASSERT_GE(at, 0);
    EXPECT_EQ(log.at(at + 1), QStringLiteral("<End_RemoveDesktopGroup<"));
    EXPECT_FALSE(exists(shell.desktop + QStringLiteral("/Lumiscroll")));
    // The program group's section is missing: said, and nothing made.
    EXPECT_EQ(prompt.warnings(), QStringList{setuptexts::groupSectionMissing(QStringLiteral("<GroupName<"))});
}

TEST_F(InstallFinisherTest, testUninstallInformationTiesTheInstallToItsLog)
{
    // The install folder holds no UnInstall here: the information is written without the program
    // being there.
    finish(withoutShortcuts());
    // The same two values are read when a later Setup looks for an installed version, so writer
    // and reader have to agree on their names.
    EXPECT_EQ(readString(Root::CurrentUser, installationKey(), uninstallLogValue()), install + QStringLiteral("UnInstall.dat"));
    EXPECT_EQ(readString(Root::CurrentUser, installationKey(), uninstallProgramValue()), install + QStringLiteral("UnInstall"));
    EXPECT_EQ(readString(Root::CurrentUser, programListEntryKey(), QStringLiteral("DisplayName")), QStringLiteral("Lumiscroll V3.25"));
    EXPECT_EQ(readString(Root::CurrentUser, programListEntryKey(), QStringLiteral("UninstallString")), install + QStringLiteral("UnInstall"));
    EXPECT_EQ(readString(Root::CurrentUser, programListEntryKey(), QStringLiteral("Publisher")), QStringLiteral("Blenstad s.r.o."));
}

} // namespace
} // namespace lumiscroll::installation

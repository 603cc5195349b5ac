/*
 * Checks how a shortcut becomes a freedesktop desktop entry. The tests go from the parts to the
 * whole: quoting the program path for Exec, writing a file and comparing its text, refusing fields
 * that cannot be written, and turning the script's shortcut names into .desktop names.
 */
#include "installation/setup/core/desktopentry.h"

#include "installation/setup/core/tests/setuptestsupport.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace lumiscroll::installation {
namespace {

TEST(DesktopEntryTest, testExecArgumentIsQuotedAndEscaped)
{
    // Two layers of escaping meet here: the quoting of an Exec argument puts a backslash before a
    // quote, and the string value then doubles that backslash. So a"b is stored with two
    // backslashes before the quote, and a single backslash in the path ends up as four. A percent
    // sign is doubled, as it would otherwise start a field code.
    const struct {
        const char* argument;
        const char* exec;
    } cases[] = {
        {"/opt/ls/bin/glyphor", R"("/opt/ls/bin/glyphor")"},
        {"/home/u/Lumi scroll/bin/glyphor", R"("/home/u/Lumi scroll/bin/glyphor")"},
        {"/opt/a\"b", R"("/opt/a\\"b")"},
        {"/opt/$HOME/x", R"("/opt/\\$HOME/x")"},
        {"/opt/`id`", R"("/opt/\\`id\\`")"},
        {"/opt/a\\b", R"("/opt/a\\\\b")"},
        {"/opt/100%/x", R"("/opt/100%%/x")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quotedExecArgument(QString::fromUtf8(c.argument)), QString::fromUtf8(c.exec)) << c.argument;
}

TEST(DesktopEntryTest, testFileHoldsTheShortcut)
{
    const QString path = test::freshFolder() + QStringLiteral("/Glyphor.desktop");
    ASSERT_TRUE(writeDesktopEntry(path, DesktopEntry{QStringLiteral("Glyphor"), QStringLiteral("Editor písiem"),
                                                     QStringLiteral("/opt/Lumi scroll/bin/glyphor"),
                                                     QStringLiteral("/opt/Lumi scroll/bin"),
                                                     QStringLiteral("/opt/Lumi scroll/share/icons/glyphor.svg")}));
    // Exec is quoted because it is a command line; Path and Icon take the same folder with its
    // space as it is.
    EXPECT_EQ(QString::fromUtf8(test::readBytes(path)),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=Glyphor\nComment=Editor písiem\n"
                             "Exec=\"/opt/Lumi scroll/bin/glyphor\"\nPath=/opt/Lumi scroll/bin\n"
                             "Icon=/opt/Lumi scroll/share/icons/glyphor.svg\nTerminal=false\n"));
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
}

TEST(DesktopEntryTest, testFieldWithALineBreakIsRefused)
{
    // Written unchecked, this name would end its own line and add a second Exec key.
    EXPECT_FALSE(desktopEntryText(DesktopEntry{QStringLiteral("A\nExec=evil"), {}, QStringLiteral("/x"), {}, {}}));
    EXPECT_FALSE(desktopEntryText(DesktopEntry{QStringLiteral("A"), {}, QStringLiteral("/x\n"), {}, {}}));
    // An empty program is refused, while the empty comment, folder and icon are not what these
    // cases turn on.
    EXPECT_FALSE(desktopEntryText(DesktopEntry{QStringLiteral("A"), {}, QString(), {}, {}}));
}

TEST(DesktopEntryTest, testShortcutNamesBecomeDesktopEntryNames)
{
    // The folder part keeps its backslash; just the ending changes.
    EXPECT_EQ(desktopFileName(QStringLiteral("Lumiscroll\\Editor.lnk")), QStringLiteral("Lumiscroll\\Editor.desktop"));
    EXPECT_EQ(desktopFileName(QStringLiteral("Glyphor.desktop")), QStringLiteral("Glyphor.desktop"));
    EXPECT_EQ(desktopFileName(QStringLiteral("Glyphor")), QStringLiteral("Glyphor.desktop"));
}

} // namespace
} // namespace lumiscroll::installation

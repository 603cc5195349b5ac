/*
 * Checks the command lines that the uninstaller and the eraser are started with, and the parsers
 * that read such arguments back in the same order: the program's own name, its file, then extras.
 * Further tests cover joining a folder with a file name and recognising the suite's registry keys.
 * Paths are plain text here; no test creates a file.
 */
#include "installation/core/commandlines.h"
#include "installation/core/installnames.h"

#include <gtest/gtest.h>

namespace lumiscroll::installation {
namespace {

TEST(CommandLinesTest, testUnInstallGetsTheLogOfItsInstallFolder)
{
    // The third field is the working folder, left empty for the uninstaller. The folder may come
    // with or without its last slash and must give the same start.
    const ProgramStart expected{"/opt/lumiscroll/UnInstall", {"/opt/lumiscroll/UnInstall.dat"}, QString()};
    EXPECT_EQ(uninstallCommandLine(QStringLiteral("/opt/lumiscroll/")), expected);
    EXPECT_EQ(uninstallCommandLine(QStringLiteral("/opt/lumiscroll")), expected);
    // A folder with blanks stays one argument.
    EXPECT_EQ(uninstallCommandLine(QStringLiteral("/opt/Lumi scroll/")).arguments,
              QStringList{QStringLiteral("/opt/Lumi scroll/UnInstall.dat")});
}

TEST(CommandLinesTest, testEraserGetsUnInstallsPathAndRunsInTheTemporaryFolder)
{
    const ProgramStart start = eraserCommandLine(QStringLiteral("/tmp/lumiscroll-eraser-a1/Eraser"),
                                                 QStringLiteral("/opt/lumiscroll/UnInstall"), QStringLiteral("/tmp"));
    EXPECT_EQ(start.program, QStringLiteral("/tmp/lumiscroll-eraser-a1/Eraser"));
    EXPECT_EQ(start.arguments, QStringList{QStringLiteral("/opt/lumiscroll/UnInstall")});
    EXPECT_EQ(start.workingFolder, QStringLiteral("/tmp"));
}

TEST(CommandLinesTest, testUnInstallArguments)
{
    // The first argument is the program's own name, so a list of one still holds no log. Having no
    // value differs from holding an empty string, which the last check relies on.
    EXPECT_EQ(UninstallArguments::parse({}).logPath, std::nullopt);
    EXPECT_EQ(UninstallArguments::parse({"/opt/ls/UnInstall"}).logPath, std::nullopt);
    EXPECT_EQ(UninstallArguments::parse({"/opt/ls/UnInstall", "/opt/ls/UnInstall.dat"}).logPath,
              QStringLiteral("/opt/ls/UnInstall.dat"));
    // The second argument is the log, and later ones are ignored.
    EXPECT_EQ(UninstallArguments::parse({"UnInstall", "/a.dat", "/b.dat"}).logPath, QStringLiteral("/a.dat"));
    // An empty argument is still an argument: its log will not be found.
    EXPECT_EQ(UninstallArguments::parse({"UnInstall", ""}).logPath, QString());
}

TEST(CommandLinesTest, testEraserNamesOnlyAnAbsoluteFile)
{
    // Empty and relative paths give no target. An absolute path is cleaned, so
    // "/opt/ls/./bin/../UnInstall" becomes "/opt/ls/UnInstall", and an extra argument does not
    // disturb it.
    const struct {
        QStringList arguments;
        std::optional<QString> target;
    } cases[] = {
        {{}, std::nullopt},
        {{"Eraser"}, std::nullopt},
        {{"Eraser", ""}, std::nullopt},
        {{"Eraser", "UnInstall"}, std::nullopt},
        {{"Eraser", "../opt/UnInstall"}, std::nullopt},
        {{"Eraser", "/opt/ls/UnInstall"}, QStringLiteral("/opt/ls/UnInstall")},
        {{"Eraser", "/opt/ls/./bin/../UnInstall", "more"}, QStringLiteral("/opt/ls/UnInstall")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EraserArguments::parse(c.arguments).target, c.target) << c.arguments.join(u' ').toStdString();
}

TEST(CommandLinesTest, testEraserKeepsOnlyCreatedParentsAboveTheFolder)
{
    // The target's folder is "/home/u/opt/ls". "/home/u/opt" and "/home/u/" lie above it and stay,
    // in the order given and without the last slash. The folder itself, a folder elsewhere, a
    // relative path and an empty one are dropped.
    const EraserArguments parsed = EraserArguments::parse(
        {"Eraser", "/home/u/opt/ls/UnInstall", "/home/u/opt", "/home/u/opt/ls", "/home/other", "opt", "", "/home/u/"});
    EXPECT_EQ(parsed.createdParents, (QStringList{"/home/u/opt", "/home/u"}));
    // The builder puts the parents behind the target, where parse() looks for them.
    const ProgramStart start = eraserCommandLine("/tmp/e/Eraser", "/home/u/opt/ls/UnInstall", "/tmp", {"/home/u/opt"});
    EXPECT_EQ(start.arguments, (QStringList{"/home/u/opt/ls/UnInstall", "/home/u/opt"}));
}

TEST(InstallNamesTest, testPathInFolderPutsOneSeparator)
{
    EXPECT_EQ(pathInFolder(QStringLiteral("/opt/ls"), uninstallLogName()), QStringLiteral("/opt/ls/UnInstall.dat"));
    EXPECT_EQ(pathInFolder(QStringLiteral("/opt/ls/"), eraserProgramName()), QStringLiteral("/opt/ls/Eraser"));
    // A closing backslash counts as a separator too, so no slash is added.
    EXPECT_EQ(pathInFolder(QStringLiteral("C:\\Lumiscroll\\"), uninstallProgramName()),
              QStringLiteral("C:\\Lumiscroll\\UnInstall"));
}

TEST(InstallNamesTest, testProductKeysAreTheSuitesOwn)
{
    // Letter case and outer backslashes do not matter, and keys below the product's key count as
    // its own.
    for (const char* key : {"SOFTWARE\\Blenstad\\Lumiscroll", "\\software\\blenstad\\lumiscroll\\3.25\\",
                            "SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Editor"})
        EXPECT_TRUE(isProductKey(QString::fromUtf8(key))) << key;
    // The second key only begins with the same letters, so a bare prefix comparison would wrongly
    // accept it. The parent key and the empty key are refused as well.
    for (const char* key : {"SOFTWARE\\Blenstad", "SOFTWARE\\Blenstad\\LumiscrollOther", "SOFTWARE\\Other\\Leaf", "",
                            "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lumiscroll"})
        EXPECT_FALSE(isProductKey(QString::fromUtf8(key))) << key;
}

} // namespace
} // namespace lumiscroll::installation

/*
 * Pins down the uninstall log from both ends: the writer that Setup appends lines with, and the
 * reader that splits them into sections. The writer tests use real files in a fresh folder and
 * compare raw bytes or reload the log. The reader tests mostly build a log from a list of lines,
 * so they need no file. Together they fix the marks, the line ends and what counts as a complete
 * log.
 */
#include "installation/core/uninstalllog.h"

#include "installation/core/tests/installtestsupport.h"

#include <gtest/gtest.h>

namespace lumiscroll::installation {
namespace {

class UninstallLogWriterTest : public ::testing::Test {
protected:
    // Declared before path, which is built from it. The slash at the end matters, as the tests
    // append names to it directly.
    const QString folder = test::freshFolder() + u'/';
    const QString path = folder + QStringLiteral("UnInstall.dat");
};

TEST_F(UninstallLogWriterTest, testEveryLineIsInTheFileBeforeTheNextStep)
{
    UninstallLogWriter writer;
    ASSERT_TRUE(writer.create(path, folder));
    // Read while the writer is still open: create() alone has already put the first header and the
    // folder line on disk.
    EXPECT_EQ(test::readBytes(path), ("<RemoveDirectory<\r\n" + folder + "\r\n").toLatin1());
    ASSERT_TRUE(writer.endSection(logsection::kRemoveDirectory));
    ASSERT_TRUE(writer.beginSection(logsection::kRemoveFiles));
    // In the bytes expected below, á is E1, ž is 9E and ú is FA. The literal is split after \xfa
    // because the b that follows is a hex digit and would join the escape.
    ASSERT_TRUE(writer.writeLine(folder + QString::fromUtf8("Ukážky/Súbor.sht")));
    // Still open: a crash here leaves all of it on disk, in Windows-1250.
    EXPECT_TRUE(test::readBytes(path).endsWith("<End_RemoveDirectory<\r\n<RemoveFiles<\r\n"
                                               + folder.toLatin1() + "Uk\xe1\x9eky/S\xfa" "bor.sht\r\n"));
    EXPECT_TRUE(writer.close());
    EXPECT_FALSE(writer.isOpen());
    EXPECT_FALSE(writer.writeLine(QStringLiteral("after close")));
}

TEST_F(UninstallLogWriterTest, testLaterDisksGoOnWithTheSameLog)
{
    {
        UninstallLogWriter disk1;
        ASSERT_TRUE(disk1.create(path, folder));
        ASSERT_TRUE(disk1.writeLine(folder + QStringLiteral("Editor")));
        ASSERT_TRUE(disk1.close());
    }
    UninstallLogWriter disk2;
    ASSERT_TRUE(disk2.openForAppend(path));
    ASSERT_TRUE(disk2.writeLine(folder + QStringLiteral("Fonts/Big.fbm")));
    // The writer does not pair marks: this ends a section other than the one create() began, and
    // the list below expects the mark just as it was asked for.
    ASSERT_TRUE(disk2.endSection(logsection::kRemoveFiles));
    ASSERT_TRUE(disk2.beginSection(logsection::registryKeys(ScriptRoot::CurrentUser)));
    ASSERT_TRUE(disk2.endSection(logsection::registryKeys(ScriptRoot::CurrentUser)));
    ASSERT_TRUE(disk2.finish());
    ASSERT_TRUE(disk2.close());

    const UninstallLog::Load load = UninstallLog::load(path);
    ASSERT_TRUE(load.ok());
    // Lines of both disks in order, without a second header from openForAppend(); finish()
    // accounts for the two "<End<" lines.
    EXPECT_EQ(load.log.lines(), (QStringList{"<RemoveDirectory<", folder, folder + "Editor", folder + "Fonts/Big.fbm",
                                             "<End_RemoveFiles<", "<Remove_HKEY_CURRENT_USER_RegistryKey<",
                                             "<End_Remove_HKEY_CURRENT_USER_RegistryKey<", "<End<", "<End<"}));
    EXPECT_TRUE(load.log.isComplete());

    // A new install starts the log anew.
    UninstallLogWriter again;
    ASSERT_TRUE(again.create(path, folder));
    ASSERT_TRUE(again.close());
    // Only the header and the folder line are left of the nine lines before.
    EXPECT_EQ(UninstallLog::load(path).log.lines().size(), 2);
}

TEST_F(UninstallLogWriterTest, testFolderThatCannotHoldTheLogIsReported)
{
    UninstallLogWriter writer;
    // The writer does not make the missing folder, and a failed create() leaves it closed, so that
    // close() fails as well.
    EXPECT_FALSE(writer.create(folder + QStringLiteral("missing/UnInstall.dat"), folder));
    EXPECT_FALSE(writer.isOpen());
    EXPECT_FALSE(writer.writeLine(QStringLiteral("x")));
    EXPECT_FALSE(writer.close());
}

TEST(UninstallLogTest, testSectionsEndAtTheNextMarkAndSkipEmptyLines)
{
    const UninstallLog log(QStringList{
        "<RemoveDirectory<", "/opt/ls/", "/opt/ls/Fonts", "<End_RemoveDirectory<",
        "<RemoveFiles<", "/opt/ls/SendFile.sen", "", "/opt/ls/Editor",
        "<End_RemoveFiles<",
        "<Remove_HKEY_CURRENT_USER_RegistryKey<", "<End_Remove_HKEY_CURRENT_USER_RegistryKey<",
        "<RemoveGroupItem<", "/home/u/.local/share/applications/Lumiscroll/Editor.desktop"});
    EXPECT_EQ(log.installFolder(), QStringLiteral("/opt/ls/"));
    EXPECT_EQ(log.section(logsection::kRemoveDirectory), (QStringList{"/opt/ls/", "/opt/ls/Fonts"}));
    EXPECT_EQ(log.section(logsection::kRemoveFiles), (QStringList{"/opt/ls/SendFile.sen", "/opt/ls/Editor"}));
    // A section that is there but empty gives an empty list, while one that is absent gives
    // nullopt, as checked below.
    EXPECT_EQ(log.section(logsection::registryKeys(ScriptRoot::CurrentUser)), QStringList());
    // The log of a cancelled install ends inside a section.
    EXPECT_EQ(log.section(logsection::kRemoveGroupItem)->size(), 1);
    EXPECT_EQ(log.section(logsection::kRemoveDesktopItem), std::nullopt);
    // Two folders, two files, no keys and one shortcut make 5; marks and the empty line are not
    // counted.
    EXPECT_EQ(log.itemCount(), 5);
    EXPECT_FALSE(log.isComplete());
}

TEST(UninstallLogTest, testInstallFolderNeedsTheLineAfterTheHeader)
{
    EXPECT_EQ(UninstallLog(QStringList{"<RemoveDirectory<"}).installFolder(), std::nullopt);
    EXPECT_EQ(UninstallLog(QStringList{"<RemoveFiles<"}).installFolder(), std::nullopt);
    EXPECT_EQ(UninstallLog().installFolder(), std::nullopt);
    EXPECT_EQ(UninstallLog().itemCount(), 0);
    // One "<End<" is not enough for a complete log.
    EXPECT_FALSE(UninstallLog(QStringList{"<End<"}).isComplete());
}

TEST(UninstallLogTest, testMissingLogIsNotFound)
{
    EXPECT_EQ(UninstallLog::load(test::freshFolder() + QStringLiteral("/UnInstall.dat")).status, TextReadStatus::NotFound);
}

} // namespace
} // namespace lumiscroll::installation

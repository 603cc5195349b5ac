/*
 * Checks how setup scripts are read: text lines in which a header such as "<Introduction<" opens a
 * section. The head tests pass a script to ScriptHead::read(), which fills typed fields and names
 * unusable numbers in problems. The body tests ask InstallScript for folders, copy entries,
 * registry lines and links, using section names from the naming functions. Loading tests write
 * real files first; the others build the script from lines in memory. releaseHead() and
 * releaseBody() are the shared samples, so changing a line there can shift results in several
 * tests.
 */
#include "installation/core/installscript.h"

#include "installation/core/tests/installtestsupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace lumiscroll::installation {
namespace {

using test::writeLines;

// Converts UTF-8 text, including the const char* fields of the test tables, which QStringLiteral
// cannot take.
QString q(const char* text)
{
    return QString::fromUtf8(text);
}

// A head as a release's "standart.dat" holds it, sections in the table's order.
QStringList releaseHead()
{
    // Three section shapes occur: a single value below its header, a fixed number of lines without
    // an end line, such as the three after "<OKLang_List<", and a list closed by its "<End_" line.
    // Numbers must stay directly below their headers, because the test of damaged numbers replaces
    // the line after the header.
    return {
        "<SoftwareName<", "Lumiscroll",
        "<Disks_Parameters<", "2", "<Disk2<",
        "<FileSizeDivider<", "1024",
        "<Introduction<", q("Vitajte v inštalácii."),
        "<Directory_Caption<", q("Adresár:"),
        "<Ini_InstallDirectory<", "/opt/lumiscroll",
        "<Lang_Comment<", "Jazyk", "<Lang_Caption<", "Jazyk menu",
        "<Ini_Language<", "Slovak-Slovak", "English-Slovak", "English-English", "<End_Ini_Language<",
        "<Lang_DefaultIndex<", "1",
        "<DiskSpace_Caption<", "Voľné miesto:",
        "<InstallType_Caption<", "Typ",
        "<Ini_InstallType<", "Typical install", "Compact install", "Custom install", "<End_Ini_InstallType<",
        "<InstallType_DefaultIndex<", "2",
        "<Contents_InstallType<", "111111", "100000", "110100", "000000", "<End_Contents_InstallType<",
        "<UserInstall_Index<", "2",
        "<OKInstallType_List<", "Editor", "Folionaut", "Glyphor", "Pixelsmith", "Schedra", "Tools",
        "<DiskSpaceRequire_Tab<", "110100 1500000>1,43 MB", "110100 1600000>1,53 MB", "111111 9000000>8,58 MB",
        "<End_DiskSpaceRequire_Tab<",
        "<DiskSpaceRequirest<", "Potrebné:",
        "<Component_Caption<", "Vyberte",
        "<Ini_Component<", "Editor>E", "Folionaut>E", "Glyphor>X", "Pixelsmith>E", "Schedra>", "Tools>E",
        "<End_Ini_Component<",
        "<ShortCut_Comment<", "Zástupcovia",
        "<Ini_ShortCut<", "Group>E", "Editor>E", "Folionaut>E", "Glyphor>", "Pixelsmith>E", "Schedra>E", "Tools>E",
        "<End_Ini_ShortCut<",
        "<OKInstallDirectory_Caption<", "Adresár", "<OKLang_Caption<", "Jazyk",
        "<OKInstallType_Caption<", "Typ", "<OKShortCut_Caption<", "Zástupcovia",
        "<OKLang_List<", "SK-SK", "EN-SK", "EN-EN",
        "<OKShortCut_Group<", "Skupina",
        "<OKShortCut_List<", "E", "F", "G", "P", "S", "T",
    };
}

TEST(InstallScriptTest, testLoadsTheHeadFromTheMediaInCodePage1250)
{
    const QString media = test::freshFolder();
    writeLines(scriptPath(media, headScriptName()), releaseHead());

    const InstallScript::Load load = InstallScript::load(scriptPath(media, headScriptName()));
    // Stops here if loading failed, since everything below reads from load.script.
    ASSERT_TRUE(load.ok());
    const ScriptHead head = ScriptHead::read(load.script);
    EXPECT_TRUE(head.problems.isEmpty()) << head.problems.join(u' ').toStdString();
    EXPECT_EQ(head.productName, QStringLiteral("Lumiscroll"));
    // The disk count and the last disk's marker are the first and second line of the same section.
    EXPECT_EQ(head.diskCount, 2);
    EXPECT_EQ(head.lastDiskMarker, QStringLiteral("<Disk2<"));
    EXPECT_EQ(head.fileSizeDivider, 1024);
    EXPECT_EQ(head.introduction, q("Vitajte v inštalácii."));
    EXPECT_EQ(head.directoryCaption, q("Adresár:"));
    EXPECT_EQ(head.defaultInstallFolder, QStringLiteral("/opt/lumiscroll"));
    EXPECT_EQ(head.languageChoices, (QStringList{"Slovak-Slovak", "English-Slovak", "English-English"}));
    EXPECT_EQ(head.languageIndex, 1);
    EXPECT_EQ(head.diskSpaceCaption, q("Voľné miesto:"));
    EXPECT_EQ(head.installTypes.size(), 3);
    EXPECT_EQ(head.defaultInstallType, 2);
    EXPECT_EQ(head.typeMasks[0].text(), QStringLiteral("111111"));
    EXPECT_EQ(head.typeMasks[1].text(), QStringLiteral("100000"));
    EXPECT_EQ(head.typeMasks[2].text(), QStringLiteral("110100"));
    EXPECT_EQ(head.userInstallIndex, 2);
    EXPECT_EQ(head.summaryComponentNames[5], QStringLiteral("Tools"));
    EXPECT_EQ(head.spaceRequirements.size(), 3);
    EXPECT_EQ(head.requiredSpaceCaption, q("Potrebné:"));
    // Only "E" after the '>' switches a line on: "X" and an empty ending both give false.
    EXPECT_EQ(head.components[1], (CaptionLine{"Folionaut", true}));
    EXPECT_EQ(head.components[2], (CaptionLine{"Glyphor", false}));
    EXPECT_EQ(head.components[4], (CaptionLine{"Schedra", false}));
    // The first shortcut line belongs to the program group, so the component shortcuts begin one
    // line later: index 0 is the section's second line and index 5 its seventh.
    EXPECT_EQ(head.groupShortcut, (CaptionLine{"Group", true}));
    EXPECT_EQ(head.componentShortcuts[0], (CaptionLine{"Editor", true}));
    EXPECT_EQ(head.componentShortcuts[2], (CaptionLine{"Glyphor", false}));
    EXPECT_EQ(head.componentShortcuts[5], (CaptionLine{"Tools", true}));
    EXPECT_EQ(head.summaryShortcutCaption, q("Zástupcovia"));
    EXPECT_EQ(head.summaryLanguageNames[2], QStringLiteral("EN-EN"));
    EXPECT_EQ(head.summaryGroupShortcutName, QStringLiteral("Skupina"));
    EXPECT_EQ(head.summaryShortcutNames[3], QStringLiteral("P"));
    // "Compact install" is shortened to "Compact". Index 4 lies beyond the three types of this
    // head and gives an empty string instead of failing.
    EXPECT_EQ(head.installTypeShortName(1), QStringLiteral("Compact"));
    EXPECT_EQ(head.installTypeShortName(4), QString());

    // The Slovak captions are Windows-1250 bytes on the media.
    EXPECT_TRUE(test::readBytes(scriptPath(media, headScriptName())).contains("Vo\xbe" "n\xe9 miesto:\r\n"));
}

TEST(InstallScriptTest, testFilesThatCannotBeReadGiveTheirStatus)
{
    const QString media = test::freshFolder();
    EXPECT_EQ(InstallScript::load(scriptPath(media, headScriptName())).status, TextReadStatus::NotFound);
    // A folder now occupies the script's path. It exists but is no file to read, and it gets the
    // same status as a missing file.
    test::makeFolder(scriptPath(media, headScriptName()));
    EXPECT_EQ(InstallScript::load(scriptPath(media, headScriptName())).status, TextReadStatus::NotFound);
}

TEST(InstallScriptTest, testSectionsAreFoundFromTheTopInAnyOrderAndLineEndsOfAnyKind)
{
    const QString path = test::freshFolder() + QStringLiteral("/Install/compact.dat");
    // Mixes LF, CR and CR LF, and puts the divider before the product name, the reverse of
    // releaseHead(). Reading works only if each lookup starts from the top and not where the last
    // one ended.
    test::writeFile(path, "<FileSizeDivider<\n512\r<SoftwareName<\r\nName\n");
    const InstallScript script = InstallScript::load(path).script;
    EXPECT_EQ(script.value(QStringLiteral("<SoftwareName<")), QStringLiteral("Name"));
    EXPECT_EQ(ScriptHead::read(script).fileSizeDivider, 512);
}

TEST(InstallScriptTest, testMissingSectionsAndShortFilesReadEmpty)
{
    // The script stops after one of the last section's lines. values() fills up with empty strings
    // to the requested count, so its result can be indexed without checking the size, even when
    // the section is missing.
    const InstallScript script(QStringList{"<Introduction<", "Text", "<OKLang_List<", "SK"});
    // A missing section reads like an empty value; hasSection() is what tells whether the header
    // exists.
    EXPECT_EQ(script.value(QStringLiteral("<Directory_Caption<")), QString());
    EXPECT_EQ(script.values(QStringLiteral("<OKLang_List<"), 3), (QStringList{"SK", "", ""}));
    EXPECT_EQ(script.values(QStringLiteral("<Missing<"), 2), (QStringList{"", ""}));
    EXPECT_TRUE(script.list(QStringLiteral("<Ini_Language<")).isEmpty());
    // Lines are compared whole and with letter case.
    EXPECT_FALSE(script.hasSection(QStringLiteral("<introduction<")));
    // One blank after the header is enough to hide the section.
    EXPECT_FALSE(InstallScript(QStringList{"<Introduction< "}).hasSection(QStringLiteral("<Introduction<")));
}

TEST(InstallScriptTest, testListWithoutItsEndLineEndsAtTheEndOfTheFile)
{
    // list() stops only at the section's own end line, so without it even another section's header
    // becomes an entry.
    const InstallScript script(QStringList{"<Ini_Component<", "Editor>E", "<OKLang_List<", "SK"});
    EXPECT_EQ(script.list(QStringLiteral("<Ini_Component<")), (QStringList{"Editor>E", "<OKLang_List<", "SK"}));
    const ScriptHead head = ScriptHead::read(script);
    EXPECT_EQ(head.components[0], (CaptionLine{"Editor", true}));
    // The list has three entries, and the components beyond them are empty and switched off.
    EXPECT_EQ(head.components[5], (CaptionLine{"", false}));
}

TEST(InstallScriptTest, testListsKeepTheirLimits)
{
    QStringList lines{"<DiskSpaceRequire_Tab<"};
    // Entry i needs i bytes for one and the same mask, so the number returned tells which entry
    // was used. Entries 0 to 69 are written, and 0 to 63 are kept.
    for (int i = 0; i < 70; ++i)
        lines.append(QStringLiteral("111111 %1>%1").arg(i));
    // Six install types are written, so that the list has to be cut at kInstallTypeCount.
    lines << "<End_DiskSpaceRequire_Tab<" << "<Ini_InstallType<" << "a" << "b" << "c" << "d" << "e" << "f"
          << "<End_Ini_InstallType<";
    const ScriptHead head = ScriptHead::read(InstallScript(lines));
    EXPECT_EQ(head.spaceRequirements.size(), kMaxSpaceRequirements);
    // Entries after the 64th are ignored, so the 64th is the last that applies.
    EXPECT_EQ(head.requiredSpace(ComponentMask::fromText(QStringLiteral("111111")))->bytes, 63);
    EXPECT_EQ(head.installTypes.size(), kInstallTypeCount);
}

TEST(InstallScriptTest, testLaterRequiredSpaceEntryOfAMaskWins)
{
    // An entry is the mask, a blank, the bytes, then '>' and the size as shown to the user. An
    // entry of another mask stands between the two for "110100", so the search must go on past
    // both the first match and the mismatch.
    const ScriptHead head = ScriptHead::read(InstallScript(QStringList{
        "<DiskSpaceRequire_Tab<", "110100 1500000>1,43 MB", "111111 9>x", "110100 1600000>1,53 MB",
        "<End_DiskSpaceRequire_Tab<"}));
    const std::optional<SpaceRequirement> needed = head.requiredSpace(ComponentMask::fromText(QStringLiteral("110100")));
    ASSERT_TRUE(needed);
    EXPECT_EQ(needed->bytes, 1600000);
    EXPECT_EQ(needed->shownSize, QStringLiteral("1,53 MB"));
    // Masks are compared as a whole: "000001" is part of "111111" but finds no entry, and the
    // result is no value instead of zero bytes.
    EXPECT_FALSE(head.requiredSpace(ComponentMask::fromText(QStringLiteral("000001"))));
}

TEST(InstallScriptTest, testInstallTypesTakeTheirMasks)
{
    const ScriptHead head = ScriptHead::read(InstallScript(QStringList{
        "<Contents_InstallType<", "111111", "100000", "110100", "<End_Contents_InstallType<"}));
    // Types 0 to 2 take the mask at their own index. Types 3 and 4, which have no mask here, and
    // the impossible indexes -1 and 9 get all six components, not an empty choice.
    const struct {
        int type;
        const char* mask;
    } cases[] = {{0, "111111"}, {1, "100000"}, {2, "110100"}, {3, "111111"}, {4, "111111"}, {-1, "111111"}, {9, "111111"}};
    for (const auto& c : cases)
        EXPECT_EQ(head.componentsOf(c.type).text(), q(c.mask)) << c.type;
}

TEST(InstallScriptTest, testDamagedHeadNumbersTakeDefaultsAndAreNamed)
{
    // Each row changes one number of an otherwise good head. Limits are tried on both sides: with
    // three languages index 2 is kept and 3 falls back to 0, and install type 4 is kept while 5
    // falls back to 0.
    struct Case {
        const char* header;
        const char* value; // nullptr: the section is missing
        // A pointer to member lets one loop check different int fields of the head.
        int ScriptHead::*field;
        int expected;
    } const cases[] = {
        {"<Disks_Parameters<", "2", &ScriptHead::diskCount, 2},
        {"<Disks_Parameters<", nullptr, &ScriptHead::diskCount, 1},
        {"<Disks_Parameters<", "two", &ScriptHead::diskCount, 1},
        {"<Disks_Parameters<", "0", &ScriptHead::diskCount, 1},
        {"<Disks_Parameters<", "100000", &ScriptHead::diskCount, 1},
        {"<FileSizeDivider<", "0", &ScriptHead::fileSizeDivider, 1}, // would divide by zero
        {"<FileSizeDivider<", "-4", &ScriptHead::fileSizeDivider, 1},
        {"<FileSizeDivider<", "", &ScriptHead::fileSizeDivider, 1},
        {"<FileSizeDivider<", " 4096 ", &ScriptHead::fileSizeDivider, 4096},
        {"<Lang_DefaultIndex<", "3", &ScriptHead::languageIndex, 0},
        {"<Lang_DefaultIndex<", "2", &ScriptHead::languageIndex, 2},
        {"<InstallType_DefaultIndex<", "5", &ScriptHead::defaultInstallType, 0},
        {"<InstallType_DefaultIndex<", "4", &ScriptHead::defaultInstallType, 4},
        {"<UserInstall_Index<", "x", &ScriptHead::userInstallIndex, 2},
        {"<UserInstall_Index<", "7", &ScriptHead::userInstallIndex, 7},
    };
    for (const Case& c : cases) {
        QStringList lines = releaseHead();
        const qsizetype at = lines.indexOf(q(c.header));
        // Without the header, at would be -1 and the lines below would change the wrong entry or
        // index outside the list.
        ASSERT_GE(at, 0) << c.header;
        // A missing section is made by renaming its header. The value line stays behind but is not
        // found, as lookups go by header.
        if (c.value)
            lines[at + 1] = q(c.value);
        else
            lines[at] = QStringLiteral("<Gone<");
        const ScriptHead head = ScriptHead::read(InstallScript(lines));
        EXPECT_EQ(head.*c.field, c.expected) << c.header << " " << (c.value ? c.value : "(missing)");
        // Problems are listed by section header, so the same text finds the section and its
        // report.
        const bool defaulted = head.problems.contains(q(c.header));
        // If the changed section is reported, it must be the only one: a bad number must not drag
        // other sections along.
        EXPECT_EQ(defaulted, head.problems.size() == 1) << c.header;
        // A default was used if the section is missing or the result differs from the number in
        // the text. "two" converts to 0 but 1 is expected, so it counts as defaulted; " 4096 "
        // gives 4096 after trimming and does not. Because unreadable text converts to 0, such rows
        // need a field whose default is not 0.
        EXPECT_EQ(defaulted, !c.value || c.expected != QString::fromUtf8(c.value).trimmed().toInt()) << c.header;
    }
}

TEST(InstallScriptTest, testEmptyScriptReadsAsAnEmptyHead)
{
    const ScriptHead head = ScriptHead::read(InstallScript());
    EXPECT_EQ(head.productName, QString());
    EXPECT_EQ(head.diskCount, 1);
    EXPECT_EQ(head.fileSizeDivider, 1);
    EXPECT_FALSE(head.typeMasks[0].any());
    // Even the empty mask finds nothing, as there is no entry to match.
    EXPECT_FALSE(head.requiredSpace(ComponentMask()));
    // The five are the number fields tested above: disk count, size divider, language index,
    // install type index and user install index. Absent texts and lists are not reported.
    EXPECT_EQ(head.problems.size(), 5);
}

// A body as an install type's file holds it.
QStringList releaseBody()
{
    // Several lines are placed to be skipped: "Ignored", "Programs\Never" and the last link stand
    // behind an empty line that ends their section, while "not an entry", "broken line" and
    // "short>line>" do not parse. Tests count on these positions, so new lines should not separate
    // them from their neighbours.
    return {
        "<CreateDirectory<", "Fonts", "Samples\\Shots", "", "Ignored",
        "<CreateDirectory_Component2<", "Pages",
        "<Temporary_Files<", "SendFile.sen", "Lumidiag.log",
        "<CopyFiles<",
        "<Disk1<", "Bin\\Editor>Editor/300000|x", "Types.ktl>Types.ktl/1000|x", "not an entry", "",
        "<Disk2<", "Fonts\\*.fbm>Fonts\\/52000|x",
        "<End_CopyFiles<",
        "<CopyFiles_Component1<",
        "<Disk1<", "Bin\\Folionaut>Folionaut/200000|x",
        "<End_CopyFiles_Component1<",
        "<English-Slovak<",
        "<Disk1<", "Help\\en\\*.html>Help\\/4000|x",
        "<End_English-Slovak<",
        "<Registry_HKEY_CURRENT_USER_Key_Create<",
        "SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\TickerpadLink=\\Editor.exe|S01",
        "",
        "broken line",
        "SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Count=3|BR0",
        "<Registry_HKEY_CLASSES_ROOT_Key_Create<",
        ".sht\\=Lumiscroll.Shot|S01",
        "<GroupName<", "Programs\\Lumiscroll", "", "Programs\\Never",
        "<ShellLinks<",
        "Editor>Editor>.>Editor>0>Programs>Lumiscroll\\Editor.desktop>",
        "short>line>",
        "Mirage>Mirage>.>Mirage>0>Programs>Lumiscroll\\Mirage.desktop>",
        "",
        "After>the>empty>line>0>Programs>x.desktop>",
    };
}

TEST(InstallScriptBodyTest, testFolderAndTemporaryFileSectionsEndAtAnEmptyLine)
{
    const InstallScript script(releaseBody());
    // Component 0 stands for the section without a component suffix. Reading stops at the empty
    // line, before "Ignored".
    EXPECT_EQ(script.folderEntries(createDirectorySection(0)), (QStringList{"Fonts", "Samples\\Shots"}));
    // No empty line follows "Pages", so the next header ends the section, unlike list(), which
    // would take that header as an entry.
    EXPECT_EQ(script.folderEntries(createDirectorySection(2)), (QStringList{"Pages"}));
    EXPECT_TRUE(script.folderEntries(createDirectorySection(3)).isEmpty());
    EXPECT_EQ(script.folderEntries(temporaryFilesSection()), (QStringList{"SendFile.sen", "Lumidiag.log"}));
}

TEST(InstallScriptBodyTest, testCopyBlocksOfEachDisk)
{
    const InstallScript script(releaseBody());
    // The block runs from the disk's marker to the empty line. The line that does not parse still
    // takes a place, as a refused entry with its text kept, so there are three entries.
    const QList<ScriptEntry<CopyEntry>> disk1 = script.copyBlock(copyFilesSection(0), 1);
    ASSERT_EQ(disk1.size(), 3);
    EXPECT_EQ(disk1[0].entry->destination, QStringLiteral("Editor"));
    EXPECT_EQ(disk1[1].entry->sourceMask, QStringLiteral("Types.ktl"));
    EXPECT_TRUE(disk1[2].refused());
    EXPECT_EQ(disk1[2].line, QStringLiteral("not an entry"));

    const QList<ScriptEntry<CopyEntry>> disk2 = script.copyBlock(copyFilesSection(0), 2);
    ASSERT_EQ(disk2.size(), 1);
    // The pattern is the part of the source mask after the folder: "Fonts\*.fbm" gives "*.fbm".
    EXPECT_EQ(disk2[0].entry->namePattern(), QStringLiteral("*.fbm"));

    EXPECT_EQ(script.copyBlock(languageFilesSection(1, 0), 1).size(), 1);
    // A section or a disk marker that does not exist gives an empty list, not an error.
    EXPECT_TRUE(script.copyBlock(copyFilesSection(4), 1).isEmpty());
    EXPECT_TRUE(script.copyBlock(copyFilesSection(0), 3).isEmpty());
}

TEST(InstallScriptBodyTest, testMissingDiskBlockTakesTheNextMarkerOfThatDiskAfterTheHeader)
{
    // The marker of disk 2 is looked for after the header wherever it lies,
    // so a section without its own block for disk 2 copies nothing only when
    // no later section has one.
    const InstallScript alone(QStringList{"<CopyFiles<", "<Disk1<", "a>a", "<End_CopyFiles<"});
    EXPECT_TRUE(alone.copyBlock(copyFilesSection(0), 2).isEmpty());

    const InstallScript followed(QStringList{"<CopyFiles<", "<Disk1<", "a>a", "<End_CopyFiles<",
                                             "<CopyFiles_Component1<", "<Disk2<", "b>b", "<End_CopyFiles_Component1<"});
    // The search for "<Disk2<" runs past "<End_CopyFiles<" into the first component's section and
    // takes its entry. sectionSize() differs: it does stop at the end line.
    const QList<ScriptEntry<CopyEntry>> taken = followed.copyBlock(copyFilesSection(0), 2);
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].entry->sourceMask, QStringLiteral("b"));
}

TEST(InstallScriptBodyTest, testSizePassAddsTheSizesUpToTheEndLine)
{
    // For the first section 300000 and 1000 add up to 301000. The line that does not parse adds
    // nothing, and disk 2's 52000 lies behind the empty line.
    const InstallScript script(releaseBody());
    // Across both disk blocks: the empty line after disk 1's block ends it.
    EXPECT_EQ(script.sectionSize(copyFilesSection(0)), 301000);
    EXPECT_EQ(script.sectionSize(copyFilesSection(1)), 200000);
    EXPECT_EQ(script.sectionSize(languageFilesSection(1, 0)), 4000);
    EXPECT_EQ(script.sectionSize(languageFilesSection(2, 0)), 0);

    // Disk markers are passed over, and an entry with an unreadable size adds 0: 10 + 0 + 5 = 15.
    // The 1000 behind the end line is left out.
    const InstallScript disks(QStringList{"<CopyFiles<", "<Disk1<", "a>a/10|", "b>b/x|", "<Disk2<", "c>c/5|",
                                          "<End_CopyFiles<", "d>d/1000|"});
    EXPECT_EQ(disks.sectionSize(copyFilesSection(0)), 15);
    // The first size is already the largest qint64, so adding 9 would overflow, which is undefined
    // for signed numbers. The sum has to stay at the maximum.
    const InstallScript huge(QStringList{"<CopyFiles<", "a>a/9223372036854775807|", "b>b/9|"});
    EXPECT_EQ(huge.sectionSize(copyFilesSection(0)), std::numeric_limits<qint64>::max());
}

TEST(InstallScriptBodyTest, testRegistryLinesSkipEmptyLinesAndKeepRefusedOnesInPlace)
{
    const InstallScript script(releaseBody());
    // Here an empty line does not end the section; the next registry header does. Four lines less
    // the empty one leave three, and the refused line keeps index 1 between its neighbours.
    const QList<ScriptEntry<RegistryLine>> user = script.registryLines(ScriptRoot::CurrentUser);
    ASSERT_EQ(user.size(), 3);
    EXPECT_EQ(user[0].entry->name, QStringLiteral("TickerpadLink"));
    EXPECT_TRUE(user[1].refused());
    EXPECT_EQ(user[1].line, QStringLiteral("broken line"));
    // "3|BR0" gives the integer 3 with keepExisting set and logKey clear.
    EXPECT_EQ(user[2].entry->integer, 3);
    EXPECT_TRUE(user[2].entry->keepExisting);
    EXPECT_FALSE(user[2].entry->logKey);

    const QList<ScriptEntry<RegistryLine>> classes = script.registryLines(ScriptRoot::ClassesRoot);
    ASSERT_EQ(classes.size(), 1);
    // The part before '=' is split behind its last backslash. In ".sht\=" nothing follows that
    // backslash, so the name is empty and the key keeps its backslash.
    EXPECT_EQ(classes[0].entry->key, QStringLiteral(".sht\\"));
    EXPECT_EQ(classes[0].entry->name, QString());
    EXPECT_TRUE(script.registryLines(ScriptRoot::LocalMachine).isEmpty());
}

TEST(InstallScriptBodyTest, testGroupAndLinkSections)
{
    const InstallScript script(releaseBody());
    // The optional separates a missing section from one that is present, which a plain list could
    // not. In the line read, the text before the backslash chooses the base folder and the rest is
    // the path below it.
    const std::optional<QList<GroupFolderLine>> groups = script.groupFolders(groupNameSection());
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->size(), 1);
    EXPECT_EQ(groups->at(0).base, ShellFolder::Programs);
    EXPECT_EQ(groups->at(0).path, QStringLiteral("Lumiscroll"));
    // This section is not in the sample, so there is no value at all.
    EXPECT_FALSE(script.groupFolders(desktopGroupNameSection()));

    const QList<ScriptEntry<LinkLine>> links = script.links(shellLinksSection(0));
    // Two good links and the refused short line between them make three; the empty line ends the
    // section before the fourth.
    ASSERT_EQ(links.size(), 3);
    EXPECT_EQ(links[0].entry->linkName, QStringLiteral("Lumiscroll\\Editor.desktop"));
    EXPECT_TRUE(links[1].refused());
    EXPECT_EQ(links[2].entry->description, QStringLiteral("Mirage"));
}

TEST(InstallScriptNamesTest, testFileAndSectionNames)
{
    // These names must match the media exactly, since sections are found by whole lines with
    // letter case. Component 0 adds no suffix, and others add "_Component" and their number.
    // Indexes outside the known range fall back to the first choice: body 7 gives "standart.dat"
    // and language 9 the first language pair. The head and body 0 share one file.
    const struct {
        QString actual;
        const char* expected;
    } names[] = {
        {bodyScriptName(0), "standart.dat"},
        {bodyScriptName(1), "compact.dat"},
        {bodyScriptName(2), "IS_User.dat"},
        {bodyScriptName(3), "standart.dat"},
        {bodyScriptName(4), "standart.dat"},
        {bodyScriptName(7), "standart.dat"},
        {scriptPath(QStringLiteral("/media/cd"), headScriptName()), "/media/cd/Install/standart.dat"},
        {scriptPath(QStringLiteral("/media/cd/"), bodyScriptName(1)), "/media/cd/Install/compact.dat"},
        {diskMarkerFileName(2), "Disk2.id"},
        {diskMarkerLine(1), "<Disk1<"},
        {sectionEndLine(copyFilesSection(0)), "<End_CopyFiles<"},
        {copyFilesSection(3), "<CopyFiles_Component3<"},
        {createDirectorySection(0), "<CreateDirectory<"},
        {createDirectorySection(6), "<CreateDirectory_Component6<"},
        {languageFilesSection(0, 0), "<Slovak-Slovak<"},
        {languageFilesSection(1, 5), "<English-Slovak_Component5<"},
        {languageFilesSection(2, 1), "<English-English_Component1<"},
        {languageFilesSection(9, 0), "<Slovak-Slovak<"},
        {shellLinksSection(0), "<ShellLinks<"},
        {shellLinksSection(2), "<ShellLinks_Component2<"},
        {desktopGroupLinksSection(0), "<Desktop_ShellLinks_Group<"},
        {desktopGroupLinksSection(4), "<Desktop_ShellLinks_Group_Component4<"},
        {desktopLinksSection(6), "<Desktop_ShellLinks_Component6<"},
        {registrySection(ScriptRoot::CurrentUser), "<Registry_HKEY_CURRENT_USER_Key_Create<"},
        {registrySection(ScriptRoot::DynData), "<Registry_HKEY_DYN_DATA_Key_Create<"},
        {sectionEndLine(QStringLiteral("<Ini_Language<")), "<End_Ini_Language<"},
    };
    for (const auto& name : names)
        EXPECT_EQ(name.actual, q(name.expected));
}

} // namespace
} // namespace lumiscroll::installation

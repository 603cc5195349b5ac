/*
 * Checks the parsers that turn single lines of an installation script into values, mostly with
 * tables of a line and the fields expected from it. The parsers keep no shared state here, and
 * each test stands alone. Masks, captions, space entries and group folders give a result for every
 * line tried, with defaults for what is absent. Copy, registry and link lines give an empty
 * optional when they cannot be used, as do the two number readers. Failure messages inside the
 * tables carry the input line, which tells the rows apart.
 */
#include "installation/core/scriptlines.h"

#include <gtest/gtest.h>

namespace lumiscroll::installation {
namespace {

// Lets the tables hold plain C strings and converts them where they are used.
QString q(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(ComponentMaskTest, testEachCharacterOneSelectsItsComponent)
{
    struct Case {
        const char* text;
        // The expected text has six characters whatever the length of the input: "1" is filled up
        // to "100000" and "0000011" is cut to "000001".
        const char* selected; // normalised form
    } const cases[] = {
        {"110100", "110100"},
        {"111111", "111111"},
        {"1", "100000"},        // short: the rest left out
        {"", "000000"},
        {"1x1E01", "101001"},   // only "1" selects
        {"0000011", "000001"},  // a seventh character is not a component
    };
    for (const Case& c : cases) {
        const ComponentMask mask = ComponentMask::fromText(q(c.text));
        EXPECT_EQ(mask.text(), q(c.selected)) << c.text;
        // The expected answer comes from the normalised text, not from the input. For "1x1E01"
        // that is "101001", so something is selected.
        EXPECT_EQ(mask.any(), q(c.selected).contains(u'1')) << c.text;
    }
    const ComponentMask mask = ComponentMask::fromText(QStringLiteral("110100"));
    EXPECT_TRUE(mask.selects(1));
    EXPECT_TRUE(mask.selects(2));
    EXPECT_FALSE(mask.selects(3));
    EXPECT_TRUE(mask.selects(4));
    // Components are numbered from 1 to 6. Numbers on either side of that range answer false.
    EXPECT_FALSE(mask.selects(0));
    EXPECT_FALSE(mask.selects(7));
}

TEST(CaptionLineTest, testBoxIsShownOnlyForEAfterTheFirstMark)
{
    // The first ">" ends the caption and the single character after it decides. In "A>B>E" that
    // character is "B", so the box stays hidden although an "E" follows later. A line without a
    // mark is all caption and hidden.
    struct Case {
        const char* line;
        const char* caption;
        bool visible;
    } const cases[] = {
        {"Editor>E", "Editor", true},
        {"Editor>X", "Editor", false},
        {"Editor>", "Editor", false},
        {"Editor>e", "Editor", false},
        {"A>B>E", "A", false}, // only the character right after the first ">"
        {">E", "", true},
        {"No mark at all", "No mark at all", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        const CaptionLine line = CaptionLine::parse(q(c.line));
        EXPECT_EQ(line.caption, q(c.caption)) << c.line;
        EXPECT_EQ(line.visible, c.visible) << c.line;
    }
}

TEST(SpaceRequirementTest, testMaskSkippedCharacterBytesAndShownSize)
{
    // The layout goes by position: six characters of mask, one skipped character, then the byte
    // count up to ">", then the text to show. In "110100x1600000>1,53 MB" the count starts at the
    // eighth character. In "110100>short" the mark already stands in seventh place, so no number
    // is left, yet the shown text is still read.
    struct Case {
        const char* line;
        bool valid;
        // Sizes need 64 bits: the row with 8000000000 would not fit in 32.
        qint64 bytes;
        const char* shown;
    } const cases[] = {
        {"110100 1500000>1,43 MB", true, 1500000, "1,43 MB"},
        {"110100x1600000>1,53 MB", true, 1600000, "1,53 MB"}, // character 7 is not read
        {"111111 8000000000>7,45 GB", true, 8000000000LL, "7,45 GB"},
        {"110100 1500000", true, 1500000, ""},
        {"110100 lots>many", false, 0, "many"},
        {"110100 -5>minus", false, 0, "minus"},
        {"110100>short", false, 0, "short"},
        {"11", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const Case& c : cases) {
        const SpaceRequirement entry = SpaceRequirement::parse(q(c.line));
        // The flag is what tells a bad count from a real one, since bytes is 0 for every invalid
        // row. A negative count such as -5 is invalid too, although parseDecimal accepts a sign.
        EXPECT_EQ(entry.bytesValid, c.valid) << c.line;
        EXPECT_EQ(entry.bytes, c.bytes) << c.line;
        EXPECT_EQ(entry.shownSize, q(c.shown)) << c.line;
        // The whole line is kept unchanged, even when its count is invalid.
        EXPECT_EQ(entry.entry, q(c.line));
    }
}

TEST(SizeFieldTest, testNumberBetweenSlashAndBarOnlyWhenSlashComesFirst)
{
    // The number runs from the first "/" to the "|" behind it, here 52000. The backslash before
    // the slash belongs to the destination.
    EXPECT_EQ(sizeField(QStringLiteral("a>b\\/52000|x")), 52000);
    EXPECT_EQ(sizeField(QStringLiteral("a>b/ 7 |")), 7);
    // Zero is a size like any other and must stay distinct from no size.
    EXPECT_EQ(sizeField(QStringLiteral("a>b/0|")), 0);
    // The "|" comes before the "/", so no size is read, although "/5|" further on would look like
    // one.
    EXPECT_EQ(sizeField(QStringLiteral("a>b|x/5|")), std::nullopt);
    // Without a closing "|" the number does not count.
    EXPECT_EQ(sizeField(QStringLiteral("a>b/5")), std::nullopt);
    EXPECT_EQ(sizeField(QStringLiteral("a>b/many|")), std::nullopt);
    EXPECT_EQ(sizeField(QStringLiteral("a>b/-5|")), std::nullopt);
    // This number is beyond the 64-bit range and gives no size, not a wrapped or cut one.
    EXPECT_EQ(sizeField(QStringLiteral("a>b/99999999999999999999|")), std::nullopt);
    EXPECT_EQ(sizeField(QStringLiteral("<Disk1<")), std::nullopt);
}

TEST(CopyEntryTest, testBothFormsAndWhereTheFileGoes)
{
    // The ">" splits source from destination, and the destination ends at the "/" where the size
    // begins. What follows the "|" does not show in the fields checked here.
    const std::optional<CopyEntry> fonts = CopyEntry::parse(QStringLiteral("Fonts\\*.fbm>Fonts\\/52000|x"));
    ASSERT_TRUE(fonts);
    EXPECT_EQ(fonts->sourceMask, QStringLiteral("Fonts\\*.fbm"));
    EXPECT_EQ(fonts->destination, QStringLiteral("Fonts\\"));
    EXPECT_EQ(fonts->size, 52000);
    // The source folder keeps its trailing backslash, so folder and pattern joined give the source
    // mask again.
    EXPECT_EQ(fonts->sourceFolder(), QStringLiteral("Fonts\\"));
    EXPECT_EQ(fonts->namePattern(), QStringLiteral("*.fbm"));
    // A destination that ends with "\" receives each file under its own name.
    EXPECT_EQ(fonts->targetFor(QStringLiteral("/opt/lumiscroll/"), QStringLiteral("Big.fbm")),
              QStringLiteral("/opt/lumiscroll/Fonts\\Big.fbm"));

    // This destination does not end with a backslash, so it is the full name of the target, and
    // the name Editor.new passed to targetFor does not appear in the result.
    const std::optional<CopyEntry> renamed = CopyEntry::parse(QStringLiteral("Bin\\Editor.new>Editor.exe"));
    ASSERT_TRUE(renamed);
    // No size field gives no value instead of 0, so a caller can tell "unknown" from "empty file".
    EXPECT_EQ(renamed->size, std::nullopt);
    EXPECT_EQ(renamed->sourceFolder(), QStringLiteral("Bin\\"));
    EXPECT_EQ(renamed->targetFor(QStringLiteral("/opt/lumiscroll/"), QStringLiteral("Editor.new")),
              QStringLiteral("/opt/lumiscroll/Editor.exe"));

    const std::optional<CopyEntry> plain = CopyEntry::parse(QStringLiteral("Types.ktl>Types.ktl"));
    ASSERT_TRUE(plain);
    // Without a backslash in the source there is no folder part, and the whole mask is the name
    // pattern.
    EXPECT_EQ(plain->sourceFolder(), QString());
    EXPECT_EQ(plain->namePattern(), QStringLiteral("Types.ktl"));

    // "|" before "/": the whole rest is the destination and no size is read.
    const std::optional<CopyEntry> barFirst = CopyEntry::parse(QStringLiteral("a>b|c/5"));
    ASSERT_TRUE(barFirst);
    EXPECT_EQ(barFirst->destination, QStringLiteral("b|c/5"));
    EXPECT_EQ(barFirst->size, std::nullopt);
}

TEST(CopyEntryTest, testLinesWithoutSourceOrDestinationAreRefused)
{
    // In "src>/5|x" the slash follows the mark at once. The size could be read, but the
    // destination is empty, and that is enough to refuse the line.
    for (const char* line : {"no mark", ">dest", "src>", "src>/5|x", ""})
        EXPECT_FALSE(CopyEntry::parse(q(line))) << line;
}

TEST(RegistryLineTest, testLinkValueOfTheInstallFolder)
{
    // The last backslash before "=" separates the key from the value name, and the key keeps that
    // backslash. After the "|" come three flags: the kind, whether an existing value is kept, and
    // whether the key is logged. "S01" is a string that replaces what is there and is logged.
    const std::optional<RegistryLine> line =
        RegistryLine::parse(QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\TickerpadLink=\\Editor.exe|S01"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->key, QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\"));
    EXPECT_EQ(line->name, QStringLiteral("TickerpadLink"));
    EXPECT_EQ(line->kind, ValueKind::String);
    EXPECT_TRUE(line->writesValue());
    EXPECT_FALSE(line->keepExisting);
    EXPECT_TRUE(line->logKey);
    // A backslash at the start of the data stands for the install folder, whose own trailing slash
    // takes its place.
    EXPECT_EQ(line->resolvedData(QStringLiteral("/opt/lumiscroll/")), QStringLiteral("/opt/lumiscroll/Editor.exe"));
}

TEST(RegistryLineTest, testDataFlagsAndKinds)
{
    // Besides the plain flags, the rows fix some special data. A lone ">" stands for an empty
    // string. A leading backslash becomes the install folder even behind an opening quote, while
    // the one inside "a\b" stays. Characters after the third flag are ignored, and an empty value
    // name is allowed when a key is present.
    struct Case {
        const char* line;
        const char* key;
        const char* name;
        ValueKind kind;
        bool keep;
        bool log;
        const char* resolved; // with the install folder "/inst/"
        // Integers are kept as 32 signed bits. The unsigned maximum 4294967295 is accepted and has
        // the same bits as -1. Rows that are not integers expect 0, even when their data is text.
        std::int32_t integer;
    } const cases[] = {
        {"K\\Name=text|SR1", "K\\", "Name", ValueKind::String, true, true, "text", 0},
        {"K\\Name=>|S00", "K\\", "Name", ValueKind::String, false, false, "", 0},
        {"K\\Cmd=\"\\Editor.exe\" %1|S01", "K\\", "Cmd", ValueKind::String, false, true, "\"/inst/Editor.exe\" %1", 0},
        {"K\\Prog=\\bin\\glyphor|S01", "K\\", "Prog", ValueKind::String, false, true, "/inst/bin/glyphor", 0},
        {"K\\Mid=a\\b|S01", "K\\", "Mid", ValueKind::String, false, true, "a\\b", 0},
        {"A\\B\\Count=42|B01", "A\\B\\", "Count", ValueKind::Integer, false, true, "42", 42},
        {"A\\Word=4294967295|W00", "A\\", "Word", ValueKind::Integer, false, false, "4294967295", -1},
        {"A\\Neg=-7|B00", "A\\", "Neg", ValueKind::Integer, false, false, "-7", -7},
        {"A\\Key=anything|N01", "A\\", "Key", ValueKind::None, false, true, "anything", 0},
        {"A\\Extra=x|S01trailing", "A\\", "Extra", ValueKind::String, false, true, "x", 0},
        {"A\\=default|S01", "A\\", "", ValueKind::String, false, true, "default", 0},
    };
    for (const Case& c : cases) {
        const std::optional<RegistryLine> line = RegistryLine::parse(q(c.line));
        ASSERT_TRUE(line) << c.line;
        EXPECT_EQ(line->key, q(c.key)) << c.line;
        EXPECT_EQ(line->name, q(c.name)) << c.line;
        EXPECT_EQ(line->kind, c.kind) << c.line;
        EXPECT_EQ(line->keepExisting, c.keep) << c.line;
        EXPECT_EQ(line->logKey, c.log) << c.line;
        EXPECT_EQ(line->resolvedData(QStringLiteral("/inst/")), q(c.resolved)) << c.line;
        EXPECT_EQ(line->integer, c.integer) << c.line;
        // Kind None still carries its data and its log flag, but asks for no value to be written.
        EXPECT_EQ(line->writesValue(), c.kind != ValueKind::None) << c.line;
    }
}

TEST(RegistryLineTest, testEmptyDataNamesTheWholeKeyAndNoValue)
{
    // With empty data the text before "=" is not split into key and name. Both spellings give the
    // same key with one trailing backslash, and the "S" flag does not lead to a value.
    for (const char* text : {"SOFTWARE\\Blenstad\\Lumiscroll=|S01", "SOFTWARE\\Blenstad\\Lumiscroll\\=|S01"}) {
        const std::optional<RegistryLine> line = RegistryLine::parse(q(text));
        ASSERT_TRUE(line) << text;
        EXPECT_EQ(line->key, QStringLiteral("SOFTWARE\\Blenstad\\Lumiscroll\\")) << text;
        EXPECT_FALSE(line->writesValue()) << text;
        EXPECT_TRUE(line->logKey) << text;
    }
    // A key without any backslash is allowed here because no value is named. With data, the same
    // form is refused, as "Name=text|S01" in the next test shows.
    const std::optional<RegistryLine> topLevel = RegistryLine::parse(QStringLiteral(".sht=|B01"));
    ASSERT_TRUE(topLevel);
    EXPECT_EQ(topLevel->key, QStringLiteral(".sht\\"));
}

TEST(RegistryLineTest, testMalformedLinesAreRefused)
{
    // The integer rows meet the same number rules as valid ones: ">" and a leading backslash have
    // a meaning for strings but are no numbers, and 4294967296 is one more than the largest value
    // accepted above.
    const char* const refused[] = {
        "K\\Name text|S01",  // no "="
        "K\\Name=text",      // no "|"
        "K\\Na|me=text",     // "|" only before "="
        "K\\Name=text|S0",   // two flags
        "K\\Name=text|",     // none
        "Name=text|S01",     // no key: the value would lie in the root
        "\\Name=text|S01",   // likewise
        "\\\\=|S01",         // a key of separators alone
        "=|S01",
        "K\\Count=many|B01", // integer data that is not a number
        "K\\Count=>|B01",
        "K\\Count=\\x|W01",
        "K\\Big=4294967296|B01",
        "",
    };
    for (const char* line : refused)
        EXPECT_FALSE(RegistryLine::parse(q(line))) << line;
}

TEST(GroupFolderLineTest, testPrefixChoosesTheShellFolder)
{
    // The prefix counts only with its backslash and in this exact case, and is then cut from the
    // path. Every other row falls back to the start menu with its text whole, so "Programs" alone
    // is a folder name there.
    struct Case {
        const char* line;
        ShellFolder base;
        const char* path;
    } const cases[] = {
        {"Programs\\Lumiscroll", ShellFolder::Programs, "Lumiscroll"},
        {"Desktop\\Lumiscroll", ShellFolder::Desktop, "Lumiscroll"},
        {"Lumiscroll\\Tools", ShellFolder::StartMenu, "Lumiscroll\\Tools"},
        {"programs\\Lumiscroll", ShellFolder::StartMenu, "programs\\Lumiscroll"}, // case counts
        {"Programs", ShellFolder::StartMenu, "Programs"},
    };
    for (const Case& c : cases) {
        const GroupFolderLine line = GroupFolderLine::parse(q(c.line));
        EXPECT_EQ(line.base, c.base) << c.line;
        EXPECT_EQ(line.path, q(c.path)) << c.line;
    }
}

TEST(LinkLineTest, testSevenFieldsEachEndedByTheMark)
{
    // Fields are split at ">", and text after the seventh mark is dropped, here "ignored>". The
    // seventh field, the link name, may hold a backslash and so name a subfolder.
    const std::optional<LinkLine> link = LinkLine::parse(
        QStringLiteral("Shot editor>Editor.exe>.>Editor.exe>0>Programs>Lumiscroll\\Editor.desktop>ignored>"));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->description, QStringLiteral("Shot editor"));
    EXPECT_EQ(link->target, QStringLiteral("Editor.exe"));
    EXPECT_EQ(link->workFolder, QStringLiteral("."));
    EXPECT_EQ(link->iconFile, QStringLiteral("Editor.exe"));
    EXPECT_EQ(link->iconIndex, 0);
    EXPECT_EQ(link->location, ShellFolder::Programs);
    EXPECT_EQ(link->linkName, QStringLiteral("Lumiscroll\\Editor.desktop"));

    const std::optional<LinkLine> desktop = LinkLine::parse(QStringLiteral("d>t>w>i>3>Desktop>Editor.desktop>"));
    ASSERT_TRUE(desktop);
    EXPECT_EQ(desktop->location, ShellFolder::Desktop);
    EXPECT_EQ(desktop->iconIndex, 3);
    // In link lines the start menu has a name of its own, written with a blank. It is not a
    // fallback as it is for group folders.
    const std::optional<LinkLine> startMenu = LinkLine::parse(QStringLiteral("d>t>w>i>0>Start Menu>x.desktop>"));
    ASSERT_TRUE(startMenu);
    EXPECT_EQ(startMenu->location, ShellFolder::StartMenu);
}

TEST(LinkLineTest, testShortOrUnknownLinesAreRefused)
{
    // An empty icon index is refused and not read as 0. The shell folder is compared with its
    // case, so "programs" is as unknown as "Favorites".
    const char* const refused[] = {
        "d>t>w>i>0>Programs>name",     // the seventh field not ended
        "d>t>w>i>0>Programs>",         // six fields
        "d>t>w>i>zero>Programs>name>", // icon index not a number
        "d>t>w>i>>Programs>name>",
        "d>t>w>i>0>Favorites>name>",   // no such shell folder
        "d>t>w>i>0>programs>name>",
        "",
    };
    for (const char* line : refused)
        EXPECT_FALSE(LinkLine::parse(q(line))) << line;
}

TEST(ParseDecimalTest, testDecimalWithBlanksAndSignOnly)
{
    EXPECT_EQ(parseDecimal(QStringLiteral("12")), 12);
    EXPECT_EQ(parseDecimal(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(parseDecimal(QStringLiteral("-3")), -3);
    EXPECT_EQ(parseDecimal(QStringLiteral("+3")), 3);
    // Blanks are allowed around the number but not inside it, and blanks alone are no number.
    // Hexadecimal, a decimal comma, trailing letters and values beyond 64 bits give no value,
    // never a partial one such as 12 for "12a".
    for (const char* bad : {"", " ", "0x10", "12a", "1 2", "1,5", "99999999999999999999"})
        EXPECT_EQ(parseDecimal(q(bad)), std::nullopt) << bad;
}

} // namespace
} // namespace lumiscroll::installation

#include "panel_link/stream/commandcompiler.h"

#include <QString>

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include "panel_link/stream/tests/testbytes.h"

#include <gtest/gtest.h>

namespace wirelink {
namespace {

using test::bytes;

struct StringCase {
    const char16_t* text;
    int result;
    std::vector<int> bytes; // checked for successful compilations
};

const StringCase kStringCases[] = {
    // The clear-panel command: the comma is a separator.
    {u"CoS(,)", 0, {245, 198}},
    {u"", 0, {}},
    {u"CoU(G)", 0, {240, 193, 198}},
    {u"CoS(\"Hi\")", 0, {245, 72, 105, 198}},
    {u"ShU(\"A\"),ShD(\"B\")", 0, {246, 65, 198, 247, 66, 198}},
    {u"GRY", 0, {193, 194, 195}},
    {u"N,H,L,M,S,Date", 0, {203, 205, 206, 207, 200, 212}},
    {u"Sync,SynO,SynI", 0, {213, 214, 215}},
    {u"ShO,ClrU,ClrD,ClrR,ClrL,ClrC,ClrS", 0, {249, 250, 251, 252, 253, 254, 255}},
    {u"Pic1,Pic2,Pic3", 0, {224, 225, 226}},
    // Numbers: decimal digits right after the command, modulo 256.
    {u"P5", 0, {196, 5}},
    {u"P261", 0, {196, 5}},
    {u"I7B8T9", 0, {210, 7, 211, 8, 204, 9}},
    {u"P00000000000000000007", 0, {196, 7}},
    {u"P2147483647", 0, {196, 255}},
    {u"P2147483648", 275, {}},
    {u"P99999999999999999999", 275, {}},
    {u"P", 275, {}},
    {u"P 5", 275, {}},
    {u"P-5", 275, {}},
    {u"P+5", 275, {}},
    {u"P\u0665", 275, {}}, // a digit of another script is no digit
    {u"T", 275, {}},
    // Fonts: the string check has every user font.
    {u"F10", 0, {197, 10}},
    {u"F12", 0, {197, 12}},
    {u"F268", 0, {197, 12}},
    {u"F13", 276, {}},
    {u"F269", 276, {}},
    {u"F", 275, {}},
    // Repeats may span lines but not nest.
    {u"C5,G,J", 0, {208, 5, 193, 199}},
    {u"C5,G", 273, {}},
    {u"C1C2", 273, {}},
    {u"J", 274, {}},
    {u"C5,J,J", 274, {}},
    // Blocks.
    {u")", 272, {}},
    {u"CoU(", 271, {}},
    {u"CoU(CoD(", 271, {}},
    {u"ShU(ShD(", 271, {}},
    {u"CoU(ShO)", 278, {}},
    {u"CoU(ClrS)", 278, {}},
    {u"CoU(P5)", 279, {}},
    {u"CoU(S)", 279, {}},
    {u"CoU(C5", 279, {}},
    {u"CoU(J", 279, {}},
    {u"CoU(T1)", 279, {}},
    {u"CoU(H)", 279, {}},
    {u"CoU(I5,B2,F1,Pic1,Sync)", 0, {240, 210, 5, 211, 2, 197, 1, 224, 213, 198}},
    // The keyword found first wins.
    {u"Syn", 277, {}},
    {u"SynX", 277, {}},
    {u"Pix", 277, {}},
    {u"Co", 277, {}},
    {u"g", 277, {}},
    {u"G;", 277, {}},
    {u"\r", 277, {}},
    // Separators and U+001A compile to nothing.
    {u"\\r\\n\\f\t\u0164, ", 0, {}},
    {u"\u001A", 0, {}},
    {u"\u001AG\u001A", 0, {193}},
};

TEST(CommandCompilerTest, testStringsCompileToTheirBytesOrResult)
{
    for (const StringCase& c : kStringCases) {
        const QString text = QString::fromUtf16(c.text);
        const CompiledString compiled = compileCommandString(text);
        EXPECT_EQ(compiled.result, c.result) << text.toStdString();
        if (c.result == 0) {
            QByteArray expected;
            for (const int b : c.bytes)
                expected.append(static_cast<char>(b));
            EXPECT_EQ(compiled.bytes.toHex(' '), expected.toHex(' ')) << text.toStdString();
        }
    }
}

struct TextCase {
    const char16_t* text;
    std::vector<int> bytes;
};

const TextCase kTextCases[] = {
    // A doubled quote stands for one quote.
    {u"\"A\"\"B\"", {65, 34, 66}},
    {u"\"\"", {}},
    {u"\"\"\"\"", {34}},
    {u"\"\"\"\"\"\"", {34, 34}},
    // "§" has its first occurrence at 126, "~" is 127.
    {u"\"§~\"", {126, 127}},
    {u"\"áßÚ€\"", {0, 31, 128, 145}},
    // Characters the table lacks are dropped without an error.
    {u"\"Aą\u4E00B\"", {65, 66}},
    {u"\"\u001A\t\"", {}},
    // A text ends at the end of its line at the latest.
    {u"\"AB", {65, 66}},
    {u"\"A\"G", {65, 193}},
    // Inside a text, keywords and separators are just characters.
    {u"\"G, CoS(\"", {71, 44, 32, 67, 111, 83, 40}},
    {u"\"\u0164\"", {30}},
};

TEST(CommandCompilerTest, testTextsCompileToGlyphCodes)
{
    for (const TextCase& c : kTextCases) {
        const QString text = QString::fromUtf16(c.text);
        const CompiledString compiled = compileCommandString(text);
        QByteArray expected;
        for (const int b : c.bytes)
            expected.append(static_cast<char>(b));
        EXPECT_EQ(compiled.result, 0) << text.toStdString();
        EXPECT_EQ(compiled.bytes.toHex(' '), expected.toHex(' ')) << text.toStdString();
    }
}

TEST(CommandCompilerTest, testEachCallStartsWithFreshState)
{
    // A repeat left open by one string must not be closed by the next.
    EXPECT_EQ(compileCommandString(u"C5").result, 273);
    EXPECT_EQ(compileCommandString(u"J").result, 274);
    EXPECT_EQ(compileCommandString(u"CoU(").result, 271);
    EXPECT_EQ(compileCommandString(u")").result, 272);
}

TEST(CommandCompilerTest, testConcurrentCompilationsDoNotDisturbEachOther)
{
    // A string check on the GUI thread while a shot compiles on the worker.
    std::atomic<int> wrong{0};
    const QStringList shot = {QStringLiteral("C5,\"AB\""), QStringLiteral("G"), QStringLiteral("J")};
    std::thread worker([&] {
        for (int i = 0; i < 2000; ++i) {
            const ShotCompilation c = compileShotLines(shot, {});
            if (c.result != 0 || c.bytes != bytes({208, 5, 65, 66, 193, 199}))
                ++wrong;
        }
    });
    for (int i = 0; i < 2000; ++i) {
        if (compileCommandString(u"C5,G").result != 273 || compileCommandString(u"J").result != 274)
            ++wrong;
    }
    worker.join();
    EXPECT_EQ(wrong.load(), 0);
}

// --- shots ---

ShotCompileOptions shotOptions(int streamLimit = kDefaultStreamLimit, qint64 firstLine = 1)
{
    ShotCompileOptions o;
    o.firstLineNumber = firstLine;
    o.streamLimit = streamLimit;
    return o;
}

struct BrickCase {
    const char16_t* text;
    ShotBricks bricks;
    int result;
};

constexpr ShotBricks kNoBricks{{false, false, false}, {false, false, false}};
constexpr ShotBricks kUserFont3{{false, false, false}, {false, false, true}};
constexpr ShotBricks kPicture2{{false, true, false}, {false, false, false}};

const BrickCase kBrickCases[] = {
    {u"F10", kNoBricks, 280},
    {u"F11", kNoBricks, 280},
    {u"F12", kNoBricks, 280},
    {u"F268", kNoBricks, 280},
    {u"F268", kUserFont3, 0},
    {u"F12", kUserFont3, 0},
    {u"F11", kUserFont3, 280},
    {u"F9", kNoBricks, 0},
    {u"F13", kUserFont3, 276},
    {u"Pic1", kNoBricks, 281},
    {u"Pic2", kPicture2, 0},
    {u"Pic3", kPicture2, 281},
};

TEST(CommandCompilerTest, testShotsCheckTheirPicturesAndUserFonts)
{
    for (const BrickCase& c : kBrickCases) {
        ShotCompileOptions o = shotOptions();
        o.bricks = c.bricks;
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(compileShotLines({text}, o).result, c.result) << text.toStdString();
        // The string check has no bricks to test.
        if (c.result != 276) {
            EXPECT_EQ(compileCommandString(text).result, 0) << text.toStdString();
        }
    }
}

struct ShotCase {
    std::vector<const char16_t*> lines;
    int result;
    qint64 lineNumber; // of the failure, the first line being number 10
    const char16_t* lineText;
};

const ShotCase kShotCases[] = {
    // A block closes on its own line, even when the next line begins with ")".
    {{u"CoU(", u")"}, 271, 10, u"CoU("},
    {{u"G", u"CoU(G"}, 271, 11, u"CoU(G"},
    // A repeat may span lines; one left open is reported at its opener.
    {{u"C5,G", u"\"A\"", u"J"}, 0, 0, u""},
    {{u"G", u"C5,G", u"G"}, 273, 11, u"C5,G"},
    {{u"C5", u"C6"}, 273, 11, u"C6"},
    // Empty and "@" lines are skipped but still numbered.
    {{u"", u"@ comment Q", u"Q"}, 277, 12, u"Q"},
    {{u"@CT 0 0 5", u"G"}, 0, 0, u""},
    {{}, 0, 0, u""},
    {{u"G", u"J"}, 274, 11, u"J"},
    {{u"P"}, 275, 10, u"P"},
};

TEST(CommandCompilerTest, testShotLinesFailAtTheRightLine)
{
    for (const ShotCase& c : kShotCases) {
        QStringList lines;
        for (const char16_t* l : c.lines)
            lines << QString::fromUtf16(l);
        const ShotCompilation r = compileShotLines(lines, shotOptions(kDefaultStreamLimit, 10));
        const std::string where = lines.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(r.result, c.result) << where;
        EXPECT_EQ(r.lineNumber, c.lineNumber) << where;
        EXPECT_EQ(r.lineText, QString::fromUtf16(c.lineText)) << where;
    }
}

TEST(CommandCompilerTest, testStreamLimitAtBothEnds)
{
    // Limit 10: the counter starts at 1 and must stay below 6 at the end and
    // never pass 10, so 4 bytes pass, 5 to 9 fail at the end, 10 or more fail
    // at the tenth byte.
    for (int n = 0; n <= 12; ++n) {
        const QString line(n, QLatin1Char('G'));
        const ShotCompilation r = compileShotLines({line}, shotOptions(10));
        if (n <= 4) {
            EXPECT_EQ(r.result, 0) << n;
            EXPECT_EQ(r.bytes.size(), n);
            EXPECT_EQ(r.streamCounter, n + 1);
        } else if (n <= 9) {
            EXPECT_EQ(r.result, 270) << n;
            EXPECT_EQ(r.bytes.size(), n) << "the whole body was compiled";
            EXPECT_EQ(r.streamCounter, n + 1);
        } else {
            EXPECT_EQ(r.result, 270) << n;
            EXPECT_EQ(r.bytes.size(), 9) << "the tenth byte is refused";
            EXPECT_EQ(r.streamCounter, 11);
            EXPECT_EQ(r.lineText, line);
        }
    }
    // Strings have no limit.
    EXPECT_EQ(compileCommandString(QString(20000, QLatin1Char('G'))).result, 0);
}

TEST(CommandCompilerTest, testStreamLimitCountsAcrossLinesAndArguments)
{
    // Limit 5: 196 and 5 on the first line, then the fifth byte (the third G
    // of line 2) brings the counter to 6 and is refused.
    const ShotCompilation r = compileShotLines({QStringLiteral("P5"), QStringLiteral("GGGG")}, shotOptions(5, 1));
    EXPECT_EQ(r.result, 270);
    EXPECT_EQ(r.lineNumber, 2);
    EXPECT_EQ(r.streamCounter, 6);
    EXPECT_EQ(r.bytes, bytes({196, 5, 193, 193}));
    // A refused argument byte: the command byte stays, the number does not.
    const ShotCompilation arg = compileShotLines({QStringLiteral("GGGP7")}, shotOptions(5, 1));
    EXPECT_EQ(arg.result, 270);
    EXPECT_EQ(arg.bytes, bytes({193, 193, 193, 196}));
    // Extreme limits do not overflow.
    EXPECT_EQ(compileShotLines({QStringLiteral("G")}, shotOptions(std::numeric_limits<int>::min(), 1)).result, 270);
    EXPECT_EQ(compileShotLines({QStringLiteral("G")}, shotOptions(std::numeric_limits<int>::max(), 1)).result, 0);
}

TEST(CommandCompilerTest, testCompiledLinesCarryTheirProgressUnits)
{
    const QStringList lines = {QStringLiteral("CoS(,)"), QString(), QStringLiteral("@x"), QStringLiteral("\"AB\""),
                               QStringLiteral("Q")};
    const ShotCompilation r = compileShotLines(lines, shotOptions());
    EXPECT_EQ(r.result, 277);
    ASSERT_EQ(r.compiledLines.size(), 2u);
    EXPECT_EQ(r.compiledLines[0].bytesEnd, 2);
    EXPECT_EQ(r.compiledLines[0].characters, 6);
    EXPECT_EQ(r.compiledLines[1].bytesEnd, 4);
    EXPECT_EQ(r.compiledLines[1].characters, 4);
    EXPECT_EQ(r.compiledCharacters(), 10);
}

TEST(CommandCompilerTest, testFirstLineNumbers)
{
    EXPECT_EQ(checkFirstLineNumber(2, true, 7), 0);
    EXPECT_EQ(checkFirstLineNumber(2, false, 7), 7);
    EXPECT_EQ(checkFirstLineNumber(15, true, 0), -13);
    EXPECT_EQ(sendFirstLineNumber(2), 1);
    EXPECT_EQ(sendFirstLineNumber(15), -12);
    EXPECT_EQ(checkFirstLineNumber(std::numeric_limits<int>::min(), false, std::numeric_limits<int>::max()),
              2 + 2 * qint64{std::numeric_limits<int>::max()} + 1);
}

} // namespace
} // namespace wirelink

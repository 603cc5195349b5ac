/*
 * Feeds macro templates, command strings and whole shot files through the compiler and compares
 * the resulting command text, mostly by exact string. The tests follow the data from the inside
 * out: parameters and texts go into a template, the optimiser thins the command string, and
 * ShotFilePreProcessing turns each block after "[Data Array]" into one line of a command file. The
 * expansion tests take templates and default values from the macro table, so a change to a table
 * row shows up here as well. The shot tests write real files and read the result back, which also
 * covers encoding, permissions and the removal of old output.
 */
#include "effectra/effectra_core.h"
#include "effectra/macrocompiler.h"
#include "effectra/macrotable.h"
#include "effectra/paramcodes.h"

#include "testdata.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace effectra {
namespace {

using test::lines;
using test::s;

// Compiles a type from its own table row in language 0, the way a newly inserted block would
// compile. The lookup result is dereferenced without a check, so the type must be one the table
// has.
QString expandDefault(int type, int repeatCount)
{
    const MacroConst row = *lookupMacroType(type, 0);
    return expandMacroTemplate(row.macroTemplate, splitParameterLine(row.defaultParameterLine),
                               textsOfTextLine(row.defaultTextLine), repeatCount);
}

// --- template expansion ---

TEST(MacroCompilerTest, testDefaultBlocksOfTheShotTypes)
{
    struct Case {
        int type;
        const char* command;
    };
    const Case cases[] = {
        {2, "H,R,B00,F01,\"Lumiscroll\",ShO,"},
        {3, "H,R,B00,F01,CoC(,\"Hello World\",),P20,ClrC,"},
        {4, "R,B00,F01,C03,CoS(,\"Flashing\",),P05,ClrS,P05,J,"},
        {5, "R,B00,F01,C03,CoS(,\"Flashing\",),P05,CoS(,N,\"Flashing\",N,),P05,J,"},
        {6, "H,R,B00,F01,\"Current time is \",ShO,H,R,B00,F01,T50,ShO,"},
        {7, "H,R,B00,F01,\"Current date is \",ShO,H,R,B00,F01,Date,ShO,"},
        {8, "P20,"},
        {9, "H,F1,C5,Y,B00,CoS(,\"Hello\",),P10,G,B00,CoS(,\"Hello\",),P10,J,ShO,"},
        {10, "H,R,B00,F01,\"This is Picture \",ShO,H,Pic1,"},
        {21, "H,R,B00,F01,CoC(,\"Hello World\",),P20,ClrC,"},
        {22, "H,R,B00,F01,CoC(,Date,),P20,ClrC,"},
    };
    // Each type runs with its table's repeat count. Type 8 has 1 and gives a single pause, type 9
    // has 2 and gives two colour steps.
    for (const Case& c : cases)
        EXPECT_EQ(expandDefault(c.type, lookupMacroType(c.type, 0)->repeatCount), s(c.command)) << c.type;
    // Types 0 and 1 have rows with an empty template, so nothing comes out, not even a comma.
    EXPECT_TRUE(expandDefault(0, 0).isEmpty());
    EXPECT_TRUE(expandDefault(1, 0).isEmpty());
}

TEST(MacroCompilerTest, testWorkedExamples)
{
    // The values are H, R, 00 and 01 followed by empty ones up to ShO. An empty value disappears
    // together with its comma, which is why ShO follows the text directly.
    const MacroConst moving = *lookupMacroType(2, 0);
    QString result;
    // Before the texts go in, the placeholder stands where the optimiser left it.
    ASSERT_EQ(CreateInterString(moving.macroTemplate, splitParameterLine(moving.defaultParameterLine), {}, 0, result,
                                {}),
              0);
    EXPECT_EQ(result, s("H,R,B00,F01,\"%1\",ShO,"));

    const MacroConst pause = *lookupMacroType(8, 0);
    // With a repeat count of 3 the pause group is written three times, each taking the next pause:
    // 99, 99, then 52.
    EXPECT_EQ(expandMacroTemplate(pause.macroTemplate, splitParameterLine(s("(%,99,,99,,52,,")), {}, 3),
              s("P99,P99,P52,"));

    // Each step of a colour flash takes its colour, back colour, pause and text.
    const MacroConst flash = *lookupMacroType(9, 0);
    // M, 2 and C4 fill the part before the steps. Three steps of three values each use the next
    // nine, so J is the thirteenth value and lands behind the last step. A count that does not
    // match the line would shift J and ShO into the wrong places.
    EXPECT_EQ(expandMacroTemplate(flash.macroTemplate,
                                  splitParameterLine(s("(%M,2,C4,R,01,P05,G,02,P06,Y,03,P07,J,ShO,,")),
                                  {s("one"), s("two"), s("three")}, 3),
              s("M,F2,C4,R,B01,CoS(,\"one\",),P05,G,B02,CoS(,\"two\",),P06,Y,B03,CoS(,\"three\",),P07,J,ShO,"));
}

TEST(MacroCompilerTest, testPlaceholderWithoutValueStays)
{
    const MacroConst moving = *lookupMacroType(2, 0);
    // Only %1 has a value, so %2 to %10 stay readable in the output. The quoted "%1" takes the
    // first text instead of the first value.
    EXPECT_EQ(expandMacroTemplate(moving.macroTemplate, {s("H")}, {s("Lumi")}, 0),
              s("H,%2,B%3,F%4,%5,%6,\"Lumi\",%7,%8,%9,%10,"));
    // Quoted and unquoted placeholders are numbered separately: %1 becomes G while "%1" becomes a.
    // The quoted %2 has no second text and stays.
    EXPECT_EQ(expandMacroTemplate(s("%1,\"%1\",\"%2\","), {s("G")}, {s("a")}, 0), s("G,\"a\",\"%2\","));
}

TEST(MacroCompilerTest, testQuotesInATextAreDoubled)
{
    const MacroConst moving = *lookupMacroType(2, 0);
    const QStringList params = splitParameterLine(moving.defaultParameterLine);
    // Each inner quote is written twice. The last one of the text is followed by the closing quote
    // of the template, which makes three in a row.
    EXPECT_EQ(expandMacroTemplate(moving.macroTemplate, params, {s("say \"hi\"")}, 0),
              s("H,R,B00,F01,\"say \"\"hi\"\"\",ShO,"));
    // A text cannot end the command's text early and add commands.
    EXPECT_EQ(expandMacroTemplate(moving.macroTemplate, params, {s("x\",ClrS,\"")}, 0),
              s("H,R,B00,F01,\"x\"\",ClrS,\"\"\",ShO,"));
}

// Values and texts go only where the template has its own placeholders.
TEST(MacroCompilerTest, testValuesThatLookLikePlaceholdersCaptureNothing)
{
    struct Case {
        const char* macroTemplate;
        QStringList params;
        QStringList texts;
        const char* result;
    };
    // Filling must be a single pass over the template. Replacing one number after the other would
    // turn the first case into "%2,%2," and then into "v,v,", because the inserted %2 would be
    // filled again.
    const Case cases[] = {
        {"%1,%2,", {s("%2"), s("v")}, {}, "%2,v,"},
        {"\"%1\",\"%2\",", {}, {s("%2"), s("b")}, "\"%2\",\"b\","},
        {"%1,\"%1\",", {s("\"%1\"")}, {s("t")}, "\"%1\",\"t\","},
        {"%1,%2,%3,", {s("%3,"), s("x"), s("y")}, {}, "%3,x,y,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expandMacroTemplate(s(c.macroTemplate), c.params, c.texts, 0), s(c.result)) << c.macroTemplate;
}

TEST(MacroCompilerTest, testRepeatCounts)
{
    const MacroConst pause = *lookupMacroType(8, 0);
    const QStringList params = splitParameterLine(s("(%,20,,"));
    // The second pause group finds no values left: its placeholders stay.
    EXPECT_EQ(expandMacroTemplate(pause.macroTemplate, params, {}, 2), s("P20,P%2,%3,"));
    // Without a repeat count the group marks are not expanded.
    EXPECT_EQ(expandMacroTemplate(pause.macroTemplate, params, {}, 0), s("%,P%20,"));
    // Counts beyond the two-digit field are taken as 99.
    QStringList many;
    // Each round adds an empty value and a 1, the two values one pause group takes. That makes 250
    // groups' worth, so the 99 pauses counted below come from the limit and not from a lack of
    // values.
    for (int i = 0; i < 250; ++i)
        many << QString() << s("1");
    const QString at99 = expandMacroTemplate(pause.macroTemplate, many, {}, 99);
    EXPECT_EQ(at99.count(s("P1,")), 99);
    EXPECT_EQ(expandMacroTemplate(pause.macroTemplate, many, {}, 100000), at99);
    // A negative count behaves like zero: the group marks stay unexpanded.
    EXPECT_EQ(expandMacroTemplate(pause.macroTemplate, many, {}, -4), expandMacroTemplate(pause.macroTemplate, many, {}, 0));
}

TEST(MacroCompilerTest, testPageTemplatesExpandWithoutFailing)
{
    // Both ends of the range are included. The repeat counts need not be those of the types, so
    // only the absence of null characters is checked, not the commands themselves.
    for (int type = kFirstPageType; type <= kLastPageType; ++type)
        for (const int repeat : {0, 1, 3, 7})
            EXPECT_FALSE(expandDefault(type, repeat).contains(QChar(0))) << type;
}

// --- optimiser ---

TEST(MacroCompilerTest, testOptimiser)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // A setting is dropped when a later one of its group replaces it before any text: R,G keeps G.
    // N toggles, so pairs cancel and three leave one. A text or ShO between two settings keeps
    // both. T50 does so for F1 but not for H, which M still replaces. Inside an open bracket,
    // controls such as P20, C03 or ShO are removed, and a closing bracket without an opening one
    // goes too. An empty field ends the command, and a last field without its comma is lost: "H,M"
    // gives "H,".
    const Case cases[] = {
        {"H,M,\"%1\",", "M,\"%1\","},
        {"H,H,\"%1\",", "H,\"%1\","},
        {"N,N,\"%1\",", "\"%1\","},
        {"N,N,N,\"a\",", "N,\"a\","},
        {"CoC(,P20,C03,\"x\",),", "CoC(,\"x\",),"},
        {"),\"a\",", "\"a\","},
        {"H,\"a\",H,\"b\",", "H,\"a\",H,\"b\","},
        {"F01,F01,\"a\",", "F01,\"a\","},
        {"F01,F02,F01,\"a\",", "F01,\"a\","},
        {"R,G,\"a\",", "G,\"a\","},
        {"B00,B05,\"a\",", "B05,\"a\","},
        {"I05,I05,\"a\",", "I05,\"a\","},
        {"H,R,B00,M,\"a\",", "R,B00,M,\"a\","},
        {"R,I05,G,\"a\",", "I05,G,\"a\","},
        {"N,\"a\",N,", "N,\"a\",N,"},
        {"CoS(,CoC(,),", "CoS(,),"},
        {"CoS(,ShO,ClrS,J,S,T5,H,Sync,),", "CoS(,),"},
        {"CoS(,SynO,P205,Pic1,Date,N,G,I03,B01,F1,),", "CoS(,SynO,P205,Pic1,Date,N,G,I03,B01,F1,),"},
        {"H,,M,", "H,"},
        {"H,M", "H,"},
        {"", ""},
        {"\"a,b\",", "\"a,b\","},
        {"H,T50,M,", "T50,M,"},
        {"F1,T50,F1,\"a\",", "F1,T50,F1,\"a\","},
        {"H,ShO,M,", "H,ShO,M,"},
    };
    for (const Case& c : cases) {
        // The optimiser rewrites its argument in place, so every case needs its own string.
        QString command = s(c.in);
        ASSERT_EQ(OptimizeCmdString(command, {}), 0);
        EXPECT_EQ(command, s(c.out)) << c.in;
    }
}

// --- shot pre-processing ---

class ShotPreProcessingTest : public ::testing::Test {
protected:
    // Puts a fixed head before the given data part, so a test states only "[Data Array]" and what
    // follows it.
    QString writeShot(const QStringList& dataPart)
    {
        // The third head line has the form of a type 002 block header. It must not be compiled,
        // because blocks count only after "[Data Array]".
        QStringList shot = lines({"Lumiscroll Tickerpad V2.00", "4399175\tTMS 1120 C\tAutonomy",
                                  "(R00C00,002,00,Author looks like a header),", "Comment of New File.", "None",
                                  "None", "None", "None", "None", "None"});
        shot += dataPart;
        return test::writeDataFile(shot, s("shot.sht"));
    }

    // Compiles the shot into a file of the same name with "~" appended and returns that file's
    // lines. The path is kept in m_commandFile for tests that look at the file itself.
    QStringList compile(const QStringList& dataPart, int expectedResult = 0)
    {
        const QString shot = writeShot(dataPart);
        EXPECT_EQ(ShotFilePreProcessing(shot, shot + QLatin1Char('~'), 0, 0, 0, {}), expectedResult);
        m_commandFile = shot + QLatin1Char('~');
        const lumiscroll::TextReadResult read = lumiscroll::readTextLines(m_commandFile);
        return read.lines;
    }

    // Set by compile(); empty until it has run, and replaced by each further call.
    QString m_commandFile;
};

TEST_F(ShotPreProcessingTest, testOneLinePerDecodedBlockInBlockOrder)
{
    test::ShownMessages shown;
    // The blocks cover each way a header can end. A direct command and the header without a repeat
    // field give neither line nor message. The unreadable type 0x2 and the unknown type 042 give a
    // message but no line. Type 000 is known but has no template, so it gives an empty line.
    const QStringList commands = compile(lines({
        "[Data Array]",
        "(R00C00,002,00,Moving),", "(%H,R,00,01,,,,,ShO,,", "(%\"Lumiscroll\",", "()",
        "",
        "%R00C00,", "%H,", "%)",
        "(R00C00,000,00,Nothing),", "(%,,", "()",
        "(R00C00,0x2,00,Bad),", "(%,,", "()",
        "(R00C00,042,00,Future),", "(%,,", "()",
        "(R00C00,002),", "(%,,", "()",
        "",
        "(R00C00,008,03,Wait),", "(%,99,,99,,52,,", "(%\"9.9 sec\",", "()",
    }));
    // The empty second line belongs to type 000. Leaving it out would move the pause from the
    // third line to the second.
    EXPECT_EQ(commands, (QStringList{s("H,R,B00,F01,\"Lumiscroll\",ShO,"), QString(), s("P99,P99,P52,")}));
    ASSERT_EQ(shown.shown.size(), 2);
    EXPECT_EQ(shown.shown.at(0).code, 304);
    EXPECT_EQ(shown.shown.at(1).code, 305);
    // Neither group nor others may read the command file.
    EXPECT_EQ(QFileInfo(m_commandFile).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

TEST_F(ShotPreProcessingTest, testCommandFileBytesAreCp1250WithCrLf)
{
    // The text is given as UTF-8, where its first and last letters take two bytes each: C5 BD and
    // C3 BD.
    const QString shot = writeShot(lines({"[Data Array]", "(R00C00,002,00,M),", "(%H,R,00,01,,,,,ShO,,",
                                          "(%\"\xC5\xBDlt\xC3\xBD\",", "()"}));
    ASSERT_EQ(ShotFilePreProcessing(shot, shot + QLatin1Char('~'), 0, 0, 0, {}), 0);
    // In CP1250 these letters are the single bytes 8E and FD. The raw bytes are compared because
    // reading the file back as lines would hide the encoding and the CR LF.
    EXPECT_EQ(test::fileBytes(shot + QLatin1Char('~')), QByteArray("H,R,B00,F01,\"\x8Elt\xFD\",ShO,\r\n"));
}

TEST_F(ShotPreProcessingTest, testDirectCommandOnlyGivesAnEmptyFile)
{
    // No compiled block still means success: the file has to exist with zero bytes, without even a
    // line end.
    EXPECT_TRUE(compile(lines({"[Data Array]", "%R00C00,", "%H,", "%)"})).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(m_commandFile));
    EXPECT_EQ(QFileInfo(m_commandFile).size(), 0);
}

TEST_F(ShotPreProcessingTest, testUnreadableParametersFallBackToTheTypeDefaults)
{
    // One unreadable line makes the whole block use the defaults, the text included.
    EXPECT_EQ(compile(lines({"[Data Array]", "(R00C00,002,00,Moving),", "not a parameter line", "()"})),
              QStringList{s("H,R,B00,F01,\"Lumiscroll\",ShO,")});
    // A block the end of the file cuts off, too.
    EXPECT_EQ(compile(lines({"[Data Array]", "(R00C00,003,00,Stay),", "(%M,G,", "(%\"cut"})),
              QStringList{s("H,R,B00,F01,CoC(,\"Hello World\",),P20,ClrC,")});
}

TEST_F(ShotPreProcessingTest, testLastBlockIsCompiledFromItsOwnValues)
{
    // Every value differs from the default of type 2 (H, R, 00, 01, "Lumiscroll"), so a fallback
    // or a mix of both would be noticed.
    EXPECT_EQ(compile(lines({"[Data Array]", "(R00C00,002,00,Moving),", "(%L,G,05,02,,,,,ShO,,", "(%\"Mine\",",
                             "()"})),
              QStringList{s("L,G,B05,F02,\"Mine\",ShO,")});
}

TEST_F(ShotPreProcessingTest, testFailuresLeaveNoCommandFile)
{
    // A stale command file of an earlier run must not survive a failure.
    const QString shot = test::writeDataFile(lines({"Lumiscroll Tickerpad V2.00", "no data part"}), s("bad.sht"));
    const QString commandFile = shot + QLatin1Char('~');
    // The old file has to exist before the run, otherwise its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(lumiscroll::writeTextLines(commandFile, {s("H,\"old\",")}));
    QString report;
    // A shot without "[Data Array]" returns 1 and reports the exception text through the callback.
    EXPECT_EQ(ShotFilePreProcessing(shot, commandFile, 0, 0, 0, [&](const QString& t) { report = t; }), 1);
    EXPECT_EQ(report, s(" Exception: File is damaged. occured in Effectra.dll (ShotFilePreProcessing)"));
    EXPECT_FALSE(QFileInfo::exists(commandFile));

    // A shot file that does not exist has its own code, 308, and leaves no command file either.
    const QString missing = test::missingPath();
    EXPECT_EQ(ShotFilePreProcessing(missing, missing + QLatin1Char('~'), 0, 0, 0, {}), 308);
    EXPECT_FALSE(QFileInfo::exists(missing + QLatin1Char('~')));
}

TEST_F(ShotPreProcessingTest, testCommandFileIsNotWrittenThroughASymbolicLink)
{
    const QString shot = writeShot(lines({"[Data Array]", "(R00C00,008,01,P),", "(%,20,,", "()"}));
    const QString target = test::writeDataFile({s("precious")}, s("target.txt"));
    const QString commandFile = shot + QLatin1Char('~');
    // The link stands exactly where the command file will be written, so following it would
    // overwrite the target.
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(commandFile).constData()), 0);
    EXPECT_EQ(ShotFilePreProcessing(shot, commandFile, 0, 0, 0, {}), 1);
    // The target still holds its one line with the CR LF that writeDataFile gave it. The link
    // itself is gone, like any other leftover of a failed run.
    EXPECT_EQ(test::fileBytes(target), QByteArray("precious\r\n"));
    EXPECT_FALSE(QFileInfo(commandFile).isSymLink());
}

TEST(CompileShotLinesTest, testSearchStartsAfterTheDataArray)
{
    // The only header stands before the marker, so the result is empty but not an error. Without
    // the marker compileShotLines throws, which ShotFilePreProcessing reports as code 1.
    const QStringList shot = lines({"(R00C00,002,00,Head line),", "(%,,", "()", "[Data Array]"});
    EXPECT_TRUE(compileShotLines(shot, {}).isEmpty());
    EXPECT_THROW(compileShotLines(lines({"(R00C00,002,00,X),", "(%,,", "()"}), {}), EFileIsDamaged);
}

} // namespace
} // namespace effectra

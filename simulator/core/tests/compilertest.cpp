/*
 * Compiles short lists of command lines into a play file and checks the result code, the message
 * and the bytes written. The fixture writes the lines to an input file in a fresh folder, runs
 * compileRowFile on it and reads the play file back. Both paths stay the same within a test, so
 * the bytes of one compile have to be read before the next one replaces them. Byte 192 is the
 * restart byte that closes a stream, and several tests expect it after a failed line too.
 */
#include "simulator/core/documents.h"

#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"
#include "common/wholefile.h"
#include "common/cp1250.h"
#include "panel_link/stream/commandcompiler.h"
#include "panel_link/stream/panelchartable.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace mirage {
namespace {

class RowCompiler : public ::testing::Test {
protected:
    QString folder = lumiscroll::test::freshFolder();
    QString input = QDir(folder).filePath(QStringLiteral("SimulTxt1.tmp"));
    QString play = QDir(folder).filePath(QStringLiteral("Play1.tmp"));

    // By default the row has no bricks of its own, so a test that selects a user font or a picture
    // has to pass them.
    RowCompileResult compile(const QStringList& lines, RowBricks bricks = {}, int language = kLanguageEnglish)
    {
        EXPECT_TRUE(lumiscroll::writeTextLines(input, lines));
        return compileRowFile(input, play, bricks, kStreamLimit, language);
    }
    QByteArray playBytes()
    {
        QFile file(play);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_F(RowCompiler, CommentLinesWriteOnlyTheRestartByte)
{
    EXPECT_EQ(compile({QStringLiteral("@ a comment"), QString()}).result, 0);
    EXPECT_EQ(playBytes(), QByteArray(1, char(192)));
}

TEST_F(RowCompiler, TheStreamIsTheCommandLanguageFollowedByTheRestartByte)
{
    const QString line = QStringLiteral("M,Y,B00,F0,\"Welcome\",ShO,");
    EXPECT_EQ(compile({line}).result, 0);
    EXPECT_EQ(playBytes(), wirelink::compileCommandString(line).bytes + char(192));
}

TEST_F(RowCompiler, APlayFileThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    ASSERT_EQ(compile({QStringLiteral("\"AB\"")}).result, 0);
    const QByteArray before = playBytes();
    // The input is written before the fault is set, and compileRowFile is called directly, because
    // compile() would write the input again while the fault is active.
    ASSERT_TRUE(lumiscroll::writeTextLines(input, {QStringLiteral("\"ABCD\"")}));
    lumiscroll::setWriteFault(lumiscroll::WriteFault{2, 0});
    const RowCompileResult result = compileRowFile(input, play, {}, kStreamLimit, kLanguageEnglish);
    // The fault outlives the call that set it, so it is cleared before the checks and before later
    // tests write files.
    lumiscroll::setWriteFault(std::nullopt);
    EXPECT_EQ(result.result, 270);
    EXPECT_EQ(result.message, QStringLiteral("Cannot write ") + play);
    EXPECT_EQ(playBytes(), before);
}

TEST_F(RowCompiler, StreamLimitAtTheEnd)
{
    // Every character of a text is one glyph byte.
    const auto text = [](int n) { return u'"' + QString(n, u'A') + u'"'; };
    // 14994 glyph bytes and the restart byte make 14995, the longest stream accepted here; one
    // more glyph gives 270, yet the file still ends in 192.
    EXPECT_EQ(compile({text(14994)}).result, 0);
    EXPECT_EQ(playBytes().size(), 14995);
    EXPECT_EQ(compile({text(14995)}).result, 270);
    const QByteArray cut = playBytes();
    EXPECT_EQ(static_cast<std::uint8_t>(cut.back()), 192);
}

TEST_F(RowCompiler, FontAndPictureChecksAgainstTheRowsBricks)
{
    RowBricks bricks;
    bricks.userFonts = {true, false, false};
    bricks.pictures = {false, true, false};
    struct Case {
        const char* line;
        int result;
    };
    // With only the first user font and the second picture present, F10 and Pic2 pass while F11
    // and Pic1 fail as absent. F13 has a code of its own, 276, for a number outside the range.
    const Case cases[] = {
        {"F10,\"a\",", 0}, {"F11,\"a\",", 280}, {"F13,\"a\",", 276},
        {"Pic2,", 0},      {"Pic1,", 281},      {"Xyz,", 277},
        {"F,", 275},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compile({QStringLiteral("M,"), QString::fromLatin1(c.line)}, bricks).result, c.result) << c.line;
        EXPECT_EQ(static_cast<std::uint8_t>(playBytes().back()), 192) << c.line;
    }
}

TEST_F(RowCompiler, FailureMessageNamesFileLineNumberAndText)
{
    // The first line is numbered 3.
    const RowCompileResult english = compile({QStringLiteral("@"), QStringLiteral("F13,")});
    EXPECT_EQ(english.message,
              QStringLiteral("Font number out of range.\n") + input + QStringLiteral("\n\n4\nF13,"));
    const RowCompileResult slovak = compile({QStringLiteral("F13,")}, {}, kLanguageSlovak);
    EXPECT_TRUE(slovak.message.startsWith(QStringLiteral("Neplatne cislo fontu.\n")));
}

// Both cases return 271, so only the word order of the message tells a block open at the line's
// end from one opened inside another. The comparison covers the whole sentence because both begin
// with the same word.
TEST_F(RowCompiler, TheTwoTextsOfABlockLeftOpen)
{
    const RowCompileResult atLineEnd = compile({QStringLiteral("H,CoC(,\"a\",")}, {}, kLanguageSlovak);
    EXPECT_EQ(atLineEnd.result, 271);
    EXPECT_TRUE(atLineEnd.message.startsWith(QStringLiteral("Neuzavrety Co.. alebo Sh.. prikaz.\n")))
        << atLineEnd.message.toStdString();
    const RowCompileResult nested = compile({QStringLiteral("H,CoC(,CoU(,\"a\",),")}, {}, kLanguageSlovak);
    EXPECT_EQ(nested.result, 271);
    EXPECT_TRUE(nested.message.startsWith(QStringLiteral("Neuzavrety prikaz Co.. alebo Sh..\n")))
        << nested.message.toStdString();
}

TEST_F(RowCompiler, ACharacterTheGlyphTableLacksIsDropped)
{
    // The first Windows-1250 character the panel has no glyph for.
    QChar missing;
    // The loop ends at the first match. Bytes that map to a question mark are passed over, as they
    // would not give a distinct character to test.
    for (int byte = 0x80; byte <= 0xFF && missing.isNull(); ++byte) {
        const QChar c = lumiscroll::cp1250Char(static_cast<unsigned char>(byte));
        if (c != u'?' && wirelink::glyphCode(c) < 0)
            missing = c;
    }
    ASSERT_FALSE(missing.isNull());
    EXPECT_EQ(compile({QStringLiteral("\"A") + missing + QStringLiteral("B\"")}).result, 0);
    EXPECT_EQ(playBytes(), QByteArray("AB") + char(192));
}

} // namespace
} // namespace mirage

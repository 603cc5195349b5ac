/*
 * Opens sample documents and documents built on the spot, then checks the result, the exact error
 * texts, the filled SimulatorDocument and the scratch files left in the program folder. The
 * fixture gives each test its own program and document folders and collects the messages shown
 * during an open. Shots go through openShot and leave one play file; pages go through openPage and
 * leave one per row. The page helpers reuse the blocks of the welcome sample, so its known stream
 * length serves for pages as well.
 */
#include "simulator/core/documents.h"

#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"
#include "panel_link/documents/tests/documentbuilders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace mirage {
namespace {

namespace builders = wirelink::documents::test;

// QStringLiteral needs a string literal, so the build has to define LUMISCROLL_SAMPLES as a quoted
// folder path.
QString samples(const char* name)
{
    return QDir(QStringLiteral(LUMISCROLL_SAMPLES)).filePath(QString::fromLatin1(name));
}

// A file that cannot be opened reads as empty, so the size checks of the callers fail instead of
// needing a check of their own.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Open : public ::testing::Test {
protected:
    QString program = lumiscroll::test::freshFolder();
    QString docs = lumiscroll::test::freshFolder();
    QStringList shown;
    // The initialiser reads program, so program has to be declared above it. The callback appends
    // to shown through this, which ties the context to the lifetime of the fixture.
    OpenContext context{program, kLanguageEnglish, [this](const QString& m) { shown << m; }};
    SimulatorDocument document;
};

TEST_F(Open, SampleShotsCompileIntoTheRowStream)
{
    struct Case {
        const char* shot;
        int bytes; // the command lines' bytes, then the restart byte
    };
    for (const Case& c : {Case{"welcome.sht", 113}, Case{"gallery.sht", 57}, Case{"typefaces.sht", 171}}) {
        const OpenResult result = openShot(samples(c.shot), document, context);
        ASSERT_TRUE(result.ok) << c.shot << ": " << result.error.toStdString();
        const QByteArray play = bytesOf(QDir(program).filePath(QStringLiteral("Play1.tmp")));
        EXPECT_EQ(play.size(), c.bytes + 1) << c.shot;
        EXPECT_EQ(static_cast<std::uint8_t>(play.back()), 192);
        EXPECT_TRUE(QFile::exists(QDir(program).filePath(QStringLiteral("SimulTxt.tmp"))));
    }
    // An open can succeed and still leave a block out with a message, so ok alone does not prove
    // that everything compiled.
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
    // The document is reused through the loop, so this is the code of the last shot opened,
    // typefaces.sht.
    EXPECT_EQ(document.panelCode, 4399175);
}

TEST_F(Open, SampleBricksFillRowOnesStores)
{
    ASSERT_TRUE(openShot(samples("gallery.sht"), document, context).ok);
    // Picture 1: one band of 112 columns, 14 blocks of two planes.
    const Picture& arrow = document.rows[0].pictures[0];
    EXPECT_EQ(arrow[0][0], 8);
    EXPECT_EQ(arrow[0][1], 1);
    ASSERT_TRUE(openShot(samples("typefaces.sht"), document, context).ok);
    // The user fonts replace their "1" filling; the built-in font 0 has a space.
    EXPECT_EQ(document.rows[0].fonts[12][u'W'][1], 2); // the wide font draws both halves
    EXPECT_NE(document.rows[0].fonts[10][u'0'], document.rows[0].fonts[10][u'1']);
    EXPECT_GT(document.rows[0].fonts[0][u' '][0], 1);
}

TEST_F(Open, MissingBricksStopTheOpenWithTheirPaths)
{
    struct Case {
        int slot;
        const char* message;
    };
    // Of the six brick slots, slot 1 is looked up as a picture and slot 4 as a font, which the two
    // messages tell apart.
    for (const Case& c : {Case{1, "Picture file not found.\n\""}, Case{4, "Font file not found.\n\""}}) {
        std::array<QString, 6> bricks;
        bricks.fill(QStringLiteral("None"));
        // A single leading backslash stands for the folder of the shot here, not for the program
        // folder, so the reported path has to lie under docs.
        bricks[static_cast<std::size_t>(c.slot)] = QStringLiteral("\\bricks\\missing.bin");
        const QString shot = builders::writeDocument(docs, QStringLiteral("a.sht"), builders::shotDocument(4399175, bricks));
        const OpenResult result = openShot(shot, document, context);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.startsWith(QString::fromLatin1(c.message))) << result.error.toStdString();
        // The stored backslashes are shown as the separators of the path.
        EXPECT_TRUE(result.error.endsWith(QDir(docs).filePath(QStringLiteral("bricks/missing.bin")) + u'"'))
            << result.error.toStdString();
        EXPECT_FALSE(result.error.contains(u'\\')) << result.error.toStdString();
    }
}

TEST_F(Open, ShotHeadFailures)
{
    struct Case {
        QStringList lines;
        const char* message;
    };
    const Case cases[] = {
        {{QStringLiteral("@CT 0"), QStringLiteral("x")}, "Too old version of Shot file."},
        {{QStringLiteral("Lumiscroll Tickerpad V1.00")}, "Uncorrect version of Shot file."},
    };
    for (const Case& c : cases) {
        const QString shot = builders::writeDocument(docs, QStringLiteral("b.sht"), c.lines);
        EXPECT_EQ(openShot(shot, document, context).error, QString::fromLatin1(c.message));
    }
    // The folder is fresh and nothing writes none.sht, so this covers a shot that does not exist.
    EXPECT_EQ(openShot(QDir(docs).filePath(QStringLiteral("none.sht")), document, context).error,
              QStringLiteral("Shot file not found."));
}

// The welcome shot's blocks, moved to the given page row.
QStringList rowBlocks(int row)
{
    const QStringList lines = lumiscroll::readTextLines(samples("welcome.sht")).lines;
    QStringList blocks;
    for (qsizetype i = lines.indexOf(QStringLiteral("[Data Array]")) + 1; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // The prefix is five characters long and the row number is padded to two digits: for row
        // 2, "(R00C00,002," becomes "(R02C00,002,". Other lines are copied unchanged.
        if (line.startsWith(QStringLiteral("(R00C")))
            line = QStringLiteral("(R%1C").arg(row, 2, 10, QLatin1Char('0')) + line.mid(5);
        blocks << line;
    }
    return blocks;
}

// Writes a page with six empty brick slots per row and the welcome blocks for each row in
// blockRows. Those rows are not checked against rows, which lets a test place blocks on a row the
// panel lacks. The name is fixed, so a second call with the same folder replaces the first page.
QString pageWithRows(const QString& folder, lumiscroll::PanelCode code, int rows, const QList<int>& blockRows)
{
    QStringList bricks;
    for (int i = 0; i < 6 * rows; ++i)
        bricks << QStringLiteral("None");
    QStringList lines = builders::pageDocument(code, rows, bricks);
    lines.removeLast(); // the builder's placeholder
    for (int row : blockRows)
        lines += rowBlocks(row);
    return builders::writeDocument(folder, QStringLiteral("page.mls"), lines);
}

TEST_F(Open, AnUnknownPanelCodeIsRefusedWith261)
{
    std::array<QString, 6> none;
    none.fill(QStringLiteral("None"));
    QStringList shotLines = builders::shotDocument(999, none);
    // Real blocks take the place of the builder's last line, so the panel code 999 is what the
    // open has to refuse.
    shotLines.removeLast();
    shotLines += rowBlocks(0);
    const QString shot = builders::writeDocument(docs, QStringLiteral("odd.sht"), shotLines);
    EXPECT_EQ(openShot(shot, document, context).error, QStringLiteral("Uncorrect panel code in Shot file."));

    const QString page = pageWithRows(docs, 999, 1, {1});
    EXPECT_EQ(openPage(page, document, context).error, QStringLiteral("Uncorrect panel code in Shot file."));
    // The program folder is new for each test, so a missing play file shows that the refusal came
    // before any row was compiled.
    EXPECT_FALSE(QFile::exists(QDir(program).filePath(QStringLiteral("Play1.tmp"))));
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
}

TEST_F(Open, PageRowsCompileIntoOneStreamEach)
{
    const QString page = pageWithRows(docs, 1075028167, 3, {1, 2, 3});
    ASSERT_TRUE(isPageDocument(page));
    const OpenResult result = openPage(page, document, context);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    for (int r = 1; r <= 3; ++r) {
        const QByteArray play = bytesOf(QDir(program).filePath(QStringLiteral("Play%1.tmp").arg(r)));
        // Each row carries the welcome blocks, so each stream has the 113 command bytes of
        // welcome.sht and the restart byte, 114 in all.
        EXPECT_EQ(play.size(), 114) << r;
    }
    const QStringList row2 = lumiscroll::readTextLines(QDir(program).filePath(QStringLiteral("Row2page.mls"))).lines;
    ASSERT_GT(row2.size(), 11);
    EXPECT_EQ(row2.at(1).section(u'\t', 0, 0), QString::number(lumiscroll::rowCode(1075028167)));
    EXPECT_EQ(row2.at(3), QStringLiteral("One row file for row 2"));
    // The blocks went into the page as row 02 and come out as row 00, since each extracted file
    // describes a panel of a single row.
    EXPECT_TRUE(row2.at(11).startsWith(QStringLiteral("(R00C")));
    // Rows 1 to 3 and the probe of row 4, for the window to remove.
    QStringList rowFiles;
    for (int r = 1; r <= 4; ++r)
        rowFiles << QDir(program).filePath(QStringLiteral("Row%1page.mls").arg(r));
    EXPECT_EQ(document.rowShotFiles, rowFiles);
    for (const QString& file : rowFiles)
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
}

TEST_F(Open, TheSamplePageCompilesEveryRow)
{
    const QString page = samples("pages.mls");
    ASSERT_TRUE(isPageDocument(page));
    const OpenResult result = openPage(page, document, context);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
    EXPECT_EQ(document.panelCode, 1075028167);
    // Only a lower bound is checked, so edits to the sample page do not break the test while an
    // almost empty row still does.
    for (int r = 1; r <= 3; ++r)
        EXPECT_GT(bytesOf(QDir(program).filePath(QStringLiteral("Play%1.tmp").arg(r))).size(), 60) << r;
}

TEST_F(Open, PageWithBlocksForARowThePanelLacksIsRefused)
{
    // The same code with rows 1 to 3 opens without error in PageRowsCompileIntoOneStreamEach, so
    // the blocks of row 4 alone cause this refusal.
    const QString page = pageWithRows(docs, 1075028167, 3, {1, 2, 3, 4});
    EXPECT_EQ(openPage(page, document, context).error, QStringLiteral("Row file Extract error."));
}

TEST_F(Open, PageWithTooFewBricksIsRefused)
{
    // Three rows take 6 * 3 = 18 brick entries, as pageWithRows supplies them; a single one is
    // given here.
    QStringList lines = builders::pageDocument(1075028167, 3, {QStringLiteral("None")});
    const QString page = builders::writeDocument(docs, QStringLiteral("short.mls"), lines);
    EXPECT_EQ(openPage(page, document, context).error, QStringLiteral("Uncorrect Bricks array."));
}

TEST_F(Open, ABlockWithAnUnknownMacroIsShownAndLeftOut)
{
    QStringList lines = lumiscroll::readTextLines(samples("welcome.sht")).lines;
    const qsizetype header = lines.indexOf(QStringLiteral("(R00C00,002,00,Welcome),"));
    // A header missing from the sample would give index -1, which must not reach the assignment
    // below.
    ASSERT_GE(header, 0);
    // Only the macro number changes, from 002 to 099, so the rest of the block stays valid and the
    // number is the sole reason to leave it out.
    lines[header] = QStringLiteral("(R00C00,099,00,Welcome),");
    const QString shot = builders::writeDocument(docs, QStringLiteral("unknown.sht"), lines);
    ASSERT_TRUE(openShot(shot, document, context).ok);
    ASSERT_EQ(shown.size(), 1);
    const QStringList box = shown.first().split(u'\n');
    // The message has four lines: the error, the row, the block header as written and the path of
    // the scratch file. The row's value is left open by comparing only its label.
    ASSERT_EQ(box.size(), 4) << shown.first().toStdString();
    EXPECT_EQ(box[0], QStringLiteral("Unsupported Macro \"099\""));
    EXPECT_TRUE(box[1].startsWith(QStringLiteral("Row:")));
    EXPECT_EQ(box[2], QStringLiteral("(R00C00,099,00,Welcome),"));
    EXPECT_EQ(box[3], QDir(program).filePath(QStringLiteral("Simul.tmp")));
    // The other blocks still play.
    EXPECT_GT(bytesOf(QDir(program).filePath(QStringLiteral("Play1.tmp"))).size(), 40);
}

TEST(ScratchFiles, EveryRowsFilesAndTheShotFlowsTwo)
{
    const QStringList files = scratchFiles(QStringLiteral("/p"));
    // The count covers the whole list, so adding or dropping a scratch file has to be matched
    // here; the names below sample one numbered file and one without a number.
    EXPECT_EQ(files.size(), 30);
    EXPECT_TRUE(files.contains(QStringLiteral("/p/Cycle7.tmp")));
    EXPECT_TRUE(files.contains(QStringLiteral("/p/SimulTxt.tmp")));
}

} // namespace
} // namespace mirage

// The row commands and the shot editor's two lists, over the effect macro
// library's real block functions on a working data file; only the
// parameter dialog is scripted.

#include "message_editing/core/clipboardblock.h"
#include "message_editing/core/shotrows.h"
#include "message_editing/core/workingfiles.h"

#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"
#include "recordinglibraries.h"

#include <gtest/gtest.h>

namespace messageediting {
namespace {

using Edit = test::ScriptedDialogBlocks::EditCall;

// Builds the lines of one block: a head with type and name, a fixed second line, one line per text
// and a closing "()". A block with one text has four lines, and an empty text still gives its own
// line.
QStringList block(const QString& type, const QString& name, const QStringList& texts)
{
    QStringList lines{QStringLiteral("(R00C00,%1,00,%2),").arg(type, name), QStringLiteral("(%M,R,00,0,,,,,ShO,,")};
    for (const QString& text : texts)
        lines.append(QStringLiteral("(%\"") + text + QStringLiteral("\","));
    lines.append(QStringLiteral("()"));
    return lines;
}

class ShotRowsTest : public ::testing::Test {
protected:
    // Replaces the working file and refills the lists as after opening. Blocks are parted by one
    // blank line, with none before the first; no parts leave the header alone, which is an empty
    // shot.
    void write(const QList<QStringList>& parts)
    {
        QStringList lines{QStringLiteral("[Data Array]")};
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                lines.append(QString());
            lines += parts.at(i);
        }
        ASSERT_TRUE(writeWorkingDataFile(workingFile, lines));
        rows.fillAfterOpen();
    }
    // Reads the file from disk, so it shows what was really written and not what the lists hold.
    QStringList fileLines() const { return lumiscroll::readTextLines(workingFile).lines; }
    // The block names of the macro list, without the "->" rows.
    QStringList names() const
    {
        QStringList out = rows.view().macroRows;
        out.removeAll(QStringLiteral("->"));
        return out;
    }

    QString workingFile = lumiscroll::test::freshFolder() + QStringLiteral("/Tickerpad1.tmp");
    test::ScriptedDialogBlocks blocks;
    test::MemoryClipboard clipboard;
    // Declared last because members are built in order and this one is given the blocks and the
    // clipboard. The target is supplied by a function that reads workingFile when it is called.
    ShotRows rows{blocks, clipboard, [this] { return EditTarget{workingFile, 4399175, {}}; }};
};

TEST_F(ShotRowsTest, testInsertIntoAnEmptyShotEditsTheNewFirstBlock)
{
    write({});
    // Positions count from 1 and rows from 0; position 0 means there is no current block.
    EXPECT_EQ(rows.position(), 0);
    // The scripted dialog answers 0 here, yet insert succeeds and the new block stays, under the
    // name it got from the library.
    EXPECT_TRUE(rows.insert(2));
    EXPECT_EQ(blocks.edits, (std::vector<Edit>{Edit{1, true}}));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Moving Text")});
    EXPECT_EQ(rows.view().selectedRow, 0);
    EXPECT_EQ(rows.position(), 1);
    EXPECT_EQ(rows.positionText(), QStringLiteral("1 : 1"));
}

TEST_F(ShotRowsTest, testInsertedBlockIsEditedAndTheListsRefilled)
{
    write({block(QStringLiteral("003"), QStringLiteral("Old"), {QStringLiteral("x")})});
    blocks.editAnswer = 1;
    // Written over the block just inserted, so Fresh takes that block's place in front of Old.
    blocks.replacement = block(QStringLiteral("002"), QStringLiteral("Fresh"), {QStringLiteral("a"), QStringLiteral("b")});
    rows.insert(2);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Fresh"), QStringLiteral("Old")}));
    // The arrow row keeps both lists level: Fresh has two texts, so the macro rows Fresh, "->",
    // Old stand beside a, b, x.
    EXPECT_EQ(rows.view().macroRows, (QStringList{QStringLiteral("Fresh"), QStringLiteral("->"), QStringLiteral("Old")}));
    // Each closed text shows with a blank after it.
    EXPECT_EQ(rows.view().textRows, (QStringList{QStringLiteral("a "), QStringLiteral("b "), QStringLiteral("x ")}));
}

TEST_F(ShotRowsTest, testCopyOfBlockTwoPastesBeforeBlockOne)
{
    write({block(QStringLiteral("002"), QStringLiteral("A"), {QStringLiteral("one")}),
           block(QStringLiteral("003"), QStringLiteral("B"), {QStringLiteral("two")})});
    // Each block has one text and so one row, which makes row 1 block 2.
    rows.selectRow(1);
    EXPECT_EQ(rows.position(), 2);
    rows.copy();
    EXPECT_TRUE(rows.pasteEnabled());
    EXPECT_TRUE(clipboard.holds(QStringLiteral("application/x-lx-sht-shot-data-v0")));
    // Copying leaves the list alone; only the paste below adds a block.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    rows.selectRow(0);
    EXPECT_TRUE(rows.paste());
    // Paste goes in front of the current block: with A current and B on the clipboard, A, B
    // becomes B, A, B.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("B")}));
}

TEST_F(ShotRowsTest, testEmptyTextLineSurvivesCutAndPaste)
{
    // The empty text comes first, where it shares the row with the block's name and would be
    // easiest to lose.
    const QStringList withEmpty = block(QStringLiteral("003"), QStringLiteral("Gap"), {QString(), QStringLiteral("y")});
    write({withEmpty});
    EXPECT_EQ(rows.view().macroRows, (QStringList{QStringLiteral("Gap"), QStringLiteral("->")}));
    EXPECT_TRUE(rows.cut());
    // The clipboard must give back exactly the lines written, the one with the empty text
    // included.
    EXPECT_EQ(decodeClipboardBlock(clipboard.content.first()), withEmpty);
    EXPECT_EQ(fileLines(), QStringList{QStringLiteral("[Data Array]")});
    EXPECT_TRUE(rows.paste());
    // The empty text keeps its row but gets no blank after it, unlike y.
    EXPECT_EQ(rows.view().textRows, (QStringList{QString(), QStringLiteral("y ")}));
}

// After the last block is cut, and after New, no command acts past the end:
// the current block follows the selected row, none in an empty list.
TEST_F(ShotRowsTest, testNoBlockCommandActsPastTheLastBlock)
{
    write({block(QStringLiteral("002"), QStringLiteral("A"), {QStringLiteral("one")}),
           block(QStringLiteral("003"), QStringLiteral("B"), {QStringLiteral("two")})});
    // Starts on the last block: the first cut has to move the selection back to row 0, the second
    // has to leave none.
    rows.selectRow(1);
    ASSERT_TRUE(rows.cut());
    EXPECT_EQ(rows.view().selectedRow, 0);
    EXPECT_EQ(rows.position(), 1);
    ASSERT_TRUE(rows.cut());
    EXPECT_EQ(rows.view().selectedRow, -1);
    EXPECT_EQ(rows.position(), 0);
    EXPECT_FALSE(rows.edit());
    EXPECT_FALSE(rows.cut());
    rows.copy();
    EXPECT_TRUE(blocks.edits.empty());
    EXPECT_TRUE(rows.view().macroRows.isEmpty());
    // Copying without a current block must not put a stub on the clipboard. What is there may only
    // be the block from the last cut, which has four lines.
    EXPECT_TRUE(clipboard.content.isEmpty() || decodeClipboardBlock(clipboard.content.first())->size() > 1);

    write({block(QStringLiteral("002"), QStringLiteral("A"), {QStringLiteral("one")})});
    rows.clear();
    // Clearing resets the position although a block was current just before.
    EXPECT_EQ(rows.position(), 0);
    EXPECT_FALSE(rows.edit());
    EXPECT_TRUE(blocks.edits.empty());
}

TEST_F(ShotRowsTest, testPasteTakesOnlyAWholeBlockOfItsOwnFormat)
{
    write({block(QStringLiteral("002"), QStringLiteral("A"), {QStringLiteral("one")})});
    rows.copy();
    ASSERT_TRUE(rows.pasteEnabled());
    // Each refused paste below is compared with this, so a partial write would be noticed.
    const QStringList before = fileLines();

    // Another program replaced the clipboard.
    clipboard.setData(QStringLiteral("text/plain"), "(R00C00,002,00,X),");
    // The text resembles the head of a block, but it is held under another type. The paste is
    // refused even before the enabled flag is refreshed.
    EXPECT_FALSE(rows.paste());
    rows.updatePasteEnabled();
    EXPECT_FALSE(rows.pasteEnabled());

    // A block of the right format that does not check.
    QByteArray damaged = encodeClipboardBlock({QStringLiteral("()")});
    // Changes one byte of a correctly encoded block, so the type still matches while the content
    // no longer decodes.
    damaged[4] = 9;
    clipboard.setData(rows.clipboardMimeType(), damaged);
    rows.updatePasteEnabled();
    // The flag looks at the type alone, so it is on for damaged data as well; checking the content
    // is left to paste.
    EXPECT_TRUE(rows.pasteEnabled());
    EXPECT_FALSE(rows.paste());
    EXPECT_EQ(fileLines(), before);

    // The page editor's block is not the shot editor's.
    clipboard.setData(clipboardMimeType(kPageClipboardName), encodeClipboardBlock({QStringLiteral("[Page]")}));
    // This block is properly encoded, so only its type can be the reason for the refusal.
    EXPECT_FALSE(rows.paste());
    EXPECT_EQ(fileLines(), before);
}

TEST_F(ShotRowsTest, testEditCancelledChangesNothing)
{
    write({block(QStringLiteral("002"), QStringLiteral("A"), {QStringLiteral("one")})});
    EXPECT_FALSE(rows.edit());
    // The dialog did open, on block 1 and as an existing block, so false means cancelled and not
    // that there was nothing to edit.
    EXPECT_EQ(blocks.edits, (std::vector<Edit>{Edit{1, false}}));
    blocks.editAnswer = 1;
    blocks.replacement = block(QStringLiteral("002"), QStringLiteral("Renamed"), {QStringLiteral("one")});
    // The same call with an answer of 1 succeeds and refills the lists, which shows the new name.
    EXPECT_TRUE(rows.edit());
    EXPECT_EQ(names(), QStringList{QStringLiteral("Renamed")});
}

} // namespace
} // namespace messageediting

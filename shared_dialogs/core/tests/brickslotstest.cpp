// The slot rules of the brick editors: selection, removal, taking files,
// and the "MultiRow" marks of pictures taller than one row.

#include "shared_dialogs/core/brickslots.h"

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

// Checks two slot models, the texts around them and the start of the external editor.
// SingleRowBricks holds nine slots in one row, while PageBricks holds several rows of six slots
// and has a current row. In both, a slot is selected first, and taking or removing then acts on
// that selection. The page cases write one column as a short string, so that the marks below a
// tall picture can be compared at a glance.
std::array<QString, 9> someSlots()
{
    // Slot numbers start at 1 and array positions at 0: the picture is in slot 1, the font
    // (position 3) in slot 4 and the shot (position 8) in slot 9.
    return {QStringLiteral("/d/p1.pct"), kNoBrick, kNoBrick, QStringLiteral("/d/f1.fbm"), kNoBrick, kNoBrick,
            kNoBrick, kNoBrick, QStringLiteral("/d/s3.txt")};
}

TEST(BrickSlotKindsTest, testKindsFiltersAndQtFilters)
{
    // Both ends of each range are checked: 1 to 3, 4 to 6 and 7 to 9.
    EXPECT_EQ(brickKindOfSlot(1), BrickKind::Picture);
    EXPECT_EQ(brickKindOfSlot(3), BrickKind::Picture);
    EXPECT_EQ(brickKindOfSlot(4), BrickKind::Font);
    EXPECT_EQ(brickKindOfSlot(6), BrickKind::Font);
    EXPECT_EQ(brickKindOfSlot(7), BrickKind::Shot);
    EXPECT_EQ(brickKindOfSlot(9), BrickKind::Shot);
    EXPECT_EQ(brickFilter(BrickKind::Shot), QStringLiteral("Shot File type [*.txt]|*.txt|All files [*.*]|*.*"));
    // The "text|pattern" pairs become "text (pattern)" entries joined by two semicolons.
    EXPECT_EQ(qtFileFilter(brickFilter(BrickKind::Picture)),
              QStringLiteral("Picture File type [*.pct] (*.pct);;All files [*.*] (*.*)"));
    // A text whose pattern is empty still gives an entry, with empty parentheses.
    EXPECT_EQ(qtFileFilter(QStringLiteral("Odd|")), QStringLiteral("Odd ()"));
}

struct CycleCase {
    bool moreKinds;
    int offered;
};

TEST(SingleRowBricksTest, testSelectCyclesTheOfferedSlots)
{
    for (const CycleCase c : {CycleCase{true, 9}, CycleCase{false, 6}}) {
        SingleRowBricks bricks(someSlots(), c.moreKinds);
        std::vector<int> seen;
        // One step more than there are slots, so that the wrap shows: with 6 offered the
        // selections seen are 1 to 6 and then 1 again.
        for (int i = 0; i < c.offered + 1; ++i) {
            seen.push_back(bricks.selected());
            bricks.selectNext();
        }
        std::vector<int> expected;
        for (int slot = 1; slot <= c.offered; ++slot)
            expected.push_back(slot);
        expected.push_back(1);
        EXPECT_EQ(seen, expected);
        // The cycle ended past slot 1, so the selection is put back to a known place before slot 9
        // is tried.
        bricks.select(1);
        bricks.select(9);
        EXPECT_EQ(bricks.selected(), c.moreKinds ? 9 : 1) << "a hidden shot slot cannot be selected";
    }
}

TEST(SingleRowBricksTest, testRemoveAndTake)
{
    SingleRowBricks bricks(someSlots(), true);
    bricks.select(2);
    bricks.removeSelected();
    EXPECT_FALSE(bricks.modified()) << "removing an empty slot changes nothing";
    bricks.select(1);
    bricks.removeSelected();
    EXPECT_TRUE(bricks.modified());
    EXPECT_EQ(bricks.slot(1), kNoBrick);
    EXPECT_EQ(bricks.slot(4), QStringLiteral("/d/f1.fbm"));

    // A fresh object is needed because the modified flag of the first one is already set.
    SingleRowBricks other(someSlots(), true);
    other.select(8);
    other.takeFile(QStringLiteral("/d/new.txt"));
    EXPECT_TRUE(other.modified());
    EXPECT_EQ(other.slot(8), QStringLiteral("/d/new.txt"));
    EXPECT_EQ(other.slot(9), QStringLiteral("/d/s3.txt"));
}

// A 5-row page, table written row by row as one string per row: "." None,
// "M" MultiRow, anything else a path.
QString column(const PageBricks& page, int slot)
{
    QString out;
    for (int row = 1; row <= page.rowCount(); ++row) {
        const QString& brick = page.slot(row, slot);
        out += brick == kNoBrick ? QStringLiteral(".") : brick == kMultiRowBrick ? QStringLiteral("M") : brick;
    }
    return out;
}

// The page list is flat, six entries for each row and row after row, so slot s of row r is at (r -
// 1) * 6 + s - 1.
QStringList pageList(int rows)
{
    QStringList list;
    for (int i = 0; i < rows * 6; ++i)
        list.append(kNoBrick);
    return list;
}

// The code the pages here are opened with; a picture in the cases carries either this one or
// another.
constexpr std::int32_t kPanelCode = 1075028167;

// One picture put into slot 2 of a five-row page. The strings before and after use the notation of
// column(), and a refused picture must leave both equal.
struct TakeCase {
    const char* name;
    // Needs five characters, because the test reads positions 0 to 4 without looking at the
    // length.
    const char* before;   // slot 2 of rows 1-5
    int row;
    PictureFit fit;
    bool taken;
    const char* after;
};

TEST(PageBricksTest, testTakingPicturesMarksAndFreesTheRowsBelow)
{
    // Three bands from row 2 put the picture in row 2 and marks in rows 3 and 4; from row 4 only
    // one mark fits. A tall picture also clears other paths below it, even past its own bands:
    // ".aabb" becomes ".PM..". A one-row picture frees just the marks directly below: in ".xMMa"
    // the "a" stays. With another panel code, five bands on five rows are taken and three are
    // refused.
    const TakeCase cases[] = {
        {"threeBandsFromRow2", ".....", 2, {true, kPanelCode, 3}, true, ".PMM."},
        {"tallerThanThePage", ".....", 4, {true, kPanelCode, 3}, true, "...PM"},
        {"clearsOtherPicturesBelow", ".aabb", 2, {true, kPanelCode, 2}, true, ".PM.."},
        {"oneRowFreesTheMarks", ".xMMa", 2, {false, 0, 1}, true, ".P..a"},
        {"oneRowLeavesMarksAbove", "xMMM.", 3, {false, 0, 1}, true, "xMP.."},
        {"otherPanelSameBands", ".....", 1, {true, 42, 5}, true, "PMMMM"},
        {"otherPanelOtherBands", ".a...", 1, {true, 42, 3}, false, ".a..."},
        {"onePanelCodeZeroBands", ".....", 1, {true, kPanelCode, 0}, true, "P...."},
    };
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList list = pageList(5);
        for (int row = 0; row < 5; ++row) {
            const QChar mark = QLatin1Char(c.before[row]);
            // Position 1 within a row is slot 2; for the third row this is 2 * 6 + 1 = 13.
            list[row * 6 + 1] = mark == QLatin1Char('.') ? kNoBrick
                                : mark == QLatin1Char('M') ? kMultiRowBrick
                                                           : QString(mark);
        }
        // The current row is given at construction, and the picture goes into that row at the
        // selected slot.
        PageBricks page(list, 5, c.row, true, kPanelCode);
        page.select(2);
        EXPECT_EQ(page.takePicture(QStringLiteral("P"), c.fit), c.taken);
        EXPECT_EQ(column(page, 2), QString::fromLatin1(c.after));
        // A refused picture must not mark the page as modified either.
        EXPECT_EQ(page.modified(), c.taken);
        EXPECT_EQ(column(page, 1), QStringLiteral(".....")) << "other slots stay";
    }
}

TEST(PageBricksTest, testReplacingATallPictureByAOneRowPicture)
{
    // Here the marks come from takePicture itself, not from a loaded list, and the second picture
    // has to free them again.
    PageBricks page(pageList(5), 5, 2, true, kPanelCode);
    page.select(2);
    ASSERT_TRUE(page.takePicture(QStringLiteral("T"), {true, kPanelCode, 3}));
    EXPECT_EQ(column(page, 2), QStringLiteral(".TMM."));
    ASSERT_TRUE(page.takePicture(QStringLiteral("O"), {false, kPanelCode, 1}));
    EXPECT_EQ(column(page, 2), QStringLiteral(".O..."));
}

TEST(PageBricksTest, testLoadingRowsAndTheList)
{
    QStringList given;
    for (int i = 0; i < 20; ++i)
        given.append(QStringLiteral("b%1").arg(i));
    // Three rows take 18 entries from the front; the rest is ignored.
    const PageBricks three(given, 3, 9, false, kPanelCode);
    EXPECT_EQ(three.rowCount(), 3);
    // Row 9 was asked for, but the current row is held to the last of the three rows.
    EXPECT_EQ(three.currentRow(), 3);
    EXPECT_EQ(three.toList(), given.mid(0, 18));
    // A short list leaves "None" behind it.
    const PageBricks short_(given.mid(0, 8), 2, 1, true, kPanelCode);
    // Row 2, slot 2 is position 1 * 6 + 1 = 7, the last of the eight given entries.
    EXPECT_EQ(short_.slot(2, 2), QStringLiteral("b7"));
    EXPECT_EQ(short_.slot(2, 3), kNoBrick);
    // The list comes back at full length, two rows of six, although only eight entries went in.
    EXPECT_EQ(short_.toList().size(), 12);
    // Row counts are held to the table.
    EXPECT_EQ(PageBricks(given, 9, 1, true, kPanelCode).rowCount(), 7);
    EXPECT_EQ(PageBricks(given, 0, 1, true, kPanelCode).rowCount(), 1);
}

TEST(PageBricksTest, testSelectEditRemoveAndFonts)
{
    QStringList list = pageList(2);
    // Position 1 is slot 2 of row 1, so slot 1, which is selected at the start, stays empty.
    list[1] = kMultiRowBrick;
    PageBricks page(list, 2, 1, false, kPanelCode);
    EXPECT_FALSE(page.editEnabled());
    page.selectNext();
    EXPECT_EQ(page.selected(), 2);
    EXPECT_TRUE(page.editEnabled()) << "MultiRow counts as a brick";
    page.selectNext();
    page.selectNext();
    EXPECT_EQ(page.selected(), 1) << "without fonts the cycle is 1 to 3";
    // Slot 5 is a font slot; without fonts the request is ignored and the selection stays where it
    // was.
    page.select(5);
    EXPECT_EQ(page.selected(), 1);
    page.removeSelected();
    EXPECT_FALSE(page.modified());

    // Row 2 is current, so the font must land there and leave the same slot of row 1 empty.
    PageBricks withFonts(pageList(2), 2, 2, true, kPanelCode);
    withFonts.select(5);
    withFonts.takeFont(QStringLiteral("/f.fbm"));
    EXPECT_TRUE(withFonts.modified());
    EXPECT_EQ(withFonts.slot(2, 5), QStringLiteral("/f.fbm"));
    EXPECT_EQ(withFonts.slot(1, 5), kNoBrick);
    withFonts.setCurrentRow(1);
    EXPECT_FALSE(withFonts.editEnabled());
}

TEST(BrickTextsTest, testCaptionsOfBothDialogsInBothLanguages)
{
    // The blank at the end belongs to the expected text. The first argument is the language, 0 for
    // English and 1 for Slovak.
    EXPECT_EQ(singleRowBrickTexts(0, true).caption, QStringLiteral("Pictures, User Fonts and Shots select "));
    EXPECT_EQ(singleRowBrickTexts(0, false).caption, QStringLiteral("Pictures and User Fonts select"));
    EXPECT_EQ(singleRowBrickTexts(1, true).caption, QStringLiteral("Volba obrazkov, uzivatelskych pisiem a sotov"));
    EXPECT_EQ(pageBrickTexts(0, false).caption, QStringLiteral("MultiLine - Pictures select"));
    EXPECT_EQ(pageBrickTexts(1, true).caption, QStringLiteral("MultiLine - Volba obrazkov a uzivatelskych pisiem"));
    EXPECT_EQ(singleRowBrickTexts(1, true).remove, QStringLiteral("Zmazat"));
    EXPECT_EQ(pageBrickTexts(1, true).cancel, QStringLiteral("Zrusit"));
    EXPECT_EQ(rowTabText(0, 3), QStringLiteral("Row 3"));
    EXPECT_EQ(rowTabText(1, 7), QStringLiteral("Riadok 7"));
}

TEST(EditorLaunchTest, testLinkAndArguments)
{
    // A missing link and a blank one both give no launch.
    EXPECT_FALSE(editorLaunch(std::nullopt, QStringLiteral("/p.pct")));
    EXPECT_FALSE(editorLaunch(QStringLiteral(" "), QStringLiteral("/p.pct")));
    const auto launch = editorLaunch(QStringLiteral("/opt/ls/Pixelsmith"), QStringLiteral("/a b/p.pct"));
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->program, QStringLiteral("/opt/ls/Pixelsmith"));
    // The path stays one list entry despite its blank, so it needs no quoting.
    EXPECT_EQ(launch->arguments, QStringList{QStringLiteral("/a b/p.pct")});
}

} // namespace
} // namespace sendwise::core

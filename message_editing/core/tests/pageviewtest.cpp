// The page view of every page type, from what the effect macro library's
// page describer says of the type's default page (the real library, no
// stand-in), and the colours of the letters.

#include "message_editing/core/blocklibrary.h"
#include "message_editing/core/pageview.h"
#include "message_editing/core/workingfiles.h"

#include "common/testsupport/tempsuitehome.h"
#include "recordinglibraries.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace messageediting {
namespace {

// Decodes the literal as UTF-8, so that literals compare directly with the QString fields and
// texts of a view.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// The view of page 1 of a data part holding the default page of type, as
// the window builds it.
std::optional<PageView> viewOfDefaultPage(std::int32_t type, int rows, int colorSet, std::int32_t language = 0)
{
    // Built anew on each call, so no page or scripted answer carries over from one view to the
    // next.
    test::ScriptedDialogPages blocks;
    // One context serves both the creation and the description of the page, so both work in the
    // same language; testSlovakWordsComeFromTheDescriber passes 1 for it.
    const MessageContext context{false, 0, language, {}};
    QStringList page;
    // The checks here are EXPECT, as ASSERT returns without a value and does not compile in a
    // function that returns one. After a failure the function still runs on to its end.
    EXPECT_EQ(blocks.createDefault(type, page, context), 0);
    const QString working = lumiscroll::test::freshFolder() + s("/Folionaut1.tmp");
    // The section head and its page mark go in front of the default page, which makes that page
    // number 1 for the call below.
    EXPECT_TRUE(writeWorkingDataFile(working, QStringList{s("[Data Array]"), s("[Page]")} + page));
    std::int32_t pageType = 0;
    QString name;
    QStringList settings;
    QStringList texts;
    // The rows argument goes to the describer here and to buildPageView below. Both must get the
    // same count, because the settings and texts filled here are what the view is built from.
    EXPECT_EQ(blocks.getMLMacroUserParam(working, 1, pageType, name, settings, texts, rows, context), 0);
    EXPECT_EQ(pageType, type);
    return buildPageView(pageType, settings, texts, rows, colorSet);
}

// What one page type must show. Only the fields named here are compared, so a case may list a few
// telling ones; an empty colors list leaves the colours unchecked and does not claim that there
// are none.
struct DefaultPageCase {
    const char* label;
    std::int32_t type;
    PageSheet sheet;
    std::vector<std::pair<QString, QString>> texts;
    std::vector<std::pair<QString, ViewColor>> colors;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DefaultPageCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DefaultPageCase& c, std::ostream* os)
{
    *os << c.label;
}

class DefaultPageView : public ::testing::TestWithParam<DefaultPageCase> {};

TEST_P(DefaultPageView, testShowsTheDescribedSettingsOnItsSheet)
{
    const DefaultPageCase& c = GetParam();
    const std::optional<PageView> view = viewOfDefaultPage(c.type, 3, 0);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->sheet, c.sheet);
    // The fallback text makes an absent field fail even where an empty text is expected; a plain
    // value() would return an empty string for both.
    for (const auto& [field, text] : c.texts)
        EXPECT_EQ(view->texts.value(field, s("<missing>")), text) << field.toStdString();
    for (const auto& [field, color] : c.colors) {
        // Checked before the value is read, because value() on an absent key returns a
        // default-constructed colour, which could match by accident.
        ASSERT_TRUE(view->colors.contains(field)) << field.toStdString();
        EXPECT_EQ(view->colors.value(field), color) << field.toStdString();
    }
}

const QString kRow1 = s("Row number 1");

// Ten cases, types 11 to 20 without a gap, land on seven sheets: 11, 12 and 13 share Book, and 14
// and 16 share Flash. The lambda at the end turns each label into part of the test name, so labels
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryPageType, DefaultPageView,
    ::testing::Values(
        DefaultPageCase{"Book", 11, PageSheet::Book,
                        {{s("BookEntryEffectLabeledEdit"), s("Copy Immediate")},
                         {s("BookEntryPauseLabeledEdit"), s("5.0 sec.")},
                         {s("BookClearEffectLabeledEdit"), s("Clear Immediate")},
                         {s("BookClearPauseLabeledEdit"), s("0.5 sec.")},
                         {s("Book1FontLabeledEdit"), s("Normal")},
                         {s("Book1RowLabeledEdit"), kRow1},
                         {s("Book3RowLabeledEdit"), s("Row number 3")}},
                        {{s("Book1RowLabeledEdit"), ViewColor::Red}}},
        DefaultPageCase{"Diapositiv", 12, PageSheet::Book, {{s("BookEntryEffectLabeledEdit"), s("Shift Up")}}, {}},
        DefaultPageCase{"Jealousy", 13, PageSheet::Book,
                        {{s("BookEntryEffectLabeledEdit"), s("Copy Up")},
                         {s("BookClearEffectLabeledEdit"), s("Clear Up")}},
                        {}},
        DefaultPageCase{"NormalFlash", 14, PageSheet::Flash,
                        {{s("FlashTextOnLabeledEdit"), s("0.5 sec.")},
                         {s("FlashTextOffLabeledEdit"), s("0.3 sec.")},
                         {s("FlashCycleLabeledEdit"), s("05 times")},
                         {s("Flash2FontLabeledEdit"), s("Normal")},
                         {s("Flash2RowLabeledEdit"), s("Row number 2")}},
                        {{s("Flash2RowLabeledEdit"), ViewColor::Red}}},
        DefaultPageCase{"ColorFlash", 15, PageSheet::ColorFlash,
                        {{s("ColorFlashStepLabeledEdit"), s("0.3 sec.")},
                         {s("ColorFlashCycleLabeledEdit"), s("05 times")},
                         {s("ColorFlash1FontLabeledEdit"), s("Normal")},
                         {s("ColorFlash1RowLabeledEdit"), kRow1}},
                        {{s("ColorFlashColor1Panel"), ViewColor::Red},
                         {s("ColorFlashColor2Panel"), ViewColor::Maroon},
                         {s("ColorFlashColor3Panel"), ViewColor::Red},
                         {s("ColorFlashBackColor1Panel"), ViewColor::Black},
                         {s("ColorFlashBackColor16Panel"), ViewColor::Black}}},
        // Invert flashing is shown on the Flash sheet, with its own layout.
        DefaultPageCase{"InvertFlash", 16, PageSheet::Flash,
                        {{s("FlashCycleLabeledEdit"), s("05 times")},
                         {s("Flash1FontLabeledEdit"), s("Normal")},
                         {s("Flash1RowLabeledEdit"), kRow1}},
                        {{s("Flash1RowLabeledEdit"), ViewColor::Red}}},
        DefaultPageCase{"Rolling", 17, PageSheet::Rolling,
                        {{s("RollingSpeedLabeledEdit"), s("High")},
                         {s("RollingDirectionLabeledEdit"), s("Shift Up")},
                         {s("RollingFontLabeledEdit"), s("Normal")},
                         {s("RollingEndingLabeledEdit"), s("Shift Out")},
                         {kRollingMemo, s("Row number 1\nRow number 2\nRow number 3")}},
                        {{kRollingColorPanel, ViewColor::Red}, {kRollingBackColorPanel, ViewColor::Black}}},
        DefaultPageCase{"DateTime", 18, PageSheet::DateTime,
                        {{s("DateTimePauseLabeledEdit"), s("8.0 sec.")},
                         {s("DateTimeClearEffectLabeledEdit"), s("Clear Immediate")},
                         {s("DateTimeClearPauseLabeledEdit"), s("0.5 sec.")},
                         {s("DateTime1FontLabeledEdit"), s("Normal")},
                         {s("DateTime1ModeLabeledEdit"), s("Text")},
                         {s("DateTime2ModeLabeledEdit"), s("Date")},
                         {s("DateTime2RowLabeledEdit"), s("Row number 2")}},
                        {{s("DateTime1RowLabeledEdit"), ViewColor::Red}}},
        DefaultPageCase{"Picture", 19, PageSheet::Picture,
                        {{s("PictureEntryEffectLabeledEdit"), s("Copy Immediate")},
                         {s("PictureEntryPauseLabeledEdit"), s("0.5 sec.")},
                         {s("PictureClearPauseLabeledEdit"), s("0.3 sec.")}},
                        {}},
        DefaultPageCase{"Pause", 20, PageSheet::Pause, {{s("PausePauseLabeledEdit"), s("15.0 sec.")}}, {}}),
    [](const auto& param) { return std::string(param.param.label); });

// The row count asked for, not the content of the page, decides which row fields exist. The same
// default page gives no Book4 fields for three rows, but does give Book7 fields for seven.
TEST(PageViewTest, testRowsBeyondThePanelAreNotFilled)
{
    const std::optional<PageView> view = viewOfDefaultPage(11, 3, 0);
    ASSERT_TRUE(view);
    // Asks for the key itself, since reading the value would give an empty string for an absent
    // row as well as for an empty one.
    EXPECT_FALSE(view->texts.contains(s("Book4FontLabeledEdit")));
    EXPECT_FALSE(view->texts.contains(s("Book4RowLabeledEdit")));
    // A seven-row view of a three-row page: the rows it does not hold show
    // the describer's empty values.
    const std::optional<PageView> seven = viewOfDefaultPage(11, 7, 0);
    ASSERT_TRUE(seven);
    // The font proves that row 7 was filled in. The empty text below could not do so alone,
    // because an absent field reads as empty too.
    EXPECT_EQ(seven->texts.value(s("Book7FontLabeledEdit")), s("None"));
    EXPECT_EQ(seven->texts.value(s("Book7RowLabeledEdit")), QString());
}

// buildPageView takes no language, so the unit can only change from "sec." to "sek." through the
// settings that the describer returns for language 1.
TEST(PageViewTest, testSlovakWordsComeFromTheDescriber)
{
    const std::optional<PageView> view = viewOfDefaultPage(20, 3, 0, 1);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->texts.value(s("PausePauseLabeledEdit")), s("15.0 sek."));
}

TEST(PageViewTest, testPictureRowsSelectTheirItemInEitherLanguage)
{
    // Six settings entries, then three per row: the picture is the second.
    QStringList settings(6);
    // Gives 6 + 4 * 3 = 18 entries. The picture of row r, counted from 0, is at 6 + 3 * r + 1,
    // which is 7, 10, 13 and 16 for the four rows.
    for (const char* picture : {"Picture 3", "Obrazok 2", "Error", "Picture 1"})
        settings << s("None") << s(picture) << s("None");
    const std::optional<PageView> view = buildPageView(19, settings, {}, 4, 0);
    ASSERT_TRUE(view);
    // The number in the text less one is the item: "Picture 3" gives 2 and "Obrazok 2" gives 1,
    // whatever the word before it. "Error" has no number and gives -1, as do the three rows past
    // the fourth.
    EXPECT_EQ(view->pictureItems, (std::array<int, kPageViewRows>{2, 1, -1, 0, -1, -1, -1}));
}

TEST(PageViewTest, testTypesWithoutASheet)
{
    // 10 and 21 are the direct neighbours of the range 11 to 20 that has sheets, so they pin both
    // of its ends.
    for (std::int32_t type : {0, 2, 10, 21, 22, 305})
        EXPECT_FALSE(sheetOfPageType(type)) << type;
    // The empty lists are enough here: a type without a sheet yields no view, whatever the
    // settings hold.
    EXPECT_FALSE(buildPageView(21, {}, {}, 3, 0));
}

// An empty color means that the letter has no colour in that set, which is an expected result and
// not an error.
struct LetterCase {
    const char* letter;
    int colorSet;
    std::optional<ViewColor> color;
};

class LetterColorTest : public ::testing::TestWithParam<LetterCase> {};

TEST_P(LetterColorTest, testColourOfTheLetterOnThePanel)
{
    EXPECT_EQ(letterColor(s(GetParam().letter), GetParam().colorSet), GetParam().color);
}

// The set decides what a letter means: G is maroon in set 0, green in set 1 and nothing in set 2,
// while Y is red in set 0 and yellow in set 1. An unlisted letter or an empty one has no colour.
// These tests are named by their index, so a case put in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(EveryColourSet, LetterColorTest,
                         ::testing::Values(LetterCase{"R", 0, ViewColor::Red}, LetterCase{"G", 0, ViewColor::Maroon},
                                           LetterCase{"Y", 0, ViewColor::Red}, LetterCase{"R", 1, ViewColor::Red},
                                           LetterCase{"G", 1, ViewColor::Green},
                                           LetterCase{"Y", 1, ViewColor::Yellow}, LetterCase{"G", 2, std::nullopt},
                                           LetterCase{"B", 1, std::nullopt}, LetterCase{"", 0, std::nullopt}));

// A letter without a colour leaves the text as it was; a colour panel then
// shows the button face.
TEST(PageViewTest, testUncolouredLettersOnAFullColourPanel)
{
    // Colour set 2 on the same default page that shows a red first row under set 0, so the missing
    // entry below comes from the set alone.
    const std::optional<PageView> book = viewOfDefaultPage(11, 3, 2);
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->colors.isEmpty());
    const std::optional<PageView> rolling = viewOfDefaultPage(17, 3, 2);
    ASSERT_TRUE(rolling);
    EXPECT_EQ(rolling->colors.value(kRollingColorPanel), ViewColor::ButtonFace);
    // The background does not depend on the letter: it stays black here just as it is under colour
    // set 0.
    EXPECT_EQ(rolling->colors.value(kRollingBackColorPanel), ViewColor::Black);
}

} // namespace
} // namespace messageediting

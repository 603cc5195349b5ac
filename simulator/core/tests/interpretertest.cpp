#include "simulator/core/interpreter.h"
#include "simulator/core/tests/inlinedriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace mirage {
namespace {

using test::InlineDriver;

// A store whose font 0 holds test glyphs: glyph 'I' is a bar of width 3
// (a lit column 0), glyph 'W' fills both halves and has width 16.
std::unique_ptr<RowStore> testStore()
{
    auto store = std::make_unique<RowStore>();
    for (GlyphRecord& record : store->fonts[0])
        record = GlyphRecord{2, 1};
    GlyphRecord bar{3, 1};
    for (int t = 0; t < 10; ++t)
        bar[static_cast<std::size_t>(2 + t)] = 0x80;
    store->fonts[0][u'I'] = bar;
    GlyphRecord wide{16, 2};
    for (int i = 2; i < 22; ++i)
        wide[static_cast<std::size_t>(i)] = 0xFF;
    store->fonts[0][u'W'] = wide;
    loadBuiltinFonts(*store, 3);
    store->fonts[0][u'I'] = bar;
    store->fonts[0][u'W'] = wide;
    return store;
}

// Lit columns of LED row 0 in the visible part.
std::vector<int> litColumns(const RowBuffer& buffer, int width, int ledRow = 0)
{
    std::vector<int> columns;
    for (int c = 0; c < width; ++c) {
        if (buffer[static_cast<std::size_t>(ledRow)][static_cast<std::size_t>(c)] != kDark)
            columns.push_back(c);
    }
    return columns;
}

class Interpreter : public ::testing::Test {
protected:
    void play(std::initializer_list<int> bytes, int maxFrames, lumiscroll::PanelCode code = 4399175,
              int sleepBudgetMs = 2000)
    {
        panel.reset(panelGeometry(code));
        driver = std::make_unique<InlineDriver>(panel, maxFrames, sleepBudgetMs);
        RowSetup setup;
        for (int b : bytes)
            setup.stream.append(static_cast<char>(b));
        setup.store = store.get();
        setup.now = [] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)); };
        RowInterpreter interpreter(panel, *driver, std::move(setup));
        interpreter.run();
    }
    int width() const { return panel.geometry.width; }

    SharedPanel panel;
    std::unique_ptr<RowStore> store = testStore();
    std::unique_ptr<InlineDriver> driver;
};

TEST_F(Interpreter, AGlyphEntersAtTheRightAndMovesOneColumnPerStep)
{
    play({'I', 'I'}, 100);
    ASSERT_EQ(driver->frames.size(), 6u); // width 3: three steps each
    const int w = width();
    EXPECT_EQ(litColumns(driver->frames[0], w), (std::vector<int>{w - 1}));
    EXPECT_EQ(litColumns(driver->frames[1], w), (std::vector<int>{w - 2}));
    EXPECT_EQ(litColumns(driver->frames[2], w), (std::vector<int>{w - 3}));
    EXPECT_EQ(litColumns(driver->frames[3], w), (std::vector<int>{w - 4, w - 1}));
    EXPECT_EQ(driver->frames[0][0][static_cast<std::size_t>(w - 1)], kRed); // the start colour
}

TEST_F(Interpreter, ColourAndSpeedBytes)
{
    panel.speedTicks = 2;
    play({193, 207, 'I'}, 100); // green on a colour panel; two ticks per frame count
    ASSERT_EQ(driver->frames.size(), 12u); // 3 steps x 4 frames
    EXPECT_EQ(driver->frames[0][5][static_cast<std::size_t>(width() - 1)], kGreen);
    play({193, 'I'}, 100, 204871); // a red panel has dim red in its place
    EXPECT_EQ(driver->frames[0][5][static_cast<std::size_t>(width() - 1)], kDimRed);
}

TEST_F(Interpreter, OnlyTheLeftHalfWhenTheHalfCountIsOne)
{
    GlyphRecord& wide = store->fonts[0][u'W'];
    wide[1] = 1;
    play({'W'}, 100);
    const RowBuffer& last = driver->frames.back();
    EXPECT_EQ(litColumns(last, width()).size(), 8u);
}

TEST_F(Interpreter, RepeatBlockPlaysItsCount)
{
    for (int count : {1, 3}) {
        play({208, count, 'I', 199}, 100);
        EXPECT_EQ(driver->frames.size(), static_cast<std::size_t>(3 * count)) << count;
    }
}

TEST_F(Interpreter, RestartPlaysTheStreamAgain)
{
    play({'I', 192}, 9);
    EXPECT_EQ(driver->frames.size(), 9u);
    EXPECT_EQ(litColumns(driver->frames.back(), width()).size(), 3u);
}

TEST_F(Interpreter, PauseWaitsOnTheClock)
{
    play({196, 15}, 100);
    EXPECT_EQ(driver->sleptMs, 1500);
}

TEST_F(Interpreter, PreparedTextIsCentredAndShownAtOnce)
{
    play({245, 'I', 'I', 198}, 100);
    // Laying the text shows nothing; the reveal flips once (one frame), then
    // waits one frame.
    ASSERT_EQ(driver->frames.size(), 2u);
    const int w = width();
    // Two bars of width 3 take 6 columns: budget 106, centred by 53.
    EXPECT_EQ(litColumns(driver->frames[0], w), (std::vector<int>{w - 6 - 53, w - 3 - 53}));
}

TEST_F(Interpreter, PreparedTextTooLongIsCutButColoursOnTheWayApply)
{
    // 7 wide glyphs (16 columns) fill 112 columns; the 8th does not fit.
    play({245, 'W', 'W', 'W', 'W', 'W', 'W', 'W', 'W', 'I', 193, 'I', 198, 'I'}, 100);
    const RowBuffer& revealed = driver->frames[0];
    EXPECT_EQ(litColumns(revealed, width()).size(), 112u);
    // After the reveal the next glyph scrolls in green.
    EXPECT_EQ(driver->frames.back()[0][static_cast<std::size_t>(width() - 3)], kGreen);
}

TEST_F(Interpreter, TimeLaysTheEightCharactersOfTheClock)
{
    // Glyph codes are the character codes; give each a distinct height.
    for (int c : {'0', '9', ':', '5', '3'}) {
        GlyphRecord g{6, 1};
        g[2] = static_cast<std::uint8_t>(c); // a bit pattern per character in LED row 0
        store->fonts[0][static_cast<std::size_t>(c)] = g;
    }
    play({204, 1}, 100);
    ASSERT_FALSE(driver->frames.empty());
    // 8 glyphs of width 6 from the left edge of the centred text.
    const int w = width();
    const int left = w - 8 * 6 - (w - 1 - 8 * 6) / 2; // laid right-aligned, then centred
    const RowBuffer& shown = driver->frames[0];
    const char* expected = "09:05:03";
    for (int i = 0; i < 8; ++i) {
        std::uint8_t byte = 0;
        for (int b = 0; b < 8; ++b) {
            const int column = left + 6 * i + b;
            if (column < w && shown[0][static_cast<std::size_t>(column)] != kDark && b < 6)
                byte = static_cast<std::uint8_t>(byte | (0x80 >> b));
        }
        EXPECT_EQ(byte, static_cast<std::uint8_t>(expected[i]) & 0xFC) << i;
    }
}

TEST_F(Interpreter, PictureBlocksCombineTheirPlanes)
{
    Picture& p = store->pictures[0];
    for (int g = 0; g < 18; ++g) {
        p[static_cast<std::size_t>(2 * g)] = PictureBlock{8, 1, 0xF0};   // first plane: left four
        p[static_cast<std::size_t>(2 * g + 1)] = PictureBlock{8, 1, 0x3C}; // second plane: middle four
    }
    play({224}, 1000);
    ASSERT_EQ(driver->frames.size(), 112u); // 14 groups of 8 columns
    const auto& row0 = driver->frames.back()[0];
    // Columns 0-7: red, red, yellow, yellow, green, green, dark, dark.
    const std::uint8_t expected[8] = {kRed, kRed, kYellow, kYellow, kGreen, kGreen, kDark, kDark};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(row0[static_cast<std::size_t>(c)], expected[c]) << c;
}

TEST_F(Interpreter, ClearAnimationsEndDark)
{
    for (int clear : {249, 250, 251, 252, 253, 254, 255}) {
        play({'W', clear}, 1000);
        EXPECT_TRUE(litColumns(driver->frames.back(), width()).empty()) << clear;
        for (int t = 0; t < 10; ++t)
            EXPECT_TRUE(litColumns(driver->frames.back(), width(), t).empty()) << clear;
    }
    // Clearing upwards: one LED row per pause of 4 frames on a one-row panel.
    play({'W', 250}, 1000);
    const std::size_t before = 16; // the glyph's steps
    ASSERT_EQ(driver->frames.size(), before + 40);
    EXPECT_TRUE(litColumns(driver->frames[before + 3], width(), 0).empty());
    EXPECT_FALSE(litColumns(driver->frames[before + 3], width(), 1).empty());
}

TEST_F(Interpreter, EffectsRevealThePreparedText)
{
    for (int effect : {240, 241, 242, 243, 244, 245, 246, 247}) {
        play({effect, 'I', 198}, 2000);
        ASSERT_FALSE(driver->frames.empty()) << effect;
        EXPECT_EQ(litColumns(driver->frames.back(), width()).size(), 1u) << effect;
        for (int t = 0; t < 10; ++t)
            EXPECT_EQ(litColumns(driver->frames.back(), width(), t).size(), 1u) << effect << " row " << t;
    }
}

TEST_F(Interpreter, AStreamThatShowsNothingStillStops)
{
    // An empty shot compiles to the restart byte alone; an endless repeat of
    // nothing is no better. Both must still reach the stop check.
    for (auto stream : {std::initializer_list<int>{192}, std::initializer_list<int>{208, 0, 199}}) {
        play(stream, 100, 4399175, 5);
        EXPECT_TRUE(driver->frames.empty());
        EXPECT_GE(driver->sleptMs, 5);
    }
    // Static text laid again and again (prepare, the date, restart) shifts
    // the hidden buffer without a frame: the shifts weigh like bytes, so the
    // same budget ends it after a few passes, not after thousands.
    play({246, 212, 192}, 100, 4399175, 5);
    EXPECT_TRUE(driver->frames.empty());
    EXPECT_GE(driver->sleptMs, 5);
    EXPECT_LT(driver->stopChecks, 300);
}

TEST_F(Interpreter, StopRequestEndsTheRowAtItsNextWait)
{
    play({'I', 192}, 1);
    EXPECT_EQ(driver->frames.size(), 1u);
}

} // namespace
} // namespace mirage

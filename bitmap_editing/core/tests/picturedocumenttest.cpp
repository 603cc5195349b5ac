/*
 * Checks the picture document: its file form, the packing of colours into two planes, changes of
 * panel model, moves and the clipboard. A picture is cut into groups of eight columns, and a group
 * gives one block for the first plane and one for the second. What the editor writes is compared
 * with what the panel link's reader delivers and with the picture opened again. Cells lie in a
 * buffer larger than the picture, and several tests depend on which operations reach the cells
 * outside it and which stop at the edge.
 */
#include "bitmap_editing/core/picturedocument.h"

#include "common/textfile.h"
#include "common/testsupport/tempsuitehome.h"
#include "panel_link/documents/userdata.h"

#include <QFile>

#include <gtest/gtest.h>

namespace bitmapedit {
namespace {

using lumiscroll::Language;

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// These are the colours of both kinds of model together, so the pattern also holds some that a
// given model cannot store.
constexpr std::uint32_t kColourCycle[] = {kDark, kRed, kGreen, kYellow, kRedDark};

// Every pixel of the picture and its margin set from its position.
void paintPattern(PictureDocument& doc)
{
    for (int x = 0; x < kPictureColumns; ++x)
        for (int y = 0; y < kPictureRows; ++y)
            doc.cells[x][y] = kColourCycle[(x * 7 + y * 3) % 5];
    // Colours foreign to the model are converted before writing. Without this the picture read
    // back could not equal the painted one.
    convertToModel(doc);
}

// A red single-row model of the default panel's size.
std::optional<lumiscroll::PanelCode> redModelOfDefaultSize()
{
    const lumiscroll::PanelFields d = lumiscroll::decodePanelCode(lumiscroll::kDefaultSingleRowCode);
    for (const lumiscroll::PanelModel& m : lumiscroll::panelModelTable()) {
        const lumiscroll::PanelFields f = lumiscroll::decodePanelCode(m.code);
        // Size and module must match as well as the colour set, so that a file written for the
        // default panel still fits after its code is exchanged.
        if (f.colorSet == 0 && !f.multiLine && f.widthLeds() == d.widthLeds() && f.heightLeds() == d.heightLeds() &&
            f.panelModul == d.panelModul)
            return m.code;
    }
    return std::nullopt;
}

class SamplePictureTest : public ::testing::TestWithParam<const char*> { };

TEST_P(SamplePictureTest, testSampleReadsAndWritesBackUnchanged)
{
    const QString sample = QStringLiteral(LUMISCROLL_SAMPLES_DIR "/pictures/") + QString::fromLatin1(GetParam());
    PictureDocument doc;
    const OpenOutcome outcome = openPictureFile(sample, doc, Language::English);
    ASSERT_FALSE(outcome.failed()) << outcome.shownCode;
    EXPECT_TRUE(outcome.dataRead);
    const QString copy = lumiscroll::test::freshFolder() + QStringLiteral("/copy.pct");
    ASSERT_TRUE(writePictureFile(copy, doc));
    EXPECT_EQ(fileBytes(copy), fileBytes(sample));
}

INSTANTIATE_TEST_SUITE_P(Samples, SamplePictureTest, ::testing::Values("arrow.pct", "colours.pct", "frame.pct"));

// Every single-row model: the written blocks are what the reader delivers,
// slot by slot, and opening gives back the picture.
TEST(PictureDocumentTest, testEveryModelWritesWhatTheReaderReadsBack)
{
    for (const lumiscroll::PanelModel& m : lumiscroll::panelModelTable()) {
        SCOPED_TRACE(m.name);
        PictureDocument doc = newPictureDocument(m.code);
        // Multi-line models are passed over, so the round trip below covers single-row ones.
        if (doc.multiLineFlg)
            continue;
        paintPattern(doc);
        const QString path = lumiscroll::test::freshFolder() + QStringLiteral("/p.pct");
        ASSERT_TRUE(writePictureFile(path, doc));

        wirelink::PictureUserData buffer{};
        ASSERT_EQ(wirelink::documents::readPictureUserData(path, buffer), 0);
        const QList<Block> blocks = packPicture(doc);
        ASSERT_EQ(blocks.size(), doc.bandCount() * doc.blocksPerBand());
        for (int i = 0; i < blocks.size(); ++i) {
            const int band = i / doc.blocksPerBand();
            const int k = i % doc.blocksPerBand();
            // The reader's buffer keeps 72 slots of 22 bytes for each band, however many blocks
            // the band really has. Block 0 of band 1 thus starts at byte 72 * 22 = 1584.
            const auto* slot = buffer.data() + (band * 72 + k) * 22;
            // Blocks can be shorter than their slot, so the comparison runs over the block's own
            // length.
            ASSERT_EQ(QByteArray(reinterpret_cast<const char*>(slot), blocks[i].size()), blocks[i]) << i;
        }

        PictureDocument reread;
        ASSERT_FALSE(openPictureFile(path, reread, Language::English).failed());
        // The painted margin is left out of this comparison, because opening does not bring it
        // back.
        for (int x = 0; x < doc.pictureWidth; ++x)
            for (int y = 0; y < doc.pictureHeight; ++y)
                ASSERT_EQ(reread.pixel(x, y), doc.pixel(x, y)) << x << "," << y;
        EXPECT_EQ(reread.pixel(doc.pictureWidth, 0), kDark); // the margin is not in the file
    }
}

TEST(PictureDocumentTest, testHeadLinesOfTheDefaultPanel)
{
    const QStringList lines = pictureFileLines(newPictureDocument(lumiscroll::kDefaultSingleRowCode));
    // A width of 112 makes 14 groups, and two planes make 28 blocks, one line each after the nine
    // head lines.
    ASSERT_EQ(lines.size(), 9 + 28);
    EXPECT_EQ(lines[5], QStringLiteral("No\t3\t10\t112"));
    EXPECT_EQ(lines[6], QStringLiteral("1\t28\t0\t1\t3"));
    // A block of 12 bytes, two at its head and ten rows, taken 28 times gives 336.
    EXPECT_EQ(lines[7], QStringLiteral("336\t336"));
    EXPECT_EQ(lines[9], QStringLiteral("080100000000000000000000"));
}

// The cell is the colour put in, first and second are the planes it must set, and unpacked is the
// colour that comes back on the same kind of model.
struct PlaneCase {
    std::uint32_t cell;
    bool colourModel;
    bool first;
    bool second;
    std::uint32_t unpacked;
};

class PlanePackingTest : public ::testing::TestWithParam<PlaneCase> { };

TEST_P(PlanePackingTest, testColourPacksIntoItsPlanesAndUnpacksForTheModel)
{
    const PlaneCase& c = GetParam();
    PictureDocument doc = newPictureDocument(lumiscroll::kDefaultSingleRowCode);
    // The flag is changed directly and the cells are not converted, so the packer also meets
    // colours that do not belong to the model.
    doc.colorVersionFlg = c.colourModel;
    doc.setPixel(9, 0, c.cell); // group 1, column 1, top row: row byte 9
    const QList<Block> blocks = packPicture(doc);
    // Group 1 owns blocks 2 and 3, one for each plane. Column 0 is the highest bit, so column 1 is
    // 0x40, and the 2 skips the head of the block.
    EXPECT_EQ(static_cast<std::uint8_t>(blocks[2][2 + 9]), c.first ? 0x40 : 0);
    EXPECT_EQ(static_cast<std::uint8_t>(blocks[3][2 + 9]), c.second ? 0x40 : 0);

    wirelink::PictureUserData buffer{};
    // The default panel has a single band, so the slot number is simply the block number.
    for (int k = 0; k < blocks.size(); ++k)
        std::copy(blocks[k].begin(), blocks[k].end(), buffer.begin() + k * 22);
    PictureDocument unpacked = doc;
    // The cells are cleared first, so a pixel found afterwards can come from the planes alone.
    unpacked.cells = {};
    unpackPicture(buffer, unpacked);
    EXPECT_EQ(unpacked.pixel(9, 0), c.unpacked);
}

// The packing loses information where a model lacks a colour. On a red model yellow sets both
// planes and returns as red, and green returns as dark red; a value outside the palette sets no
// plane and returns dark.
INSTANTIATE_TEST_SUITE_P(Colours, PlanePackingTest,
                         ::testing::Values(PlaneCase{kDark, true, false, false, kDark},
                                           PlaneCase{kRed, true, true, false, kRed},
                                           PlaneCase{kGreen, true, false, true, kGreen},
                                           PlaneCase{kYellow, true, true, true, kYellow},
                                           PlaneCase{kRedDark, true, false, true, kGreen},
                                           PlaneCase{kRed, false, true, false, kRed},
                                           PlaneCase{kRedDark, false, false, true, kRedDark},
                                           PlaneCase{kYellow, false, true, true, kRed},
                                           PlaneCase{kGreen, false, false, true, kRedDark},
                                           PlaneCase{0x123456, true, false, false, kDark}));

TEST(PictureDocumentTest, testRedAndBackTurnsYellowRedForGood)
{
    PictureDocument doc = newPictureDocument(lumiscroll::kDefaultSingleRowCode);
    doc.setPixel(0, 0, kYellow);
    doc.setPixel(1, 0, kGreen);
    doc.setPixel(-2, -2, kGreen); // margin cells are converted too
    // Yellow and red both become red, so the way back cannot tell them apart. Green and dark red
    // stand for each other and survive the round trip.
    convertToRed(doc);
    EXPECT_EQ(doc.pixel(0, 0), kRed);
    EXPECT_EQ(doc.pixel(1, 0), kRedDark);
    convertToColour(doc);
    EXPECT_EQ(doc.pixel(0, 0), kRed);
    EXPECT_EQ(doc.pixel(1, 0), kGreen);
    EXPECT_EQ(doc.pixel(-2, -2), kGreen);
}

TEST(PictureDocumentTest, testRedModelOpensBothPlanesAsRed)
{
    const std::optional<lumiscroll::PanelCode> red = redModelOfDefaultSize();
    ASSERT_TRUE(red);
    PictureDocument colour = newPictureDocument(lumiscroll::kDefaultSingleRowCode);
    // Yellow sets both planes and green the second alone. The red model reads the same bits as
    // kRed and kRedDark.
    colour.setPixel(3, 3, kYellow);
    colour.setPixel(4, 3, kGreen);
    colour.panelCode = *red; // a colour picture stored under a red panel's code
    const QString path = lumiscroll::test::freshFolder() + QStringLiteral("/red.pct");
    ASSERT_TRUE(writePictureFile(path, colour));
    PictureDocument doc;
    const OpenOutcome outcome = openPictureFile(path, doc, Language::English);
    ASSERT_FALSE(outcome.failed()) << outcome.shownCode;
    ASSERT_TRUE(outcome.dataRead);
    EXPECT_FALSE(doc.colorVersionFlg);
    EXPECT_EQ(doc.pixel(3, 3), kRed);
    EXPECT_EQ(doc.pixel(4, 3), kRedDark);
}

TEST(PictureDocumentTest, testMovesKeepPixelsInTheMarginForTwoMoves)
{
    PictureDocument doc = newPictureDocument(lumiscroll::kDefaultSingleRowCode);
    // This is the last pixel of the 112 by 10 picture, so one move right and one down already put
    // it in the margin.
    doc.setPixel(111, 9, kRed);
    shiftPicture(doc, Shift::Right);
    shiftPicture(doc, Shift::Down);
    EXPECT_EQ(doc.pixel(112, 10), kRed);
    shiftPicture(doc, Shift::Left);
    shiftPicture(doc, Shift::Up);
    EXPECT_EQ(doc.pixel(111, 9), kRed);
    // A third move runs past the two margin cells and the pixel is lost, so the moves back bring
    // in dark cells.
    for (int i = 0; i < 3; ++i)
        shiftPicture(doc, Shift::Right);
    for (int i = 0; i < 3; ++i)
        shiftPicture(doc, Shift::Left);
    EXPECT_EQ(doc.pixel(111, 9), kDark);
}

TEST(PictureDocumentTest, testReplaceLeavesTheMarginAlone)
{
    PictureDocument doc = newPictureDocument(lumiscroll::kDefaultSingleRowCode);
    doc.setPixel(0, 0, kGreen);
    doc.setPixel(111, 9, kGreen);
    doc.setPixel(112, 9, kGreen);
    // The first and the last pixel of the picture change, and the cell just past the right edge
    // keeps its green.
    replaceColour(doc, kGreen, kYellow);
    EXPECT_EQ(doc.pixel(0, 0), kYellow);
    EXPECT_EQ(doc.pixel(111, 9), kYellow);
    EXPECT_EQ(doc.pixel(112, 9), kGreen);
}

TEST(PictureClipboardTest, testPasteIntoARedPictureConvertsAndKeepsTheWholeArea)
{
    PictureDocument source = newPictureDocument(lumiscroll::kDefaultSingleRowCode);
    source.pictureWidth = 144;
    source.pictureHeight = 70;
    source.setPixel(0, 0, kYellow);
    source.setPixel(1, 0, kGreen);
    source.setPixel(143, 69, kRed);
    const QByteArray block = pictureClipboardBlock(source);
    // The block holds 144 columns of 70 cells of four bytes, which is 40320. Cells go column by
    // column, so column 1 starts at byte 70 * 4 = 280.
    ASSERT_EQ(block.size(), 40320);
    EXPECT_EQ(static_cast<std::uint8_t>(block[70 * 4]), 0x00); // column 1 row 0: green, low byte 0
    EXPECT_EQ(static_cast<std::uint8_t>(block[70 * 4 + 1]), 0xFF);

    PictureDocument target = newPictureDocument(lumiscroll::kDefaultSingleRowCode);
    // With the flag off, pasting has to convert the incoming colours, as the checks on yellow and
    // green show.
    target.colorVersionFlg = false;
    ASSERT_TRUE(pasteClipboardBlock(block, target));
    EXPECT_EQ(target.pixel(0, 0), kRed);
    EXPECT_EQ(target.pixel(1, 0), kRedDark);
    EXPECT_EQ(target.pixel(143, 69), kRed); // outside the picture, kept in the buffer
    EXPECT_FALSE(pasteClipboardBlock(block.left(100), target));
}

TEST(PictureDocumentTest, testColourChoicesFollowTheModel)
{
    EXPECT_EQ(colourOf(ColourChoice::Colour2, true), kGreen);
    EXPECT_EQ(colourOf(ColourChoice::Colour2, false), kRedDark);
    EXPECT_EQ(colourOf(ColourChoice::Colour3, true), kYellow);
    // A red model has no third colour, so the choice gives dark and choiceForModel falls back to
    // Colour1. Colour2 exists on both kinds and stays chosen, though it stands for another colour.
    EXPECT_EQ(colourOf(ColourChoice::Colour3, false), kDark);
    EXPECT_EQ(choiceForModel(ColourChoice::Colour3, false), ColourChoice::Colour1);
    EXPECT_EQ(choiceForModel(ColourChoice::Colour2, false), ColourChoice::Colour2);
}

TEST(PictureDocumentTest, testMissingFileResetsTheHeadAndKeepsTheCells)
{
    PictureDocument doc = newPictureDocument(lumiscroll::kDefaultSingleRowCode);
    // A width other than the default shows that the failed opening resets the head to 112 columns,
    // while the green cell proves the buffer was not cleared.
    doc.pictureWidth = 80;
    doc.setPixel(5, 5, kGreen);
    const OpenOutcome outcome =
        openPictureFile(lumiscroll::test::freshFolder() + QStringLiteral("/none.pct"), doc, Language::English);
    EXPECT_EQ(outcome.shownCode, 128);
    EXPECT_EQ(outcome.text, QStringLiteral("Picture file not found."));
    EXPECT_EQ(doc.pictureWidth, 112);
    EXPECT_EQ(doc.pixel(5, 5), kGreen);
}

} // namespace
} // namespace bitmapedit

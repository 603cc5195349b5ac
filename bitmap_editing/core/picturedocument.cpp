/*
 * Keeps a picture as a grid of colour values and converts it to and from the two bit planes that
 * the file stores. Opening reads the head, takes size, module type and colour model from the panel
 * code, and only then unpacks the blocks, since unpacking depends on all three. Saving packs the
 * picture again and writes each block as a line of hex. Moves and model conversions work on the
 * picture plus its margin, while packing and colour replacement use the picture alone.
 */
#include "bitmap_editing/core/picturedocument.h"

#include "common/textfile.h"
#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/heads.h"
#include "panel_link/documents/userdata.h"

#include <algorithm>

namespace bitmapedit {
namespace {

constexpr FailureTexts kPictureFailures[] = {
    {1, "Unspecific error of Picture file.", "Nešpecifikovaná chyba Obrázkového súboru."},
    {128, "Picture file not found.", "Nenájdený obrázkový súbor."},
    {129, "Picture file is damaged.", "Obrázkový súbor je poškodený."},
    {130, "Uncorrect version of Picture file.", "Nekorektná verzia obrázkového súboru."},
    {132, "Too old version of Picture file.", "Priliš stará verzia obrázkového súboru."},
    {133, "Uncorrect panel code in Picture file.", "Nekorektný kód panelu v obrázkovom súbore."},
    {135, "", ""},
    {136, "Picture file data read error.", "Chyba pri nacítaní dát z obrázkového súboru."},
};
// The six head entries must stay in front, as the head stage looks only at these; 135 and 136 can
// stop only the data stage.
constexpr std::span<const FailureTexts> kHeadFailures(kPictureFailures, 6);
constexpr std::span<const FailureTexts> kDataFailures(kPictureFailures);

constexpr int kBlockHeadBytes = 2;
constexpr int kClipboardBytes = kMaxPictureWidth * kMaxPictureHeight * 4;

// Yellow sits in both planes, red in the first alone, green and dark red in the second alone. The
// last two share one bit pattern, so reading the planes back needs the colour model.
bool inFirstPlane(std::uint32_t c)
{
    return c == kRed || c == kYellow;
}

bool inSecondPlane(std::uint32_t c)
{
    return c == kGreen || c == kRedDark || c == kYellow;
}

std::uint32_t colourOfPlanes(bool first, bool second, bool colourModel)
{
    // A red panel has no yellow, so both bits set give plain red there.
    if (first && second)
        return colourModel ? kYellow : kRed;
    if (second)
        return colourModel ? kGreen : kRedDark;
    return first ? kRed : kDark;
}

QString hexBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// The cells the moves and conversions work on: the picture of the current
// size and its margin, from the buffer's first cell.
int windowColumns(const PictureDocument& doc)
{
    // A width of 112 gives 116 columns; the largest, 144, gives exactly the 148 of the buffer.
    return std::min(doc.pictureWidth + 2 * kPictureMargin, kPictureColumns);
}

int windowRows(const PictureDocument& doc)
{
    return std::min(doc.pictureHeight + 2 * kPictureMargin, kPictureRows);
}

template <class Change>
void forEachWindowCell(PictureDocument& doc, Change change)
{
    for (int x = 0; x < windowColumns(doc); ++x)
        for (int y = 0; y < windowRows(doc); ++y)
            change(doc.cells[x][y]);
}

void resetHeadAfterFailure(PictureDocument& doc)
{
    doc.panelCode = lumiscroll::kDefaultSingleRowCode;
    doc.panelName.clear();
    doc.authorName = QStringLiteral("Unknown");
    doc.projectMemo = QStringLiteral("Comment of new file.");
    doc.colorVersionFlg = true;
    doc.multiLineFlg = false;
    doc.pictureWidth = 112;
    doc.pictureHeight = 10;
    // The default panel's module type too, so that the band height matches
    // the 10 rows of the default size.
    doc.panelModul = 3;
}

} // namespace

std::uint32_t colourOf(ColourChoice choice, bool colourModel)
{
    switch (choice) {
    case ColourChoice::Colour1:
        return kRed;
    case ColourChoice::Colour2:
        return colourModel ? kGreen : kRedDark;
    case ColourChoice::Colour3:
        // On a red panel this paints dark, unless choiceForModel has first turned the choice into
        // Colour1.
        return colourModel ? kYellow : kDark;
    case ColourChoice::Delete:
        break;
    }
    return kDark;
}

ColourChoice choiceForModel(ColourChoice choice, bool colourModel)
{
    if (!colourModel && choice == ColourChoice::Colour3)
        return ColourChoice::Colour1;
    return choice;
}

bool applyPanelCode(PictureDocument& doc, lumiscroll::PanelCode code)
{
    if (!lumiscroll::panelModelName(code))
        return false;
    const lumiscroll::PanelFields fields = lumiscroll::decodePanelCode(code);
    doc.panelCode = code;
    doc.panelModul = fields.panelModul;
    doc.multiLineFlg = fields.multiLine;
    doc.colorVersionFlg = fields.colorSet != 0;
    // The caps keep pixel and setPixel inside the buffer: the last picture column is then 143 + 2
    // = 145, of 0 to 147.
    doc.pictureWidth = std::min(fields.widthLeds(), kMaxPictureWidth);
    doc.pictureHeight = std::min(fields.heightLeds(), kMaxPictureHeight);
    return true;
}

PictureDocument newPictureDocument(lumiscroll::PanelCode panelCode)
{
    PictureDocument doc;
    // An unknown code is kept, together with the default size of 112 x 10 and module type 3.
    if (!applyPanelCode(doc, panelCode))
        doc.panelCode = panelCode;
    return doc;
}

// Blocks come in pairs, one pair for eight columns: block 0 is the first plane of columns 0 to 7,
// block 1 the second plane of the same columns. A 112 x 10 picture is one band of 28 blocks of 12
// bytes. Columns past the last full eight and rows past the last full band are left out.
QList<Block> packPicture(const PictureDocument& doc)
{
    const int r = doc.bandHeight();
    QList<Block> blocks;
    for (int band = 0; band < doc.bandCount(); ++band)
        for (int k = 0; k < doc.blocksPerBand(); ++k) {
            const int group = k / 2;
            Block block(kBlockHeadBytes + r, '\0');
            block[0] = 8;
            block[1] = 1;
            for (int j = 0; j < r; ++j) {
                std::uint8_t row = 0;
                for (int c = 0; c < 8; ++c) {
                    // Row byte j counts from the bottom of the band: with 10 rows, j 0 of band 1
                    // is y = 10 + 10 - 1 - 0 = 19.
                    const std::uint32_t cell = doc.pixel(8 * group + c, band * r + r - 1 - j);
                    if (k % 2 == 0 ? inFirstPlane(cell) : inSecondPlane(cell))
                        row = static_cast<std::uint8_t>(row | (0x80 >> c));
                }
                block[kBlockHeadBytes + j] = static_cast<char>(row);
            }
            blocks << block;
        }
    return blocks;
}

// Size, module type and colour model must be set beforehand. Only cells in full bands and groups
// are written, so the caller clears the picture first.
void unpackPicture(const wirelink::PictureUserData& buffer, PictureDocument& doc)
{
    const int r = doc.bandHeight();
    const int groups = std::min(doc.pictureWidth / 8, wirelink::documents::kPictureBlockSlots / 2);
    const int bands = std::min(doc.bandCount(), wirelink::documents::kPictureBands);
    for (int band = 0; band < bands; ++band)
        for (int group = 0; group < groups; ++group) {
            // Each band takes its full number of slots in the buffer, however narrow the picture
            // is. With 72 slots, group 3 of band 1 starts at slot 72 + 6 = 78 and its second plane
            // is slot 79.
            const std::size_t first =
                static_cast<std::size_t>((band * wirelink::documents::kPictureBlockSlots + 2 * group) *
                                         wirelink::documents::kSlotBytes);
            const std::size_t second = first + wirelink::documents::kSlotBytes;
            for (int j = 0; j < r; ++j)
                for (int c = 0; c < 8; ++c) {
                    const int mask = 0x80 >> c;
                    const bool p1 = (buffer[first + 2 + j] & mask) != 0;
                    const bool p2 = (buffer[second + 2 + j] & mask) != 0;
                    doc.setPixel(8 * group + c, band * r + r - 1 - j, colourOfPlanes(p1, p2, doc.colorVersionFlg));
                }
        }
}

void convertToColour(PictureDocument& doc)
{
    forEachWindowCell(doc, [](std::uint32_t& cell) {
        if (cell == kRedDark)
            cell = kGreen;
    });
}

// Not fully reversible: convertToColour turns dark red back into green, but a yellow cell made red
// here stays red.
void convertToRed(PictureDocument& doc)
{
    forEachWindowCell(doc, [](std::uint32_t& cell) {
        if (cell == kYellow)
            cell = kRed;
        else if (cell == kGreen)
            cell = kRedDark;
    });
}

void convertToModel(PictureDocument& doc)
{
    if (doc.colorVersionFlg)
        convertToColour(doc);
    else
        convertToRed(doc);
}

void shiftPicture(PictureDocument& doc, Shift direction)
{
    const int columns = windowColumns(doc);
    const int rows = windowRows(doc);
    auto& c = doc.cells;
    switch (direction) {
    case Shift::Right:
        // Runs from the far end so that each column is read before it is overwritten; the other
        // direction would spread column 0 over the whole window. The left shift runs forwards for
        // the same reason.
        for (int x = columns - 1; x > 0; --x)
            std::copy_n(c[x - 1].begin(), rows, c[x].begin());
        std::fill_n(c[0].begin(), rows, kDark);
        break;
    case Shift::Left:
        for (int x = 0; x + 1 < columns; ++x)
            std::copy_n(c[x + 1].begin(), rows, c[x].begin());
        std::fill_n(c[columns - 1].begin(), rows, kDark);
        break;
    case Shift::Down:
        for (int x = 0; x < columns; ++x) {
            // Cells below the window take no part and stay put. The vacated top cell still holds
            // its old value until it is set dark.
            std::shift_right(c[x].begin(), c[x].begin() + rows, 1);
            c[x][0] = kDark;
        }
        break;
    case Shift::Up:
        for (int x = 0; x < columns; ++x) {
            std::shift_left(c[x].begin(), c[x].begin() + rows, 1);
            c[x][rows - 1] = kDark;
        }
        break;
    }
}

void replaceColour(PictureDocument& doc, std::uint32_t from, std::uint32_t to)
{
    for (int x = 0; x < doc.pictureWidth; ++x)
        for (int y = 0; y < doc.pictureHeight; ++y)
            if (doc.pixel(x, y) == from)
                doc.setPixel(x, y, to);
}

QStringList pictureFileLines(const PictureDocument& doc)
{
    const int blocks = doc.blocksPerBand();
    // For 112 x 10 this is 28 * (10 + 2) = 336 bytes; a second band would bring the total to 672.
    // The same sizes drive packPicture, so the figures agree with the data lines.
    const int bytesPerBand = blocks * (doc.bandHeight() + kBlockHeadBytes);
    const QChar tab(u'\t');
    QStringList lines;
    lines << wirelink::documents::kPictureHeader << QString::number(doc.panelCode) + tab + doc.panelName
          << doc.authorName << doc.projectMemo << QStringLiteral("Unknown")
          << QStringLiteral("%1\t%2\t%3\t%4")
                 .arg(doc.multiLineFlg ? QStringLiteral("Yes") : QStringLiteral("No"))
                 .arg(doc.panelModul)
                 .arg(doc.pictureHeight)
                 .arg(doc.pictureWidth)
          << QStringLiteral("1\t%1\t0\t%2\t%3").arg(blocks).arg(doc.colorVersionFlg ? 1 : 0).arg(doc.colorVersionFlg ? 3 : 2)
          << QStringLiteral("%1\t%2").arg(bytesPerBand).arg(bytesPerBand * doc.bandCount())
          << wirelink::documents::kDataArrayMark;
    for (const Block& block : packPicture(doc))
        lines << hexBytes(block);
    return lines;
}

bool writePictureFile(const QString& path, const PictureDocument& doc)
{
    return lumiscroll::writeTextLines(path, pictureFileLines(doc));
}

OpenOutcome openPictureFile(const QString& path, PictureDocument& doc, lumiscroll::Language language)
{
    wirelink::documents::PictureHead head;
    const std::int32_t headResult = wirelink::documents::readPictureHead(path, head);
    if (std::optional<OpenOutcome> failure = failureFor(headResult, kHeadFailures, language)) {
        resetHeadAfterFailure(doc);
        return *failure;
    }
    doc.panelName = head.panelName;
    doc.authorName = head.authorName;
    doc.projectMemo = head.projectMemo;
    doc.multiLineFlg = head.multiLineFlg;
    doc.panelModul = head.panelModul;
    doc.pictureHeight = head.pictureHeight;
    doc.pictureWidth = head.pictureWidth;
    // Size, module type and multi-line flag from the head do not outlast this call: a known code
    // overwrites them, an unknown one leads to the reset.
    if (!applyPanelCode(doc, head.panelCode)) {
        resetHeadAfterFailure(doc);
        return unknownPanelFailure(wirelink::documents::PictureFileResult::kUnknownPanel, language);
    }
    // Cleared only once head and panel code are accepted, so an earlier failure leaves the old
    // picture and a later one leaves it dark.
    doc.cells = {};

    wirelink::PictureUserData buffer{};
    const std::int32_t dataResult = wirelink::documents::readPictureUserData(path, buffer);
    if (std::optional<OpenOutcome> failure = failureFor(dataResult, kDataFailures, language)) {
        resetHeadAfterFailure(doc);
        return *failure;
    }
    OpenOutcome outcome;
    // A result that is neither 0 nor in the table is no failure here, but dataRead stays false and
    // the picture dark.
    if (dataResult == 0) {
        outcome.dataRead = true;
        unpackPicture(buffer, doc);
    }
    return outcome;
}

QByteArray pictureClipboardBlock(const PictureDocument& doc)
{
    QByteArray block(kClipboardBytes, '\0');
    qsizetype at = 0;
    // Covers the largest picture, not the current one, so the block is 144 * 70 * 4 = 40320 bytes
    // whatever the size. Yellow, 0x00FFFF, becomes the bytes FF FF 00 00.
    for (int x = 0; x < kMaxPictureWidth; ++x)
        for (int y = 0; y < kMaxPictureHeight; ++y, at += 4) {
            const std::uint32_t value = doc.pixel(x, y);
            for (int b = 0; b < 4; ++b)
                block[at + b] = static_cast<char>((value >> (8 * b)) & 0xFFu);
        }
    return block;
}

bool pasteClipboardBlock(const QByteArray& block, PictureDocument& doc)
{
    if (block.size() != kClipboardBytes)
        return false;
    qsizetype at = 0;
    for (int x = 0; x < kMaxPictureWidth; ++x)
        for (int y = 0; y < kMaxPictureHeight; ++y, at += 4) {
            std::uint32_t value = 0;
            // The cast to an unsigned byte comes first because char may be signed: FF would
            // otherwise widen to all ones and spoil the higher bytes.
            for (int b = 0; b < 4; ++b)
                value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(block.at(at + b))) << (8 * b);
            doc.setPixel(x, y, value);
        }
    // Has to follow the loop, since it works on the cells just pasted; on a red panel a pasted
    // yellow picture cell becomes red.
    convertToModel(doc);
    return true;
}

} // namespace bitmapedit

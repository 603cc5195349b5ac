#pragma once
// The picture document of Pixelsmith: the 148 x 74 buffer of colour values,
// the colour models of red and colour panels, the packing into blocks and
// back, and the writer and loader of the *.pct file.
//
// Picture pixel (x, y), x from the left and y from the top, lives at
// cells[x + 2][y + 2]; the cells around the picture are a margin the moves
// use and the drawing, packing and colour replace ignore.

#include "bitmap_editing/core/dotgrid.h"
#include "bitmap_editing/core/openfailure.h"
#include "common/panelcode.h"
#include "wirelink/wirelink.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace bitmapedit {

// Colour values, 0x00BBGGRR.
inline constexpr std::uint32_t kDark = 0;
inline constexpr std::uint32_t kRed = 0x0000FF;
inline constexpr std::uint32_t kGreen = 0x00FF00;
inline constexpr std::uint32_t kRedDark = 0x000080;
inline constexpr std::uint32_t kYellow = 0x00FFFF;

inline constexpr int kPictureColumns = 148;
inline constexpr int kPictureRows = 74;
inline constexpr int kMaxPictureWidth = 144;
inline constexpr int kMaxPictureHeight = 70;
inline constexpr int kPictureMargin = 2;

using LedBuffer = std::array<std::array<std::uint32_t, kPictureRows>, kPictureColumns>;

// The colour choices of the editor; what each paints depends on the model.
enum class ColourChoice { Delete, Colour1, Colour2, Colour3 };
std::uint32_t colourOf(ColourChoice choice, bool colourModel);
// A choice the model lacks becomes the nearest one it has (yellow on a red
// panel becomes red; green and dark red swap with the model).
ColourChoice choiceForModel(ColourChoice choice, bool colourModel);

struct PictureDocument {
    lumiscroll::PanelCode panelCode = lumiscroll::kDefaultSingleRowCode;
    QString panelName;
    QString authorName = QStringLiteral("Unknown");
    QString projectMemo = QStringLiteral("Comment of new file.");
    bool multiLineFlg = false;
    int panelModul = 3;
    int pictureWidth = 112;
    int pictureHeight = 10;
    bool colorVersionFlg = true;
    LedBuffer cells{};

    int bandHeight() const { return panelModul == 2 ? 8 : 10; }
    int bandCount() const { return pictureHeight / bandHeight(); }
    int blocksPerBand() const { return pictureWidth / 8 * 2; }
    std::uint32_t pixel(int x, int y) const { return cells[x + kPictureMargin][y + kPictureMargin]; }
    void setPixel(int x, int y, std::uint32_t colour) { cells[x + kPictureMargin][y + kPictureMargin] = colour; }

    bool operator==(const PictureDocument&) const = default;
};

// Sets the model values (module type, size, colour model, multi-line flag)
// from a known panel code; false and nothing changed for an unknown one.
bool applyPanelCode(PictureDocument& doc, lumiscroll::PanelCode code);
PictureDocument newPictureDocument(lumiscroll::PanelCode panelCode);

// One block: 8, 1, then one byte per row of the band, bottom row first.
using Block = QByteArray;
// Every band from the top, each band's blocks in order (even: first plane).
QList<Block> packPicture(const PictureDocument& doc);
// Sets the picture's cells from the reader's buffer (7 bands x 72 slots).
void unpackPicture(const wirelink::PictureUserData& buffer, PictureDocument& doc);

// Convert the picture window (the picture and its margin) to a model.
void convertToColour(PictureDocument& doc);
void convertToRed(PictureDocument& doc);
void convertToModel(PictureDocument& doc);

// Shifts the picture window (picture plus margin) by one cell.
void shiftPicture(PictureDocument& doc, Shift direction);

// Every picture cell holding from takes to; margin cells are left alone.
void replaceColour(PictureDocument& doc, std::uint32_t from, std::uint32_t to);

QStringList pictureFileLines(const PictureDocument& doc);
bool writePictureFile(const QString& path, const PictureDocument& doc);

// Reads path into doc the way Pixelsmith's open does: head, model values
// from the panel code, then the blocks. On a failure the head values go back
// to the new-document ones while the cells keep what they held.
OpenOutcome openPictureFile(const QString& path, PictureDocument& doc, lumiscroll::Language language);

// --- the clipboard block ("Lx_PCT_Picture_Data_v0") ---
// 144 columns x 70 rows of 32-bit little-endian values, column 0 first,
// each column from the top row down.
QByteArray pictureClipboardBlock(const PictureDocument& doc);
// False (doc unchanged) when the block is not of the format's size. The
// pasted cells are converted to the document's model.
bool pasteClipboardBlock(const QByteArray& block, PictureDocument& doc);

} // namespace bitmapedit

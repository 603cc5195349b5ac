#pragma once
// Reading a picture or a font for sending: the whole file is read and every
// hexadecimal pair checked before the port opens, so a damaged file fails
// with 129 (pictures) or 193 (fonts) and puts nothing on the line.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace wirelink {

struct PictureForSending {
    int panelModul = 0;
    int pictureWidth = 0;
    int colorField = 0;
    // The data bytes of each band, band 0 (the top band) first.
    std::vector<QByteArray> bands;
    // The characters of the head lines read up to "[Data Array]".
    std::int64_t headCharacters = 0;
};

struct FontForSending {
    int panelModul = 0;
    QByteArray data;
    std::int64_t headCharacters = 0;
};

std::int32_t readPictureForSending(const QString& fileName, PictureForSending& picture);
std::int32_t readFontForSending(const QString& fileName, FontForSending& font);

// Every pair of upper-case hexadecimal digits of line appended to out;
// false for an odd length or any other character.
bool appendHexPairs(const QString& line, QByteArray& out);

} // namespace wirelink

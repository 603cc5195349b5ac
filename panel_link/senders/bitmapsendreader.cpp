/*
 * Turns the text of a picture or font file into the bytes to send. Both readers load the lines,
 * compare the first with the expected header, take numbers from fixed places in the head, find the
 * data mark and decode the hexadecimal lines after it. Pictures are cut into bands, fonts stay one
 * block. The output object is complete only when the result is 0, since a bad data line can stop a
 * reader halfway.
 */
#include "panel_link/senders/bitmapsendreader.h"

#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/documenttext.h"
#include "panel_link/documents/heads.h"

#include <optional>

namespace wirelink {
namespace {

using namespace documents;

// Lower-case letters give -1 like any other foreign character, so "1f" is refused where "1F" is
// taken.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The field of a head line (1-based line and field numbers) as a number.
std::optional<std::int32_t> headNumber(const QStringList& lines, int line, int field)
{
    // A file or line that is too short gives no number, which the readers turn into the damaged
    // code, rather than an index past the end.
    if (lines.size() < line)
        return std::nullopt;
    const QStringList fields = lineFields(lines.at(line - 1));
    if (fields.size() < field)
        return std::nullopt;
    return parseDecimal(fields.at(field - 1));
}

// The index of the "[Data Array]" line and the characters of the lines
// before it and of the mark itself.
std::optional<qsizetype> dataArrayLine(const QStringList& lines, std::int64_t& headCharacters)
{
    headCharacters = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The mark's own line is counted before the comparison, so the sum includes it.
        headCharacters += lines.at(i).size();
        if (lines.at(i) == kDataArrayMark)
            return i;
    }
    return std::nullopt;
}

std::optional<DocumentText> loadText(const QString& fileName)
{
    LoadedDocument doc = loadDocument(fileName);
    // Every load status but Ok becomes an empty result, which both readers report as not found.
    if (doc.status != DocumentLoad::Ok)
        return std::nullopt;
    return std::move(doc.text);
}

} // namespace

// "1FA0" appends 1 * 16 + 15 = 31 and then 160. An empty line is valid and adds nothing. Pairs
// before a bad one stay in out, so the caller must drop out on false.
bool appendHexPairs(const QString& line, QByteArray& out)
{
    if (line.size() % 2 != 0)
        return false;
    for (qsizetype i = 0; i < line.size(); i += 2) {
        const int high = hexDigit(line.at(i));
        const int low = hexDigit(line.at(i + 1));
        if (high < 0 || low < 0)
            return false;
        out.append(static_cast<char>(high * 16 + low));
    }
    return true;
}

std::int32_t readPictureForSending(const QString& fileName, PictureForSending& picture)
{
    constexpr std::int32_t kDamaged = PictureFileResult::kDamaged;
    const std::optional<DocumentText> text = loadText(fileName);
    if (!text)
        return PictureFileResult::kNotFound;
    const QStringList& lines = text->lines;
    if (lines.isEmpty() || lines.first() != kPictureHeader)
        return kDamaged;
    const auto modul = headNumber(lines, 6, 2);
    if (!modul || (*modul != 2 && *modul != 3))
        return kDamaged;
    const int bandHeight = *modul == 2 ? 8 : 10;
    const auto height = headNumber(lines, 6, 3);
    const auto width = headNumber(lines, 6, 4);
    const auto colorField = headNumber(lines, 7, 4);
    const auto bytesPerBand = headNumber(lines, 8, 1);
    if (!height || !width || !colorField || !bytesPerBand || *height < 0 || *bytesPerBand < 0)
        return kDamaged;
    const auto mark = dataArrayLine(lines, picture.headCharacters);
    if (!mark)
        return kDamaged;

    picture.panelModul = *modul;
    picture.pictureWidth = *width;
    picture.colorField = *colorField;
    picture.bands.clear();
    // The division drops a remainder: height 20 with bands of 8 gives 2 bands.
    const int bands = *height / bandHeight;
    qsizetype next = *mark + 1;
    for (int b = 0; b < bands; ++b) {
        QByteArray band;
        // A line always goes whole, even past the band's byte count.
        while (band.size() < *bytesPerBand && next < lines.size()) {
            if (!appendHexPairs(lines.at(next++), band))
                return kDamaged;
        }
        picture.bands.push_back(std::move(band));
    }
    return 0;
}

std::int32_t readFontForSending(const QString& fileName, FontForSending& font)
{
    constexpr std::int32_t kDamaged = FontFileResult::kDamaged;
    const std::optional<DocumentText> text = loadText(fileName);
    if (!text)
        return FontFileResult::kNotFound;
    const QStringList& lines = text->lines;
    if (lines.isEmpty() || lines.first() != kFontHeader)
        return kDamaged;
    const auto modul = headNumber(lines, 6, 2);
    if (!modul || (*modul != 2 && *modul != 3))
        return kDamaged;
    const auto mark = dataArrayLine(lines, font.headCharacters);
    if (!mark)
        return kDamaged;
    font.panelModul = *modul;
    // appendHexPairs only adds to its output, so bytes of an earlier read must go first.
    font.data.clear();
    for (qsizetype i = *mark + 1; i < lines.size(); ++i) {
        if (!appendHexPairs(lines.at(i), font.data))
            return kDamaged;
    }
    return 0;
}

} // namespace wirelink

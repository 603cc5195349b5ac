/*
 * Decodes the hexadecimal lines of picture and font documents into the caller's fixed byte
 * buffers. The two file readers share one template: the head reader must succeed first, then the
 * file is loaded again and its lines go to the parser for that kind of document. The parsers judge
 * the first line, the module type and the data mark in that order before they decode anything.
 * Decoded bytes land in the buffer as the lines are read, so a failure midway leaves the earlier
 * slots or records already overwritten.
 */
#include "panel_link/documents/userdata.h"

#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/filechecks.h"
#include "panel_link/documents/heads.h"

#include <algorithm>
#include <optional>
#include <span>

namespace wirelink::documents {
namespace {

// Takes both letter cases; -1 marks a bad character, since 0 is a valid digit value.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// Decodes the first out.size() digit pairs of line; false when one of them
// is no pair of hexadecimal digits.
bool decodeHexPairs(const QString& line, std::span<std::uint8_t> out)
{
    // Only a line that is too short fails here; characters beyond the requested pairs are ignored.
    if (line.size() < static_cast<qsizetype>(out.size()) * 2)
        return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const qsizetype at = static_cast<qsizetype>(i) * 2;
        const int high = hexDigit(line.at(at));
        const int low = hexDigit(line.at(at + 1));
        // Pairs decoded before the bad one stay in out, so a failing line can leave it half
        // written.
        if (high < 0 || low < 0)
            return false;
        // The first digit is the high one: "1F" gives 1 * 16 + 15 = 31.
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

// Field `index` (from 0) of a head line as a number.
std::optional<std::int32_t> lineNumber(const QStringList& lines, qsizetype line, qsizetype index)
{
    if (line >= lines.size())
        return std::nullopt;
    const QStringList fields = lineFields(lines.at(line));
    if (index >= fields.size())
        return std::nullopt;
    return parseDecimal(fields.at(index));
}

// The line after the data mark, searched from line `from` on.
std::optional<qsizetype> dataStart(const QStringList& lines, qsizetype from)
{
    const qsizetype mark = lines.indexOf(kDataArrayMark, from);
    if (mark < 0)
        return std::nullopt;
    // May equal lines.size() when the mark is the last line, so callers test the index before
    // reading a line.
    return mark + 1;
}

// Rows in one band for a module type; an empty result makes the caller refuse the type.
std::optional<int> bandHeightOf(std::int32_t moduleType)
{
    if (moduleType == 2)
        return 8;
    if (moduleType == 3)
        return 10;
    return std::nullopt;
}

constexpr qsizetype kModuleLine = 5;     // line 6
constexpr qsizetype kPictureBlockLine = 6; // line 7

std::int32_t readPictureBlocks(const QStringList& lines, qsizetype first, int bandHeight, std::int32_t bands,
                               std::int32_t blocksPerBand, PictureUserData& buffer)
{
    using namespace PictureFileResult;
    // A head that claims more than the buffer holds is refused before
    // anything is copied.
    if (bands < 0 || bands > kPictureBands || blocksPerBand < 0 || blocksPerBand > kPictureBlockSlots)
        return kDataIncomplete;
    // In characters: 8-row bands need 2 * 8 + 4 = 20, which is 10 bytes; 10-row bands need 24,
    // which is 12.
    const qsizetype shortest = 2 * bandHeight + 4;
    qsizetype next = first;
    // Stays -1 when there are no bands or no blocks, so an empty picture ends as kDataIncomplete.
    qsizetype lastBytes = -1;
    for (std::int32_t band = 0; band < bands; ++band) {
        for (std::int32_t block = 0; block < blocksPerBand; ++block) {
            if (next >= lines.size())
                return kDataIncomplete;
            const QString& line = lines.at(next++);
            // Rounds down, so an odd last character is neither counted nor decoded.
            const qsizetype bytes = line.size() / 2;
            if (line.size() < shortest || bytes > kSlotBytes)
                return kDataIncomplete;
            // The step between bands is the full 72 slots, however few blocks the file has. Band
            // 1, block 2 starts at (72 + 2) * 22 = 1628; the last possible slot starts at 11066
            // and ends exactly at the buffer's 11088 bytes.
            const auto slot = static_cast<std::size_t>((band * kPictureBlockSlots + block) * kSlotBytes);
            if (!decodeHexPairs(line, std::span(buffer).subspan(slot, static_cast<std::size_t>(bytes))))
                return kDataIncomplete;
            lastBytes = bytes;
        }
    }
    // Lines left over, even blank ones, fail the picture. Earlier blocks may be longer than the
    // minimum, but the last must have exactly bandHeight + 2 bytes.
    const bool complete = next == lines.size() && lastBytes == bandHeight + 2;
    return complete ? 0 : kDataIncomplete;
}

std::int32_t readPictureDataLines(const QStringList& lines, PictureUserData& buffer)
{
    using namespace PictureFileResult;
    if (lines.isEmpty())
        return kDamaged;
    if (lines.first() != kPictureHeader)
        return kWrongHeader;
    const std::optional<std::int32_t> moduleType = lineNumber(lines, kModuleLine, 1);
    const std::optional<std::int32_t> height = lineNumber(lines, kModuleLine, 2);
    const std::optional<std::int32_t> blocksPerBand = lineNumber(lines, kPictureBlockLine, 1);
    if (!moduleType || !height || !blocksPerBand)
        return kDamaged;
    // The module type is judged before the band height divides anything.
    const std::optional<int> bandHeight = bandHeightOf(*moduleType);
    if (!bandHeight)
        return kBadModuleType;
    // The search starts below the head lines read above, so equal text in the head is not taken
    // for the mark.
    const std::optional<qsizetype> first = dataStart(lines, kPictureBlockLine + 1);
    if (!first)
        return kNoDataArray;
    // Whole bands only: a height of 16 with 8-row bands gives 2, and a remainder is dropped.
    return readPictureBlocks(lines, *first, *bandHeight, *height / *bandHeight, *blocksPerBand, buffer);
}

std::int32_t readFontDataLines(const QStringList& lines, FontUserData& buffer)
{
    using namespace FontFileResult;
    if (lines.isEmpty())
        return kDamaged;
    if (lines.first() != kFontHeader)
        return kWrongHeader;
    const std::optional<std::int32_t> moduleType = lineNumber(lines, kModuleLine, 1);
    if (!moduleType)
        return kDamaged;
    if (*moduleType != 2 && *moduleType != 3)
        return kBadModuleType;
    const std::optional<qsizetype> first = dataStart(lines, kModuleLine + 1);
    if (!first)
        return kNoDataArray;
    // A glyph line of a 10-row font holds the whole record; one of an 8-row
    // font its bottom 8 rows of each half.
    const bool tenRows = *moduleType == 3;
    // 22 bytes are two halves of 11; 18 are a first part of 10 and a second of 8, split below.
    const std::size_t lineBytes = tenRows ? 22 : 18;
    // Each line is decoded here first, so a bad line leaves its own record in the buffer
    // untouched.
    std::array<std::uint8_t, kSlotBytes> glyph{};
    qsizetype next = *first;
    for (int code = 0; code < kFontGlyphs; ++code) {
        if (next >= lines.size())
            return kDataIncomplete;
        if (!decodeHexPairs(lines.at(next++), std::span(glyph).first(lineBytes)))
            return kDataIncomplete;
        const auto record = std::span(buffer).subspan(static_cast<std::size_t>(code) * kSlotBytes, kSlotBytes);
        if (tenRows) {
            std::copy_n(glyph.begin(), kSlotBytes, record.begin());
        } else {
            std::copy_n(glyph.begin(), 10, record.begin());
            // Source bytes 10 to 17 move up by two to 12 to 19, which skips the record's bytes 10
            // and 11.
            std::copy_n(glyph.begin() + 10, 8, record.begin() + 12);
        }
    }
    // Exactly 192 glyph lines must follow the mark; one more fails, though all records are filled
    // by then.
    return next == lines.size() ? 0 : kDataIncomplete;
}

} // namespace

std::int32_t parsePictureData(const DocumentText& text, PictureUserData& buffer)
{
    return readPictureDataLines(text.lines, buffer);
}

std::int32_t parseFontData(const DocumentText& text, FontUserData& buffer)
{
    return readFontDataLines(text.lines, buffer);
}

namespace {

// Reads the head, then the file again for its data; every failure is
// recorded with the file.
template <class Head, class Buffer, class ReadHead, class Parse>
std::int32_t readUserData(const QString& fileName, Buffer& buffer, ReadHead readHead, Parse parse,
                          std::int32_t notFound, std::int32_t damaged)
{
    // Filled only because the head reader needs somewhere to write; the parser reads its own
    // fields from the text.
    Head head;
    if (const std::int32_t code = readHead(fileName, head))
        return recordFileResult(code, fileName);
    // This second load can fail even after the head was read, so its status is mapped to the
    // family's own codes.
    const LoadedDocument doc = loadDocument(fileName);
    if (doc.status != DocumentLoad::Ok)
        return recordFileResult(doc.status == DocumentLoad::NotFound ? notFound : damaged, fileName);
    return recordFileResult(parse(doc.text, buffer), fileName);
}

} // namespace

std::int32_t readPictureUserData(const QString& fileName, PictureUserData& buffer)
{
    // Only the head type is spelled out, because no argument reveals it; the other template types
    // are deduced.
    return readUserData<PictureHead>(fileName, buffer, readPictureHead, parsePictureData,
                                     PictureFileResult::kNotFound, PictureFileResult::kDamaged);
}

std::int32_t readFontUserData(const QString& fileName, FontUserData& buffer)
{
    return readUserData<FontHead>(fileName, buffer, readFontHead, parseFontData, FontFileResult::kNotFound,
                                  FontFileResult::kDamaged);
}

} // namespace wirelink::documents

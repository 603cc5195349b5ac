// Heads of the picture and font documents.

#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/headfields.h"
#include "panel_link/documents/heads.h"

namespace wirelink::documents {
namespace {

// Goes through unsigned char because plain char may be signed: the byte 0xC0 must compare as 192
// in the range tests below, not as -64.
unsigned byteAt(const QByteArray& bytes, qsizetype i)
{
    return static_cast<unsigned char>(bytes.at(i));
}

// The first bytes of the binary pictures written before the text format.
bool isOlderBinaryPicture(const QByteArray& b)
{
    // QByteArray::at needs an index inside the array, so a file with too few leading bytes is
    // turned down before any byte is tested.
    if (b.size() < DocumentText::kLeadingBytes)
        return false;
    // All eight bytes must fit at once: 0 3 0 2 1 6 8 1 passes, while a text fails at once because
    // it does not begin with a zero byte.
    return byteAt(b, 0) == 0 && byteAt(b, 2) == 0 && byteAt(b, 6) == 8 && byteAt(b, 7) == 1 && byteAt(b, 1) < 12 &&
           byteAt(b, 3) > 0 && byteAt(b, 3) < 10 && byteAt(b, 4) > 0 && byteAt(b, 4) < 9 && byteAt(b, 5) > 4 &&
           byteAt(b, 5) < 8;
}

// The ranges overlap with those for pictures: 0 1 0 3 8 6 8 1 passes both tests. The bytes alone
// therefore cannot tell the kinds apart; the caller chooses the kind.
bool isOlderBinaryFont(const QByteArray& b)
{
    if (b.size() < DocumentText::kLeadingBytes)
        return false;
    return byteAt(b, 0) == 0 && byteAt(b, 2) == 0 && (byteAt(b, 4) == 8 || byteAt(b, 4) == 16) && byteAt(b, 1) < 9 &&
           byteAt(b, 3) > 0 && byteAt(b, 3) < 10 && byteAt(b, 5) < 192 && byteAt(b, 6) > 0 && byteAt(b, 6) < 18 &&
           byteAt(b, 7) > 0 && byteAt(b, 7) < 3;
}

// String outputs are left as the caller passed them.
void presetPictureHead(PictureHead& h)
{
    // The preset leaves headOk at 1, where the font preset has 0, so only the return code tells
    // that a picture was not read.
    h.panelCode = 0;
    h.headOk = 1;
    h.headError = 0;
    h.multiLineFlg = false;
    h.panelModul = 0;
    h.pictureHeight = 0;
    h.pictureWidth = 0;
    h.spareInts1 = {};
    h.line7 = {1, 28, 0, 0, 0};
    h.spareInts2 = {};
    h.line8 = {};
    h.spareInts3 = {};
    h.spareBools = {};
}

// The comment is left as the caller passed it.
void presetFontHead(FontHead& h)
{
    h.panelCode = 0;
    h.panelName.clear();
    h.unknownLine.clear();
    h.spareString.clear();
    // Remains in the head when reading stops before the author field, for example on a wrong
    // header.
    h.authorName = QStringLiteral("Unrecognized");
    h.fontHeight = 8;
    h.spareInts1 = {8, 0, 0, 0};
    h.averageWidth = 6;
    h.maximumWidth = 9;
    h.spareInts2 = {};
    h.firstChar = 0;
    h.lastChar = 191;
    h.charIndex = 32;
    h.line7Field5 = 13;
    h.spareInts3 = {};
    h.multiLineFlg = false;
    h.panelModul = 0;
    h.cellWidth = 0;
    h.charCount = 191;
    h.spareInts4 = {};
    h.dataBytes = {};
    h.spareInts5 = {};
    h.spareBools = {};
    h.headOk = 0;
    h.headError = 0;
}

// What differs between the two kinds when the shared start of a head is read. The header is held
// by reference, so the string it is bound to must outlive the kind.
struct BitmapKind {
    const QString& header;
    bool (*isOlderBinary)(const QByteArray&);
    std::int32_t olderBinary;
    std::int32_t damaged;
    std::int32_t wrongHeader;
};

const BitmapKind kPictureKind{kPictureHeader, isOlderBinaryPicture, PictureFileResult::kOlderBinaryFile,
                              PictureFileResult::kDamaged, PictureFileResult::kWrongHeader};
const BitmapKind kFontKind{kFontHeader, isOlderBinaryFont, FontFileResult::kOlderBinaryFile, FontFileResult::kDamaged,
                           FontFileResult::kWrongHeader};

// The header and the fields both kinds begin with, then the kind's own.
template <class Head, class Rest>
std::int32_t readBitmapFields(const DocumentText& text, const BitmapKind& kind, Head& h, Rest rest)
{
    // Tested on the raw bytes before any text is read; otherwise an older binary file would come
    // out as damaged or as having a wrong header.
    if (kind.isOlderBinary(text.leadingBytes))
        return kind.olderBinary;
    HeadFields r(text.lines);
    QString header;
    if (!r.text(header))
        return kind.damaged;
    if (header != kind.header)
        return kind.wrongHeader;
    // The && chain reads in file order and stops at the first field that fails. Swapping two
    // operands would put one field's text into another's member, and the fields read before a
    // failure stay in the head.
    const bool complete = r.number(h.panelCode) && r.text(h.panelName) && r.text(h.authorName) &&
                          r.text(h.projectMemo) && r.text(h.unknownLine) && r.flag(h.multiLineFlg) &&
                          r.number(h.panelModul) && rest(r, h);
    if (!complete)
        return kind.damaged;
    h.headOk = 1;
    h.headError = 0;
    return 0;
}

std::int32_t readPictureFields(const DocumentText& text, PictureHead& head)
{
    return readBitmapFields(text, kPictureKind, head, [](HeadFields& r, PictureHead& h) {
        return r.number(h.pictureHeight) && r.number(h.pictureWidth) && r.numbers(h.line7) && r.numbers(h.line8);
    });
}

// The font's own fields follow the shared ones in this order, which is neither the order of the
// presets nor that of the export's parameters.
std::int32_t readFontFields(const DocumentText& text, FontHead& head)
{
    return readBitmapFields(text, kFontKind, head, [](HeadFields& r, FontHead& h) {
        return r.number(h.fontHeight) && r.number(h.cellWidth) && r.number(h.charCount) && r.number(h.firstChar) &&
               r.number(h.lastChar) && r.number(h.charIndex) && r.number(h.line7Field5) &&
               r.number(h.averageWidth) && r.number(h.maximumWidth) && r.numbers(h.dataBytes);
    });
}

template <class Head, class Preset, class Fields>
std::int32_t readBitmapHead(const QString& fileName, Head& head, Preset preset, Fields fields, std::int32_t notFound,
                            std::int32_t damaged)
{
    // Comes before the load, so a file that is missing or cannot be read still leaves the presets
    // in the head.
    preset(head);
    const LoadedDocument doc = loadDocument(fileName);
    if (doc.status == DocumentLoad::NotFound)
        return notFound;
    if (doc.status != DocumentLoad::Ok)
        return damaged;
    return fields(doc.text, head);
}

} // namespace

// For a text that is already loaded. It applies the same preset as the file reader, so both give
// the same head for the same text.
std::int32_t parsePictureHead(const DocumentText& text, PictureHead& head)
{
    presetPictureHead(head);
    return readPictureFields(text, head);
}

std::int32_t readPictureHead(const QString& fileName, PictureHead& head)
{
    return readBitmapHead(fileName, head, presetPictureHead, readPictureFields, PictureFileResult::kNotFound,
                          PictureFileResult::kDamaged);
}

std::int32_t parseFontHead(const DocumentText& text, FontHead& head)
{
    presetFontHead(head);
    return readFontFields(text, head);
}

std::int32_t readFontHead(const QString& fileName, FontHead& head)
{
    return readBitmapHead(fileName, head, presetFontHead, readFontFields, FontFileResult::kNotFound,
                          FontFileResult::kDamaged);
}

} // namespace wirelink::documents

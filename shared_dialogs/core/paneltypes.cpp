/*
 * Converts between the catalogue's fixed-size byte records and PanelTypeRecord. Two tables tie
 * each text and integer member to its offset, and both encoding and decoding walk them, so a
 * layout change is made in one place. A file is read whole under a size limit and then cut into
 * records; for writing, all records are encoded in memory before the file is replaced.
 */
#include "shared_dialogs/core/paneltypes.h"

#include "common/cp1250.h"
#include "common/wholefile.h"

#include <algorithm>
#include <cstring>

namespace sendwise::core {
namespace {

// The member pointer lets one loop serve all text fields, for reading and for writing.
struct TextField {
    int offset;
    int capacity; // characters after the length byte
    QString PanelTypeRecord::*member;
};

struct IntField {
    int offset;
    std::int32_t PanelTypeRecord::*member;
};

// A field takes capacity + 1 bytes because of its length byte: SourceForAdapter at 236 with 103
// characters ends where Cover begins, at 340. A capacity must fit in one byte, so it can be 255 at
// most.
constexpr TextField kTextFields[] = {
    {0, 31, &PanelTypeRecord::TypeName},         {68, 31, &PanelTypeRecord::LEDPoint},
    {100, 31, &PanelTypeRecord::Luminous},       {136, 63, &PanelTypeRecord::Programing},
    {204, 31, &PanelTypeRecord::SourceForPanel}, {236, 103, &PanelTypeRecord::SourceForAdapter},
    {340, 31, &PanelTypeRecord::Cover},          {384, 63, &PanelTypeRecord::PointsDistance},
};

// Each entry takes four bytes and must not overlap a text field or an unread area.
constexpr IntField kIntFields[] = {
    {32, &PanelTypeRecord::PanelCode},         {36, &PanelTypeRecord::Width},
    {40, &PanelTypeRecord::Height},            {48, &PanelTypeRecord::NumberOfColors},
    {52, &PanelTypeRecord::XPoints},           {56, &PanelTypeRecord::YPoints},
    {60, &PanelTypeRecord::TotalNumberPoints}, {132, &PanelTypeRecord::FullViewAngle},
    {200, &PanelTypeRecord::NumberOfFonts},    {372, &PanelTypeRecord::Weight},
};

// Together with the two tables these areas cover the record without a gap, up to the end of
// PointsDistance at 384 + 64 = 448. A byte left uncovered would be written as 0.
constexpr int kUnread44 = 44;
constexpr int kUnread64 = 64;
constexpr int kUnread376 = 376;

// Built byte by byte, so neither the machine's byte order nor the alignment of the address
// matters. The bytes 2C 01 00 00 give 300, and four bytes FF give -1.
std::int32_t readInt32(const unsigned char* at)
{
    const std::uint32_t u = std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
                            std::uint32_t(at[3]) << 24;
    return static_cast<std::int32_t>(u);
}

void writeInt32(char* at, std::int32_t value)
{
    // The shifts work on the unsigned form, so negative values split into the same bytes that
    // readInt32 joins.
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>((u >> (8 * i)) & 0xFFu);
}

// The array type sets the number of bytes, so the size of an area is stated only in
// PanelTypeRecord.
template <std::size_t N>
void readBytes(const unsigned char* record, int offset, std::array<std::uint8_t, N>& out)
{
    std::memcpy(out.data(), record + offset, N);
}

template <std::size_t N>
void writeBytes(char* record, int offset, const std::array<std::uint8_t, N>& in)
{
    std::memcpy(record + offset, in.data(), N);
}

} // namespace

QByteArray encodePanelTypeRecord(const PanelTypeRecord& record)
{
    // The zero fill supplies the bytes after each text; the loops below write only what is used.
    QByteArray bytes(kPanelTypeRecordSize, '\0');
    char* out = bytes.data();
    for (const TextField& f : kTextFields) {
        // Cut after encoding, since the capacity counts bytes. Windows-1250 uses one byte per
        // character, so no character is split: a TypeName of 40 characters keeps its first 31.
        const QByteArray text = lumiscroll::encodeCp1250(record.*f.member).left(f.capacity);
        out[f.offset] = static_cast<char>(text.size());
        std::memcpy(out + f.offset + 1, text.constData(), static_cast<std::size_t>(text.size()));
    }
    for (const IntField& f : kIntFields)
        writeInt32(out + f.offset, record.*f.member);
    writeBytes(out, kUnread44, record.Unread44);
    writeBytes(out, kUnread64, record.Unread64);
    writeBytes(out, kUnread376, record.Unread376);
    return bytes;
}

PanelTypeRecord decodePanelTypeRecord(const QByteArray& bytes, qsizetype offset)
{
    PanelTypeRecord record;
    // When no whole record lies at offset, the result is an empty record with zero numbers, not an
    // error.
    if (offset < 0 || bytes.size() - offset < kPanelTypeRecordSize)
        return record;
    // Read as unsigned so that a length byte above 127 does not turn into a negative length.
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData() + offset);
    for (const TextField& f : kTextFields) {
        // A damaged length byte must not reach into the next field.
        const int length = std::min<int>(in[f.offset], f.capacity);
        record.*f.member =
            lumiscroll::decodeCp1250(QByteArray(reinterpret_cast<const char*>(in + f.offset + 1), length));
    }
    for (const IntField& f : kIntFields)
        record.*f.member = readInt32(in + f.offset);
    readBytes(in, kUnread44, record.Unread44);
    readBytes(in, kUnread64, record.Unread64);
    readBytes(in, kUnread376, record.Unread376);
    return record;
}

std::vector<PanelTypeRecord> decodePanelTypes(const QByteArray& bytes)
{
    std::vector<PanelTypeRecord> records;
    // The division drops an incomplete tail: 1000 bytes give two records and leave 104 bytes out.
    const qsizetype count = bytes.size() / kPanelTypeRecordSize;
    records.reserve(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        records.push_back(decodePanelTypeRecord(bytes, i * kPanelTypeRecordSize));
    return records;
}

// Adds no header or separator, so record i starts at i * 448, where decodePanelTypes looks for it.
// An empty list gives an empty file.
QByteArray encodePanelTypes(const std::vector<PanelTypeRecord>& records)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(records.size()) * kPanelTypeRecordSize);
    for (const PanelTypeRecord& record : records)
        bytes += encodePanelTypeRecord(record);
    return bytes;
}

PanelTypesFile readPanelTypes(const QString& path)
{
    PanelTypesFile result;
    const lumiscroll::FileReadResult read = lumiscroll::readRegularFile(path, kMaxPanelTypesFileBytes);
    // Every failure returns at once with no records; only a complete read gets past the switch.
    switch (read.status) {
    case lumiscroll::FileReadStatus::Ok:
        break;
    case lumiscroll::FileReadStatus::NotFound:
    case lumiscroll::FileReadStatus::NotRegular:
        result.status = PanelTypesStatus::NotFound;
        return result;
    case lumiscroll::FileReadStatus::TooLarge:
        result.status = PanelTypesStatus::TooLarge;
        return result;
    case lumiscroll::FileReadStatus::ReadError:
        result.status = PanelTypesStatus::ReadError;
        return result;
    }
    result.status = PanelTypesStatus::Ok;
    result.records = decodePanelTypes(read.bytes);
    // A tail does not make the read fail: the status stays Ok and the whole records are delivered,
    // so a caller that cares about damage must look at trailingBytes. An empty file is Ok with no
    // records.
    result.trailingBytes = read.bytes.size() % kPanelTypeRecordSize;
    return result;
}

bool writePanelTypes(const QString& path, const std::vector<PanelTypeRecord>& records)
{
    return lumiscroll::replaceFile(path, encodePanelTypes(records));
}

} // namespace sendwise::core

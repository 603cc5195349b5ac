#pragma once
// "Types.ktl", the panel model catalogue: a plain sequence of 448-byte
// records without a header. Integers are 32-bit signed little-endian; a text
// field of N characters is a length byte followed by room for N bytes in
// Windows-1250 (string[N]).
//
// Reading never trusts the file: a length byte larger than its field reads
// as the whole field, and bytes after the last whole record (a cut or
// damaged file) are not a record and are left out.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace sendwise::core {

inline constexpr int kPanelTypeRecordSize = 448;

// Catalogues are a few dozen records; a file larger than this is not one
// and is not read into memory.
inline constexpr qint64 kMaxPanelTypesFileBytes = 16 * 1024 * 1024;

// One model of the catalogue, field by field in file order. The Unread
// areas mean nothing to the suite; they are kept so that a record read and
// written again stays byte for byte the same.
struct PanelTypeRecord {
    QString TypeName;                      //   0 string[31]
    std::int32_t PanelCode = 0;            //  32
    std::int32_t Width = 0;                //  36 mm
    std::int32_t Height = 0;               //  40 mm
    std::array<std::uint8_t, 4> Unread44{}; // 44
    std::int32_t NumberOfColors = 0;       //  48
    std::int32_t XPoints = 0;              //  52
    std::int32_t YPoints = 0;              //  56
    std::int32_t TotalNumberPoints = 0;    //  60
    std::array<std::uint8_t, 4> Unread64{}; // 64
    QString LEDPoint;                      //  68 string[31]
    QString Luminous;                      // 100 string[31]
    std::int32_t FullViewAngle = 0;        // 132 degrees
    QString Programing;                    // 136 string[63]
    std::int32_t NumberOfFonts = 0;        // 200
    QString SourceForPanel;                // 204 string[31]
    QString SourceForAdapter;              // 236 string[103]
    QString Cover;                         // 340 string[31]
    std::int32_t Weight = 0;               // 372 kg
    std::array<std::uint8_t, 8> Unread376{}; // 376
    QString PointsDistance;                // 384 string[63]

    bool operator==(const PanelTypeRecord&) const = default;
};

// Exactly kPanelTypeRecordSize bytes. Texts longer than their field are cut
// to it; characters Windows-1250 lacks are written as '?'; the bytes after
// a text are 0.
QByteArray encodePanelTypeRecord(const PanelTypeRecord& record);

// bytes must hold at least kPanelTypeRecordSize bytes; only those are read.
PanelTypeRecord decodePanelTypeRecord(const QByteArray& bytes, qsizetype offset = 0);

// Every whole record of bytes, in file order.
std::vector<PanelTypeRecord> decodePanelTypes(const QByteArray& bytes);
QByteArray encodePanelTypes(const std::vector<PanelTypeRecord>& records);

enum class PanelTypesStatus { Ok, NotFound, ReadError, TooLarge };

struct PanelTypesFile {
    PanelTypesStatus status = PanelTypesStatus::ReadError;
    std::vector<PanelTypeRecord> records;
    // Bytes after the last whole record; not 0 in a cut or damaged file.
    qsizetype trailingBytes = 0;
    bool ok() const { return status == PanelTypesStatus::Ok; }
};

// Only a regular file is read (NotFound for anything else).
PanelTypesFile readPanelTypes(const QString& path);

// Replaces the file atomically; the old one stays intact when anything fails.
bool writePanelTypes(const QString& path, const std::vector<PanelTypeRecord>& records);

} // namespace sendwise::core

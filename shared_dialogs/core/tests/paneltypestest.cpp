// The catalogue file: every field at its offset, texts in Windows-1250 cut
// to their fields, and damaged or cut files read without reaching past a
// field or the end of the file.

#include "shared_dialogs/core/paneltypes.h"

#include "common/testsupport/tempsuitehome.h"
#include "common/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace sendwise::core {
namespace {

// Writes the value lowest byte first: 0x04030201 becomes the bytes 1, 2, 3, 4. The array must
// already reach four bytes past the offset.
void putInt32(QByteArray& bytes, int offset, std::int32_t value)
{
    // The shifts work on the unsigned form, so a negative value gives its two's complement bytes:
    // -2 becomes FE FF FF FF.
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// A text field is one length byte followed by the characters. The length is passed separately and
// is not checked against the text, so the caller must keep the two in step and the text within its
// field.
void putText(QByteArray& bytes, int offset, int length, const QByteArray& text)
{
    bytes[offset] = static_cast<char>(length);
    for (int i = 0; i < text.size(); ++i)
        bytes[offset + 1 + i] = text[i];
}

// Every field has a value other than its zero or empty state, so one lost on the way through
// encoding and decoding shows up in a comparison. The negative angle also tests the sign.
PanelTypeRecord sampleRecord()
{
    PanelTypeRecord r;
    r.TypeName = QStringLiteral("TMS 1120 C");
    r.PanelCode = 4399175;
    r.Width = 1160;
    r.Height = 140;
    r.Unread44 = {1, 2, 3, 4};
    r.NumberOfColors = 3;
    r.XPoints = 112;
    r.YPoints = 10;
    r.TotalNumberPoints = 1120;
    r.Unread64 = {0xFF, 0, 0x80, 7};
    r.LEDPoint = QStringLiteral("1-1-0");
    r.Luminous = QStringLiteral("80-100-0");
    r.FullViewAngle = -60;
    r.Programing = QStringLiteral("PC, RS 232");
    r.NumberOfFonts = 5;
    r.SourceForPanel = QStringLiteral("230 V");
    r.SourceForAdapter = QStringLiteral("12 V DC");
    r.Cover = QStringLiteral("IP 54");
    r.Weight = 9;
    r.Unread376 = {9, 8, 7, 6, 5, 4, 3, 2};
    r.PointsDistance = QStringLiteral("10");
    return r;
}

// The bytes are laid out by the helpers above and not by the encoder. Otherwise an offset wrong in
// both the encoder and the decoder would go unnoticed.
TEST(PanelTypesTest, testEveryFieldSitsAtItsOffset)
{
    QByteArray bytes(kPanelTypeRecordSize, '\0');
    putText(bytes, 0, 4, "TM 5");
    putInt32(bytes, 32, 0x00432047);
    putInt32(bytes, 36, 1160);
    putInt32(bytes, 40, 140);
    putInt32(bytes, 44, 0x04030201);
    putInt32(bytes, 48, 3);
    putInt32(bytes, 52, 112);
    putInt32(bytes, 56, 10);
    putInt32(bytes, 60, 1120);
    putInt32(bytes, 64, -2);
    putText(bytes, 68, 2, "ab");
    putText(bytes, 100, 2, "cd");
    putInt32(bytes, 132, 60);
    putText(bytes, 136, 2, "ef");
    putInt32(bytes, 200, 5);
    putText(bytes, 204, 2, "gh");
    putText(bytes, 236, 2, "ij");
    putText(bytes, 340, 2, "kl");
    putInt32(bytes, 372, -9);
    putInt32(bytes, 376, 0x0D0C0B0A);
    putInt32(bytes, 380, 0x11100F0E);
    // The last field starts at 384 and takes a length byte and up to 63 characters, so it ends at
    // byte 448, the end of the record.
    putText(bytes, 384, 2, "mn");

    const PanelTypeRecord r = decodePanelTypeRecord(bytes);
    EXPECT_EQ(r.TypeName, QStringLiteral("TM 5"));
    EXPECT_EQ(r.PanelCode, 0x00432047);
    EXPECT_EQ(r.Width, 1160);
    EXPECT_EQ(r.Height, 140);
    EXPECT_EQ(r.Unread44, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(r.NumberOfColors, 3);
    EXPECT_EQ(r.XPoints, 112);
    EXPECT_EQ(r.YPoints, 10);
    EXPECT_EQ(r.TotalNumberPoints, 1120);
    // These four bytes are kept as they stand and not as a number, so the -2 written above appears
    // as its single bytes.
    EXPECT_EQ(r.Unread64, (std::array<std::uint8_t, 4>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(r.LEDPoint, QStringLiteral("ab"));
    EXPECT_EQ(r.Luminous, QStringLiteral("cd"));
    EXPECT_EQ(r.FullViewAngle, 60);
    EXPECT_EQ(r.Programing, QStringLiteral("ef"));
    EXPECT_EQ(r.NumberOfFonts, 5);
    EXPECT_EQ(r.SourceForPanel, QStringLiteral("gh"));
    EXPECT_EQ(r.SourceForAdapter, QStringLiteral("ij"));
    EXPECT_EQ(r.Cover, QStringLiteral("kl"));
    EXPECT_EQ(r.Weight, -9);
    EXPECT_EQ(r.Unread376, (std::array<std::uint8_t, 8>{0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11}));
    EXPECT_EQ(r.PointsDistance, QStringLiteral("mn"));

    // Equality here also requires the encoder to write back the Unread bytes and to fill the
    // unused tail of each text field with zeros.
    EXPECT_EQ(encodePanelTypeRecord(r), bytes);
}

TEST(PanelTypesTest, testRecordReadsBackUnchanged)
{
    const PanelTypeRecord r = sampleRecord();
    const QByteArray bytes = encodePanelTypeRecord(r);
    ASSERT_EQ(bytes.size(), kPanelTypeRecordSize);
    EXPECT_EQ(decodePanelTypeRecord(bytes), r);
    // The second copy starts one record size into the doubled bytes, which checks that all offsets
    // count from the given start and not from the beginning of the array.
    EXPECT_EQ(decodePanelTypeRecord(bytes + bytes, kPanelTypeRecordSize), r);
}

TEST(PanelTypesTest, testTextsAreWindows1250CutToTheirFields)
{
    PanelTypeRecord r;
    // 12 characters and 40 more make 52, of which the field holds 31. Windows-1250 uses one byte
    // for each character, so the cut at 31 bytes is also a cut at 31 characters.
    r.TypeName = QStringLiteral("Šírka žltá ľ") + QString(40, QLatin1Char('x'));
    r.SourceForAdapter = QString(200, QLatin1Char('a'));
    r.Cover = QStringLiteral("日本");
    const QByteArray bytes = encodePanelTypeRecord(r);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 31);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x8A); // Š in Windows-1250
    // The adapter text has a field of 104 bytes: one for the length, 103 for characters.
    EXPECT_EQ(static_cast<unsigned char>(bytes[236]), 103);
    // Cover's length byte is at 340, its text from 341. Each of the two characters that
    // Windows-1250 lacks is written as one question mark.
    EXPECT_EQ(bytes.mid(341, 2), QByteArray("??"));

    const PanelTypeRecord back = decodePanelTypeRecord(bytes);
    EXPECT_EQ(back.TypeName, r.TypeName.left(31));
    EXPECT_EQ(back.SourceForAdapter, r.SourceForAdapter.left(103));
    EXPECT_EQ(back.Cover, QStringLiteral("??"));
}

// --- damaged and cut files ---

struct DamagedCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // A function and not the bytes themselves, so the data is built only when the test runs and
    // not while the table is being set up.
    std::function<QByteArray()> bytes;
    std::size_t records;
    // The bytes left after the last whole record: 447 bytes hold no record and leave all 447.
    qsizetype trailing;
    // Runs only after the number of records has been confirmed, so a check may index the records
    // its case promises.
    std::function<void(const std::vector<PanelTypeRecord>&)> check;
};

// GoogleTest finds this by the argument's type and prints the case's name in messages in place of
// the raw bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* os)
{
    *os << c.name;
}

QByteArray oneRecord()
{
    return encodePanelTypeRecord(sampleRecord());
}

// Takes the array by value and returns the changed copy. The cases use it on the length bytes at
// offsets 0, 236 and 384.
QByteArray withByte(QByteArray bytes, int offset, unsigned char value)
{
    bytes[offset] = static_cast<char>(value);
    return bytes;
}

// For the cases that yield no whole record, where there is nothing to look into.
void noCheck(const std::vector<PanelTypeRecord>&) { }

const DamagedCase kDamagedCases[] = {
    {"Empty", [] { return QByteArray(); }, 0, 0, noCheck},
    {"ShorterThanARecord", [] { return oneRecord().left(447); }, 0, 447, noCheck},
    {"OneByte", [] { return QByteArray(1, '\x1F'); }, 0, 1, noCheck},
    {"RecordAndAPiece", [] { return oneRecord() + oneRecord().left(100); }, 1, 100,
     [](const auto& r) { EXPECT_EQ(r[0], sampleRecord()); }},
    {"NameLengthPastItsField", [] { return withByte(oneRecord(), 0, 255); }, 1, 0,
     [](const auto& r) {
         // The whole field, and not one byte of the panel code after it.
         ASSERT_EQ(r[0].TypeName.size(), 31);
         EXPECT_TRUE(r[0].TypeName.startsWith(QStringLiteral("TMS 1120 C")));
         // The panel code begins at byte 32, right after the name's 31 characters, and must come
         // out untouched by the length of 255.
         EXPECT_EQ(r[0].PanelCode, 4399175);
     }},
    {"NameLengthOneOver", [] { return withByte(oneRecord(), 0, 32); }, 1, 0,
     [](const auto& r) { EXPECT_EQ(r[0].TypeName.size(), 31); }},
    {"AdapterLengthPastItsField", [] { return withByte(oneRecord(), 236, 104); }, 1, 0,
     [](const auto& r) {
         // 104 is one more than the field holds. The extra byte would be the length byte of Cover
         // at 340, so Cover is checked as well.
         EXPECT_EQ(r[0].SourceForAdapter.size(), 103);
         EXPECT_EQ(r[0].Cover, QStringLiteral("IP 54"));
     }},
    {"LastFieldLengthAtTheEndOfTheFile", [] { return withByte(oneRecord(), 384, 255); }, 1, 0,
     [](const auto& r) {
         // The text starts at 385, so 255 characters would run to byte 640 of a file of 448. The
         // length is cut to the field's 63.
         EXPECT_EQ(r[0].PointsDistance.size(), 63);
         EXPECT_TRUE(r[0].PointsDistance.startsWith(QStringLiteral("10")));
     }},
    {"ZeroLengths", [] { return QByteArray(2 * kPanelTypeRecordSize, '\0'); }, 2, 0,
     [](const auto& r) {
         // Looking at the second record shows that zero lengths do not end the reading early.
         EXPECT_TRUE(r[1].TypeName.isEmpty());
         EXPECT_EQ(r[1].PanelCode, 0);
     }},
    {"AllBitsSet", [] { return QByteArray(kPanelTypeRecordSize, '\xFF'); }, 1, 0,
     [](const auto& r) {
         EXPECT_EQ(r[0].TypeName, QString(31, QChar(0x02D9))); // 0xFF in Windows-1250
         // Four bytes of 0xFF read as a signed 32-bit number give -1.
         EXPECT_EQ(r[0].PanelCode, -1);
         EXPECT_EQ(r[0].Weight, -1);
     }},
    {"TextAfterItsLengthIsNotRead", [] { return withByte(oneRecord(), 0, 3); }, 1, 0,
     [](const auto& r) { EXPECT_EQ(r[0].TypeName, QStringLiteral("TMS")); }},
};

class PanelTypesDamagedTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(PanelTypesDamagedTest, testReadsWholeRecordsWithinTheirFields)
{
    const DamagedCase& c = GetParam();
    const QByteArray bytes = c.bytes();
    // A copy of exactly the file's size, so that the sanitizers see any
    // read past its end.
    const QByteArray exact(bytes.constData(), bytes.size());
    const std::vector<PanelTypeRecord> records = decodePanelTypes(exact);
    // Must stop the test on a mismatch, since the check below indexes into the records.
    ASSERT_EQ(records.size(), c.records);
    c.check(records);

    // The same bytes now go through a file, so that readPanelTypes has to agree with the decoding
    // in memory.
    const QString path = lumiscroll::test::freshFolder() + QStringLiteral("/Types.ktl");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out what QFile still buffers; without it the read below could see a shorter
    // file.
    file.close();
    const PanelTypesFile read = readPanelTypes(path);
    // Damage is not an error: even an empty or cut file reads as Ok, and only trailingBytes tells
    // that something was left over.
    EXPECT_EQ(read.status, PanelTypesStatus::Ok);
    EXPECT_EQ(read.records, records);
    EXPECT_EQ(read.trailingBytes, c.trailing);
}

INSTANTIATE_TEST_SUITE_P(Files, PanelTypesDamagedTest, testing::ValuesIn(kDamagedCases),
                         [](const testing::TestParamInfo<DamagedCase>& p) { return std::string(p.param.name); });

TEST(PanelTypesTest, testDecodingARecordBeyondTheBytesGivesAnEmptyRecord)
{
    EXPECT_EQ(decodePanelTypeRecord(QByteArray(100, 'x')), PanelTypeRecord{});
    // From offset 1 only 447 bytes remain, one too few. The decoder then gives a default record
    // and not a partly filled one, and it does the same for a negative offset.
    EXPECT_EQ(decodePanelTypeRecord(oneRecord(), 1), PanelTypeRecord{});
    EXPECT_EQ(decodePanelTypeRecord(oneRecord(), -1), PanelTypeRecord{});
}

// --- files ---

TEST(PanelTypesFileTest, testWrittenFileReadsBack)
{
    const QString path = lumiscroll::test::freshFolder() + QStringLiteral("/Types.ktl");
    PanelTypeRecord second = sampleRecord();
    second.TypeName = QStringLiteral("TM 640 R");
    second.PanelCode = 139333;
    ASSERT_TRUE(writePanelTypes(path, {sampleRecord(), second}));
    // Two records make exactly twice the record size, so the file has no header and no separators.
    EXPECT_EQ(QFileInfo(path).size(), 2 * kPanelTypeRecordSize);
    const PanelTypesFile read = readPanelTypes(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.records, (std::vector<PanelTypeRecord>{sampleRecord(), second}));
    EXPECT_EQ(read.trailingBytes, 0);
}

TEST(PanelTypesFileTest, testWhatIsNoCatalogueFile)
{
    const QString folder = lumiscroll::test::freshFolder();
    EXPECT_EQ(readPanelTypes(folder + QStringLiteral("/missing.ktl")).status, PanelTypesStatus::NotFound);
    EXPECT_EQ(readPanelTypes(folder).status, PanelTypesStatus::NotFound);
    // A device that never runs out of bytes must be turned away before reading, as a read to its
    // end would not finish.
    EXPECT_EQ(readPanelTypes(QStringLiteral("/dev/zero")).status, PanelTypesStatus::NotFound);

    const QString large = folder + QStringLiteral("/large.ktl");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing gives the file its length, one byte over the limit, without the test having to
    // write that much data.
    ASSERT_TRUE(file.resize(kMaxPanelTypesFileBytes + 1));
    file.close();
    const PanelTypesFile read = readPanelTypes(large);
    EXPECT_EQ(read.status, PanelTypesStatus::TooLarge);
    // A file over the limit is refused as a whole, not read up to the limit.
    EXPECT_TRUE(read.records.empty());
}

TEST(PanelTypesFileTest, testWriteThatCannotHappenReportsFailure)
{
    const QString folder = lumiscroll::test::freshFolder();
    const QString plainFile = folder + QStringLiteral("/plain");
    // This file serves twice: first as a parent that is no folder, so nothing can be created below
    // it, and later as the old catalogue that a failed write must spare.
    ASSERT_TRUE(writePanelTypes(plainFile, {sampleRecord()}));
    EXPECT_FALSE(writePanelTypes(plainFile + QStringLiteral("/Types.ktl"), {sampleRecord()}));
    // A folder in the catalogue's place stays as it is.
    const QString inTheWay = folder + QStringLiteral("/Types.ktl");
    ASSERT_TRUE(QDir().mkpath(inTheWay));
    EXPECT_FALSE(writePanelTypes(inTheWay, {sampleRecord()}));
    EXPECT_TRUE(QFileInfo(inTheWay).isDir());
    EXPECT_EQ(readPanelTypes(plainFile).records, std::vector<PanelTypeRecord>{sampleRecord()});

    // A full disk: the old catalogue stays whole.
    lumiscroll::setWriteFault(lumiscroll::WriteFault{kPanelTypeRecordSize, 0});
    // An EXPECT and not an ASSERT, so that a failure still reaches the next line. The fault stays
    // set until it is cleared and would otherwise spoil later writes.
    EXPECT_FALSE(writePanelTypes(plainFile, {sampleRecord(), sampleRecord()}));
    lumiscroll::setWriteFault(std::nullopt);
    // One record and not two: the failed write has left neither the new content nor a part of it
    // in the file.
    EXPECT_EQ(readPanelTypes(plainFile).records, std::vector<PanelTypeRecord>{sampleRecord()});
}

} // namespace
} // namespace sendwise::core

/*
 * Runs the picture and font data readers on built documents and compares the result code and the
 * buffer, byte by byte, with what the document should give. Most tests write the lines to a file
 * and open it through the fixture's helpers; the test that cuts at any byte hands encoded bytes
 * straight to the parsers. Buffers start out filled with one known byte, so bytes the reader must
 * leave to the caller can be told from bytes it writes. Failure cases each change one thing in a
 * valid document. The progress state is shared, so it is reset before each test.
 */
#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/tests/documentbuilders.h"
#include "panel_link/documents/userdata.h"
#include "panel_link/progressstate.h"
#include "wirelink/wirelink.h"

#include "common/cp1250.h"
#include "common/textfile.h"
#include "common/testsupport/tempsuitehome.h"

#include <QFile>

#include <set>

#include <gtest/gtest.h>

namespace wirelink::documents {
namespace {

using namespace test;

constexpr lumiscroll::PanelCode kSingleRow = lumiscroll::kDefaultSingleRowCode; // 112 x 10, colour
constexpr lumiscroll::PanelCode kMultiRow = lumiscroll::kDefaultMultiRowCode;   // 112 x 30, 3 bands
constexpr lumiscroll::PanelCode kEightRow = 0x00122045;                          // 80 x 8
// Stands for what the caller had in the buffer; a byte expected to hold it must not have been
// written.
constexpr std::uint8_t kCallerByte = 0xEE;

// Serves both buffer types, as each has fill(). A second call gives an equal buffer, which a test
// can use as the expected "nothing copied" content.
template <class Buffer>
Buffer callerBuffer()
{
    Buffer buffer;
    buffer.fill(kCallerByte);
    return buffer;
}

class UserDataTest : public ::testing::Test {
protected:
    void SetUp() override { progressState().reset(); }

    // Writes p.pct anew on each call, so a loop can try many documents in one folder. The buffer
    // is passed through as it is: a test that looks for untouched bytes must fill it first.
    std::int32_t openPicture(const QStringList& lines, PictureUserData& buffer)
    {
        return OpenPictureUserData(writeDocument(folder, "p.pct", lines), 1, buffer, {});
    }

    std::int32_t openFont(const QStringList& lines, FontUserData& buffer)
    {
        return OpenFontUserData(writeDocument(folder, "f.fbm", lines), buffer, {});
    }

    QString folder = lumiscroll::test::freshFolder();
};

// A slot is 22 bytes: 8, 1, then one byte for each row of the band. The rest stays the caller's,
// which is bytes 12 to 21 for ten rows and 10 to 21 for eight.
TEST_F(UserDataTest, testPictureBlocksFillTheirSlots)
{
    for (const lumiscroll::PanelCode code : {kSingleRow, kMultiRow, kEightRow}) {
        const lumiscroll::PanelFields f = lumiscroll::decodePanelCode(code);
        const int bandHeight = f.bandHeight();
        const int bands = f.heightLeds() / bandHeight;
        // Two blocks for every 8 columns: 112 columns give 14 * 2 = 28 blocks and 80 columns give
        // 20.
        const int blocks = f.widthLeds() / 8 * 2;
        auto buffer = callerBuffer<PictureUserData>();
        ASSERT_EQ(openPicture(pictureDocument(code), buffer), 0) << code;
        for (int band = 0; band < kPictureBands; ++band) {
            for (int block = 0; block < kPictureBlockSlots; ++block) {
                // Bands lie 72 slots apart however few blocks the panel uses, so band 1, block 2
                // starts at (72 + 2) * 22 = 1628.
                const std::size_t slot = static_cast<std::size_t>((band * 72 + block) * 22);
                // Slots past the panel's bands or blocks must keep the caller's bytes; the reader
                // does not clear them.
                const bool filled = band < bands && block < blocks;
                for (int byte = 0; byte < 22; ++byte) {
                    std::uint8_t expected = kCallerByte;
                    if (filled && byte == 0)
                        expected = 8;
                    else if (filled && byte == 1)
                        expected = 1;
                    else if (filled && byte < bandHeight + 2)
                        expected = blockByte(band, block, byte - 2);
                    // ASSERT ends the test at the first wrong byte, where EXPECT could report
                    // thousands.
                    ASSERT_EQ(buffer[slot + static_cast<std::size_t>(byte)], expected)
                        << code << " band " << band << " block " << block << " byte " << byte;
                }
            }
        }
    }
}

TEST_F(UserDataTest, testPictureDataFailures)
{
    const QStringList valid = pictureDocument(kSingleRow);
    // The test:: is needed: inside its own initializer the plain name means this lambda, not the
    // helper.
    const auto changed = [&](const std::function<void(QStringList&)>& change) { return test::changed(valid, change); };
    using namespace PictureFileResult;
    const struct {
        const char* what;
        QStringList lines;
        std::int32_t result;
    } cases[] = {
        {"one more line", changed([](QStringList& l) { l.append(l.last()); }), kDataIncomplete},
        {"an empty line after the data", changed([](QStringList& l) { l.append(QString()); }), kDataIncomplete},
        {"one block line missing", changed([](QStringList& l) { l.removeLast(); }), kDataIncomplete},
        {"last line one byte short", changed([](QStringList& l) { l.last().chop(2); }), kDataIncomplete},
        {"last line one byte long", changed([](QStringList& l) { l.last() += QStringLiteral("00"); }),
         kDataIncomplete},
        {"a middle line one byte long", changed([](QStringList& l) { l[12] += QStringLiteral("00"); }), 0},
        {"a line of 23 bytes", changed([](QStringList& l) { l[12] += QString(22, QLatin1Char('0')); }),
         kDataIncomplete},
        {"no hexadecimal digits", changed([](QStringList& l) { l[12][5] = QLatin1Char('G'); }), kDataIncomplete},
        {"lower-case digits", changed([](QStringList& l) { l[12] = l[12].toLower(); }), 0},
        {"no data marker", withoutLine(valid, QStringLiteral("[Data Array]")), kNoDataArray},
        {"module type 5", changed([](QStringList& l) { l[5] = QStringLiteral("No\t5\t10\t112"); }), kBadModuleType},
        {"module type 0", changed([](QStringList& l) { l[5] = QStringLiteral("No\t0\t10\t112"); }), kBadModuleType},
        // The head's fields still read, but line 1 is no header line.
        {"header line holding the code", changed([](QStringList& l) { l[0] += QStringLiteral("\t4399175"); l[1] = QStringLiteral("Panel"); }),
         kWrongHeader},
        {"eight bands", changed([](QStringList& l) { l[5] = QStringLiteral("No\t3\t80\t112"); }), kDataIncomplete},
        {"73 blocks per band", changed([](QStringList& l) { l[6] = QStringLiteral("1\t73\t0\t1\t3"); }),
         kDataIncomplete},
        {"negative height", changed([](QStringList& l) { l[5] = QStringLiteral("No\t3\t-10\t112"); }),
         kDataIncomplete},
        {"no blocks", changed([](QStringList& l) { l[6] = QStringLiteral("1\t0\t0\t1\t3"); }), kDataIncomplete},
        {"head cut short", valid.first(6), kDamaged},
    };
    for (const auto& c : cases) {
        auto buffer = callerBuffer<PictureUserData>();
        EXPECT_EQ(openPicture(c.lines, buffer), c.result) << c.what;
        // A failure must also leave its code in the progress state; for a result of 0 the state is
        // not looked at.
        if (c.result != 0) {
            EXPECT_EQ(progressState().peek().status, c.result) << c.what;
        }
    }
}

TEST_F(UserDataTest, testPictureClaimingMoreThanTheBufferCopiesNothing)
{
    QStringList lines = pictureDocument(kSingleRow);
    lines[5] = QStringLiteral("No\t3\t80\t112"); // eight bands of ten rows
    auto buffer = callerBuffer<PictureUserData>();
    EXPECT_EQ(openPicture(lines, buffer), PictureFileResult::kDataIncomplete);
    // The file still holds real block lines that would fit, so an untouched buffer shows that the
    // claimed size is refused before the first copy.
    EXPECT_EQ(buffer, callerBuffer<PictureUserData>());
}

TEST_F(UserDataTest, testTruncatedAtEachLine)
{
    // Both data readers: the head needs its lines up to the byte counts,
    // then comes the data marker, then every data line.
    const struct {
        const char* kind;
        QStringList valid;
        // Also the index of the data marker: with exactly this many lines kept, the head is whole
        // and the marker is the first line missing.
        int headLines;
        std::int32_t damaged, noMarker, incomplete;
        // Hides the two buffer types behind one signature. Each call makes its own buffer and
        // drops it, as only the result counts here.
        std::function<std::int32_t(const QStringList&)> open;
    } kinds[] = {
        {"picture", pictureDocument(kSingleRow), 8, PictureFileResult::kDamaged, PictureFileResult::kNoDataArray,
         PictureFileResult::kDataIncomplete,
         [&](const QStringList& l) { auto b = callerBuffer<PictureUserData>(); return openPicture(l, b); }},
        {"font", fontDocument(kSingleRow, 3), 9, FontFileResult::kDamaged, FontFileResult::kNoDataArray,
         FontFileResult::kDataIncomplete,
         [&](const QStringList& l) { auto b = callerBuffer<FontUserData>(); return openFont(l, b); }},
    };
    for (const auto& k : kinds) {
        for (const DamagedForm& form : truncations(k.valid)) {
            const int kept = form.truncatedAt;
            // For the font, 5 kept lines are a damaged head, 9 a head without marker, 10 a marker
            // without data, and only the full count gives 0.
            const std::int32_t expected = kept < k.headLines    ? k.damaged
                                          : kept == k.headLines ? k.noMarker
                                          : kept < k.valid.size() ? k.incomplete
                                                                  : 0;
            EXPECT_EQ(k.open(form.lines), expected) << k.kind << " " << form.name.toStdString();
        }
    }
}

TEST_F(UserDataTest, testDataCutAtAnyByteIsNeverComplete)
{
    // The codes a cut picture may give; 0 is not among them, so a cut file taken as complete fails
    // the test. The font's codes below are the same five, each 64 higher.
    const std::set<std::int32_t> pictureCodes{129, 130, 131, 135, 136};
    const QByteArray picture = lumiscroll::encodeCp1250(lumiscroll::joinLinesCrLf(pictureDocument(kSingleRow)));
    // The longest cut tried lacks the last three bytes, so it always loses more than a line break
    // of two bytes.
    for (qsizetype size = 0; size < picture.size() - 2; ++size) {
        auto buffer = callerBuffer<PictureUserData>();
        const std::int32_t result = parsePictureData(DocumentText::fromBytes(picture.left(size)), buffer);
        ASSERT_TRUE(pictureCodes.contains(result)) << size << " gave " << result;
    }
    const std::set<std::int32_t> fontCodes{193, 194, 195, 199, 200};
    const QByteArray font = lumiscroll::encodeCp1250(lumiscroll::joinLinesCrLf(fontDocument(kSingleRow, 3)));
    // Steps of 7 try one cut in seven, as a font has 192 glyph lines to go through.
    for (qsizetype size = 0; size < font.size() - 2; size += 7) {
        auto buffer = callerBuffer<FontUserData>();
        const std::int32_t result = parseFontData(DocumentText::fromBytes(font.left(size)), buffer);
        ASSERT_TRUE(fontCodes.contains(result)) << size << " gave " << result;
    }
}

TEST_F(UserDataTest, testTenRowFontFillsWholeRecords)
{
    auto buffer = callerBuffer<FontUserData>();
    ASSERT_EQ(openFont(fontDocument(kSingleRow, 3), buffer), 0);
    // Glyph records follow each other without gaps, 192 * 22 = 4224 bytes, and with ten rows none
    // of them is left to the caller.
    for (int glyph = 0; glyph < 192; ++glyph) {
        for (int byte = 0; byte < 22; ++byte)
            ASSERT_EQ(buffer[static_cast<std::size_t>(glyph * 22 + byte)], glyphByte(glyph, byte))
                << glyph << " " << byte;
    }
}

TEST_F(UserDataTest, testEightRowFontKeepsTheCallersTopRows)
{
    auto buffer = callerBuffer<FontUserData>();
    ASSERT_EQ(openFont(fontDocument(kEightRow, 2), buffer), 0);
    for (int glyph = 0; glyph < 192; ++glyph) {
        for (int byte = 0; byte < 22; ++byte) {
            // An 8-row glyph fills bytes 0 to 9 and 12 to 19 of its record, 18 in all. The other
            // four are the ninth and tenth rows of its two halves and are not cleared.
            const bool topRow = byte == 10 || byte == 11 || byte == 20 || byte == 21;
            ASSERT_EQ(buffer[static_cast<std::size_t>(glyph * 22 + byte)], topRow ? kCallerByte : glyphByte(glyph, byte))
                << glyph << " " << byte;
        }
    }
}

TEST_F(UserDataTest, testFontDataFailures)
{
    const QStringList valid = fontDocument(kSingleRow, 3);
    const auto changed = [&](const std::function<void(QStringList&)>& change) { return test::changed(valid, change); };
    using namespace FontFileResult;
    // A module type that is a number but not an accepted one gives kBadModuleType, while one that
    // is no number makes the head unreadable and gives kDamaged. A glyph line may be longer than
    // needed but not even one digit shorter.
    const struct {
        const char* what;
        QStringList lines;
        std::int32_t result;
    } cases[] = {
        {"one more line", changed([](QStringList& l) { l.append(l.last()); }), kDataIncomplete},
        {"last glyph missing", changed([](QStringList& l) { l.removeLast(); }), kDataIncomplete},
        {"a glyph line one digit short", changed([](QStringList& l) { l[50].chop(1); }), kDataIncomplete},
        {"a glyph line longer", changed([](QStringList& l) { l[50] += QStringLiteral("FF"); }), 0},
        {"no hexadecimal digit", changed([](QStringList& l) { l[50][0] = QLatin1Char('x'); }), kDataIncomplete},
        {"no data marker", withoutLine(valid, QStringLiteral("[Data Array]")), kNoDataArray},
        {"module type 4", changed([](QStringList& l) { l[5] = QStringLiteral("No\t4\t10\t16"); }), kBadModuleType},
        {"module type no number", changed([](QStringList& l) { l[5] = QStringLiteral("No\tx\t10\t16"); }), kDamaged},
        {"header line holding the code", changed([](QStringList& l) { l[0] += QStringLiteral("\t4399175"); l[1] = QStringLiteral("Panel"); }),
         kWrongHeader},
    };
    for (const auto& c : cases) {
        auto buffer = callerBuffer<FontUserData>();
        EXPECT_EQ(openFont(c.lines, buffer), c.result) << c.what;
    }
}

TEST_F(UserDataTest, testEightRowGlyphLinesMayBeShorter)
{
    // 36 digits are a whole glyph of an 8-row font but too few for a 10-row one.
    QStringList lines = fontDocument(kEightRow, 2);
    auto buffer = callerBuffer<FontUserData>();
    EXPECT_EQ(openFont(lines, buffer), 0);
    // Only the height in the head changes, from 8 to 10 rows. The glyph lines stay the same, so
    // the head decides how many digits a line needs.
    lines[5] = QStringLiteral("No\t3\t10\t16");
    EXPECT_EQ(openFont(lines, buffer), FontFileResult::kDataIncomplete);
}

TEST_F(UserDataTest, testMissingFilesAreRecorded)
{
    PictureUserData picture{};
    FontUserData font{};
    const QString missing = folder + QStringLiteral("/missing");
    EXPECT_EQ(OpenPictureUserData(missing, 1, picture, {}), PictureFileResult::kNotFound);
    EXPECT_EQ(progressState().peek().detail1, missing);
    EXPECT_EQ(OpenFontUserData(missing, font, {}), FontFileResult::kNotFound);
    // The font's failure has replaced the picture's: the state keeps the status of the latest
    // call.
    EXPECT_EQ(progressState().peek().status, FontFileResult::kNotFound);
}

TEST_F(UserDataTest, testOlderBinaryFilesEndAtTheHead)
{
    const QString path = folder + QStringLiteral("/old.pct");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end: 8 bytes and the 5 of " rest" make 13.
    file.write(QByteArray("\x00\x05\x00\x03\x04\x06\x08\x01 rest", 13));
    // Closing writes out what QFile still buffers, so the reader below finds all the bytes.
    file.close();
    PictureUserData picture{};
    EXPECT_EQ(OpenPictureUserData(path, 1, picture, {}), PictureFileResult::kOlderBinaryFile);
}

} // namespace
} // namespace wirelink::documents

// Every damaged form the builders make of a valid document of each kind:
// cut after each line, one field removed, a marker missing, cut at every
// byte, binary and oversized files.

#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/heads.h"
#include "panel_link/documents/tests/documentbuilders.h"
#include "panel_link/documents/userdata.h"

#include "common/cp1250.h"
#include "common/exportframe.h"
#include "common/textfile.h"
#include "common/testsupport/tempsuitehome.h"

#include <QFile>

#include <functional>
#include <set>

#include <gtest/gtest.h>

namespace wirelink::documents {
namespace {

using namespace test;

constexpr lumiscroll::PanelCode kSingleRow = lumiscroll::kDefaultSingleRowCode;
// Used for the page document only; the other four kinds are built with the single-row code.
constexpr lumiscroll::PanelCode kMultiRow = lumiscroll::kDefaultMultiRowCode;
constexpr std::int32_t kExceptionResult = 4;

// One kind of document together with what its reader must return for each damage. read goes
// through a file and parse through text in memory; the two after... functions give the expected
// code, so a change to a head's layout has to be carried into them and into the field lines.
struct Kind {
    const char* name;
    QStringList valid;
    // Lines (0-based) whose fields are removed one at a time.
    int firstFieldLine;
    // Inclusive. The range runs from the line after the header to the last line of the head: for a
    // picture 1 to 7, with "[Data Array]" at 8.
    int lastFieldLine;
    std::function<std::int32_t(const QString& path)> read;
    std::function<std::int32_t(const DocumentText& text)> parse;
    std::function<std::int32_t(int kept)> afterTruncation;
    // Both arguments count from 0, as in DamagedForm.
    std::function<std::int32_t(int line, int field)> afterRemoval;
    // The codes this kind may return for any damage at all, 0 included, since some damage leaves a
    // readable head.
    std::set<std::int32_t> family;
};

// The page reader lets a number that is no number raise; the export frame
// makes 4 of it.
template <class Read>
std::int32_t asExport(Read read)
{
    try {
        return read();
    } catch (const lumiscroll::SuiteError&) {
        return kExceptionResult;
    }
}

// Builds the table anew on each call. The position in the list is the test parameter, so a new
// kind also needs the range in INSTANTIATE_TEST_SUITE_P raised, or it is never run.
std::vector<Kind> kinds()
{
    // Serves both the shot and the one-row page, as a row has six bricks. The tests write no files
    // at these paths, and the heads must read with 0 all the same.
    const QStringList shotBricks{QStringLiteral("/b/p1.pct"), QStringLiteral("/b/p2.pct"),
                                 QStringLiteral("/b/p3.pct"), QStringLiteral("/b/f1.fbm"),
                                 QStringLiteral("/b/f2.fbm"), QStringLiteral("/b/f3.fbm")};
    std::array<QString, 6> shot;
    std::copy(shotBricks.begin(), shotBricks.end(), shot.begin());
    std::array<QString, 9> plan;
    for (std::size_t i = 0; i < plan.size(); ++i)
        plan[i] = QStringLiteral("/b/brick%1").arg(i);

    return {
        {"picture", pictureDocument(kSingleRow), 1, 7,
         [](const QString& p) { PictureHead h; return readPictureHead(p, h); },
         [](const DocumentText& t) { PictureHead h; return parsePictureHead(t, h); },
         [](int kept) { return kept < 8 ? PictureFileResult::kDamaged : 0; },
         [](int, int) { return PictureFileResult::kDamaged; },
         {0, PictureFileResult::kDamaged, PictureFileResult::kWrongHeader, PictureFileResult::kOlderBinaryFile}},
        {"font", fontDocument(kSingleRow, 3), 1, 8,
         [](const QString& p) { FontHead h; return readFontHead(p, h); },
         [](const DocumentText& t) { FontHead h; return parseFontHead(t, h); },
         [](int kept) { return kept < 9 ? FontFileResult::kDamaged : 0; },
         [](int, int) { return FontFileResult::kDamaged; },
         {0, FontFileResult::kDamaged, FontFileResult::kWrongHeader, FontFileResult::kOlderBinaryFile}},
        {"shot", shotDocument(kSingleRow, shot), 1, 9,
         [](const QString& p) { ShotHead h; return readShotHead(p, QString(), h); },
         [](const DocumentText& t) { ShotHead h; return parseShotHead(t, QString(), h); },
         [](int kept) { return kept < 10 ? ShotFileResult::kDamaged : 0; },
         // Only the code is a number; any other field missing shifts the
         // rest, and the last brick reads the data marker.
         [](int line, int field) { return line == 1 && field == 0 ? ShotFileResult::kDamaged : 0; },
         {0, ShotFileResult::kDamaged, ShotFileResult::kWrongHeader, ShotFileResult::kOlderFormat}},
        {"time plan", timePlanDocument(kSingleRow, plan), 1, 12,
         [](const QString& p) { TimePlanHead h; return readTimePlanHead(p, QString(), h); },
         [](const DocumentText& t) { TimePlanHead h; return parseTimePlanHead(t, QStringLiteral("/d/a.bld"), QString(), h); },
         [](int kept) { return kept < 13 ? TimePlanFileResult::kDamaged : 0; },
         [](int line, int field) { return line == 1 && field == 0 ? TimePlanFileResult::kDamaged : 0; },
         {0, TimePlanFileResult::kDamaged, TimePlanFileResult::kWrongHeader, TimePlanFileResult::kOlderFormat}},
        {"page", pageDocument(kMultiRow, 1, shotBricks), 1, 11,
         [](const QString& p) { PageHead h; return asExport([&] { return readPageHead(p, QString(), h); }); },
         [](const DocumentText& t) { PageHead h; return asExport([&] { return parsePageHead(t, QString(), h); }); },
         [](int kept) {
             using namespace MLShotFileResult;
             switch (kept) {
             case 0: return kWrongHeader;
             case 1: return kExceptionResult;  // the code field is missing
             case 2: case 3: case 4: return kNoBricksArray;
             case 5: return kExceptionResult;  // the row count is missing
             default: return kept < 13 ? kNoDataArray : 0;
             }
         },
         [](int line, int field) {
             // This line holds the marker alone, so removing its one field removes the line.
             if (line == 4)
                 return MLShotFileResult::kNoBricksArray;
             const bool numberLost = (line == 1 && field == 0) || line == 5;
             return numberLost ? kExceptionResult : 0;
         },
         {0, MLShotFileResult::kWrongHeader, MLShotFileResult::kNoBricksArray, MLShotFileResult::kNoDataArray,
          kExceptionResult}},
    };
}

// The parameter is an index into kinds(). Within a test every form is written to the same name
// "doc", each replacing the one before, so a form must be read before the next is written.
class DamagedHeadsTest : public ::testing::TestWithParam<std::size_t> {
protected:
    Kind kind = kinds().at(GetParam());
    QString folder = lumiscroll::test::freshFolder();
};

TEST_P(DamagedHeadsTest, testValidDocumentReads)
{
    EXPECT_EQ(kind.read(writeDocument(folder, "doc", kind.valid)), 0);
}

// The forms run from no lines at all to the complete document, so the last one also confirms that
// an uncut file reads with 0.
TEST_P(DamagedHeadsTest, testTruncatedAtEachLine)
{
    for (const DamagedForm& form : truncations(kind.valid))
        EXPECT_EQ(kind.read(writeDocument(folder, "doc", form.lines)), kind.afterTruncation(form.truncatedAt))
            << form.name.toStdString();
}

TEST_P(DamagedHeadsTest, testOneFieldRemoved)
{
    for (const DamagedForm& form : fieldRemovals(kind.valid, kind.firstFieldLine, kind.lastFieldLine))
        EXPECT_EQ(kind.read(writeDocument(folder, "doc", form.lines)),
                  kind.afterRemoval(form.removedLine, form.removedField))
            << form.name.toStdString();
}

TEST_P(DamagedHeadsTest, testHeaderChangedIsWrongHeader)
{
    QStringList lines = kind.valid;
    // Changes "V1.00" into "W1.00" and leaves the rest of the document valid, so only the header
    // line can be the cause of the code.
    lines[0].replace(QStringLiteral(" V"), QStringLiteral(" W"));
    const std::int32_t result = kind.read(writeDocument(folder, "doc", lines));
    EXPECT_NE(result, 0);
    EXPECT_TRUE(kind.family.contains(result));
    // Compared with one line kept, not none: an empty page already gives kWrongHeader, so
    // afterTruncation(0) would be equal there.
    EXPECT_NE(result, kind.afterTruncation(1)) << "a wrong header is not a cut-off head";
}

// Only membership in the family is asked for, because a cut can fall inside a number and leave a
// shorter one that still parses. The text is parsed from memory, which spares a file for each
// byte.
TEST_P(DamagedHeadsTest, testCutAtEveryByteGivesAFamilyCode)
{
    // The head and the first lines after it: cuts further on leave the head whole.
    constexpr qsizetype kLinesSwept = 16;
    // The shot document has fewer than 16 lines, and first() must not be asked for more than there
    // are.
    const QByteArray bytes = lumiscroll::encodeCp1250(lumiscroll::joinLinesCrLf(kind.valid.first(
        std::min(kind.valid.size(), kLinesSwept))));
    // Both ends count: size 0 is the empty document, and the last pass takes all the swept bytes.
    for (qsizetype size = 0; size <= bytes.size(); ++size) {
        const std::int32_t result = kind.parse(DocumentText::fromBytes(bytes.left(size)));
        ASSERT_TRUE(kind.family.contains(result)) << "cut at byte " << size << " gave " << result;
    }
}

TEST_P(DamagedHeadsTest, testBinaryFilesGiveAFamilyCode)
{
    // The fourth blob needs its explicit length of 14, as it starts with a zero byte where a plain
    // C string would end. The last one puts zeros straight after a valid header without a line
    // break, so they belong to the header line.
    const QByteArray blobs[] = {QByteArray(), QByteArray(64, '\0'), QByteArray(64, '\xFF'),
                                QByteArray("\x00\x01\x00\x02\x03\x04\x05\x06\x07\r\n\t\t\x00", 14),
                                lumiscroll::encodeCp1250(kind.valid.first()) + QByteArray(32, '\0')};
    for (const QByteArray& blob : blobs) {
        const std::int32_t result = kind.parse(DocumentText::fromBytes(blob));
        EXPECT_TRUE(kind.family.contains(result)) << result;
        EXPECT_NE(result, 0);
    }
}

TEST_P(DamagedHeadsTest, testOversizedFileIsRefusedUnread)
{
    const QString path = folder + QStringLiteral("/huge");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused.
    ASSERT_TRUE(file.resize(lumiscroll::kMaxTextFileBytes + 1)); // sparse: nothing is written
    file.close();
    const std::int32_t result = kind.read(path);
    EXPECT_TRUE(kind.family.contains(result));
    EXPECT_NE(result, 0);
}

// The end of the range is exclusive: 0 to 4 are the five entries of kinds().
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedHeadsTest, ::testing::Range<std::size_t>(0, 5),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             std::string name = kinds().at(param.param).name;
                             // GoogleTest accepts only letters, digits and underscores in such
                             // names, so "time plan" becomes "timeplan".
                             std::erase(name, ' ');
                             return name;
                         });

// The head is read by line position. With the author gone, the comment is taken as the author, the
// first brick as the comment, and bricks two to six move up one slot, which leaves the marker line
// for the sixth. It counts as present because it is not "None".
TEST(DamagedHeadsShiftTest, testShotWithAFieldMissingReadsTheMarkerAsItsLastBrick)
{
    const QString folder = lumiscroll::test::freshFolder();
    QStringList lines = shotDocument(kSingleRow, {kNoBrick, kNoBrick, kNoBrick, kNoBrick, kNoBrick, kNoBrick});
    lines.removeAt(2); // the author
    ShotHead head;
    ASSERT_EQ(readShotHead(writeDocument(folder, "s.sht", lines), QString(), head), 0);
    EXPECT_EQ(head.authorName, QStringLiteral("Comment of New File."));
    EXPECT_EQ(head.bricks[ShotUserFont3].path, kDataArrayMark);
    EXPECT_TRUE(head.bricks[ShotUserFont3].present);
}

// A page reader searches for both markers and has a code for each; the heads of the other kinds
// tested here are whole without theirs.
TEST(DamagedHeadsShiftTest, testMissingMarkersOfTheHeadReaders)
{
    const QString folder = lumiscroll::test::freshFolder();
    const QStringList page = pageDocument(kMultiRow, 1, QStringList(6, kNoBrick));
    PageHead pageHead;
    EXPECT_EQ(readPageHead(writeDocument(folder, "a.mls", withoutLine(page, kBricksArrayMark)), QString(), pageHead),
              MLShotFileResult::kNoBricksArray);
    EXPECT_EQ(readPageHead(writeDocument(folder, "b.mls", withoutLine(page, kDataArrayMark)), QString(), pageHead),
              MLShotFileResult::kNoDataArray);
    // The shot, picture and font heads end before their data marker.
    ShotHead shotHead;
    EXPECT_EQ(readShotHead(writeDocument(folder, "s.sht",
                                         withoutLine(shotDocument(kSingleRow, {kNoBrick, kNoBrick, kNoBrick, kNoBrick,
                                                                               kNoBrick, kNoBrick}),
                                                     kDataArrayMark)),
                           QString(), shotHead),
              0);
    PictureHead pictureHead;
    EXPECT_EQ(readPictureHead(writeDocument(folder, "p.pct", withoutLine(pictureDocument(kSingleRow), kDataArrayMark)),
                              pictureHead),
              0);
}

// Spaces, a sign, a hex prefix, a decimal point and a value beyond 32 bits must each be refused,
// not trimmed or cut short.
TEST(DamagedHeadsShiftTest, testHeadNumbersMustBeStrictDecimals)
{
    const QString folder = lumiscroll::test::freshFolder();
    for (const char* code : {" 4399175", "4399175 ", "+4399175", "0x431047", "4399175.0", "99999999999"}) {
        QStringList picture = pictureDocument(kSingleRow);
        picture[1] = QString::fromUtf8(code) + QStringLiteral("\tPanel");
        PictureHead pictureHead;
        EXPECT_EQ(readPictureHead(writeDocument(folder, "p.pct", picture), pictureHead), PictureFileResult::kDamaged)
            << code;
        QStringList plan = timePlanDocument(kSingleRow, {kNoBrick, kNoBrick, kNoBrick, kNoBrick, kNoBrick, kNoBrick,
                                                         kNoBrick, kNoBrick, kNoBrick});
        // Three fields here and two in the picture, as in the valid documents, so the number is
        // the only thing wrong with the line.
        plan[1] = QString::fromUtf8(code) + QStringLiteral("\tPanel\tAutonomy");
        TimePlanHead planHead;
        EXPECT_EQ(readTimePlanHead(writeDocument(folder, "a.bld", plan), QString(), planHead),
                  TimePlanFileResult::kDamaged)
            << code;
    }
}

} // namespace
} // namespace wirelink::documents

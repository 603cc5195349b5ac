// The working data file, the send copy and the temp file counter.

#include "message_editing/core/workingfiles.h"

#include "common/suitefolder.h"
#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"
#include "panel_link/documents/tests/documentbuilders.h"
#include "platform/registry/tests/registrytestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace messageediting {
namespace {

using lumiscroll::registry::OpenMode;

TEST(WorkingFileNamesTest, counterGoesBeforeTheExtension)
{
    // The number is put in front of the last dot: Tk_UFont.tmp with 3 becomes Tk_UFont3.tmp.
    EXPECT_EQ(workingDataFileName(EditorProgram::Tickerpad, 17), QStringLiteral("Tickerpad17.tmp"));
    EXPECT_EQ(workingDataFileName(EditorProgram::Folionaut, 17), QStringLiteral("Folionaut17.tmp"));
    EXPECT_EQ(sendCopyFileName(EditorProgram::Tickerpad, 17), QStringLiteral("TickerpadSend17.tmp"));
    EXPECT_EQ(sendCopyFileName(EditorProgram::Folionaut, 255), QStringLiteral("FolionautSend255.tmp"));
    EXPECT_EQ(withCounter(QStringLiteral("Tk_UFont.tmp"), 3), QStringLiteral("Tk_UFont3.tmp"));
    EXPECT_EQ(QFileInfo(workingDataFilePath(EditorProgram::Tickerpad, 1)).absolutePath(),
              QFileInfo(lumiscroll::suiteFolder()).absoluteFilePath());
}

// Stored values from 0 to 254 go up by one. A missing value, 255 and anything outside the range,
// such as 1000 or -3, start again at 1.
TEST(TempFileCounterTest, runsFromOneTo255)
{
    const struct {
        std::optional<std::int32_t> stored;
        std::int32_t next;
    } cases[] = {{std::nullopt, 1}, {0, 1}, {17, 18}, {254, 255}, {255, 1}, {1000, 1}, {-3, 1}};
    // The -999 is just a label in the failure text for the case with no stored value.
    for (const auto& c : cases)
        EXPECT_EQ(followingCounter(c.stored), c.next) << c.stored.value_or(-999);
}

class TempFileCounterStoreTest : public lumiscroll::registry::test::StoreTest {
protected:
    const QString settingsKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Tickerpad\\3.25");
};

// Each call stores the number it returns, so the next call goes on from there: 1, 2, then 254 set
// by hand gives 255, and the one after wraps to 1.
TEST_F(TempFileCounterStoreTest, storedCounterIsTakenAndWrittenBack)
{
    EXPECT_EQ(nextTempFileCounter(hkcu, settingsKey), 1); // creates the key
    EXPECT_EQ(nextTempFileCounter(hkcu, settingsKey), 2);
    ASSERT_TRUE(create(settingsKey).writeInt32(QStringLiteral("TempFileCounter"), 254));
    EXPECT_EQ(nextTempFileCounter(hkcu, settingsKey), 255);
    EXPECT_EQ(nextTempFileCounter(hkcu, settingsKey), 1);
    EXPECT_EQ(create(settingsKey).readInt32(QStringLiteral("TempFileCounter")), 1);
}

// One run of copyDataPart(): the document's lines, the code expected back and the lines the
// working file must hold afterwards.
struct CopyCase {
    const char* name;
    EditorProgram program;
    std::optional<QStringList> document; // nothing: no document
    std::int32_t result;
    QStringList working;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes; it must stay in the type's namespace for that.
void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.name;
}

// Both strings are used to build kCopyCases below. Objects in one source file are initialised in
// order, so they must stay above it.
const QString kMark = QStringLiteral("[Data Array]");
const QString kHead = QStringLiteral("Lumiscroll Tickerpad V2.00");

class CopyDataPartTest : public ::testing::TestWithParam<CopyCase> { };

// The working file is checked on failure too: it is then reduced to the mark alone, so no stale
// data is left for a later reader.
TEST_P(CopyDataPartTest, leavesTheDocumentedWorkingFile)
{
    const CopyCase& c = GetParam();
    const QString folder = lumiscroll::test::freshFolder();
    const QString working = QDir(folder).filePath(QStringLiteral("w.tmp"));
    // A stale working file is always replaced.
    ASSERT_TRUE(writeWorkingDataFile(working, {kMark, QStringLiteral("stale")}));
    const QString document = c.document
        ? wirelink::documents::test::writeDocument(folder, QStringLiteral("d.sht"), *c.document)
        : QDir(folder).filePath(QStringLiteral("missing.sht"));
    EXPECT_EQ(copyDataPart(c.program, document, working), c.result);
    EXPECT_EQ(lumiscroll::readTextLines(working).lines, c.working);
}

// Copying starts at the first line that equals the mark exactly; a trailing blank or other letter
// case does not match, and a second mark is plain data. A mark on the last line yields an extra
// empty line. The failure codes depend on the program: 256 and 282 for a shot, 352 and 357 for a
// page.
const CopyCase kCopyCases[] = {
    {"Copied", EditorProgram::Tickerpad, QStringList{kHead, QStringLiteral("x"), kMark, QStringLiteral("a"), QString(), QStringLiteral("b")},
     0, {kMark, QStringLiteral("a"), QString(), QStringLiteral("b")}},
    {"FirstMarkCounts", EditorProgram::Tickerpad, QStringList{kMark, QStringLiteral("a"), kMark}, 0, {kMark, QStringLiteral("a"), kMark}},
    {"MarkLastLeavesEmptyLine", EditorProgram::Tickerpad, QStringList{kHead, kMark}, 0, {kMark, QString()}},
    {"ShotMissing", EditorProgram::Tickerpad, std::nullopt, 256, {kMark}},
    {"ShotWithoutMark", EditorProgram::Tickerpad, QStringList{kHead, QStringLiteral("a")}, 282, {kMark}},
    {"MarkIsWholeLine", EditorProgram::Tickerpad, QStringList{kHead, kMark + QLatin1Char(' ')}, 282, {kMark}},
    {"MarkIsCaseSensitive", EditorProgram::Tickerpad, QStringList{QStringLiteral("[data array]")}, 282, {kMark}},
    {"PageMissing", EditorProgram::Folionaut, std::nullopt, 352, {kMark}},
    {"PageWithoutMark", EditorProgram::Folionaut, QStringList{QStringLiteral("[Page]")}, 357, {kMark}},
    {"PageCopied", EditorProgram::Folionaut, QStringList{QStringLiteral("h"), kMark, QStringLiteral("[Page]")}, 0,
     {kMark, QStringLiteral("[Page]")}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CopyDataPartTest, ::testing::ValuesIn(kCopyCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Checks that both programs' closing lists begin with the working file and the send copy, and that
// removal clears the whole list and can be repeated.
TEST(ScratchFilesTest, workingDataFileIsPrivateAndClosingRemovesEverything)
{
    const std::int32_t counter = 77;
    for (const EditorProgram program : {EditorProgram::Tickerpad, EditorProgram::Folionaut}) {
        const QStringList files = closingScratchFiles(program, counter);
        // Guards the two at() calls below, which need at least two entries.
        ASSERT_GE(files.size(), 2);
        EXPECT_EQ(files.at(0), workingDataFilePath(program, counter));
        EXPECT_EQ(files.at(1), sendCopyFilePath(program, counter));
        // Both subfolders are made first, so that a listed file lying in one of them can be
        // written.
        QDir().mkpath(lumiscroll::suiteFile(QStringLiteral("TxtFiles")));
        QDir().mkpath(lumiscroll::suiteFile(QStringLiteral("Shots")));
        // Each listed file is really created, otherwise finding it gone after the removal would
        // prove nothing.
        for (const QString& file : files)
            ASSERT_TRUE(writeWorkingDataFile(file, newDataPart(program))) << file.toStdString();
        // The mask keeps the group and other read bits, and neither may be set.
        EXPECT_EQ(QFileInfo(files.at(0)).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        removeClosingScratchFiles(program, counter);
        for (const QString& file : files)
            EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
        removeClosingScratchFiles(program, counter); // nothing left: no harm
    }
    EXPECT_TRUE(closingScratchFiles(EditorProgram::Folionaut, 5)
                    .contains(lumiscroll::suiteFile(QStringLiteral("Row8FolionautSend5.tmp"))));
    EXPECT_TRUE(closingScratchFiles(EditorProgram::Tickerpad, 5)
                    .contains(lumiscroll::suiteFile(QStringLiteral("Tk_Picture5.tmp"))));
}

// Reading gives nothing both for a missing file and for one whose first line is not the mark, so a
// caller cannot tell the two apart.
TEST(ScratchFilesTest, workingDataFileMustStartWithTheMark)
{
    const QString path = QDir(lumiscroll::test::freshFolder()).filePath(QStringLiteral("w.tmp"));
    EXPECT_FALSE(readWorkingDataFile(path).has_value());
    ASSERT_TRUE(writeWorkingDataFile(path, {QStringLiteral("junk")}));
    EXPECT_FALSE(readWorkingDataFile(path).has_value());
    ASSERT_TRUE(writeWorkingDataFile(path, newDataPart(EditorProgram::Folionaut)));
    EXPECT_EQ(readWorkingDataFile(path), (QStringList{kMark, QStringLiteral("[Page]")}));
}

} // namespace
} // namespace messageediting

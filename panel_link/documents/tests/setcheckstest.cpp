// The whole-set checks: which files they check, against which folders, and
// the exact lines they log.

#include "panel_link/documents/brickpath.h"
#include "panel_link/documents/documentresults.h"
#include "panel_link/documents/tests/documentbuilders.h"
#include "panel_link/progressstate.h"
#include "wirelink/wirelink.h"

#include "common/textfile.h"
#include "common/testsupport/tempsuitehome.h"

#include <QDir>

#include <gtest/gtest.h>

namespace wirelink::documents {
namespace {

using namespace test;

constexpr lumiscroll::PanelCode kPanel = lumiscroll::kDefaultSingleRowCode;
constexpr lumiscroll::PanelCode kMultiRow = lumiscroll::kDefaultMultiRowCode;
constexpr lumiscroll::PanelCode kRedPanel = 0x00032047;
// Fills the slots a test leaves unused; the checks pass over such a slot without a log line.
const QString N = kNoBrick;

// Each check opens its part of the log with this line, so a check run inside another shows up as
// one more line of dashes.
const QString kDashes(50, QLatin1Char('-'));
const QString kShotStart = QStringLiteral("Check of Shot files ...");
const QString kShotEnd = QStringLiteral("End of check Shot files.");
// Logged for a bad shot as well as for a bad brick of the shot; only the error number on the next
// line tells them apart.
const QString kShotError = QStringLiteral("Error: Bad Shot or Font or Picture file in Check Shot files.");
const QString kPlanStart = QStringLiteral("Check of TimePlan files ...");
// Differs from kPlanEnd only in the small "c". This one closes the check of the plan's shots and
// bricks and is left out when subfiles are not checked; kPlanEnd comes last in both cases.
const QString kPlanBricksEnd = QStringLiteral("End of check TimePlan files.");
const QString kPlanEnd = QStringLiteral("End of Check TimePlan files.");
// Logged when one of the plan's own pictures fails. A failing shot leaves the shot check's error
// line instead, and an unknown panel leaves no error line.
const QString kPlanError = QStringLiteral("Error: Bad Font or Picture file in Check TimePlan files.");
const QString kFilesStart = QStringLiteral("Check of files ...");
const QString kFilesEnd = QStringLiteral("End of check files.");
const QString kFilesError = QStringLiteral("Error: Bad Font or Picture file in Check Files.");

// The number is decimal and equals the returned code, for example 128 for a picture that is not
// found, 192 for a font and 256 for a shot.
QString errorNumber(int code)
{
    return QStringLiteral("Error number: ") + QString::number(code);
}

// A folder holding a time plan, a shot, a picture and a font that fit one
// panel; the plan and the shot name their bricks beside themselves.
class SetChecksTest : public ::testing::Test {
protected:
    // The progress state is shared by the whole process, so it is reset before each test. The
    // folder and log name are already set here, because member initializers run before SetUp.
    void SetUp() override
    {
        progressState().reset();
        writeDocument(folder, "p.pct", pictureDocument(kPanel));
        writeDocument(folder, "f.fbm", fontDocument(kPanel, 3));
        writeShot("s.sht", QStringLiteral("\\p.pct"), QStringLiteral("\\f.fbm"));
        writePlan("plan.bld", QStringLiteral("\\s.sht"), QStringLiteral("\\p.pct"), QStringLiteral("\\f.fbm"));
    }

    QString path(const QString& name) const { return folder + QLatin1Char('/') + name; }

    void writeShot(const QString& name, const QString& picture, const QString& font)
    {
        // A shot has six slots, three pictures and then three fonts; only the first of each kind
        // is filled.
        writeDocument(folder, name, shotDocument(kPanel, {picture, N, N, font, N, N}));
    }

    void writePlan(const QString& name, const QString& shot, const QString& picture, const QString& font)
    {
        // A plan has nine slots in threes: shots, pictures, fonts. The order matters, as the slot
        // alone says how a name is checked.
        writeDocument(folder, name, timePlanDocument(kPanel, {shot, N, N, picture, N, N, font, N, N}));
    }

    QStringList log() const
    {
        const lumiscroll::TextReadResult read = lumiscroll::readTextLines(logFile);
        return read.lines;
    }

    // A null logName stands for logFile, so this helper cannot run a check without a log; a test
    // that wants none calls CheckOfFiles itself. Checking of subfiles is fixed to true.
    std::int32_t checkOfFiles(const QString& plan, const std::array<QString, 3>& shots,
                              const std::array<QString, 3>& pictures, const std::array<QString, 3>& fonts,
                              const QString& baseDir, bool rowMode = false, lumiscroll::PanelCode panel = kPanel,
                              const QString& logName = QString())
    {
        return CheckOfFiles(plan, shots[0], shots[1], shots[2], pictures[0], pictures[1], pictures[2], fonts[0],
                            fonts[1], fonts[2], baseDir, panel, true, logName.isNull() ? logFile : logName, rowMode,
                            {});
    }

    QString folder = lumiscroll::test::freshFolder();
    // Built from folder, so it must stay declared after it: members are initialized in the order
    // of their declaration.
    QString logFile = folder + QStringLiteral("/check.log");
};

TEST_F(SetChecksTest, testShotFilesPassAndLog)
{
    EXPECT_EQ(CheckShotFiles(path("s.sht"), QString(), kPanel, true, logFile, {}), 0);
    EXPECT_EQ(log(), (QStringList{kDashes, kShotStart, kShotEnd}));
}

TEST_F(SetChecksTest, testShotFilesStopAtTheFirstBadBrick)
{
    // Both bricks are missing, and the picture's code comes back: a shot's pictures are checked
    // before its fonts. CheckOfFiles takes its own slots the other way round.
    writeShot("bad.sht", QStringLiteral("\\gone.pct"), QStringLiteral("\\gone.fbm"));
    EXPECT_EQ(CheckShotFiles(path("bad.sht"), QString(), kPanel, true, logFile, {}), PictureFileResult::kNotFound);
    EXPECT_EQ(log(), (QStringList{kDashes, kShotStart, kShotError, errorNumber(128)}));
    // The detail holds the resolved path, not the slot's text: "\gone.pct" has become gone.pct in
    // the shot's folder.
    EXPECT_EQ(progressState().peek().detail1, folder + QStringLiteral("/gone.pct"));
    // Without the subfiles only the shot itself is checked.
    EXPECT_EQ(CheckShotFiles(path("bad.sht"), QString(), kPanel, false, QString(), {}), 0);
}

TEST_F(SetChecksTest, testShotFilesReportABadShot)
{
    // The shot was written for kPanel but is checked against a multi-row panel. The log stops
    // after the error number, with no end line.
    EXPECT_EQ(CheckShotFiles(path("s.sht"), QString(), kMultiRow, true, logFile, {}),
              ShotFileResult::kMultiRowDiffers);
    EXPECT_EQ(log(), (QStringList{kDashes, kShotStart, kShotError, errorNumber(262)}));
}

TEST_F(SetChecksTest, testShotPathInTheBaseFolderFormResolvesBelowBaseDir)
{
    // BaseDir without its trailing separator is the folder it names.
    EXPECT_EQ(CheckShotFiles(QStringLiteral(".s.sht"), folder, kPanel, true, QString(), {}), 0);
    // The leading dot stands for BaseDir, so ".s.sht" is s.sht in that folder, and a separator at
    // the end of BaseDir changes nothing.
    EXPECT_EQ(CheckShotFiles(QStringLiteral(".s.sht"), folder + QLatin1Char('/'), kPanel, true, QString(), {}), 0);
}

TEST_F(SetChecksTest, testTimePlanFilesLogEachShotAndBothEndLines)
{
    EXPECT_EQ(CheckTimePlanFiles(path("plan.bld"), QString(), kPanel, true, logFile, {}), 0);
    // The shot's section lies inside the plan's. The plan's two empty shot slots leave no trace,
    // and its picture and font add no lines when they pass.
    EXPECT_EQ(log(), (QStringList{kDashes, kPlanStart, kDashes, kShotStart, kShotEnd, kPlanBricksEnd, kPlanEnd}));
}

TEST_F(SetChecksTest, testTimePlanFilesWithoutSubfilesCheckOnlyThePlan)
{
    // The shot does not exist, yet the check passes, because without subfiles the plan's slots are
    // not followed.
    writePlan("lone.bld", QStringLiteral("\\gone.sht"), N, N);
    EXPECT_EQ(CheckTimePlanFiles(path("lone.bld"), QString(), kPanel, false, logFile, {}), 0);
    EXPECT_EQ(log(), (QStringList{kDashes, kPlanStart, kPlanEnd}));
}

TEST_F(SetChecksTest, testTimePlanShotsAreCheckedWithoutTheirBricks)
{
    // On its own this shot would fail with its subfiles on. Inside a plan the shot file is checked
    // but its bricks are not, so the result is 0.
    writeShot("bad.sht", QStringLiteral("\\gone.pct"), N);
    writePlan("a.bld", QStringLiteral("\\bad.sht"), N, N);
    EXPECT_EQ(CheckTimePlanFiles(path("a.bld"), QString(), kPanel, true, QString(), {}), 0);
}

// The three cases stop at different depths: at the panel code, before any shot; at a missing shot,
// inside the shot's section; and at a missing picture, after the shot's section has closed
// normally.
TEST_F(SetChecksTest, testTimePlanFailuresAndTheirLogLines)
{
    writePlan("shot.bld", QStringLiteral("\\gone.sht"), N, N);
    writePlan("pict.bld", QStringLiteral("\\s.sht"), QStringLiteral("\\gone.pct"), N);
    const struct {
        const char* plan;
        lumiscroll::PanelCode panel;
        std::int32_t result;
        QStringList lines;
    } cases[] = {
        {"plan.bld", 0x12345678, TimePlanFileResult::kUnknownPanel, {kDashes, kPlanStart}},
        {"shot.bld", kPanel, ShotFileResult::kNotFound,
         {kDashes, kPlanStart, kDashes, kShotStart, kShotError, errorNumber(256)}},
        {"pict.bld", kPanel, PictureFileResult::kNotFound,
         {kDashes, kPlanStart, kDashes, kShotStart, kShotEnd, kPlanError, errorNumber(128)}},
    };
    for (const auto& c : cases) {
        // The checks append to the log, so without this each case would also find the lines of the
        // cases before it.
        QFile::remove(logFile);
        EXPECT_EQ(CheckTimePlanFiles(path(QString::fromUtf8(c.plan)), QString(), c.panel, true, logFile, {}), c.result)
            << c.plan;
        EXPECT_EQ(log(), c.lines) << c.plan;
        EXPECT_EQ(progressState().peek().status, c.result);
    }
}

TEST_F(SetChecksTest, testCheckOfFilesWalksPlanShotsFontsAndPictures)
{
    // s.sht is named by the plan and again in a slot, and it is checked and logged both times. The
    // font and the picture pass without lines of their own.
    EXPECT_EQ(checkOfFiles(path("plan.bld"), {path("s.sht"), N, N}, {path("p.pct"), N, N}, {path("f.fbm"), N, N},
                           QString()),
              0);
    EXPECT_EQ(log(), (QStringList{kDashes, kFilesStart, kDashes, kPlanStart, kDashes, kShotStart, kShotEnd,
                                  kPlanBricksEnd, kPlanEnd, kDashes, kShotStart, kShotEnd, kFilesEnd}));
}

TEST_F(SetChecksTest, testCheckOfFilesSkipsMultiRowPicturesButNotFonts)
{
    EXPECT_EQ(checkOfFiles(N, {N, N, N}, {kMultiRowBrick, N, N}, {N, N, N}, folder), 0);
    // The multi-row mark is passed over in a picture slot only. In a font slot it is taken as a
    // file name, which is not found.
    EXPECT_EQ(checkOfFiles(N, {N, N, N}, {N, N, N}, {kMultiRowBrick, N, N}, folder), FontFileResult::kNotFound);
    EXPECT_EQ(log(), (QStringList{kDashes, kFilesStart, kFilesEnd, kDashes, kFilesStart, kFilesError,
                                  errorNumber(192)}));
    // The detail is the slot's text as it was given, without folder put in front.
    EXPECT_EQ(progressState().peek().detail1, kMultiRowBrick);
}

TEST_F(SetChecksTest, testCheckOfFilesChecksFontsBeforePictures)
{
    // Both files are missing, so the returned code shows which kind was looked at first.
    EXPECT_EQ(checkOfFiles(N, {N, N, N}, {path("gone.pct"), N, N}, {path("gone.fbm"), N, N}, QString()),
              FontFileResult::kNotFound);
}

TEST_F(SetChecksTest, testCheckOfFilesStopsAtAFailingPlanOrShotWithoutItsOwnEnd)
{
    EXPECT_EQ(checkOfFiles(path("gone.bld"), {N, N, N}, {N, N, N}, {N, N, N}, QString()),
              TimePlanFileResult::kNotFound);
    // A missing plan adds no error line at all, and the outer check logs neither its error nor its
    // end. The caller learns of the failure from the result.
    EXPECT_EQ(log(), (QStringList{kDashes, kFilesStart, kDashes, kPlanStart}));
    QFile::remove(logFile);
    // The first shot slot is empty and the second fails, so an empty slot does not end the walk.
    // The error lines are those of the shot check, not kFilesError.
    EXPECT_EQ(checkOfFiles(N, {N, path("gone.sht"), N}, {N, N, N}, {N, N, N}, QString()), ShotFileResult::kNotFound);
    EXPECT_EQ(log(), (QStringList{kDashes, kFilesStart, kDashes, kShotStart, kShotError, errorNumber(256)}));
}

TEST_F(SetChecksTest, testRelativeSlotsResolveAgainstBaseDirThenThePlan)
{
    // No plan: "\" slots of shots resolve in BaseDir, named without its
    // trailing separator.
    EXPECT_EQ(checkOfFiles(N, {QStringLiteral("\\s.sht"), N, N}, {N, N, N}, {N, N, N}, folder), 0);

    // With a plan, shots resolve beside the plan, not in BaseDir.
    const QString planFolder = folder + QStringLiteral("/plans");
    QDir().mkpath(planFolder);
    writeDocument(planFolder, "s2.sht", shotDocument(kPanel, {N, N, N, N, N, N}));
    writeDocument(planFolder, "p.bld", timePlanDocument(kPanel, {N, N, N, N, N, N, N, N, N}));
    EXPECT_EQ(checkOfFiles(planFolder + QStringLiteral("/p.bld"), {QStringLiteral("\\s2.sht"), N, N}, {N, N, N},
                           {N, N, N}, folder),
              0);
    // The same slot without the plan is looked for in folder, where there is no s2.sht. This shows
    // that the pass above came from the plan's folder.
    EXPECT_EQ(checkOfFiles(N, {QStringLiteral("\\s2.sht"), N, N}, {N, N, N}, {N, N, N}, folder),
              ShotFileResult::kNotFound);
}

TEST_F(SetChecksTest, testWithoutPlanBricksResolveBesideTheFirstShot)
{
    const QString sub = folder + QStringLiteral("/sub");
    QDir().mkpath(sub);
    writeDocument(sub, "s.sht", shotDocument(kPanel, {N, N, N, N, N, N}));
    writeDocument(sub, "f.fbm", fontDocument(kPanel, 3));
    writeDocument(sub, "p.pct", pictureDocument(kPanel));
    // The shot is in the second slot, so the first slot in use gives the folder for "\" bricks.
    // BaseDir names no such folder, which shows it plays no part here.
    EXPECT_EQ(checkOfFiles(N, {N, sub + QStringLiteral("/s.sht"), N}, {QStringLiteral("\\p.pct"), N, N},
                           {QStringLiteral("\\f.fbm"), N, N}, QStringLiteral("/nowhere")),
              0);
    // The base folder form stays below BaseDir.
    EXPECT_EQ(checkOfFiles(N, {N, sub + QStringLiteral("/s.sht"), N}, {QStringLiteral(".p.pct"), N, N}, {N, N, N},
                           folder),
              0);
}

TEST_F(SetChecksTest, testRowModeReducesSlotPicturesOnly)
{
    writeDocument(folder, "m.pct", pictureDocument(kMultiRow));
    const lumiscroll::PanelCode row = lumiscroll::rowCode(kMultiRow);
    // The picture is made for the multi-row panel, while the panel passed is a single row of it;
    // with row mode on the two fit.
    EXPECT_EQ(checkOfFiles(N, {N, N, N}, {path("m.pct"), N, N}, {N, N, N}, QString(), true, row), 0);
    // Without row mode the picture is judged by its fields: its multi-row
    // flag differs from the panel's, so its height does not count, but its
    // colour set must match.
    EXPECT_EQ(checkOfFiles(N, {N, N, N}, {path("m.pct"), N, N}, {N, N, N}, QString(), false, kPanel),
              PictureFileResult::kDoesNotFitPanel);
    EXPECT_EQ(checkOfFiles(N, {N, N, N}, {path("m.pct"), N, N}, {N, N, N}, QString(), false, kRedPanel), 0);
}

TEST_F(SetChecksTest, testWithoutLogNameNothingIsWrittenAndResultsAreTheSame)
{
    // Listed before either run, because the second run creates check.log in this same folder.
    const QStringList before = QDir(folder).entryList(QDir::Files);
    // Called directly, since the helper would replace the null log name. The missing picture makes
    // the run fail, so the two runs are compared on an error code and not just on 0.
    const std::int32_t quiet = CheckOfFiles(path("plan.bld"), path("s.sht"), N, N, path("gone.pct"), N, N, N, N, N,
                                            QString(), kPanel, true, QString(), false, {});
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
    EXPECT_EQ(quiet, PictureFileResult::kNotFound);
    EXPECT_EQ(CheckOfFiles(path("plan.bld"), path("s.sht"), N, N, path("gone.pct"), N, N, N, N, N, QString(), kPanel,
                           true, logFile, false, {}),
              quiet);
    EXPECT_FALSE(log().isEmpty());
}

TEST_F(SetChecksTest, testLogIsAppendedToNotReplaced)
{
    ASSERT_TRUE(lumiscroll::writeTextLines(logFile, {QStringLiteral("earlier")}));
    // A shot checked without its subfiles still logs the same start and end lines as one checked
    // with them.
    EXPECT_EQ(CheckShotFiles(path("s.sht"), QString(), kPanel, false, logFile, {}), 0);
    EXPECT_EQ(log(), (QStringList{QStringLiteral("earlier"), kDashes, kShotStart, kShotEnd}));
}

} // namespace
} // namespace wirelink::documents

// The document shell: start and close with their settings, New, Open, Save
// and Save As with their flags, the prompts, and the reset after a failed
// open.

#include "message_editing/core/documentshell.h"

#include "common/suitefolder.h"
#include "common/testsupport/filefaults.h"
#include "common/testsupport/tempsuitehome.h"
#include "common/testsupport/qtprinters.h"
#include "common/textfile.h"
#include "panel_link/documents/brickpath.h"
#include "panel_link/documents/tests/documentbuilders.h"
#include "platform/registry/tests/registrytestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace messageediting {
namespace {

namespace build = wirelink::documents::test;
using lumiscroll::Language;

// The tests write settings under these keys before a start and read them back after a start or a
// close, so each has to be the key the shell uses for that program.
const QString kTickerpadKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Tickerpad\\3.25");
const QString kFolionautKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Folionaut\\3.25");
const QString kSchedraKey = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Schedra\\3.25");

// Reads the scratch file back from disk, so a test sees what the shell wrote and not what it holds
// in memory.
QStringList workingLines(const DocumentShell& shell)
{
    return lumiscroll::readTextLines(shell.workingDataFile()).lines;
}

// The base class gives the tests a settings root, hkcu, and create() to reach single keys below
// it. Tests put documents and settings in place first, start a shell on them, then look at its
// state, at the files on disk and at the stored values.
class DocumentShellTest : public lumiscroll::registry::test::StoreTest {
protected:
    // Builds a shell and runs its start against the test's own settings root, so stored values
    // must be written before this call. The arguments stand for the command line. Whatever the
    // start opened or failed to open is read afterwards through startOutcome().
    DocumentShell startedShell(EditorProgram program, const QStringList& arguments = {})
    {
        DocumentShell shell(program, programFolder);
        shell.start(hkcu, arguments);
        return shell;
    }
    // Writes a shot into the test's folder and returns its path. A test names only the bricks it
    // cares about: with one entry given, slot 0 keeps it and the other five, being empty strings,
    // are stored as "None".
    QString shotFile(const QString& name, const std::array<QString, 6>& bricks = {})
    {
        std::array<QString, 6> stored = bricks;
        for (QString& brick : stored)
            if (brick.isEmpty())
                brick = QStringLiteral("None");
        return build::writeDocument(folder, name, build::shotDocument(lumiscroll::PanelCode{4399175}, stored));
    }

    // The same for a time plan with its nine brick slots. The panel code is a parameter here,
    // while the shots above are all written with 4399175.
    QString planFile(const QString& name, std::int32_t code, const std::array<QString, 9>& bricks = {})
    {
        std::array<QString, 9> stored = bricks;
        for (QString& brick : stored)
            if (brick.isEmpty())
                brick = QStringLiteral("None");
        return build::writeDocument(folder, name, build::timePlanDocument(lumiscroll::PanelCode{code}, stored));
    }

    const QString folder = lumiscroll::test::freshFolder();
    // The closing slash matters, because scratch file names are appended to this string directly.
    const QString programFolder = lumiscroll::suiteFolder() + QLatin1Char('/');
};

// Starts both programs without a stored setting or an argument. The two use different keys and
// different defaults: Folionaut has its own panel code, three rows and a working file with an
// additional "[Page]" line.
TEST_F(DocumentShellTest, firstStartSetsUpAnUntitledDocument)
{
    const DocumentShell shell = startedShell(EditorProgram::Tickerpad);
    EXPECT_TRUE(shell.untitled());
    EXPECT_FALSE(shell.modified());
    EXPECT_EQ(shell.documentPath(), kUntitled);
    EXPECT_EQ(shell.caption(), QStringLiteral("Tickerpad - Untitled [Untitled]"));
    // With no counter stored, the first run gets number 1.
    EXPECT_EQ(shell.tempFileCounter(), 1);
    EXPECT_EQ(shell.head, (DocumentHead{4399175, QStringLiteral("Autonomy"), QStringLiteral("No author"),
                                        QStringLiteral("Comment of New File.")}));
    EXPECT_EQ(shell.panelModel, QStringLiteral("TMS 1120 C"));
    EXPECT_EQ(workingLines(shell), QStringList{QStringLiteral("[Data Array]")});
    // The counter is already in the store here although close() has not run, so it is written by
    // the start itself.
    EXPECT_EQ(create(kTickerpadKey).readInt32(QStringLiteral("TempFileCounter")), 1);

    const DocumentShell pages = startedShell(EditorProgram::Folionaut);
    EXPECT_EQ(pages.head.panelCode, 1075028167);
    EXPECT_EQ(pages.rows, 3);
    EXPECT_EQ(workingLines(pages), (QStringList{QStringLiteral("[Data Array]"), QStringLiteral("[Page]")}));
}

// A document named at a first start is opened and its path shown, yet the untitled flag stays set.
// save() goes by the flag and not by the path, so it asks for a name instead of writing to the
// file.
TEST_F(DocumentShellTest, firstStartWithADocumentOpensItButSaveAsksForAName)
{
    const QString path = shotFile(QStringLiteral("a.sht"));
    DocumentShell shell = startedShell(EditorProgram::Tickerpad, {path});
    EXPECT_EQ(shell.documentPath(), path);
    EXPECT_TRUE(shell.untitled());
    EXPECT_EQ(shell.save(), SaveOutcome::NeedsName);
    // The working file now holds the opened shot's data part. A new shot would have the "[Data
    // Array]" line alone.
    EXPECT_EQ(workingLines(shell), (QStringList{QStringLiteral("[Data Array]"), QStringLiteral("[Macro]")}));
    EXPECT_EQ(shell.panelName, QStringLiteral("Panel"));
    // The outcome is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(shell.startOutcome().has_value());
    EXPECT_FALSE(shell.startOutcome()->error.has_value());
}

// A FIFO named at the start is opened without waiting for a writer and
// reported as a document that cannot be found, in both programs.
TEST_F(DocumentShellTest, startOnAFifoReportsItAsNotFound)
{
    const QString fifo = folder + QStringLiteral("/pipe.sht");
    ASSERT_TRUE(lumiscroll::test::makeFifo(fifo));
    // The codes differ by program: a document that is not found is 256 in Tickerpad and 352 in
    // Folionaut.
    for (const auto& [program, code] : {std::pair{EditorProgram::Tickerpad, 256}, {EditorProgram::Folionaut, 352}}) {
        // The watchdog has to exist before the shell starts, since a blocking open would otherwise
        // hang the test. finish() then tells whether the open had been waiting for a writer.
        lumiscroll::test::FifoWatchdog watchdog(fifo);
        const DocumentShell shell = startedShell(program, {fifo});
        EXPECT_FALSE(watchdog.finish()) << "the open waited for a writer";
        ASSERT_TRUE(shell.startOutcome().has_value());
        ASSERT_TRUE(shell.startOutcome()->error.has_value());
        EXPECT_EQ(shell.startOutcome()->error->code, code);
        EXPECT_EQ(shell.startOutcome()->error->firstText, fifo);
    }
}

// Stored values that cannot be used fall back one by one, while usable ones beside them are kept:
// the missing file, the counter and the language are replaced, but the hidden bricks bar stays
// hidden.
TEST_F(DocumentShellTest, startWithAVanishedLastFileGivesANewDocument)
{
    const lumiscroll::registry::Key settings = create(kTickerpadKey);
    ASSERT_TRUE(settings.writeString(QStringLiteral("LastFile"), folder + QStringLiteral("/gone.sht")));
    // From a stored 255 the next start takes 1, not 256.
    ASSERT_TRUE(settings.writeInt32(QStringLiteral("TempFileCounter"), 255));
    // 5 is no language the shell accepts, so it starts in English, and the close below stores 0 in
    // its place.
    ASSERT_TRUE(settings.writeInt32(QStringLiteral("Language"), 5));
    ASSERT_TRUE(settings.writeInt32(QStringLiteral("BricksBar"), 0));
    DocumentShell shell = startedShell(EditorProgram::Tickerpad);
    EXPECT_EQ(shell.documentPath(), kUntitled);
    EXPECT_EQ(shell.tempFileCounter(), 1);
    EXPECT_EQ(shell.language(), Language::English);
    EXPECT_FALSE(shell.settings().bricksBar);
    // Closing writes the values in use, not those that were read. It also stores a setting that
    // was absent before, the form width of 660.
    ASSERT_TRUE(shell.close(hkcu));
    EXPECT_EQ(settings.readInt32(QStringLiteral("Language")), 0);
    EXPECT_EQ(settings.readString(QStringLiteral("LastFile")), kUntitled);
    EXPECT_EQ(settings.readInt32(QStringLiteral("BricksBar")), 0);
    EXPECT_EQ(settings.readInt32(QStringLiteral("MainFormWidth")), 660);
}

// Here the document comes from the stored LastFile and not from an argument. It counts as named,
// so the untitled flag is clear, unlike a document given at a first start.
TEST_F(DocumentShellTest, startReopensTheLastFileKeepingTheFlags)
{
    const QString path = shotFile(QStringLiteral("last.sht"));
    ASSERT_TRUE(create(kTickerpadKey).writeString(QStringLiteral("LastFile"), path));
    DocumentShell shell = startedShell(EditorProgram::Tickerpad);
    EXPECT_EQ(shell.documentPath(), path);
    EXPECT_FALSE(shell.untitled());
    EXPECT_EQ(shell.caption(), QStringLiteral("Tickerpad - last.sht [") + path + QLatin1Char(']'));
}

// The zoom starts at its lower end. A step beyond either end leaves the value where it is, and the
// enabled queries tell which direction still has room.
TEST_F(DocumentShellTest, zoomStaysWithinOneToThree)
{
    ASSERT_TRUE(create(kFolionautKey).writeInt32(QStringLiteral("SimulZoom"), 1));
    DocumentShell shell = startedShell(EditorProgram::Folionaut);
    EXPECT_FALSE(shell.zoomOutEnabled());
    EXPECT_TRUE(shell.zoomInEnabled());
    shell.zoomOut();
    EXPECT_EQ(shell.settings().simulZoom, 1);
    // Four steps are more than the range from 1 to 3 can take, so the value must be held at 3.
    for (int i = 0; i < 4; ++i)
        shell.zoomIn();
    EXPECT_EQ(shell.settings().simulZoom, 3);
    EXPECT_FALSE(shell.zoomInEnabled());
    EXPECT_TRUE(shell.zoomOutEnabled());
}

// The prompts are compared character by character and depend on program, command and language. In
// English the text for New and Open has a space after the carriage return and the one for Close
// has none, while the two Slovak texts are alike. An unmodified document gives no prompt.
TEST_F(DocumentShellTest, promptsOfNewOpenAndClose)
{
    DocumentShell shot = startedShell(EditorProgram::Tickerpad);
    EXPECT_FALSE(shot.unsavedPrompt(PromptCommand::NewOrOpen).has_value());
    shot.markModified();
    EXPECT_EQ(shot.unsavedPrompt(PromptCommand::NewOrOpen), QStringLiteral("File \"Untitled\" is not saved.\r Save it?"));
    EXPECT_EQ(shot.unsavedPrompt(PromptCommand::Close), QStringLiteral("File \"Untitled\" is not saved.\rSave it?"));
    shot.setLanguage(Language::Slovak);
    EXPECT_EQ(shot.unsavedPrompt(PromptCommand::NewOrOpen), QStringLiteral("Subor \"Untitled\" nie je ulozeny.\rUlozit ho?"));
    EXPECT_EQ(shot.unsavedPrompt(PromptCommand::Close), QStringLiteral("Subor \"Untitled\" nie je ulozeny.\rUlozit ho?"));

    // Folionaut shares the Close text with Tickerpad but has its own word order for New and Open,
    // so the two programs cannot use one table of texts.
    DocumentShell page = startedShell(EditorProgram::Folionaut);
    page.markModified();
    EXPECT_EQ(page.unsavedPrompt(PromptCommand::NewOrOpen), QStringLiteral("File \"Untitled\" not is saved.\r Save it?"));
    EXPECT_EQ(page.unsavedPrompt(PromptCommand::Close), QStringLiteral("File \"Untitled\" is not saved.\rSave it?"));
}

TEST_F(DocumentShellTest, openThroughTheDialogTakesTheFileAndItsBricks)
{
    const QString picture = folder + QStringLiteral("/pics/p.pct");
    // A leading backslash means "below the document's own folder": "\pics\p.pct" in a shot stored
    // in folder is read as folder/pics/p.pct, the path held in picture.
    const QString path = shotFile(QStringLiteral("b.sht"), {QStringLiteral("\\pics\\p.pct")});
    DocumentShell shell = startedShell(EditorProgram::Tickerpad);
    // openChosen() does not ask about unsaved changes. It replaces the modified document and
    // clears the flag, so a caller has to get unsavedPrompt() before it.
    shell.markModified();
    const OpenOutcome outcome = shell.openChosen(path);
    EXPECT_TRUE(outcome.answer);
    EXPECT_FALSE(outcome.error.has_value());
    EXPECT_EQ(shell.documentPath(), path);
    EXPECT_FALSE(shell.modified());
    EXPECT_FALSE(shell.untitled());
    // The folder of the opened shot becomes the documents folder, kept with a closing slash.
    EXPECT_EQ(shell.settings().documentsFilePath, folder + QLatin1Char('/'));
    EXPECT_EQ(wirelink::documents::nativePath(shell.shotBricks[0]), picture);
    // A slot with a brick is marked "X", and one holding "None" is marked "-".
    EXPECT_EQ(shell.shotMarks[0], QStringLiteral("X"));
    EXPECT_EQ(shell.shotMarks[1], QStringLiteral("-"));

    // Saved elsewhere, the brick is stored by the rule against the new place.
    shell.communication.currentPanelName = QStringLiteral("Hall");
    // A new folder keeps the picture from lying below the shot's new place, so the backslash form
    // it was read in can no longer be used.
    const QString elsewhere = lumiscroll::test::freshFolder() + QStringLiteral("/c.sht");
    ASSERT_EQ(shell.saveAs(elsewhere), SaveOutcome::Saved);
    EXPECT_EQ(shell.documentPath(), elsewhere);
    const QStringList lines = lumiscroll::readTextLines(elsewhere).lines;
    // The name in the second line comes from communication.currentPanelName as set above, not from
    // the panel name the shot was opened with.
    EXPECT_EQ(lines.at(1), QStringLiteral("4399175\tHall\tAutonomy"));
    // Both places lie in the suite folder here, so the brick is stored in
    // the program folder's form.
    EXPECT_EQ(lines.at(4), QLatin1Char('.') + QDir(programFolder).relativeFilePath(picture).replace(u'/', u'\\'));
}

// Gives empty bytes when the file cannot be opened, so a missing file and an empty one look the
// same. The tests use it on files they have just written.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first line is a valid header but the second is no head, which gives 257. A readable shot is
// opened first, so the failure has a real name and state to clear away.
TEST_F(DocumentShellTest, damagedShotIsReportedAndLeftUntitledSoSaveDoesNotWriteOverIt)
{
    const QString path = build::writeDocument(folder, QStringLiteral("bad.sht"),
                                              {QStringLiteral("Lumiscroll Tickerpad V2.00"), QStringLiteral("x")});
    const QByteArray before = contentsOf(path);
    DocumentShell shell = startedShell(EditorProgram::Tickerpad);
    ASSERT_TRUE(shell.openChosen(shotFile(QStringLiteral("good.sht"))).answer);
    // The value is set only to be found again: the error display carries the shell's errorCode
    // beside the message code, here 257 and 7.
    shell.errorCode = 7;
    const OpenOutcome outcome = shell.openChosen(path);
    // The answer is true although the open failed, so for a shot success can be told only from the
    // missing error.
    EXPECT_TRUE(outcome.answer);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(*outcome.error, (ErrorDisplay{257, 7, path}));
    EXPECT_EQ(shell.documentPath(), kUntitled);
    EXPECT_TRUE(shell.untitled());
    EXPECT_FALSE(shell.modified());
    EXPECT_EQ(shell.caption(), QStringLiteral("Tickerpad - Untitled [Untitled]"));
    // The state after a failed open is not that of a new document: autonomy is "No Autonomy" here,
    // while a fresh start gives "Autonomy". Panel code and model are the same in both.
    EXPECT_EQ(shell.head.autonomy, QStringLiteral("No Autonomy"));
    EXPECT_EQ(shell.head.panelCode, 4399175);
    EXPECT_EQ(shell.panelModel, QStringLiteral("TMS 1120 C"));
    EXPECT_TRUE(shell.panelName.isEmpty());
    // Even with changes to save, the cleared name makes save() ask for one, and the damaged file
    // keeps its bytes.
    shell.markModified();
    EXPECT_EQ(shell.save(), SaveOutcome::NeedsName);
    EXPECT_EQ(contentsOf(path), before);

    // The same at start, with the shot named on the command line.
    const DocumentShell started = startedShell(EditorProgram::Tickerpad, {path});
    // The start has no return value to check, so the error of a document from the command line is
    // taken from startOutcome().
    ASSERT_TRUE(started.startOutcome().has_value());
    ASSERT_TRUE(started.startOutcome()->error.has_value());
    EXPECT_EQ(started.startOutcome()->error->code, 257);
    EXPECT_EQ(started.documentPath(), kUntitled);
    EXPECT_TRUE(started.untitled());
}

// Whatever the answer, a page document that cannot be read leaves an
// untitled document, not the name of the one open before it.
TEST_F(DocumentShellTest, pageOpenFailuresLeaveAnUntitledDocument)
{
    DocumentShell shell = startedShell(EditorProgram::Folionaut);
    // Three rows of six bricks in one set make the 18 entries a complete page needs.
    const QString good = build::writeDocument(
        folder, QStringLiteral("good.mls"),
        build::pageDocument(lumiscroll::PanelCode{1075028167}, 3, QStringList(18, QStringLiteral("None"))));
    const QByteArray goodBefore = contentsOf(good);
    // Each case damages the page at a later point than the one before and expects its own code.
    // "shortBricks" has 17 entries where 3 rows of 6 need 18, which gives 355. "unknownCode" has a
    // complete single row, so only the model lookup can fail, giving 356. The answer is false
    // throughout, while failed shots and time plans answer true. The names also serve as file
    // names and trace labels.
    const struct {
        const char* name;
        QStringList lines;
        std::int32_t code;
        bool answer;
    } cases[] = {
        {"wrongHeader", {QStringLiteral("Lumiscroll Folionaut V1.01")}, 351, false},
        // The reader's exception (a head number missing) is no failure of its
        // own; the code it leaves is then unknown.
        {"headCutShort", {QStringLiteral("Lumiscroll Folionaut V1.00")}, 356, false},
        {"noBricksArray", {QStringLiteral("Lumiscroll Folionaut V1.00"), QStringLiteral("1075028167\tP\tAutonomy")}, 353,
         false},
        {"noDataArray",
         build::withoutLine(build::pageDocument(lumiscroll::PanelCode{1075028167}, 3, QStringList(18, QStringLiteral("None"))),
                            QStringLiteral("[Data Array]")),
         354, false},
        {"shortBricks",
         build::pageDocument(lumiscroll::PanelCode{1075028167}, 3, QStringList(17, QStringLiteral("None"))), 355,
         false},
        {"unknownCode", build::pageDocument(lumiscroll::PanelCode{12345}, 1, QStringList(6, QStringLiteral("None"))),
         356, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = build::writeDocument(folder, QString::fromLatin1(c.name) + QStringLiteral(".mls"), c.lines);
        const QByteArray before = contentsOf(path);
        // One shell serves all cases, and each failure leaves it untitled. Opening the good page
        // again gives every round a named document; without it the check for a lost name would
        // prove nothing after the first round.
        ASSERT_TRUE(shell.openChosen(good).answer);
        ASSERT_EQ(shell.documentPath(), good);
        shell.markModified();
        const OpenOutcome outcome = shell.openChosen(path);
        EXPECT_EQ(outcome.answer, c.answer);
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_EQ(outcome.error->code, c.code);
        EXPECT_EQ(shell.documentPath(), kUntitled);
        EXPECT_TRUE(shell.untitled());
        EXPECT_FALSE(shell.modified());
        // A failed page leaves the autonomy of a new document, not the "No Autonomy" of a failed
        // shot or plan. The flag and the model below are the same for every case, the unknown
        // panel code included.
        EXPECT_EQ(shell.head.autonomy, QStringLiteral("Autonomy"));
        EXPECT_TRUE(shell.multiRowFlag);
        EXPECT_EQ(shell.panelModel, QStringLiteral("DNF 0307 RH"));
        EXPECT_EQ(shell.save(), SaveOutcome::NeedsName);
        EXPECT_EQ(contentsOf(path), before);
        // The good page was open and marked modified when the failing open came, so this shows
        // that its changes were dropped and not written.
        EXPECT_EQ(contentsOf(good), goodBefore);
    }
}

// Two rows of six bricks in two sets make 24 entries. Only the last set is taken over, and the row
// count follows the panel model.
TEST_F(DocumentShellTest, pageOpenTakesTheLastBrickSetAndTheModelsRows)
{
    QStringList lines = build::pageDocument(lumiscroll::PanelCode{1075028167}, 2, QStringList(24, QStringLiteral("None")));
    lines[5] = QStringLiteral("2\t2");
    lines[6 + 12] = QStringLiteral("MultiRow");
    const QString path = build::writeDocument(folder, QStringLiteral("sets.mls"), lines);
    DocumentShell shell = startedShell(EditorProgram::Folionaut);
    const OpenOutcome outcome = shell.openChosen(path);
    EXPECT_TRUE(outcome.answer);
    EXPECT_FALSE(outcome.error.has_value());
    EXPECT_EQ(shell.pageBricks[0][0], QStringLiteral("MultiRow"));
    EXPECT_EQ(shell.rows, 3); // from the panel code, not the file
}

// A save that works writes the changed author to the third line and clears the flag. One that
// fails must leave flag and path as they were, so the changes still count as unsaved and the next
// save() goes to the old file.
TEST_F(DocumentShellTest, saveClearsTheModifiedFlagOnlyWhenItSucceeds)
{
    const QString path = shotFile(QStringLiteral("s.sht"));
    DocumentShell shell = startedShell(EditorProgram::Tickerpad);
    ASSERT_TRUE(shell.openChosen(path).answer);
    shell.head.authorName = QStringLiteral("Me");
    shell.markModified();
    ASSERT_EQ(shell.save(), SaveOutcome::Saved);
    EXPECT_FALSE(shell.modified());
    EXPECT_EQ(lumiscroll::readTextLines(path).lines.at(2), QStringLiteral("Me"));

    shell.markModified();
    EXPECT_EQ(shell.saveAs(folder + QStringLiteral("/missing/x.sht")), SaveOutcome::Failed);
    EXPECT_TRUE(shell.modified());
    EXPECT_EQ(shell.documentPath(), path);
}

// close() does two things at once: it deletes the run's scratch files and stores the document's
// path and folder for the next start.
TEST_F(DocumentShellTest, closeRemovesTheScratchFilesAndRemembersTheDocument)
{
    const QString path = shotFile(QStringLiteral("k.sht"));
    DocumentShell shell = startedShell(EditorProgram::Tickerpad);
    ASSERT_TRUE(shell.openChosen(path).answer);
    // The send copy exists only after this call. It is a whole document, from the header line to
    // the end of the data part, whereas the working file holds the data part alone.
    ASSERT_TRUE(shell.writeSendCopyFile());
    const QStringList sendCopy = lumiscroll::readTextLines(shell.sendCopyFile()).lines;
    EXPECT_EQ(sendCopy.first(), QStringLiteral("Lumiscroll Tickerpad V2.00"));
    EXPECT_EQ(sendCopy.last(), QStringLiteral("[Macro]"));
    // Asserted before the close, so that the file's absence afterwards shows a removal and not a
    // file that never existed.
    ASSERT_TRUE(QFileInfo::exists(shell.workingDataFile()));
    ASSERT_TRUE(shell.close(hkcu));
    EXPECT_FALSE(QFileInfo::exists(shell.workingDataFile()));
    EXPECT_FALSE(QFileInfo::exists(shell.sendCopyFile()));
    EXPECT_EQ(create(kTickerpadKey).readString(QStringLiteral("LastFile")), path);
    EXPECT_EQ(create(kTickerpadKey).readString(QStringLiteral("ShotsFilePath")), folder + QLatin1Char('/'));
}

// Schedra keeps no data part, so there is neither a working file nor a send copy at any step of
// this test, and saving needs only the head and the nine bricks.
TEST_F(DocumentShellTest, timePlanOpensWithItsBricksAndIsSavedBackWithoutScratchFiles)
{
    const QString path = planFile(QStringLiteral("p.bld"), 4399175,
                                  {QStringLiteral("\\shots\\a.sht"), {}, {}, QStringLiteral("\\pics\\p.pct")});
    DocumentShell shell = startedShell(EditorProgram::Schedra);
    EXPECT_EQ(shell.caption(), QStringLiteral("Schedra - Untitled [Untitled]"));
    EXPECT_FALSE(QFileInfo::exists(shell.workingDataFile()));
    const OpenOutcome outcome = shell.openChosen(path);
    EXPECT_TRUE(outcome.answer);
    EXPECT_FALSE(outcome.error.has_value());
    EXPECT_EQ(shell.documentPath(), path);
    EXPECT_FALSE(shell.untitled());
    EXPECT_EQ(wirelink::documents::nativePath(shell.planBricks[0]), folder + QStringLiteral("/shots/a.sht"));
    EXPECT_EQ(shell.planBricks[1], QStringLiteral("None"));
    EXPECT_EQ(wirelink::documents::nativePath(shell.planBricks[3]), folder + QStringLiteral("/pics/p.pct"));
    EXPECT_EQ(shell.panelModel, QStringLiteral("TMS 1120 C"));
    // The plan's folder is no folder value of this program.
    EXPECT_EQ(shell.settings().documentsFilePath, programFolder);
    EXPECT_FALSE(QFileInfo::exists(shell.workingDataFile()));
    // For a time plan the call returns false and writes nothing to send.
    EXPECT_FALSE(shell.writeSendCopyFile());

    // The brick is set as a full path. The save turns it into "\fonts\f.fbm" because it lies below
    // the plan's folder.
    shell.planBricks[8] = folder + QStringLiteral("/fonts/f.fbm");
    shell.communication.currentPanelName = QStringLiteral("Hall");
    shell.markModified();
    ASSERT_EQ(shell.save(), SaveOutcome::Saved);
    const QStringList lines = lumiscroll::readTextLines(path).lines;
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines.at(1), QStringLiteral("4399175\tHall\tNo Autonomy"));
    EXPECT_EQ(lines.at(4), QStringLiteral("\\shots\\a.sht"));
    EXPECT_EQ(lines.at(7), QStringLiteral("\\pics\\p.pct"));
    EXPECT_EQ(lines.at(12), QStringLiteral("\\fonts\\f.fbm"));
    EXPECT_EQ(lines.at(13), QStringLiteral("[Data Array]"));

    // A failed save keeps the plan modified and its name.
    shell.markModified();
    // The target folder does not exist, so the file cannot be created.
    EXPECT_EQ(shell.saveAs(folder + QStringLiteral("/missing/x.bld")), SaveOutcome::Failed);
    EXPECT_TRUE(shell.modified());
    EXPECT_EQ(shell.documentPath(), path);
}

TEST_F(DocumentShellTest, timePlanThatCannotBeReadLeavesAnUntitledPlanThatSaveDoesNotWriteOver)
{
    // Slot 3 holds a real brick, so finding "None" there after a failed open shows that no brick
    // was taken over.
    const QStringList plan = build::timePlanDocument(lumiscroll::PanelCode{4399175}, {
        QStringLiteral("None"), QStringLiteral("None"), QStringLiteral("None"), QStringLiteral("\\p.pct"),
        QStringLiteral("None"), QStringLiteral("None"), QStringLiteral("None"), QStringLiteral("None"),
        QStringLiteral("None")});
    // The reset field tells what becomes of the head. True means it returns to the defaults, false
    // that the file's own head stays, which happens only when the plan was readable but its panel
    // code is unknown. One blank after the header is enough for 67, and the first 8 of the 14
    // lines give 65.
    const struct {
        const char* name;
        QStringList lines;
        std::int32_t code;
        bool reset;
    } cases[] = {
        {"wrongHeader", build::changed(plan, [](QStringList& l) { l[0] += u' '; }), 67, true},
        {"olderForm", build::changed(plan, [](QStringList& l) { l[0] = QStringLiteral("@OR Schedra Plan V2.50 x"); }),
         68, true},
        {"cutShort", plan.mid(0, 8), 65, true},
        {"shotFile", build::shotDocument(lumiscroll::PanelCode{4399175}, {QStringLiteral("None"), QStringLiteral("None"),
                                          QStringLiteral("None"), QStringLiteral("None"), QStringLiteral("None"),
                                          QStringLiteral("None")}),
         67, true},
        // A code the model table does not know keeps the plan's head, not its
        // bricks.
        {"unknownCode", build::changed(plan, [](QStringList& l) { l[1] = QStringLiteral("12345\tP\tAutonomy"); }),
         69, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = build::writeDocument(folder, QString::fromLatin1(c.name) + QStringLiteral(".bld"), c.lines);
        // The lambda is called on the spot so that the bytes can be kept in a const variable.
        const QByteArray before = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // Each case gets a new shell, so nothing is carried over from the failure before it.
        DocumentShell shell = startedShell(EditorProgram::Schedra);
        shell.errorCode = 3;
        const OpenOutcome outcome = shell.openChosen(path);
        EXPECT_TRUE(outcome.answer);
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_EQ(*outcome.error, (ErrorDisplay{c.code, 3, path}));
        EXPECT_EQ(shell.documentPath(), kUntitled);
        EXPECT_TRUE(shell.untitled());
        EXPECT_FALSE(shell.modified());
        EXPECT_EQ(shell.planBricks[3], QStringLiteral("None"));
        // The default model is expected for the unknown code too, so a shell can hold panel code
        // 12345 beside a model that does not belong to it.
        EXPECT_EQ(shell.panelModel, QStringLiteral("TMS 1120 C"));
        EXPECT_EQ(shell.head.autonomy, c.reset ? QStringLiteral("No Autonomy") : QStringLiteral("Autonomy"));
        EXPECT_EQ(shell.head.panelCode, c.reset ? 4399175 : 12345);
        // The kept head does not make the plan a named one: with code 12345 still in place, save()
        // asks for a name as after a full reset.
        EXPECT_EQ(shell.save(), SaveOutcome::NeedsName);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }

    const OpenOutcome missing = startedShell(EditorProgram::Schedra).openChosen(folder + QStringLiteral("/gone.bld"));
    ASSERT_TRUE(missing.error.has_value());
    // A plan that does not exist has its own code, apart from 65 for one that ends too early.
    EXPECT_EQ(missing.error->code, 64);

    // The same at start, with the plan named on the command line.
    const QString damaged = build::writeDocument(folder, QStringLiteral("start.bld"), plan.mid(0, 3));
    // Three lines end the plan before its first brick, which gives the same code as the cut at
    // eight lines.
    const DocumentShell started = startedShell(EditorProgram::Schedra, {damaged});
    ASSERT_TRUE(started.startOutcome().has_value());
    EXPECT_EQ(started.startOutcome()->error->code, 65);
    EXPECT_EQ(started.documentPath(), kUntitled);
    EXPECT_TRUE(started.untitled());
}

// Gathers what sets Schedra apart from the other two programs: the prompt texts, a dialog folder
// that is not a setting, the scratch names removed at close and the values that are stored.
TEST_F(DocumentShellTest, timePlanBuilderPromptsSettingsAndScratchNames)
{
    DocumentShell shell = startedShell(EditorProgram::Schedra);
    // Before a close the last file is empty. The close below stores the untitled name there, since
    // no plan was opened.
    EXPECT_EQ(shell.settings().lastFile, QString());
    shell.markModified();
    EXPECT_EQ(shell.unsavedPrompt(PromptCommand::NewOrOpen), QStringLiteral("File \"Untitled\" not is saved.\r Save it?"));
    EXPECT_EQ(shell.unsavedPrompt(PromptCommand::Close), QStringLiteral("File \"Untitled\" not is saved.\rSave it?"));

    // The dialogs keep their own folder for the run.
    EXPECT_EQ(shell.documentDialogFolder(), QString());
    // The remembered folder lasts for this shell only. The documents folder in the settings stays
    // the program folder, and that is what the close stores.
    shell.rememberDialogFolder(folder);
    EXPECT_EQ(shell.documentDialogFolder(), folder);
    EXPECT_EQ(shell.settings().documentsFilePath, programFolder);

    const std::int32_t counter = shell.tempFileCounter();
    QStringList scratch;
    // The counter of the run is part of each name, so a counter of 1 gives "Schedra1.tmp" as the
    // first.
    for (const char* name : {"Schedra%1.tmp", "Pl_Shot%1.tmp", "Pl_Picture%1.tmp", "Pl_UFont%1.tmp"}) {
        scratch.append(programFolder + QString::fromLatin1(name).arg(counter));
        QFile file(scratch.last());
        // Opening for writing creates the file, so there is something for close() to remove. The
        // file object goes out of scope at the end of each round, which closes it before the shell
        // deletes it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    shell.settings().bricksBar = false;
    ASSERT_TRUE(shell.close(hkcu));
    for (const QString& path : scratch)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    const auto key = create(kSchedraKey);
    EXPECT_EQ(key.readInt32(QStringLiteral("BricksBar")), 0);
    EXPECT_EQ(key.readString(QStringLiteral("ShotsFilePath")), programFolder);
    EXPECT_EQ(key.readString(QStringLiteral("LastFile")), kUntitled);
    // The zoom is no setting of this program, so the close leaves the value absent and does not
    // store a default.
    EXPECT_FALSE(key.readInt32(QStringLiteral("SimulZoom")).has_value());
}

} // namespace
} // namespace messageediting

// The page editor's window logic over the effect macro library's real page
// functions (only the page dialogs are scripted) and recording stand-ins of
// the other libraries: the page list and its view, the page commands with
// the clipboard, the row bricks, the sends, the check before the simulator
// and the model choice.

#include "message_editing/core/clipboardblock.h"
#include "message_editing/core/pagewindow.h"

#include "common/panelcode.h"
#include "common/suitefolder.h"
#include "common/testsupport/tempsuitehome.h"
#include "panel_link/documents/tests/documentbuilders.h"
#include "communicationfixture.h"
#include "recordinglibraries.h"

#include <QFile>

#include <gtest/gtest.h>

namespace messageediting {
namespace {

namespace build = wirelink::documents::test;
using sendwise::core::CommunicateOption;
using Edit = test::ScriptedDialogPages::EditCall;

// The build must define LUMISCROLL_SAMPLES_DIR as a string literal, because QStringLiteral accepts
// nothing else.
const QString kSamples = QStringLiteral(LUMISCROLL_SAMPLES_DIR);
// Where the fixture's setOption writes the communication options.
const QString kCommunicate = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Folionaut\\3.25\\Communicate");

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Returns the first model in table order with that many rows, skipping the code given as other. A
// result of 0 means that none was found, so callers check for it before use; 0 passed as other
// serves to skip nothing.
lumiscroll::PanelCode modelWithRows(int rows, lumiscroll::PanelCode other)
{
    for (const lumiscroll::PanelModel& model : lumiscroll::panelModelTable()) {
        const lumiscroll::PanelFields fields = lumiscroll::decodePanelCode(model.code);
        if (fields.moduleRows == rows && model.code != other)
            return model.code;
    }
    return 0;
}

// A page of type as its dialog would leave it: the page block and one row
// block per row.
QStringList page(const QString& type, const QString& name, int rows = 3)
{
    // Only this line goes through arg(), so the %H and %" in the lines after it stay as they are.
    // Type and name are replaced in one call, so a name that itself contained %1 would not be
    // filled in again.
    QStringList lines{QStringLiteral("(R00C00,%1,03,%2),").arg(type, name), s("(%H,CoS(,P50,ClrS,,P05,"),
                      s("(%\"a\","), s("()"), QString()};
    // Each row adds five lines, the last one empty. Row 2 begins "(R02C00,021,00,Row2),": the
    // first arg() pads the number to two digits for the position and the second puts it unpadded
    // into the name.
    for (int row = 1; row <= rows; ++row)
        lines << QStringLiteral("(R%1C00,021,00,Row%2),").arg(row, 2, 10, QLatin1Char('0')).arg(row)
              << s("(%H,R,00,0,,CoS(,,,),P50,SynO,,,,,,") << s("(%\"a\",") << s("()") << QString();
    // The closing mark belongs to the page, so pages can simply be appended to one another. A
    // three-row page has 5 + 3 * 5 + 1 = 21 lines, and the paste test drops exactly this last one
    // to get an incomplete page.
    lines << s("[Page]");
    return lines;
}

// Drives one PageWindow the way the user's commands would and then reads what it did from the
// objects around it: window keeps errors, warnings, dialogs and program starts, panels keeps the
// sends, blocks the page dialogs and clipboard the copied data. Messages shown through the
// environment end up in boxes. A test writes registry options and panels first, then calls start()
// and then the commands.
class PageWindowTest : public test::CommunicationFixture {
protected:
    // testSimulatorStartsAfterACleanCheckOfEveryRow expects this program to be started from the
    // programs folder.
    PageWindowTest() { test::addProgram(programs, s("mirage")); }

    // A page document of the default three-row panel holding pages.
    QString document(const QList<QStringList>& pages, const QString& name = s("pages.mls"))
    {
        // The 18 bricks are six for each of the three rows.
        QStringList lines = build::pageDocument(lumiscroll::kDefaultMultiRowCode, 3, QStringList(18, s("None")));
        for (const QStringList& p : pages)
            lines += p;
        return build::writeDocument(documents, name, lines);
    }
    // This overload hides the one of the base class, hence the qualified calls. A string variant
    // is stored as a string and anything else as an integer, so a number meant as a number must
    // not be passed as text.
    void setOption(CommunicateOption option, const QVariant& value)
    {
        if (value.typeId() == QMetaType::QString)
            CommunicationFixture::setOption(option, value.toString(), kCommunicate);
        else
            CommunicationFixture::setOption(option, value.toInt(), kCommunicate);
    }

    // Members are initialised in the order of declaration, so whatever the controller is given has
    // to stand above it.
    const QString documents = lumiscroll::test::freshFolder();
    const QString programs = lumiscroll::test::freshFolder();
    QStringList boxes;
    DocumentShell shell{EditorProgram::Folionaut, lumiscroll::withTrailingSlash(lumiscroll::suiteFolder())};
    test::ScriptedDialogPages blocks;
    test::MemoryClipboard clipboard;
    test::RecordingPanelLibrary panels;
    test::RecordingWindowLibrary window;
    // Last, so that it is built after the objects handed to it and destroyed before them. The
    // lambda captures this, which ties the environment to the lifetime of the fixture.
    PageWindow controller{shell,  blocks, clipboard, panels, window,
                          EditorEnvironment{hkcu, programs, [this](const QString& text) { boxes.append(text); }}};
};

TEST_F(PageWindowTest, testSamplePageOpensOnItsFirstPage)
{
    controller.start({kSamples + s("/pages.mls")});
    EXPECT_EQ(controller.pages().view().pages,
              (QStringList{s("Welcome"), s("Slide"), s("Open"), s("Pause")}));
    EXPECT_EQ(controller.pages().view().selectedIndex, 0);
    EXPECT_TRUE(controller.pageCommandsEnabled());
    EXPECT_EQ(controller.rowsShown(), 3);
    EXPECT_EQ(controller.pageName(), s("Welcome"));
    // The status names the page type while the sheet follows from buildPageView: a Jealousy page
    // is named as such, yet appears on the Book sheet.
    EXPECT_EQ(controller.pageStatus(), s("Page 1 - Jealousy Page"));
    ASSERT_TRUE(controller.pageView());
    EXPECT_EQ(controller.pageView()->sheet, PageSheet::Book);
    EXPECT_EQ(controller.pageView()->texts.value(s("Book2RowLabeledEdit")), s("LED message panels"));

    // selectPage() and selectedIndex count from 0, position() and the status line from 1, so index
    // 3 is page 4.
    controller.selectPage(3);
    EXPECT_EQ(controller.pages().position(), 4);
    EXPECT_EQ(controller.pageStatus(), s("Page 4 - Pause Page"));
    ASSERT_TRUE(controller.pageView());
    EXPECT_EQ(controller.pageView()->sheet, PageSheet::Pause);
    // Checked at the end, so it covers opening the sample as well as changing the page.
    EXPECT_TRUE(window.errors.empty());
}

// An empty document is a normal state: there is no view, and name and status are empty rather than
// left over. The commands called below must return without opening a dialog, touching the
// clipboard or marking the document as changed.
TEST_F(PageWindowTest, testWithoutPagesNoSheetShowsAndThePageCommandsAreOff)
{
    controller.start({});
    EXPECT_TRUE(controller.pages().view().pages.isEmpty());
    EXPECT_FALSE(controller.pageCommandsEnabled());
    EXPECT_FALSE(controller.pageView());
    EXPECT_TRUE(controller.pageName().isEmpty());
    EXPECT_TRUE(controller.pageStatus().isEmpty());

    // Edit, Cut and Copy have no page to act on.
    controller.edit();
    controller.cut();
    controller.copy();
    EXPECT_TRUE(blocks.edits.empty());
    EXPECT_TRUE(clipboard.content.isEmpty());
    EXPECT_FALSE(shell.modified());
}

TEST_F(PageWindowTest, testPageTypeWithoutASheetIsReported)
{
    // Type 021 lies just past the last type with a sheet. The page still appears in the list, only
    // its view is missing.
    controller.start({document({page(s("021"), s("Stray"))})});
    // Once: the window's language at start is the one the view is in.
    controller.followLanguage();
    EXPECT_EQ(controller.pages().view().pages, QStringList{s("Stray")});
    EXPECT_FALSE(controller.pageView());
    ASSERT_EQ(window.errors.size(), 1u);
    // The texts that go with the error are the page name, its number counted from 1, an empty one
    // and the path of the working data file.
    EXPECT_EQ(window.errors[0].code, 305);
    EXPECT_EQ(window.errors[0].texts,
              (std::array<QString, 4>{s("Stray"), s("1"), QString(), shell.workingDataFile()}));
    shell.setLanguage(lumiscroll::Language::Slovak);
    controller.followLanguage();
    // The changed language makes the view be built again, which reports the same page a second
    // time. The earlier followLanguage() call, with the language unchanged, added nothing.
    EXPECT_EQ(window.errors.size(), 2u);
}

TEST_F(PageWindowTest, testInsertIntoAnEmptyDocumentEditsTheNewFirstPage)
{
    controller.start({});
    // Scripts the page dialog: it answers 1 and leaves the replacement as the edited page. The
    // answer stays set for the second insert, which only swaps the replacement.
    blocks.editAnswer = 1;
    blocks.replacement = page(s("011"), s("Opening"));
    controller.insert(11);
    // Comparing the whole list also proves that the dialog was opened just once, and for page 1.
    EXPECT_EQ(blocks.edits, (std::vector<Edit>{Edit{1, true}}));
    EXPECT_EQ(controller.pages().view().pages, QStringList{s("Opening")});
    EXPECT_TRUE(controller.pageCommandsEnabled());
    ASSERT_TRUE(controller.pageView());
    EXPECT_EQ(controller.pageView()->sheet, PageSheet::Book);
    EXPECT_EQ(controller.pageStatus(), s("Page 1 - Book Page"));
    EXPECT_TRUE(shell.modified());

    // The next page takes the current one's place, which moves behind it.
    blocks.replacement = page(s("020"), s("Wait"));
    controller.insert(20);
    EXPECT_EQ(controller.pages().view().pages, (QStringList{s("Wait"), s("Opening")}));
    EXPECT_EQ(controller.pageView()->sheet, PageSheet::Pause);
}

TEST_F(PageWindowTest, testCopyAndPasteOfAWholePage)
{
    controller.start({document({page(s("011"), s("First")), page(s("020"), s("Second"))})});
    // Copying takes the selected page and leaves the document unmodified. The paste then goes in
    // front of the page selected at that time, so with First selected the result is Second, First,
    // Second.
    controller.selectPage(1);
    controller.copy();
    EXPECT_FALSE(shell.modified());
    EXPECT_TRUE(controller.pages().pasteEnabled());
    EXPECT_TRUE(clipboard.holds(clipboardMimeType(kPageClipboardName)));
    controller.selectPage(0);
    controller.paste();
    EXPECT_EQ(controller.pages().view().pages, (QStringList{s("Second"), s("First"), s("Second")}));
    EXPECT_TRUE(shell.modified());

    // Cutting the last page shows the first.
    controller.selectPage(2);
    controller.cut();
    EXPECT_EQ(controller.pages().view().pages, (QStringList{s("Second"), s("First")}));
    // After the last of three pages is cut the selection goes back to index 0 and not to the new
    // last page. The status reads Pause because the pasted copy of Second, type 020, is now first.
    EXPECT_EQ(controller.pages().view().selectedIndex, 0);
    EXPECT_EQ(controller.pageStatus(), s("Page 1 - Pause Page"));
}

// What another program leaves under the page editor's format is pasted only
// when it is one whole page: anything else would merge pages of the data
// part.
TEST_F(PageWindowTest, testPasteRefusesWhatIsNotOneWholePage)
{
    const QString path = document({page(s("011"), s("Only"))});
    controller.start({path});
    const QString mime = clipboardMimeType(kPageClipboardName);
    const QStringList whole = page(s("020"), s("Pasted"));
    // Each entry breaks one condition of a whole page: a page block at the start, a single page,
    // and a closing mark at the end. Every block is encoded properly, so it is the lines that get
    // it refused and not the encoding.
    const std::vector<QStringList> refused{
        whole.mid(0, whole.size() - 1),                        // no closing mark
        whole + page(s("011"), s("Another")),                  // two pages
        QStringList{s("(R01C00,021,00,Row1),"), s("()"), s("[Page]")}, // no page block
        QStringList{s("[Data Array]"), s("[Page]")} + whole,   // a data part
    };
    for (const QStringList& lines : refused) {
        clipboard.setData(mime, encodeClipboardBlock(lines));
        controller.paste();
        EXPECT_EQ(controller.pages().view().pages, QStringList{s("Only")}) << lines.join(u'|').toStdString();
    }
    // The length is given because the data contains zero bytes: 4 + 7 = 11. Without it the array
    // would end at the first zero and hold a single byte.
    clipboard.setData(mime, QByteArray("\x05\x00\x00\x00garbage", 11));
    controller.paste();
    EXPECT_EQ(controller.pages().view().pages, QStringList{s("Only")});
    // A block of the shot editor is not the page editor's.
    clipboard.setData(clipboardMimeType(kShotClipboardName), encodeClipboardBlock(whole));
    // The clipboard was filled directly and not through a command of the window, so the paste
    // state is brought up to date before it is read.
    controller.pages().updatePasteEnabled();
    EXPECT_FALSE(controller.pages().pasteEnabled());
    controller.paste();
    EXPECT_EQ(controller.pages().view().pages, QStringList{s("Only")});
    // Covers all the refused pastes above: none of them may mark the document as changed.
    EXPECT_FALSE(shell.modified());

    // The same lines that were refused under the shot format are accepted under the page format,
    // so the format alone made the difference.
    clipboard.setData(mime, encodeClipboardBlock(whole));
    controller.paste();
    EXPECT_EQ(controller.pages().view().pages, (QStringList{s("Pasted"), s("Only")}));
}

TEST_F(PageWindowTest, testRowBricksGoThroughTheMultiRowBrickDialog)
{
    controller.start({document({page(s("019"), s("Pictures"))})});
    // No edit is scripted yet, so the dialog returns the request as it got it. The checks below
    // see what was asked, and the document must stay unmodified.
    controller.editRowBricks(2);
    ASSERT_TRUE(window.pageBricksDialog);
    const PageBricksRequest& asked = *window.pageBricksDialog;
    EXPECT_EQ(asked.bricks, QStringList(18, s("None")));
    EXPECT_EQ(asked.rowCount, 3);
    EXPECT_EQ(asked.brickSets, 1);
    EXPECT_EQ(asked.currentRow, 2);
    EXPECT_EQ(asked.reserved, 1);
    EXPECT_EQ(asked.reserved2, 0);
    EXPECT_FALSE(asked.fontsToo);
    EXPECT_EQ(asked.panelCode, lumiscroll::kDefaultMultiRowCode);
    EXPECT_EQ(asked.registryKey, s("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25"));
    EXPECT_FALSE(shell.modified());

    // The dialog works on a flat list with six bricks to a row, so an index is 6 * row + column: 6
    // becomes [1][0], 12 becomes [2][0] and 17 becomes [2][5] in shell.pageBricks.
    window.onEditPageBricks = [](PageBricksRequest& r) {
        r.bricks[6] = s("/p/tall.pct");
        r.bricks[12] = s("MultiRow");
        r.bricks[17] = s("/f/small.fbm");
        // The dialog reports a change through this flag; the first call, where it was not set,
        // left the document unmodified.
        r.modified = true;
    };
    // Opens the same dialog as the row buttons, but always on row 1 and with the fonts included.
    controller.selectPictureOrFontFiles();
    EXPECT_EQ(window.pageBricksDialog->currentRow, 1);
    EXPECT_TRUE(window.pageBricksDialog->fontsToo);
    EXPECT_EQ(shell.pageBricks[1][0], s("/p/tall.pct"));
    EXPECT_EQ(shell.pageBricks[2][0], s("MultiRow"));
    EXPECT_EQ(shell.pageBricks[2][5], s("/f/small.fbm"));
    EXPECT_EQ(shell.pageBricks[0][0], s("None"));
    EXPECT_TRUE(shell.modified());

    // The button of a row the panel does not have opens nothing.
    window.trace.clear();
    controller.editRowBricks(4);
    EXPECT_TRUE(window.trace.isEmpty());
}

// One kind of send with what the library must be asked for. Synchronisation and time share one
// flag because the test expects them to be on or off together.
struct PageSendCase {
    const char* name;
    PageSend kind;
    PageSendParts parts;
    bool synchroAndTime;
};

// WithParamInterface adds the parameter to a fixture that is already a test. TestWithParam would
// bring in a second testing::Test base.
class PageWindowSendTest : public PageWindowTest, public ::testing::WithParamInterface<PageSendCase> {};

TEST_P(PageWindowSendTest, testEachSendTakesItsPartsOfThePage)
{
    const PageSendCase& c = GetParam();
    setOption(CommunicateOption::DefaultPort, s("ttyUSB1"));
    setOption(CommunicateOption::DefaultAddress, 20);
    // The stored value is inverted, so 0 turns the synchronisation on. With the time option on as
    // well, a send that leaves both out does so because of its kind and not because of the
    // options.
    setOption(CommunicateOption::AutoSynchro, 0); // stored as "synchro manually"
    setOption(CommunicateOption::TimeDateSending, 1);
    controller.start({document({page(s("011"), s("Page"))})});
    // Removes a copy that may exist already, so that its presence after the send proves that the
    // send wrote it.
    QFile::remove(shell.sendCopyFile());
    EXPECT_EQ(controller.send(c.kind), 0);
    EXPECT_TRUE(QFile::exists(shell.sendCopyFile()));
    ASSERT_EQ(panels.pageSends.size(), 1u);
    const MLSendAllParams& p = panels.pageSends[0];
    EXPECT_EQ(p.MLShotPath, shell.sendCopyFile());
    EXPECT_EQ((PageSendParts{p.SendRows, p.SendPictures, p.SendFonts}), c.parts);
    EXPECT_EQ(p.SynchroAfter, c.synchroAndTime);
    EXPECT_EQ(p.TimeDateSending, c.synchroAndTime);
    EXPECT_TRUE(p.CheckSyntax);
    EXPECT_TRUE(p.Send);
    EXPECT_EQ(p.StreamLimit, 15000);
    EXPECT_EQ(p.BaseDir, shell.programFolder());
    EXPECT_EQ(p.CommParam, s("CommParam"));
    EXPECT_EQ(p.Port, s("ttyUSB1"));
    EXPECT_EQ(p.Address, 20);
    // An unregistered default panel: the rows go to 16, 17, 18, ...
    EXPECT_EQ(p.RowAddresses, sendwise::core::defaultRowAddresses());
    EXPECT_EQ(p.PanelCode, lumiscroll::kDefaultMultiRowCode);
    EXPECT_EQ(p.InterDelay, 400);
    EXPECT_EQ(p.EndChars, 1);
    EXPECT_TRUE(window.errors.empty());
}

// The inner braces are rows, pictures and fonts, in the order of PageSendParts. Only the sends
// that include the rows, All and Shot, also carry synchronisation and time.
INSTANTIATE_TEST_SUITE_P(
    EveryDocumentSend, PageWindowSendTest,
    ::testing::Values(PageSendCase{"SendAll", PageSend::All, {true, true, true}, true},
                      PageSendCase{"SendShot", PageSend::Shot, {true, false, false}, true},
                      PageSendCase{"SendPictures", PageSend::Pictures, {false, true, false}, false},
                      PageSendCase{"SendFonts", PageSend::Fonts, {false, false, true}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PageWindowTest, testSendGoesToTheRegisteredDefaultPanel)
{
    const QStringList rows{s("30"), s("31"), s("32"), s("33"), s("34"), s("35"), s("36")};
    // The registered panel and the DefaultPanelName option must carry the same name, which is how
    // the send finds the panel. Its port then wins over the DefaultPort option, so ttyUSB7 is used
    // and not ttyS0.
    registerPanel(0, s("Hall"), s("ttyUSB7"), 40, rows);
    setOption(CommunicateOption::DefaultPanelName, s("Hall"));
    setOption(CommunicateOption::DefaultPort, s("ttyS0"));
    controller.start({document({page(s("011"), s("Page"))})});
    controller.send(PageSend::All);
    ASSERT_EQ(panels.pageSends.size(), 1u);
    EXPECT_EQ(panels.pageSends[0].Port, s("ttyUSB7"));
    EXPECT_EQ(panels.pageSends[0].Address, 40);
    EXPECT_EQ(panels.pageSends[0].RowAddresses, rows);
    EXPECT_EQ(panels.pageSends[0].DefaultPanelName, s("Hall"));
    // The registered panel is where the next panel command goes too, and the
    // name a save writes.
    EXPECT_EQ(shell.communication.port, s("ttyUSB7"));
    EXPECT_EQ(shell.communication.currentPanelName, s("Hall"));
}

// The multi-row send does not show a page it cannot cut into rows; the
// window does, so that such a send no longer fails silently.
TEST_F(PageWindowTest, testSendResultsTheMultiRowSendLeavesUnshownAreShown)
{
    const QString path = document({page(s("011"), s("Page"))});
    controller.start({path});
    // The library's answer is scripted. send() passes it on to its caller and, for 361, also shows
    // an error that names the user's document and not the copy that was sent.
    panels.sendResult = 361;
    EXPECT_EQ(controller.send(PageSend::Shot), 361);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0].code, 361);
    EXPECT_EQ(window.errors[0].texts[0], path);
    // A failure the send has shown itself is not shown again.
    for (std::int32_t shown : {130, 18, 362}) {
        panels.sendResult = shown;
        controller.send(PageSend::All);
    }
    // Still the one error from the Shot send, so none of the three results in the loop added
    // another.
    EXPECT_EQ(window.errors.size(), 1u);
    // A failed send shows no message box; the text checking message belongs to simulate().
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(PageWindowTest, testSimulatorStartsAfterACleanCheckOfEveryRow)
{
    registerPanel(0, s("Hall"), s("ttyUSB7"), 40);
    setOption(CommunicateOption::DefaultPanelName, s("Hall"));
    // Synchronisation and SendTDMode are both switched on here, so that their absence from the
    // check below is a decision of simulate() and not of the options.
    setOption(CommunicateOption::AutoSynchro, 0);
    setOption(CommunicateOption::SendTDMode, 1);
    controller.start({document({page(s("011"), s("Page"))})});
    shell.settings().simulZoom = 3;
    EXPECT_EQ(controller.simulate(), 0);
    // The check is an ordinary send call with Send off: all three parts are examined, but nothing
    // is meant for the panel.
    ASSERT_EQ(panels.pageSends.size(), 1u);
    const MLSendAllParams& p = panels.pageSends[0];
    EXPECT_EQ((PageSendParts{p.SendRows, p.SendPictures, p.SendFonts}), (PageSendParts{true, true, true}));
    EXPECT_FALSE(p.Send);
    EXPECT_FALSE(p.SynchroAfter);
    EXPECT_FALSE(p.TimeDateSending);
    EXPECT_FALSE(p.SendTDMode);
    // No registry step before a check.
    EXPECT_NE(p.Port, s("ttyUSB7"));
    EXPECT_NE(shell.communication.port, s("ttyUSB7"));
    ASSERT_EQ(window.starts.size(), 1u);
    // The simulator gets the copy made for sending, not the user's document, and the zoom set
    // above as "/z:3".
    EXPECT_EQ(window.starts[0],
              (ProgramStart{programs + s("/mirage"), {shell.sendCopyFile(), s("/z:3")}, shell.programFolder()}));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(PageWindowTest, testFailedCheckStartsNoSimulatorAndSaysSo)
{
    controller.start({});
    // For 272 only the message box appears, because the send has already shown the error. For 361
    // below the window shows the error itself and then the box as well.
    panels.sendResult = 272; // shown by the send
    EXPECT_EQ(controller.simulate(), 272);
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(boxes, QStringList{s("Text checking error.")});

    panels.sendResult = 361; // a new document has no row to cut
    shell.setLanguage(lumiscroll::Language::Slovak);
    controller.simulate();
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0].code, 361);
    // boxes keeps growing over the test, so the second entry is the one from the Slovak run.
    EXPECT_EQ(boxes, (QStringList{s("Text checking error."), s("Chyba pri kontrole textu.")}));
    EXPECT_TRUE(window.starts.empty());
}

TEST_F(PageWindowTest, testModelWithAnotherRowCountWarnsOnce)
{
    controller.start({document({page(s("011"), s("Page"))})});
    // No model is scripted yet, so the dialog opens and the choice leaves the document as it was.
    controller.chooseModel();
    EXPECT_FALSE(shell.modified());
    ASSERT_TRUE(window.modelDialog);
    EXPECT_EQ(window.modelDialog->panelModelsKey,
              s("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Folionaut\\3.25\\PanelModels"));

    // Another model of as many rows: no warning.
    const lumiscroll::PanelCode otherThree = modelWithRows(3, lumiscroll::kDefaultMultiRowCode);
    ASSERT_NE(otherThree, 0);
    window.chosenModel = otherThree;
    controller.chooseModel();
    EXPECT_EQ(shell.head.panelCode, otherThree);
    EXPECT_TRUE(window.warnings.isEmpty());
    EXPECT_TRUE(shell.modified());

    // Nothing needs to be excluded here, as the current model has three rows and cannot be
    // returned.
    const lumiscroll::PanelCode fourRows = modelWithRows(4, 0);
    ASSERT_NE(fourRows, 0);
    window.chosenModel = fourRows;
    controller.chooseModel();
    EXPECT_EQ(shell.head.panelCode, fourRows);
    EXPECT_EQ(controller.rowsShown(), 4);
    EXPECT_EQ(shell.panelModel, lumiscroll::panelModelName(fourRows).value_or(QString()));
    EXPECT_EQ(window.warnings, QStringList{s("Selected model of panel have different number of rows \r"
                                             "than is number for which been created text.\r"
                                             "For desired text showing is necessary edit all Pages.")});
    // Four rows of the three-row page are shown, in the new panel's colours.
    ASSERT_TRUE(controller.pageView());
    // The view follows the rows of the new model at once, although the page itself still has only
    // three.
    EXPECT_TRUE(controller.pageView()->texts.contains(s("Book4RowLabeledEdit")));
    EXPECT_EQ(controller.colorSet(), lumiscroll::decodePanelCode(fourRows).colorSet);

    // A single-row model is taken, with the warning.
    window.chosenModel = lumiscroll::kDefaultSingleRowCode;
    controller.chooseModel();
    EXPECT_EQ(shell.head.panelCode, lumiscroll::kDefaultSingleRowCode);
    EXPECT_EQ(controller.rowsShown(), 1);
    // The warning comes once for each choice with a differing row count: one for the four-row
    // model and now one for the single-row model.
    EXPECT_EQ(window.warnings.size(), 2);
}

TEST_F(PageWindowTest, testUnknownModelEmptiesTheBricks)
{
    controller.start({document({page(s("011"), s("Page"))})});
    // Bricks and address are set away from their empty values first, so that the reset below can
    // be seen.
    shell.pageBricks[0][0] = s("/p/a.pct");
    shell.communication.address = 33;
    window.chosenModel = 1;
    controller.chooseModel();
    // The unknown code is still taken into the document head. The bricks are emptied, the address
    // goes to 0 and three rows are shown, and error 261 is reported in place of the warning about
    // the row count.
    EXPECT_EQ(shell.head.panelCode, 1);
    EXPECT_EQ(shell.panelModel, s("DNF 0307 RH"));
    EXPECT_TRUE(shell.multiRowFlag);
    EXPECT_EQ(shell.communication.address, 0);
    EXPECT_EQ(shell.pageBricks, emptyPageBricks());
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0].code, 261);
    EXPECT_EQ(window.errors[0].texts[0], s("in catalog file"));
    EXPECT_EQ(controller.rowsShown(), 3);
    EXPECT_TRUE(window.warnings.isEmpty());
    EXPECT_TRUE(shell.modified());
}

// Tests pageBatchSendParams() without any window: it only needs the registry of the fixture and
// the parameters built here.
class PageBatchSendTest : public test::CommunicationFixture {
protected:
    SendAllParams params()
    {
        CommunicationState state;
        // Port and address differ on purpose from those of the panel registered in the test, so
        // the result shows which source was used. Only the panel name is the same, as it is the
        // key for the lookup.
        state.port = s("ttyS0");
        state.address = 5;
        state.currentPanelName = s("Hall");
        SendAllParams p = sendParamsOf(state, s("/suite/"), lumiscroll::kDefaultMultiRowCode, 1);
        p.SendSubfiles = false;
        return p;
    }
};

TEST_F(PageBatchSendTest, testSendsOnlyToTheRegisteredDefaultPanel)
{
    // Hall is not registered yet, so there are no parameters at all; the port and address in the
    // state are not used as a fallback.
    EXPECT_FALSE(pageBatchSendParams(hkcu, s("/docs/a.mls"), params()));

    const QStringList rows{s("40"), s("41"), s("42"), s("43"), s("44"), s("45"), s("46")};
    registerPanel(0, s("Hall"), s("ttyUSB2"), 9, rows);
    const std::optional<MLSendAllParams> p = pageBatchSendParams(hkcu, s("/docs/a.mls"), params());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->MLShotPath, s("/docs/a.mls"));
    EXPECT_EQ(p->Port, s("ttyUSB2"));
    EXPECT_EQ(p->Address, 9);
    EXPECT_EQ(p->RowAddresses, rows);
    EXPECT_EQ(p->DefaultPanelName, s("Hall"));
    EXPECT_EQ(p->BaseDir, s("/suite/"));
    EXPECT_EQ(p->Language, 1);
    // Pictures and fonts only with the profile's subfiles.
    EXPECT_EQ((PageSendParts{p->SendRows, p->SendPictures, p->SendFonts}), (PageSendParts{true, false, false}));
    // The single flag SendSubfiles controls both pictures and fonts, while the rows are sent
    // either way.
    SendAllParams withSubfiles = params();
    withSubfiles.SendSubfiles = true;
    const std::optional<MLSendAllParams> all = pageBatchSendParams(hkcu, s("/docs/a.mls"), withSubfiles);
    ASSERT_TRUE(all);
    EXPECT_EQ((PageSendParts{all->SendRows, all->SendPictures, all->SendFonts}), (PageSendParts{true, true, true}));
}

} // namespace
} // namespace messageediting

// Folionaut's window, offscreen, over the suite's real libraries: the page
// dialogs, the page describer, the multi-row send with its progress window
// and a panel emulator on a pseudo-terminal.

#include "message_editing/folionaut/mainform.h"

#include "message_editing/core/pagesend.h"
#include "message_editing/core/tests/recordinglibraries.h"
#include "message_editing/shell/programblock.h"
#include "message_editing/shell/tests/editorwindowtesting.h"

#include "common/panelcode.h"
#include "common/testsupport/guitesthelpers.h"
#include "sendwise/sendwise.h"
#include "shared_dialogs/core/panelregistry.h"
#include "shared_dialogs/dialogs/tests/windowwatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include <chrono>

#include <gtest/gtest.h>

namespace messageediting::folionaut {
namespace {

using lumiscroll::Language;
using lumiscroll::test::getChild;
using lumiscroll::test::textOf;
using lumiscroll::test::whenWindowShown;
using panel_emulator::MessageKind;
using sendwise::core::CommunicateOption;
using test::listRows;
using test::trigger;

// Both setOption and the send fixture's panel.connect use this key, so the error options, the
// default panel name and the connection to the emulator end up in one place.
const QString kCommunicate = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Folionaut\\3.25\\Communicate");

// Literals are decoded as UTF-8 because the Slovak captions checked below, such as "&Súbor", hold
// letters outside ASCII.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

void setOption(CommunicateOption option, const QVariant& value)
{
    test::setCommunicateOption(kCommunicate, option, value);
}

// A missing action counts as disabled, so an EXPECT_FALSE on this does not prove that the name
// exists. An EXPECT_TRUE proves both that the action is there and that it is on.
bool enabled(const QObject* form, const char* action)
{
    auto* item = getChild<QAction>(form, QString::fromLatin1(action));
    return item != nullptr && item->isEnabled();
}

// isVisible also depends on every parent: a field on a sheet that is not the current one, or in a
// window not yet shown, counts as hidden even if its own row is switched on. Call form.show()
// before relying on a true result.
bool shown(const QObject* form, const QString& name)
{
    auto* widget = getChild<QWidget>(form, name);
    return widget != nullptr && widget->isVisible();
}

// The sheet the page control shows; empty when it shows none.
QString shownSheet(const QObject* form)
{
    auto* pages = getChild<QStackedWidget>(form, s("PageControl"));
    // The stack is also invisible while its window is hidden, so an empty result means "no sheet"
    // just when the form has been shown. An empty stack has a null current widget, which is tested
    // before the name is read.
    if (pages == nullptr || !pages->isVisible() || pages->currentWidget() == nullptr)
        return {};
    return pages->currentWidget()->objectName();
}

// A picture of the window as the user sees it: its pending resizes and
// layouts done first.
void picture(QWidget* window, const QString& name)
{
    QApplication::processEvents();
    lumiscroll::test::saveScreenshot(window, name);
}

QString dialogName(int type)
{
    // The number is padded to three digits: type 11 gives "TMacroForm011". insertPage pads the
    // same way for the button names.
    return s("TMacroForm") + QString::number(type).rightJustified(3, u'0');
}

// The insert command of type, its page dialog closed with OK after act.
void insertPage(TMainForm& form, const char* command, int type, std::function<void(QWidget*)> act = {})
{
    // The handler is set before the command is triggered, because callers expect the new page as
    // soon as this function returns: the dialog has to be filled in and closed while the command
    // is still running. act is moved into the handler, which outlives this statement.
    whenWindowShown(dialogName(type), [type, act = std::move(act)](QWidget* dialog) {
        if (act)
            act(dialog);
        // OK is clicked after act, so whatever act typed is in the dialog when it is accepted. For
        // type 11 the button is "F011OKButton".
        lumiscroll::test::click(dialog, s("F") + QString::number(type).rightJustified(3, u'0') + s("OKButton"));
    });
    trigger(&form, command);
}

// Base of all the window tests. gtest builds a new fixture object for each test and calls SetUp
// before the test body, so the error options are in place before a form is constructed.
class FolionautWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Errors in the timed window, which never waits for a click.
        setOption(CommunicateOption::ReportErrorMode, 1);
        setOption(CommunicateOption::ErrorShowTime, 300);
    }
    // Must stay declared before samplePage and newDocument: members are initialised in the order
    // of declaration, and both of those are built from this path.
    const QString samples = test::copyOfSamples(s(LUMISCROLL_SAMPLES_DIR));
    const QString samplePage = samples + s("/pages.mls");
    // No such file: the window starts on a new document, whatever the last
    // test left as the last file.
    const QStringList newDocument{samples + s("/new.mls")};
};

TEST_F(FolionautWindowTest, testSamplePageOpensOnItsMultiRowPanel)
{
    TMainForm form({samplePage});
    form.setLanguage(Language::English);
    form.show();
    // The title holds the file name and then the full path in square brackets. A document without
    // a file has "Untitled" in both places, as the damaged document test checks.
    EXPECT_EQ(form.windowTitle(), s("Folionaut - pages.mls [") + samplePage + u']');
    EXPECT_EQ(listRows(&form, "PageListBox"), (QStringList{s("Welcome"), s("Slide"), s("Open"), s("Pause")}));
    EXPECT_EQ(textOf(&form, s("StatusPanel0")), s("Page 1 - Jealousy Page"));
    EXPECT_EQ(textOf(&form, s("StatusPanel1")), s("Ready"));
    EXPECT_EQ(textOf(&form, s("StatusPanel2")), s("DNS 0307 RH"));
    EXPECT_EQ(textOf(&form, s("NameOfPageEdit")), s("Welcome"));
    // Compared exactly, so a change to the layout that alters the smallest window size has to be
    // matched here.
    EXPECT_EQ(form.minimumSize(), QSize(720, 246));
    EXPECT_EQ(shownSheet(&form), s("BookSheet"));
    EXPECT_EQ(textOf(&form, s("BookEntryEffectLabeledEdit")), s("Copy Center"));
    EXPECT_EQ(textOf(&form, s("Book1RowLabeledEdit")), s("Lumiscroll"));
    // Three rows on a three-row panel; the row letter "Y" is red on it.
    EXPECT_TRUE(shown(&form, s("Book3RowLabeledEdit")));
    EXPECT_FALSE(shown(&form, s("Book4RowLabeledEdit")));
    // The row's label is checked as well as its text field, because the two are separate widgets
    // and both have to disappear for a row the panel does not have.
    EXPECT_FALSE(shown(&form, s("Row4Label")));
    // The colour depends on the panel as well as on the page: the same field of the same page is
    // expected yellow in testAModelOfOtherRowsWarnsAndShowsItsRows, where another model is chosen.
    EXPECT_EQ(getChild<QLineEdit>(&form, s("Book1RowLabeledEdit"))->palette().color(QPalette::Text), QColor(255, 0, 0));
    // These are on because the sample opens with its first page selected;
    // testWithoutPagesNoSheetShowsAndThePageCommandsAreOff checks the same names in the opposite
    // state.
    for (const char* name : {"EditPageEditMenuItem", "CutEditMenuItem", "CopyEditMenuItem", "EditPagePopupMenuItem"})
        EXPECT_TRUE(enabled(&form, name)) << name;
    EXPECT_TRUE(getChild<QPushButton>(&form, s("PageEditButton"))->isEnabled());
    picture(&form, s("folionaut-pages"));

    // A click on the list shows that page.
    getChild<QListWidget>(&form, s("PageListBox"))->setCurrentRow(3);
    // List rows count from 0 and the status text from 1, so row 3 is reported as "Page 4".
    EXPECT_EQ(shownSheet(&form), s("PauseSheet"));
    EXPECT_EQ(textOf(&form, s("StatusPanel0")), s("Page 4 - Pause Page"));
    EXPECT_EQ(textOf(&form, s("NameOfPageEdit")), s("Pause"));
    form.close();
}

// A page of every type made in its dialog shows on its own sheet.
TEST_F(FolionautWindowTest, testEveryPageTypeShowsOnItsSheet)
{
    struct Insert {
        const char* command;
        int type;
        const char* sheet;
    };
    // Ten page types share seven sheets: types 11, 12 and 13 use BookSheet, 14 and 16 use
    // FlashSheet, and the other five have one each. The order matters too, as the list rows
    // selected after the loop follow from it.
    const Insert inserts[] = {
        {"BookInsertMenuItem", 11, "BookSheet"},          {"DiapositivInsertMenuItem", 12, "BookSheet"},
        {"JealousyInsertMenuItem", 13, "BookSheet"},      {"FlashInsertMenuItem", 14, "FlashSheet"},
        {"ColorFlashInsertMenuItem", 15, "ColorFlashSheet"}, {"InvertFlashInsertMenuItem", 16, "FlashSheet"},
        {"RollingInsertMenuItem", 17, "RollingSheet"},    {"DateTimeInsertMenuItem", 18, "DateTimeSheet"},
        {"PictureInsertMenuItem", 19, "PictureSheet"},    {"PauseInsertMenuItem", 20, "PauseSheet"},
    };
    TMainForm form(newDocument);
    form.setLanguage(Language::English);
    form.resize(900, 420);
    form.show();
    QStringList pictured;
    for (const Insert& insert : inserts) {
        insertPage(form, insert.command, insert.type);
        // Checked straight after the insert without touching the list, so it also shows that a new
        // page becomes the selected one.
        EXPECT_EQ(shownSheet(&form), s(insert.sheet)) << insert.type;
        // A sheet is pictured the first time it appears. The list of names doubles as the count of
        // distinct sheets, which has to reach 7 after the loop.
        if (!pictured.contains(s(insert.sheet))) {
            pictured.append(s(insert.sheet));
            picture(&form, s("folionaut-") + s(insert.sheet));
        }
    }
    EXPECT_EQ(listRows(&form, "PageListBox").size(), 10);
    EXPECT_EQ(pictured.size(), 7);
    // The new pages' first picture is chosen on every row of the Picture
    // page; the Rolling page's memo holds its texts.
    getChild<QListWidget>(&form, s("PageListBox"))->setCurrentRow(1);
    // A new page goes in front of the selected one, so the list runs backwards: Pause (type 20) is
    // row 0, Picture (19) row 1, DateTime (18) row 2 and Rolling (17) row 3. The path names the
    // group first, to pick the button that belongs to panel row 2.
    EXPECT_TRUE(getChild<QAbstractButton>(&form, s("Picture2RadioGroup/Picture1RadioButton"))->isChecked());
    getChild<QListWidget>(&form, s("PageListBox"))->setCurrentRow(3);
    // Three lines, one for each row of a new document's panel. The memo joins them with a line
    // feed and adds none at the end.
    EXPECT_EQ(getChild<QPlainTextEdit>(&form, kRollingMemo)->toPlainText(),
              s("Row number 1\nRow number 2\nRow number 3"));
    form.controller().shell().openNewProject(); // nothing to ask at close
    form.close();
}

TEST_F(FolionautWindowTest, testBookPageFromItsDialogIsSavedAndReopened)
{
    const QString path = samples + s("/book.mls");
    {
        // The first window lives in its own block, so it is gone before the second one is built.
        // What the second shows then has to come from the saved file and not from state left in a
        // form.
        TMainForm form(newDocument);
        form.show();
        EXPECT_TRUE(listRows(&form, "PageListBox").isEmpty());
        insertPage(form, "BookInsertMenuItem", 11, [](QWidget* dialog) {
            // Typed, as the dialog takes only what the user typed.
            for (const auto& [name, text] : {std::pair{"F011MacroNameEdit", "Morning"},
                                             std::pair{"F011Row2TextEdit", "Good morning"}}) {
                auto* edit = getChild<QLineEdit>(dialog, s(name));
                // Selecting everything first makes the typed text replace what the field already
                // holds; otherwise it would be added to it.
                edit->selectAll();
                lumiscroll::test::typeText(edit, s(text));
            }
        });
        EXPECT_EQ(listRows(&form, "PageListBox"), QStringList{s("Morning")});
        // The flag is checked on both sides of the save: inserting a page sets it, and saveAsFile
        // clears it and moves the title to the new path. With the flag cleared, the window can
        // close without a question.
        EXPECT_TRUE(form.controller().shell().modified());
        form.saveAsFile(path);
        EXPECT_FALSE(form.controller().shell().modified());
        EXPECT_EQ(form.windowTitle(), s("Folionaut - book.mls [") + path + u']');
        form.close();
    }
    TMainForm reopened({path});
    reopened.show();
    EXPECT_EQ(listRows(&reopened, "PageListBox"), QStringList{s("Morning")});
    EXPECT_EQ(shownSheet(&reopened), s("BookSheet"));
    // The text typed into the row 2 field of the dialog has now gone through the document, the
    // file and the page view. The other typed value, the page name, is checked in the list.
    EXPECT_EQ(textOf(&reopened, s("Book2RowLabeledEdit")), s("Good morning"));
    EXPECT_EQ(textOf(&reopened, s("StatusPanel0")), s("Page 1 - Book Page"));
    reopened.close();
}

// A page document that cannot be read is reported and leaves an untitled
// document, not the name of the one open before: Save asks for a name, and
// neither file is written over.
TEST_F(FolionautWindowTest, testDamagedPageDocumentLeavesAnUntitledDocumentThatSaveDoesNotWriteOver)
{
    const QString damaged = samples + s("/damaged.mls");
    test::writeBytes(damaged, "Lumiscroll Folionaut V1.00\r\n1075028167\tP\tAutonomy\r\n");
    // Both files are read before the form exists and compared again after it has closed, so a
    // write at any point in between, closing included, would show up.
    const QByteArray before = test::fileBytes(damaged);
    const QByteArray sampleBefore = test::fileBytes(samplePage);
    TMainForm form({samplePage});
    form.setLanguage(Language::English);
    form.show();
    // Asserted because the test depends on it: without a named document open first, an untitled
    // one afterwards would not show that the old name was dropped.
    ASSERT_EQ(form.controller().shell().documentPath(), samplePage);
    QStringList reported;
    // Gathering has to start before the file is opened, since the report is made during that call.
    test::gatherReportRows(reported);
    form.openChosenFile(damaged);
    EXPECT_TRUE(reported.join(u'\n').contains(damaged)) << reported.join(u'\n').toStdString();
    EXPECT_EQ(form.windowTitle(), s("Folionaut - Untitled [Untitled]"));
    EXPECT_TRUE(form.controller().shell().untitled());
    // Marks the untitled document as changed, so that Save has something to store. Asking for a
    // name then shows that Save holds on to neither the damaged path nor the sample's.
    form.controller().shell().markModified();
    EXPECT_TRUE(test::saveAsksForAName(&form));
    form.controller().shell().openNewProject(); // nothing to ask at close
    form.close();
    EXPECT_EQ(test::fileBytes(damaged), before);
    EXPECT_EQ(test::fileBytes(samplePage), sampleBefore);
}

TEST_F(FolionautWindowTest, testWithoutPagesNoSheetShowsAndThePageCommandsAreOff)
{
    TMainForm form(newDocument);
    form.show();
    EXPECT_TRUE(shownSheet(&form).isEmpty());
    // All of these need a page or its contents to work on. The names cover the Edit menu and the
    // page popup separately, because each has its own actions for editing, cutting and copying.
    for (const char* name : {"EditPageEditMenuItem", "CutEditMenuItem", "CopyEditMenuItem", "EditPagePopupMenuItem",
                             "CutPagePopupMenuItem", "CopyPagePopupMenuItem", "SendPicturesMenuItem",
                             "SendFontsMenuItem", "UniversalInsertMenuItem"})
        EXPECT_FALSE(enabled(&form, name)) << name;
    EXPECT_FALSE(getChild<QPushButton>(&form, s("PageEditButton"))->isEnabled());
    // The insert commands have to stay on with an empty document, as they are the way to its first
    // page.
    EXPECT_TRUE(enabled(&form, "BookInsertMenuItem"));
    // The page popup repeats the insert commands.
    auto* insertPopup = getChild<QMenu>(form.pagePopup(), s("InsertPagePopupMenu"));
    ASSERT_NE(insertPopup, nullptr);
    // contains compares pointers, so this requires the very same action object in both menus and
    // not a copy with the same text. One enabled state and one caption then serve both places.
    EXPECT_TRUE(insertPopup->actions().contains(getChild<QAction>(&form, s("RollingInsertMenuItem"))));
    picture(&form, s("folionaut-empty"));
    form.close();
}

TEST_F(FolionautWindowTest, testCaptionsHintsAndLabelsInBothLanguages)
{
    TMainForm form({samplePage});
    form.setLanguage(Language::Slovak);
    form.show();
    EXPECT_EQ(getChild<QMenu>(&form, s("FileMenu"))->title(), s("&Súbor"));
    EXPECT_EQ(getChild<QMenu>(&form, s("CommunicationMenu"))->title(), s("&Odoslať"));
    EXPECT_EQ(getChild<QAction>(&form, s("PasteEditMenuItem"))->text(), s("Vlož stranu"));
    EXPECT_EQ(getChild<QAction>(&form, s("BookInsertMenuItem"))->toolTip(), s("Vloží Knižnú stranu"));
    EXPECT_EQ(getChild<QMenu>(&form, s("FlashingPageMenu"))->title(), s("&Blikajúca stránka"));
    // This title is in the other language on purpose: "&Language" while the window is Slovak and,
    // further down, "&Jazyk" while it is English. Translating it like its neighbours would break
    // both checks.
    EXPECT_EQ(getChild<QMenu>(&form, s("LanguageMenu"))->title(), s("&Language"));
    EXPECT_EQ(textOf(&form, s("BookSheet/EntryEffectLabel")), s("Spôsob zobrazenia"));
    EXPECT_EQ(textOf(&form, s("BookSheet/Row2Label")), s("2. riadok"));
    // The DateTime sheet is not the one on view, but its labels have to be translated all the
    // same, since a later page change only switches sheets. The sheet name leads the path because
    // labels such as "Row2Label" belong to a particular sheet.
    EXPECT_EQ(textOf(&form, s("DateTimeSheet/Mode3Label")), s("3. Mod"));
    EXPECT_EQ(textOf(&form, s("PageEditButton")), s("Edituj stranu"));
    EXPECT_EQ(getChild<QWidget>(&form, s("PageListBox"))->toolTip(), s("Zoznam vytvorených stránok"));
    EXPECT_EQ(getChild<QWidget>(&form, s("NameOfPageEdit"))->toolTip(), s("Meno stránky definované užívatelom"));
    // The page is described in the language chosen.
    EXPECT_EQ(textOf(&form, s("BookEntryEffectLabeledEdit")), s("Nakopiruj zo stredu"));
    picture(&form, s("folionaut-slovak"));

    // The open window changes language in place. Menus, captions on hidden sheets and the
    // description of the selected page all have to follow, so the entry effect checked in Slovak
    // above is checked again at the end.
    form.setLanguage(Language::English);
    EXPECT_EQ(getChild<QMenu>(&form, s("LanguageMenu"))->title(), s("&Jazyk"));
    EXPECT_EQ(getChild<QAction>(&form, s("AboutMenuItem"))->text(), s("&About Folionaut..."));
    EXPECT_EQ(getChild<QAction>(&form, s("EditPageEditMenuItem"))->text(), s("&Edit page..."));
    EXPECT_EQ(getChild<QAction>(&form, s("EditPagePopupMenuItem"))->text(), s("Page Edit ..."));
    EXPECT_EQ(textOf(&form, s("PictureSheet/Picture7FilesBitBtn")), s("Picture files"));
    EXPECT_EQ(textOf(&form, s("BookEntryEffectLabeledEdit")), s("Copy Center"));
    form.close();
}

TEST_F(FolionautWindowTest, testHelpTopicsOfTheMenusTheFormAndTheToolBar)
{
    TMainForm form;
    // Maps object names to the help topic each should carry. Menus, actions and the tool bar are
    // mixed here, which is why the loop looks them up as plain objects and reads a property.
    const std::pair<const char*, int> topics[] = {
        {"FileMenu", 5042},          {"EditMenu", 5043},           {"InsertMenu", 5055},
        {"FlashingPageMenu", 5133},  {"CommunicationMenu", 5056},  {"HelpMenu", 5058},
        {"EditPageEditMenuItem", 5060}, {"PasteEditMenuItem", 5063}, {"SelectPicFontFilesMenuItem", 5080},
        {"BookInsertMenuItem", 5130}, {"InvertFlashInsertMenuItem", 5140}, {"PauseInsertMenuItem", 5136},
        {"SendAllMenuItem", 5160},   {"SendShotMenuItem", 5161},   {"ClearPanelMenuItem", 82},
        {"ModelMenuItem", 440},      {"ProgramHelpMenuItem", 5000}, {"LxHelpMenuItem", 1},
        {"ToolBar", 5040},
    };
    // An object without the property gives 0, which is not a topic in the table, so a forgotten
    // assignment fails here with the object's name in the message.
    for (const auto& [name, topic] : topics)
        EXPECT_EQ(lumiscroll::test::findChildByPath(&form, s(name))->property("helpTopic").toInt(), topic) << name;
    // The window has not been shown, so no control in it has the focus. The answer is then the
    // same topic as that of ProgramHelpMenuItem.
    EXPECT_EQ(form.focusedHelpTopic(), 5000);
    form.close();
}

TEST_F(FolionautWindowTest, testPasteFollowsTheClipboard)
{
    TMainForm form({samplePage});
    form.show();
    // The clipboard is shared by the whole test program, so the test puts its own foreign text
    // there first instead of relying on what an earlier test left.
    QApplication::clipboard()->setText(s("text of another program"));
    // Stands for the user coming back to the window from another program, the moment at which the
    // paste commands are brought up to date. sendEvent delivers at once and does not take
    // ownership, so the one event on the stack can be sent twice.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    EXPECT_FALSE(enabled(&form, "PasteEditMenuItem"));
    EXPECT_FALSE(enabled(&form, "PastePagePopupMenuItem"));
    // No activation is sent after this: a copy made in the window itself has to enable both paste
    // commands directly.
    trigger(&form, "CopyEditMenuItem");
    EXPECT_TRUE(enabled(&form, "PasteEditMenuItem"));
    EXPECT_TRUE(enabled(&form, "PastePagePopupMenuItem"));
    trigger(&form, "PastePagePopupMenuItem");
    // The pasted copy of the selected first page lands beside it, so the first two rows now have
    // the same name. The pages after them are left out of the comparison.
    EXPECT_EQ(listRows(&form, "PageListBox").mid(0, 2), (QStringList{s("Welcome"), s("Welcome")}));
    EXPECT_TRUE(form.controller().shell().modified());

    QApplication::clipboard()->setText(s("replaced"));
    QApplication::sendEvent(&form, &activate);
    EXPECT_FALSE(enabled(&form, "PasteEditMenuItem"));
    form.controller().shell().openNewProject();
    form.close();
}

TEST_F(FolionautWindowTest, testPictureFilesOfARowOpenTheMultiRowBrickDialogOnThatRow)
{
    TMainForm form(newDocument);
    form.show();
    insertPage(form, "PictureInsertMenuItem", 19);
    ASSERT_EQ(shownSheet(&form), s("PictureSheet"));
    // A new document's panel has three rows, so the button of row 4 is hidden, while that of row
    // 2, clicked below, can be reached.
    EXPECT_FALSE(shown(&form, s("Picture4FilesBitBtn")));
    // Starts at a value no opened dialog would report, so the test also fails if the dialog does
    // not appear. Tabs count from 0 and panel rows from 1: the button of row 2 must give tab 1.
    int tab = -1;
    whenWindowShown(s("TMLBrisksEditForm"), [&tab](QWidget* dialog) {
        tab = getChild<QTabBar>(dialog, s("MLBricksRowTabControl"))->currentIndex();
        lumiscroll::test::saveScreenshot(dialog, s("folionaut-row-bricks"));
        dialog->close();
    });
    lumiscroll::test::click(&form, s("Picture2FilesBitBtn"));
    EXPECT_EQ(tab, 1);
    form.controller().shell().openNewProject();
    form.close();
}

// The model dialog (a recording stand-in here) picks a four-row colour
// panel: the row count warning, four rows on the sheet, the panel's colours.
TEST_F(FolionautWindowTest, testAModelOfOtherRowsWarnsAndShowsItsRows)
{
    test::RecordingPanelLibrary panels;
    test::RecordingWindowLibrary window;
    lumiscroll::PanelCode fourRows = 0;
    // The loop does not stop at the first match, so the last four-row model in the table is used.
    // Adding another one behind it changes the panel tested here, and the yellow expected below
    // depends on that panel's colours.
    for (const lumiscroll::PanelModel& model : lumiscroll::panelModelTable())
        if (lumiscroll::decodePanelCode(model.code).moduleRows == 4)
            fourRows = model.code;
    // Zero means that the table has no four-row model. The test stops there, as the dialog would
    // have nothing to choose.
    ASSERT_NE(fourRows, 0);
    window.chosenModel = fourRows;
    TMainForm form({samplePage}, Libraries{&panels, &window, nullptr, nullptr});
    form.show();
    trigger(&form, "ModelMenuItem");
    // One warning and no more: the page was made for three rows and the chosen model has four.
    EXPECT_EQ(window.warnings.size(), 1);
    EXPECT_TRUE(shown(&form, s("Book4RowLabeledEdit")));
    EXPECT_FALSE(shown(&form, s("Book5RowLabeledEdit")));
    EXPECT_EQ(textOf(&form, s("StatusPanel2")), lumiscroll::panelModelName(fourRows).value_or(QString()));
    // "Y" is yellow on a red and green panel.
    EXPECT_EQ(getChild<QLineEdit>(&form, s("Book1RowLabeledEdit"))->palette().color(QPalette::Text),
              QColor(255, 255, 0));
    picture(&form, s("folionaut-four-rows"));
    form.controller().shell().openNewProject();
    form.close();
}

// A new document has no row to cut out: the check says so in the timed
// report and the box "Text checking error."; the simulator is not started.
TEST_F(FolionautWindowTest, testSimulateOfAPageWithoutRowsSaysTextCheckingError)
{
    TMainForm form(newDocument);
    form.show();
    QString said;
    // said is captured by reference and stays empty if the box does not come, so the comparison
    // below also covers a missing box. The text is read before the click that closes the box.
    whenWindowShown(s("ErrorBox"), [&said](QWidget* box) {
        said = textOf(box, s("ErrorText"));
        lumiscroll::test::click(box, s("OKButton"));
    });
    trigger(&form, "SimulateMenuItem");
    EXPECT_EQ(said, s("Text checking error."));
    form.close();
}

// The sends reach a panel emulator on a pseudo-terminal; the port layer's
// fixed waits run on a manual clock.
class FolionautSendTest : public FolionautWindowTest {
protected:
    void SetUp() override
    {
        // gtest calls just the overriding SetUp, so the base version has to be called here;
        // without it the sends would run without the error options set there.
        FolionautWindowTest::SetUp();
        panel.connect(kCommunicate, 5);
    }
    // The shot a row sent to address: its command text.
    QString rowShot(int address)
    {
        // The slot may be empty. The empty string returned then makes a contains check fail with a
        // normal message instead of reading a missing shot.
        const auto shot = panel.emulator.slotContent(MessageKind::Shot, address, 1);
        return shot ? shot->commandText : QString();
    }

    test::EmulatedPanel panel;
};

TEST_F(FolionautSendTest, testSendAllReachesThePanelRowByRow)
{
    TMainForm form({samplePage});
    form.show();
    // The watch has to exist before the command is triggered, because it collects the captions
    // while the progress window runs.
    sendwise::test::WindowWatch watch(s("folionaut-sendall"));
    trigger(&form, "SendAllMenuItem");
    // The order is part of the check: all three rows pass the syntax check before the first one is
    // sent, rather than each being checked and sent in turn.
    EXPECT_EQ(watch.captions, (QStringList{s("Syntax check Row 1"), s("Syntax check Row 2"), s("Syntax check Row 3"),
                                           s("Sending Row 1"), s("Sending Row 2"), s("Sending Row 3")}));
    // The emulator may still be taking in data when the command returns, so the slots are read
    // after three messages have arrived, one for each row, or after at most five seconds.
    panel.emulator.waitForMessages(3, std::chrono::milliseconds(5000));
    // Each panel row has its own address: row 1 arrives at 16, row 2 at 17 and row 3 at 18.
    EXPECT_TRUE(rowShot(16).contains(s("Lumiscroll")));
    EXPECT_TRUE(rowShot(17).contains(s("LED message panels")));
    EXPECT_TRUE(rowShot(18).contains(s("three rows, one page")));
    form.close();
}

TEST_F(FolionautSendTest, testBatchRunSendsToTheRegisteredPanelAndEndsWithZero)
{
    // The panel is entered as "Hall" with the emulator's port and seven row addresses, 40 to 46.
    // The sample page has three rows, so it uses the first three. They differ from the 16 to 18 of
    // the test above, which shows that the entry was really used.
    const sendwise::core::PanelRegistry registry(lumiscroll::registry::currentUser(),
                                                 sendwise::core::standardPanelRegistryRef());
    ASSERT_TRUE(registry
                    .write(0, {s("Hall"), panel.emulator.portPath(), 9,
                               {s("40"), s("41"), s("42"), s("43"), s("44"), s("45"), s("46")}})
                    .ok());
    // The name has to match the registered one, as this is what leads the batch run to the entry.
    // Both are written before the run starts.
    setOption(CommunicateOption::DefaultPanelName, s("Hall"));
    // Stands in for the program's own batch sender: the request's document is turned into send
    // parameters, and if that gives none, nothing is sent and the checks at the end fail.
    const BatchSend send = batchSendThrough([](const BatchSendRequest& request, const SendAllParams& params) {
        if (const auto page = pageBatchSendParams(lumiscroll::registry::currentUser(), request.document, params))
            sendwise::MLSendAll(*page);
    });
    // Being called at all is the failure. It still returns a widget, so that the caller gets a
    // valid pointer and the test can end normally.
    const MainFormFactory noWindow = [](const QStringList&) -> std::unique_ptr<QWidget> {
        ADD_FAILURE() << "a batch run shows no main window";
        return std::make_unique<QWidget>();
    };
    // The document and "/s" are passed as command line arguments would be. The result is the
    // program's exit code, and 0 is expected once the send is done.
    EXPECT_EQ(runEditorProgram(EditorProgram::Folionaut, {samplePage, s("/s")}, send, noWindow), 0);
    panel.emulator.waitForMessages(3, std::chrono::milliseconds(5000));
    EXPECT_TRUE(rowShot(40).contains(s("Lumiscroll")));
    EXPECT_TRUE(rowShot(41).contains(s("LED message panels")));
    EXPECT_TRUE(rowShot(42).contains(s("three rows, one page")));
}

} // namespace
} // namespace messageediting::folionaut

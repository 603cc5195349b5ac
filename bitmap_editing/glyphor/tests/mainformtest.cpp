/*
 * Drives the form of mainform.h through its menu items, mouse and keys, and checks the results in
 * the font document, the settings store and the files on disk. Sends go to a panel emulator, whose
 * received messages show slot and address. The last tests start the built program as its own
 * process, since argument handling cannot be seen from inside a form. Dialogs run inside the call
 * that opens them, so a test arms its answer first with whenWindowShown and triggers the item
 * afterwards. Tests that save to or write a sample font work on a copy.
 */
#include "bitmap_editing/glyphor/mainform.h"

#include "bitmap_editing/shell/editorshell.h"
#include "bitmap_editing/shell/tests/formcommands.h"
#include "bitmap_editing/shell/tests/layoutcheck.h"
#include "bitmap_editing/shell/tests/modelchoice.h"
#include "bitmap_editing/shell/tests/sendfixture.h"
#include "shared_dialogs/core/panelregistry.h"
#include "common/suitefolder.h"
#include "common/textfile.h"
#include "common/testsupport/filefaults.h"
#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/rawprocess.h"
#include "common/testsupport/tempsuitehome.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace bitmapedit::glyphor {
namespace {

using lumiscroll::test::getChild;

using test::trigger;

// Fixes the sample folder to fonts for this suite. The inner call needs its test:: prefix: without
// it the name would find this function first. The returned path belongs to a copy, so a test may
// save over it.
QString copyOfSample(const QString& name)
{
    return test::copyOfSample(QStringLiteral("fonts"), name);
}

// The point of glyph column c, shown row p (1 the top row) of the view.
QPoint dotPoint(const TMainForm& form, int column, int p)
{
    // Dots sit on multiples of the pitch, with column 0 one pitch in from the left edge and row 1
    // one pitch down. At a pitch of 20, column 15 in row 1 gives (320, 20). The pitch is asked
    // from the form on each call because it is not a constant of the grid.
    return {(column + 1) * form.dotPitchX(), p * form.dotPitchY()};
}

// Follows one dot through the whole round trip: mouse click, document, file, second form. Byte 21,
// bit 0 of the glyph record is the dot that a click at column 15, row 1 must change, so the test
// also pins how the grid maps onto the record.
TEST(GlyphorMainFormTest, testClickSaveAndReopenKeepsTheDot)
{
    const QString path = copyOfSample(QStringLiteral("plain.fbm"));
    {
        // The inner block destroys the first form before the second one opens the same path, so
        // what the second form shows can come from nothing but the file.
        TMainForm form({path});
        ASSERT_TRUE(form.started());
        form.show();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Glyphor - plain.fbm [") + path + u']');
        // This sample opens on glyph 65, which the hex panel writes as 0x41; a newly set up font
        // starts on glyph 0 instead, as the next test relies on.
        EXPECT_EQ(form.document().charIndex, 65);
        EXPECT_EQ(lumiscroll::test::textOf(&form, QStringLiteral("CharNumberHexPanel")), QStringLiteral("0x41"));
        lumiscroll::test::saveScreenshot(&form, QStringLiteral("glyphor-plain"));

        // A copy of the record, taken before the click. The check that the dot is dark comes first
        // because a click on a lit dot would not prove that clicking lights it.
        const GlyphRecord glyph = form.document().glyphs[65];
        EXPECT_FALSE(glyph[21] & 0x01); // top row, column 15 is dark in "A"
        auto* image = getChild<LedImage>(&form, QStringLiteral("LedImage"));
        ASSERT_NE(image, nullptr);
        QTest::mouseClick(image, Qt::LeftButton, {}, dotPoint(form, 15, 1));
        // The click must reach the document at once, not at the time of saving: both the modified
        // mark and the changed bit are read before SaveItem runs.
        EXPECT_TRUE(form.saveRequested());
        EXPECT_TRUE(form.document().glyphs[65][21] & 0x01);
        trigger(&form, QStringLiteral("SaveItem"));
        EXPECT_FALSE(form.saveRequested());
    }
    TMainForm reopened({path});
    ASSERT_TRUE(reopened.started());
    EXPECT_TRUE(reopened.document().glyphs[65][21] & 0x01);
    // Opening a file must not by itself mark the document as modified, or an untouched font would
    // ask to be saved.
    EXPECT_FALSE(reopened.saveRequested());
}

// Byte 0 of a glyph record holds its width. A click between two dot columns sets it, and Shift and
// Ctrl choose the special values. The second half checks that stepping wraps at both ends of the
// 192 glyphs.
TEST(GlyphorMainFormTest, testWidthClicksAndGlyphStepping)
{
    // The folder is new, so the named font does not exist and the form sets up an "Untitled" one.
    // That gives a known start: glyph 0 is chosen, which the width checks and the wrap below
    // depend on.
    TMainForm form({lumiscroll::test::freshFolder() + QStringLiteral("/missing.fbm")});
    ASSERT_TRUE(form.started());
    EXPECT_TRUE(form.fileName().endsWith(QStringLiteral("Untitled")));
    auto* image = getChild<LedImage>(&form, QStringLiteral("LedImage"));
    ASSERT_NE(image, nullptr);
    const int dx = form.dotPitchX();
    // Between the dots of glyph columns 4 and 5: boundary 5.
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5 * dx + dx / 2, form.dotPitchY()));
    EXPECT_EQ(form.document().glyphs[0][0], 5);
    // Left of the first dot column, yet the width becomes 1 and not 0. At a pitch of 20 the click
    // lands at x = 6, while column 0 lies at x = 20. A plain click therefore has 1 as its lower
    // limit here.
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(dx / 2 - 4, form.dotPitchY()));
    EXPECT_EQ(form.document().glyphs[0][0], 1);
    // The same point as the first click, now with both modifiers: the position no longer counts
    // and the width becomes 0, a value the plain click at the left edge did not give.
    QTest::mouseClick(image, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                      QPoint(5 * dx + dx / 2, form.dotPitchY()));
    EXPECT_EQ(form.document().glyphs[0][0], 0);
    // The widest glyph's marker is drawn inside the view, yellow on the
    // frame's inner side.
    QTest::mouseClick(image, Qt::LeftButton, Qt::ShiftModifier, QPoint(5 * dx + dx / 2, form.dotPitchY()));
    // Shift alone gives 17, one more than the highest boundary a click could name if column 15 is
    // the last, and again regardless of where the click fell.
    EXPECT_EQ(form.document().glyphs[0][0], 17);
    // The last pixel column of the image is width - 1, so width - 2 is the one just inside it.
    // Half a pitch down keeps the probe above the first row of dots, where a lit dot could not be
    // mistaken for the marker.
    EXPECT_EQ(image->image().pixelColor(image->image().width() - 2, form.dotPitchY() / 2), QColor(Qt::yellow));

    // One step back from glyph 0 wraps to 191, the last of the 192.
    trigger(&form, QStringLiteral("PreviousItem"));
    EXPECT_EQ(form.document().charIndex, 191);
    auto* button = getChild<QAbstractButton>(&form, QStringLiteral("CharButton191"));
    ASSERT_NE(button, nullptr);
    // The buttons stand in rows of 12, so Up takes 191 to 179 and Down brings it back. The key is
    // sent to the button of the chosen glyph, because the form filters the events of the buttons
    // themselves.
    QTest::keyClick(button, Qt::Key_Up);
    EXPECT_EQ(form.document().charIndex, 179);
    QTest::keyClick(getChild<QAbstractButton>(&form, QStringLiteral("CharButton179")), Qt::Key_Down);
    // From 191 the step forward wraps to 0. This also proves that the Down key before it returned
    // to 191; from 179 the result would be 180.
    trigger(&form, QStringLiteral("NextItem"));
    EXPECT_EQ(form.document().charIndex, 0);
}

// Shifting changes the grid, copying reads a block, and pasting writes one into another glyph. The
// copy must hold the glyph as shifted, not as it was loaded. The comparison covers the whole
// record, so the width byte has to travel along with the dots.
TEST(GlyphorMainFormTest, testMoveThenCopyPastesTheMovedGlyph)
{
    const QString path = copyOfSample(QStringLiteral("plain.fbm"));
    TMainForm form({path});
    ASSERT_TRUE(form.started());
    const GlyphRecord original = form.document().glyphs[65];
    trigger(&form, QStringLiteral("RightItem"));
    trigger(&form, QStringLiteral("CopyItem"));
    const GlyphRecord moved = form.document().glyphs[65];
    // Guards the final check: if the shift did nothing, the paste would match the untouched glyph
    // and the test would prove nothing.
    EXPECT_NE(moved, original);
    trigger(&form, QStringLiteral("NextItem"));
    trigger(&form, QStringLiteral("PasteItem"));
    EXPECT_EQ(form.document().glyphs[66], moved);
}

// The scratch counter is claimed in the settings store once the window has
// painted, not on the way to its first paint.
TEST(GlyphorMainFormTest, testTheScratchCounterIsClaimedAfterTheFirstPaint)
{
    // Reads the store afresh on each call, so the wait loop below sees a change the form makes in
    // the meantime.
    const auto storedCounter = [] {
        EditorSettings settings;
        readEditorSettings(lumiscroll::registry::Store::standard(), glyphorIdentity(), settings);
        return settings.tempFileCounter;
    };
    // Claiming from 5 stores and returns 6, which gives the test a known number to start from. The
    // form's own claim must then make it 7.
    ASSERT_EQ(advanceTempFileCounter(lumiscroll::registry::Store::standard(), glyphorIdentity(), 5), 6);
    TMainForm form({copyOfSample(QStringLiteral("plain.fbm"))});
    ASSERT_TRUE(form.started());
    // Runs whatever the constructor has queued while the window is still hidden. A claim that
    // merely waited for the event loop, and not for a paint, would show up here as 7.
    QCoreApplication::processEvents();
    EXPECT_EQ(storedCounter(), 6);

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QElapsedTimer waited;
    waited.start();
    // The claim comes at some point after the window is exposed, so the test polls for up to two
    // seconds instead of expecting it immediately. Each qWait lets the event loop run; without it
    // the claim could not happen.
    while (storedCounter() == 6 && waited.elapsed() < 2000)
        QTest::qWait(10);
    EXPECT_EQ(storedCounter(), 7);
}

// Closing must write the language and the last file to the store and delete the scratch copy used
// for sending. The stored counter read back afterwards is part of that copy's file name, so the
// settings are read before the path is built.
TEST(GlyphorMainFormTest, testCloseKeepsLanguageAndFileAndRemovesTheSendCopy)
{
    const QString path = copyOfSample(QStringLiteral("wide.fbm"));
    {
        TMainForm form({path});
        ASSERT_TRUE(form.started());
        form.setLanguage(lumiscroll::Language::Slovak);
        form.show();
        form.close();
    }
    EditorSettings settings;
    readEditorSettings(lumiscroll::registry::Store::standard(), glyphorIdentity(), settings);
    EXPECT_TRUE(settings.keyFound);
    EXPECT_EQ(settings.language, 1);
    EXPECT_EQ(settings.lastFile, path);
    EXPECT_FALSE(QFile::exists(sendCopyPath(lumiscroll::suiteFolder(), glyphorIdentity(), settings.tempFileCounter)));

    // Without an argument the next start opens the last file again.
    TMainForm next;
    EXPECT_EQ(next.fileName(), path);
    // The expected glyphs are read straight from the file with openFontFile, independent of the
    // form, so a form that kept the right name but loaded a different font would fail.
    EXPECT_EQ(next.document().glyphs, [&] {
        FontDocument doc;
        openFontFile(path, doc, lumiscroll::Language::English);
        return doc.glyphs;
    }());
}

// The language menu is captioned in the language one would switch to, so that a user who cannot
// read the current one still finds it: "&Language" while Slovak is set, "&Jazyk" while English is
// set. The other menus follow the current language.
TEST(GlyphorMainFormTest, testSlovakCaptionsAndLanguageMenu)
{
    TMainForm form;
    ASSERT_TRUE(form.started());
    form.setLanguage(lumiscroll::Language::Slovak);
    auto* file = getChild<QMenu>(&form, QStringLiteral("FileMenu"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), QStringLiteral("&Súbor"));
    EXPECT_EQ(getChild<QMenu>(&form, QStringLiteral("LanguageMenu"))->title(), QStringLiteral("&Language"));
    form.setLanguage(lumiscroll::Language::English);
    EXPECT_EQ(getChild<QMenu>(&form, QStringLiteral("LanguageMenu"))->title(), QStringLiteral("&Jazyk"));
}

// The comment and about items open the suite's boxes; a changed author is
// taken and marks the document modified.
TEST(GlyphorMainFormTest, testCommentAndAboutOpenTheSuiteBoxes)
{
    TMainForm form({lumiscroll::test::freshFolder() + QStringLiteral("/missing.fbm")});
    ASSERT_TRUE(form.started());
    form.setLanguage(lumiscroll::Language::English);
    // Armed before the trigger, because CommentItem does not return until the box has closed. The
    // checks after the trigger can then rely on the answer having been taken over.
    lumiscroll::test::whenWindowShown(QStringLiteral("TLxCommentForm"), [](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Comment of file"));
        auto* author = getChild<QLineEdit>(box, QStringLiteral("CommentAuthorEdit"));
        ASSERT_NE(author, nullptr);
        author->setText(QStringLiteral("Jana"));
        lumiscroll::test::click(box, QStringLiteral("OKBitBtn"));
    });
    trigger(&form, QStringLiteral("CommentItem"));
    EXPECT_EQ(form.document().authorName, QStringLiteral("Jana"));
    EXPECT_TRUE(form.saveRequested());

    lumiscroll::test::whenWindowShown(QStringLiteral("TAboutForm"), [](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("About Glyphor"));
        lumiscroll::test::click(box, QStringLiteral("OkButton"));
    });
    trigger(&form, QStringLiteral("AboutItem"));
}

// Each setting item opens its shared dialog; closing it without a choice
// leaves the document as it was.
TEST(GlyphorMainFormTest, testSettingItemsOpenTheirDialogs)
{
    struct Case {
        const char* item;
        const char* window;
        const char* closeButton;
    };
    const Case cases[] = {
        {"CommunicationItem", "TSetCommunicateForm", "CloseBitBtn"},
        {"ModelItem", "TSelectPanelModelForm", "CancelBitBtn"},
        {"PanelRegistryItem", "TPRMainForm", "PROKBitBtn"},
    };
    TMainForm form({lumiscroll::test::freshFolder() + QStringLiteral("/missing.fbm")});
    ASSERT_TRUE(form.started());
    const lumiscroll::PanelCode code = form.document().panelCode;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto* item = getChild<QAction>(&form, QString::fromLatin1(c.item));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        // Set from inside the window's callback. Without it a menu item that opened nothing would
        // pass, since the document would be unchanged in that case too.
        bool shown = false;
        const QString closeButton = QString::fromLatin1(c.closeButton);
        lumiscroll::test::whenWindowShown(QString::fromLatin1(c.window), [&shown, closeButton](QWidget* window) {
            shown = true;
            lumiscroll::test::click(window, closeButton);
        });
        item->trigger();
        EXPECT_TRUE(shown);
        EXPECT_EQ(form.document().panelCode, code);
        EXPECT_FALSE(form.saveRequested());
    }
}

// A model chosen in the model dialog: the rows shown follow its module,
// the glyphs themselves stay as they were.
TEST(GlyphorMainFormTest, testModelChosenInTheDialogKeepsTheGlyphs)
{
    const QString path = copyOfSample(QStringLiteral("plain.fbm"));
    TMainForm form({path});
    ASSERT_TRUE(form.started());
    const FontMap glyphs = form.document().glyphs;
    const lumiscroll::PanelCode before = form.document().panelCode;
    const QString chosen = bitmapedit::test::chooseOtherModel(&form);
    ASSERT_FALSE(chosen.isEmpty());
    const lumiscroll::PanelCode code = form.document().panelCode;
    EXPECT_NE(code, before);
    EXPECT_EQ(lumiscroll::panelModelName(code).value_or(QString()), chosen);
    // The height is derived from the module of the new panel code and not stored apart from it, so
    // the two must agree after a change of model. The glyph records are compared as a whole: a
    // lower height hides rows but must not cut them off.
    EXPECT_EQ(form.document().fontHeight, fontHeightForModul(lumiscroll::decodePanelCode(code).panelModul));
    EXPECT_EQ(form.document().glyphs, glyphs);
    EXPECT_TRUE(form.saveRequested());
}

TEST(GlyphorMainFormTest, testBothLanguagesFitTheSmallestWindow)
{
    TMainForm form;
    test::expectBothLanguagesFit(form, QStringLiteral("glyphor_smallest"));
}

// --- sends ---

using test::EditorSendTest;
using test::WindowWatch;
using panel_emulator::MessageKind;

// Gives these tests a suite name of their own; the shared fixture supplies the emulator and the
// helpers. storeOptions writes the port and panel address, and has to run before the form is made.
// received looks up a message by kind, address and slot.
class GlyphorSendTest : public EditorSendTest { };

TEST_F(GlyphorSendTest, testFontGoesAsUserFont2ThroughTheProgressWindowWhileTheWindowRuns)
{
    storeOptions(glyphorIdentity(), emulator.portPath(), 16);
    const QString path = copyOfSample(QStringLiteral("plain.fbm"));
    TMainForm form({path});
    ASSERT_TRUE(form.started());
    form.show();
    WindowWatch watch(QStringLiteral("glyphor_send"));
    trigger(&form, QStringLiteral("SendFont2Item"));

    EXPECT_EQ(watch.captions, (QStringList{QStringLiteral("Syntax check"), QStringLiteral("Sending")}));
    EXPECT_GT(watch.ticksWhileShown, 1) << "the GUI thread went on while the passes ran";
    const auto font = received(MessageKind::Font, 16, 2);
    ASSERT_TRUE(font);
    // The message must be in slot 2 and nowhere in slot 1, so a send that ignored the chosen menu
    // item would be caught.
    EXPECT_FALSE(emulator.slotContent(MessageKind::Font, 16, 1));
    // The glyph "A" of the sample arrives as the editor holds it.
    EXPECT_TRUE(font->data.contains(QByteArray(reinterpret_cast<const char*>(form.document().glyphs[65].data()) + 2,
                                               10)));
    EXPECT_FALSE(form.saveRequested()) << "the send copy is not the document";
}

// A window send writes the diagnostic log it names only while "Create Log
// file" is on.
TEST_F(GlyphorSendTest, testWindowSendWritesItsLogOnlyWhileCreateLogFileIsOn)
{
    storeOptions(glyphorIdentity(), emulator.portPath(), 16);
    const QString log = lumiscroll::test::freshFolder() + QStringLiteral("/send.log");
    ASSERT_TRUE(communicate(glyphorIdentity()).writeText(Group::Diagnostic, QStringLiteral("LogFileName"), log).ok());
    const QString path = copyOfSample(QStringLiteral("plain.fbm"));
    // Off must come first: the log file of the "on" round would still be there and make the check
    // for its absence fail. The form is made anew in each round, after the setting has been
    // written.
    for (const bool create : {false, true}) {
        SCOPED_TRACE(create ? "Create Log file on" : "Create Log file off");
        ASSERT_TRUE(
            communicate(glyphorIdentity()).writeNumber(Group::Diagnostic, QStringLiteral("CreateLogFile"), create).ok());
        // Drops the font received in the round before, which would otherwise satisfy the check
        // even if this round sent nothing.
        emulator.clearMessages();
        TMainForm form({path});
        ASSERT_TRUE(form.started());
        form.show();
        trigger(&form, QStringLiteral("SendFont1Item"));
        EXPECT_TRUE(received(MessageKind::Font, 16, 1));
        EXPECT_EQ(QFileInfo::exists(log), create);
    }
    EXPECT_TRUE(lumiscroll::readTextLines(log).lines.contains(QStringLiteral("Font syntax check ...")));
}

TEST_F(GlyphorSendTest, testPortTypedInTheCommunicationSettingsIsUsedByTheNextSend)
{
    storeOptions(glyphorIdentity(), QStringLiteral("ttyS0"), 0);
    TMainForm form({copyOfSample(QStringLiteral("plain.fbm"))});
    ASSERT_TRUE(form.started());
    form.show();
    lumiscroll::test::whenWindowShown(QStringLiteral("TSetCommunicateForm"), [this](QWidget* dialog) {
        auto* port = getChild<QComboBox>(dialog, QStringLiteral("DefaultPortComboBox"));
        ASSERT_NE(port, nullptr);
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        port->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([port] { return port->hasFocus(); }));
        // Selects the stored "ttyS0" so that the typed path replaces it. Typing without the
        // selection would mix the two names.
        port->lineEdit()->selectAll();
        lumiscroll::test::typeText(port->lineEdit(), emulator.portPath());
        lumiscroll::test::saveScreenshot(dialog, QStringLiteral("glyphor_communication_typed_port"));
        lumiscroll::test::click(dialog, QStringLiteral("CloseBitBtn"));
    });
    trigger(&form, QStringLiteral("CommunicationItem"));
    EXPECT_EQ(form.communication().port, emulator.portPath());
    // The port belongs to the communication settings and not to the font, so changing it must not
    // ask for a save. The panel name in the next test is the opposite case.
    EXPECT_FALSE(form.saveRequested());

    trigger(&form, QStringLiteral("SendFont3Item"));
    EXPECT_TRUE(received(MessageKind::Font, 0, 3));
}

TEST_F(GlyphorSendTest, testDefaultPanelChosenByNameBringsItsRegisteredPortAndAddress)
{
    storeOptions(glyphorIdentity(), QStringLiteral("ttyS0"), 0);
    const sendwise::core::PanelRegistryRef ref = sendwise::core::standardPanelRegistryRef();
    const sendwise::core::PanelRegistry panels(
        lumiscroll::registry::Store::standard().rootKey(ref.RegRoot), ref);
    // Registers "Hall" with the emulator's port and address 21. Both differ from the stored
    // defaults of "ttyS0" and 0, so the later checks can tell which source the form used.
    ASSERT_TRUE(panels.write(0, {QStringLiteral("Hall"), emulator.portPath(), 21, sendwise::core::defaultRowAddresses()})
                    .ok());
    ASSERT_TRUE(communicate(glyphorIdentity()).writeNumber(Group::General, QStringLiteral("DfltPortRequestMode"), 1).ok());
    TMainForm form({copyOfSample(QStringLiteral("plain.fbm"))});
    ASSERT_TRUE(form.started());
    EXPECT_EQ(form.communication().port, QStringLiteral("ttyS0")) << "the document names no registered panel";

    // What the user chose in the dialog, as it stores it.
    lumiscroll::test::whenWindowShown(QStringLiteral("TSetCommunicateForm"), [this](QWidget* dialog) {
        ASSERT_TRUE(communicate(glyphorIdentity())
                        .writeText(Group::General, QStringLiteral("DefaultPanelName"), QStringLiteral("Hall"))
                        .ok());
        // The dialog ends as rejected, yet the new panel must take effect: the form has to read
        // the store again after the dialog, whatever result it ended with.
        static_cast<QDialog*>(dialog)->reject();
    });
    trigger(&form, QStringLiteral("CommunicationItem"));
    EXPECT_EQ(form.communication().port, emulator.portPath());
    EXPECT_EQ(form.communication().address, 21);
    EXPECT_EQ(form.document().panelName, QStringLiteral("Hall"));
    EXPECT_TRUE(form.saveRequested()) << "the panel name is the document's";

    trigger(&form, QStringLiteral("SendFont1Item"));
    EXPECT_TRUE(received(MessageKind::Font, 21, 1));
}

TEST_F(GlyphorSendTest, testAPortThatDoesNotExistIsNamedInTheError)
{
    storeOptions(glyphorIdentity(), QStringLiteral("ttyNoSuchPort5"), 16);
    const QString path = copyOfSample(QStringLiteral("plain.fbm"));
    TMainForm form({path});
    ASSERT_TRUE(form.started());
    QString shown;
    lumiscroll::test::whenWindowShown(QStringLiteral("ErrorBox"), [&shown](QWidget* box) {
        shown = lumiscroll::test::textOf(box, QStringLiteral("ErrorText"));
        lumiscroll::test::saveScreenshot(box, QStringLiteral("glyphor_send_no_port"));
        lumiscroll::test::click(box, QStringLiteral("OKButton"));
    });
    trigger(&form, QStringLiteral("SendFont1Item"));
    EXPECT_TRUE(shown.contains(QStringLiteral("ttyNoSuchPort5"))) << shown.toStdString();
    // The fault lies with the port, so the message must not point the user to the font file.
    EXPECT_FALSE(shown.contains(QStringLiteral("plain.fbm"))) << shown.toStdString();
    EXPECT_EQ(emulator.messageCount(), 0u);
}

// A batch start returns an exit code when it has handled the command line, and an empty optional
// when the normal window should open instead. The slot comes from the third argument, the address
// 20 from the stored options.
TEST_F(GlyphorSendTest, testBatchRunSendsIntoTheSlotOfTheThirdArgumentWithoutTheWindow)
{
    storeOptions(glyphorIdentity(), emulator.portPath(), 20);
    const QString path = copyOfSample(QStringLiteral("plain.fbm"));
    const QString sendFile = lumiscroll::suiteFolder() + QStringLiteral("/SendFile.sen");
    {
        // Leaves an empty send file from a supposed earlier run, which the batch run has to
        // remove. The block closes the file before the run starts.
        QFile stale(sendFile);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    WindowWatch watch(QStringLiteral("glyphor_batch"));
    EXPECT_EQ(runBatchStart(glyphorIdentity(), {path, QStringLiteral("/s"), QStringLiteral("2")}), 0);
    EXPECT_EQ(watch.captions, (QStringList{QStringLiteral("Syntax check"), QStringLiteral("Sending")}));
    EXPECT_TRUE(received(MessageKind::Font, 20, 2));
    EXPECT_FALSE(QFile::exists(sendFile));
    EXPECT_EQ(lumiscroll::test::findWindow(QStringLiteral("TMainForm")), nullptr);

    // A profile that does not exist: the box, nothing sent; no switch: the window.
    emulator.clearMessages();
    QString box;
    lumiscroll::test::whenWindowShown(QStringLiteral("ErrorBox"), [&box](QWidget* window) {
        box = lumiscroll::test::textOf(window, QStringLiteral("ErrorText"));
        lumiscroll::test::click(window, QStringLiteral("OKButton"));
    });
    // The result is 0 even though nothing was sent: the switch was recognised, so the error box is
    // the whole outcome and no main window may follow.
    EXPECT_EQ(runBatchStart(glyphorIdentity(), {path, QStringLiteral("/s:Night")}), 0);
    EXPECT_EQ(box, QStringLiteral("Batch Profile not found."));
    EXPECT_EQ(emulator.messageCount(), 0u);
    EXPECT_EQ(runBatchStart(glyphorIdentity(), {path, QStringLiteral("/x")}), std::nullopt);
}

QByteArray fileBytes(const QString& path)
{
    // EXPECT is used because the ASSERT macros work only in functions returning void. A file that
    // fails to open marks the test as failed and gives empty bytes.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Answers the next message box of that name with the button.
void answerBox(const QString& name, QMessageBox::StandardButton button, QString* text = nullptr)
{
    // The lambda keeps the text pointer, so the string behind it must live until the box has been
    // answered. The text is read before the click, while the box is sure to be open.
    lumiscroll::test::whenWindowShown(name, [button, text](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        if (text)
            *text = box->text();
        lumiscroll::test::click(box->button(button));
    });
}

// A save that does not fit on the disk is reported; the old file stays
// whole, no temporary file is left and the changes stay to be saved, also
// when the window is closed.
TEST(GlyphorMainFormTest, testSaveOnAFullDiskKeepsTheFileAndTheChanges)
{
    lumiscroll::test::SmallTmpfs disk;
    // Mounting a file system is not permitted everywhere; the test is then skipped with the reason
    // instead of failing.
    if (!disk.mounted())
        GTEST_SKIP() << disk.failure().toStdString();
    const QString path = disk.path() + QStringLiteral("/plain.fbm");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMISCROLL_SAMPLES_DIR "/fonts/plain.fbm"), path));
    // QFile::copy takes over the permissions of the source, and a sample may be read-only. Making
    // the copy writable ensures that the full disk is what stops the save.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray saved = fileBytes(path);

    TMainForm form({path});
    ASSERT_TRUE(form.started());
    form.show();
    QTest::mouseClick(getChild<LedImage>(&form, QStringLiteral("LedImage")), Qt::LeftButton, {},
                      dotPoint(form, 15, 1));
    ASSERT_TRUE(form.saveRequested());
    ASSERT_TRUE(disk.fillUp());

    QString shown;
    answerBox(QStringLiteral("SaveFailureBox"), QMessageBox::Ok, &shown);
    trigger(&form, QStringLiteral("SaveItem"));
    EXPECT_EQ(shown, QStringLiteral("The file could not be saved: ") + path);
    EXPECT_TRUE(form.saveRequested());
    EXPECT_EQ(fileBytes(path), saved);
    // An exact list of the folder: beside the filler and the font, a leftover temporary file would
    // appear here as a third entry.
    EXPECT_EQ(disk.entries(), (QStringList{QStringLiteral("filler"), QStringLiteral("plain.fbm")}));

    // Both answers are armed before close(), which runs the two boxes in turn: Yes starts the
    // save, the save fails, and the close is then called off.
    answerBox(QStringLiteral("SaveChangesBox"), QMessageBox::Yes);
    answerBox(QStringLiteral("SaveFailureBox"), QMessageBox::Ok);
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.saveRequested());

    // Room again: the close saves and goes.
    ASSERT_TRUE(QFile::remove(disk.path() + QStringLiteral("/filler")));
    answerBox(QStringLiteral("SaveChangesBox"), QMessageBox::Yes);
    EXPECT_TRUE(form.close());
    EXPECT_NE(fileBytes(path), saved);
}

// A FIFO named as the document is not waited on: it is reported as a font
// that cannot be found, and a new font is set up.
TEST(GlyphorMainFormTest, testFifoGivenAsTheDocumentIsNotOpened)
{
    const QString fifo = lumiscroll::test::freshFolder() + QStringLiteral("/pipe.fbm");
    ASSERT_TRUE(lumiscroll::test::makeFifo(fifo));
    QString shown;
    lumiscroll::test::whenWindowShown(QStringLiteral("ErrorBox"), [&shown](QWidget* box) {
        shown = lumiscroll::test::textOf(box, QStringLiteral("ErrorText"));
        lumiscroll::test::click(box, QStringLiteral("OKButton"));
    });
    // Opening a FIFO for reading normally blocks until a writer appears, which would hang the test
    // inside the constructor. The watchdog therefore has to exist before the form, and finish()
    // tells whether it was needed.
    lumiscroll::test::FifoWatchdog watchdog(fifo);
    TMainForm form({fifo});
    EXPECT_FALSE(watchdog.finish()) << "the open waited for a writer";
    ASSERT_TRUE(form.started());
    EXPECT_TRUE(shown.contains(fifo)) << shown.toStdString();
    EXPECT_TRUE(form.fileName().endsWith(QStringLiteral("Untitled")));
}

// The program as started from a command line: it takes its arguments for
// itself, so a toolkit option is a document name, and a name that is not
// text is refused with that name before anything starts.
class GlyphorProgramTest : public ::testing::Test {
protected:
    // Arguments are raw bytes, not QString, so that a name which is not valid text can be passed
    // on unchanged. The environment selects the offscreen platform and points the suite at this
    // test's own home folder.
    lumiscroll::test::RawProcess start(const QList<QByteArray>& arguments)
    {
        return lumiscroll::test::RawProcess(QStringLiteral(GLYPHOR_PROGRAM), arguments,
                                            {"QT_QPA_PLATFORM=offscreen", "LUMISCROLL_HOME=" + QFile::encodeName(home)});
    }
    // The suite folder appears once the window is being set up.
    bool startsItsWindow()
    {
        QElapsedTimer timer;
        timer.start();
        while (!QFileInfo::exists(home + QStringLiteral("/registry")) && timer.elapsed() < 10000)
            QTest::qWait(20);
        return QFileInfo::exists(home + QStringLiteral("/registry"));
    }
    // Only the path is made up here; the folder itself does not exist yet. Both tests depend on
    // this, as its presence is the sign that the program has begun to set itself up.
    const QString home = lumiscroll::test::freshFolder() + QStringLiteral("/home");
};

TEST_F(GlyphorProgramTest, testToolkitOptionsAreNotTheToolkitsToTake)
{
    lumiscroll::test::RawProcess glyphor = start({"-platform", "foo"});
    ASSERT_TRUE(glyphor.started());
    EXPECT_TRUE(startsItsWindow()) << glyphor.errorOutput().toStdString();
    // Had Qt taken "-platform foo" for itself, it would have failed to load such a platform and
    // ended the program. Still running after a further 200 ms means the two words were left to the
    // program as arguments.
    EXPECT_FALSE(glyphor.waitForExit(200)) << "ended with " << glyphor.exitCode() << (glyphor.crashed() ? " (crash)" : "");
}

TEST_F(GlyphorProgramTest, testDocumentNameThatIsNotTextIsRefusedByName)
{
    // The byte E9 followed by a dot is not valid UTF-8. In the literal the hex escape ends at the
    // dot, which is not a hex digit. The expected message spells the byte out as \xE9, so the user
    // can recognise the name.
    lumiscroll::test::RawProcess glyphor = start({"caf\xE9.fbm"});
    ASSERT_TRUE(glyphor.started());
    EXPECT_TRUE(glyphor.waitForErrorOutput("Cannot use the name \"caf\\xE9.fbm\""))
        << glyphor.errorOutput().toStdString();
    // Refused before it set up anything, an "Untitled" font least of all.
    EXPECT_FALSE(QFileInfo::exists(home));
}

} // namespace
} // namespace bitmapedit::glyphor

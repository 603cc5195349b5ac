/*
 * Drives the real form by triggering menu actions by name and clicking on computed dot positions,
 * then reads back the document, the flags and the captions. Handlers for message boxes are
 * registered before the step that opens the box, because that step does not return until the box
 * is closed. The send test also uses an emulated panel and checks which picture slot each message
 * reached.
 */
#include "bitmap_editing/pixelsmith/mainform.h"

#include "bitmap_editing/shell/editorshell.h"
#include "bitmap_editing/shell/tests/formcommands.h"
#include "bitmap_editing/shell/tests/layoutcheck.h"
#include "bitmap_editing/shell/tests/modelchoice.h"
#include "bitmap_editing/shell/tests/sendfixture.h"
#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace bitmapedit::pixelsmith {
namespace {

using lumiscroll::test::getChild;

using test::trigger;

QString copyOfSample(const QString& name)
{
    return test::copyOfSample(QStringLiteral("pictures"), name);
}

// The point of picture pixel (x, y).
QPoint dotPoint(const TMainForm& form, int x, int y)
{
    // Mirrors the centre computed in TMainForm::redraw and has to change with it. At pitch 7,
    // pixel (100, 9) lies at (708, 71).
    return {x * form.pitch() + form.pitch() + 1, y * form.pitch() + form.pitch() + 1};
}

void clickPixel(TMainForm& form, int x, int y)
{
    auto* image = getChild<LedImage>(&form, QStringLiteral("LedImage"));
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_NE(image, nullptr);
    QTest::mouseClick(image, Qt::LeftButton, {}, dotPoint(form, x, y));
}

TEST(PixelsmithMainFormTest, testClickSaveAndReopenKeepsThePixel)
{
    const QString path = copyOfSample(QStringLiteral("colours.pct"));
    {
        // The inner block destroys the first form before the file is opened again, so the second
        // form can know the pixel only from disk.
        TMainForm form({path});
        form.show();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Pixelsmith - colours.pct [") + path + u']');
        EXPECT_EQ(form.pitch(), 7);
        lumiscroll::test::saveScreenshot(&form, QStringLiteral("pixelsmith-colours"));
        trigger(&form, QStringLiteral("Colour3Item"));
        EXPECT_EQ(form.currentColor(), kYellow);
        const std::uint32_t before = form.document().pixel(100, 9);
        // Guards the test itself: if the sample were already yellow here, the check after the
        // click would prove nothing.
        ASSERT_NE(before, kYellow);
        clickPixel(form, 100, 9);
        EXPECT_EQ(form.document().pixel(100, 9), kYellow);
        EXPECT_TRUE(form.saveRequested());
        trigger(&form, QStringLiteral("SaveItem"));
        // A successful save clears the flag, which the click had set through changed().
        EXPECT_FALSE(form.saveRequested());
    }
    TMainForm reopened({path});
    EXPECT_EQ(reopened.document().pixel(100, 9), kYellow);
}

TEST(PixelsmithMainFormTest, testClickWithTheSameColourStillMarksModified)
{
    TMainForm form;
    // The start of the form selects Colour1, so the click paints red without a choice from the
    // menu.
    clickPixel(form, 3, 3);
    EXPECT_EQ(form.document().pixel(3, 3), kRed);
    // Clears the flag left by the first click, so the last check rests on the two clicks below.
    form.newDocument();
    EXPECT_FALSE(form.saveRequested());
    clickPixel(form, 3, 3);
    clickPixel(form, 3, 3); // never toggles
    EXPECT_EQ(form.document().pixel(3, 3), kRed);
    EXPECT_TRUE(form.saveRequested());
}

TEST(PixelsmithMainFormTest, testBlockReplaceStaysArmedOnTheChosenColour)
{
    TMainForm form;
    // Two separate pixels get the same colour, so that the replacement can be seen at a place that
    // is not clicked.
    clickPixel(form, 1, 1);
    clickPixel(form, 5, 5);
    trigger(&form, QStringLiteral("Colour2Item"));
    trigger(&form, QStringLiteral("ChangeBlockItem"));
    auto* item = getChild<QAction>(&form, QStringLiteral("ChangeBlockItem"));
    ASSERT_NE(item, nullptr);
    // Clicking (1, 1) takes its red as the colour to replace; (5, 5) turns green with it, and the
    // mode disarms itself.
    clickPixel(form, 1, 1);
    EXPECT_EQ(form.document().pixel(1, 1), kGreen);
    EXPECT_EQ(form.document().pixel(5, 5), kGreen);
    EXPECT_FALSE(item->isChecked());

    trigger(&form, QStringLiteral("ChangeBlockItem"));
    // Here the clicked pixel and the chosen colour are both green, so the handler returns before
    // it clears the mode.
    clickPixel(form, 1, 1); // already the chosen colour: nothing, still armed
    EXPECT_TRUE(item->isChecked());
}

TEST(PixelsmithMainFormTest, testCopyPasteAndColourCaptions)
{
    TMainForm form;
    trigger(&form, QStringLiteral("Colour3Item"));
    clickPixel(form, 2, 2);
    trigger(&form, QStringLiteral("CopyItem"));
    // Cut copies the picture again before clearing it, so the paste below takes its block from
    // this step.
    trigger(&form, QStringLiteral("CutItem"));
    EXPECT_EQ(form.document().pixel(2, 2), kDark);
    trigger(&form, QStringLiteral("PasteItem"));
    EXPECT_EQ(form.document().pixel(2, 2), kYellow);
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("Colour2Item"))->text(), QStringLiteral("&Green"));
    // This caption is not in the caption table; it changes only because setLanguage ends with
    // languageChanged, which the form uses to set the item again.
    form.setLanguage(lumiscroll::Language::Slovak);
    EXPECT_EQ(getChild<QAction>(&form, QStringLiteral("Colour2Item"))->text(), QStringLiteral("&Zelená"));
}

// A damaged picture is reported with its code and file name; the window
// goes back to the default panel and a later Save never writes over it.
TEST(PixelsmithMainFormTest, testDamagedPictureIsReportedAndNotAdopted)
{
    const QString path = lumiscroll::test::freshFolder() + QStringLiteral("/damaged.pct");
    {
        // The block closes the file, so its content is on disk before the form reads it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Lumiscroll Pixelsmith V1.00\r\nnot a number\r\n");
    }
    QString shownText;
    // Has to be registered before the form is constructed, since the constructor already opens the
    // file and reports the error.
    lumiscroll::test::whenWindowShown(QStringLiteral("ErrorBox"), [&](QWidget* box) {
        shownText = lumiscroll::test::textOf(box, QStringLiteral("ErrorText"));
        lumiscroll::test::click(box, QStringLiteral("OKButton"));
    });
    TMainForm form({path});
    EXPECT_TRUE(shownText.contains(path)) << shownText.toStdString();
    EXPECT_TRUE(form.fileName().endsWith(QStringLiteral("Untitled")));
    EXPECT_EQ(form.document().pictureWidth, 112);
    EXPECT_FALSE(form.saveRequested());
}

// Cancel in the suite's comment box changes nothing; About shows the
// program's own caption.
TEST(PixelsmithMainFormTest, testCommentCancelAndAboutUseTheSuiteBoxes)
{
    // A name that does not exist makes the start fall back to a new document, so a last file kept
    // in the settings is not opened.
    TMainForm form({lumiscroll::test::freshFolder() + QStringLiteral("/missing.pct")});
    form.setLanguage(lumiscroll::Language::English);
    const QString author = form.document().authorName;
    lumiscroll::test::whenWindowShown(QStringLiteral("TLxCommentForm"), [](QWidget* box) {
        // The typed name must differ from the current author, or the check after Cancel could not
        // show that the entry was dropped.
        getChild<QLineEdit>(box, QStringLiteral("CommentAuthorEdit"))->setText(QStringLiteral("Jana"));
        lumiscroll::test::click(box, QStringLiteral("CancelBitBtn"));
    });
    trigger(&form, QStringLiteral("CommentItem"));
    EXPECT_EQ(form.document().authorName, author);
    EXPECT_FALSE(form.saveRequested());

    lumiscroll::test::whenWindowShown(QStringLiteral("TAboutForm"), [](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("About Pixelsmith"));
        lumiscroll::test::click(box, QStringLiteral("OkButton"));
    });
    trigger(&form, QStringLiteral("AboutItem"));
}

// A model chosen in the model dialog becomes the picture's: its code, its
// size, and the document counts as changed.
TEST(PixelsmithMainFormTest, testModelChosenInTheDialogIsAdopted)
{
    TMainForm form({lumiscroll::test::freshFolder() + QStringLiteral("/missing.pct")});
    const lumiscroll::PanelCode before = form.document().panelCode;
    const QString chosen = bitmapedit::test::chooseOtherModel(&form);
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_NE(form.document().panelCode, before);
    // An unknown code would give an empty string here, which cannot equal the chosen name because
    // that was asserted to be non-empty.
    EXPECT_EQ(lumiscroll::panelModelName(form.document().panelCode).value_or(QString()), chosen);
    EXPECT_TRUE(form.saveRequested());
}

TEST(PixelsmithMainFormTest, testBothLanguagesFitTheSmallestWindow)
{
    TMainForm form;
    test::expectBothLanguagesFit(form, QStringLiteral("pixelsmith_smallest"));
}

// --- sends ---

class PixelsmithSendTest : public test::EditorSendTest { };

TEST_F(PixelsmithSendTest, testPictureGoesAsPicture3FromTheWindowAndAsPicture1FromTheBatchRun)
{
    // The options are stored before the form exists; the value 18 is the one both received checks
    // expect.
    storeOptions(pixelsmithIdentity(), emulator.portPath(), 18);
    const QString path = copyOfSample(QStringLiteral("colours.pct"));
    {
        TMainForm form({path});
        form.show();
        // The watch must be in place before the send starts, or it would miss the first window's
        // caption.
        test::WindowWatch watch(QStringLiteral("pixelsmith_send"));
        trigger(&form, QStringLiteral("SendPicture3Item"));
        EXPECT_EQ(watch.captions, (QStringList{QStringLiteral("Syntax check"), QStringLiteral("Sending")}));
        EXPECT_TRUE(received(panel_emulator::MessageKind::Picture, 18, 3));
    }
    // Drops the slot 3 message from the window's send, which would otherwise fail the loop at the
    // end.
    emulator.clearMessages();
    // No slot follows the switch, and the picture is expected in slot 1. The upper-case form of
    // the switch is used here.
    EXPECT_EQ(runBatchStart(pixelsmithIdentity(), {path, QStringLiteral("/S")}), 0);
    EXPECT_TRUE(received(panel_emulator::MessageKind::Picture, 18, 1));
    for (const panel_emulator::DecodedMessage& m : emulator.messages())
        EXPECT_FALSE(m.kind == panel_emulator::MessageKind::Picture && m.slot != 1) << "slot " << m.slot;
}

} // namespace
} // namespace bitmapedit::pixelsmith

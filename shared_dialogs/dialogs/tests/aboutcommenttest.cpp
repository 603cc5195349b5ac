// LxAboutShow and LxCommentShow as the programs call them.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/aboutbox.h"
#include "shared_dialogs/dialogs/aboutform.h"

#include "common/testsupport/guitesthelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace sendwise {
namespace {

using namespace lumiscroll::test;

// Runs the about box and the comment box through their exported calls and checks what the user
// sees and what the caller gets back. Each dialog test first hands whenWindowShown a callback for
// the window's name, then makes the call; the callback inspects the controls, and its last click
// or close ends the box so that the call can return. Results that outlive the window, such as the
// return code and the texts in CommentCall, are checked after the call. The icon test needs no
// window and asks aboutIcon directly.
const QString kAbout = QStringLiteral("TAboutForm");
const QString kComment = QStringLiteral("TLxCommentForm");

// A child that does not exist counts as not shown, so a false result does not tell a hidden
// control from an absent one.
bool isShown(QWidget* window, const QString& name)
{
    auto* widget = getChild<QWidget>(window, name);
    return widget != nullptr && widget->isVisible();
}

// Everything but the icon index is fixed, so the tests that use it differ only in the picture they
// ask for.
std::int32_t showAbout(std::int32_t iconIndex)
{
    return LxAboutShow(QStringLiteral("About Schedra"), QStringLiteral("Blenstad"), QStringLiteral("Schedra"),
                       QStringLiteral("Time plans for LED message panels"), QStringLiteral("Version 3.25"),
                       QStringLiteral("Copyright Blenstad"), iconIndex, 0);
}

TEST(AboutBoxTest, testEveryProgramIconIsInTheLibrary)
{
    for (int i = 0; i < core::kAboutIconCount; ++i) {
        const QPixmap icon = aboutIcon(i);
        EXPECT_FALSE(icon.isNull()) << i;
        EXPECT_EQ(icon.size(), QSize(core::kAboutIconSize, core::kAboutIconSize)) << i;
        // Index 0 has no predecessor: aboutIcon(-1) is null, so there is nothing to compare it
        // with.
        if (i > 0) {
            EXPECT_NE(icon.toImage(), aboutIcon(i - 1).toImage()) << i;
        }
    }
    // The loop wants a picture for each index below kAboutIconCount and this line wants none at 9,
    // so both hold only while the count is 9 or less.
    EXPECT_TRUE(aboutIcon(9).isNull());
    EXPECT_TRUE(aboutIcon(-1).isNull());
}

TEST(AboutBoxTest, testShowsTheCallersIconAndTextsAndOkCloses)
{
    whenWindowShown(kAbout, [](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("About Schedra"));
        EXPECT_EQ(box->size(), QSize(core::kAboutClientWidth, core::kAboutClientHeight));
        auto* logo = getChild<QLabel>(box, QStringLiteral("LogoImage"));
        // A failed ASSERT returns from this callback alone, not from the test, and the OK click
        // below is then not reached.
        ASSERT_NE(logo, nullptr);
        // Compared as images, because QImage equality looks at the pixels.
        EXPECT_EQ(logo->pixmap().toImage(), aboutIcon(3).toImage());
        EXPECT_FALSE(isShown(box, QStringLiteral("HiddenPanel")));
        EXPECT_NE(getChild<QWidget>(box, QStringLiteral("FrontPaintBox")), nullptr);
        saveScreenshot(box, QStringLiteral("about_box"));
        click(box, QStringLiteral("OkButton"));
    });
    EXPECT_EQ(showAbout(3), 0);
}

TEST(AboutBoxTest, testIconOutsideTheRangeShowsNone)
{
    whenWindowShown(kAbout, [](QWidget* box) {
        EXPECT_TRUE(getChild<QLabel>(box, QStringLiteral("LogoImage"))->pixmap().isNull());
        click(box, QStringLiteral("OkButton"));
    });
    // The result is still 0: a missing icon leaves the logo empty but is not an error to the
    // caller.
    EXPECT_EQ(showAbout(9), 0);
}

TEST(AboutBoxTest, testShiftRightClickShowsTheCreditForAMoment)
{
    whenWindowShown(kAbout, [](QWidget* box) {
        auto* panel = getChild<QWidget>(box, QStringLiteral("HiddenPanel"));
        auto* timer = getChild<QTimer>(box, QStringLiteral("CreditTimer"));
        ASSERT_TRUE(panel != nullptr && timer != nullptr);
        // The plain right click comes first as the counter-check, at the same point, so that only
        // the Shift key can explain the panel appearing.
        QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, QPoint(200, 200));
        EXPECT_FALSE(panel->isVisible());
        QTest::mouseClick(box, Qt::RightButton, Qt::ShiftModifier, QPoint(200, 200));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(timer->isActive());
        // Must be read before start(0) below, which replaces the timer's interval.
        EXPECT_EQ(timer->interval(), core::kAboutCreditMs);
        saveScreenshot(box, QStringLiteral("about_box_credit"));
        // Run the wait out at once rather than sleeping through it.
        timer->start(0);
        // qWaitFor keeps the event loop running, which the timer needs in order to fire and hide
        // the panel.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }));
        click(box, QStringLiteral("OkButton"));
    });
    showAbout(0);
}

// --- comment box ---

struct CommentCall {
    QString author = QStringLiteral("J. Novák");
    // The six backslashes in the source are three in the string, and three in a row stand for one
    // line break in a stored comment.
    QString comment = QStringLiteral("First\\\\\\Second");
};

// The call's fields go in by reference and come back changed after OK, so one CommentCall can
// carry its texts from one showing to the next. Language 0 gives English captions and 1 Slovak.
std::int32_t showComment(CommentCall& call, bool readOnly, std::int32_t language = 0)
{
    return LxCommentShow(QStringLiteral("Noon.sht"), readOnly, call.author, call.comment, language, 0);
}

QPlainTextEdit* memo(QWidget* box)
{
    return getChild<QPlainTextEdit>(box, QStringLiteral("CommentCommentMemo"));
}

TEST(CommentBoxTest, testCommentShowsInLinesAndOkSavesItBackUnchanged)
{
    whenWindowShown(kComment, [](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Noon.sht"));
        EXPECT_EQ(textOf(box, QStringLiteral("CommentAuthorStaticText")), QStringLiteral("Author:"));
        EXPECT_EQ(textOf(box, QStringLiteral("CommentCommentStaticText")), QStringLiteral("Comment:"));
        EXPECT_EQ(textOf(box, QStringLiteral("CommentAuthorEdit")), QStringLiteral("J. Novák"));
        EXPECT_EQ(textOf(box, QStringLiteral("CommentCommentMemo")), QStringLiteral("First\nSecond"));
        // Two blocks prove that the three backslashes became a real line break.
        EXPECT_EQ(memo(box)->document()->blockCount(), 2);
        EXPECT_TRUE(isShown(box, QStringLiteral("OKBitBtn")));
        EXPECT_TRUE(isShown(box, QStringLiteral("CancelBitBtn")));
        EXPECT_FALSE(isShown(box, QStringLiteral("CloseBitBtn")));
        EXPECT_FALSE(getChild<QLineEdit>(box, QStringLiteral("CommentAuthorEdit"))->isReadOnly());
        EXPECT_FALSE(memo(box)->isReadOnly());
        saveScreenshot(box, QStringLiteral("comment_box"));
        click(box, QStringLiteral("OKBitBtn"));
    });
    CommentCall call;
    EXPECT_EQ(showComment(call, false), 0);
    EXPECT_EQ(call.author, QStringLiteral("J. Novák"));
    EXPECT_EQ(call.comment, QStringLiteral("First\\\\\\Second"));
}

TEST(CommentBoxTest, testEditsReachTheCallerOnlyAfterOk)
{
    // Replaces the author and adds to the comment, turning the memo into "First\nSecond\nThird\n".
    // The last Return leaves an empty line at the end on purpose.
    auto edit = [](QWidget* box) {
        auto* author = getChild<QLineEdit>(box, QStringLiteral("CommentAuthorEdit"));
        author->selectAll();
        typeText(author, QStringLiteral("Eva"));
        QPlainTextEdit* comment = memo(box);
        // Typing goes in at the cursor, so it has to stand behind "Second" first.
        comment->moveCursor(QTextCursor::End);
        QTest::keyClick(comment, Qt::Key_Return);
        typeText(comment, QStringLiteral("Third"));
        QTest::keyClick(comment, Qt::Key_Return);
    };
    whenWindowShown(kComment, [&](QWidget* box) {
        edit(box);
        click(box, QStringLiteral("CancelBitBtn"));
    });
    CommentCall call;
    showComment(call, false);
    EXPECT_EQ(call.author, QStringLiteral("J. Novák"));
    EXPECT_EQ(call.comment, QStringLiteral("First\\\\\\Second"));

    whenWindowShown(kComment, [&](QWidget* box) {
        edit(box);
        click(box, QStringLiteral("OKBitBtn"));
    });
    // Reuses the same call, which still holds the first texts because Cancel changed nothing.
    showComment(call, false);
    EXPECT_EQ(call.author, QStringLiteral("Eva"));
    // Each of the three line breaks is stored as three backslashes, the one at the very end
    // included.
    EXPECT_EQ(call.comment, QStringLiteral("First\\\\\\Second\\\\\\Third\\\\\\"));
}

TEST(CommentBoxTest, testFourBackslashesKeepTheFourth)
{
    whenWindowShown(kComment, [](QWidget* box) {
        // Of four backslashes the first three become the line break and the fourth stays as text
        // at the start of line two. Saving writes 3 + 1 = 4 again.
        EXPECT_EQ(textOf(box, QStringLiteral("CommentCommentMemo")), QStringLiteral("a\n\\b"));
        click(box, QStringLiteral("OKBitBtn"));
    });
    CommentCall call;
    call.comment = QStringLiteral("a\\\\\\\\b");
    showComment(call, false);
    EXPECT_EQ(call.comment, QStringLiteral("a\\\\\\\\b"));
}

TEST(CommentBoxTest, testReadOnlyOffersOnlyCloseAndChangesNothing)
{
    whenWindowShown(kComment, [](QWidget* box) {
        EXPECT_TRUE(isShown(box, QStringLiteral("CloseBitBtn")));
        EXPECT_FALSE(isShown(box, QStringLiteral("OKBitBtn")));
        EXPECT_FALSE(isShown(box, QStringLiteral("CancelBitBtn")));
        auto* author = getChild<QLineEdit>(box, QStringLiteral("CommentAuthorEdit"));
        EXPECT_TRUE(author->isReadOnly());
        EXPECT_TRUE(memo(box)->isReadOnly());
        // A read-only field takes the window's background colour.
        EXPECT_EQ(author->palette().color(QPalette::Base), box->palette().color(QPalette::Window));
        EXPECT_EQ(memo(box)->palette().color(QPalette::Base), box->palette().color(QPalette::Window));
        // The keys do reach the field, but a read-only line edit ignores them.
        typeText(author, QStringLiteral("x"));
        EXPECT_EQ(author->text(), QStringLiteral("J. Novák"));
        saveScreenshot(box, QStringLiteral("comment_box_read_only"));
        click(box, QStringLiteral("CloseBitBtn"));
    });
    CommentCall call;
    EXPECT_EQ(showComment(call, true), 0);
    EXPECT_EQ(call.author, QStringLiteral("J. Novák"));
    EXPECT_EQ(call.comment, QStringLiteral("First\\\\\\Second"));
}

TEST(CommentBoxTest, testSlovakCaptions)
{
    whenWindowShown(kComment, [](QWidget* box) {
        EXPECT_EQ(textOf(box, QStringLiteral("CommentAuthorStaticText")), QStringLiteral("Autor:"));
        EXPECT_EQ(textOf(box, QStringLiteral("CommentCommentStaticText")), QStringLiteral("Komentár:"));
        EXPECT_EQ(textOf(box, QStringLiteral("CancelBitBtn")), QStringLiteral("Zrusit"));
        // Close is hidden in an editable box, yet its caption is set and can be read. The
        // ampersand marks the shortcut letter.
        EXPECT_EQ(textOf(box, QStringLiteral("CloseBitBtn")), QStringLiteral("&Zavriet"));
        saveScreenshot(box, QStringLiteral("comment_box_sk"));
        // Leaves by closing the window instead of by a button; the call must return then too.
        box->close();
    });
    CommentCall call;
    showComment(call, false, 1);
    EXPECT_EQ(call.comment, QStringLiteral("First\\\\\\Second"));
}

} // namespace
} // namespace sendwise

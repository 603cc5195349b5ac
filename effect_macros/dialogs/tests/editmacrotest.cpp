// EditMacro, EditMLMacro and FetchMacroForm as the editors call them: the
// exports of the dialogs library reach the real dialogs, the notice of the
// direct command and the error box, with nothing installed by the test.
#include "effectra/effectra.h"

#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"
#include "common/textfile.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace effectra {
namespace {

using lumiscroll::test::click;
using lumiscroll::test::getChild;
using lumiscroll::test::textOf;
using lumiscroll::test::whenWindowShown;

// Calls the editor entry points on a small data file in a fresh folder and compares the return
// value, the file's lines and the text of the window that appeared. Callbacks are registered
// before each call, since a call that opens a window returns only once it is closed. The return
// value alone does not tell outcomes apart: 1 stands for an accepted edit and also for a damaged
// file, so the tests look at the file or the message as well.
constexpr int32_t kPanel = 4399175;

// Takes the block lines without the section heading, which is added here. A failed write is
// recorded by EXPECT, but the path is still returned.
QString dataFile(const QStringList& blocks)
{
    const QString path = lumiscroll::test::freshFolder() + QStringLiteral("/Tickerpad1.tmp");
    EXPECT_TRUE(lumiscroll::writeTextLines(path, QStringList{QStringLiteral("[Data Array]")} + blocks));
    return path;
}

QStringList fileLines(const QString& path) { return lumiscroll::readTextLines(path).lines; }

QStringList defaultBlock(int type)
{
    QStringList lines;
    EXPECT_EQ(CreateDefaultMacroStrings(type, lines, 0, {}), 0);
    return lines;
}

// Has four lines like an effect block, but its head starts with "%" and its last line is "%)"
// instead of "()".
const QStringList kDirectCommand{QStringLiteral("%R01,direct"), QStringLiteral("%H,R"), QStringLiteral("%\"d\","),
                                 QStringLiteral("%)")};
// The 021 in the head is the type, in the place where a moving text has 002.
const QStringList kSubmacro{QStringLiteral("(R00C00,021,00,Sub),"), QStringLiteral("(%H,R,00,01,,"),
                            QStringLiteral("(%\"x\","), QStringLiteral("()")};

// The error box ErrorMessage shows; its text, once closed.
struct ErrorBoxWatch {
    QString text;
    // The callback keeps a pointer to this object, so the watch must be created before the call
    // under test and still exist when the box shows. If no box appears, text stays empty and the
    // checks for the error number fail.
    ErrorBoxWatch()
    {
        whenWindowShown(QStringLiteral("ErrorBox"), [this](QWidget* box) {
            text = textOf(box, QStringLiteral("ErrorText"));
            click(box, QStringLiteral("OKButton"));
        });
    }
};

TEST(EditMacroTest, testAMovingTextBlockIsEditedInItsDialog)
{
    const QString path = dataFile(defaultBlock(2));
    QString title;
    whenWindowShown(QStringLiteral("TMacroForm002"), [&](QWidget* w) {
        title = w->windowTitle();
        getChild<QLineEdit>(w, QStringLiteral("F002TextEdit"))->setText(QStringLiteral("Hello"));
        click(w, QStringLiteral("F002OKButton"));
    });
    EXPECT_EQ(EditMacro(kPanel, path, 1, 0, 0, 0, 0, {}), 1);
    // The part before the number is the dialog's caption and the part after the dash is the
    // block's own name; for a default block the two are the same.
    EXPECT_EQ(title, QStringLiteral("Moving Text (002) - Moving Text"));
    EXPECT_EQ(fileLines(path), (QStringList{"[Data Array]", "(R00C00,002,00,Moving Text),", "(%H,R,00,1,,,,,ShO,,",
                                            "(%\"Hello\",", "()"}));
}

TEST(EditMacroTest, testCancelLeavesTheBlock)
{
    const QStringList stored = defaultBlock(3);
    const QString path = dataFile(stored);
    whenWindowShown(QStringLiteral("TMacroForm003"),
                    [](QWidget* w) { click(w, QStringLiteral("F003CancelButton")); });
    EXPECT_EQ(EditMacro(kPanel, path, 1, 0, 0, 0, 0, {}), 0);
    // The whole file is compared, so a rewrite that altered even one line of the block would show.
    EXPECT_EQ(fileLines(path), QStringList{QStringLiteral("[Data Array]")} + stored);
}

TEST(EditMacroTest, testADirectCommandShowsItsNotice)
{
    const QString path = dataFile(kDirectCommand);
    QString notice;
    whenWindowShown(QStringLiteral("EffectraInformationBox"), [&](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        notice = message->text();
        click(message->button(QMessageBox::Ok));
    });
    EXPECT_EQ(EditMacro(kPanel, path, 1, 0, 0, 0, 0, {}), 0);
    EXPECT_EQ(notice, QStringLiteral("Direct command not editable in this version."));
    EXPECT_EQ(fileLines(path), QStringList{QStringLiteral("[Data Array]")} + kDirectCommand);
}

TEST(EditMacroTest, testTypesWithoutDialogShow305)
{
    {
        const QString path = dataFile(kSubmacro);
        ErrorBoxWatch box;
        // EditMacro answers 0 although the box names 305, whereas FetchMacroForm below returns the
        // 305 itself.
        EXPECT_EQ(EditMacro(kPanel, path, 1, 0, 0, 0, 0, {}), 0);
        EXPECT_TRUE(box.text.contains(QStringLiteral("305"))) << box.text.toStdString();
    }
    // 0 and 21 are the direct neighbours of 1 to 20, the types with a form export of their own.
    for (const int type : {0, 21, 23}) {
        // A new watch for each type, so the text left by the previous one cannot satisfy the
        // check.
        ErrorBoxWatch box;
        QStringList params;
        QStringList block;
        EXPECT_EQ(FetchMacroForm(kPanel, type, 0, QStringLiteral("Odd"), 0, params, block, 0, 0, 0, {}), 305);
        EXPECT_TRUE(box.text.contains(QStringLiteral("305"))) << type << ": " << box.text.toStdString();
    }
}

TEST(EditMacroTest, testTheDispatcherRunsTheTypesDialog)
{
    QStringList params;
    QStringList block;
    whenWindowShown(QStringLiteral("TMacroForm008"), [](QWidget* w) {
        // The value counts tenths of a second: 100 is written as the text "10.0 sec".
        getChild<QSpinBox>(w, QStringLiteral("F008PauseSpinEdit"))->setValue(100);
        click(w, QStringLiteral("F008OKButton"));
    });
    EXPECT_EQ(FetchMacroForm(kPanel, 8, 1, QStringLiteral("Wait"), 1, params, block, 0, 0, 0, {}), 1);
    EXPECT_EQ(block, (QStringList{"(R00C00,008,02,Wait),", "(%,99,,1,,", "(%\"10.0 sec\",", "()"}));

    int notices = 0;
    whenWindowShown(QStringLiteral("EffectraInformationBox"), [&](QWidget* box) {
        ++notices;
        // Closed instead of confirmed with OK as in the notice test above; the call returns 0
        // either way.
        box->close();
    });
    EXPECT_EQ(FetchMacroForm001(kPanel, 0, QString(), 0, params, block, 0, 0, 0, {}), 0);
    EXPECT_EQ(notices, 1);
}

TEST(EditMacroTest, testMissingAndDamagedFiles)
{
    const QString missing = lumiscroll::test::freshFolder() + QStringLiteral("/missing.tmp");
    // Both functions have the same signature, so one loop serves them. Each has its own code for a
    // missing file, and the returned code must also be the one named in the box.
    for (const auto& [edit, code] : {std::pair{&EditMacro, 308}, std::pair{&EditMLMacro, 359}}) {
        ErrorBoxWatch box;
        EXPECT_EQ(edit(kPanel, missing, 1, 0, 0, 0, 0, {}), code);
        EXPECT_TRUE(box.text.contains(QString::number(code))) << box.text.toStdString();
    }

    const QString damaged = lumiscroll::test::freshFolder() + QStringLiteral("/damaged.tmp");
    // This file can be read but has no "[Data Array]" line, so the error comes from its content
    // and not from opening it.
    ASSERT_TRUE(lumiscroll::writeTextLines(damaged, {QStringLiteral("no data part")}));
    QString reported;
    // With an error procedure the text arrives here and no box has to be answered; the calls above
    // pass an empty one and get the box.
    const ErrorProc report = [&](const QString& text) { reported = text; };
    EXPECT_EQ(EditMacro(kPanel, damaged, 1, 0, 0, 0, 0, report), 1);
    EXPECT_TRUE(reported.contains(QStringLiteral("TmpShotFile is damaged."))) << reported.toStdString();
    EXPECT_EQ(EditMLMacro(kPanel, damaged, 1, 0, 0, 0, 0, report), 1);
    EXPECT_TRUE(reported.contains(QStringLiteral("Tmp MultiLine ShotFile is damaged."))) << reported.toStdString();
}

} // namespace
} // namespace effectra

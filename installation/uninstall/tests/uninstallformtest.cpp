/*
 * Runs the uninstall window against a small installation in a fresh folder with a fresh registry
 * store, so no real desktop or user is involved. The fixture writes the files and the log, and
 * Desk stands in for message boxes and program starts by recording each request. A test builds a
 * form from arguments, environment() and desk.services(), lets runForm turn the event loop until
 * the window closes, then checks the records and the files left behind. Tests that start without a
 * log path must call registerInstallation first if the log is to be found.
 */
#include "installation/uninstall/uninstallform.h"

#include "installation/core/installnames.h"
#include "installation/core/tests/installtestsupport.h"
#include "installation/core/uninstalltexts.h"
#include "installation/presence/windowbeacon.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace lumiscroll::installation {
namespace {

using test::exists;

// The user's answers and what the window asked for.
struct Desk {
    // Read at the moment a question is asked, so a test can change it between two forms.
    bool answerYes = true;
    QStringList questions;
    QStringList warnings;
    QList<ProgramStart> started;

    // The closures capture this Desk by pointer, so it has to outlive every form that uses them.
    // As a fixture member it does, since the forms are locals of the test bodies.
    UninstallFormServices services()
    {
        UninstallFormServices services;
        services.confirm = [this](QWidget*, const QString& text) {
            questions.append(text);
            return answerYes;
        };
        services.warn = [this](QWidget*, const QString& text) { warnings.append(text); };
        services.startDetached = [this](const ProgramStart& start) { started.append(start); };
        return services;
    }
};

class UninstallFormTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so install and logPath are ready for use. The
    // log gets two sections, one naming the folder and one naming the three files written here.
    UninstallFormTest()
    {
        test::writeFile(install + QStringLiteral("Editor"));
        test::writeFile(install + QStringLiteral("Eraser"));
        test::writeFile(install + QStringLiteral("UnInstall"));
        test::writeLines(logPath, {"<RemoveDirectory<", install, "<End_RemoveDirectory<", "<RemoveFiles<",
                                   install + "Editor", install + "Eraser", install + "UnInstall", "<End_RemoveFiles<"});
    }

    // Shows the window and lets it work until it closes.
    void runForm(UninstallForm& form)
    {
        // Showing the form only queues its work; the turns of the event loop below carry it out.
        // The limit of 1000 turns makes a form that never closes fail the test instead of hanging
        // it.
        form.show();
        for (int turn = 0; turn < 1000 && form.isVisible(); ++turn)
            QCoreApplication::processEvents();
        EXPECT_FALSE(form.isVisible());
    }
    UninstallEnvironment environment()
    {
        // The store goes in as a raw pointer and stays owned by the fixture. The first two shell
        // folders are deliberately the same path, and the third differs.
        return UninstallEnvironment{store.get(), ShellFolders{top + "/menu", top + "/menu", top + "/desk"},
                                    install + QStringLiteral("UnInstall"), top + QStringLiteral("/tmp")};
    }
    // Writes the log path and the program path under the current user's installation key, which is
    // where a form started without arguments looks for its log.
    void registerInstallation()
    {
        const registry::Key key =
            store->rootKey(registry::Root::CurrentUser).openSubkey(installationKey(), registry::OpenMode::Create).value();
        // The ASSERT macros return from the function they stand in, which therefore has to return
        // void.
        ASSERT_TRUE(key.writeString(uninstallLogValue(), logPath).ok());
        ASSERT_TRUE(key.writeString(uninstallProgramValue(), install + QStringLiteral("UnInstall")).ok());
    }

    // The order of these members is binding: install is built from top and logPath from install,
    // and C++ initialises members in the order they are declared.
    const QString top = test::freshFolder();
    const QString install = top + QStringLiteral("/opt/lumiscroll/");
    const QString logPath = install + QStringLiteral("UnInstall.dat");
    std::unique_ptr<registry::Store> store = test::freshStore();
    Desk desk;
};

TEST_F(UninstallFormTest, testWindowKeepsItsDocumentedNames)
{
    // The form is never shown, so no work is queued; the names checked here are all set by the
    // constructor.
    UninstallForm form({"UnInstall"}, environment(), desk.services());
    EXPECT_EQ(form.objectName(), QStringLiteral("TUnInstallForm"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("UnInstall Lumiscroll"));
    const auto* label = form.findChild<QLabel*>(QStringLiteral("UnInstallLabel"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("UnInstallProgress"));
    EXPECT_TRUE(form.findChild<QProgressBar*>(QStringLiteral("UnInstallProgressBar")));
}

TEST_F(UninstallFormTest, testStartedWithTheLogRemovesWithoutQuestionsThenStartsEraser)
{
    // environment() names this folder as the temporary one, but the fixture's constructor does not
    // create it.
    test::makeFolder(top + QStringLiteral("/tmp"));
    UninstallForm form({"UnInstall", logPath}, environment(), desk.services());
    runForm(form);
    EXPECT_TRUE(desk.questions.isEmpty());
    // The log has no group or registry sections: passed over in silence.
    EXPECT_TRUE(desk.warnings.isEmpty()) << desk.warnings.join(u'|').toStdString();
    EXPECT_FALSE(exists(install + QStringLiteral("Editor")));
    // The program's own file is still there although the log lists it; Eraser is expected to get
    // its path as the only argument.
    EXPECT_TRUE(exists(install + QStringLiteral("UnInstall")));
    ASSERT_EQ(desk.started.size(), 1);
    EXPECT_EQ(desk.started[0].arguments, QStringList{top + QStringLiteral("/opt/lumiscroll/UnInstall")});
    // Four matches the log's entries: one folder plus three files.
    EXPECT_EQ(form.findChild<QProgressBar*>(QStringLiteral("UnInstallProgressBar"))->maximum(), 4);
}

TEST_F(UninstallFormTest, testStartedWithoutArgumentsAsksFirst)
{
    registerInstallation();
    // The first form is told No: it must close with the files untouched and no program started.
    // Its block destroys it before a second form takes the same window name.
    desk.answerYes = false;
    {
        UninstallForm form({"UnInstall"}, environment(), desk.services());
        runForm(form);
    }
    EXPECT_EQ(desk.questions, QStringList{texts::confirmUninstall()});
    EXPECT_TRUE(exists(install + QStringLiteral("Editor")));
    EXPECT_TRUE(desk.started.isEmpty());

    desk.answerYes = true;
    UninstallForm form({"UnInstall"}, environment(), desk.services());
    runForm(form);
    EXPECT_FALSE(exists(install + QStringLiteral("Editor")));
    // Asked by the user, the missing sections are named one by one.
    EXPECT_EQ(desk.warnings.size(), 7);
    // value(0) gives an empty string for an empty list, so a failed count above does not lead to
    // an invalid access here.
    EXPECT_EQ(desk.warnings.value(0), texts::sectionNotFound(QStringLiteral("<RemoveDesktopItem<")));
    // The literal pins the wording itself; the comparison before it would still pass if the text
    // function changed.
    EXPECT_EQ(desk.warnings.value(0), QString::fromUtf8("Klúč <RemoveDesktopItem< sa nenašiel!"));
}

TEST_F(UninstallFormTest, testFailuresAreReportedAndEraserIsNotStarted)
{
    const QString missing = install + QStringLiteral("Gone.dat");
    // registerInstallation is not called, so the case without a log path finds nothing in the
    // registry. The other case names a file that was never written.
    const struct {
        QStringList arguments;
        QString warning;
    } cases[] = {
        {{"UnInstall"}, texts::noInstallationInformation()},
        {{"UnInstall", missing}, texts::logNotFound(missing)},
    };
    for (const auto& c : cases) {
        // Desk is shared by both cases, so old warnings must go. The started list is kept, which
        // lets one check after the loop cover both.
        desk.warnings.clear();
        UninstallForm form(c.arguments, environment(), desk.services());
        runForm(form);
        EXPECT_EQ(desk.warnings, QStringList{c.warning});
    }
    EXPECT_TRUE(desk.started.isEmpty());
    EXPECT_EQ(texts::logNotFound(QStringLiteral("/x/UnInstall.dat")),
              QString::fromUtf8("Súbor: /x/UnInstall.dat\rsa nenašiel. Aplikácia Lumiscroll V3.25 nebude odinštalovaná!"));
}

// A window Setup and Eraser cannot find (something else is in the way of
// its local channel) says why before it removes; the removal goes on.
TEST_F(UninstallFormTest, testWindowThatCannotBeFoundSaysWhyAndStillRemoves)
{
    test::makeFolder(top + QStringLiteral("/tmp"));
    // Built from the same class and title as in the form's constructor, so the directory made
    // below occupies exactly the path on which the form's beacon tries to listen.
    const QString channel = windowServerName(uninstallWindowClass(), uninstallWindowTitle());
    ASSERT_FALSE(channel.isEmpty());
    ASSERT_TRUE(QDir().mkpath(channel));
    // Runs on every way out of the test, including a failed ASSERT. The form lives in an inner
    // block and is gone by then.
    const auto cleanUp = qScopeGuard([&channel] { QDir().rmdir(channel); });
    {
        UninstallForm form({"UnInstall", logPath}, environment(), desk.services());
        runForm(form);
    }
    // Fatal because the next line reads element 0. The form is started with the log, so missing
    // sections add no warnings to this one.
    ASSERT_EQ(desk.warnings.size(), 1);
    EXPECT_TRUE(desk.warnings[0].startsWith(QString::fromUtf8("Setup a Eraser nenájdu okno UnInstall:\r") + channel))
        << desk.warnings[0].toStdString();
    EXPECT_FALSE(exists(install + QStringLiteral("Editor")));
    EXPECT_EQ(desk.started.size(), 1) << "Eraser is started as after any removal";
}

TEST_F(UninstallFormTest, testSecondShowDoesNotStartTheWorkAgain)
{
    registerInstallation();
    desk.answerYes = false;
    UninstallForm form({"UnInstall"}, environment(), desk.services());
    runForm(form);
    // Shown again (behind a message box, say): nothing starts a second time.
    form.show();
    // Nothing signals that work did not start, so a fixed number of turns gives a wrongly queued
    // run time to show itself. A second run would close the window and ask again.
    for (int turn = 0; turn < 100; ++turn)
        QCoreApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(desk.questions.size(), 1);
    EXPECT_TRUE(form.hasRun());
}

} // namespace
} // namespace lumiscroll::installation

/*
 * Drives the wizard's model without a window, from the first page to the choice handed to the
 * install. The fixture reads a script head, joins it with a scripted prompt, a fake volume and
 * chosen rights, and builds the model on first use. Tests then move with next and back, change
 * types, components, shortcuts or the folder, and compare the pages, captions, summary and
 * warnings that result. The fakes stay connected to the model, so a change made between two steps
 * counts at the next check.
 */
#include "installation/setup/core/wizardmodel.h"

#include "installation/setup/core/setuptexts.h"
#include "installation/setup/core/tests/setuptestsupport.h"

#include <gtest/gtest.h>

namespace lumiscroll::installation {
namespace {

using Step = WizardModel::Step;

class WizardModelTest : public ::testing::Test {
protected:
    // The default argument lets GoogleTest create the fixture without arguments, while a derived
    // fixture can pass other head lines.
    explicit WizardModelTest(QStringList lines = test::setupHeadLines()) : m_lines(std::move(lines)) { }

    // The model is built on the first call, so a test can still change folder or the lines before
    // it. A reset of m_wizard makes the next call build a fresh one.
    WizardModel& wizard()
    {
        if (!m_wizard) {
            m_wizard = std::make_unique<WizardModel>(ScriptHead::read(InstallScript(m_lines)), folder,
                                                     WizardModel::Services{prompt, volumes, rights});
            m_wizard->initialize();
        }
        return *m_wizard;
    }
    // Next until the page is reached.
    void goTo(WizardPage page)
    {
        // The longest way, through the component page, takes four steps from the introduction. The
        // limit ends the loop when a check keeps the wizard on its page, and stopping at the page
        // wanted avoids a further Next, which on the summary would start the install checks.
        for (int i = 0; i < 5 && wizard().page() != page; ++i)
            wizard().next();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(wizard().page(), page);
    }

    const QString top = test::freshFolder();
    QString folder = top + QStringLiteral("/opt/lumiscroll");
    test::RecordingPrompt prompt;
    test::FixedVolumes volumes;
    test::ChosenRights rights;
    QStringList m_lines;
    // Declared last and so destroyed first, while the prompt, volumes and rights it was given
    // still exist.
    std::unique_ptr<WizardModel> m_wizard;
};

TEST_F(WizardModelTest, testOpensOnTheIntroductionWithThePreselectedTypesComponents)
{
    WizardModel& w = wizard();
    EXPECT_EQ(w.page(), WizardPage::Introduction);
    EXPECT_FALSE(w.backEnabled());
    EXPECT_EQ(w.nextCaption(), QStringLiteral("&Next >"));
    // 5 << 30 bytes are 5120 units of 1024 * 1024, and the text shows them as 5,12: the last step
    // divides by 1000, not 1024.
    EXPECT_EQ(w.freeSpace(), QStringLiteral("5,12 GB"));
    EXPECT_EQ(w.installType(), 0);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(w.componentChecked(k)) << k;
        EXPECT_TRUE(w.componentShortcutEnabled(k)) << k;
        EXPECT_FALSE(w.componentShortcutChecked(k)) << k;
    }
    // The preselected type 0 has the mask 111111, whose row in the head gives both the 6000 bytes
    // and the text "5,85 kB".
    EXPECT_EQ(w.requiredBytes(), 6000);
    EXPECT_EQ(w.requiredSpace(), QStringLiteral("5,85 kB"));
    // The summary keeps the first word of "Typická inštalácia".
    EXPECT_EQ(w.summary().installType, QStringLiteral("Typická"));
    EXPECT_EQ(w.summary().language, QStringLiteral("SK-SK"));
    // Summary entries count from 0, while the components themselves count from 1.
    EXPECT_EQ(w.summary().components[0], QStringLiteral("Editors"));
    EXPECT_EQ(w.summary().components[5], QStringLiteral("Samples"));
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(WizardModelTest, testPagesFollowTheInstallType)
{
    const struct {
        int type;
        QList<WizardPage> pages;
    } cases[] = {
        {0, {WizardPage::InstallType, WizardPage::SelectShortcut, WizardPage::Summary}},
        {1, {WizardPage::InstallType, WizardPage::SelectShortcut, WizardPage::Summary}},
        {2, {WizardPage::InstallType, WizardPage::SelectComponent, WizardPage::SelectShortcut, WizardPage::Summary}},
    };
    for (const auto& c : cases) {
        // A new model for each case keeps the type and page of the case before from carrying over.
        m_wizard.reset();
        WizardModel& w = wizard();
        EXPECT_EQ(w.next(), Step::Moved);
        w.chooseInstallType(c.type);
        QList<WizardPage> forward{w.page()};
        // The page is tested first so that next is not called on the summary, where it would begin
        // the install checks.
        while (w.page() != WizardPage::Summary && w.next() == Step::Moved)
            forward.append(w.page());
        EXPECT_EQ(forward, c.pages) << c.type;
        EXPECT_EQ(w.nextCaption(), QStringLiteral("&Install"));
        QList<WizardPage> backward;
        for (qsizetype i = 0; i < c.pages.size(); ++i) {
            // Prepending turns the way back into reading order, so it can be compared with the
            // same list as the way forward.
            backward.prepend(w.page());
            w.back();
        }
        EXPECT_EQ(backward, c.pages) << c.type;
        EXPECT_EQ(w.page(), WizardPage::Introduction);
        EXPECT_FALSE(w.backEnabled());
        EXPECT_EQ(w.nextCaption(), QStringLiteral("&Next >"));
    }
}

TEST_F(WizardModelTest, testComponentsAndTheirRequiredSpace)
{
    WizardModel& w = wizard();
    w.chooseInstallType(1);
    EXPECT_EQ(w.summary().installType, QStringLiteral("Kompaktná"));
    EXPECT_EQ(w.requiredSpace(), QStringLiteral("2,92 kB"));
    // Mask 110010 leaves components 1, 2 and 5. The summary closes the gaps, so Simulator, the
    // fifth component, stands at index 2 and the entry after it is empty.
    EXPECT_EQ(w.summary().components[2], QStringLiteral("Simulator"));
    EXPECT_EQ(w.summary().components[3], QString());

    // Type 2 starts with the mask 111111, so the four calls below leave 100010.
    w.chooseInstallType(2);
    w.setComponentChecked(2, false);
    w.setComponentChecked(3, false);
    w.setComponentChecked(4, false);
    w.setComponentChecked(6, false);
    // Mask 100010 has no entry: the figure stays, the bytes go to 0.
    EXPECT_EQ(w.requiredBytes(), 0);
    w.setComponentChecked(5, false);
    // Without component 5 the mask is 100000, which has a row again, and both the bytes and the
    // text follow it.
    EXPECT_EQ(w.requiredBytes(), 1000);
    EXPECT_EQ(w.requiredSpace(), QStringLiteral("1000 Bytes"));
    EXPECT_FALSE(w.componentShortcutEnabled(2));
    EXPECT_EQ(w.summary().components[0], QStringLiteral("Editors"));
    EXPECT_EQ(w.summary().components[1], QString());
}

TEST_F(WizardModelTest, testShortcutsAndTheirSummary)
{
    WizardModel& w = wizard();
    w.setGroupShortcut(true);
    w.setComponentShortcut(2, true);
    w.setComponentShortcut(5, true);
    // The group comes first, then the chosen components without gaps: "B" and "M" are the second
    // and fifth entries of the head's shortcut list.
    EXPECT_EQ(w.summary().shortcuts[0], QStringLiteral("Skupina"));
    EXPECT_EQ(w.summary().shortcuts[1], QStringLiteral("B"));
    EXPECT_EQ(w.summary().shortcuts[2], QStringLiteral("M"));
    EXPECT_EQ(w.summary().shortcuts[3], QString());
    // A component that is left out takes its shortcut with it, and a change
    // of the components starts the shortcuts afresh.
    w.chooseInstallType(2);
    w.setComponentChecked(2, false);
    // Component 2 is no longer chosen, so this request has no effect.
    w.setComponentShortcut(2, true);
    EXPECT_FALSE(w.componentShortcutChecked(2));
    EXPECT_FALSE(w.componentShortcutChecked(5));
    EXPECT_FALSE(w.groupShortcutChecked());
    EXPECT_EQ(w.summary().shortcuts[0], QString());
}

TEST_F(WizardModelTest, testFolderBoxChecksItsDriveWhenLeft)
{
    WizardModel& w = wizard();
    w.setInstallFolder(QStringLiteral("opt/lumiscroll"));
    EXPECT_FALSE(w.leaveInstallFolder());
    EXPECT_EQ(w.takeFocus(), WizardFocus::InstallFolder);
    // The refused text stays in the box so that the user can correct it.
    EXPECT_EQ(w.installFolder(), QStringLiteral("opt/lumiscroll"));
    // Next does not leave a folder the check refused, nor warn twice.
    EXPECT_EQ(w.next(), Step::Stayed);
    EXPECT_EQ(prompt.warnings(), QStringList{setuptexts::badFolderOrDevice()});
    // A box left without any folder gets the default back.
    w.setInstallFolder(QString());
    w.leaveInstallFolder();
    EXPECT_EQ(w.installFolder(), folder);
    // The summary shows the folder shortened.
    w.setInstallFolder(top + QStringLiteral("/a/rather/long/way/down/to/the/lumiscroll"));
    EXPECT_TRUE(w.leaveInstallFolder());
    EXPECT_LE(w.summary().folder.size(), 35);
    EXPECT_TRUE(w.summary().folder.endsWith(QStringLiteral("/lumiscroll")));
}

// Next on the summary checks free space first, then that a component is chosen, then the folder. A
// failed check leads back to the page where it can be put right, so the test mends one cause at a
// time and walks forward again.
TEST_F(WizardModelTest, testInstallChecksInTheirOrder)
{
    WizardModel& w = wizard();
    goTo(WizardPage::Summary);

    volumes.freeBytes = 6000; // must exceed the 6000 bytes required
    EXPECT_EQ(w.next(), Step::Stayed);
    EXPECT_EQ(w.page(), WizardPage::Introduction);
    EXPECT_EQ(w.takeFocus(), WizardFocus::InstallFolder);
    EXPECT_FALSE(w.backEnabled());
    EXPECT_EQ(w.nextCaption(), QStringLiteral("&Next >"));
    EXPECT_EQ(prompt.warnings().last(), QStringLiteral("Málo miesta na disku /home. "));

    // One byte more than required is enough, which fixes the comparison as strictly greater.
    volumes.freeBytes = 6001;
    w.next();
    w.chooseInstallType(2);
    // With nothing chosen the mask 000000 has no row and requires 0 bytes, so the space check
    // passes and the missing components are what stops the install.
    for (int k = 1; k <= 6; ++k)
        w.setComponentChecked(k, false);
    goTo(WizardPage::Summary);
    EXPECT_EQ(w.next(), Step::Stayed);
    EXPECT_EQ(w.page(), WizardPage::SelectComponent);
    EXPECT_EQ(w.takeFocus(), WizardFocus::Component1);
    EXPECT_EQ(prompt.warnings().last(), QStringLiteral("Vyberte nejakú cast software na inštalovanie."));

    w.setComponentChecked(1, true);
    goTo(WizardPage::Summary);
    // One refusal is queued, for the question about creating the folder. At the next attempt the
    // list is empty and the prompt agrees.
    prompt.answers = {false};
    EXPECT_EQ(w.next(), Step::Stayed);
    EXPECT_EQ(w.page(), WizardPage::Introduction);
    EXPECT_EQ(prompt.questions().last(), setuptexts::folderMissing(folder));

    goTo(WizardPage::Summary);
    EXPECT_EQ(w.next(), Step::Install);
    const InstallChoice choice = w.choice(top + QStringLiteral("/media"));
    // Both folders come back with a slash at the end, ready for a relative path to be added.
    EXPECT_EQ(choice.installFolder, folder + u'/');
    EXPECT_EQ(choice.sourceFolder, top + QStringLiteral("/media/"));
    EXPECT_EQ(choice.installType, 2);
    EXPECT_EQ(choice.components.text(), QStringLiteral("100000"));
    // "/opt" was missing too, so it was created and is listed first. createdParents leaves out the
    // install folder itself and adds the closing slash.
    EXPECT_EQ(choice.createdFolders, (QStringList{top + "/opt", folder}));
    EXPECT_EQ(choice.createdParents(), QStringList{top + "/opt/"});
}

TEST(DefaultInstallFolderTest, testHomeStandsForTheUsersFolder)
{
    EXPECT_EQ(defaultInstallFolder(QStringLiteral("~/.local/opt/lumiscroll"), QStringLiteral("/home/u"), false),
              QStringLiteral("/home/u/.local/opt/lumiscroll"));
    // With the last argument true the home folder is not used at all: the result is below "/opt",
    // not below "/root".
    EXPECT_EQ(defaultInstallFolder(QStringLiteral("~/.local/opt/lumiscroll"), QStringLiteral("/root"), true),
              QStringLiteral("/opt/lumiscroll"));
    // A path that does not start with "~" is taken as it stands.
    EXPECT_EQ(defaultInstallFolder(QStringLiteral("/srv/lumiscroll"), QStringLiteral("/home/u"), false),
              QStringLiteral("/srv/lumiscroll"));
}

} // namespace
} // namespace lumiscroll::installation

// The help call: a topic's page from the install's help folder, or a word
// that no help is installed; the error box's Help button uses it.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/errortexts.h"
#include "shared_dialogs/core/helppages.h"

#include "common/testsupport/guibrowserprobe.h"
#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempdatafolder.h"

#include <QMessageBox>
#include <QUrl>

#include <gtest/gtest.h>

namespace sendwise {
namespace {

using namespace lumiscroll::test;

// Each test gets a new fixture, so the help folder starts without pages and the probe without
// opened addresses. A test that adds no page therefore runs as if no help were installed.
class HelpCallTest : public testing::Test {
protected:
    // Returns the full path of the new page, which the tests compare with the address the browser
    // was given.
    QString addPage(const QString& name) { return m_data.addFile(QStringLiteral("help/") + name); }

    TempDataFolder m_data;
    BrowserProbe m_browser;
};

TEST_F(HelpCallTest, testTopicPageOpensInTheBrowser)
{
    const QString page = addPage(QStringLiteral("1000.html"));
    EXPECT_TRUE(showHelpTopic(1000, 0));
    // Must stop the test on failure, as first() on an empty list is not allowed.
    ASSERT_EQ(m_browser.opened.size(), 1);
    EXPECT_EQ(m_browser.opened.first(), QUrl::fromLocalFile(page));
}

TEST_F(HelpCallTest, testNoHelpInstalledSaysSoInTheLanguage)
{
    struct Case {
        std::int32_t language;
        QString start;
    };
    for (const Case& c : {Case{0, QStringLiteral("No help is installed.")},
                          Case{1, QStringLiteral("Pomocník nie je nainštalovaný.")}}) {
        // Set by the handler and checked after the call; without it a box that never came up would
        // leave the handler's checks unrun and the test green.
        bool seen = false;
        whenWindowShown(QStringLiteral("NoHelpBox"), [&](QWidget* window) {
            seen = true;
            auto* box = qobject_cast<QMessageBox*>(window);
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->text().startsWith(c.start)) << box->text().toStdString();
            EXPECT_TRUE(box->text().contains(core::helpFolder()));
            saveScreenshot(box, QStringLiteral("NoHelpBox_%1").arg(c.language == 1 ? "sk" : "en"));
            // Answers the box so that showHelpTopic can return to the test.
            box->accept();
        });
        EXPECT_FALSE(showHelpTopic(210, c.language));
        EXPECT_TRUE(seen);
    }
    // Checked once for both languages: neither call may fall back to opening something.
    EXPECT_TRUE(m_browser.opened.isEmpty());
}

TEST_F(HelpCallTest, testErrorBoxHelpOpensTheCodesTopicAndStaysUp)
{
    // The topic number is taken from the error's own texts, so the page name follows the code's
    // help context and is not fixed here.
    const core::ErrorTexts texts = core::errorTexts(48, 0, {}, {}, {}, {}, 0);
    const QString page = addPage(QStringLiteral("%1.html").arg(texts.helpContext));
    // With an index page present too, the address check below tells the topic's page from a
    // fallback to the index.
    addPage(QStringLiteral("index.html"));
    bool seen = false;
    whenWindowShown(QStringLiteral("ErrorBox"), [&](QWidget* box) {
        seen = true;
        click(box, QStringLiteral("HelpButton"));
        ASSERT_EQ(m_browser.opened.size(), 1);
        EXPECT_EQ(m_browser.opened.first(), QUrl::fromLocalFile(page));
        // Help must leave the error unanswered; the box goes only with the OK click that follows.
        EXPECT_TRUE(box->isVisible());
        click(box, QStringLiteral("OKButton"));
    });
    ErrorMessage(48, 0, {}, {}, {}, {}, false, 0, 0);
    EXPECT_TRUE(seen);
}

TEST_F(HelpCallTest, testErrorBoxHelpWithoutHelpKeepsTheBox)
{
    bool told = false;
    bool seen = false;
    whenWindowShown(QStringLiteral("ErrorBox"), [&](QWidget* box) {
        seen = true;
        // Set up before Help is clicked, because the second box comes up while that click is still
        // being handled. That is why told can be checked as soon as the click returns.
        whenWindowShown(QStringLiteral("NoHelpBox"), [&](QWidget* noHelp) {
            told = true;
            auto* message = qobject_cast<QMessageBox*>(noHelp);
            ASSERT_NE(message, nullptr);
            click(message->button(QMessageBox::Ok));
        });
        click(box, QStringLiteral("HelpButton"));
        EXPECT_TRUE(told);
        EXPECT_TRUE(box->isVisible());
        click(box, QStringLiteral("OKButton"));
    });
    ErrorMessage(4, 0, {}, {}, {}, {}, false, 0, 1);
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace sendwise

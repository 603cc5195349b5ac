// Every help call of the program windows opens a page of the built help:
// the topics their menus, bars and controls carry (the help key on them),
// and what their Help items, Help buttons and the F1 key open. An error
// box's Help opens the page the generator wrote for the error's topic.

#include "bitmap_editing/glyphor/mainform.h"
#include "bitmap_editing/pixelsmith/mainform.h"
#include "direct_messages/drawbox/ui/mainform.h"
#include "direct_messages/quicknote/ui/mainform.h"
#include "message_editing/folionaut/mainform.h"
#include "message_editing/tickerpad/mainform.h"
#include "scheduling/profilist/mainform.h"
#include "scheduling/schedra/mainform.h"
#include "scheduling/splicer/mainform.h"
#include "shared_dialogs/core/errortexts.h"
#include "shared_dialogs/core/helppages.h"

#include "common/testsupport/guibrowserprobe.h"
#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/qtprinters.h"
#include "common/wholefile.h"
#include "sendwise/sendwise.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using lumiscroll::test::click;
using lumiscroll::test::whenWindowShown;

class HelpTopicsFixture {
protected:
    static QString ownPage(int topic) { return sendwise::core::helpFolder() + QStringLiteral("/%1.html").arg(topic); }

    lumiscroll::test::BrowserProbe browser;
};

// Holds a function that makes the window rather than the window itself: a QWidget needs a running
// application object, and the parameter values are only descriptions copied around by gtest.
struct ProgramWindow {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> open;
};

void PrintTo(const ProgramWindow& program, std::ostream* os)
{
    *os << program.name;
}

// The lambda captures nothing; Form is fixed by the template argument. The pointer converts to
// unique_ptr<QWidget>, which deletes the form correctly because QWidget's destructor is virtual.
template <class Form>
ProgramWindow window(const char* name)
{
    return {name, [] { return std::make_unique<Form>(); }};
}

class ProgramHelpTest : public HelpTopicsFixture, public testing::TestWithParam<ProgramWindow> {
protected:
    // The topics the window's objects carry for the help key.
    static QList<int> carriedTopics(QWidget& form)
    {
        QList<int> topics;
        // findChildren leaves out the object it is called on, so the form is added by hand. An
        // object without the property gives an invalid QVariant, whose toInt() is 0, and is
        // skipped.
        QObjectList objects{&form};
        objects += form.findChildren<QObject*>();
        for (const QObject* object : objects)
            if (const int topic = object->property("helpTopic").toInt(); topic > 0)
                topics.append(topic);
        return topics;
    }

    // Every Help item and button, then F1 on the window.
    static void askForHelp(QWidget& form)
    {
        // Items are recognised by "Help" in the object name, case included. A help control named
        // otherwise would not be exercised here.
        for (QAction* item : form.findChildren<QAction*>())
            if (item->objectName().contains(QLatin1String("Help")))
                item->trigger();
        // Disabled buttons are passed over, since a click on them would open nothing.
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
            if (button->objectName().contains(QLatin1String("Help")) && button->isEnabled())
                click(button);
        form.activateWindow();
        // The window has to be active before the key is sent. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F1);
    }
};

TEST_P(ProgramHelpTest, testEveryTopicTheWindowGivesHasItsOwnPage)
{
    // Stops at once when no help was built, with the folder in the message, instead of failing
    // once for each topic.
    ASSERT_FALSE(sendwise::core::helpPageFor(0).isEmpty()) << "no help built in " << sendwise::core::helpFolder().toStdString();
    std::unique_ptr<QWidget> form = GetParam().open();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    // Comparing with ownPage, not just testing for a page, catches a topic that is answered with
    // some other page.
    for (int topic : carriedTopics(*form))
        EXPECT_EQ(sendwise::core::helpPageFor(topic), ownPage(topic)) << "topic " << topic;

    askForHelp(*form);
    // At least one page must have been opened, otherwise the loop below would pass without
    // checking anything.
    ASSERT_FALSE(browser.opened.isEmpty());
    // Accepts "1000.html" but neither "index.html" nor "0.html": a help call has to land on a
    // topic's page, not on the contents.
    static const QRegularExpression topicPage(QStringLiteral("^[1-9][0-9]*\\.html$"));
    for (const QUrl& url : browser.opened) {
        const QFileInfo page(url.toLocalFile());
        EXPECT_TRUE(topicPage.match(page.fileName()).hasMatch()) << url.toString().toStdString();
        EXPECT_EQ(page.absolutePath(), sendwise::core::helpFolder());
        EXPECT_TRUE(page.isFile()) << url.toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramHelpTest,
                         testing::Values(window<messageediting::tickerpad::TMainForm>("Tickerpad"),
                                         window<messageediting::folionaut::TMainForm>("Folionaut"),
                                         window<schedra::TMainForm>("Schedra"),
                                         window<bitmapedit::glyphor::TMainForm>("Glyphor"),
                                         window<bitmapedit::pixelsmith::TMainForm>("Pixelsmith"),
                                         window<profilist::TMainForm>("Profilist"),
                                         window<splicer::TMainForm>("Splicer"),
                                         window<directmessages::quicknote::TMainForm>("Quicknote"),
                                         window<directmessages::drawbox::TMainForm>("Drawbox")),
                         [](const testing::TestParamInfo<ProgramWindow>& p) { return std::string(p.param.name); });

class ErrorHelpTest : public HelpTopicsFixture, public testing::Test { };

TEST_F(ErrorHelpTest, testTheErrorBoxHelpOpensTheErrorsPage)
{
    constexpr std::int32_t kPanelSilent = 41;
    // Made with the same code but without the port name, so the row compared at the end must be
    // one that does not depend on the port.
    const sendwise::core::ErrorTexts texts = sendwise::core::errorTexts(kPanelSilent, 0, {}, {}, {}, {}, 0);
    bool seen = false;
    // Has to be registered before ErrorMessage shows the box. seen is checked right after that
    // call, so the clicks must happen while it runs; Help comes first, while the box is still
    // open.
    whenWindowShown(QStringLiteral("ErrorBox"), [&](QWidget* box) {
        seen = true;
        click(box, QStringLiteral("HelpButton"));
        click(box, QStringLiteral("OKButton"));
    });
    sendwise::ErrorMessage(kPanelSilent, 0, QStringLiteral("ttyUSB0"), {}, {}, {}, false, 0, 0);
    ASSERT_TRUE(seen);
    ASSERT_EQ(browser.opened.size(), 1);
    const QString page = browser.opened.first().toLocalFile();
    EXPECT_EQ(page, ownPage(texts.helpContext));
    const lumiscroll::FileReadResult read = lumiscroll::readRegularFile(page, 1 << 20);
    ASSERT_TRUE(read.ok());
    // The second row is the explanation the box shows. Finding it on the page proves that the page
    // is about this error and not merely a file with the right number.
    EXPECT_TRUE(QString::fromUtf8(read.bytes).contains(texts.rows.at(1).toHtmlEscaped()));
}

} // namespace

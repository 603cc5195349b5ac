/*
 * Checks how a help topic number is turned into the path of an HTML page in the data folder: the
 * topic's own page if there is one, else the contents page, else an empty path.
 */
#include "shared_dialogs/core/helppages.h"

#include "common/testsupport/tempdatafolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

class HelpPagesTest : public testing::Test {
protected:
    // Returns the created file's path, so tests can compare it directly with the page found.
    QString addPage(const QString& name) { return m_data.addFile(QStringLiteral("help/") + name, "<html></html>"); }

    lumiscroll::test::TempDataFolder m_data;
};

TEST_F(HelpPagesTest, testNoHelpInstalledGivesNoPage)
{
    EXPECT_EQ(helpFolder(), m_data.path() + QStringLiteral("/help"));
    EXPECT_TRUE(helpPageFor(0).isEmpty());
    EXPECT_TRUE(helpPageFor(1000).isEmpty());
    // An existing but empty folder must behave like a missing one.
    QDir().mkpath(helpFolder());
    EXPECT_TRUE(helpPageFor(1000).isEmpty());
}

TEST_F(HelpPagesTest, testTopicOpensItsPageElseTheContents)
{
    const QString contents = addPage(QStringLiteral("index.html"));
    const QString topic = addPage(QStringLiteral("1000.html"));
    EXPECT_EQ(helpPageFor(1000), topic);
    EXPECT_EQ(helpPageFor(5000), contents);
    EXPECT_EQ(helpPageFor(0), contents);
    EXPECT_EQ(helpPageFor(-1000), contents);
}

TEST_F(HelpPagesTest, testTopicPageWithoutContentsStillOpens)
{
    const QString topic = addPage(QStringLiteral("210.html"));
    EXPECT_EQ(helpPageFor(210), topic);
    EXPECT_TRUE(helpPageFor(211).isEmpty());
}

TEST_F(HelpPagesTest, testFolderNamedLikeAPageIsNoPage)
{
    // Creates a directory called index.html, so a check for mere existence would wrongly accept
    // it.
    QDir().mkpath(m_data.path() + QStringLiteral("/help/index.html"));
    EXPECT_TRUE(helpPageFor(0).isEmpty());
}

} // namespace
} // namespace sendwise::core

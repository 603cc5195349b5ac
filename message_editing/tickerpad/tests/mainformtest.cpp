// Tickerpad's window, offscreen, over the suite's real libraries.

#include "message_editing/tickerpad/mainform.h"

#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include <gtest/gtest.h>

namespace messageediting::tickerpad {
namespace {

using lumiscroll::test::getChild;

QString copyOfSample(const QString& name)
{
    const QString path = lumiscroll::test::freshFolder() + u'/' + name;
    EXPECT_TRUE(QFile::copy(QStringLiteral(LUMISCROLL_SAMPLES_DIR "/") + name, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

TEST(TickerpadMainFormTest, testSampleShotOpensWithItsBlocks)
{
    const QString path = copyOfSample(QStringLiteral("welcome.sht"));
    TMainForm form({path});
    form.setLanguage(lumiscroll::Language::English);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tickerpad - welcome.sht [") + path + u']');
    auto* macros = getChild<QListWidget>(&form, QStringLiteral("MacroListBox"));
    ASSERT_NE(macros, nullptr);
    EXPECT_EQ(macros->item(0)->text(), QStringLiteral("Welcome"));
    EXPECT_EQ(macros->currentRow(), 0);
    EXPECT_EQ(lumiscroll::test::textOf(&form, QStringLiteral("StatusPanel0")), QStringLiteral("1 : 1"));
    EXPECT_EQ(lumiscroll::test::textOf(&form, QStringLiteral("StatusPanel2")), QStringLiteral("TMS 1120 C"));
    lumiscroll::test::saveScreenshot(&form, QStringLiteral("tickerpad-welcome"));
    form.close();
}

} // namespace
} // namespace messageediting::tickerpad

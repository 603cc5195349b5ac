/*
 * Walks one editor form through English and Slovak and reads back what Qt laid out: toolbar
 * buttons, menu bar and status label. expectBothLanguagesFit sets the language and passes the same
 * form on, so the second pass starts from the window the first one left shown. The checks need a
 * running QApplication, because they read geometry that is settled only once events have been
 * processed.
 */
#pragma once
// For the editors' window tests: the form at its smallest size in each
// language shows every menu and tool button (nothing behind an overflow
// mark) and its status texts in that language; a picture of each is saved.

#include "bitmap_editing/shell/editorform.h"
#include "common/language.h"
#include "common/testsupport/guitesthelpers.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bitmapedit::test {

inline void expectEverythingShownAtTheSmallestSize(QMainWindow& form, lumiscroll::Language language,
                                                   const QString& shotName)
{
    SCOPED_TRACE(shotName.toStdString());
    form.show();
    form.resize(form.minimumSizeHint());
    // Lets pending layout work run first; the visibility and geometry read below could otherwise
    // belong to the earlier size.
    QApplication::processEvents();
    for (const QToolBar* tools : form.findChildren<QToolBar*>()) {
        // Qt gives its overflow button this object name and shows it when some actions do not fit.
        for (const QToolButton* extension : tools->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
            EXPECT_FALSE(extension->isVisible()) << "tool buttons behind the overflow mark";
        for (QAction* action : tools->actions()) {
            // Separators are not buttons, and an action hidden on purpose is not a layout failure.
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QWidget* button = tools->widgetForAction(action);
            // A failure here returns from this function only: the screenshot is skipped, but the
            // caller still checks the next language.
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisible()) << action->objectName().toStdString();
            // Both rectangles are in the toolbar's coordinates, the button being its child.
            EXPECT_TRUE(tools->rect().contains(button->geometry())) << action->objectName().toStdString();
            EXPECT_FALSE(action->toolTip().isEmpty()) << action->objectName().toStdString();
        }
    }
    for (const QToolButton* extension : form.menuBar()->findChildren<QToolButton*>(QStringLiteral("qt_menubar_ext_button")))
        EXPECT_FALSE(extension->isVisible()) << "menus behind the overflow mark";
    const QString ready = lumiscroll::test::textOf(&form, QStringLiteral("StatusPanel1"));
    EXPECT_EQ(ready, lumiscroll::pick(language, QStringLiteral("Ready"), QStringLiteral("Pripravený")));
    lumiscroll::test::saveScreenshot(&form, shotName);
}

inline void expectBothLanguagesFit(EditorForm& form, const QString& shotPrefix)
{
    for (const lumiscroll::Language language : {lumiscroll::Language::English, lumiscroll::Language::Slovak}) {
        form.setLanguage(language);
        expectEverythingShownAtTheSmallestSize(
            form, language, shotPrefix + QLatin1String(language == lumiscroll::Language::Slovak ? "_sk" : "_en"));
    }
}

} // namespace bitmapedit::test

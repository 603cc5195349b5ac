/*
 * Sets up the temporary home, a fresh start per test and the platform, then runs the tests under a
 * QApplication.
 */
#include "common/testsupport/tempsuitehome.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    lumiscroll::test::installTemporarySuiteHome();
    lumiscroll::test::startEveryTestAfresh([] { QGuiApplication::clipboard()->clear(); });
    // QApplication picks its platform plugin when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

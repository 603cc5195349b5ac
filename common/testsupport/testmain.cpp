/*
 * Sets up the temporary home and a fresh start per test, then runs the tests under a
 * QCoreApplication without windows.
 */
#include "common/testsupport/tempsuitehome.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    lumiscroll::test::installTemporarySuiteHome();
    lumiscroll::test::startEveryTestAfresh();
    QLocale::setDefault(QLocale::c());
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

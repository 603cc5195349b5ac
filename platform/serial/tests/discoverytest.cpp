/*
 * Checks how port names are ordered, filtered and collected, first with fixed lists and small
 * temporary folder trees, then with the ports of the machine running the tests. The tree cases
 * fill a folder through writeFile, hand its path to the function and compare the whole returned
 * list, order included. The last case cannot know which ports exist, so it checks properties of
 * the list instead of its contents.
 */
#include "platform/serial/discovery.h"

#include "common/testsupport/tempsuitehome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace lumiscroll::serial {
namespace {

// Makes the parent folders first, because opening a file for writing does not create them:
// "/t/ttyS0/type" gives "/t/ttyS0". A failed ASSERT leaves only this helper; the calling test runs
// on, already marked as failed.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

TEST(DiscoveryTest, testOrderIsByFamilyThenNumberAndDropsRepeats)
{
    const QStringList names{QStringLiteral("ttyUSB10"), QStringLiteral("/dev/serial/by-id/usb-a"),
                            QStringLiteral("ttyS10"),   QStringLiteral("rfcomm0"),
                            QStringLiteral("ttyAMA1"),  QStringLiteral("ttyS2"),
                            QStringLiteral("ttyACM0"),  QStringLiteral("ttyUSB2"),
                            QStringLiteral("ttyS2"),    QStringLiteral("ttyACM")};
    // Numbers compare by value, so ttyS2 precedes ttyS10, and a name without a number precedes
    // number 0. Ten names go in and nine come out, as ttyS2 was given twice.
    const QStringList expected{QStringLiteral("ttyS2"),   QStringLiteral("ttyS10"),
                               QStringLiteral("ttyUSB2"), QStringLiteral("ttyUSB10"),
                               QStringLiteral("ttyACM"),  QStringLiteral("ttyACM0"),
                               QStringLiteral("ttyAMA1"), QStringLiteral("rfcomm0"),
                               QStringLiteral("/dev/serial/by-id/usb-a")};
    EXPECT_EQ(inPortOrder(names), expected);
    EXPECT_EQ(inPortOrder(expected), expected);
}

TEST(DiscoveryTest, testLegacyNodeWithoutUartIsDropped)
{
    const QString sysfs = lumiscroll::test::freshFolder();
    writeFile(sysfs + QStringLiteral("/ttyS0/type"), "4\n");
    writeFile(sysfs + QStringLiteral("/ttyS1/type"), "0\n");
    writeFile(sysfs + QStringLiteral("/ttyUSB0/type"), "0\n"); // not a legacy node: the type says nothing
    const QStringList names{QStringLiteral("ttyS0"), QStringLiteral("ttyS1"), QStringLiteral("ttyS2"),
                            QStringLiteral("ttyUSB0")};
    // Only a type that reads 0 drops a legacy node: ttyS1 goes, while ttyS2, which has no type
    // file here, stays.
    EXPECT_EQ(withoutMissingUarts(names, sysfs),
              (QStringList{QStringLiteral("ttyS0"), QStringLiteral("ttyS2"), QStringLiteral("ttyUSB0")}));
}

TEST(DiscoveryTest, testByIdNamesAreLinksThatLeadSomewhere)
{
    const QString folder = lumiscroll::test::freshFolder();
    const QString byId = folder + QStringLiteral("/by-id");
    writeFile(folder + QStringLiteral("/ttyUSB0"), {});
    writeFile(byId + QStringLiteral("/not-a-link"), {});
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/ttyUSB0"), byId + QStringLiteral("/usb-b-port0")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/ttyUSB0"), byId + QStringLiteral("/usb-a-port0")));
    // The link is made although its target does not exist, which gives the dangling case that must
    // be left out.
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/gone"), byId + QStringLiteral("/usb-c-port0")));
    // The result holds the link paths, not their targets, so two links to one device both stay.
    // They come back sorted, though usb-b was created first.
    EXPECT_EQ(byIdPorts(byId),
              (QStringList{byId + QStringLiteral("/usb-a-port0"), byId + QStringLiteral("/usb-b-port0")}));
    EXPECT_TRUE(byIdPorts(folder + QStringLiteral("/none")).isEmpty());
}

TEST(DiscoveryTest, testSystemListHoldsNoLegacyNodeWithoutUartAndIsInOrder)
{
    const QStringList ports = listSerialPorts();
    const QRegularExpression legacy(QStringLiteral("^ttyS\\d+$"));
    QStringList devices;
    for (const QString& name : ports) {
        if (!name.startsWith(QStringLiteral("/dev/serial/by-id/")))
            devices.append(name);
        // The pattern is anchored at both ends, so names such as ttyUSB0 skip the type check.
        if (!legacy.match(name).hasMatch())
            continue;
        QFile type(QStringLiteral("/sys/class/tty/") + name + QStringLiteral("/type"));
        if (type.open(QIODevice::ReadOnly)) {
            EXPECT_NE(type.readAll().trimmed(), QByteArray("0")) << name.toStdString();
        }
    }
    // inPortOrder also drops repeats, so equality proves both the order and that no device is
    // listed twice. A machine without ports passes with an empty list.
    EXPECT_EQ(inPortOrder(devices), devices);
}

} // namespace
} // namespace lumiscroll::serial

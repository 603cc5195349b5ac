// The delivered catalogue: one record per known model whose data agrees with
// its panel code, and the command line that writes and checks the file.

#include "tools/make_catalogue/cataloguemodels.h"

#include "common/panelcode.h"
#include "common/testsupport/tempsuitehome.h"
#include "shared_dialogs/core/modelcatalogue.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace make_catalogue {
namespace {

using sendwise::core::PanelTypeRecord;

TEST(CatalogueModelsTest, testOneRecordPerModelInTableOrder)
{
    const std::vector<PanelTypeRecord> records = catalogueRecords();
    const auto table = lumiscroll::panelModelTable();
    // ASSERT rather than EXPECT: the loop indexes both lists by i, so it must not start when their
    // lengths differ.
    ASSERT_EQ(records.size(), table.size());
    ASSERT_EQ(records.size(), 48u);
    QSet<QString> names;
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].PanelCode, table[i].code);
        EXPECT_EQ(records[i].TypeName, QString::fromLatin1(table[i].name));
        names.insert(records[i].TypeName);
    }
    // The set merges equal names, so a size of 48 shows that no two models share one.
    EXPECT_EQ(names.size(), 48);
}

TEST(CatalogueModelsTest, testDataAgreesWithThePanelCode)
{
    for (const PanelTypeRecord& r : catalogueRecords()) {
        // Adds the model's name to a failure inside the loop, which would otherwise not tell which
        // record was wrong.
        SCOPED_TRACE(r.TypeName.toStdString());
        const lumiscroll::PanelFields f = lumiscroll::decodePanelCode(r.PanelCode);
        EXPECT_EQ(r.XPoints, f.widthLeds());
        EXPECT_EQ(r.YPoints, f.heightLeds());
        EXPECT_EQ(r.TotalNumberPoints, r.XPoints * r.YPoints);
        const int pitch = r.PointsDistance.toInt();
        EXPECT_EQ(pitch, f.panelModul == 2 ? 8 : 10);
        // The 40 is the frame of 20 mm on two opposite sides, written as a plain number so that
        // the test does not lean on the constant it checks.
        EXPECT_EQ(r.Width, r.XPoints * pitch + 40);
        EXPECT_EQ(r.Height, r.YPoints * pitch + 40);
        EXPECT_GE(r.Weight, 2);
        // The dialog's filters read brightness and colour from the name.
        EXPECT_EQ(sendwise::core::isHighBrightness(r.TypeName), f.brightness == 1);
        EXPECT_EQ(r.NumberOfColors, f.colorSet == 1 ? 3 : 1);
        EXPECT_EQ(sendwise::core::basicColorText(r.TypeName),
                  f.colorSet == 1 ? QStringLiteral("Red, Green") : QStringLiteral("Red"));
        // Every text fits its field, so the file holds it whole.
        EXPECT_EQ(sendwise::core::decodePanelTypeRecord(sendwise::core::encodePanelTypeRecord(r)), r);
    }
}

// Runs the command line in-process and keeps what it prints. Both strings gather text over all
// runs of one test, so a check on m_err sees the messages of earlier runs too.
class CatalogueCommandLineTest : public testing::Test {
protected:
    int run(const QStringList& arguments)
    {
        QTextStream out(&m_out);
        QTextStream err(&m_err);
        return CatalogueCommandLine(out, err).execute(arguments);
    }
    QString m_out;
    QString m_err;
};

TEST_F(CatalogueCommandLineTest, testWritesThenComparesTheFile)
{
    const QString path = lumiscroll::test::freshFolder() + QStringLiteral("/Types.ktl");
    EXPECT_EQ(run({path}), 0);
    // Reads the file back through the decoder, so this also covers the records' order and their
    // way through the file format.
    EXPECT_EQ(sendwise::core::readPanelTypes(path).records, catalogueRecords());
    EXPECT_EQ(run({QStringLiteral("--compare"), path}), 0);

    // One extra byte after otherwise unchanged records must already count as a difference.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("x");
    // Closing flushes the byte to disk before the next run opens the file by itself.
    file.close();
    EXPECT_EQ(run({QStringLiteral("--compare"), path}), 1);
    EXPECT_TRUE(m_err.contains(path));
    // A file that is absent gives 1 like one that differs; 2 is kept for a wrong command line.
    EXPECT_EQ(run({QStringLiteral("--compare"), path + QStringLiteral(".missing")}), 1);
}

TEST_F(CatalogueCommandLineTest, testWrongCommandLines)
{
    EXPECT_EQ(run({}), 2);
    EXPECT_EQ(run({QStringLiteral("--compare")}), 2);
    EXPECT_EQ(run({QStringLiteral("a"), QStringLiteral("b")}), 2);
    // Two arguments are accepted only when the first is exactly "--compare".
    EXPECT_EQ(run({QStringLiteral("--other"), QStringLiteral("b")}), 2);
    EXPECT_TRUE(m_err.contains(QStringLiteral("usage")));
}

TEST_F(CatalogueCommandLineTest, testUnwritablePlaceFails)
{
    const QString folder = lumiscroll::test::freshFolder();
    // The folder "missing" was not created, so the write must fail and give 1 instead of making
    // the folder.
    EXPECT_EQ(run({folder + QStringLiteral("/missing/Types.ktl")}), 1);
}

} // namespace
} // namespace make_catalogue

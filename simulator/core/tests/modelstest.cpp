/*
 * Checks the promotion model table, the colour and size filter over it, and the built-in demo
 * data. The table is held against the geometry that panelGeometry derives from each model code, so
 * a changed entry that no longer fits its code shows up here.
 */
#include "simulator/core/models.h"

#include "simulator/core/display.h"

#include <gtest/gtest.h>

namespace mirage {
namespace {

TEST(ModelFilter, RedAnd112Points)
{
    ModelFilter filter;
    filter.chooseColour(0);
    filter.xPoints = 112;
    EXPECT_EQ(filteredModelNames(filter),
              (QStringList{"DMS 1120 R", "TMS 1120 R", "TMU 1120 R", "TMW 1120 R"}));
}

TEST(ModelFilter, NoFilterListsEveryModelSorted)
{
    const QStringList names = filteredModelNames({});
    EXPECT_EQ(names.size(), 27);
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
    // Only the height is set; the fields left at their defaults do not narrow the result.
    ModelFilter tall;
    tall.yPoints = 40;
    EXPECT_EQ(filteredModelNames(tall), QStringList{"TNS 0409 C"});
}

TEST(ModelTable, AgreesWithTheGeometryOfItsCodes)
{
    for (const PromotionModel& m : promotionModels()) {
        const PanelGeometry g = panelGeometry(m.code);
        EXPECT_EQ(g.width, m.xPoints) << m.name;
        EXPECT_EQ(g.totalLedRows(), m.yPoints) << m.name;
        // Both stream numbers are inclusive, hence the + 1.
        EXPECT_EQ(m.lastStream - m.firstStream + 1, g.moduleRows) << m.name;
        EXPECT_EQ(modelCodeByName(QString::fromLatin1(m.name)), m.code);
    }
    EXPECT_EQ(promotionModel(1075028167)->firstPicture, 8);
    EXPECT_EQ(promotionModel(12345), nullptr);
}

TEST(DemoData, StreamsEndWithTheRestartByte)
{
    for (int s = 1; s <= kDemoStreams; ++s) {
        const QByteArray stream = demoStream(s);
        ASSERT_EQ(stream.size(), kDemoStreamBytes);
        // QByteArray holds plain char, which may be signed, so the byte is compared as unsigned.
        EXPECT_EQ(static_cast<std::uint8_t>(stream.back()), 192);
        EXPECT_NE(static_cast<std::uint8_t>(stream.front()), 192) << s; // something to play
    }
    EXPECT_EQ(demoPicture(1).size(), kDemoPictureBytes);
    EXPECT_NE(demoPicture(1), demoPicture(2));
}

} // namespace
} // namespace mirage

#include "panel_link/stream/panelcodepage.h"

#include "common/cp1250.h"

#include <gtest/gtest.h>

namespace wirelink {
namespace {

TEST(PanelCodePageTest, testLandmarksAndExceptions)
{
    const QStringView page = panelCodePage();
    ASSERT_EQ(page.size(), kCodePageSize);
    const struct {
        int position;
        char16_t character;
    } cases[] = {
        {0, u'\0'},     {65, u'A'},      {127, u'\u007F'}, {128, u'Č'}, {129, u'ü'}, {143, u'Á'},
        {147, u'ô'},    {150, u'\u2013'}, {159, u'ť'},      {160, u'á'}, {166, u'\u00A6'},
        {167, u'\u00F4'}, {171, u'Ŕ'},   {172, u'\u00AC'}, {173, u'\u00A7'}, {189, u'\u015A'},
        {200, u'Č'},    {233, u'\u2021'}, {238, u'\u20AC'}, {255, u'\u02D9'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page[c.position].unicode(), c.character) << c.position;
    // A character standing twice converts to its first position.
    EXPECT_EQ(panelCodePosition(QChar(u'Č')), 128);
    EXPECT_EQ(panelCodePosition(QChar(u'ô')), 147);
    EXPECT_EQ(panelCodePosition(QChar(u'\u4E00')), -1);
}

TEST(PanelCodePageTest, testConvertedTextIsWrittenAsTheCodes)
{
    // Every position that is a character's first one comes back as that code
    // when the converted text is written in the documents' code page.
    const QStringView page = panelCodePage();
    for (int i = 0; i < kCodePageSize; ++i) {
        if (panelCodePosition(page[i]) != i)
            continue;
        const QByteArray written = lumiscroll::encodeCp1250(toPanelCodeSet(page.mid(i, 1)));
        ASSERT_EQ(written.size(), 1) << i;
        EXPECT_EQ(static_cast<std::uint8_t>(written[0]), i) << i;
    }
}

} // namespace
} // namespace wirelink

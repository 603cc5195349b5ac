// The about box's icon names and where its texts are painted.

#include "shared_dialogs/core/aboutbox.h"

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

TEST(AboutBoxTest, testLinesAtTheirSizesAndScaledPlaces)
{
    // Five different letters show that the lines come back in argument order, and 96 dpi gives the
    // unscaled places.
    const auto at96 = aboutLines(QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("N"), QStringLiteral("V"),
                                 QStringLiteral("X"), 96);
    const int sizes[] = {15, 24, 8, 8, 8};
    const int tops[] = {10, 35, 75, 90, 105};
    const char* texts[] = {"C", "P", "N", "V", "X"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(at96[i].text, QString::fromLatin1(texts[i]));
        EXPECT_EQ(at96[i].pointSize, sizes[i]);
        EXPECT_EQ(at96[i].top, tops[i]);
    }
    // Integer arithmetic: 105 * 120 / 96 = 131.25.
    const auto at120 = aboutLines({}, {}, {}, {}, {}, 120);
    EXPECT_EQ(at120[0].top, 12);
    // 35 * 120 / 96 = 43.75, cut to 43; rounding to nearest would give 44, so this line tells the
    // two apart.
    EXPECT_EQ(at120[1].top, 43);
    EXPECT_EQ(at120[4].top, 131);
    // Doubling the dpi doubles the place: 75 * 192 / 96 = 150.
    EXPECT_EQ(aboutLines({}, {}, {}, {}, {}, 192)[2].top, 150);
}

} // namespace
} // namespace sendwise::core

#include "platform/fontsetup/fontsetup.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace {

// The toolkit may ask for the configuration while the thread still reads
// it: both calls come back with one configuration that lists the fonts.
TEST(FontSetUp, AReadAtTheSameTimeEndsWithOneConfigurationForTheProcess)
{
    FcConfig* current = nullptr;
    {
        lumiscroll::fontsetup::FontSetUp readAhead;
        ASSERT_TRUE(FcInit());
        current = FcConfigGetCurrent();
    }
    EXPECT_EQ(FcConfigGetCurrent(), current);
    EXPECT_NE(FcConfigGetFonts(current, FcSetSystem), nullptr);
    // The configuration lives as long as the process; this one gives it
    // back, so that the leak check sees nothing left.
    FcFini();
}

} // namespace

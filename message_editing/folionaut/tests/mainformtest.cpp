// Folionaut's window, offscreen, over the suite's real libraries.

#include "message_editing/folionaut/mainform.h"

#include "common/testsupport/guitesthelpers.h"
#include "common/testsupport/tempsuitehome.h"

#include <gtest/gtest.h>

namespace messageediting::folionaut {
namespace {

TEST(FolionautWindowTest, testSamplePageOpens)
{
    TMainForm form({QStringLiteral(LUMISCROLL_SAMPLES_DIR) + QStringLiteral("/pages.mls")});
    form.show();
    lumiscroll::test::saveScreenshot(&form, QStringLiteral("folionaut-pages"));
    form.close();
}

} // namespace
} // namespace messageediting::folionaut

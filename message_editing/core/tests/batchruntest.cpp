// The message editors' batch start: their keys and slot rule on the suite's
// batch command line.

#include "message_editing/core/batchrun.h"

#include <gtest/gtest.h>

namespace messageediting {
namespace {

// Both editors share one profile key layout and one communicate key layout, and only the program's
// own name differs, so options saved for one editor never reach the other's batch run.
TEST(EditorBatchProgramTest, keysAndSlotsOfBothEditors)
{
    const batchsend::BatchProgram shots = batchProgram(EditorProgram::Tickerpad);
    EXPECT_EQ(shots.profileKey, QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\Batch Profile\\Tickerpad"));
    EXPECT_EQ(shots.communicateKey, QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Tickerpad\\3.25\\Communicate"));
    const batchsend::BatchProgram pages = batchProgram(EditorProgram::Folionaut);
    EXPECT_EQ(pages.profileKey, QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\Batch Profile\\Folionaut"));
    EXPECT_EQ(pages.communicateKey, QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Folionaut\\3.25\\Communicate"));

    // The same arguments go to both programs: the shot editor takes slot 3 from them, while the
    // page editor stays at slot 1.
    const QStringList line{QStringLiteral("a.sht"), QStringLiteral("/s"), QStringLiteral("3")};
    EXPECT_EQ(parseBatchCommandLine(EditorProgram::Tickerpad, line)->slot, 3);
    EXPECT_EQ(parseBatchCommandLine(EditorProgram::Folionaut, line)->slot, 1);
}

} // namespace
} // namespace messageediting

// Plays arbitrary row streams over arbitrary glyph and picture data on every
// panel model of the promotion table. Besides not crashing or reading
// outside the row's buffers: every frame holds colour indexes of the
// palette the interpreter uses.
#include "simulator/core/interpreter.h"
#include "simulator/core/models.h"
#include "simulator/core/tests/inlinedriver.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace mirage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const auto models = promotionModels();
    const PromotionModel& model = models[data[0] % models.size()];
    ++data;
    --size;

    // The stream first (its length in one byte), then font 0 and picture 1.
    if (size < 1)
        return 0;
    const std::size_t streamBytes = std::min<std::size_t>(data[0], size - 1);
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(streamBytes));
    data += 1 + streamBytes;
    size -= 1 + streamBytes;
    auto store = std::make_unique<RowStore>();
    loadBuiltinFonts(*store, panelGeometry(model.code).ledRows == 8 ? 2 : 3);
    const std::size_t fontBytes = std::min(size, sizeof(Font));
    std::memcpy(store->fonts[0].data(), data, fontBytes);
    data += fontBytes;
    size -= fontBytes;
    std::memcpy(store->pictures[0].data(), data, std::min(size, sizeof(Picture)));

    auto panel = std::make_unique<SharedPanel>();
    panel->reset(panelGeometry(model.code));
    test::InlineDriver driver(*panel, 300, 50);
    RowSetup setup;
    setup.stream = stream;
    setup.store = store.get();
    RowInterpreter(*panel, driver, std::move(setup)).run();
    for (const RowBuffer& frame : driver.frames) {
        for (const auto& row : frame) {
            for (std::uint8_t cell : row) {
                // Glyph colours, picture planes (first | second) and dark.
                if (cell != kDark && cell != kDimRed && cell != kRed && cell != kGreen && cell != kYellow)
                    std::abort();
            }
        }
    }
    return 0;
}

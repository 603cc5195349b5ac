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

    auto store = std::make_unique<RowStore>();
    loadBuiltinFonts(*store, panelGeometry(model.code).ledRows == 8 ? 2 : 3);
    // Font 0 and picture 1 come from the input, the stream from what is left.
    const std::size_t fontBytes = std::min(size, sizeof(Font));
    std::memcpy(store->fonts[0].data(), data, fontBytes);
    data += fontBytes;
    size -= fontBytes;
    const std::size_t pictureBytes = std::min(size, sizeof(Picture));
    std::memcpy(store->pictures[0].data(), data, pictureBytes);
    data += pictureBytes;
    size -= pictureBytes;

    auto panel = std::make_unique<SharedPanel>();
    panel->reset(panelGeometry(model.code));
    test::InlineDriver driver(*panel, 300, 5000);
    RowSetup setup;
    setup.stream = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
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

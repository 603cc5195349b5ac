// Fuzzes the catalogue reader with any bytes: no input may crash or read out
// of bounds, every record re-encodes to 448 bytes that decode to the same
// record, and the dialog's choices over the records stay consistent.

#include "shared_dialogs/core/modelcatalogue.h"
#include "shared_dialogs/core/paneltypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sendwise::core;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<PanelTypeRecord> records = decodePanelTypes(bytes);
    require(records.size() == size / kPanelTypeRecordSize);
    for (const PanelTypeRecord& record : records) {
        const QByteArray again = encodePanelTypeRecord(record);
        require(again.size() == kPanelTypeRecordSize);
        require(decodePanelTypeRecord(again) == record);
    }

    ModelCatalogue catalogue(records, 4);
    const int pick = size > 0 ? data[0] : 0;
    catalogue.start(PanelModelPositions{pick % 17 - 1, pick % 7 - 1, pick % 5 - 1, pick % 50 - 1});
    catalogue.chooseColor(pick % 6);
    catalogue.chooseXPoints(pick % 4);
    catalogue.chooseItem(pick % 3);
    require(!catalogue.items().isEmpty());
    require(catalogue.currentItem() < catalogue.items().size());
    catalogue.showAll();
    require(catalogue.items().size() == (records.empty() ? 1 : static_cast<qsizetype>(records.size())));
    return 0;
}

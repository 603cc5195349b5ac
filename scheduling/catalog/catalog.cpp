#include "scheduling/catalog/catalog.h"

#include "common/suitefolder.h"
#include "sendwise/sendwise.h"

namespace catalog {

int run()
{
    // Any code but 0 opens the dialog; browse mode leaves it as it is.
    std::int32_t panelCode = 4;
    std::int32_t errorCode = 0;
    QString errorText;
    // The catalogue is install data: the data folder stands for the
    // program's own folder.
    const QString programFolder = lumiscroll::withTrailingSlash(lumiscroll::installDataFolder());
    sendwise::SelectPanelModel(panelCode, 0, true, sendwise::Root::CurrentUser, kCatalogKey,
                               programFolder, 0, errorCode, errorText, nullptr, sendwise::showErrorText);
    return 0;
}

} // namespace catalog

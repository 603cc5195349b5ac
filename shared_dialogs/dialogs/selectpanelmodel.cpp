// SelectPanelModel: the panel model dialog over the catalogue "Types.ktl".

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/modelcatalogue.h"
#include "shared_dialogs/core/panelmodelsettings.h"
#include "shared_dialogs/core/paneltypes.h"
#include "shared_dialogs/dialogs/guidisplay.h"
#include "shared_dialogs/dialogs/selectpanelmodelform.h"

namespace sendwise {

// Lets the user pick a model and hands its code back through PanelCode, which otherwise keeps its
// value. Both paths return 0, so the result does not tell a choice from a cancel.
int32_t SelectPanelModel(int32_t& PanelCode, int32_t Reserved, bool CatalogOnly, Root RegRoot,
                         const QString& PanelModelsKey, const QString& ProgDir, int32_t Language,
                         int32_t& ErrorCode, QString& ErrorText, ErrorReserved /*ErrorReserved*/, const ErrorProc& OnError)
{
    (void)Reserved;
    (void)ErrorCode;
    (void)ErrorText;
    (void)OnError;

    const core::PanelModelSettings settings(RegRoot, PanelModelsKey);
    const QString catalogueFile = core::findCatalogue(
        core::catalogueCandidates(settings.catalogFileName(), ProgDir, core::catalogueFallbackPath()));
    // Nothing to choose from, or nothing to show for the code 0.
    if (catalogueFile.isEmpty() || PanelCode == 0)
        return 0;

    showOnGuiThread(
        [&] {
            core::ModelCatalogue catalogue(core::readPanelTypes(catalogueFile).records, PanelCode);
            const PanelModelMode mode = CatalogOnly ? PanelModelMode::Browse : PanelModelMode::Select;
            // Only select mode resumes at the saved positions; browsing starts without any.
            catalogue.start(mode == PanelModelMode::Select ? settings.positions() : std::nullopt);
            SelectPanelModelForm form(catalogue, mode, Language);
            const bool ok = form.exec() == QDialog::Accepted;
            // Browsing ends here, so it changes neither the settings nor PanelCode.
            if (mode == PanelModelMode::Browse)
                return;
            // The positions are kept after Cancel as well. The file name is saved only if the file
            // exists at this point, else an empty one is passed.
            settings.save(catalogue.positions(), core::catalogueExists(catalogueFile) ? catalogueFile : QString());
            // A chosen code of 0 means no model: with PanelCode 12 on entry, OK without a choice
            // leaves 12.
            if (ok && catalogue.chosenCode() != 0)
                PanelCode = catalogue.chosenCode();
        },
        QStringLiteral("panel model catalogue %1").arg(catalogueFile));
    return 0;
}

} // namespace sendwise

/*
 * Decides whether a document can be shown on a panel by comparing the panel code in its head with
 * the panel's code. Each check reads the head, passes it to the fit function of its kind and
 * records the first failing code. Equal codes fit at once; otherwise the panel code must be a
 * known one before its decoded fields are compared. Pictures and fonts are compared by their
 * dimensions, shots and time plans only by whether they are multi-row.
 */
#include "panel_link/documents/filechecks.h"

#include "panel_link/documents/documentresults.h"
#include "panel_link/progressstate.h"

namespace wirelink::documents {
namespace {

bool isKnownPanel(lumiscroll::PanelCode code)
{
    return lumiscroll::panelModelName(code).has_value();
}

// Module types 10 and 11 are the 8- and 10-row modules of a second series.
int panelHeight(const lumiscroll::PanelFields& panel)
{
    // For the listed module types moduleRows counts modules, so 2 rows of type 3 are 20 LEDs high;
    // for other types it is taken as the height itself.
    switch (panel.panelModul) {
    case 2:
    case 10:
        return panel.moduleRows * 8;
    case 3:
    case 11:
        return panel.moduleRows * 10;
    default:
        return panel.moduleRows;
    }
}

// Shots and time plans fit a panel of their own code, or any known panel
// of the same multi-row kind.
std::int32_t brickDocumentFit(lumiscroll::PanelCode documentCode, lumiscroll::PanelCode panelCode,
                              std::int32_t unknownPanel, std::int32_t multiRowDiffers)
{
    // Comes before the lookup, so a document made for the very same code fits even when that code
    // is not a known panel.
    if (documentCode == panelCode)
        return 0;
    if (!isKnownPanel(panelCode))
        return unknownPanel;
    // A document code that is not known counts as single-row, so such a document still fits a
    // known single-row panel. The lookup comes first, so an unknown code is not decoded.
    const bool documentMultiRow = isKnownPanel(documentCode) && lumiscroll::decodePanelCode(documentCode).multiLine;
    if (documentMultiRow != lumiscroll::decodePanelCode(panelCode).multiLine)
        return multiRowDiffers;
    return 0;
}

} // namespace

std::int32_t pictureFit(const PictureHead& head, lumiscroll::PanelCode panelCode, bool rowMode)
{
    using namespace PictureFileResult;
    const lumiscroll::PanelCode pictureCode = rowMode ? lumiscroll::rowCode(head.panelCode) : head.panelCode;
    // A head error outranks everything else: even a picture with the panel's own code is refused.
    if (head.headError != 0)
        return kWrongHeader;
    if (pictureCode == panelCode)
        return 0;
    if (!isKnownPanel(panelCode))
        return kUnknownPanel;
    const lumiscroll::PanelFields panel = lumiscroll::decodePanelCode(panelCode);
    // Colours, module type and width must always match. The height counts only when picture and
    // panel agree on the multi-line flag; when the flags differ, any height is accepted.
    const bool fits = panel.colorMode == head.colorModeField() && panel.colorSet == head.colorField() &&
                      panel.panelModul == head.panelModul && panel.widthLeds() == head.pictureWidth &&
                      (panel.multiLine != head.multiLineFlg || panelHeight(panel) == head.pictureHeight);
    return fits ? 0 : kDoesNotFitPanel;
}

std::int32_t fontFit(const FontHead& head, lumiscroll::PanelCode panelCode)
{
    using namespace FontFileResult;
    if (head.headError != 0)
        return kWrongHeader;
    if (head.panelCode == panelCode)
        return 0;
    if (!isKnownPanel(panelCode))
        return kUnknownPanel;
    const lumiscroll::PanelFields panel = lumiscroll::decodePanelCode(panelCode);
    // The module type must match whatever the multi-line flags say; the font height is looked at
    // only after that.
    if (panel.panelModul != head.panelModul)
        return kDoesNotFitPanel;
    const int rowHeight = panel.panelModul == 2 ? 8 : 10;
    // With equal multi-line flags the font must fill the panel's full height: 2 module rows of
    // type 2 need a font height of 16. With different flags the height is not compared.
    if (panel.multiLine == head.multiLineFlg && panel.moduleRows * rowHeight != head.fontHeight)
        return kDoesNotFitPanel;
    return 0;
}

std::int32_t shotFit(lumiscroll::PanelCode shotCode, lumiscroll::PanelCode panelCode)
{
    return brickDocumentFit(shotCode, panelCode, ShotFileResult::kUnknownPanel, ShotFileResult::kMultiRowDiffers);
}

std::int32_t timePlanFit(lumiscroll::PanelCode planCode, lumiscroll::PanelCode panelCode)
{
    // Only the two codes handed over differ from the shot check, so a change to the shared rule
    // affects both kinds.
    return brickDocumentFit(planCode, panelCode, TimePlanFileResult::kUnknownPanel,
                            TimePlanFileResult::kMultiRowDiffers);
}

std::int32_t recordFileResult(std::int32_t code, const QString& fileName)
{
    // Success leaves the progress state as it is, so a passing check does not wipe out a failure
    // recorded earlier.
    if (code != 0)
        progressState().recordFailure(code, fileName);
    return code;
}

namespace {

// Reads a document's head, judges it and records a failure of either.
template <class Head, class Read, class Fit>
std::int32_t checkDocument(const QString& fileName, Read read, Fit fit)
{
    Head head;
    // The fit is judged only after the reader answered 0, so it never sees a partly filled head,
    // and a reading failure is recorded under its own code.
    std::int32_t code = read(head);
    if (code == 0)
        code = fit(head);
    return recordFileResult(code, fileName);
}

} // namespace

std::int32_t checkPicture(const QString& fileName, lumiscroll::PanelCode panelCode, bool rowMode)
{
    // The lambdas capture by reference, which holds because checkDocument runs both before it
    // returns and keeps neither.
    return checkDocument<PictureHead>(
        fileName, [&](PictureHead& h) { return readPictureHead(fileName, h); },
        [&](const PictureHead& h) { return pictureFit(h, panelCode, rowMode); });
}

std::int32_t checkFont(const QString& fileName, lumiscroll::PanelCode panelCode)
{
    return checkDocument<FontHead>(
        fileName, [&](FontHead& h) { return readFontHead(fileName, h); },
        [&](const FontHead& h) { return fontFit(h, panelCode); });
}

// Shots and time plans are read without a base folder: only their own code
// is judged.
std::int32_t checkShot(const QString& fileName, lumiscroll::PanelCode panelCode)
{
    return checkDocument<ShotHead>(
        fileName, [&](ShotHead& h) { return readShotHead(fileName, QString(), h); },
        [&](const ShotHead& h) { return shotFit(h.panelCode, panelCode); });
}

std::int32_t checkTimePlan(const QString& fileName, lumiscroll::PanelCode panelCode)
{
    return checkDocument<TimePlanHead>(
        fileName, [&](TimePlanHead& h) { return readTimePlanHead(fileName, QString(), h); },
        [&](const TimePlanHead& h) { return timePlanFit(h.panelCode, panelCode); });
}

} // namespace wirelink::documents

/*
 * Breaks a panel code down into its model name and display properties for callers of the library.
 * The exported function runs the lookup inside the library's call frame, and the lookup asks for
 * the model name first: a code without one gives false before any property is decoded.
 */
#include "panel_link/frame.h"
#include "panel_link/include/wirelink/wirelink.h"

namespace wirelink {
namespace {

bool lookUpPanelProperties(int32_t code, QString& model, int32_t& colorMode, int32_t& colorSet, int32_t& brightness,
                           int32_t& panelModul, int32_t& seriesDigit, int32_t& moduleRows, int32_t& moduleColumns,
                           int32_t& spareInt, bool& seriesFamily, bool& threeShot, bool& multiLine, bool& spare1,
                           bool& spare2, bool& spare3)
{
    // The spare outputs have no source in the decoded fields, so they are cleared ahead of the
    // name test and are 0 and false for an unknown code too.
    spareInt = 0;
    spare1 = spare2 = spare3 = false;
    const auto name = lumiscroll::panelModelName(code);
    // An unknown code leaves the model, the numbers and the other three flags as the caller passed
    // them; read them after a true result.
    if (!name)
        return false;
    const lumiscroll::PanelFields f = lumiscroll::decodePanelCode(code);
    model = *name;
    colorMode = f.colorMode;
    colorSet = f.colorSet;
    brightness = f.brightness;
    panelModul = f.panelModul;
    seriesDigit = f.seriesDigit;
    moduleRows = f.moduleRows;
    moduleColumns = f.moduleColumns;
    seriesFamily = f.seriesFamily;
    threeShot = f.threeShot;
    multiLine = f.multiLine;
    return true;
}

} // namespace

bool GetPanelProperties(int32_t PanelCode, QString& PanelModel, int32_t& ColorMode, int32_t& ColorSet,
                        int32_t& Brightness, int32_t& PanelModul, int32_t& SeriesDigit, int32_t& ModuleRows,
                        int32_t& ModuleColumns, int32_t& SpareInt, bool& SeriesFamilyFlg, bool& ThreeShotFlg,
                        bool& MultiLineFlg, bool& SpareBool1, bool& SpareBool2, bool& SpareBool3,
                        const ErrorProc& OnError)
{
    // The second lambda supplies false as the result when the frame has to answer in place of the
    // lookup.
    return lumiscroll::framedCall(
        detail::kLibraryFileName, "GetPanelProperties", OnError,
        [&] {
            return lookUpPanelProperties(PanelCode, PanelModel, ColorMode, ColorSet, Brightness, PanelModul,
                                         SeriesDigit, ModuleRows, ModuleColumns, SpareInt, SeriesFamilyFlg,
                                         ThreeShotFlg, MultiLineFlg, SpareBool1, SpareBool2, SpareBool3);
        },
        [] { return false; });
}

} // namespace wirelink

/*
 * Splits a panel code into its bit fields and looks codes up in a fixed table of models. The two
 * paths are independent: decoding works for a code the table lacks, and the lookup compares whole
 * codes without decoding them.
 */
#include "common/panelcode.h"

#include <array>

namespace lumiscroll {
namespace {

// The count has to follow the list: with fewer entries the array still compiles, and its tail
// would hold code 0 with a null name.
constexpr std::array<PanelModel, 48> kModels = {{
    {0x00422045, "TM 640 C"},    {0x00122044, "TM 512 RH"},   {0x00022045, "TM 640 R"},    {0x00122045, "TM 640 RH"},
    {0x00032045, "TMS 800 R"},   {0x00132045, "TMS 800 RH"},  {0x00032047, "TMS 1120 R"},  {0x00132047, "TMS 1120 RH"},
    {0x00033045, "TMW 800 R"},   {0x00133045, "TMW 800 RH"},  {0x00032049, "TMS 1440 R"},  {0x00132049, "TMS 1440 RH"},
    {0x00033047, "TMW 1120 R"},  {0x00134045, "TMK 800 RH"},  {0x00034046, "TMK 960 R"},   {0x00134046, "TMK 960 RH"},
    {0x00034047, "TMK 1120 R"},  {0x00134047, "TMK 1120 RH"}, {0x00432045, "TMS 800 C"},   {0x00432047, "TMS 1120 C"},
    {0x00433045, "TMW 800 C"},   {0x00432049, "TMS 1440 C"},  {0x00031045, "TMU 800 R"},   {0x00031047, "TMU 1120 R"},
    {0x00031049, "TMU 1440 R"},  {0x00434046, "TMK 960 C"},   {0x00131045, "TMU 800 RH"},  {0x00131047, "TMU 1120 RH"},
    {0x00131049, "TMU 1440 RH"}, {0x40032047, "DMS 1120 R"},  {0x40132047, "DMS 1120 RH"}, {0x40033045, "DMW 800 R"},
    {0x40134045, "DMK 800 RH"},  {0x40034046, "DMK 960 R"},   {0x40134046, "DMK 960 RH"},  {0x40034047, "DMK 1120 R"},
    {0x40134047, "DMK 1120 RH"}, {0x40434044, "DMK 640 C"},   {0x40534044, "DMK 640 CH"},  {0x40434045, "DMK 800 C"},
    {0x40534045, "DMK 800 CH"},  {0x40434046, "DMK 960 C"},   {0x40534046, "DMK 960 CH"},  {0x40434047, "DMK 1120 C"},
    {0x40534047, "DMK 1120 CH"}, {0x4013A0C7, "DNS 0307 RH"}, {0x0043A109, "TNS 0409 C"},  {0x0443C0C4, "TMN 304 C + 3"},
}};

// shift must be the position of the mask's lowest bit, so that the field's value starts at bit 0.
int field(std::uint32_t code, std::uint32_t mask, int shift)
{
    return static_cast<int>((code & mask) >> shift);
}

} // namespace

// For example 0x00432047 gives 7 module columns (112 LEDs wide), 1 module row, series digit 2,
// panelModul 3 (so 10 LEDs high) and color set 1. Bits 27-29 and 31 are not read.
PanelFields decodePanelCode(PanelCode code)
{
    // Unsigned, so that masks and right shifts work on plain bits whatever the sign of the code.
    const auto u = static_cast<std::uint32_t>(code);
    PanelFields f;
    f.moduleColumns = field(u, 0x0000003Fu, 0);
    f.moduleRows = field(u, 0x00000FC0u, 6);
    f.seriesDigit = field(u, 0x00007000u, 12);
    f.multiLine = field(u, 0x00008000u, 15) != 0;
    f.panelModul = field(u, 0x000F0000u, 16);
    f.brightness = field(u, 0x00300000u, 20);
    f.colorSet = field(u, 0x00C00000u, 22);
    f.colorMode = field(u, 0x03000000u, 24);
    f.threeShot = field(u, 0x04000000u, 26) != 0;
    f.seriesFamily = field(u, 0x40000000u, 30) != 0;
    return f;
}

std::span<const PanelModel> panelModelTable()
{
    // The table has static storage, so the span stays valid for the whole run.
    return kModels;
}

std::optional<QString> panelModelName(PanelCode code)
{
    for (const PanelModel& m : kModels) {
        // 0x00432047 is found, while 0x00532047, which differs only in brightness, is not.
        if (m.code == code)
            return QString::fromLatin1(m.name);
    }
    return std::nullopt;
}

} // namespace lumiscroll

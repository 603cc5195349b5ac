#pragma once
// The 32-bit panel code that describes a panel model, its fields, the table
// of known models and the reduction of a multi-row code to one of its rows.

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace lumiscroll {

using PanelCode = std::int32_t;

constexpr PanelCode kDefaultSingleRowCode = 4399175;   // "TMS 1120 C"
constexpr PanelCode kDefaultMultiRowCode = 1075028167; // "DNS 0307 RH"

struct PanelFields {
    int moduleColumns = 0;  // bits 0-5
    int moduleRows = 0;     // bits 6-11
    int seriesDigit = 0;    // bits 12-14
    bool multiLine = false; // bit 15
    int panelModul = 0;     // bits 16-19: 2 = 8 LEDs high, 3 = 10 LEDs high
    int brightness = 0;     // bits 20-21
    int colorSet = 0;       // bits 22-23
    int colorMode = 0;      // bits 24-25
    bool threeShot = false; // bit 26
    bool seriesFamily = false; // bit 30

    int widthLeds() const { return 16 * moduleColumns; }
    int heightLeds() const { return moduleRows * (panelModul == 2 ? 8 : 10); }
    int bandHeight() const { return panelModul == 2 ? 8 : 10; }
};

PanelFields decodePanelCode(PanelCode code);

// (code and 0x03FF703F) or 0x40: one row of a multi-row panel.
constexpr PanelCode rowCode(PanelCode code)
{
    return static_cast<PanelCode>((static_cast<std::uint32_t>(code) & 0x03FF703Fu) | 0x40u);
}

struct PanelModel {
    PanelCode code;
    const char* name;
};

// The 48 known models in table order.
std::span<const PanelModel> panelModelTable();

// The model name of a known code; nothing for an unknown one (every bit counts).
std::optional<QString> panelModelName(PanelCode code);

} // namespace lumiscroll

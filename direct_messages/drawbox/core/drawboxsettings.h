#pragma once
// Drawbox's settings key: "\SOFTWARE\Blenstad\Lumiscroll\3.25\Drawbox\3.25"
// of the current user, holding the values of the window's controls beside
// the values both tools keep, and the subkey "Background" (backgroundlist.h).

#include "direct_messages/toolbase/core/directtool.h"

#include <QString>

namespace directmessages::drawbox {

inline constexpr char16_t kProgramName[] = u"Drawbox";

inline constexpr int kMaxNumber = 999999999;
inline constexpr int kMaxLotsSeconds = 999999;
inline constexpr int kMaxPeriod = 255;

enum class LotsMode { Manual = 0, Automatic = 1 };

// The controls' values, with the window's start values.
struct DrawboxSettings {
    int minValue = 1;        // DrawboxMinValue: From
    int maxValue = 99999;    // DrawboxMaxValue: To
    int fontOfNumber = 0;    // background font
    int colorOfNumber = 1;   // background colour
    int lotsTime = 15;       // seconds until the automatic draw
    LotsMode lotsMode = LotsMode::Automatic;
    int fontOfResult = 0;
    int colorOfResult = 1;
    int resultOnPeriod = 10; // tenths of a second
    int resultOffPeriod = 15;
    bool resultFlash = true;
    bool operator==(const DrawboxSettings&) const = default;
};

// Reads the common values into tool and each value present into settings.
void readDrawboxSettings(DirectTool& tool, DrawboxSettings& settings);

// Creates the key when missing and writes every value.
registry::Status writeDrawboxSettings(const DirectTool& tool, const DrawboxSettings& settings);

} // namespace directmessages::drawbox

#pragma once
// The panel model dialog's texts in both languages and its layout, kept
// apart from the window so that they are tested without a display. Units
// are device-independent pixels (96 per inch); the toolkit scales them.

#include "shared_dialogs/core/modelcatalogue.h"

#include <QString>

#include <array>
#include <cstdint>

namespace sendwise::core {

struct ModelFieldNames {
    const char* objectStem; // "Width": WidthCaptionLabel and WidthValueLabel
    QString caption;
};

struct ModelCatalogueTexts {
    QString selectCaption; // window caption in select mode
    QString browseCaption; // window caption in browse mode
    QString colorGroup;
    std::array<QString, kColorFilters.size()> colorItems;
    QString xPointsGroup;
    QString yPointsLabel;
    QString typesLabel;
    QString all;
    QString close;
    QString ok;
    QString cancel;
    QString details; // the Details button before it is first pressed
    QString manufacturer;
    std::array<ModelFieldNames, kModelFieldCount> fields;
};

ModelCatalogueTexts modelCatalogueTexts(std::int32_t language);

// The Details button once pressed: "Normal" while the data shows, else
// "Details" ("Detaily").
QString detailsToggleCaption(std::int32_t language, bool expanded);

// The maker's contact data under the model data.
inline constexpr std::array<const char*, 3> kMakerContactLines{
    "Blenstad",
    "LED message panels and displays",
    "www.blenstad.example",
};

namespace model_layout {

struct Box {
    int x, y, width, height;
    constexpr int bottom() const { return y + height; }
};

inline constexpr int kClientWidth = 600;
// The window always ends this far below its lowest shown control.
inline constexpr int kGapBelow = 13;

inline constexpr Box kColorGroup{8, 8, 160, 170};
inline constexpr int kRadioTop = 24;   // first radio item inside a group
inline constexpr int kRadioPitch = 23; // between radio items
inline constexpr Box kXPointsGroup{176, 8, 96, 120};
inline constexpr Box kYPointsLabel{176, 134, 96, 18};
inline constexpr Box kYPointsCombo{176, 152, 96, 26};
inline constexpr Box kTypesLabel{280, 8, 200, 18};
inline constexpr Box kTypesList{280, 26, 200, 116};
inline constexpr Box kAllButton{280, 150, 100, 28};
// The right-hand column: OK and Close share the top place.
inline constexpr Box kOkButton{492, 26, 100, 28};
inline constexpr Box kCloseButton{492, 26, 100, 28};
inline constexpr Box kCancelButton{492, 60, 100, 28};
inline constexpr Box kDetailsButton{492, 150, 100, 28};

// The model data starts below the compact window's edge, so that nothing
// of it shows there.
inline constexpr Box kPropertiesGroup{8, 196, 584, 28 + kModelFieldCount * 19};
inline constexpr int kFieldTop = 24;      // first row inside the group
inline constexpr int kFieldPitch = 19;
inline constexpr int kFieldHeight = 18;
inline constexpr int kCaptionLeft = 12;   // inside the group
inline constexpr int kCaptionWidth = 170;
inline constexpr int kValueLeft = 188;
inline constexpr int kValueWidth = 384;

inline constexpr int kMakerTop = kPropertiesGroup.bottom() + kGapBelow + 8;
inline constexpr int kMakerPitch = 18;
inline constexpr Box kManufacturerLabel{8, kMakerTop, 200, 18};
constexpr Box makerContactLabel(int line)
{
    return {8, kMakerTop + kMakerPitch * (line + 1), 400, 18};
}

// Select mode without the data, with the data ("Details"), and browse mode.
inline constexpr int kCompactHeight = kColorGroup.bottom() + kGapBelow;
inline constexpr int kDetailsHeight = kPropertiesGroup.bottom() + kGapBelow;
inline constexpr int kBrowseHeight = makerContactLabel(int(kMakerContactLines.size()) - 1).bottom() + kGapBelow;

} // namespace model_layout

} // namespace sendwise::core

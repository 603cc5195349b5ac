#pragma once
// The simulator's own table of panel models for the promotion, the filters
// of the selection dialog, and the built-in demonstration streams and
// pictures each model plays.

#include "common/panelcode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

namespace mirage {

struct PromotionModel {
    const char* name;
    lumiscroll::PanelCode code;
    int colourKind; // 1 Red, 2 Red High, 3 Color, 4 Color High
    int brightness; // 1 normal, 2 high
    int xPoints;
    int yPoints;
    int firstStream, lastStream;
    int firstPicture, lastPicture;
};

std::span<const PromotionModel> promotionModels();
const PromotionModel* promotionModel(lumiscroll::PanelCode code);

// Each 0 for no filter.
struct ModelFilter {
    int colourKind = 0;
    int brightness = 0;
    int xPoints = 0;
    int yPoints = 0;
    // The colour radio item 0-3: (1,1), (2,2), (3,1), (4,2).
    void chooseColour(int item);
};

// Names of the models that pass every set filter, sorted.
QStringList filteredModelNames(const ModelFilter& filter);
std::optional<lumiscroll::PanelCode> modelCodeByName(const QString& name);

inline constexpr int kDemoStreams = 9;
inline constexpr int kDemoStreamBytes = 1000;
inline constexpr int kDemoPictures = 14;
inline constexpr int kDemoPictureBytes = 528;

// Demonstration stream 1-9: 1000 bytes, a compiled row stream ending in the
// restart byte (padded with restart bytes).
QByteArray demoStream(int number);
// Demonstration picture 1-14: 44 block slots of 12 bytes.
QByteArray demoPicture(int number);

} // namespace mirage

#pragma once
// What the panel model dialog decides, without a window: the model list and
// its filters (colour version, X points, Y points), the data shown for the
// selected model and the panel code that OK would take.

#include "shared_dialogs/core/paneltypes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace sendwise::core {

// The value labels of the model data, in the order the dialog shows them.
enum class ModelField {
    Environment,
    Width,
    Height,
    BasicColor,
    NumberOfColors,
    XPoints,
    YPoints,
    TotalNumberPoints,
    PointsDistance,
    LEDPoint,
    Luminous,
    FullViewAngle,
    Programing,
    NumberOfFonts,
    SourceForPanel,
    SourceForAdapter,
    Cover,
    Weight,
};
inline constexpr int kModelFieldCount = 18;

// The colour versions in group order: the letters a model's name must hold
// and whether it must be a high-brightness model.
struct ColorFilter {
    const char* letters;
    bool high;
};
inline constexpr std::array<ColorFilter, 6> kColorFilters{{
    {"R", false}, {"R", true}, {"C", false}, {"C", true}, {"F", false}, {"FH", true},
}};
inline constexpr std::array<std::int32_t, 4> kXPointItems{80, 96, 112, 144};
// 8, then 10 to 150 in steps of 10.
std::vector<std::int32_t> yPointItems();

// Texts the model's name decides (its letters, case-sensitive, anywhere).
bool isHighBrightness(const QString& typeName);        // holds "H"
QString environmentText(const QString& typeName);       // "interior" with "I"
// "Red" (R), "Red, Green" (C), "Red, Green, Blue" (F), the later test
// winning; nothing when the name holds none of the three.
std::optional<QString> basicColorText(const QString& typeName);

// Where the dialog's controls stand; -1 for nothing selected. This is what
// the dialog keeps in the registry between calls.
struct PanelModelPositions {
    std::int32_t yPointIndex = -1;
    std::int32_t colorIndex = -1;
    std::int32_t xPointIndex = -1;
    std::int32_t modelListIndex = -1;
    bool operator==(const PanelModelPositions&) const = default;
};

struct ModelData {
    std::array<QString, kModelFieldCount> values;
    QString groupCaption;
    const QString& value(ModelField field) const { return values[static_cast<int>(field)]; }
};

inline constexpr auto kNoneText = "(none)";

class ModelCatalogue {
public:
    // The list holds every record's name, sorted, item 0 selected; nothing
    // is shown yet. chosenCode is the caller's panel code.
    ModelCatalogue(std::vector<PanelTypeRecord> records, std::int32_t chosenCode);

    // The start of the dialog: in select mode the stored positions are
    // applied as the user's clicks would be, and the stored model is
    // selected when the list has that item; then the selected model's data
    // is shown.
    void start(const std::optional<PanelModelPositions>& stored);

    // The user's clicks; an index outside the items clears that filter.
    void chooseColor(int index);
    void chooseXPoints(int index);
    void chooseYPoints(int index);
    void chooseItem(int index);
    // "&All": every filter and selection cleared, every record listed.
    void showAll();

    const QStringList& items() const { return m_items; }
    int currentItem() const { return m_current; }
    int colorIndex() const { return m_color; }
    int xPointIndex() const { return m_xPoints; }
    int yPointIndex() const { return m_yPoints; }
    PanelModelPositions positions() const;

    const ModelData& data() const { return m_data; }
    // The panel code of the model shown; 0 when the list is empty.
    std::int32_t chosenCode() const { return m_chosenCode; }

private:
    bool passes(const PanelTypeRecord& record) const;
    void refill();
    void showItem(int index);
    void showNothing();
    void showRecord(const PanelTypeRecord& record);

    std::vector<PanelTypeRecord> m_records;
    std::int32_t m_chosenCode;
    QStringList m_items;
    int m_current = -1;
    int m_color = -1;
    int m_xPoints = -1;
    int m_yPoints = -1;
    ModelData m_data;
};

} // namespace sendwise::core

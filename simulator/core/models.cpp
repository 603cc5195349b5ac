/*
 * Holds a fixed table of panel models and answers queries on it by code, by name or by filter, and
 * builds the demonstration streams and pictures that the table's rows refer to by number. The
 * table is constant, so lookups share no changing state and need no order of calls. Numbers are
 * 1-based: a model's stream and picture ranges are meant to be fed to demoStream() and
 * demoPicture(), which return blocks of fixed size for numbers in range.
 */
#include "simulator/core/models.h"

#include "panel_link/stream/commandcompiler.h"

#include <algorithm>
#include <array>

namespace mirage {

namespace {

// The last four numbers are inclusive ranges, first and last stream, then first and last picture.
// A model 30 points high has streams 3 to 5, one for each ten points of height. Keep the array
// size equal to the number of rows: a larger size would compile and leave entries with a null
// name, which the searches below would still visit.
constexpr std::array<PromotionModel, 27> kModels{{
    {"TM 640 R", 139333, 1, 1, 80, 8, 2, 2, 5, 5},
    {"TM 640 RH", 1187909, 2, 2, 80, 8, 2, 2, 5, 5},
    {"TM 640 C", 4333637, 3, 1, 80, 8, 1, 1, 7, 7},
    {"TMS 800 R", 204869, 1, 1, 80, 10, 2, 2, 3, 3},
    {"TMS 800 RH", 1253445, 2, 2, 80, 10, 2, 2, 3, 3},
    {"TMS 800 C", 4399173, 3, 1, 80, 10, 1, 1, 2, 2},
    {"TMS 1120 R", 204871, 1, 1, 112, 10, 2, 2, 4, 4},
    {"TMS 1120 RH", 1253447, 2, 2, 112, 10, 2, 2, 4, 4},
    {"TMS 1120 C", 4399175, 3, 1, 112, 10, 1, 1, 1, 1},
    {"TMW 800 R", 208965, 1, 1, 80, 10, 2, 2, 3, 3},
    {"TMW 800 RH", 1257541, 2, 2, 80, 10, 2, 2, 3, 3},
    {"TMW 800 C", 4403269, 3, 1, 80, 10, 1, 1, 2, 2},
    {"TMU 800 R", 200773, 1, 1, 80, 10, 2, 2, 3, 3},
    {"TMU 800 RH", 1249349, 2, 2, 80, 10, 2, 2, 3, 3},
    {"TMU 1120 R", 200775, 1, 1, 112, 10, 2, 2, 4, 4},
    {"TMU 1120 RH", 1249351, 2, 2, 112, 10, 2, 2, 4, 4},
    {"TMU 1440 R", 200777, 1, 1, 144, 10, 2, 2, 6, 6},
    {"TMU 1440 RH", 1249353, 2, 2, 144, 10, 2, 2, 6, 6},
    {"DNS 0307 RH", 1075028167, 2, 2, 112, 30, 3, 5, 8, 10},
    {"TNS 0409 C", 4432137, 3, 1, 144, 40, 6, 9, 11, 14},
    {"DMS 1120 R", 1073946695, 1, 1, 112, 10, 2, 2, 4, 4},
    {"DMS 1120 RH", 1074995271, 2, 2, 112, 10, 2, 2, 4, 4},
    {"TMS 1440 R", 204873, 1, 1, 144, 10, 2, 2, 6, 6},
    {"TMS 1440 RH", 1253449, 2, 2, 144, 10, 2, 2, 6, 6},
    {"TMS 1440 C", 4399177, 3, 1, 144, 10, 1, 1, 6, 6},
    {"DMW 800 R", 1073950789, 1, 1, 80, 10, 2, 2, 3, 3},
    {"TMW 1120 R", 208967, 1, 1, 112, 10, 2, 2, 4, 4},
}};

// The command strings of the demonstration streams (colour ones use green
// and yellow, red ones red only).
constexpr std::array<const char*, kDemoStreams> kDemoCommands{{
    "M,Y,B00,F0,\"Lumiscroll LED panels\",ShO,H,G,CoC(,\"in colour\",),P20,ClrU,H,Pic1,P20,ClrS,",
    "M,R,B00,F0,\"Lumiscroll LED panels\",ShO,H,CoC(,\"bright red\",),P20,ClrD,H,Pic1,P20,ClrS,",
    "M,R,B00,F0,\"Lumiscroll\",ShO,H,Pic1,P20,ClrS,",
    "M,R,B00,F1,\"three rows of modules\",ShO,H,Pic1,P20,ClrS,",
    "M,R,B00,F2,\"one panel\",ShO,H,Pic1,P20,ClrS,",
    "M,Y,B00,F0,\"Lumiscroll\",ShO,H,Pic1,P20,ClrS,",
    "M,G,B00,F1,\"four rows\",ShO,H,Pic1,P20,ClrS,",
    "M,R,B00,F2,\"in colour\",ShO,H,Pic1,P20,ClrS,",
    "M,Y,B00,F0,\"144 x 40 LEDs\",ShO,H,Pic1,P20,ClrS,",
}};

} // namespace

void ModelFilter::chooseColour(int item)
{
    static constexpr int kinds[4][2] = {{1, 1}, {2, 2}, {3, 1}, {4, 2}};
    // An item outside 0 to 3 lifts both colour filters; xPoints and yPoints keep their values.
    if (item < 0 || item > 3) {
        colourKind = brightness = 0;
        return;
    }
    colourKind = kinds[item][0];
    brightness = kinds[item][1];
}

std::span<const PromotionModel> promotionModels()
{
    return kModels;
}

// The result points into the static table, so it stays valid for the whole run and must not be
// freed; an unknown code gives null.
const PromotionModel* promotionModel(lumiscroll::PanelCode code)
{
    for (const PromotionModel& m : kModels) {
        if (m.code == code)
            return &m;
    }
    return nullptr;
}

QStringList filteredModelNames(const ModelFilter& filter)
{
    QStringList names;
    for (const PromotionModel& m : kModels) {
        // A zero field is skipped, so a default filter lets the whole table through.
        if ((filter.colourKind && m.colourKind != filter.colourKind)
            || (filter.brightness && m.brightness != filter.brightness)
            || (filter.xPoints && m.xPoints != filter.xPoints) || (filter.yPoints && m.yPoints != filter.yPoints))
            continue;
        names << QString::fromLatin1(m.name);
    }
    // The order is by character, not by number: "TMS 1120 R" comes before "TMS 800 R".
    names.sort();
    return names;
}

// The match is exact and case-sensitive, so pass a name as filteredModelNames() returns it.
std::optional<lumiscroll::PanelCode> modelCodeByName(const QString& name)
{
    for (const PromotionModel& m : kModels) {
        if (name == QLatin1String(m.name))
            return m.code;
    }
    return std::nullopt;
}

QByteArray demoStream(int number)
{
    if (number < 1 || number > kDemoStreams)
        return {};
    QByteArray bytes =
        wirelink::compileCommandString(QString::fromLatin1(kDemoCommands[static_cast<std::size_t>(number - 1)])).bytes;
    // Cutting to 999 bytes leaves room for at least one restart byte, so even an overlong stream
    // ends in one; a 40-byte stream gets 960 of them.
    bytes.truncate(kDemoStreamBytes - 1);
    bytes.append(kDemoStreamBytes - bytes.size(), char(192));
    return bytes;
}

QByteArray demoPicture(int number)
{
    QByteArray picture(kDemoPictureBytes, '\0');
    // A number out of range yields a full-size block of zeros, whereas demoStream() returns an
    // empty array.
    if (number < 1 || number > kDemoPictures)
        return picture;
    // Each column group: first plane a diagonal stripe, second plane a frame;
    // the pattern shifts with the picture number so every picture differs.
    const int slots = kDemoPictureBytes / 12;
    for (int slot = 0; slot < slots; ++slot) {
        char* block = picture.data() + slot * 12;
        block[0] = 8;
        block[1] = 1;
        const int group = slot / 2;
        for (int row = 0; row < 10; ++row) {
            unsigned byte = 0;
            // Even slots carry the stripe. In picture 1, group 0, row 0 gives 0x40, row 6 gives
            // 0x01 and row 7 wraps round to 0x80.
            if (slot % 2 == 0)
                byte = 0x80u >> ((row + group + number) % 8);
            else if (row == 0 || row == 9)
                byte = 0xFF;
            block[2 + row] = static_cast<char>(byte);
        }
    }
    return picture;
}

} // namespace mirage

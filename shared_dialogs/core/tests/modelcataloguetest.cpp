// The panel model dialog's choices: the sorted list, the filters by colour
// version, X and Y points, the data shown and the code that OK takes.

#include "shared_dialogs/core/modelcatalogue.h"

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

// Sets only the four members that listing and filtering depend on; the others keep their defaults.
// The name matters as much as the numbers, because the colour filters read its letters.
PanelTypeRecord model(const char* name, std::int32_t code, std::int32_t x, std::int32_t y)
{
    PanelTypeRecord r;
    r.TypeName = QString::fromLatin1(name);
    r.PanelCode = code;
    r.XPoints = x;
    r.YPoints = y;
    return r;
}

// In file order, not sorted; letters as the filters read them.
std::vector<PanelTypeRecord> sampleCatalogue()
{
    // Each code is the record's place in this list, 1 to 11. A chosen code therefore tells which
    // record was picked, independently of its place in the sorted list.
    return {
        model("TMS 800 R", 1, 80, 10),    model("TMS 800 RH", 2, 80, 10),  model("TMK 960 R", 3, 96, 10),
        model("TMK 960 RH", 4, 96, 10),   model("TMK 960 C", 5, 96, 10),   model("DMK 960 CH", 6, 96, 10),
        model("DMK 960 R", 7, 96, 10),    model("TMF 1120 F", 8, 112, 10), model("TMF 1120 FH", 9, 112, 10),
        model("TNS 0409 C", 10, 144, 40), model("TM 640 C", 11, 80, 8),
    };
}

QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* n : list)
        out.append(QString::fromLatin1(n));
    return out;
}

class ModelCatalogueTest : public testing::Test {
protected:
    // The starting code matches no sample model, so a test can tell an untouched choice from a
    // picked one.
    ModelCatalogue m_catalogue{sampleCatalogue(), 4399175};
};

TEST_F(ModelCatalogueTest, testListIsSortedAndNothingShowsBeforeTheStart)
{
    // The space sorts before letters, which puts "TM 640 C" ahead of the TMF, TMK and TMS models.
    EXPECT_EQ(m_catalogue.items(),
              names({"DMK 960 CH", "DMK 960 R", "TM 640 C", "TMF 1120 F", "TMF 1120 FH", "TMK 960 C", "TMK 960 R",
                     "TMK 960 RH", "TMS 800 R", "TMS 800 RH", "TNS 0409 C"}));
    EXPECT_EQ(m_catalogue.currentItem(), 0);
    // The list is filled and its first item is current, yet the code passed in still stands: only
    // start() takes over a model.
    EXPECT_EQ(m_catalogue.chosenCode(), 4399175);
    // The order is Y points, colour, X points, list item, with -1 for no selection.
    EXPECT_EQ(m_catalogue.positions(), (PanelModelPositions{-1, -1, -1, 0}));

    // Starting without stored positions takes the first sorted item, DMK 960 CH, whose code is 6.
    m_catalogue.start(std::nullopt);
    EXPECT_EQ(m_catalogue.chosenCode(), 6);
    EXPECT_EQ(m_catalogue.data().groupCaption, QStringLiteral(" DMK 960 CH "));
}

TEST(ModelCatalogueSortTest, testSortIgnoresLetterCase)
{
    // A case-sensitive sort would put "B1" before "a3", because capitals have lower character
    // codes.
    ModelCatalogue catalogue({model("b2", 1, 0, 0), model("B1", 2, 0, 0), model("a3", 3, 0, 0)}, 1);
    EXPECT_EQ(catalogue.items(), names({"a3", "B1", "b2"}));
}

// Positions in the dialog's groups, not point counts; -1 leaves that filter unset. The name also
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct FilterCase {
    const char* name;
    int color;
    int x;
    int y;
    QStringList expected;
};

void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << c.name;
}

class ModelCatalogueFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(ModelCatalogueFilterTest, testListHoldsWhatPassesEveryFilter)
{
    const FilterCase& c = GetParam();
    ModelCatalogue catalogue(sampleCatalogue(), 100);
    // Starting first matters, since the filters are then applied to a running dialog as clicks
    // would be.
    catalogue.start(std::nullopt);
    // The order of the clicks does not matter: every filter holds until "&All".
    catalogue.chooseXPoints(c.x);
    catalogue.chooseYPoints(c.y);
    catalogue.chooseColor(c.color);
    EXPECT_EQ(catalogue.items(), c.expected);
    // The current item is taken from the catalogue because it depends on the outcome: -1 where
    // nothing matches. The three filter positions are checked against the case.
    EXPECT_EQ(catalogue.positions(), (PanelModelPositions{c.y < 0 ? -1 : c.y, c.color < 0 ? -1 : c.color,
                                                          c.x < 0 ? -1 : c.x, catalogue.currentItem()}));
}

// A plain colour leaves out the bright models: Red takes "TMK 960 R" but not "TMK 960 RH". X
// positions 0, 1 and 3 mean 80, 96 and 144 points; Y positions 0, 1 and 4 mean 8, 10 and 40.
// X80Y10Color ends empty because both 80 by 10 models are red, while the coloured TM 640 C is only
// 8 high.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ModelCatalogueFilterTest,
    testing::Values(
        FilterCase{"Red", 0, -1, -1, names({"DMK 960 R", "TMK 960 R", "TMS 800 R"})},
        FilterCase{"RedHigh", 1, -1, -1, names({"TMK 960 RH", "TMS 800 RH"})},
        FilterCase{"Color", 2, -1, -1, names({"TM 640 C", "TMK 960 C", "TNS 0409 C"})},
        FilterCase{"ColorHigh", 3, -1, -1, names({"DMK 960 CH"})},
        FilterCase{"FullColor", 4, -1, -1, names({"TMF 1120 F"})},
        FilterCase{"FullColorHighNeedsFH", 5, -1, -1, names({"TMF 1120 FH"})},
        FilterCase{"X96ThenRed", 0, 1, -1, names({"DMK 960 R", "TMK 960 R"})},
        FilterCase{"X80", -1, 0, -1, names({"TM 640 C", "TMS 800 R", "TMS 800 RH"})},
        FilterCase{"Y8", -1, -1, 0, names({"TM 640 C"})},
        FilterCase{"Y40", -1, -1, 4, names({"TNS 0409 C"})},
        FilterCase{"X80Y10Color", 2, 0, 1, names({"(none)"})},
        FilterCase{"X144Y40Color", 2, 3, 4, names({"TNS 0409 C"})}),
    [](const testing::TestParamInfo<FilterCase>& p) { return std::string(p.param.name); });

TEST_F(ModelCatalogueTest, testNothingMatchingShowsNoneAndChoosesNoCode)
{
    m_catalogue.start(std::nullopt);
    m_catalogue.chooseYPoints(2); // 20 points high: no such model
    EXPECT_EQ(m_catalogue.items(), names({"(none)"}));
    // The list then holds one entry, but that is a placeholder and not a model, so no item is
    // current and the code drops from 6 to 0 instead of keeping the last choice.
    EXPECT_EQ(m_catalogue.currentItem(), -1);
    EXPECT_EQ(m_catalogue.chosenCode(), 0);
    // With no model to name, the group falls back to its general caption, padded with spaces just
    // as a model name is.
    EXPECT_EQ(m_catalogue.data().groupCaption, QStringLiteral(" Information "));
    for (const QString& value : m_catalogue.data().values)
        EXPECT_EQ(value, QStringLiteral("(none)"));
    // Picking the "(none)" entry finds no model and changes nothing.
    m_catalogue.chooseItem(0);
    EXPECT_EQ(m_catalogue.chosenCode(), 0);
    EXPECT_EQ(m_catalogue.data().groupCaption, QStringLiteral(" Information "));
}

TEST_F(ModelCatalogueTest, testAllClearsEveryFilter)
{
    m_catalogue.start(std::nullopt);
    m_catalogue.chooseColor(5);
    m_catalogue.chooseXPoints(2);
    m_catalogue.chooseYPoints(1);
    // Clears all three filters at once and selects the first item again, so the code returns to
    // that of DMK 960 CH.
    m_catalogue.showAll();
    EXPECT_EQ(m_catalogue.items().size(), 11);
    EXPECT_EQ(m_catalogue.positions(), (PanelModelPositions{-1, -1, -1, 0}));
    EXPECT_EQ(m_catalogue.chosenCode(), 6);
}

TEST_F(ModelCatalogueTest, testChoosingAnItemShowsItsModel)
{
    m_catalogue.start(std::nullopt);
    // The index counts in the sorted list: item 2 is TM 640 C, with code 11, although it is the
    // last record of the sample.
    m_catalogue.chooseItem(2);
    EXPECT_EQ(m_catalogue.currentItem(), 2);
    EXPECT_EQ(m_catalogue.chosenCode(), 11);
    EXPECT_EQ(m_catalogue.data().groupCaption, QStringLiteral(" TM 640 C "));
    // Outside the list: nothing changes.
    m_catalogue.chooseItem(11);
    m_catalogue.chooseItem(-1);
    // The valid indexes are 0 to 10, so both 11, one past the end, and -1 must leave the choice
    // alone.
    EXPECT_EQ(m_catalogue.currentItem(), 2);
    EXPECT_EQ(m_catalogue.chosenCode(), 11);
}

TEST(ModelCatalogueDataTest, testEveryValueAsShown)
{
    // The record fills every member that is shown, each with a value that can be recognised in the
    // expected text.
    PanelTypeRecord r = model("TMS 1120 C", 4399175, 112, 10);
    r.Width = 1160;
    r.Height = 140;
    r.NumberOfColors = 3;
    r.TotalNumberPoints = 1120;
    r.LEDPoint = QStringLiteral("1-1-0");
    r.Luminous = QStringLiteral("80-100-0");
    r.FullViewAngle = 60;
    r.Programing = QStringLiteral("PC");
    r.NumberOfFonts = 5;
    r.SourceForPanel = QStringLiteral("230 V");
    r.SourceForAdapter = QStringLiteral("12 V");
    r.Cover = QStringLiteral("IP 54");
    r.Weight = 9;
    r.PointsDistance = QStringLiteral("10");
    // The starting code 1 differs from the record's, so the code checked at the end must have come
    // from the record.
    ModelCatalogue catalogue({r}, 1);
    catalogue.start(std::nullopt);

    const ModelData& d = catalogue.data();
    const std::pair<ModelField, QString> expected[] = {
        {ModelField::Environment, QStringLiteral("exterior")},
        {ModelField::Width, QStringLiteral("1160 mm")},
        {ModelField::Height, QStringLiteral("140 mm")},
        {ModelField::BasicColor, QStringLiteral("Red, Green")},
        {ModelField::NumberOfColors, QStringLiteral("3")},
        {ModelField::XPoints, QStringLiteral("112")},
        {ModelField::YPoints, QStringLiteral("10")},
        {ModelField::TotalNumberPoints, QStringLiteral("1120")},
        {ModelField::PointsDistance, QStringLiteral("10 mm")},
        {ModelField::LEDPoint, QStringLiteral("1-1-0")},
        {ModelField::Luminous, QStringLiteral("80-100-0 mcd")},
        {ModelField::FullViewAngle, QStringLiteral("60 °")},
        {ModelField::Programing, QStringLiteral("PC")},
        {ModelField::NumberOfFonts, QStringLiteral("5")},
        {ModelField::SourceForPanel, QStringLiteral("230 V")},
        {ModelField::SourceForAdapter, QStringLiteral("12 V")},
        {ModelField::Cover, QStringLiteral("IP 54")},
        {ModelField::Weight, QStringLiteral("9 kg")},
    };
    // A field added to ModelField without an expected text here stops the build instead of going
    // untested.
    static_assert(std::size(expected) == kModelFieldCount);
    for (const auto& [field, text] : expected)
        EXPECT_EQ(d.value(field), text) << static_cast<int>(field);
    EXPECT_EQ(d.groupCaption, QStringLiteral(" TMS 1120 C "));
    EXPECT_EQ(catalogue.chosenCode(), 4399175);
}

struct NameCase {
    const char* name;
    const char* environment;
    const char* basicColor; // nullptr: the name decides none
    bool high;
};

TEST(ModelCatalogueDataTest, testTextsFromTheLettersOfTheName)
{
    const NameCase cases[] = {
        {"TMS 800 R", "exterior", "Red", false},
        {"TMS 800 RH", "exterior", "Red", true},
        {"TMK 960 CH", "exterior", "Red, Green", true},
        {"TMF 1120 F", "exterior", "Red, Green, Blue", false},
        {"RCF", "exterior", "Red, Green, Blue", false}, // the later test wins
        {"FRC", "exterior", "Red, Green, Blue", false},
        {"TMI 640 RI", "interior", "Red", false},
        {"tms 800 r h i", "exterior", nullptr, false},  // the letters are case-sensitive
        {"", "exterior", nullptr, false},
    };
    for (const NameCase& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(environmentText(name), QString::fromLatin1(c.environment));
        EXPECT_EQ(isHighBrightness(name), c.high);
        // A name that decides no colour must give an absent value. Comparing with a text made from
        // nullptr would test for a present but empty one instead.
        if (c.basicColor == nullptr) {
            EXPECT_FALSE(basicColorText(name).has_value());
        } else {
            // Comparing the optional directly is well defined even when it holds nothing: the
            // check then simply fails.
            EXPECT_EQ(basicColorText(name), QString::fromLatin1(c.basicColor));
        }
    }
}

// The basic colour depends on what was shown before, not only on the current model. "A 1" first
// shows an empty colour, but shows "Red" when it is chosen again after "B 2 R".
TEST(ModelCatalogueDataTest, testNameWithoutColourLettersKeepsTheColourShownBefore)
{
    ModelCatalogue catalogue({model("A 1", 1, 0, 0), model("B 2 R", 2, 0, 0)}, 1);
    catalogue.start(std::nullopt);
    EXPECT_EQ(catalogue.data().value(ModelField::BasicColor), QString());
    catalogue.chooseItem(1);
    EXPECT_EQ(catalogue.data().value(ModelField::BasicColor), QStringLiteral("Red"));
    catalogue.chooseItem(0);
    EXPECT_EQ(catalogue.data().value(ModelField::BasicColor), QStringLiteral("Red"));
    // Only the colour text is carried over; the code does follow the choice back to "A 1".
    EXPECT_EQ(catalogue.chosenCode(), 1);
}

// The chosen item is looked up by its name, so picking the second "Twin" still gives code 1 and 80
// points, not code 2 and 96. Model names therefore need to be unique for every record to be
// reachable.
TEST(ModelCatalogueDataTest, testTheFirstRecordOfANameIsShown)
{
    ModelCatalogue catalogue({model("Twin", 1, 80, 10), model("Twin", 2, 96, 10)}, 7);
    catalogue.start(std::nullopt);
    EXPECT_EQ(catalogue.items(), names({"Twin", "Twin"}));
    catalogue.chooseItem(1);
    EXPECT_EQ(catalogue.chosenCode(), 1);
    EXPECT_EQ(catalogue.data().value(ModelField::XPoints), QStringLiteral("80"));
}

TEST(ModelCatalogueDataTest, testEmptyCatalogueShowsNone)
{
    ModelCatalogue catalogue({}, 4399175);
    EXPECT_EQ(catalogue.currentItem(), -1);
    // Stored positions cannot select anything in an empty catalogue, and the code passed in gives
    // way to 0.
    catalogue.start(PanelModelPositions{1, 2, 3, 0});
    EXPECT_EQ(catalogue.items(), names({"(none)"}));
    EXPECT_EQ(catalogue.chosenCode(), 0);
    catalogue.showAll();
    EXPECT_EQ(catalogue.items(), names({"(none)"}));
    // The item position is -1 as well, whereas with models in the list showAll() would leave it at
    // 0.
    EXPECT_EQ(catalogue.positions(), (PanelModelPositions{-1, -1, -1, -1}));
}

// --- the start in select mode ---

TEST_F(ModelCatalogueTest, testStoredPositionsFilterAndSelectTheModel)
{
    m_catalogue.start(PanelModelPositions{1, 0, 1, 1}); // Y 10, Red, X 96, second item
    EXPECT_EQ(m_catalogue.items(), names({"DMK 960 R", "TMK 960 R"}));
    // The stored item counts in the filtered list, so the filters have to be applied before it is
    // selected. Item 1 is TMK 960 R here, code 3; in the full list it would be DMK 960 R, code 7.
    EXPECT_EQ(m_catalogue.currentItem(), 1);
    EXPECT_EQ(m_catalogue.chosenCode(), 3);
    EXPECT_EQ(m_catalogue.positions(), (PanelModelPositions{1, 0, 1, 1}));
}

TEST_F(ModelCatalogueTest, testStoredModelTheListNoLongerHasKeepsTheFirst)
{
    // Red and 96 points leave two models, so 2 is the first index past the end. Each stale value
    // falls back to item 0, DMK 960 R, with code 7.
    for (std::int32_t stale : {-1, 2, 1000}) {
        ModelCatalogue catalogue(sampleCatalogue(), 100);
        catalogue.start(PanelModelPositions{-1, 0, 1, stale});
        EXPECT_EQ(catalogue.currentItem(), 0) << stale;
        EXPECT_EQ(catalogue.chosenCode(), 7) << stale;
    }
}

TEST_F(ModelCatalogueTest, testStoredFilterPositionsOutsideTheGroupsSelectNothing)
{
    // Y 16 and colour 6 are each one past their last position, and X is negative. Each is dropped
    // on its own, while the valid item 3 still applies, now to the full list: TMF 1120 F, code 8.
    m_catalogue.start(PanelModelPositions{16, 6, -7, 3});
    EXPECT_EQ(m_catalogue.items().size(), 11);
    EXPECT_EQ(m_catalogue.positions(), (PanelModelPositions{-1, -1, -1, 3}));
    EXPECT_EQ(m_catalogue.chosenCode(), 8);
}

TEST(ModelCatalogueItemsTest, testYPointItems)
{
    const std::vector<std::int32_t> items = yPointItems();
    // An assertion and not an expectation, because the lines below index into the list and would
    // read out of bounds if it were too short.
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items.front(), 8);
    EXPECT_EQ(items[1], 10);
    EXPECT_EQ(items.back(), 150);
    // Starts at 2 because the step from 8 to 10 is the exception; from there the values rise by
    // ten, giving 10 to 150 in fifteen items after the 8.
    for (std::size_t i = 2; i < items.size(); ++i)
        EXPECT_EQ(items[i] - items[i - 1], 10);
}

} // namespace
} // namespace sendwise::core

// The panel model dialog's texts in both languages and its heights.

#include "shared_dialogs/core/modelcatalogueform.h"

#include <QSet>

#include <gtest/gtest.h>

namespace sendwise::core {
namespace {

namespace layout = model_layout;

// Runs the same completeness checks on each language, so a caption left out or repeated in only
// one of them is caught and SCOPED_TRACE tells which.
TEST(ModelCatalogueTextsTest, testBothLanguagesNameEveryControl)
{
    for (std::int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        const ModelCatalogueTexts t = modelCatalogueTexts(language);
        // The sets drop duplicates, so a size equal to the number of fields proves that no two
        // fields share a caption or an object stem.
        QSet<QString> captions, stems;
        for (const ModelFieldNames& f : t.fields) {
            EXPECT_TRUE(f.caption.endsWith(QLatin1Char(':'))) << f.caption.toStdString();
            captions.insert(f.caption);
            stems.insert(QLatin1String(f.objectStem));
        }
        EXPECT_EQ(captions.size(), kModelFieldCount);
        EXPECT_EQ(stems.size(), kModelFieldCount);
        for (const QString& item : t.colorItems)
            EXPECT_FALSE(item.isEmpty());
        // The OK caption, including its shortcut mark, is the same in both languages.
        EXPECT_EQ(t.ok, QStringLiteral("&OK"));
    }
}

TEST(ModelCatalogueTextsTest, testEnglishAndSlovakCaptions)
{
    const ModelCatalogueTexts en = modelCatalogueTexts(0);
    EXPECT_EQ(en.selectCaption, QStringLiteral("Select panel model"));
    EXPECT_EQ(en.browseCaption, QStringLiteral("Catalog of panels"));
    EXPECT_EQ(en.colorGroup, QStringLiteral("&Color version"));
    EXPECT_EQ(en.colorItems[5], QStringLiteral("Full Color High"));
    EXPECT_EQ(en.yPointsLabel, QStringLiteral("Y Points:"));
    EXPECT_EQ(en.details, QStringLiteral("&Details"));
    // The fields are indexed by the enumerator's value, so their order in the texts must follow
    // ModelField. A row inserted in only one of the two would put captions beside the wrong data.
    EXPECT_EQ(en.fields[int(ModelField::XPoints)].caption, QStringLiteral("X - Points:"));
    EXPECT_EQ(en.fields[int(ModelField::Luminous)].caption, QStringLiteral("Luminous LED [R-G-B]:"));

    const ModelCatalogueTexts sk = modelCatalogueTexts(1);
    EXPECT_EQ(sk.selectCaption, QStringLiteral("Vyberte model panelu"));
    EXPECT_EQ(sk.browseCaption, QStringLiteral("Katalóg panelov"));
    EXPECT_EQ(sk.colorGroup, QStringLiteral("&Farebná verzia"));
    EXPECT_EQ(sk.colorItems[5], QStringLiteral("Plnofar. jasná"));
    EXPECT_EQ(sk.xPointsGroup, QStringLiteral("&X bodov"));
    // The Slovak label has no colon, unlike the English "Y Points:"; only the field captions are
    // required to end with one.
    EXPECT_EQ(sk.yPointsLabel, QStringLiteral("Y bodov"));
    EXPECT_EQ(sk.typesLabel, QStringLiteral("Typy:"));
    EXPECT_EQ(sk.all, QStringLiteral("&Všetky"));
    EXPECT_EQ(sk.close, QStringLiteral("Zavrieť"));
    EXPECT_EQ(sk.cancel, QStringLiteral("Zrušiť"));
    EXPECT_EQ(sk.manufacturer, QStringLiteral("Výrobca:"));
    EXPECT_EQ(sk.fields[int(ModelField::Weight)].caption, QStringLiteral("Hmotnosť:"));
    EXPECT_EQ(sk.fields[int(ModelField::NumberOfFonts)].caption, QStringLiteral("Pocet písiem:"));

    // Any other index reads as English.
    EXPECT_EQ(modelCatalogueTexts(7).selectCaption, en.selectCaption);
}

// The caption names the view a click leads to, not the current one: with details shown it reads
// "Normal", with them hidden "Details" or "Detaily".
TEST(ModelCatalogueTextsTest, testDetailsButtonCaptions)
{
    EXPECT_EQ(detailsToggleCaption(0, true), QStringLiteral("Normal"));
    EXPECT_EQ(detailsToggleCaption(0, false), QStringLiteral("Details"));
    EXPECT_EQ(detailsToggleCaption(1, true), QStringLiteral("Normal"));
    EXPECT_EQ(detailsToggleCaption(1, false), QStringLiteral("Detaily"));
}

// Ties each window height to the lowest control of its mode: the colour group, the properties
// group, and the third maker contact line. Moving or resizing one of these means changing the
// matching height too.
TEST(ModelCatalogueLayoutTest, testEachHeightEndsThirteenPixelsBelowItsLastControl)
{
    EXPECT_EQ(layout::kCompactHeight, layout::kColorGroup.bottom() + 13);
    EXPECT_EQ(layout::kDetailsHeight, layout::kPropertiesGroup.bottom() + 13);
    EXPECT_EQ(layout::kBrowseHeight, layout::makerContactLabel(2).bottom() + 13);
    // Strictly rising heights mean that each larger mode uncovers more of the same layout.
    EXPECT_LT(layout::kCompactHeight, layout::kDetailsHeight);
    EXPECT_LT(layout::kDetailsHeight, layout::kBrowseHeight);
}

TEST(ModelCatalogueLayoutTest, testCompactWindowShowsEveryChoiceAndNoData)
{
    // The controls that must be usable in the smallest window. A new choice control belongs in
    // this list, so that its bottom and right edges are checked as well.
    const layout::Box top[] = {layout::kColorGroup,  layout::kXPointsGroup, layout::kYPointsLabel,
                               layout::kYPointsCombo, layout::kTypesLabel,  layout::kTypesList,
                               layout::kAllButton,   layout::kOkButton,     layout::kCancelButton,
                               layout::kDetailsButton};
    for (const layout::Box& box : top) {
        EXPECT_LE(box.bottom(), layout::kCompactHeight);
        EXPECT_LE(box.x + box.width, layout::kClientWidth);
    }
    // The next group has to start at or below the visible edge, or a strip of it would show in the
    // smaller window. The same holds for the manufacturer label and the details height.
    EXPECT_GE(layout::kPropertiesGroup.y, layout::kCompactHeight);
    EXPECT_GE(layout::kManufacturerLabel.y, layout::kDetailsHeight);
    // Room is counted as one full pitch per radio button, starting from the top offset inside the
    // group. This sum is in window coordinates, hence the comparison with bottom().
    EXPECT_LE(layout::kColorGroup.y + layout::kRadioTop + int(kColorFilters.size()) * layout::kRadioPitch,
              layout::kColorGroup.bottom());
    // Here the offsets are relative to the group, so they are compared with its height and not
    // with its bottom edge.
    EXPECT_LE(layout::kFieldTop + kModelFieldCount * layout::kFieldPitch, layout::kPropertiesGroup.height);
}

} // namespace
} // namespace sendwise::core

/*
 * Builds the fixed texts of the panel model dialog for one language. modelCatalogueTexts fills one
 * structure with all captions, taking the labels of the data fields from a table and the others
 * from literals in place. The toggle caption has its own function because it also depends on
 * whether the details are open. Nothing is cached, so another language just needs another call.
 */
#include "shared_dialogs/core/modelcatalogueform.h"

#include "common/language.h"

namespace sendwise::core {
namespace {

using lumiscroll::Language;

struct FieldText {
    ModelField field;
    const char* objectStem;
    const char16_t* english;
    const char16_t* slovak;
};

// Each row names its field, and that value decides its place in the result, so the order of the
// rows does not matter.
constexpr FieldText kFieldTexts[] = {
    {ModelField::Environment, "Environment", u"Environment:", u"Prostredie:"},
    {ModelField::Width, "Width", u"Width:", u"Šírka:"},
    {ModelField::Height, "Height", u"Height:", u"Výška:"},
    {ModelField::BasicColor, "BasicColor", u"Basic Color:", u"Základné farby:"},
    {ModelField::NumberOfColors, "NumberOfColors", u"Number of Colors:", u"Počet farieb:"},
    {ModelField::XPoints, "XPoints", u"X - Points:", u"X-bodov:"},
    {ModelField::YPoints, "YPoints", u"Y - Points:", u"Y-bodov:"},
    {ModelField::TotalNumberPoints, "TotalNumberPoints", u"Total Number Points:", u"Všetkých bodov:"},
    {ModelField::PointsDistance, "PointsDistance", u"Points Distance:", u"Vzdialenosť bodov:"},
    {ModelField::LEDPoint, "LEDPoint", u"LED / Point [R-G-B]:", u"LED/bod [R-G-B]:"},
    {ModelField::Luminous, "Luminous", u"Luminous LED [R-G-B]:", u"Svietivosť LED [R-G-B]:"},
    {ModelField::FullViewAngle, "FullViewAngle", u"Full View Angle:", u"Vyžarovací uhol:"},
    {ModelField::Programing, "Programing", u"Programing:", u"Programovanie:"},
    {ModelField::NumberOfFonts, "NumberOfFonts", u"Number of Fonts:", u"Pocet písiem:"},
    {ModelField::SourceForPanel, "SourceForPanel", u"Source for Panel:", u"Napájanie panelu:"},
    {ModelField::SourceForAdapter, "SourceForAdapter", u"Source for Adapter:", u"Napájanie adaptéru:"},
    {ModelField::Cover, "Cover", u"Cover:", u"Krytie:"},
    {ModelField::Weight, "Weight", u"Weight:", u"Hmotnosť:"},
};
// Catches a ModelField added without a label, as long as kModelFieldCount is raised with it. It
// compares counts only: a field listed twice in place of another would still compile.
static_assert(std::size(kFieldTexts) == kModelFieldCount);

// Slovak is the one language tested for; everything else gets the English text.
QString text(Language language, const char16_t* english, const char16_t* slovak)
{
    return QString::fromUtf16(language == Language::Slovak ? slovak : english);
}

} // namespace

ModelCatalogueTexts modelCatalogueTexts(std::int32_t languageIndex)
{
    const Language l = lumiscroll::languageFromIndex(languageIndex);
    ModelCatalogueTexts t;
    t.selectCaption = text(l, u"Select panel model", u"Vyberte model panelu");
    t.browseCaption = text(l, u"Catalog of panels", u"Katalóg panelov");
    t.colorGroup = text(l, u"&Color version", u"&Farebná verzia");
    // The order must stay that of kColorFilters, because chooseColor takes an index into that
    // array. Index 3, for example, is "Color High" here and {"C", true} there.
    t.colorItems = {
        text(l, u"Red", u"Cervená"),         text(l, u"Red High", u"Cervená jasná"),
        text(l, u"Color", u"Farebná"),       text(l, u"Color High", u"Farebná jasná"),
        text(l, u"Full Color", u"Plnofarebná"), text(l, u"Full Color High", u"Plnofar. jasná"),
    };
    t.xPointsGroup = text(l, u"&X Points", u"&X bodov");
    t.yPointsLabel = text(l, u"Y Points:", u"Y bodov");
    t.typesLabel = text(l, u"Types:", u"Typy:");
    t.all = text(l, u"&All", u"&Všetky");
    t.close = text(l, u"Close", u"Zavrieť");
    t.ok = QStringLiteral("&OK");
    t.cancel = text(l, u"Cancel", u"Zrušiť");
    t.details = text(l, u"&Details", u"Detaily");
    t.manufacturer = text(l, u"Manufacturer:", u"Výrobca:");
    // The enum value serves as the index, as in ModelData, so a label and its value share one
    // position: Width is entry 1 in both.
    for (const FieldText& f : kFieldTexts)
        t.fields[static_cast<int>(f.field)] = {f.objectStem, text(l, f.english, f.slovak)};
    return t;
}

QString detailsToggleCaption(std::int32_t languageIndex, bool expanded)
{
    // The caption names the state a click leads to, and "Normal" serves both languages, so the
    // language index matters only while the details are closed.
    if (expanded)
        return QStringLiteral("Normal");
    return text(lumiscroll::languageFromIndex(languageIndex), u"Details", u"Detaily");
}

} // namespace sendwise::core

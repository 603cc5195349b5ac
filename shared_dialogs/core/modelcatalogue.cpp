/*
 * Keeps a filtered, sorted list of panel models together with the data and panel code of the one
 * selected. Each filter change runs the same path: store the index, refill the list from all
 * records, then show the current item. refill resets the selection to the first item, so anything
 * that wants another one has to set it afterwards. An empty result is shown as a single "(none)"
 * entry with code 0.
 */
#include "shared_dialogs/core/modelcatalogue.h"

#include <algorithm>

namespace sendwise::core {
namespace {

bool holds(const QString& name, const char* letters)
{
    return name.contains(QLatin1String(letters), Qt::CaseSensitive);
}

// The list box keeps its items sorted as the desktop's lists do: without
// regard to letter case.
void sortItems(QStringList& items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

QString withUnit(std::int32_t value, const char* unit)
{
    return QString::number(value) + QLatin1String(unit);
}

int indexOrNone(int index, std::size_t count)
{
    // Brings every out-of-range index to -1, which lets passes use a stored index without checking
    // it again.
    return index >= 0 && static_cast<std::size_t>(index) < count ? index : -1;
}

} // namespace

std::vector<std::int32_t> yPointItems()
{
    // Gives 16 items: index 0 is 8 and each later index n is 10 * n, so index 3 is 30 and index 15
    // is 150.
    std::vector<std::int32_t> items{8};
    for (std::int32_t y = 10; y <= 150; y += 10)
        items.push_back(y);
    return items;
}

bool isHighBrightness(const QString& typeName)
{
    return holds(typeName, "H");
}

QString environmentText(const QString& typeName)
{
    return holds(typeName, "I") ? QStringLiteral("interior") : QStringLiteral("exterior");
}

std::optional<QString> basicColorText(const QString& typeName)
{
    // The tests are deliberately not exclusive: a name with both R and C is first "Red" and then
    // overwritten with "Red, Green".
    std::optional<QString> text;
    if (holds(typeName, "R"))
        text = QStringLiteral("Red");
    if (holds(typeName, "C"))
        text = QStringLiteral("Red, Green");
    if (holds(typeName, "F"))
        text = QStringLiteral("Red, Green, Blue");
    return text;
}

ModelCatalogue::ModelCatalogue(std::vector<PanelTypeRecord> records, std::int32_t chosenCode)
    : m_records(std::move(records)), m_chosenCode(chosenCode)
{
    refill();
}

void ModelCatalogue::start(const std::optional<PanelModelPositions>& stored)
{
    // The filters go first because modelListIndex counts in the filtered, sorted list and means
    // nothing before refill has rebuilt it.
    if (stored) {
        m_yPoints = indexOrNone(stored->yPointIndex, yPointItems().size());
        m_color = indexOrNone(stored->colorIndex, kColorFilters.size());
        m_xPoints = indexOrNone(stored->xPointIndex, kXPointItems.size());
        refill();
        // A stored index the list no longer has (the catalogue changed, or
        // nothing was selected) keeps the first model rather than showing
        // "(none)" beside a list that has models.
        if (stored->modelListIndex >= 0 && stored->modelListIndex < m_items.size())
            m_current = stored->modelListIndex;
    }
    // From here on the code is that of the model shown, or 0; the caller's own code lasts only
    // until this call.
    showItem(m_current);
}

void ModelCatalogue::chooseColor(int index)
{
    m_color = indexOrNone(index, kColorFilters.size());
    refill();
    showItem(m_current);
}

void ModelCatalogue::chooseXPoints(int index)
{
    m_xPoints = indexOrNone(index, kXPointItems.size());
    refill();
    showItem(m_current);
}

void ModelCatalogue::chooseYPoints(int index)
{
    m_yPoints = indexOrNone(index, yPointItems().size());
    refill();
    showItem(m_current);
}

void ModelCatalogue::chooseItem(int index)
{
    // Unlike the filters, an index outside the list changes nothing here. The list is not refilled
    // either, as that would put the selection back on the first item.
    if (index < 0 || index >= m_items.size())
        return;
    m_current = index;
    showItem(index);
}

void ModelCatalogue::showAll()
{
    m_color = m_xPoints = m_yPoints = -1;
    refill();
    showItem(m_current);
}

PanelModelPositions ModelCatalogue::positions() const
{
    return {m_yPoints, m_color, m_xPoints, m_current};
}

// Filters combine: a record must satisfy every one that is set, and -1 leaves a filter out.
bool ModelCatalogue::passes(const PanelTypeRecord& record) const
{
    if (m_color >= 0) {
        const ColorFilter& color = kColorFilters[static_cast<std::size_t>(m_color)];
        // The brightness must match in both directions: a name with R and H fails {"R", false} and
        // passes {"R", true}. The letters are looked up as one piece, so "FH" needs the F directly
        // before the H.
        if (!holds(record.TypeName, color.letters) || isHighBrightness(record.TypeName) != color.high)
            return false;
    }
    if (m_xPoints >= 0 && record.XPoints != kXPointItems[static_cast<std::size_t>(m_xPoints)])
        return false;
    if (m_yPoints >= 0 && record.YPoints != yPointItems()[static_cast<std::size_t>(m_yPoints)])
        return false;
    return true;
}

void ModelCatalogue::refill()
{
    m_items.clear();
    for (const PanelTypeRecord& record : m_records) {
        if (passes(record))
            m_items.append(record.TypeName);
    }
    // The sort is stable, so names that differ only in case keep the order of the records.
    sortItems(m_items);
    m_current = m_items.isEmpty() ? -1 : 0;
}

void ModelCatalogue::showItem(int index)
{
    if (index < 0) {
        showNothing();
        return;
    }
    const QString& name = m_items[index];
    // The list holds names only, so the record is looked up again by name; among equal names the
    // first record wins. The "(none)" entry matches no record, and the data shown then stays as it
    // is.
    const auto found = std::find_if(m_records.begin(), m_records.end(),
                                    [&](const PanelTypeRecord& r) { return r.TypeName == name; });
    if (found != m_records.end())
        showRecord(*found);
}

void ModelCatalogue::showNothing()
{
    m_data.values.fill(QLatin1String(kNoneText));
    m_data.groupCaption = QStringLiteral(" Information ");
    // The placeholder goes in after refill has set m_current to -1, so it is listed but not
    // selected. The next refill clears it.
    m_items = QStringList{QLatin1String(kNoneText)};
    m_chosenCode = 0;
}

void ModelCatalogue::showRecord(const PanelTypeRecord& r)
{
    // The enum value is the array index, so the order of ModelField fixes where each text lands.
    auto set = [this](ModelField field, QString text) { m_data.values[static_cast<int>(field)] = std::move(text); };
    set(ModelField::Environment, environmentText(r.TypeName));
    set(ModelField::Width, withUnit(r.Width, " mm"));
    set(ModelField::Height, withUnit(r.Height, " mm"));
    // A name without a colour letter leaves the colour text as it was.
    if (const std::optional<QString> color = basicColorText(r.TypeName))
        set(ModelField::BasicColor, *color);
    set(ModelField::NumberOfColors, QString::number(r.NumberOfColors));
    set(ModelField::XPoints, QString::number(r.XPoints));
    set(ModelField::YPoints, QString::number(r.YPoints));
    set(ModelField::TotalNumberPoints, QString::number(r.TotalNumberPoints));
    set(ModelField::PointsDistance, r.PointsDistance + QStringLiteral(" mm"));
    set(ModelField::LEDPoint, r.LEDPoint);
    set(ModelField::Luminous, r.Luminous + QStringLiteral(" mcd"));
    set(ModelField::FullViewAngle, QString::number(r.FullViewAngle) + QStringLiteral(" \u00B0"));
    set(ModelField::Programing, r.Programing);
    set(ModelField::NumberOfFonts, QString::number(r.NumberOfFonts));
    set(ModelField::SourceForPanel, r.SourceForPanel);
    set(ModelField::SourceForAdapter, r.SourceForAdapter);
    set(ModelField::Cover, r.Cover);
    set(ModelField::Weight, withUnit(r.Weight, " kg"));
    m_data.groupCaption = QLatin1Char(' ') + r.TypeName + QLatin1Char(' ');
    m_chosenCode = r.PanelCode;
}

} // namespace sendwise::core

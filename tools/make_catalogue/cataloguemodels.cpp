/*
 * Decodes the panel code of each entry in the model table into a full catalogue record, then
 * either writes the encoded records to a file or compares a file with them. A record depends only
 * on the code and name passed in, so the same table yields the same data on each run. The
 * comparison relies on this: it encodes the records afresh and matches the bytes, without parsing
 * the file.
 */
#include "tools/make_catalogue/cataloguemodels.h"

#include "common/panelcode.h"

#include <QFile>

#include <algorithm>

namespace make_catalogue {
namespace {

using sendwise::core::PanelTypeRecord;

constexpr std::int32_t kFrameMm = 20;
// Aluminium box, front glass and electronics per square metre.
constexpr std::int32_t kKgPerSquareMetre = 18;

struct Brightness {
    const char* redLuminous;
    const char* colorLuminous;
    std::int32_t viewAngle;
};
constexpr Brightness kNormal{"80-0-0", "80-100-0", 60};
constexpr Brightness kHigh{"700-0-0", "700-900-0", 30};

} // namespace

PanelTypeRecord catalogueRecord(std::int32_t panelCode, const char* name)
{
    const lumiscroll::PanelFields f = lumiscroll::decodePanelCode(panelCode);
    const bool colour = f.colorSet == 1;
    const Brightness& light = f.brightness == 1 ? kHigh : kNormal;
    const std::int32_t pitchMm = f.panelModul == 2 ? 8 : 10;

    PanelTypeRecord r;
    r.TypeName = QString::fromLatin1(name);
    r.PanelCode = panelCode;
    r.XPoints = f.widthLeds();
    r.YPoints = f.heightLeds();
    r.TotalNumberPoints = r.XPoints * r.YPoints;
    // The frame counts twice per dimension: 80 LEDs at 10 mm give 80 * 10 + 2 * 20 = 840 mm.
    r.Width = r.XPoints * pitchMm + 2 * kFrameMm;
    r.Height = r.YPoints * pitchMm + 2 * kFrameMm;
    r.NumberOfColors = colour ? 3 : 1;
    r.LEDPoint = QString::fromLatin1(colour ? "1-1-0" : "1-0-0");
    r.Luminous = QString::fromLatin1(colour ? light.colorLuminous : light.redLuminous);
    r.FullViewAngle = light.viewAngle;
    r.Programing = QStringLiteral("PC, serial line RS 232 / RS 485, 9600 Bd");
    r.NumberOfFonts = f.panelModul == 2 ? 3 : 5;
    r.SourceForPanel = QStringLiteral("230 V AC, 50 Hz");
    r.SourceForAdapter = QStringLiteral("12 V DC from the panel's line connector");
    r.Cover = QStringLiteral("IP 54");
    // Widened before multiplying, because the area times 18 leaves the 32-bit range above about
    // 119 square metres.
    const std::int64_t areaMm2 = std::int64_t(r.Width) * r.Height;
    // Rounds up to whole kilograms, with 2 as the least: 1000 mm by 200 mm gives 200000 * 18 =
    // 3600000, and adding 999999 before the division makes that 4, not 3.
    r.Weight = static_cast<std::int32_t>(std::max<std::int64_t>(2, (areaMm2 * kKgPerSquareMetre + 999999) / 1000000));
    r.PointsDistance = QString::number(pitchMm);
    return r;
}

std::vector<PanelTypeRecord> catalogueRecords()
{
    std::vector<PanelTypeRecord> records;
    for (const lumiscroll::PanelModel& model : lumiscroll::panelModelTable())
        records.push_back(catalogueRecord(model.code, model.name));
    return records;
}

int CatalogueCommandLine::execute(const QStringList& arguments)
{
    const bool compare = arguments.size() == 2 && arguments[0] == QLatin1String("--compare");
    // A lone argument starting with '-' is refused, so "--compare" without a path is not taken as
    // the name of a file to write.
    if (!(arguments.size() == 1 && !arguments[0].startsWith(QLatin1Char('-'))) && !compare) {
        m_err << "usage: make_catalogue [--compare] FILE\n";
        return 2;
    }
    const QString path = arguments.last();
    const QByteArray expected = sendwise::core::encodePanelTypes(catalogueRecords());
    if (compare) {
        QFile file(path);
        // A file that cannot be opened counts as different. It is opened without text translation,
        // so the bytes compare as stored.
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != expected) {
            m_err << path << " is not the catalogue of the model table; run make_catalogue " << path << "\n";
            return 1;
        }
        m_out << path << " is up to date\n";
        return 0;
    }
    if (!sendwise::core::writePanelTypes(path, catalogueRecords())) {
        m_err << "cannot write " << path << "\n";
        return 1;
    }
    m_out << "wrote " << catalogueRecords().size() << " models to " << path << "\n";
    return 0;
}

} // namespace make_catalogue

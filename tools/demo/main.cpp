// Demonstration of the suite on a machine without a panel: decodes the panel
// models the suite knows and shows where its settings live.

#include "common/panelcode.h"
#include "common/suitefolder.h"
#include "wirelink/wirelink.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

void printPanelModels(QTextStream& out)
{
    out << "Panel models known to the suite:\n";
    for (const lumiscroll::PanelModel& model : lumiscroll::panelModelTable()) {
        QString name;
        std::int32_t colorMode = 0, colorSet = 0, brightness = 0, modul = 0, series = 0, rows = 0, columns = 0,
                     spare = 0;
        bool family = false, threeShot = false, multiLine = false, s1 = false, s2 = false, s3 = false;
        if (!wirelink::GetPanelProperties(model.code, name, colorMode, colorSet, brightness, modul, series, rows,
                                          columns, spare, family, threeShot, multiLine, s1, s2, s3, {}))
            continue;
        const lumiscroll::PanelFields f = lumiscroll::decodePanelCode(model.code);
        out << QStringLiteral("%1  %2  %3 x %4 LEDs  modules %5 x %6  %7%8%9%10\n")
                   .arg(model.code, 10)
                   .arg(name, -14)
                   .arg(f.widthLeds(), 3)
                   .arg(f.heightLeds(), 2)
                   .arg(columns)
                   .arg(rows)
                   .arg(colorSet == 1 ? QStringLiteral("colour") : QStringLiteral("red"))
                   .arg(brightness == 1 ? QStringLiteral(", high brightness") : QString())
                   .arg(multiLine ? QStringLiteral(", multi-row") : QString())
                   .arg(threeShot ? QStringLiteral(", three shots") : QString());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    printPanelModels(out);
    out << "\nSuite folder:    " << lumiscroll::suiteFolder() << '\n';
    out << "Registry folder: " << lumiscroll::registryFolder() << '\n';
    return 0;
}

/*
 * Picks a unit by repeated division, then divides the original byte count once more for the
 * figure. The decimals come from integer arithmetic and are cut off, not rounded.
 */
#include "installation/setup/core/sizetext.h"

#include <array>

namespace lumiscroll::installation {

QString freeSpaceText(qint64 bytes)
{
    static const std::array<const char*, 5> kUnits = {" Bytes", " kB", " MB", " GB", " TB"};
    const qint64 b = bytes < 0 ? 0 : bytes;
    std::size_t unit = 0;
    qint64 scale = 1;
    qint64 value = b;
    // Steps at 1000, not 1024, so 1000 bytes already read "1,00 kB".
    while (value >= 1000 && unit + 1 < kUnits.size()) {
        value /= 1024;
        scale *= 1024;
        ++unit;
    }
    int decimals = 0;
    qint64 divisor = scale;
    if (unit > 0) {
        // 1024 / 102 and 1024 / 10 keep the figure's three digits in view.
        if (value < 100) {
            // Dividing by about a tenth of the unit leaves one decimal in the number: 51300 / 102
            // is 502, shown as "50,2 kB".
            divisor = scale / 1024 * 102;
            decimals = 1;
        }
        if (value < 10) {
            divisor = scale / 1024 * 10;
            decimals = 2;
        }
    }
    QString digits = QString::number(b / divisor);
    while (digits.size() <= decimals)
        digits.prepend(u'0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, u',');
    return digits + QLatin1String(kUnits[unit]);
}

} // namespace lumiscroll::installation

/*
 * Lays out the about box as plain data, turning an icon index into a resource name and five texts
 * into sized, placed lines.
 */
#include "shared_dialogs/core/aboutbox.h"

namespace sendwise::core {

std::optional<QString> aboutIconName(std::int32_t iconIndex)
{
    if (iconIndex < 0 || iconIndex >= kAboutIconCount)
        return std::nullopt;
    return QStringLiteral("OBJ%1").arg(iconIndex);
}

std::array<AboutLine, 5> aboutLines(const QString& company, const QString& product, const QString& note,
                                    const QString& version, const QString& notice, int dotsPerInch)
{
    // Multiplying before dividing keeps the fraction until the end: at 120 dpi, 35 becomes 4200 /
    // 96 = 43.
    auto scaled = [dotsPerInch](int top) { return top * dotsPerInch / 96; };
    return {{{company, 15, scaled(10)},
             {product, 24, scaled(35)},
             {note, 8, scaled(75)},
             {version, 8, scaled(90)},
             {notice, 8, scaled(105)}}};
}

} // namespace sendwise::core

/*
 * Fills a combo box with the colours of a colour mode and set, each shown as a small outlined
 * swatch beside its name. The exported FillColorBox runs the same filling inside the library's
 * frame.
 */
#include "colorbox.h"

#include "effectra/colormodel.h"
#include "effectra/effectra.h"

#include "effect_macros/core/frame.h"

#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace effectra::dialogs {

void addColorItem(QComboBox& box, const QString& name, std::uint32_t displayColor)
{
    QPixmap swatch(12, 12);
    // The lowest byte is red, so 0x00FF8000 gives red 0, green 128 and blue 255.
    swatch.fill(QColor(static_cast<int>(displayColor & 0xFFu), static_cast<int>((displayColor >> 8) & 0xFFu),
                       static_cast<int>((displayColor >> 16) & 0xFFu)));
    QPainter outline(&swatch);
    outline.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the given size, so 11 keeps it inside the
    // 12-pixel swatch.
    outline.drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
    outline.end();
    box.addItem(QIcon(swatch), name);
}

void fillColorBox(QComboBox& box, QStringList& codeList, int colorMode, int colorSet, int language)
{
    box.clear();
    codeList.clear();
    for (const ColorEntry& entry : colorList(colorMode, colorSet)) {
        addColorItem(box, language == 1 ? entry.slovak : entry.english, entry.displayColor);
        // Codes go in step with the items, so a box index also finds its code.
        codeList.append(entry.code);
    }
    box.setCurrentIndex(kDefaultColorItem < box.count() ? kDefaultColorItem : box.count() - 1);
}

} // namespace effectra::dialogs

namespace effectra {

int32_t FillColorBox(QComboBox& ColorBox, QStringList& CodeList, int32_t ColorMode, int32_t ColorSet,
                     int32_t Language, const ErrorProc& OnError)
{
    return detail::framedInt("FillColorBox", OnError, [&]() -> int32_t {
        dialogs::fillColorBox(ColorBox, CodeList, ColorMode, ColorSet, Language);
        return macro_result::kDone;
    });
}

} // namespace effectra

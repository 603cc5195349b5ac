#pragma once
// The style's standard tool bar pictures, read only at the sizes a window
// paints. A standard icon of the toolkit decodes every size it holds (up to
// 128 pixels) when it is made, which at a window's start costs more than
// painting the whole tool bar; these icons load each size on first use and
// look the same.

#include <QIcon>
#include <QStyle>

namespace sendwise {

// The style's standardIcon(picture), loaded size by size when the style
// draws it from the toolkit's own pictures (the Fusion style without a
// desktop icon theme); else the style's icon itself.
QIcon standardPicture(QStyle::StandardPixmap picture, const QStyle* style);

// The desktop icon theme's picture of that name, else drawn. Without a
// desktop theme (none, or only "hicolor", the fallback theme of application
// icons) the theme's folders are not searched: it would answer drawn.
QIcon themedPicture(const QString& name, const QIcon& drawn);

} // namespace sendwise

#include "sendwise/standardpicture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace sendwise {
namespace {

class StandardPictureTest : public ::testing::TestWithParam<QStyle::StandardPixmap> {};

QImage pixelsOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Painted the way a tool button paints it: through the icon into a device
// of its own pixel ratio.
QImage paintedInto(const QIcon& icon, int size, qreal ratio, QIcon::Mode mode)
{
    QImage target(QSize(size, size) * ratio, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    icon.paint(&painter, QRect(0, 0, size, size), Qt::AlignCenter, mode);
    return target;
}

// Every size and mode a menu, a tool bar or a high-density screen asks for,
// in the order a window asks them, so sizes loaded earlier are in the way.
TEST_P(StandardPictureTest, testLooksAsTheStylesOwnPictureAtEverySizeAndMode)
{
    const QStyle* style = QApplication::style();
    const QIcon expected = style->standardIcon(GetParam());
    const QIcon picture = standardPicture(GetParam(), style);
    EXPECT_EQ(picture.availableSizes(), expected.availableSizes());
    for (const int size : {24, 16, 22, 32, 48, 64, 128, 200}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", mode " << mode);
            EXPECT_EQ(picture.actualSize(QSize(size, size), mode), expected.actualSize(QSize(size, size), mode));
            EXPECT_EQ(pixelsOf(picture.pixmap(QSize(size, size), 1.0, mode)),
                      pixelsOf(expected.pixmap(QSize(size, size), 1.0, mode)));
            EXPECT_EQ(pixelsOf(picture.pixmap(QSize(size, size), 2.0, mode)),
                      pixelsOf(expected.pixmap(QSize(size, size), 2.0, mode)));
            for (const qreal ratio : {1.0, 2.0})
                EXPECT_EQ(paintedInto(picture, size, ratio, mode), paintedInto(expected, size, ratio, mode));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EditorToolBars, StandardPictureTest,
                         ::testing::Values(QStyle::SP_FileIcon, QStyle::SP_DialogOpenButton,
                                           QStyle::SP_DialogSaveButton, QStyle::SP_DialogHelpButton,
                                           QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_ArrowLeft,
                                           QStyle::SP_ArrowRight, QStyle::SP_MediaSkipBackward,
                                           QStyle::SP_MediaSeekBackward, QStyle::SP_MediaSeekForward,
                                           QStyle::SP_DirOpenIcon));

// Whatever theme the test runs under, the picture is the one the theme
// lookup would give: the theme's own, or the drawn one where it has none.
TEST(ThemedPictureTest, testLooksAsTheThemeLookupWithItsDrawnFallback)
{
    QPixmap drawnPixels(16, 16);
    drawnPixels.fill(Qt::darkCyan);
    const QIcon drawn(drawnPixels);
    for (const char* name : {"edit-cut", "edit-copy", "edit-paste"}) {
        SCOPED_TRACE(name);
        const QIcon expected = QIcon::fromTheme(QString::fromLatin1(name), drawn);
        const QIcon picture = themedPicture(QString::fromLatin1(name), drawn);
        for (const int size : {16, 24, 32})
            EXPECT_EQ(pixelsOf(picture.pixmap(QSize(size, size), 1.0)), pixelsOf(expected.pixmap(QSize(size, size), 1.0)));
    }
}

} // namespace
} // namespace sendwise
